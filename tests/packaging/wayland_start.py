#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Run by wayland_start.sh: the program, given only a Wayland display, shows its main window and
ends with "Sair", then "Sim", pressed through AT-SPI.
Usage: wayland_start.py PROGRAM
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import atspi_driver as e2e  # noqa: E402


def body():
    env = e2e.program_environment()
    for name in ("QT_QPA_PLATFORM", "DISPLAY"):  # it finds the Wayland platform itself
        env.pop(name, None)
    # Under LeakSanitizer: Wayland's client library and the graphics driver it loads keep a few
    # allocations to the end, one in a module already unloaded that no suppression can name; the
    # X11 tests check the program's own leaks.
    env["ASAN_OPTIONS"] = ":".join(filter(None, (env.get("ASAN_OPTIONS"), "detect_leaks=0")))

    def scenario(program):
        program.window(e2e.TITLE_MAIN)
        with open(f"/proc/{program.process.pid}/maps") as maps:
            e2e.check("libQt6WaylandClient" in maps.read(), "the window is shown, but not through Wayland")
        program.leave()
    e2e.run_to_exit(sys.argv[1], scenario, env)


if __name__ == "__main__":
    e2e.require()
    sys.exit(e2e.main("start under Wayland", body))
