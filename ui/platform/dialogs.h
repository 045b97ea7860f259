// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every message box of the program goes through this interface, so tests can answer them, and so
// every action can ask whether a box is open before it runs.

#include <QString>

#include "core/error_code.h"

class QWidget;

namespace ui {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void critical(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void plain(QWidget* parent, const QString& title, const QString& text) = 0;  // no icon
    // Yes and No buttons, no icon; true for Yes (Escape and the frame's close answer No).
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text) = 0;

    // While a box is open no action of any window may run: the box blocks mouse and keyboard, but
    // an assistive technology can still press a blocked window's buttons.
    virtual bool boxOpen() const = 0;
};

// The real, modal QMessageBox with Portuguese button captions. Each box lives on the heap and is
// watched, so a parent deleted under it cannot take the running box with it.
class MessageBoxDialogs final : public Dialogs {
public:
    void information(QWidget* parent, const QString& title, const QString& text) override;
    void critical(QWidget* parent, const QString& title, const QString& text) override;
    void plain(QWidget* parent, const QString& title, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;
    bool boxOpen() const override;

private:
    int show(QWidget* parent, int icon, const QString& title, const QString& text, int buttons);

    int openBoxes_ = 0;
};

// Shows the message of a failed computation (text followed by the code) with its title and icon.
void reportCalcError(Dialogs& dialogs, QWidget* parent, core::ErrorCode code);

}  // namespace ui
