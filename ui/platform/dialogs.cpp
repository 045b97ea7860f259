// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

#include "core/messages.h"
#include "language/language.h"
#include "ui/platform/dialog_fit.h"
#include "ui/platform/print_file.h"

namespace ui {

// Runs the program's message boxes, file choosers and print dialogs, each blocking its caller
// until answered. Each dialog is created on the heap, watched by a QPointer and run in a nested
// event loop, during which its parent may be destroyed and take it along; whatever is left is
// deleted afterwards. openBoxes_ counts the dialogs being run, and boxOpen reads it. Fitting to
// the screen is switched on here, which needs the QApplication to exist already.
MessageBoxDialogs::MessageBoxDialogs() { fitDialogsToScreens(); }

// The icon and buttons are QMessageBox enum values carried as ints, and the result is the
// StandardButton that was pressed.
int MessageBoxDialogs::show(QWidget* parent, int icon, const QString& title, const QString& text, int buttons) {
    QPointer<QMessageBox> box = new QMessageBox(static_cast<QMessageBox::Icon>(icon), title, text,
                                                QMessageBox::StandardButtons(buttons), parent);
    // Without this Qt guesses the format, and text that looks like markup would be rendered
    // instead of shown as it is.
    box->setTextFormat(Qt::PlainText);
    // Set here rather than taken from Qt's own translation, which gives them access keys.
    const struct {
        QMessageBox::StandardButton button;
        const char* caption;
    } captions[] = {{QMessageBox::Ok, QT_TRANSLATE_NOOP("Dialogs", "OK")},
                    {QMessageBox::Yes, QT_TRANSLATE_NOOP("Dialogs", "Sim")},
                    {QMessageBox::No, QT_TRANSLATE_NOOP("Dialogs", "Não")}};
    for (const auto& caption : captions) {
        // button() gives null for a button the box wasn't asked to have, so one table serves both
        // the OK and the Yes/No boxes.
        if (QAbstractButton* button = box->button(caption.button)) {
            button->setText(QCoreApplication::translate("Dialogs", caption.caption));
        }
    }
    // Escape and closing the window then answer No. A box with OK alone skips this, and Qt uses
    // its only button.
    if (box->button(QMessageBox::No)) box->setEscapeButton(QMessageBox::No);
    // A count rather than a flag, since another box can open while exec runs its event loop.
    ++openBoxes_;
    const int answer = box->exec();
    --openBoxes_;
    delete box.data();  // null if its parent went first
    return answer;
}

void MessageBoxDialogs::information(QWidget* parent, const QString& title, const QString& text) {
    show(parent, QMessageBox::Information, title, text, QMessageBox::Ok);
}

void MessageBoxDialogs::critical(QWidget* parent, const QString& title, const QString& text) {
    show(parent, QMessageBox::Critical, title, text, QMessageBox::Ok);
}

void MessageBoxDialogs::plain(QWidget* parent, const QString& title, const QString& text) {
    show(parent, QMessageBox::NoIcon, title, text, QMessageBox::Ok);
}

bool MessageBoxDialogs::askYesNo(QWidget* parent, const QString& title, const QString& text) {
    // Anything but Yes, Escape included, is false.
    return show(parent, QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// The return type is deduced, so this definition must stay above its callers.
template <class Run>
auto MessageBoxDialogs::whileOpen(Run run) {
    ++openBoxes_;
    struct Closed {
        int& boxes;
        // Runs after run's result has been taken, and also when run throws, so the count can't
        // stay raised.
        ~Closed() { --boxes; }
    } closed{openBoxes_};
    return run();
}

SaveChangesAnswer MessageBoxDialogs::askSaveChanges(QWidget* parent, const QString& title, const QString& text) {
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    box->setTextFormat(Qt::PlainText);
    QPushButton* save = box->addButton(QCoreApplication::translate("Dialogs", "&Salvar"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box->addButton(QCoreApplication::translate("Dialogs", "&Descartar"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box->addButton(QCoreApplication::translate("Dialogs", "&Cancelar"), QMessageBox::RejectRole);
    // Enter saves, while Escape or closing the window cancels, so neither discards the changes.
    box->setDefaultButton(save);
    box->setEscapeButton(cancel);
    // exec's value means little for buttons added by hand; the answer is read from clickedButton
    // instead.
    whileOpen([&box] { return box->exec(); });
    // The parent took the box and its buttons with it, so there is no click to read; Cancel leaves
    // the study as it was.
    if (!box) return SaveChangesAnswer::Cancel;
    const QAbstractButton* clicked = box->clickedButton();
    // The buttons go with the box: from here on their pointers are compared, never followed.
    delete box.data();
    if (clicked == save) return SaveChangesAnswer::Save;
    if (clicked == discard) return SaveChangesAnswer::Discard;
    return SaveChangesAnswer::Cancel;
}

// Qt's own dialog rather than the desktop's: it adds the suffix before its question about
// replacing a file (a native one may return a name the suffix is added to afterwards, unasked).
QString MessageBoxDialogs::runFileDialog(QFileDialog* created) {
    // Takes over the dialog from its caller and deletes it. An empty result means cancelled, or
    // destroyed while open.
    QPointer<QFileDialog> dialog = created;
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    const int answer = whileOpen([&dialog] { return dialog->exec(); });
    if (!dialog) return {};
    // Must be read before the dialog is deleted.
    const QStringList files = dialog->selectedFiles();
    delete dialog.data();
    return answer == QDialog::Accepted && !files.isEmpty() ? files.first() : QString();
}

QString MessageBoxDialogs::openPath(QWidget* parent, const QString& title, const QString& folder,
                                    const QString& filter) {
    auto* dialog = new QFileDialog(parent, title, folder, filter);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog);
}

QString MessageBoxDialogs::savePath(QWidget* parent, const QString& title, const QString& suggested,
                                    const QString& filter, const QString& suffix) {
    // The suggestion is split between the starting folder and the name field: "/a/b.csv" gives
    // "/a" here and "b.csv" to selectFile below.
    auto* dialog = new QFileDialog(parent, title, QFileInfo(suggested).path(), filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // Added only to a name typed without one: "sala" with suffix "csv" becomes "sala.csv".
    dialog->setDefaultSuffix(suffix);
    dialog->selectFile(QFileInfo(suggested).fileName());
    return runFileDialog(dialog);
}

void MessageBoxDialogs::print(QWidget* parent, const PagePainter& paint) {
    // Declared before the dialog, which works on it through a pointer and leaves the user's
    // choices in it for the painting below.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, parent);
    const int answer = whileOpen([&dialog] { return dialog->exec(); });
    delete dialog.data();
    if (answer != QDialog::Accepted) return;
    // Only the file path hands back an error text, which is then shown in a box.
    if (!printsToFile(printer)) {
        paint(printer);
    } else if (const auto error = printToFile(printer, paint)) {
        critical(parent, language::translated("Messages", core::kApplicationTitle), *error);
    }
}

void MessageBoxDialogs::printPreview(QWidget* parent, const PagePainter& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPointer<QPrintPreviewDialog> preview = new QPrintPreviewDialog(&printer, parent);
    // The preview asks for its pages again when the page setup changes, so paint must be
    // repeatable. Capturing it by reference holds because exec blocks here until the preview
    // closes.
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                     [&paint](QPrinter* target) { paint(*target); });
    whileOpen([&preview] { return preview->exec(); });
    delete preview.data();
}

// The second test covers modal widgets that were not opened through this class.
bool MessageBoxDialogs::boxOpen() const { return openBoxes_ > 0 || QApplication::activeModalWidget() != nullptr; }

void reportCalcError(Dialogs& dialogs, QWidget* parent, core::ErrorCode code) {
    const core::CalcErrorMessage message = core::calcErrorMessage(code, language::translatedUtf8);
    const QString title = QString::fromStdString(message.title);
    const QString text = QString::fromStdString(message.text);
    // An icon without a case here would show no box at all, so a new one needs its own.
    switch (message.icon) {
        case core::MessageIcon::Critical: dialogs.critical(parent, title, text); break;
        case core::MessageIcon::None: dialogs.plain(parent, title, text); break;
    }
}

}  // namespace ui
