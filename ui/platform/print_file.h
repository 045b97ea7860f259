// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing to a PDF file (the print dialog's "Imprimir para arquivo (PDF)"). QPrinter writes the
// file as it goes and tells no failure, so a full disk would leave a broken PDF in place of the old
// one: the pages go to a temporary file first and reach the chosen one through the checked writer
// of every file of the program, whole or not at all.

#include <optional>

#include <QString>

#include "ui/platform/dialogs.h"

class QPrinter;

namespace ui {

// Whether `printer` prints to a file rather than to a printer.
bool printsToFile(const QPrinter& printer);

// Paints the pages for `printer`'s file; the error is one sentence naming the file.
std::optional<QString> printToFile(QPrinter& printer, const PagePainter& paint);

}  // namespace ui
