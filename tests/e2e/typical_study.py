#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole study on the real program, driven only through AT-SPI as an assistive technology would.

Run inside its own D-Bus session (dbus-run-session); starts its own Xvfb and the program, types
the distances and temperatures, presses the buttons, reads the labels, the message boxes and the
report, leaves with "Sair" -> "Sim" and checks that the program ended with status 0.
Usage: typical_study.py PROGRAM [SCREENSHOT_DIR]  (or the folder in E2E_SCREENSHOTS)
"""

import math
import os
import shutil
import subprocess
import sys

import atspi_driver as e2e
from atspi_driver import check, descendants, find, number, press, type_into, wait_caption, wait_for

PROGRAM = sys.argv[1]
SCREENSHOTS = e2e.screenshot_folder()


def screenshot(name, title):
    """Saves the window with this title as NAME.png, when asked for screenshots and able to."""
    if not (SCREENSHOTS and shutil.which("import") and shutil.which("xwininfo")):
        return
    info = subprocess.run(["xwininfo", "-name", title], capture_output=True, text=True, check=False).stdout
    ids = [line.split()[3] for line in info.splitlines() if line.startswith("xwininfo: Window id:")]
    if ids:
        subprocess.run(["import", "-window", ids[0], os.path.join(SCREENSHOTS, name + ".png")], check=False)


def plane_radiant(factors, temperatures):
    total = sum(f * (t + 273.15) ** 4 for f, t in zip(factors, temperatures))
    return total ** 0.25 - 273.15


def run_study(program):
    main = program.window("Assimetria da Temperatura Radiante")

    # before any view factor: the guard message, nothing computed
    press(find(main, "push button", "Calcular"))
    program.answer(e2e.GUARD_TITLE, e2e.GUARD_TEXT, "OK")

    press(find(main, "push button", "Fator de Forma - Parede Frontal"))
    front = program.window("Parede Frontal - Fator de Forma")
    for box, text in e2e.WORKED_FRONT.items():
        type_into(front, find(front, "text", prefix=box + ":").name, text)
    press(find(front, "push button", "Calcular"))
    total = wait_caption(front, "Total = ")
    check(total == "Total = 1", f"front total reads {total!r}")
    front_factors = {
        "Frontal: ": "0,3965", "Teto: ": "0,138", "Piso: ": "0,2092",
        "Lat. Esq.: ": "0,2169", "Lat. Dir.: ": "0,0394",
    }
    for prefix, value in front_factors.items():
        shown = wait_caption(front, prefix)
        check(shown == prefix + value, f"front window shows {shown!r}, expected {prefix + value!r}")
    screenshot("front", "Parede Frontal - Fator de Forma")

    press(find(front, "push button", "Parede Posterior"))
    back = program.window("Parede Posterior - Fator de Forma")
    mirrored = {"d1:": "1,6", "d2:": "3", "d3:": "1", "d4:": "1,1"}
    for prefix, value in mirrored.items():
        box = find(back, "text", prefix=prefix)
        check(box.queryText().getText(0, -1) == value, f"back {prefix} holds the mirrored {value!r}")
    # an empty d5 is not a number
    press(find(back, "push button", "Calcular"))
    program.answer(e2e.ERROR_TITLE, e2e.ERROR_TEXT, "OK")
    type_into(back, find(back, "text", prefix="d5:").name, e2e.WORKED_BACK_FACING)
    press(find(back, "push button", "Calcular"))
    back_factors = {
        "Posterior: ": "0,3073", "Teto: ": "0,1652", "Piso: ": "0,2357",
        "Lat. Esq.: ": "0,2391", "Lat. Dir.: ": "0,0528",
    }
    check(wait_caption(back, "Total = ") == "Total = 1", "back total")
    for prefix, value in back_factors.items():
        shown = wait_caption(back, prefix)
        check(shown == prefix + value, f"back window shows {shown!r}, expected {prefix + value!r}")
    screenshot("back", "Parede Posterior - Fator de Forma")
    for window in (back, front):  # "Fechar" only hides them
        press(find(window, "push button", "Fechar"))
    wait_for("the view-factor windows to hide", lambda: not (e2e.showing(back) or e2e.showing(front)))

    temperatures = {
        "Temperatura da parede posterior, em °C": "20",
        "Temperatura do teto, em °C": "24",
        "Temperatura da parede direita, em °C": "21",
        "Temperatura da parede esquerda, em °C": "19",
        "Temperatura da parede frontal, em °C": "30",
        "Temperatura do piso, em °C": "18",
    }
    for name, text in temperatures.items():
        type_into(main, name, text)
    press(find(main, "push button", "Calcular"))

    def result(description):
        """The caption of the result label whose description starts so, once it is no longer N/D."""
        def probe():
            for child in descendants(main):
                if child.getRoleName() == "label" and child.description.startswith(description):
                    return child if child.name != "N/D" else None
            return None
        return wait_for(description, probe).name

    shown_front = result("Temperatura radiante plana da face frontal")
    shown_back = result("Temperatura radiante plana da face posterior")
    shown_difference = result("Assimetria da temperatura radiante")
    # ceiling, wall, left, right, floor, from the factors the windows showed
    f = [number(v) for v in (front_factors["Teto: "], front_factors["Frontal: "], front_factors["Lat. Esq.: "],
                             front_factors["Lat. Dir.: "], front_factors["Piso: "])]
    b = [number(v) for v in (back_factors["Teto: "], back_factors["Posterior: "], back_factors["Lat. Esq.: "],
                             back_factors["Lat. Dir.: "], back_factors["Piso: "])]
    expected_front = plane_radiant(f, [24, 30, 19, 21, 18])
    expected_back = plane_radiant(b, [24, 20, 19, 21, 18])
    check(math.isclose(number(shown_front), expected_front, abs_tol=0.02), f"front {shown_front} vs {expected_front}")
    check(math.isclose(number(shown_back), expected_back, abs_tol=0.02), f"back {shown_back} vs {expected_back}")
    check(math.isclose(number(shown_difference), abs(number(shown_front) - number(shown_back)), abs_tol=0.011),
          f"difference {shown_difference}")
    check("," in shown_front, f"{shown_front!r} is not in the comma locale")
    screenshot("main", "Assimetria da Temperatura Radiante")

    press(find(main, "push button", "Relatório"))
    report = program.window("Form2")
    report_list = wait_for("the report list", lambda: find(report, "list"))
    lines = wait_for("30 report lines", lambda: (lambda items: items if len(items) == 30 else None)(
        [item.name for item in report_list]))
    expected_lines = {
        0: "Fator de Forma - Parede Frontal",
        2: "Parede Frontal: 0,3965",
        10: "Parede Posterior: 0,3073",
        11: "Parede Esquerda: 0,2391",
        18: "Parede Frontal: 30",
        27: "Temperatura Radiante Plana - Frontal: " + shown_front,
        29: "Diferença entre as Temperaturas Radiantes:" + shown_difference,
    }
    for index, line in expected_lines.items():
        check(lines[index] == line, f"report line {index + 1} is {lines[index]!r}, expected {line!r}")
    screenshot("report", "Form2")

    program.leave()


def main():
    xvfb, display = e2e.start_xvfb("1280x1024")
    os.environ["DISPLAY"] = display
    try:
        e2e.run_to_exit(PROGRAM, run_study, e2e.program_environment())
    finally:
        e2e.stop(xvfb)


if __name__ == "__main__":
    e2e.require()
    sys.exit(e2e.main("typical study", main))
