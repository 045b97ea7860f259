#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A study file given on the command line opens computed, and the menu bar reaches a screen reader.

Starts the program with a study file: the title names the file, the boxes hold its texts and the
main window its results. Every item of "Arquivo" and "Ajuda" is on the accessibility bus; "Novo",
pressed there, gives the study of the start and the title without a file. "Sair", "Sim" ends it.
Usage: study_files.py PROGRAM
"""

import os
import sys
import tempfile

import atspi_driver as e2e
from atspi_driver import TITLE_MAIN, check, find, wait_for

PROGRAM = sys.argv[1]
STUDY = """{"format": "assimetria-radiante-study", "version": 1,
 "notation": {"decimal": ".", "group": ","},
 "front": {"d1": "1.6", "d2": "1", "d3": "3", "d4": "1.1", "d5": "2"},
 "back": {"d5": "2.5"},
 "temperatures": {"t_pos": "20", "t_front": "30", "t_dir": "21", "t_esq": "19", "t_piso": "18", "t_teto": "24"}}
"""
FILE_ITEMS = ["Novo", "Abrir…", "Abrir recente", "Salvar", "Salvar como…", "Exportar resultados em CSV…",
              "Exportar relatório em PDF…", "Visualizar impressão…", "Imprimir…", "Sair"]
CEILING = "Temperatura do teto, em °C"


def items_of(menu):
    """The items of a menu, those of its submenus left out."""
    popup = next(child for child in menu if child is not None and child.getRoleName() == "popup menu")
    return [child for child in popup if child is not None and child.getRoleName() == "menu item"]


def scenario(program, title):
    main = program.window(title)
    check(e2e.text_of(main, CEILING) == "24", f"the ceiling box holds {e2e.text_of(main, CEILING)!r}")
    # the file's point notation, opened under pt_BR
    e2e.press(find(main, "push button", e2e.OPEN_FRONT))
    front = program.window(e2e.TITLE_FRONT)
    check(e2e.text_of(front, "d1:") == "1,6", f"the front window holds d1 = {e2e.text_of(front, 'd1:')!r}")
    check(e2e.wait_caption(front, "Total = ") == "Total = 1", "the front window shows no total")
    for result in ("24,06", "20,02", "4,04"):
        wait_for(f"the result {result}", lambda result=result: find(main, "label", result))

    bar = wait_for("the menu bar", lambda: find(main, "menu bar"))
    menus = {child.name: child for child in bar if child is not None}
    check(sorted(menus) == ["Ajuda", "Arquivo", "Exibir"], f"the menu bar holds {sorted(menus)}")
    names = [item.name for item in items_of(menus["Arquivo"])]
    check(names == FILE_ITEMS, f"'Arquivo' holds {names}")
    check([item.name for item in items_of(menus["Ajuda"])] == ["Sobre"], "'Ajuda' does not hold 'Sobre'")

    novo = items_of(menus["Arquivo"])[0]
    novo.queryAction().doAction(0)
    main = program.window(TITLE_MAIN)
    wait_for("the boxes emptied", lambda: e2e.text_of(main, CEILING) == "")
    check(find(main, "label", "4,04") is None, "after 'Novo' the main window still shows the results")
    program.leave()


def body():
    xvfb, display = e2e.start_xvfb("1280x1024")
    try:
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "sala.assimetria")
            with open(path, "w", encoding="utf-8") as file:
                file.write(STUDY)
            e2e.run_to_exit(PROGRAM, lambda program: scenario(program, "sala.assimetria – " + TITLE_MAIN),
                            e2e.program_environment(DISPLAY=display), args=(path,))
    finally:
        e2e.stop(xvfb)


if __name__ == "__main__":
    e2e.require()
    sys.exit(e2e.main("study files", body))
