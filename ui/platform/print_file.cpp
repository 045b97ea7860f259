// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/print_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include "studyfile/checked_write.h"

namespace ui {
namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// A PDF ends with its end-of-file marker; one cut short by a full disk does not.
bool whole(const QByteArray& pdf) { return pdf.right(32).contains("%%EOF"); }

}  // namespace

// PDF format with an empty file name counts as not printing to a file, so a true answer means
// there is a target to write.
bool printsToFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

std::optional<QString> printToFile(QPrinter& printer, const PagePainter& paint) {
    const QString target = printer.outputFileName();
    const auto failed = [&target](const QString& reason) {
        // Both values go into one arg() call: chained calls would replace a “%2” inside the file
        // name with the reason.
        return QCoreApplication::translate("PrintFile", "Não foi possível imprimir em “%1”: %2.").arg(target, reason);
    };
    // Removed with its contents on every return; `pages`, declared later, is closed before that.
    QTemporaryDir folder;
    if (!folder.isValid())
        return failed(QCoreApplication::translate("PrintFile", "não há pasta temporária onde fazer as páginas"));
    printer.setOutputFileName(folder.filePath(u("impressao.pdf")));
    const bool painted = paint(printer);
    // Put back before any result is checked, so the caller's printer names the chosen file even
    // after a failure.
    printer.setOutputFileName(target);
    QFile pages(folder.filePath(u("impressao.pdf")));
    if (!painted || !pages.open(QIODevice::ReadOnly))
        return failed(QCoreApplication::translate("PrintFile", "as páginas não puderam ser feitas"));
    const QByteArray pdf = pages.readAll();
    // Up to here the target is untouched, so an incomplete PDF leaves an existing file as it was.
    if (!whole(pdf))
        return failed(QCoreApplication::translate(
            "PrintFile", "as páginas não puderam ser escritas por inteiro na pasta temporária"));
    if (const auto error = studyfile::writeFileChecked(target, pdf)) return failed(error->reason);
    return std::nullopt;
}

}  // namespace ui
