#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A study with unsaved changes outlives a signal and a kill: the next start offers to recover it.

- terminated: types a temperature, ends the program with SIGTERM (status: the signal's), and checks the
  recovery file holds the text; started again, "Sim" to "Recuperar o estudo não salvo de …?" brings the
  text back, and a normal end removes the file.
- killed: types a temperature, waits past the 30 s after a change, kills the program (SIGKILL); started
  again, "Não" leaves the boxes empty and removes the file.
Usage: recovery.py PROGRAM
"""

import json
import os
import signal
import subprocess
import sys
import tempfile
import time

import atspi_driver as e2e
from atspi_driver import TITLE_MAIN, check, find, wait_for

PROGRAM = sys.argv[1]
CEILING = "Temperatura do teto, em °C"
QUESTION = "Recuperar o estudo não salvo de "
RECOVERY_DELAY = 30


def recovery_file(state):
    return os.path.join(state, "assimetria-radiante", "recuperacao.assimetria")


def start(env):
    process = subprocess.Popen([PROGRAM], env=env)
    return e2e.Program(process)


def recovery_question(program):
    box = program.message_box()
    texts = [child.name for child in e2e.descendants(box) if child.getRoleName() == "label"]
    check(any(text.startswith(QUESTION) and text.endswith("?") for text in texts),
          f"the box at start says {texts!r}, expected {QUESTION}…?")
    return box


def answer(program, box, button):
    e2e.press(wait_for(f"button {button!r}", lambda: find(box, "push button", button)))
    wait_for("the box to close", lambda: not program.boxes())


def ceiling_text(program):
    return e2e.text_of(program.window(TITLE_MAIN), CEILING)


def ended_by(program, signal_number):
    program.process.send_signal(signal_number)
    try:
        status = program.process.wait(timeout=e2e.TIMEOUT)
    except subprocess.TimeoutExpired:
        raise e2e.StudyFailed(f"the program did not end on signal {signal_number}") from None
    check(status == -signal_number, f"ended by signal {signal_number} the program's status is {status}")


def terminated(env, state):
    program = start(env)
    try:
        e2e.type_into(program.window(TITLE_MAIN), CEILING, "24,5")
        ended_by(program, signal.SIGTERM)
    finally:
        e2e.stop(program.process)
    check(os.path.isfile(recovery_file(state)), "no recovery file after SIGTERM")
    with open(recovery_file(state), encoding="utf-8") as file:
        kept = json.load(file)
    check(kept["temperatures"]["t_teto"] == "24,5", f"the recovery file holds {kept['temperatures']}")

    def recover(program):
        answer(program, recovery_question(program), "Sim")
        check(ceiling_text(program) == "24,5", f"recovered, the ceiling box holds {ceiling_text(program)!r}")
        program.leave()
    e2e.run_to_exit(PROGRAM, recover, env)
    check(not os.path.exists(recovery_file(state)), "the recovery file is still there after a normal end")


def killed(env, state):
    program = start(env)
    try:
        e2e.type_into(program.window(TITLE_MAIN), CEILING, "19")
        time.sleep(RECOVERY_DELAY + 3)
        check(os.path.isfile(recovery_file(state)), f"no recovery file {RECOVERY_DELAY} s after a change")
        ended_by(program, signal.SIGKILL)
    finally:
        e2e.stop(program.process)

    def refuse(program):
        answer(program, recovery_question(program), "Não")
        check(ceiling_text(program) == "", f"not recovered, the ceiling box holds {ceiling_text(program)!r}")
        check(not os.path.exists(recovery_file(state)), "the recovery file is still there after 'Não'")
        program.leave()
    e2e.run_to_exit(PROGRAM, refuse, env)


def body():
    xvfb, display = e2e.start_xvfb("1280x1024")
    failures = []
    try:
        for scenario in (terminated, killed):
            with tempfile.TemporaryDirectory() as home:
                state = os.path.join(home, "state")
                env = e2e.program_environment(DISPLAY=display, XDG_STATE_HOME=state,
                                              XDG_CONFIG_HOME=os.path.join(home, "config"))
                try:
                    scenario(env, state)
                    print(f"e2e: {scenario.__name__}: passed")
                except e2e.StudyFailed as failure:
                    print(f"e2e: {scenario.__name__}: FAILED: {failure}", file=sys.stderr)
                    failures.append(scenario.__name__)
    finally:
        e2e.stop(xvfb)
    check(not failures, "failed: " + ", ".join(failures))


if __name__ == "__main__":
    e2e.require()
    sys.exit(e2e.main("recovery", body))
