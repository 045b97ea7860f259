// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "core/messages.h"

namespace ui {

int MessageBoxDialogs::show(QWidget* parent, int icon, const QString& title, const QString& text, int buttons) {
    QPointer<QMessageBox> box = new QMessageBox(static_cast<QMessageBox::Icon>(icon), title, text,
                                                QMessageBox::StandardButtons(buttons), parent);
    box->setTextFormat(Qt::PlainText);
    // Set here rather than taken from the translation, which gives them access keys.
    const struct {
        QMessageBox::StandardButton button;
        const char* caption;
    } captions[] = {{QMessageBox::Ok, "OK"}, {QMessageBox::Yes, "Sim"}, {QMessageBox::No, "Não"}};
    for (const auto& caption : captions) {
        if (QAbstractButton* button = box->button(caption.button)) button->setText(QString::fromUtf8(caption.caption));
    }
    if (box->button(QMessageBox::No)) box->setEscapeButton(QMessageBox::No);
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
    return show(parent, QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool MessageBoxDialogs::boxOpen() const { return openBoxes_ > 0 || QApplication::activeModalWidget() != nullptr; }

void reportCalcError(Dialogs& dialogs, QWidget* parent, core::ErrorCode code) {
    const core::CalcErrorMessage message = core::calcErrorMessage(code);
    const QString title = QString::fromStdString(message.title);
    const QString text = QString::fromStdString(message.text);
    switch (message.icon) {
        case core::MessageIcon::Critical: dialogs.critical(parent, title, text); break;
        case core::MessageIcon::None: dialogs.plain(parent, title, text); break;
    }
}

}  // namespace ui
