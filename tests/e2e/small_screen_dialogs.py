#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""On screens too small for them, Qt's dialogs fit too, and every button of theirs can be reached.

On the small screens of small_screens.py, under openbox: opens from the main window's menu the open
and save dialogs, both exports' dialogs, the print dialog (collapsed, with "Opções >>" and its
printer's properties) and the print preview with its page setup, and checks each whole frame is on
the screen and, walking the keyboard focus with Tab, that every control that takes it is scrolled
into view when it has it and every button is met.
Usage: small_screen_dialogs.py PROGRAM [SCREENSHOT_DIR]
"""

import os
import sys
import threading

import atspi_driver as e2e
from atspi_driver import TITLE_MAIN, check, find, wait_for
from small_screens import SCREENS, walk_focus

PROGRAM = sys.argv[1]

# (how the dialog opens from the main window, its title)
FILE_DIALOGS = ((("Control_L+o",), "Abrir estudo"),
                (("Control_L+Shift_L+s",), "Salvar estudo como"),
                (("Alt_L+a", "e"), "Exportar resultados em CSV"),
                (("Alt_L+a", "p"), "Exportar relatório em PDF"))
PRINT = (("Control_L+p",), "Imprimir")
PREVIEW = (("Alt_L+a", "v"), "Visualizar impressão")


def dialog(program, title):
    return wait_for(f"the dialog {title!r}", lambda: e2e.showing(find(program.app, "dialog", title)))


def check_dialog(program, desktop, title, label, folder):
    """The dialog's whole frame on the screen, and each of its controls reachable."""
    window = dialog(program, title)
    _, frame = desktop.settled(title)
    check(frame.inside(desktop.screen), f"{label}: the frame of {title!r} {frame} is not all on the screen "
                                        f"{desktop.screen}")
    if folder:
        desktop.save_window(title, os.path.join(folder, f"{label}-{title}.png".replace(" ", "_")))
    walk_focus(program, desktop, title, label, window)
    return window


def press_opening(node):
    """Presses a tool button whose dialog opens at once: through the accessibility bus such a press
    is answered only once that dialog has closed, so it is made aside and its answer not waited for."""
    def press():
        try:
            node.queryAction().doAction(0)
        except Exception:  # the answer that came too late
            pass
    threading.Thread(target=press, daemon=True).start()


def close(program, desktop, title):
    desktop.activate(title)
    desktop.key("Escape")
    wait_for(f"{title!r} to close", lambda: desktop.client(title) is None)


def open_from_main(desktop, keys):
    desktop.activate(TITLE_MAIN)
    desktop.ping(TITLE_MAIN)
    for key in keys:
        desktop.key(key)


def body():
    import window_manager

    folder = e2e.screenshot_folder()

    def study(program, desktop, label, scale):
        program.window(TITLE_MAIN)
        for keys, title in FILE_DIALOGS:
            open_from_main(desktop, keys)
            check_dialog(program, desktop, title, label, folder)
            close(program, desktop, title)
        keys, title = PRINT
        open_from_main(desktop, keys)
        printing = check_dialog(program, desktop, title, f"{label} collapsed", folder)
        e2e.press(find(printing, "push button", "Opções >>"))
        check_dialog(program, desktop, title, f"{label} with its options", folder)
        e2e.press(find(printing, "push button", "Propriedades"))
        check_dialog(program, desktop, "Propriedades da impressora", label, folder)
        close(program, desktop, "Propriedades da impressora")
        close(program, desktop, title)
        keys, title = PREVIEW
        open_from_main(desktop, keys)
        preview = check_dialog(program, desktop, title, label, folder)
        press_opening(find(preview, "push button", "Configuração da página"))
        check_dialog(program, desktop, "Configuração de página", label, folder)
        close(program, desktop, "Configuração de página")
        close(program, desktop, title)
        program.leave()
    window_manager.run_on_screens(PROGRAM, SCREENS, study)


if __name__ == "__main__":
    e2e.require(e2e.WM_EXECUTABLES, e2e.WM_MODULES)
    sys.exit(e2e.main("small screens: Qt's dialogs", body))
