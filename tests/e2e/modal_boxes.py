#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""While a message box is open, no window of the program acts, even on a screen reader's press.

Qt keeps the mouse and keyboard from the windows a modal box blocks, but an assistive technology can
still press their buttons. For each of the program's boxes, with the box open, presses buttons of the
windows behind it through AT-SPI and checks that nothing happened: no other box, no window shown or
hidden, the program still running and the box's parent still there. Then answers the box and checks
the program goes on as usual and ends with status 0 (an ASan build ends otherwise on a fault).
Under a message and under a question, every combo of the comfort window is pressed (and Down Down
Return typed) and every box of it given a text through AT-SPI: none changes.
Usage: modal_boxes.py PROGRAM
"""

import sys
import time

import atspi_driver as e2e
from atspi_driver import (CLOSING_TEXT, CLOSING_TITLE, ERROR_TEXT, ERROR_TITLE, GUARD_TEXT, GUARD_TITLE, OPEN_FRONT,
                          TITLE_COMFORT, TITLE_FRONT, TITLE_MAIN, TITLE_REPORT, check, find, press)

PROGRAM = sys.argv[1]
DISTANCES = e2e.WORKED_FRONT


def press_blocked(program, box_title, window_title, button):
    """Presses a button behind the open box and checks that it did nothing."""
    before = program.shown_titles()
    press(find(program.window(window_title), "push button", button))
    what = f"{window_title!r} {button!r} pressed under {box_title!r}"
    check(program.process.poll() is None, f"the program ended (status {program.process.returncode}) on {what}")
    titles = [box.name for box in program.boxes()]
    if titles != [box_title] and CLOSING_TITLE in titles[1:]:
        # what a user would answer; it must not delete the windows under the first box
        question = next(box for box in program.boxes() if box.name == CLOSING_TITLE)
        press(find(question, "push button", "Sim"))
        e2e.wait_for("the answer 'Sim' to be handled", lambda: program.process.poll() is not None
                     or CLOSING_TITLE not in [b.name for b in program.boxes()])
        status = program.process.poll()
        raise e2e.StudyFailed(f"{what} asked {CLOSING_TITLE!r}; after 'Sim' the program "
                              + ("is still running" if status is None else f"ended with status {status}"))
    check(titles == [box_title], f"boxes open after {what}: {titles!r}")
    after = program.shown_titles()
    check(after == before, f"{what} changed the windows shown from {sorted(before)} to {sorted(after)}")


def type_distances(front, distances):
    for box, text in distances.items():
        e2e.type_into(front, find(front, "text", prefix=box + ":").name, text)


def open_front(program, main):
    press(find(main, "push button", OPEN_FRONT))
    return program.window(TITLE_FRONT)


def under_the_error_box(program):
    main = program.window(TITLE_MAIN)
    front = open_front(program, main)
    type_distances(front, {k: v for k, v in DISTANCES.items() if k != "d4"})
    press(find(front, "push button", "Calcular"))
    program.open_box(ERROR_TITLE, ERROR_TEXT)
    for window, button in ((TITLE_MAIN, "Sair"), (TITLE_MAIN, "Relatório"), (TITLE_MAIN, "Calcular"),
                           (TITLE_MAIN, TITLE_COMFORT), (TITLE_FRONT, "Fechar"), (TITLE_FRONT, "Parede Posterior"),
                           (TITLE_FRONT, "Calcular")):
        press_blocked(program, ERROR_TITLE, window, button)
    check(e2e.text_of(front, "d1:") == DISTANCES["d1"], "the front window lost its d1 under the box")
    # a text given to a box behind the box through AT-SPI is put back
    for window, prefix in ((front, "d1:"), (main, "Temperatura do teto")):
        box = find(window, "text", prefix=prefix)
        before = box.queryText().getText(0, -1)
        box.queryEditableText().setTextContents("35")
        time.sleep(0.2)
        check(box.queryText().getText(0, -1) == before, f"{prefix!r} took a text under the box")
    program.answer(ERROR_TITLE, ERROR_TEXT, "OK")
    # the window the box belonged to still works
    type_distances(front, {"d4": DISTANCES["d4"]})
    press(find(front, "push button", "Calcular"))
    total = e2e.wait_caption(front, "Total = ")
    check(total == "Total = 1", f"after the error box the front total reads {total!r}")
    program.leave()


def under_the_guard_box(program):
    main = program.window(TITLE_MAIN)
    press(find(main, "push button", "Calcular"))
    program.open_box(GUARD_TITLE, GUARD_TEXT)
    for button in ("Sair", OPEN_FRONT, "Calcular", "Relatório"):
        press_blocked(program, GUARD_TITLE, TITLE_MAIN, button)
    program.answer(GUARD_TITLE, GUARD_TEXT, "OK")
    front = open_front(program, main)
    check(e2e.text_of(front, "d1:") == "", "a front window opened after the guard box is not new")
    program.leave()


def under_the_closing_question(program):
    main = program.window(TITLE_MAIN)
    front = open_front(program, main)
    type_distances(front, DISTANCES)
    press(find(main, "push button", TITLE_COMFORT))
    program.window(TITLE_COMFORT)
    press(find(main, "push button", "Sair"))
    program.open_box(CLOSING_TITLE, CLOSING_TEXT)
    for window, button in ((TITLE_MAIN, "Relatório"), (TITLE_FRONT, "Fechar"), (TITLE_MAIN, "Sair"),
                           (TITLE_FRONT, "Parede Posterior"), (TITLE_MAIN, OPEN_FRONT), (TITLE_COMFORT, "Fechar")):
        press_blocked(program, CLOSING_TITLE, window, button)
    program.answer(CLOSING_TITLE, CLOSING_TEXT, "Não")
    check(program.shown_titles() == {TITLE_MAIN, TITLE_FRONT, TITLE_COMFORT}, "the windows changed on the answer 'Não'")
    press(find(main, "push button", "Relatório"))
    program.window(TITLE_REPORT)
    press(find(front, "push button", "Fechar"))
    e2e.wait_for("the front window to hide", lambda: not program.shown_window(TITLE_FRONT))
    program.leave()


def comfort_inputs(comfort):
    """What the comfort window's combos show and its boxes hold."""
    return ([c.name for c in e2e.descendants(comfort) if c.getRoleName() == "combo box"],
            {box.name: box.queryText().getText(0, -1) for box in e2e.descendants(comfort) if box.getRoleName() == "text"})


