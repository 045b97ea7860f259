#!/usr/bin/python3
"""A whole study on the real program, driven only through AT-SPI as an assistive technology would.

Run inside its own D-Bus session (dbus-run-session); starts its own Xvfb and the program, types
the distances and temperatures, presses the buttons, reads the labels, the message boxes and the
report, leaves with "Sair" -> "Sim" and checks that the program ended with status 0.
Usage: typical_study.py PROGRAM [SCREENSHOT_DIR]
"""

import math
import os
import shutil
import subprocess
import sys
import time

import pyatspi

TIMEOUT = 20.0
PROGRAM = sys.argv[1]
SCREENSHOTS = sys.argv[2] if len(sys.argv) > 2 else None


class StudyFailed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise StudyFailed(message)


def wait_for(what, probe, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # the tree changes under us while windows come and go
            found = None
        if found:
            return found
        time.sleep(0.05)
    raise StudyFailed(f"timed out waiting for {what}")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(node, role, name=None, description=None, prefix=None):
    for child in descendants(node):
        if child.getRoleName() != role:
            continue
        if name is not None and child.name != name:
            continue
        if prefix is not None and not child.name.startswith(prefix):
            continue
        if description is not None and child.description != description:
            continue
        return child
    return None


class Program:
    def __init__(self, process):
        self.process = process
        self.app = wait_for("the program on the accessibility bus", self._application)

    def _application(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def window(self, title):
        return wait_for(f"window {title!r}", lambda: self._showing(find(self.app, "frame", title)))

    def message_box(self):
        def probe():
            for child in self.app:
                if child is not None and child.getRoleName() in ("alert", "dialog"):
                    return child
            return None
        return wait_for("a message box", probe)

    def answer(self, expected_title, expected_text, button):
        box = self.message_box()
        check(box.name == expected_title, f"message box title {box.name!r}, expected {expected_title!r}")
        texts = [child.name for child in descendants(box) if child.getRoleName() == "label"]
        check(expected_text in texts, f"message box says {texts!r}, expected {expected_text!r}")
        press(wait_for(f"button {button!r}", lambda: find(box, "push button", button)))
        wait_for("the message box to close", lambda: not any(
            c is not None and c.getRoleName() in ("alert", "dialog") for c in self.app))

    @staticmethod
    def _showing(node):
        if node is not None and node.getState().contains(pyatspi.STATE_SHOWING):
            return node
        return None


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


def type_into(window, name, text):
    box = wait_for(f"box {name!r}", lambda: find(window, "text", name))
    box.queryEditableText().setTextContents(text)
    check(box.queryText().getText(0, -1) == text, f"box {name!r} did not take {text!r}")


def caption(window, role="label", **match):
    return wait_for(f"label {match}", lambda: find(window, role, **match)).name


def wait_caption(window, prefix):
    return wait_for(f"label starting {prefix!r}", lambda: find(window, "label", prefix=prefix)).name


def number(text):
    return float(text.split(":")[-1].split("=")[-1].strip().replace(",", "."))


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
    program.answer("Calcule os fatores de forma!",
                   "Você deve calcular os fatores de forma antes de solicitar o cálculo das "
                   "temperaturas radiantes planas.", "OK")

    press(find(main, "push button", "Fator de Forma - Parede Frontal"))
    front = program.window("Parede Frontal - Fator de Forma")
    distances = {"d1": "1,6", "d2": "1", "d3": "3", "d4": "1,1", "d5": "2"}
    for box, text in distances.items():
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
    program.answer("Erro!", "Verifique se os valores digitados são números válidos. Código do Erro: 13", "OK")
    type_into(back, find(back, "text", prefix="d5:").name, "2,5")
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
    wait_for("the view-factor windows to hide", lambda: not (Program._showing(back) or Program._showing(front)))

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

    press(find(main, "push button", "Sair"))
    program.answer("Encerrando o aplicativo...", "Tem certeza que deseja fechar o aplicativo?", "Sim")


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    check(display, "Xvfb gave no display")
    return xvfb, ":" + display


def main():
    xvfb, display = start_xvfb()
    os.environ["DISPLAY"] = display
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               LC_ALL="pt_BR.UTF-8", LANG="pt_BR.UTF-8")
    process = subprocess.Popen([PROGRAM], env=env)
    try:
        run_study(Program(process))
        status = process.wait(timeout=TIMEOUT)
        check(status == 0, f"the program ended with status {status}")
        print("e2e: the typical study passed and the program ended with status 0")
        return 0
    except (StudyFailed, subprocess.TimeoutExpired) as failure:
        print(f"e2e: FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        for child in (process, xvfb):
            if child.poll() is None:
                child.kill()
                child.wait()


if __name__ == "__main__":
    sys.exit(main())
