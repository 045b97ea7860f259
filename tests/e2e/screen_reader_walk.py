#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader walks the comfort window without pause while it hides, closes and is refreshed.

On screens where the comfort window scrolls (1366x768 at scale 1.5, 1024x768 at 2, 640x480), under
a real window manager (openbox), a second client walks the window's accessible tree in a loop, child
by child as a screen reader does, while this one presses "Fechar", closes the window through its
frame, computes with it open and starts a new study ("Novo"), a few times over. The program must
keep running through all of it and end with status 0 (an ASan build ends otherwise on a fault).
Usage: screen_reader_walk.py PROGRAM
       screen_reader_walk.py --walk PID TITLE   (the walking client; runs until it is stopped)
"""

import os
import signal
import subprocess
import sys
import time

import atspi_driver as e2e
from atspi_driver import TITLE_COMFORT, TITLE_MAIN, check, find, press, wait_for

SCREENS = (("1366x768", "1.5"), ("1024x768", "2"), ("640x480", "1"))
ROUNDS = 4
TEMPERATURES = (["20", "20", "20", "20", "30", "20"], ["20", "35", "20", "20", "20", "20"])


def walk_forever(pid, title):
    """Reads the window's tree over and over, node by node, whatever state it is in."""
    nodes = 0
    stopped = []
    signal.signal(signal.SIGTERM, lambda *_: stopped.append(True))

    def visit(node, depth):
        nonlocal nodes
        if stopped or depth > 40:
            return
        try:
            count = node.childCount
            node.name, node.getRoleName(), node.getState()
        except Exception:
            return
        nodes += 1
        for index in range(count):
            try:
                child = node.getChildAtIndex(index)
            except Exception:
                continue
            if child is not None:
                visit(child, depth + 1)

    while not stopped:
        try:
            for app in e2e.pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == pid:
                    for frame in app:
                        if frame is not None and frame.name == title:
                            visit(frame, 0)
        except Exception:
            time.sleep(0.01)
    print(f"e2e: the walker read {nodes} nodes")
    return 0 if nodes else 1


def start_walker(pid):
    return subprocess.Popen([sys.executable, os.path.abspath(__file__), "--walk", str(pid), TITLE_COMFORT])


def stop_walker(walker):
    walker.send_signal(signal.SIGTERM)
    try:
        status = walker.wait(timeout=e2e.TIMEOUT)
    except subprocess.TimeoutExpired:
        e2e.stop(walker)
        raise e2e.StudyFailed("the walking client did not stop") from None
    check(status == 0, "the walking client read nothing")


def new_study(program, main):
    """"Novo" from the menu, with the comfort window open; the boxes empty."""
    e2e.menu_item(main, "Arquivo", "Novo").queryAction().doAction(0)
    wait_for("the boxes emptied by 'Novo'", lambda: e2e.text_of(main, "Temperatura do teto") == "")


def one_round(program, desktop, main, round_):
    """Each step with what it is called, so that an end of the program names the step it came on."""
    from comfort_window import compute_room, type_temperatures

    def open_comfort():
        press(find(main, "push button", TITLE_COMFORT))
        program.window(TITLE_COMFORT)

    def hidden():
        wait_for("the comfort window to go", lambda: not program.shown_window(TITLE_COMFORT))

    steps = (
        ("computing the room", lambda: compute_room(program, main, ["1", "1", "1", "1", "1"], "1")),
        ("opening", open_comfort),
        ("a new computation", lambda: type_temperatures(main, TEMPERATURES[round_ % 2])),
        ("'Fechar'", lambda: (press(find(program.window(TITLE_COMFORT), "push button", "Fechar")), hidden())),
        ("opening again", open_comfort),
        ("the close through its frame", lambda: (desktop.close_through_frame(TITLE_COMFORT), hidden())),
        ("opening once more", open_comfort),
        ("a new study", lambda: new_study(program, main)),
    )
    for what, step in steps:
        try:
            step()
        except Exception as error:
            if program.process.poll() is None:
                raise
            raise e2e.StudyFailed(f"{what} in round {round_}: {error}") from None
        check(program.process.poll() is None,
              f"the program ended with status {program.process.returncode} on {what} in round {round_}")


def rounds(desktop):
    def scenario(program):
        main = program.window(TITLE_MAIN)
        walker = start_walker(program.process.pid)
        try:
            for round_ in range(ROUNDS):
                one_round(program, desktop, main, round_)
        finally:
            stop_walker(walker)
        program.leave()
    return scenario


def on_screen(size, scale):
    import window_manager

    label = e2e.screen_label((size, scale))
    with window_manager.desktop_on(size) as desktop:
        os.environ["DISPLAY"] = desktop.name
        e2e.run_to_exit(PROGRAM, rounds(desktop), e2e.program_environment(QT_SCALE_FACTOR=scale))
        print(f"e2e: {label}: {ROUNDS} rounds walked through, the program ended with 0")


def body():
    e2e.run_each(SCREENS, lambda screen: on_screen(*screen), e2e.screen_label, "failed at ")


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--walk":
        e2e.require()
        sys.exit(walk_forever(int(sys.argv[2]), sys.argv[3]))
    PROGRAM = sys.argv[1]
    e2e.require(e2e.WM_EXECUTABLES, e2e.WM_MODULES)
    sys.exit(e2e.main("screen reader walk", body))
