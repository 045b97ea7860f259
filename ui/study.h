// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wiring of a study's windows to its model. Each window shows what the model holds and says
// what the user typed or asked for; the wiring creates the windows, puts each typed text into the
// model, asks the model for each step and shows its results in the windows: which window a button
// opens, the copy of the front face's geometry into the back window, the report, the comfort
// analysis after a computation, the closing rules, and the study's files. No request is carried
// out while a message box is open.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>
#include <QString>

#include "core/study_run.h"
#include "core/wall_factors.h"
#include "language/language.h"
#include "study/study.h"
#include "studyfile/recent_files.h"
#include "studyfile/study_file.h"
#include "ui/windows/app_context.h"

class QCloseEvent;
class QWidget;

namespace ui {

class LostWindowWatch;
class MainWindow;
class ViewFactorWindow;
class ReportWindow;
class ComfortWindow;
class StudyFiles;

// The program's windows, each a single instance that is absent, hidden or shown.
enum class WindowName { Main, FrontFactors, BackFactors, Report, Comfort };
inline constexpr int kWindowCount = 5;

class Study {
public:
    explicit Study(Dialogs& dialogs, LocaleProvider locale = ::study::systemNumberLocale,
                   studyfile::RecentFiles recent = {});
    ~Study();
    Study(const Study&) = delete;
    Study& operator=(const Study&) = delete;

    // Shows the main window, offers a study left unsaved by a crash or a signal, else opens the
    // study file `path` when given.
    void start(const QString& path = {});

    StudyFiles& files() { return *files_; }
    const ::study::Study& model() const { return model_; }
    // Once the user has confirmed closing the program (or a signal ends it): every window goes.
    bool closingApp() const { return closingApp_; }
    // The program ended normally: nothing is left to recover.
    void cleanEnd();

    // The end a signal asks for (SIGTERM, SIGINT, SIGHUP), on the GUI thread, whatever box is
    // open: no question is asked, and the program ends by the signal as soon as this returns. What
    // must outlive the run is written here.
    void endForSignal();

    // The program speaks `chosen` from now on: every window there is is built again from the model
    // in it, where it was and as large, shown or hidden as it was, the same one active, nothing
    // of the study changed.
    void speak(language::Language chosen);

    // A window whose native window another client destroyed: a box counts as answered "Não" (or
    // "OK"); any other window takes it as a close through its frame, and one the closing rules
    // keep comes back, or is shown again when asked, with its content.
    void windowLost(QWidget* window);

    QWidget* window(WindowName name);  // created, hidden, when absent
    bool isPresent(WindowName name) const;
    bool isShown(WindowName name) const;

private:
    enum class CloseAnswer { Accept, Ignore };

    // Runs `step` when `window` emits `signal`, unless a message box is open.
    template <class Window, class Signal, class Step>
    void onRequest(Window* window, Signal signal, Step step);
    // False while a message box is open: then no request of any window is carried out.
    bool mayAct() const;

    MainWindow& mainWindow();
    ViewFactorWindow& factorsWindow(core::Face face);
    ReportWindow& reportWindow();
    ComfortWindow& comfortWindow();
    template <class Window>
    Window& adopt(WindowName name, Window* window);  // after creation: connected and registered
    QWidget* find(WindowName name) const;            // null when absent; creates nothing
    void forget(WindowName name);                    // a window whose close was accepted is absent

    void show(WindowName name);  // modeless, on screen and active; placed when first shown
    void hide(WindowName name);  // off screen, content kept; nothing for an absent window
    void place(WindowName name, QWidget* window);

    // The main window's buttons.
    void calculatePlaneRadiantTemperatures();  // "Calcular"
    void quit();                               // "Sair": asks, and on "Sim" closes every window
    void showReport();
    void showComfort();
    // The closing rules: whether a window asked to close (by its button, its frame or the
    // program's end) goes. The main window asks first and, on "Sim", takes the others with it;
    // a view-factor window only hides until then; the report and comfort windows just go.
    CloseAnswer closeRequested(WindowName name, QWidget* window);
    void answerClose(WindowName name, QWidget* window, QCloseEvent* event);
    bool confirmClosing(QWidget* boxParent);

    // The view-factor windows' buttons.
    void calculateFactors(core::Face face);
    void switchFace(core::Face from);

    void refreshComfort();
    void copyGeometryToBack();

    // What the model says to the windows.
    void showTexts();
    void showDistances(ViewFactorWindow& window);
    void showFace(core::Face face);
    void showStep(core::StudyStep step, bool wholeRun);
    void clearWindows();  // as at the program's start: the other windows go, the main one is emptied
    void rebuildWindows();
    std::vector<std::string> report() const;  // the report's lines as the study stands

    // "Exibir › Unidades": the boxes' numbers converted, the windows' captions and results in the units.
    void connectUnits(MainWindow& window);
    void switchUnits(core::UnitSystem units);

    ::study::Study model_;  // the study: every text as typed, the results
    AppContext context_;
    bool closingApp_ = false;
    QPointer<MainWindow> main_;
    QPointer<ViewFactorWindow> front_;
    QPointer<ViewFactorWindow> back_;
    QPointer<ReportWindow> report_;
    QPointer<ComfortWindow> comfort_;
    std::array<bool, kWindowCount> placed_{};
    std::vector<QPointer<QWidget>> created_;  // to delete what a close left to the event loop
    // what the last switch of units changed, so that switching back gives the texts as typed
    std::optional<studyfile::UnitSwitch> lastUnitSwitch_;
    std::unique_ptr<StudyFiles> files_;
    std::unique_ptr<LostWindowWatch> lostWindows_;
};

}  // namespace ui