def comfort_kept_under(program, desktop, box_title):
    comfort = program.window(TITLE_COMFORT)
    before = comfort_inputs(comfort)
    check(len(before[0]) == 6 and len(before[1]) == 9, f"the comfort window's inputs are {before!r}")
    for combo in [c for c in e2e.descendants(comfort) if c.getRoleName() == "combo box"]:
        action = combo.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press") if "Press" in names else 0)
        for key in ("Down", "Down", "Return"):
            desktop.key(key)
        desktop.ping(TITLE_COMFORT)
    for box in [b for b in e2e.descendants(comfort) if b.getRoleName() == "text"]:
        box.queryEditableText().setTextContents("35")
    time.sleep(0.3)
    after = comfort_inputs(comfort)
    check(after == before, f"under {box_title!r} the comfort window's inputs went from {before!r} to {after!r}")
    check([box.name for box in program.boxes()] == [box_title], f"boxes open: {[b.name for b in program.boxes()]}")


def the_comfort_window_under_a_message_and_a_question(desktop):
    def scenario(program):
        main = program.window(TITLE_MAIN)
        press(find(main, "push button", TITLE_COMFORT))
        program.window(TITLE_COMFORT)
        press(find(main, "push button", "Calcular"))
        program.open_box(GUARD_TITLE, GUARD_TEXT)
        comfort_kept_under(program, desktop, GUARD_TITLE)
        program.answer(GUARD_TITLE, GUARD_TEXT, "OK")
        press(find(main, "push button", "Sair"))
        program.open_box(CLOSING_TITLE, CLOSING_TEXT)
        comfort_kept_under(program, desktop, CLOSING_TITLE)
        program.answer(CLOSING_TITLE, CLOSING_TEXT, "Não")
        # with no box open the same text is taken
        comfort = program.window(TITLE_COMFORT)
        e2e.type_into(comfort, "Velocidade do ar (m/s)", "0,3")
        program.leave()
    return scenario


def body():
    import window_manager
    xvfb, display = e2e.start_xvfb()
    try:
        env = e2e.program_environment(DISPLAY=display)
        desktop = window_manager.Desktop(display)
        e2e.run_to_exit(PROGRAM, the_comfort_window_under_a_message_and_a_question(desktop), env)
        print("e2e: the comfort window's combos and boxes kept under a message and a question")
        for scenario in (under_the_error_box, under_the_guard_box, under_the_closing_question):
            try:
                e2e.run_to_exit(PROGRAM, scenario, env)
            except e2e.StudyFailed as failure:
                raise e2e.StudyFailed(f"{scenario.__name__}: {failure}") from None
            print(f"e2e: {scenario.__name__}: nothing acted under the box; the program went on and ended with 0")
    finally:
        e2e.stop(xvfb)


if __name__ == "__main__":
    e2e.require(modules=e2e.WM_MODULES)
    sys.exit(e2e.main("modal boxes", body))
