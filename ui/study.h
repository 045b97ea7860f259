// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a study does across its windows. Each window reads and shows only its own controls; every
// step that reaches beyond one window is here: which window a button opens, the copy of the front
// face's geometry into the back window, the report, the comfort analysis after a computation, and
// the closing rules. No step runs while a message box is open.

#include <functional>
#include <memory>

#include "core/factor_store.h"
#include "core/wall_factors.h"
#include "ui/number_locale.h"
#include "ui/window_registry.h"

class QCloseEvent;
class QPushButton;
class QWidget;

namespace ui {

class Dialogs;
class LostWindowWatch;
class MainWindow;
class ViewFactorWindow;
class ReportWindow;

enum class CloseAnswer { Accept, Ignore };

// What the windows share: the store, the message boxes and the user's number notation.
struct AppContext {
    core::FactorStore& store;
    Dialogs& dialogs;
    LocaleProvider locale = systemNumberLocale;
};

class Study {
public:
    explicit Study(AppContext context);
    ~Study();
    Study(const Study&) = delete;
    Study& operator=(const Study&) = delete;

    AppContext& context() { return context_; }
    WindowRegistry& registry() { return registry_; }

    // Runs `step` when `button` is pressed, unless a message box is open.
    void onPressed(QPushButton* button, QWidget* window, std::function<void()> step);
    // False while a message box is open: then no request of any window is carried out.
    bool mayAct() const;

    void start();  // shows the main window

    // The main window's buttons.
    void openFrontFactors();
    void calculatePlaneRadiantTemperatures();  // "Calcular"
    void quit();                               // "Sair": asks, and on "Sim" closes every window
    void showReport();
    void showComfort();
    // The closing rules: whether a window asked to close (by its button, its frame or the
    // program's end) goes. The main window asks first and, on "Sim", takes the others with it;
    // a view-factor window only hides until then; the report and comfort windows just go.
    CloseAnswer closeRequested(WindowName name, QWidget* window);

    // The view-factor windows' buttons.
    void calculateFactors(core::Face face);
    void switchFace(core::Face from);

    void hide(WindowName name);

    // The end a signal asks for (SIGTERM, SIGINT, SIGHUP), on the GUI thread, whatever box is
    // open: no question is asked, and the program ends by the signal as soon as this returns. What
    // must outlive the run is written here.
    void endForSignal();

    // A window whose native window another client destroyed: a box counts as answered "Não" (or
    // "OK"); any other window takes it as a close through its frame, and one the closing rules
    // keep comes back, or is shown again when asked, with its content.
    void windowLost(QWidget* window);

private:
    QWidget* create(WindowName name);
    void place(WindowName name, QWidget* window);
    bool confirmClosing(QWidget* boxParent);
    void refreshComfort();
    void runCreationStep(WindowName name);
    void copyGeometryToBack();

    MainWindow& mainWindow();
    ViewFactorWindow& viewFactorWindow(core::Face face);

    AppContext context_;
    WindowRegistry registry_;
    std::unique_ptr<LostWindowWatch> lostWindows_;
};

WindowName windowNameOf(core::Face face);

// A window's closeEvent: accepted or ignored as the closing rules answer.
void answerClose(Study& study, WindowName name, QWidget* window, QCloseEvent* event);

}  // namespace ui
