#pragma once
// Every message box of the program goes through this interface, so tests can answer them.

#include <QString>

class QWidget;

namespace ui {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void critical(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void plain(QWidget* parent, const QString& title, const QString& text) = 0;  // no icon
    // Yes and No buttons, no icon; true for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
};

// The real, modal QMessageBox with Portuguese button captions.
class MessageBoxDialogs final : public Dialogs {
public:
    void information(QWidget* parent, const QString& title, const QString& text) override;
    void critical(QWidget* parent, const QString& title, const QString& text) override;
    void plain(QWidget* parent, const QString& title, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;
};

// Shows the message of a failed computation (text followed by the code) with its title and icon.
void reportCalcError(Dialogs& dialogs, QWidget* parent, int code);

}  // namespace ui
