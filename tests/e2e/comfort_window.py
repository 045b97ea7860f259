#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The comfort window on the real program, read through AT-SPI as a screen reader reads it.

Before any computation it says what is missing. For the cube room (every distance 1) it shows the
worked values of a warm front wall and of a warm ceiling, refreshed by the main "Calcular" while
open; for the example room it agrees with the main window, and the map appears for both rooms.
Usage: comfort_window.py PROGRAM
"""

import os
import sys

import atspi_driver as e2e
from atspi_driver import TITLE_BACK, TITLE_COMFORT, TITLE_FRONT, TITLE_MAIN, check, find, press, wait_for

PROGRAM = sys.argv[1]
FACE = "Temperatura radiante plana da face voltada para "
DIRECTIONS = ["a parede frontal", "a parede posterior", "a parede esquerda", "a parede direita", "o teto", "o piso"]
TEMPERATURE_BOXES = [f"Temperatura {surface}, em °C" for surface in (
    "da parede posterior", "do teto", "da parede direita", "da parede esquerda", "da parede frontal", "do piso")]


def value(window, description):
    return e2e.caption(window, description=description)


def directions(window):
    return [value(window, FACE + d + ", em °C") for d in DIRECTIONS]


def wait_values(window, expected, what):
    wait_for(what, lambda: directions(window) == expected, timeout=e2e.TIMEOUT)


def label_containing(window, text, what):
    def probe():
        for child in e2e.descendants(window):
            if child.getRoleName() == "label" and text in child.name:
                return child.name
        return None
    return wait_for(what, probe)


def map_share(window):
    return label_containing(window, "elemento do estudo", "the map's sentence")


def celsius(text):
    return float(text.replace(" °C", "").replace(",", "."))


def type_temperatures(main, texts):
    """back, ceiling, right, left, front, floor, then the main "Calcular"."""
    for name, text in zip(TEMPERATURE_BOXES, texts):
        e2e.type_into(main, name, text)
    press(find(main, "push button", "Calcular"))


def compute_room(program, main, front_distances, back_d5):
    press(find(main, "push button", e2e.OPEN_FRONT))
    front = program.window(TITLE_FRONT)
    for box, text in zip(["d1:", "d2:", "d3:", "d4:", "d5:"], front_distances):
        e2e.type_into(front, find(front, "text", prefix=box).name, text)
    press(find(front, "push button", "Calcular"))
    e2e.wait_caption(front, "Total = ")
    press(find(front, "push button", "Parede Posterior"))
    back = program.window(TITLE_BACK)
    e2e.type_into(back, find(back, "text", prefix="d5:").name, back_d5)
    press(find(back, "push button", "Calcular"))
    wait_for("the back factors", lambda: e2e.find(back, "label", prefix="Total = "))
    for window in (back, front):
        press(find(window, "push button", "Fechar"))


def scenario(program):
    main = program.window(TITLE_MAIN)
    press(find(main, "push button", TITLE_COMFORT))
    comfort = program.window(TITLE_COMFORT)
    situation = label_containing(comfort, "Para a análise", "the missing computations")
    check("fatores de forma" in situation and "temperaturas radiantes planas" in situation,
          f"before any computation the window says {situation!r}")

    compute_room(program, main, ["1", "1", "1", "1", "1"], "1")
    type_temperatures(main, ["20", "20", "20", "20", "30", "20"])
    wait_values(comfort, ["25,66 °C", "20,00 °C", "21,17 °C", "21,17 °C", "21,17 °C", "21,17 °C"], "the warm front wall")
    check(value(comfort, "Temperatura radiante média de uma pessoa sentada, em °C") == "21,88 °C", "t_r seated")
    check(value(comfort, "Temperatura radiante média de uma pessoa em pé, em °C") == "22,05 °C", "t_r standing")
    map_share(comfort)

    type_temperatures(main, ["20", "35", "20", "20", "20", "20"])
    wait_values(comfort, ["21,79 °C", "21,79 °C", "21,79 °C", "21,79 °C", "28,59 °C", "20,00 °C"], "the warm ceiling")
    vertical = value(comfort, "Assimetria da temperatura radiante vertical (teto – piso), em K")
    check(vertical == "8,59 K", f"the vertical asymmetry reads {vertical!r}")
    verdict = value(comfort, "Veredito da assimetria vertical (teto – piso): porcentagem de insatisfeitos e limite")
    check(verdict.startswith("teto quente") and "não atende ao limite de 5,00 K" in verdict,
          f"the vertical verdict reads {verdict!r}")

    compute_room(program, main, list(e2e.WORKED_FRONT.values()), e2e.WORKED_BACK_FACING)
    type_temperatures(main, ["20", "24", "21", "19", "30", "18"])
    shown_front = wait_for("the main window's front result", lambda: next(
        (c.name for c in e2e.descendants(main) if c.getRoleName() == "label"
         and c.description.startswith("Temperatura radiante plana da face frontal") and c.name != "N/D"), None))
    wait_for("the example room", lambda: abs(celsius(directions(comfort)[0]) - e2e.number(shown_front)) < 0.006)
    situation = label_containing(comfort, "Sala de", "the room the window analyses")
    check(situation.startswith("Sala de 4 × 4,5 × 2,7 "), f"the example room is summed up as {situation!r}")
    share = map_share(comfort)
    check("Informe a temperatura do ar" in share, f"without an air temperature the map says {share!r}")

    # the seat assessed once the air temperature is typed, in one sentence naming the standard
    e2e.type_into(comfort, "Temperatura do ar (°C)", "22")
    verdict = wait_for("the seat's verdict", lambda: next(
        (c.name for c in e2e.descendants(comfort) if c.getRoleName() == "label"
         and c.name.startswith("Pela ISO 7730:2005")), None))
    check("decide" in verdict, f"the verdict reads {verdict!r}")
    pmv = value(comfort, "PMV")
    check(pmv.startswith("-") or pmv.startswith("+") or pmv == "0,00", f"the PMV reads {pmv!r}")
    share = wait_for("the PMV map", lambda: next(
        (c.name for c in e2e.descendants(comfort) if c.getRoleName() == "label" and "do piso tem" in c.name), None))
    check("%" in share, f"the map's share reads {share!r}")

    program.leave()


def body():
    xvfb, display = e2e.start_xvfb("1280x1024")
    try:
        os.environ["DISPLAY"] = display
        e2e.run_to_exit(PROGRAM, scenario)
    finally:
        e2e.stop(xvfb)


if __name__ == "__main__":
    e2e.require()
    sys.exit(e2e.main("comfort window", body))
