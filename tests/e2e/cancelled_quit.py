#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A quit answered "Não" changes nothing, and closing a view-factor window through its frame only hides it.

Under a real window manager (openbox), after the front factors are computed:
- answered_no: answers "Não" to the closing question and checks every window and value is as it was;
  closes the front window as the close button on its frame does and checks it was only hidden:
  reopened from the main window it shows the typed distances and the factors; then closes the main
  window through its frame, answers "Sim" and checks the program ended with status 0.
- frames_closed_under_the_question: with the closing question open, closes the front and the main
  window through their frames; both must stay, and "Não" must leave everything as it was.
Usage: cancelled_quit.py PROGRAM
"""

import sys

import atspi_driver as e2e
from atspi_driver import CLOSING_TEXT, CLOSING_TITLE, OPEN_FRONT, TITLE_FRONT, TITLE_MAIN, check, find, press, wait_for

PROGRAM = sys.argv[1]
DISTANCES = {f"{box}:": text for box, text in e2e.WORKED_FRONT.items()}
FACTORS = {"Total = ": "1", "Frontal: ": "0,3965", "Teto: ": "0,138", "Piso: ": "0,2092",
           "Lat. Esq.: ": "0,2169", "Lat. Dir.: ": "0,0394"}



def front_state(front):
    distances = {prefix: e2e.text_of(front, prefix) for prefix in DISTANCES}
    factors = {prefix: e2e.wait_caption(front, prefix)[len(prefix):] for prefix in FACTORS}
    return distances, factors


def check_front_kept(front, when):
    distances, factors = front_state(front)
    check(distances == DISTANCES, f"{when} the front distances are {distances}, expected {DISTANCES}")
    check(factors == FACTORS, f"{when} the front factors are {factors}, expected {FACTORS}")


def expect_hidden(program, desktop, title, when):
    wait_for(f"{title!r} to hide {when}", lambda: not program.shown_window(title) and desktop.client(title) is None)
    check(program.process.poll() is None, f"the program ended {when}")
    check(not program.boxes(), f"a box opened {when}")


def open_front_with_factors(program, main):
    press(find(main, "push button", OPEN_FRONT))
    front = program.window(TITLE_FRONT)
    for prefix, text in DISTANCES.items():
        e2e.type_into(front, find(front, "text", prefix=prefix).name, text)
    press(find(front, "push button", "Calcular"))
    check_front_kept(front, "after 'Calcular'")
    return front


def answered_no(desktop, program):
    main = program.window(TITLE_MAIN)
    front = open_front_with_factors(program, main)
    press(find(main, "push button", "Sair"))
    program.answer(CLOSING_TITLE, CLOSING_TEXT, "Não")
    check(program.process.poll() is None, "the program ended on 'Não'")
    shown = program.shown_titles()
    check(shown == {TITLE_MAIN, TITLE_FRONT}, f"after 'Não' the windows shown are {sorted(shown)}")
    check_front_kept(front, "after 'Não'")

    desktop.close_through_frame(TITLE_FRONT)
    expect_hidden(program, desktop, TITLE_FRONT, "on the close through its frame")
    check(program.shown_window(TITLE_MAIN), "the main window hid with the front window")
    press(find(main, "push button", OPEN_FRONT))
    check_front_kept(program.window(TITLE_FRONT), "reopened after the close through its frame")

    desktop.close_through_frame(TITLE_MAIN)
    program.answer(CLOSING_TITLE, CLOSING_TEXT, "Sim")


def frames_closed_under_the_question(desktop, program):
    main = program.window(TITLE_MAIN)
    front = open_front_with_factors(program, main)
    press(find(main, "push button", "Sair"))
    program.open_box(CLOSING_TITLE, CLOSING_TEXT)
    for title in (TITLE_FRONT, TITLE_MAIN):
        desktop.close_through_frame(title)
        check(program.process.poll() is None, f"the program ended on the close of {title!r} under the question")
        check(desktop.client(title) is not None and program.shown_window(title),
              f"{title!r} closed through its frame under the closing question went off the screen")
        titles = [box.name for box in program.boxes()]
        check(titles == [CLOSING_TITLE], f"after the close of {title!r} under the question the boxes are {titles!r}")
    program.answer(CLOSING_TITLE, CLOSING_TEXT, "Não")
    shown = program.shown_titles()
    check(shown == {TITLE_MAIN, TITLE_FRONT}, f"after 'Não' the windows shown are {sorted(shown)}")
    check_front_kept(front, "after 'Não'")
    press(find(main, "push button", "Sair"))
    program.answer(CLOSING_TITLE, CLOSING_TEXT, "Sim")


def body():
    import window_manager

    window_manager.run_scenarios(PROGRAM, (answered_no, frames_closed_under_the_question))


if __name__ == "__main__":
    e2e.require(e2e.WM_EXECUTABLES, e2e.WM_MODULES)
    sys.exit(e2e.main("cancelled quit", body))
