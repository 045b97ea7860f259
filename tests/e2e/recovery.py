#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A study with unsaved changes outlives a signal and a kill: the next start offers to recover it.

- terminated: types a temperature, ends the program with SIGTERM (status: the signal's), and checks the
  recovery file holds the text; started again, "Sim" to "Recuperar o estudo não salvo de …?" brings the
  text back, and a normal end removes the file.
- killed: types a temperature, waits past the 30 s after a change, kills the program (SIGKILL); started
  again, "Não" leaves the boxes empty and removes the file.
- two_programs: two programs at once, each with its own recovery file; the second is offered nothing
  of the first while it runs; both ended by SIGTERM, the next start asks about each, the newest first.
- command_line_first: a study named on the command line opens, and the recovery of a program that
  is gone is asked about after it; "Sim" opens it in a program of its own, with the recovered text.
Usage: recovery.py PROGRAM
"""

import glob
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


STUDY = """{"format": "assimetria-radiante-study", "version": 1,
 "notation": {"decimal": ",", "group": "."},
 "front": {"d1": "1,6", "d2": "1", "d3": "3", "d4": "1,1", "d5": "2"},
 "back": {"d5": "2,5"},
 "temperatures": {"t_pos": "20", "t_front": "30", "t_dir": "21", "t_esq": "19", "t_piso": "18", "t_teto": "24"}}
"""


def recovery_files(state):
    """Each program's own recovery file, oldest first."""
    return sorted(glob.glob(os.path.join(state, "assimetria-radiante", "recuperacao-*.assimetria")),
                  key=os.path.getmtime)


def recovery_file(state):
    files = recovery_files(state)
    check(len(files) == 1, f"recovery files {files}, expected one")
    return files[0]


def kept_ceiling(path):
    with open(path, encoding="utf-8") as file:
        return json.load(file)["temperatures"]["t_teto"]


def start(env, *args):
    process = subprocess.Popen([PROGRAM, *args], env=env)
    return e2e.Program(process)


class Started:
    """A program this one did not start (a recovery opened in a program of its own), found by its pid."""

    def __init__(self, pid):
        self.pid = pid
        self.returncode = None

    def poll(self):
        try:
            os.kill(self.pid, 0)
        except ProcessLookupError:
            self.returncode = 0
        return self.returncode

    def kill(self):
        if self.poll() is None:
            os.kill(self.pid, signal.SIGKILL)


def other_program(known):
    """The one program on the bus, besides those of `known` pids, that shows the main window."""
    def probe():
        desktop = e2e.pyatspi.Registry.getDesktop(0)
        desktop.clearCache()
        for app in desktop:
            try:
                pid = app.get_process_id()
                if pid not in known and find(app, "frame", prefix=TITLE_MAIN) is not None:
                    return pid
            except Exception:
                continue
        return None
    return e2e.Program(Started(wait_for("the program that opens the recovered study", probe)))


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
    check(kept_ceiling(recovery_file(state)) == "24,5", "the recovery file does not hold the ceiling typed")

    def recover(program):
        answer(program, recovery_question(program), "Sim")
        check(ceiling_text(program) == "24,5", f"recovered, the ceiling box holds {ceiling_text(program)!r}")
        program.leave()
    e2e.run_to_exit(PROGRAM, recover, env)
    check(not recovery_files(state), "a recovery file is still there after a normal end")


def killed(env, state):
    program = start(env)
    try:
        e2e.type_into(program.window(TITLE_MAIN), CEILING, "19")
        time.sleep(RECOVERY_DELAY + 3)
        check(len(recovery_files(state)) == 1, f"no recovery file {RECOVERY_DELAY} s after a change")
        ended_by(program, signal.SIGKILL)
    finally:
        e2e.stop(program.process)

    def refuse(program):
        answer(program, recovery_question(program), "Não")
        check(ceiling_text(program) == "", f"not recovered, the ceiling box holds {ceiling_text(program)!r}")
        check(not recovery_files(state), "the recovery file is still there after 'Não'")
        program.leave()
    e2e.run_to_exit(PROGRAM, refuse, env)


def two_programs(env, state):
    first = start(env)
    second = None
    try:
        e2e.type_into(first.window(TITLE_MAIN), CEILING, "21")
        time.sleep(RECOVERY_DELAY + 3)
        check(len(recovery_files(state)) == 1, "the first program keeps no recovery file")
        second = start(env)
        e2e.type_into(second.window(TITLE_MAIN), CEILING, "22")
        check(not second.boxes(), "the second program was offered the study of the first, which still runs")
        ended_by(first, signal.SIGTERM)
        time.sleep(1.1)  # a newer file by its time
        ended_by(second, signal.SIGTERM)
    finally:
        e2e.stop(first.process, second.process if second else None)
    files = recovery_files(state)
    check(len(files) == 2, f"recovery files after both ended: {files}")
    check([kept_ceiling(path) for path in files] == ["21", "22"], "each program did not keep its own study")

    def newest_first(program):
        # the second question follows the first at once
        e2e.press(wait_for("button 'Sim'", lambda: find(recovery_question(program), "push button", "Sim")))
        wait_for("the newest study recovered", lambda: ceiling_text(program) == "22")
        answer(program, recovery_question(program), "Não")
        check(ceiling_text(program) == "22", "'Não' to the second changed the study recovered")
        program.leave()
    e2e.run_to_exit(PROGRAM, newest_first, env)
    check(not recovery_files(state), f"recovery files left: {recovery_files(state)}")


def command_line_first(env, state):
    program = start(env)
    try:
        e2e.type_into(program.window(TITLE_MAIN), CEILING, "27")
        ended_by(program, signal.SIGTERM)
    finally:
        e2e.stop(program.process)
    study = os.path.join(os.path.dirname(state), "sala.assimetria")
    with open(study, "w", encoding="utf-8") as file:
        file.write(STUDY)
    title = "sala.assimetria – " + TITLE_MAIN
    program = start(env, study)
    other = None
    try:
        box = recovery_question(program)
        check(e2e.text_of(program.window(title), CEILING) == "24", "the study named on the command line did not open")
        answer(program, box, "Sim")
        check(e2e.text_of(program.window(title), CEILING) == "24", "the recovery replaced the study opened")
        other = other_program({program.process.pid})
        check(ceiling_text(other) == "27", f"the program of the recovery shows {ceiling_text(other)!r}")
        other.leave()
        wait_for("the program of the recovery to end", lambda: other.process.poll() is not None)
        e2e.press(find(program.window(title), "push button", "Sair"))
        program.answer(e2e.CLOSING_TITLE, e2e.CLOSING_TEXT, "Sim")
        status = program.process.wait(timeout=e2e.TIMEOUT)
        check(status == 0, f"the program ended with status {status}")
    finally:
        e2e.stop(program.process, other.process if other else None)
    check(not recovery_files(state), f"recovery files left: {recovery_files(state)}")


def body():
    xvfb, display = e2e.start_xvfb("1280x1024")
    failures = []
    try:
        for scenario in (terminated, killed, two_programs, command_line_first):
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
