#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""SIGTERM, SIGINT and SIGHUP end the program without a question, whatever is open, by the signal.

For each signal and each of three moments (only the main window shown; several windows and the
closing question open; an error box open over the front window), sends the signal and checks the
program ends by it (its status is the signal's) without waiting for any answer. A signal the
program was started with ignored (as nohup starts it with SIGHUP) stays ignored: the program
goes on and ends with "Sair" and "Sim" as usual.
Usage: ending_signals.py PROGRAM
"""

import os
import signal
import subprocess
import sys

import atspi_driver as e2e
from atspi_driver import (CLOSING_TEXT, CLOSING_TITLE, OPEN_FRONT, TITLE_COMFORT, TITLE_FRONT, TITLE_MAIN, check, find,
                          press)

PROGRAM = sys.argv[1]
ERROR_TITLE = "Erro!"
ERROR_TEXT = "Verifique se os valores digitados são números válidos. Código do Erro: 13"
SIGNALS = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP)


def main_only(program):
    program.window(TITLE_MAIN)


def closing_question_open(program):
    main = program.window(TITLE_MAIN)
    press(find(main, "push button", OPEN_FRONT))
    program.window(TITLE_FRONT)
    press(find(main, "push button", TITLE_COMFORT))
    program.window(TITLE_COMFORT)
    press(find(main, "push button", "Sair"))
    program.open_box(CLOSING_TITLE, CLOSING_TEXT)


def error_box_open(program):
    main = program.window(TITLE_MAIN)
    press(find(main, "push button", OPEN_FRONT))
    press(find(program.window(TITLE_FRONT), "push button", "Calcular"))
    program.open_box(ERROR_TITLE, ERROR_TEXT)


def ended_by(number, moment):
    process = subprocess.Popen([PROGRAM], env=e2e.program_environment())
    try:
        moment(e2e.Program(process))
        process.send_signal(number)
        try:
            status = process.wait(timeout=e2e.TIMEOUT)
        except subprocess.TimeoutExpired:
            raise e2e.StudyFailed(f"{moment.__name__}: the program did not end on {number.name}") from None
        check(status == -number, f"{moment.__name__}: the program ended with status {status} on {number.name}")
    finally:
        e2e.stop(process)


def ignored_hangup(program):
    program.window(TITLE_MAIN)
    program.process.send_signal(signal.SIGHUP)
    press(find(program.window(TITLE_MAIN), "push button", OPEN_FRONT))  # a round trip the program answers
    program.window(TITLE_FRONT)
    check(program.process.poll() is None, "a SIGHUP ignored from the start ended the program")
    program.leave()


def body():
    xvfb, display = e2e.start_xvfb()
    try:
        os.environ["DISPLAY"] = display
        for number in SIGNALS:
            for moment in (main_only, closing_question_open, error_box_open):
                ended_by(number, moment)
            print(f"e2e: {number.name} ended the program at every moment, with the signal's status")
        e2e.run_to_exit(PROGRAM, ignored_hangup, e2e.program_environment(),
                        preexec_fn=lambda: signal.signal(signal.SIGHUP, signal.SIG_IGN),
                        started="started with SIGHUP ignored, ")
    finally:
        e2e.stop(xvfb)


if __name__ == "__main__":
    e2e.require()
    sys.exit(e2e.main("ending signals", body))
