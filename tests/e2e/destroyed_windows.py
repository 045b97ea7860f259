#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Windows destroyed by another X client: no box left behind that nobody can see, no window lost.

Under a real window manager (openbox), this script's own X connection destroys windows of the
program (XDestroyWindow), as a window manager or any client can:
- a box: the closing question counts as "Não" and an error box as "OK"; the program goes on;
- a view-factor window: it goes as its close does, and comes back with its distances when opened;
- the comfort window: it goes as its close does, and opens again;
- a window under an open box: it comes back at once, since no window goes while a box is open;
- the main window: as its close, it asks; "Não" brings it back with what was typed, "Sim" ends
  the program with status 0; destroyed while the question its close asked is open, the question
  stays.
Usage: destroyed_windows.py PROGRAM
"""

import sys

import atspi_driver as e2e
from atspi_driver import (CLOSING_TEXT, CLOSING_TITLE, OPEN_FRONT, TITLE_COMFORT, TITLE_FRONT, TITLE_MAIN, check,
                          find, press, wait_for)

PROGRAM = sys.argv[1]
ERROR_TITLE = "Erro!"
ERROR_TEXT = "Verifique se os valores digitados são números válidos. Código do Erro: 13"
DISTANCES = {"d1:": "1,6", "d2:": "1", "d3:": "3", "d4:": "1,1", "d5:": "2"}
FRONT_TEMPERATURE = "Temperatura da parede frontal, em °C"


def on_screen(desktop, program, title):
    return program.shown_window(title) and desktop.client(title) is not None


def expect_shown(desktop, program, title, when):
    wait_for(f"{title!r} on the screen {when}", lambda: on_screen(desktop, program, title))
    check(program.process.poll() is None, f"the program ended {when}")


def expect_gone(desktop, program, title, when):
    wait_for(f"{title!r} to go {when}",
             lambda: not program.shown_window(title) and desktop.client(title) is None)
    check(program.process.poll() is None, f"the program ended {when}")


def expect_no_box(program, when):
    wait_for(f"no box {when}", lambda: not program.boxes())
    check(program.process.poll() is None, f"the program ended {when}")


def type_distances(front, distances):
    for prefix, text in distances.items():
        e2e.type_into(front, find(front, "text", prefix=prefix).name, text)


def destroyed_boxes(desktop, program):
    main = program.window(TITLE_MAIN)
    press(find(main, "push button", "Sair"))
    program.open_box(CLOSING_TITLE, CLOSING_TEXT)
    desktop.destroy(CLOSING_TITLE)
    expect_no_box(program, "after the closing question was destroyed")
    expect_shown(desktop, program, TITLE_MAIN, "after the closing question was destroyed")

    press(find(main, "push button", OPEN_FRONT))
    front = program.window(TITLE_FRONT)
    type_distances(front, {k: v for k, v in DISTANCES.items() if k != "d4:"})
    press(find(front, "push button", "Calcular"))
    program.open_box(ERROR_TITLE, ERROR_TEXT)
    desktop.destroy(ERROR_TITLE)
    expect_no_box(program, "after the error box was destroyed")
    type_distances(front, {"d4:": DISTANCES["d4:"]})
    press(find(front, "push button", "Calcular"))
    total = e2e.wait_caption(front, "Total = ")
    check(total == "Total = 1", f"after the error box was destroyed the front total reads {total!r}")
    program.leave()


def destroyed_windows(desktop, program):
    main = program.window(TITLE_MAIN)
    press(find(main, "push button", OPEN_FRONT))
    type_distances(program.window(TITLE_FRONT), DISTANCES)
    desktop.destroy(TITLE_FRONT)
    expect_gone(desktop, program, TITLE_FRONT, "after the front window was destroyed")
    expect_shown(desktop, program, TITLE_MAIN, "after the front window was destroyed")
    press(find(main, "push button", OPEN_FRONT))
    expect_shown(desktop, program, TITLE_FRONT, "opened again after it was destroyed")
    front = program.window(TITLE_FRONT)
    kept = {prefix: e2e.text_of(front, prefix) for prefix in DISTANCES}
    check(kept == DISTANCES, f"the front window came back with {kept}, not {DISTANCES}")

    press(find(main, "push button", TITLE_COMFORT))
    program.window(TITLE_COMFORT)
    desktop.destroy(TITLE_COMFORT)
    expect_gone(desktop, program, TITLE_COMFORT, "after the comfort window was destroyed")
    press(find(main, "push button", TITLE_COMFORT))
    expect_shown(desktop, program, TITLE_COMFORT, "opened again after it was destroyed")

    # under an open box no window goes
    e2e.type_into(front, find(front, "text", prefix="d4:").name, "")
    press(find(front, "push button", "Calcular"))
    program.open_box(ERROR_TITLE, ERROR_TEXT)
    desktop.destroy(TITLE_FRONT)
    expect_shown(desktop, program, TITLE_FRONT, "destroyed under the error box")
    check([box.name for box in program.boxes()] == [ERROR_TITLE], "the error box went with the front window")
    program.answer(ERROR_TITLE, ERROR_TEXT, "OK")

    # destroyed while its own close asks
    desktop.close_through_frame(TITLE_MAIN)
    program.open_box(CLOSING_TITLE, CLOSING_TEXT)
    desktop.destroy(TITLE_MAIN)
    for _ in range(2):
        desktop.ping(CLOSING_TITLE)
    check([box.name for box in program.boxes()] == [CLOSING_TITLE], "the closing question went with the main window")
    program.answer(CLOSING_TITLE, CLOSING_TEXT, "Não")
    expect_shown(desktop, program, TITLE_MAIN, "after 'Não' to the question its destroyed close asked")

    main = program.window(TITLE_MAIN)
    e2e.type_into(main, FRONT_TEMPERATURE, "30")
    desktop.destroy(TITLE_MAIN)
    program.answer(CLOSING_TITLE, CLOSING_TEXT, "Não")
    expect_shown(desktop, program, TITLE_MAIN, "after 'Não' to the destroyed main window's question")
    main = program.window(TITLE_MAIN)
    check(e2e.text_of(main, FRONT_TEMPERATURE) == "30", "the main window came back without what was typed")
    desktop.destroy(TITLE_MAIN)
    program.answer(CLOSING_TITLE, CLOSING_TEXT, "Sim")


def body():
    import window_manager

    window_manager.run_scenarios(PROGRAM, (destroyed_boxes, destroyed_windows))


if __name__ == "__main__":
    e2e.require(e2e.WM_EXECUTABLES, e2e.WM_MODULES)
    sys.exit(e2e.main("destroyed windows", body))
