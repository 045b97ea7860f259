#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A scale factor no screen has (QT_SCALE_FACTOR=0 or nan) makes Qt's geometry
endless; the program still opens its windows without an overflow anywhere in its arithmetic on
them (an ASan and UBSan build ends otherwise), and ends with "Sair" and "Sim" with status 0.
Under a real window manager (openbox), opens every window once.
Usage: odd_scale_factors.py PROGRAM
"""

import os
import sys

import atspi_driver as e2e
from atspi_driver import OPEN_FRONT, TITLE_COMFORT, TITLE_FRONT, TITLE_MAIN, TITLE_REPORT, find, press

PROGRAM = sys.argv[1]
FACTORS = ("0", "nan")


def every_window(program):
    main = program.window(TITLE_MAIN)
    for button, title in ((OPEN_FRONT, TITLE_FRONT), ("Relatório", TITLE_REPORT), (TITLE_COMFORT, TITLE_COMFORT)):
        press(find(main, "push button", button))
        program.window(title)
    program.leave()


def body():
    import window_manager

    xvfb, display = e2e.start_xvfb("1024x768")
    desktop = None
    try:
        desktop = window_manager.Desktop(display)
        desktop.start_window_manager()
        os.environ["DISPLAY"] = display
        for factor in FACTORS:
            try:
                e2e.run_to_exit(PROGRAM, every_window, e2e.program_environment(QT_SCALE_FACTOR=factor))
            except e2e.StudyFailed as failure:
                raise e2e.StudyFailed(f"QT_SCALE_FACTOR={factor}: {failure}") from None
            print(f"e2e: QT_SCALE_FACTOR={factor}: every window opened, the program ended with 0")
    finally:
        if desktop is not None:
            desktop.shut_down()
        e2e.stop(xvfb)


if __name__ == "__main__":
    e2e.require(e2e.WM_EXECUTABLES, e2e.WM_MODULES)
    sys.exit(e2e.main("odd scale factors", body))
