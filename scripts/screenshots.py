#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the README's screenshots from the real program, in an X server of its own.

Types an example study (the front wall at 40 °C) through AT-SPI, then grabs the main window and
the comfort window as drawn, with its map and with its comfort chart; once in Portuguese, once in
English (the pictures named with "-en"). The screen, scale, fonts, locale and the focus (no window has it, the
pointer rests where no window is) are the same each time, so that two runs give the same pixels.
Usage, inside a D-Bus session of its own: screenshots.py PROGRAM FOLDER
"""

import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import atspi_driver as e2e  # noqa: E402
from atspi_driver import TITLE_BACK, TITLE_COMFORT, TITLE_FRONT, TITLE_MAIN, find, press, wait_for  # noqa: E402

SCREEN = "1280x1024"
FRONT = {"d1:": "1,6", "d2:": "1", "d3:": "3", "d4:": "1,1", "d5:": "2"}
BACK_D5 = "2,5"
# a warm front wall; the temperature boxes by their accessible names, in the order of TEMPERATURE_BOXES
TEMPERATURES = ("20", "24", "21", "19", "40", "18")

# What the script looks for in each language, and the suffix of that language's pictures.
WORDS = {
    "pt_BR": {
        "suffix": "", "main": TITLE_MAIN, "front": TITLE_FRONT, "back": TITLE_BACK, "comfort": TITLE_COMFORT,
        "open front": e2e.OPEN_FRONT, "calculate": "Calcular", "other face": "Parede Posterior",
        "close": "Fechar", "none": "N/D", "air": "Temperatura do ar (°C)", "map": "do piso tem",
        "chart view": "Carta de conforto", "chart": "O ponto do assento",
        "boxes": ("Temperatura da parede posterior, em °C", "Temperatura do teto, em °C",
                  "Temperatura da parede direita, em °C", "Temperatura da parede esquerda, em °C",
                  "Temperatura da parede frontal, em °C", "Temperatura do piso, em °C"),
    },
    "en": {
        "suffix": "-en", "main": "Radiant Temperature Asymmetry", "front": "Front Wall - View Factor",
        "back": "Back Wall - View Factor", "comfort": "Radiant Comfort", "open front": "View Factor - Front Wall",
        "calculate": "Calculate", "other face": "Back Wall", "close": "Close", "none": "N/A",
        "air": "Air temperature (°C)", "map": "of the floor has", "chart view": "Comfort chart",
        "chart": "The seat's point",
        "boxes": ("Back wall temperature, in °C", "Ceiling temperature, in °C", "Right wall temperature, in °C",
                  "Left wall temperature, in °C", "Front wall temperature, in °C", "Floor temperature, in °C"),
    },
}


def study(program, words):
    main = program.window(words["main"])
    press(find(main, "push button", words["open front"]))
    front = program.window(words["front"])
    for prefix, text in FRONT.items():
        e2e.type_into(front, find(front, "text", prefix=prefix).name, text)
    press(find(front, "push button", words["calculate"]))
    e2e.wait_caption(front, "Total = ")
    press(find(front, "push button", words["other face"]))
    back = program.window(words["back"])
    e2e.type_into(back, find(back, "text", prefix="d5:").name, BACK_D5)
    press(find(back, "push button", words["calculate"]))
    e2e.wait_caption(back, "Total = ")
    for window in (back, front):
        press(find(window, "push button", words["close"]))
    wait_for("the view-factor windows to hide", lambda: not (e2e.showing(back) or e2e.showing(front)))
    for name, text in zip(words["boxes"], TEMPERATURES):
        e2e.type_into(main, name, text)
    press(find(main, "push button", words["calculate"]))
    wait_for("the main window's results", lambda: not any(
        c.getRoleName() == "label" and c.name == words["none"] for c in e2e.descendants(main)))
    return main


class Camera:
    def __init__(self, display):
        from window_manager import Desktop
        self.desktop = Desktop(display)
        x = self.desktop.x
        # a window of ours, off the screen, to hold the keyboard focus: no text cursor blinks
        self.sink = self.desktop.root.create_window(-10, -10, 1, 1, 0, x.screen().root_depth,
                                                    override_redirect=True)
        self.sink.map()
        geometry = self.desktop.root.get_geometry()
        self.corner = (geometry.width - 1, geometry.height - 1)

    def shoot(self, title, path):
        from window_manager import write_png
        desktop = self.desktop
        client = wait_for(f"the window {title!r}", lambda: desktop.client(title))
        desktop.x.set_input_focus(self.sink, 0, 0)
        desktop.root.warp_pointer(*self.corner)
        desktop.x.sync()

        def settled():
            before = desktop.grab(desktop.rect(client))
            desktop.ping(title)
            after = desktop.grab(desktop.rect(client))
            return after if after == before else None
        write_png(path, *wait_for(f"the drawing of {title!r} to settle", settled))
        print(f"screenshots: {path}")

    def close(self):
        self.desktop.shut_down()


def shoot_all(program_path, folder, display, language):
    """The three pictures of the program run in `language`."""
    words = WORDS[language]
    camera = None
    with tempfile.TemporaryDirectory(prefix="screenshots-") as home:
        # no user settings, scale factors or font configuration of the caller's
        env = e2e.program_environment(HOME=home, XDG_CONFIG_HOME=home, QT_ENABLE_HIGHDPI_SCALING="0")
        for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_STYLE_OVERRIDE"):
            env.pop(name, None)

        def picture(name):
            return os.path.join(folder, name + words["suffix"] + ".png")

        def scenario(program):
            nonlocal camera
            main = study(program, words)
            camera = Camera(display)
            camera.shoot(words["main"], picture("screenshot"))
            press(find(main, "push button", words["comfort"]))
            comfort = program.window(words["comfort"])
            # the seat assessed for an occupant in air at 23 °C, and its PMV mapped
            e2e.type_into(comfort, words["air"], "23")
            wait_for("the map", lambda: any(c.getRoleName() == "label" and words["map"] in c.name
                                            for c in e2e.descendants(comfort)))
            camera.shoot(words["comfort"], picture("comfort"))
            # the same seat on the psychrometric chart
            press(find(comfort, "radio button", words["chart view"]))
            wait_for("the chart", lambda: any(c.getRoleName() == "label" and c.name.startswith(words["chart"])
                                              and e2e.showing(c) for c in e2e.descendants(comfort)))
            camera.shoot(words["comfort"], picture("comfort-chart"))
            program.leave(language)
        try:
            e2e.run_to_exit(program_path, scenario, env, args=("--idioma", language))
        finally:
            if camera is not None:
                camera.close()


def body():
    program_path, folder = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    xvfb, display = e2e.start_xvfb(SCREEN)
    os.environ["DISPLAY"] = display
    try:
        for language in WORDS:
            shoot_all(program_path, folder, display, language)
    finally:
        e2e.stop(xvfb)


if __name__ == "__main__":
    e2e.require(modules=e2e.WM_MODULES)
    sys.exit(e2e.main("screenshots", body))
