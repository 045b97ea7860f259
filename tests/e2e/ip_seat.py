#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The seat's assessment in IP units on the real program, read through AT-SPI as a screen reader
reads it: "Exibir › Unidades › IP" chosen, the worked room's temperatures typed in °F, the comfort
window names °F in its boxes and results, and judges the seat in °F; back in SI, the texts typed.
Usage: ip_seat.py PROGRAM
"""

import os
import sys

import atspi_driver as e2e
from atspi_driver import TITLE_COMFORT, TITLE_MAIN, check, find, press, wait_for
from comfort_window import compute_room

PROGRAM = sys.argv[1]
SURFACES = ("da parede posterior", "do teto", "da parede direita", "da parede esquerda", "da parede frontal", "do piso")


def label(window, prefix):
    return wait_for(f"a label starting {prefix!r}", lambda: next(
        (c.name for c in e2e.descendants(window) if c.getRoleName() == "label" and c.name.startswith(prefix)), None))


def fahrenheit(text):
    check(text.endswith(" °F"), f"{text!r} is not in °F")
    return float(text.replace(" °F", "").replace(",", "."))


def scenario(program):
    main = program.window(TITLE_MAIN)
    press(e2e.submenu_item(main, "Exibir", "IP (°F, ft/min)"))
    wait_for("the main window in °F", lambda: find(main, "text", f"Temperatura {SURFACES[0]}, em °F"))
    compute_room(program, main, list(e2e.WORKED_FRONT.values()), e2e.WORKED_BACK_FACING)
    typed = ["68", "75.2", "69.8", "66.2", "86", "64.4"]  # 20, 24, 21, 19, 30 and 18 °C
    for surface, text in zip(SURFACES, typed):
        e2e.type_into(main, f"Temperatura {surface}, em °F", text)
    press(find(main, "push button", "Calcular"))
    difference = wait_for("the asymmetry", lambda: next(
        (c for c in e2e.descendants(main) if c.getRoleName() == "label"
         and c.description.startswith("Assimetria da temperatura radiante") and c.name != "N/D"), None))
    check("°F" in difference.description and "limite de" in difference.description,
          f"the asymmetry's verdict reads {difference.description!r}")

    press(find(main, "push button", TITLE_COMFORT))
    comfort = program.window(TITLE_COMFORT)
    e2e.type_into(comfort, "Temperatura do ar (°F)", "71,6")  # 22 °C
    verdict = wait_for("the seat's verdict", lambda: next(
        (c.name for c in e2e.descendants(comfort) if c.getRoleName() == "label"
         and c.name.startswith("Pela ISO 7730:2005")), None))
    check("decide" in verdict, f"the verdict reads {verdict!r}")
    seated = fahrenheit(e2e.caption(comfort, description="Temperatura radiante média de uma pessoa sentada, em °F"))
    check(60 < seated < 80, f"t_r seated reads {seated} °F")
    floor = label(comfort, "Temperatura do piso:")
    check(floor, "the floor's row")
    speed = e2e.text_of(comfort, "Velocidade do ar (ft/min)")
    check(speed == "19,7", f"the default air speed reads {speed!r} ft/min")
    vertical = e2e.caption(comfort, description="Assimetria da temperatura radiante vertical (teto – piso), em °F")
    fahrenheit(vertical)

    press(e2e.submenu_item(main, "Exibir", "SI (°C, m/s)"))
    wait_for("the main window in °C", lambda: find(main, "text", f"Temperatura {SURFACES[0]}, em °C"))
    back = e2e.text_of(main, f"Temperatura {SURFACES[0]}, em °C")
    check(back == "20", f"back in SI the back wall reads {back!r}")
    air = e2e.text_of(comfort, "Temperatura do ar (°C)")
    check(air == "22", f"back in SI the air temperature reads {air!r}")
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
    sys.exit(e2e.main("seat assessment in IP", body))
