/*
 * Shows modal message boxes and turns a calculation's error code into one of them. The four box
 * methods differ only in icon and buttons and share one helper, which builds the box, captions its
 * buttons and blocks until it is answered. The error reporter works through the interface alone,
 * so any implementation of it receives the same title and text.
 */
#include "dialogs.h"

#include <QAbstractButton>
#include <QMessageBox>

#include "core/messages.h"

namespace ui {
namespace {

int showBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, title, text, buttons, parent);
    // Left to its default, QMessageBox guesses the format, and a text that looks like HTML would
    // be rendered as such.
    box.setTextFormat(Qt::PlainText);
    // Set here rather than taken from the translation, which gives them access keys.
    const struct {
        QMessageBox::StandardButton button;
        const char* caption;
    } captions[] = {{QMessageBox::Ok, "OK"}, {QMessageBox::Yes, "Sim"}, {QMessageBox::No, "Não"}};
    for (const auto& caption : captions) {
        // The box returns null for a button it was not given, so an OK box passes over the Yes and
        // No rows.
        if (QAbstractButton* button = box.button(caption.button)) button->setText(QString::fromUtf8(caption.caption));
    }
    return box.exec();
}

}  // namespace

void MessageBoxDialogs::information(QWidget* parent, const QString& title, const QString& text) {
    showBox(parent, QMessageBox::Information, title, text, QMessageBox::Ok);
}

void MessageBoxDialogs::critical(QWidget* parent, const QString& title, const QString& text) {
    showBox(parent, QMessageBox::Critical, title, text, QMessageBox::Ok);
}

void MessageBoxDialogs::plain(QWidget* parent, const QString& title, const QString& text) {
    showBox(parent, QMessageBox::NoIcon, title, text, QMessageBox::Ok);
}

bool MessageBoxDialogs::askYesNo(QWidget* parent, const QString& title, const QString& text) {
    // Closing the box without choosing is not Yes, so it counts as a refusal.
    return showBox(parent, QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void reportCalcError(Dialogs& dialogs, QWidget* parent, int code) {
    const core::CalcErrorMessage message = core::calcErrorMessage(code);
    const QString title = QString::fromStdString(message.title);
    const QString text = QString::fromStdString(message.text);
    switch (message.icon) {
        case core::MessageIcon::Critical: dialogs.critical(parent, title, text); break;
        case core::MessageIcon::Information: dialogs.information(parent, title, text); break;
        case core::MessageIcon::None: dialogs.plain(parent, title, text); break;
    }
}

}  // namespace ui
