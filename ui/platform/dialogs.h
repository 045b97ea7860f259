// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every message box of the program goes through this interface, so tests can answer them, and so
// every action can ask whether a box is open before it runs.

#include <functional>

#include <QString>

#include "core/error_code.h"

class QFileDialog;
class QPagedPaintDevice;
class QWidget;

namespace ui {

enum class SaveChangesAnswer { Save, Discard, Cancel };

// Paints the pages on a device already set up, false when it could not.
using PagePainter = std::function<bool(QPagedPaintDevice&)>;

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void critical(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void plain(QWidget* parent, const QString& title, const QString& text) = 0;  // no icon
    // Yes and No buttons, no icon; true for Yes (Escape and the frame's close answer No).
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
    // "Salvar", "Descartar" and "Cancelar"; Escape and the frame's close answer Cancelar.
    virtual SaveChangesAnswer askSaveChanges(QWidget* parent, const QString& title, const QString& text) = 0;
    // A file to open or to save to, chosen by the user; empty when cancelled. `filter` as Qt's file
    // dialogs take it, e.g. "Estudos (*.assimetria)". Opening starts in `folder`. A name typed
    // without `suffix` ("csv") gets it in the dialog, before it checks whether the file exists, so
    // replacing a file always asks.
    virtual QString openPath(QWidget* parent, const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QString savePath(QWidget* parent, const QString& title, const QString& suggested, const QString& filter,
                             const QString& suffix) = 0;
    // The print dialog, or the print preview, for pages `paint` lays out on A4.
    virtual void print(QWidget* parent, const PagePainter& paint) = 0;
    virtual void printPreview(QWidget* parent, const PagePainter& paint) = 0;

    // While a box is open no action of any window may run: the box blocks mouse and keyboard, but
    // an assistive technology can still press a blocked window's buttons.
    virtual bool boxOpen() const = 0;
};

// The real, modal QMessageBox with Portuguese button captions. Each box lives on the heap and is
// watched, so a parent deleted under it cannot take the running box with it. Qt's file and print
// dialogs are fitted to small screens (dialog_fit.h).
class MessageBoxDialogs final : public Dialogs {
public:
    MessageBoxDialogs();
    void information(QWidget* parent, const QString& title, const QString& text) override;
    void critical(QWidget* parent, const QString& title, const QString& text) override;
    void plain(QWidget* parent, const QString& title, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;
    SaveChangesAnswer askSaveChanges(QWidget* parent, const QString& title, const QString& text) override;
    QString openPath(QWidget* parent, const QString& title, const QString& folder, const QString& filter) override;
    QString savePath(QWidget* parent, const QString& title, const QString& suggested, const QString& filter,
                     const QString& suffix) override;
    void print(QWidget* parent, const PagePainter& paint) override;
    void printPreview(QWidget* parent, const PagePainter& paint) override;
    bool boxOpen() const override;

private:
    int show(QWidget* parent, int icon, const QString& title, const QString& text, int buttons);
    QString runFileDialog(QFileDialog* dialog);
    // Counts a dialog as an open box while `run` runs its loop.
    template <class Run>
    auto whileOpen(Run run);

    int openBoxes_ = 0;
};

// Shows the message of a failed computation (text followed by the code) with its title and icon.
void reportCalcError(Dialogs& dialogs, QWidget* parent, core::ErrorCode code);

}  // namespace ui
