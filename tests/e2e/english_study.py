#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The worked study in English, driven only through AT-SPI as an English-speaking user's screen reader would.

Started with --idioma en under the pt_BR locale: every window, button, box name and message is English,
while the numbers keep the locale's decimal comma. Types the distances and temperatures, reads the
factors, the results, the report and the comfort window; then "View › Units › IP (°F, ft/min)": the
boxes, results and the seat in °F, and back in SI the texts as typed; leaves with "Quit" -> "Yes".
Usage: english_study.py PROGRAM
"""

import os
import sys

import atspi_driver as e2e
from atspi_driver import check, descendants, find, press, type_into, wait_caption, wait_for

PROGRAM = sys.argv[1]
TITLE_MAIN = "Radiant Temperature Asymmetry"
TITLE_FRONT = "Front Wall - View Factor"
TITLE_BACK = "Back Wall - View Factor"
TITLE_COMFORT = "Radiant Comfort"


def run_study(program):
    main = program.window(TITLE_MAIN)
    press(find(main, "push button", "Calculate"))
    program.answer("Calculate the view factors!",
                   "You must calculate the view factors before asking for the plane radiant temperatures.", "OK")

    press(find(main, "push button", "View Factor - Front Wall"))
    front = program.window(TITLE_FRONT)
    for box, text in e2e.WORKED_FRONT.items():
        type_into(front, find(front, "text", prefix=box + ":").name, text)
    check(find(front, "text", "d1: distance to the ceiling") is not None, "the front d1 box has its English name")
    press(find(front, "push button", "Calculate"))
    check(wait_caption(front, "Total = ") == "Total = 1", "front total")
    for prefix, value in {"Front: ": "0,3965", "Ceiling: ": "0,138", "Floor: ": "0,2092"}.items():
        shown = wait_caption(front, prefix)
        check(shown == prefix + value, f"front window shows {shown!r}, expected {prefix + value!r}")

    press(find(front, "push button", "Back Wall"))
    back = program.window(TITLE_BACK)
    press(find(back, "push button", "Calculate"))  # an empty d5 is not a number
    program.answer("Error!", "Check that the values typed are valid numbers. Error code: 13", "OK")
    type_into(back, find(back, "text", prefix="d5:").name, e2e.WORKED_BACK_FACING)
    press(find(back, "push button", "Calculate"))
    check(wait_caption(back, "Back: ") == "Back: 0,3073", "back wall factor")
    for window in (back, front):
        press(find(window, "push button", "Close"))
    wait_for("the view-factor windows to hide", lambda: not (e2e.showing(back) or e2e.showing(front)))

    for name, text in {"Back wall temperature, in °C": "20", "Ceiling temperature, in °C": "24",
                       "Right wall temperature, in °C": "21", "Left wall temperature, in °C": "19",
                       "Front wall temperature, in °C": "30", "Floor temperature, in °C": "18"}.items():
        type_into(main, name, text)
    press(find(main, "push button", "Calculate"))

    def result(description):
        def probe():
            for child in descendants(main):
                if child.getRoleName() == "label" and child.description.startswith(description):
                    return child if child.name != "N/A" else None
            return None
        return wait_for(description, probe).name

    difference = result("Radiant temperature asymmetry")
    check(difference == "4,04", f"the asymmetry reads {difference!r} in the locale's notation")

    press(find(main, "push button", "Report"))
    report = program.window("Form2")
    report_list = wait_for("the report list", lambda: find(report, "list"))
    lines = wait_for("30 report lines", lambda: (lambda items: items if len(items) == 30 else None)(
        [item.name for item in report_list]))
    for index, line in {0: "View Factor - Front Wall", 1: "-" * len("View Factor - Front Wall"),
                        2: "Front Wall: 0,3965", 29: "Radiant Temperature Difference:" + difference}.items():
        check(lines[index] == line, f"report line {index + 1} is {lines[index]!r}, expected {line!r}")

    press(find(main, "push button", "Radiant Comfort"))
    comfort = program.window(TITLE_COMFORT)
    type_into(comfort, "Air temperature (°C)", "23")
    wait_for("the seat's verdict in English", lambda: any(
        c.getRoleName() == "label" and c.name.startswith("By ISO 7730") for c in descendants(comfort)))

    in_ip(main, comfort)
    program.leave("en")


def in_ip(main, comfort):
    press(e2e.submenu_item(main, "View", "IP (°F, ft/min)"))
    back = wait_for("the main window in °F", lambda: find(main, "text", "Back wall temperature, in °F"))
    check(back.queryText().getText(0, -1) == "68", "20 °C reads 68 °F")

    def difference():
        for child in descendants(main):
            if child.getRoleName() == "label" and child.description.startswith("Radiant temperature asymmetry"):
                return child if "°F" in child.description else None
        return None
    shown = wait_for("the asymmetry in °F", difference)
    check(shown.name == "7,27", f"the asymmetry reads {shown.name!r} °F")
    check("limit of" in shown.description, f"its verdict reads {shown.description!r}")
    air = wait_for("the air temperature in °F", lambda: find(comfort, "text", "Air temperature (°F)"))
    check(air.queryText().getText(0, -1) == "73,4", "23 °C reads 73,4 °F")
    seated = e2e.caption(comfort, description="Mean radiant temperature of a seated person, in °F")
    check(seated.endswith(" °F"), f"t_r seated reads {seated!r}")
    wait_for("the seat's verdict in English", lambda: any(
        c.getRoleName() == "label" and c.name.startswith("By ISO 7730") for c in descendants(comfort)))
    press(e2e.submenu_item(main, "View", "SI (°C, m/s)"))
    back = wait_for("the main window in °C", lambda: find(main, "text", "Back wall temperature, in °C"))
    check(back.queryText().getText(0, -1) == "20", "back in SI the back wall reads as typed")


def main():
    xvfb, display = e2e.start_xvfb("1280x1024")
    os.environ["DISPLAY"] = display
    try:
        e2e.run_to_exit(PROGRAM, run_study, e2e.program_environment(), args=("--idioma", "en"))
    finally:
        e2e.stop(xvfb)


if __name__ == "__main__":
    e2e.require()
    sys.exit(e2e.main("English study", main))
