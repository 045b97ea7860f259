// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/study.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>

#include <algorithm>
#include <optional>

#include "core/report.h"
#include "study/occupant_units.h"
#include "studyfile/study_file.h"
#include "ui/files/study_files.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/language_choice.h"
#include "ui/platform/lost_windows.h"
#include "ui/platform/placement.h"
#include "ui/widgets/comfort_chart_pane.h"
#include "ui/widgets/occupant_inputs.h"
#include "ui/windows/comfort_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/report_window.h"
#include "ui/windows/view_factor_window.h"

namespace ui {
namespace {

// The windows besides the main one, in the order the program's end takes them down.
constexpr WindowName kSecondaryWindows[] = {WindowName::FrontFactors, WindowName::BackFactors, WindowName::Report,
                                            WindowName::Comfort};

size_t slot(WindowName name) { return static_cast<size_t>(name); }

WindowName windowNameOf(core::Face face) {
    return face == core::Face::Front ? WindowName::FrontFactors : WindowName::BackFactors;
}

// What a window built again keeps of the one it replaces.
struct KeptWindow {
    QPointer<QWidget> old;
    bool shown = false;
    bool placed = false;
    QPoint position;  // of the frame, as move() takes it
    QSize size;
    Qt::WindowStates states;
    QString focus;  // the object name of the control that had the focus
};

// The comfort window's choices the study does not hold: the figure shown and the chart's view.
struct KeptFigures {
    int figure = 0;
    int chartView = -1;
};

constexpr const char* kFigureSwitches[] = {"bt_mostrar_mapa", "bt_mostrar_carta"};

KeptFigures figuresOf(ComfortWindow* window) {
    KeptFigures kept;
    if (!window) return kept;
    if (auto* figures = window->findChild<QStackedWidget*>("figuras")) kept.figure = figures->currentIndex();
    kept.chartView = window->chartPane()->viewChooser()->currentIndex();
    return kept;
}

void showFigures(ComfortWindow& window, const KeptFigures& kept) {
    if (kept.figure >= 0 && kept.figure < static_cast<int>(std::size(kFigureSwitches))) {
        if (auto* button = window.findChild<QAbstractButton*>(kFigureSwitches[kept.figure])) button->setChecked(true);
    }
    QComboBox* views = window.chartPane()->viewChooser();
    if (kept.chartView >= 0 && kept.chartView < views->count()) views->setCurrentIndex(kept.chartView);
}

}  // namespace

using core::Face;

Study::Study(Dialogs& dialogs, LocaleProvider locale, studyfile::RecentFiles recent)
    : model_(::study::defaultOccupantTexts(locale())),
      context_{model_.results().store, dialogs, std::move(locale), [this] { return model_.units(); }} {
    model_.setNumberLocale(context_.locale);
    files_ = std::make_unique<StudyFiles>(context_.dialogs, context_.locale, model_, std::move(recent));
    QObject::connect(&model_, &::study::Study::occupantChanged, files_.get(), &StudyFiles::textsChanged);
    QObject::connect(&model_, &::study::Study::textsChanged, files_.get(), &StudyFiles::textsChanged);
    QObject::connect(&model_, &::study::Study::textsChanged, files_.get(), [this] { showTexts(); });
    QObject::connect(&model_, &::study::Study::partialComputed, files_.get(),
                     [this](Face face, int index, float value) {
                         if (ViewFactorWindow* window = face == Face::Front ? front_.data() : back_.data())
                             window->showPartial(index, value);
                     });
    QObject::connect(&model_, &::study::Study::stepComputed, files_.get(),
                     [this](core::StudyStep step, bool wholeRun) { showStep(step, wholeRun); });
    QObject::connect(&model_, &::study::Study::aboutToReset, files_.get(), [this] { clearWindows(); });
}

Study::~Study() {
    // windows closed but not yet deleted by the event loop go too
    for (QPointer<QWidget>& window : created_) delete window.data();
}

void Study::start(const QString& path) {
    lostWindows_ = std::make_unique<LostWindowWatch>([this](QWidget* window) { windowLost(window); });
    show(WindowName::Main);
    files_->start(path);
}

// The study with unsaved changes goes to the recovery file before the program ends.
void Study::endForSignal() {
    closingApp_ = true;
    files_->endForSignal();
}

void Study::cleanEnd() { files_->cleanEnd(); }

void Study::windowLost(QWidget* window) {
    if (auto* box = qobject_cast<QDialog*>(window)) {
        box->reject();  // it is deleted once its exec() returns
        return;
    }
    std::optional<WindowName> name;
    for (int i = 0; i < kWindowCount; ++i) {
        if (find(static_cast<WindowName>(i)) == window) name = static_cast<WindowName>(i);
    }
    if (!name) {
        dropLostNativeWindow(window);
        return;
    }
    // under a box no window goes, and the window the box asks about is closing already
    bool kept = true;
    if (mayAct()) {
        const QPointer<QWidget> alive(window);
        if (window->close() || !alive) return;
        kept = window->isVisible();  // not hidden by the closing rules
    }
    dropLostNativeWindow(window);
    if (kept) show(*name);
}

template <class Window, class Signal, class Step>
void Study::onRequest(Window* window, Signal signal, Step step) {
    QObject::connect(window, signal, window, [this, step = std::move(step)] {
        if (mayAct()) step();
    });
}

bool Study::mayAct() const { return !context_.dialogs.boxOpen(); }

template <class Window>
Window& Study::adopt(WindowName name, Window* window) {
    placed_[slot(name)] = false;
    window->setAttribute(Qt::WA_DeleteOnClose);
    created_.erase(std::remove(created_.begin(), created_.end(), nullptr), created_.end());
    created_.push_back(window);
    QObject::connect(window, &Window::closing, window,
                     [this, name, window](QCloseEvent* event) { answerClose(name, window, event); });
    // the open-box rule for the boxes: a text put in behind a box (by an assistive technology) is
    // put back; the comfort window's inputs keep the rule themselves
    if (name != WindowName::Comfort) {
        for (QLineEdit* box : window->template findChildren<QLineEdit*>()) {
            QObject::connect(box, &QLineEdit::textChanged, box, [this, box, accepted = box->text()]() mutable {
                if (mayAct()) {
                    accepted = box->text();
                } else if (box->text() != accepted) {
                    box->setText(accepted);
                }
            });
        }
    }
    // the file shortcuts work in the window where the change was typed, not only in the main one
    if (name != WindowName::Main) {
        const MenuActions& menu = mainWindow().menu();
        for (QAction* action : {menu.novo, menu.abrir, menu.salvar, menu.salvarComo, menu.imprimir, menu.sair}) {
            window->addAction(action);
        }
    }
    return *window;
}

MainWindow& Study::mainWindow() {
    if (!main_) {
        MainWindow& window = adopt(WindowName::Main, new MainWindow(context_));
        onRequest(&window, &MainWindow::frontFactorsRequested, [this] { show(WindowName::FrontFactors); });
        onRequest(&window, &MainWindow::calculateRequested, [this] { calculatePlaneRadiantTemperatures(); });
        onRequest(&window, &MainWindow::reportRequested, [this] { showReport(); });
        onRequest(&window, &MainWindow::quitRequested, [this] { quit(); });
        onRequest(&window, &MainWindow::comfortRequested, [this] { showComfort(); });
        QObject::connect(&window, &MainWindow::temperaturesTyped, &window,
                         [this](const core::SurfaceTemperatureTexts& texts) { model_.setTemperatureTexts(texts); });
        QObject::connect(&window, &MainWindow::studyDropped, &window, [this](const QString& path) {
            if (mayAct()) files_->openPath(path);
        });
        QObject::connect(files_.get(), &StudyFiles::titleChanged, &window, &MainWindow::showStudyTitle);
        files_->connectMenu(
            window.menu(), [this] { return mayAct(); }, [this] { quit(); });
        connectLanguageChoice(
            window.menu(), [this] { return mayAct(); }, [this](language::Language chosen) { speak(chosen); });
        files_->setBoxParent(&window);
        window.showStudyTitle(files_->windowTitle(), !model_.fileName().isEmpty() && model_.modified());
        window.setTemperatureTexts(model_.texts().temperatures);
        connectUnits(window);
        if (model_.results().temperatures) {
            window.showPlaneRadiantTemperatures(*model_.results().temperatures, FailureReport::Silent);
        }
        main_ = &window;
    }
    return *main_;
}

ViewFactorWindow& Study::factorsWindow(Face face) {
    QPointer<ViewFactorWindow>& slot = face == Face::Front ? front_ : back_;
    if (!slot) {
        ViewFactorWindow& window = adopt(windowNameOf(face), new ViewFactorWindow(context_, face));
        onRequest(&window, &ViewFactorWindow::calculateRequested, [this, face] { calculateFactors(face); });
        onRequest(&window, &ViewFactorWindow::otherFaceRequested, [this, face] { switchFace(face); });
        onRequest(&window, &ViewFactorWindow::closeRequested, [this, face] { hide(windowNameOf(face)); });
        QObject::connect(&window, &ViewFactorWindow::distanceTyped, &window,
                         [this, face](core::Distance distance, const QString& text) {
                             model_.setDistanceText(face, distance, text);
                         });
        slot = &window;
        showFace(face);
    }
    return *slot;
}

ReportWindow& Study::reportWindow() {
    if (!report_) {
        ReportWindow& window = adopt(WindowName::Report, new ReportWindow);
        onRequest(&window, &ReportWindow::closeRequested, [this] { hide(WindowName::Report); });
        report_ = &window;
    }
    return *report_;
}

ComfortWindow& Study::comfortWindow() {
    if (!comfort_) {
        ComfortWindow& window = adopt(WindowName::Comfort, new ComfortWindow(context_));
        onRequest(&window, &ComfortWindow::closeRequested, [this] { hide(WindowName::Comfort); });
        // the window shows what the study holds and edits it; chosen behind an open box, a choice is put back
        OccupantInputs* inputs = window.occupantInputs();
        inputs->setTexts(model_.occupant());
        inputs->setGate([this] { return mayAct(); });
        window.showMapQuantity(model_.mapQuantity());
        QObject::connect(inputs, &OccupantInputs::changed, &window,
                         [this, inputs] { model_.setOccupant(inputs->texts()); });
        QObject::connect(&model_, &::study::Study::occupantChanged, &window, [this, inputs] {
            if (inputs->texts() != model_.occupant()) inputs->setTexts(model_.occupant());
        });
        QObject::connect(&model_, &::study::Study::seatChanged, &window,
                         [this, &window] { window.showSeat(model_.comfort().seat); });
        QObject::connect(&model_, &::study::Study::mapQuantityChanged, &window,
                         [this, &window] { window.showMapQuantity(model_.mapQuantity()); });
        QObject::connect(&model_, &::study::Study::unitsChanged, &window, [this, &window] {
            window.showUnits(model_.units());
            window.showResults(model_.comfort());
        });
        if (model_.units() != core::UnitSystem::SI) window.showUnits(model_.units());
        QObject::connect(&window, &ComfortWindow::mapAxisChosen, &window, [this, &window] {
            if (mayAct()) {
                window.drawChosenMap();
                model_.setMapQuantity(window.mapQuantity());
            } else {
                window.keepMapAxis();
            }
        });
        comfort_ = &window;
    }
    return *comfort_;
}

QWidget* Study::window(WindowName name) {
    switch (name) {
        case WindowName::Main: return &mainWindow();
        case WindowName::FrontFactors: return &factorsWindow(Face::Front);
        case WindowName::BackFactors: return &factorsWindow(Face::Back);
        case WindowName::Report: return &reportWindow();
        case WindowName::Comfort: return &comfortWindow();
    }
    return nullptr;
}

QWidget* Study::find(WindowName name) const {
    switch (name) {
        case WindowName::Main: return main_;
        case WindowName::FrontFactors: return front_;
        case WindowName::BackFactors: return back_;
        case WindowName::Report: return report_;
        case WindowName::Comfort: return comfort_;
    }
    return nullptr;
}

void Study::forget(WindowName name) {
    switch (name) {
        case WindowName::Main: main_ = nullptr; break;
        case WindowName::FrontFactors: front_ = nullptr; break;
        case WindowName::BackFactors: back_ = nullptr; break;
        case WindowName::Report: report_ = nullptr; break;
        case WindowName::Comfort: comfort_ = nullptr; break;
    }
}

bool Study::isPresent(WindowName name) const { return find(name) != nullptr; }

bool Study::isShown(WindowName name) const {
    const QWidget* window = find(name);
    return window && window->isVisible();
}

void Study::show(WindowName name) {
    QWidget* shown = window(name);
    if (shown->isMinimized()) shown->showNormal();
    if (!placed_[slot(name)]) {
        placed_[slot(name)] = true;
        place(name, shown);
    }
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void Study::hide(WindowName name) {
    if (QWidget* window = find(name)) window->hide();
}

// The main window opens where it leaves room beside it; the others beside it, clear of each other.
void Study::place(WindowName name, QWidget* window) {
    std::vector<QRect> others;
    for (WindowName other : kSecondaryWindows) {
        if (other != name && isShown(other)) others.push_back(find(other)->frameGeometry());
    }
    placeWindow(window, main_, others);
}

Study::CloseAnswer Study::closeRequested(WindowName name, QWidget* window) {
    // a close that arrives while a box is open (from an assistive technology, say) is ignored
    if (!mayAct()) return CloseAnswer::Ignore;
    switch (name) {
        case WindowName::Main:
            if (!closingApp_ && !confirmClosing(window)) return CloseAnswer::Ignore;
            break;
        case WindowName::FrontFactors:
        case WindowName::BackFactors:
            // the work of a study stays for the whole run: a close only hides, until the program ends
            if (!closingApp_) {
                hide(name);
                return CloseAnswer::Ignore;
            }
            break;
        case WindowName::Report:
        case WindowName::Comfort: break;
    }
    forget(name);
    return CloseAnswer::Accept;
}

void Study::answerClose(WindowName name, QWidget* window, QCloseEvent* event) {
    event->setAccepted(closeRequested(name, window) == CloseAnswer::Accept);
}

// Front d1..d4 into the back window (created hidden when absent), mirrored.
void Study::copyGeometryToBack() {
    factorsWindow(Face::Back);
    model_.copyFrontToBack();
}

void Study::calculateFactors(Face face) {
    if (face == Face::Front) copyGeometryToBack();
    model_.computeFactors(face, context_.locale());
}

void Study::switchFace(Face from) {
    if (from == Face::Front) copyGeometryToBack();
    show(from == Face::Front ? WindowName::BackFactors : WindowName::FrontFactors);
}

void Study::calculatePlaneRadiantTemperatures() { model_.computePlaneRadiantTemperatures(context_.locale()); }

// Every box shows the model's text; a box that shows it already is left alone, its cursor where the
// user left it.
void Study::showTexts() {
    if (main_) main_->setTemperatureTexts(model_.texts().temperatures);
    for (const Face face : {Face::Front, Face::Back}) {
        if (ViewFactorWindow* window = face == Face::Front ? front_.data() : back_.data()) showDistances(*window);
    }
}

void Study::showDistances(ViewFactorWindow& window) {
    const auto& distances = model_.distances(window.face());
    for (const core::Distance distance : core::kDistances) {
        window.setDistanceText(distance, QString::fromStdString(distances[static_cast<size_t>(distance)]));
    }
}

// A face's texts and what its last "Calcular" left, as a window created now shows them.
void Study::showFace(Face face) {
    ViewFactorWindow& window = factorsWindow(face);
    showDistances(window);
    const core::FaceRun& run = face == Face::Front ? model_.results().front : model_.results().back;
    for (size_t i = 0; i < run.partials.size(); ++i) {
        if (run.partials[i]) window.showPartial(static_cast<int>(i), *run.partials[i]);
    }
    if (run.factors) window.showFactors(*run.factors);
}

// A step's results in its window, with the box of its failure unless it was part of a whole run
// (opening a study tells of it in one message); an open comfort window follows a success.
void Study::showStep(core::StudyStep step, bool wholeRun) {
    const core::StudyRun& results = model_.results();
    const FailureReport report = wholeRun ? FailureReport::Silent : FailureReport::MessageBox;
    if (step == core::StudyStep::PlaneRadiantTemperatures) {
        mainWindow().showPlaneRadiantTemperatures(*results.temperatures, report);
    } else {
        const Face face = step == core::StudyStep::FrontFactors ? Face::Front : Face::Back;
        ViewFactorWindow& window = factorsWindow(face);
        const core::FaceRun& run = face == Face::Front ? results.front : results.back;
        if (results.succeeded()) window.showFactors(*run.factors);
        if (results.errorCode && report == FailureReport::MessageBox) window.showFailure(*results.errorCode);
    }
    if (results.succeeded() && (!wholeRun || step == core::StudyStep::PlaneRadiantTemperatures)) refreshComfort();
}

// As at the program's start: the other windows go (and come back new, empty).
void Study::clearWindows() {
    for (WindowName other : kSecondaryWindows) delete find(other);
    if (main_) main_->reset();
}

// An open comfort window shows the study's comfort results after each successful computation.
void Study::refreshComfort() {
    if (isShown(WindowName::Comfort)) comfort_->showResults(model_.comfort());
}

void Study::showComfort() {
    comfortWindow().showResults(model_.comfort());
    show(WindowName::Comfort);
}

std::vector<std::string> Study::report() const {
    return core::reportLines(model_.results(), model_.texts(), context_.locale(), language::translatedUtf8,
                             model_.units());
}

void Study::showReport() {
    reportWindow().showLines(report());
    show(WindowName::Report);
}

void Study::speak(language::Language chosen) {
    // a translation that does not load leaves the program in Portuguese, which the windows then speak
    (void)language::choose(chosen);
    if (QCoreApplication* application = QCoreApplication::instance()) language::installTranslators(*application);
    rebuildWindows();
}

// The new windows come before the old ones go, so the program never has none shown; the old ones
// are deleted from the event loop, as the menu item that asked for this may still be in use.
void Study::rebuildWindows() {
    const QWidget* active = QApplication::activeWindow();
    WindowName activeName = WindowName::Main;
    std::array<KeptWindow, kWindowCount> kept{};
    for (int i = 0; i < kWindowCount; ++i) {
        const auto name = static_cast<WindowName>(i);
        QWidget* old = find(name);
        if (!old) continue;
        const QWidget* focus = old->focusWidget();
        kept[slot(name)] = {.old = old,
                            .shown = old->isVisible(),
                            .placed = placed_[slot(name)],
                            .position = old->pos(),
                            .size = old->size(),
                            .states = old->windowState(),
                            .focus = focus ? focus->objectName() : QString()};
        if (old == active) activeName = name;
    }
    const KeptFigures figures = figuresOf(comfort_);
    const int reportRow = report_ ? report_->findChild<QListWidget*>()->currentRow() : -1;
    for (int i = 0; i < kWindowCount; ++i) forget(static_cast<WindowName>(i));

    // the main window first: the others take its menu's shortcuts
    for (int i = 0; i < kWindowCount; ++i) {
        const auto name = static_cast<WindowName>(i);
        const KeptWindow& was = kept[slot(name)];
        if (!was.old) continue;
        QWidget* built = window(name);
        if (name == WindowName::Report) {
            report_->showLines(report());
            report_->findChild<QListWidget*>()->setCurrentRow(reportRow);
        }
        if (was.placed) {
            built->resize(was.size);
            built->move(was.position);
            built->setWindowState(was.states);
            placed_[slot(name)] = true;
        }
    }
    if (comfort_) showFigures(*comfort_, figures);
    for (const KeptWindow& was : kept) {
        if (was.old) {
            was.old->hide();
            was.old->deleteLater();
        }
    }
    for (int i = 0; i < kWindowCount; ++i) {
        const auto name = static_cast<WindowName>(i);
        const KeptWindow& was = kept[slot(name)];
        if (!was.shown) continue;
        QWidget* built = find(name);
        // one out of sight is refreshed when shown again, as always
        if (name == WindowName::Comfort) comfort_->showResults(model_.comfort());
        if (name != activeName) built->show();
    }
    if (kept[slot(activeName)].shown) show(activeName);
    for (int i = 0; i < kWindowCount; ++i) {
        const KeptWindow& was = kept[static_cast<size_t>(i)];
        if (!was.shown || was.focus.isEmpty()) continue;
        if (auto* focus = find(static_cast<WindowName>(i))->findChild<QWidget*>(was.focus)) focus->setFocus();
    }
}

bool Study::confirmClosing(QWidget* boxParent) {
    const bool confirmed =
        context_.dialogs.askYesNo(boxParent, QCoreApplication::translate("Study", "Encerrando o aplicativo..."),
                                  QCoreApplication::translate("Study", "Tem certeza que deseja fechar o aplicativo?"));
    if (!confirmed) return false;
    // a study that has a file asks before its changes go; "Cancelar" is a "Não"
    if (!files_->mayDiscardChanges()) return false;
    closingApp_ = true;
    for (WindowName other : kSecondaryWindows) {
        if (QWidget* window = find(other)) window->close();
    }
    return true;
}

// The question comes before the close, not inside it: a close of the main window that arrives
// while it is open (through the frame, from an assistive technology) then finds the window blocked
// by the box and is dropped, instead of slipping through as part of a close already under way.
void Study::quit() {
    MainWindow& main = mainWindow();
    if (confirmClosing(&main)) main.close();
}

void Study::connectUnits(MainWindow& window) {
    const MenuActions& menu = window.menu();
    const auto showChecked = [this, &window] {
        window.menu().si->setChecked(model_.units() == core::UnitSystem::SI);
        window.menu().ip->setChecked(model_.units() == core::UnitSystem::IP);
    };
    // chosen behind an open box, the choice is put back
    const auto choose = [this, showChecked](core::UnitSystem units) {
        if (mayAct()) switchUnits(units);
        showChecked();
    };
    QObject::connect(menu.si, &QAction::triggered, &window, [choose] { choose(core::UnitSystem::SI); });
    QObject::connect(menu.ip, &QAction::triggered, &window, [choose] { choose(core::UnitSystem::IP); });
    QObject::connect(&model_, &::study::Study::unitsChanged, &window, [this, &window, showChecked] {
        showChecked();
        window.showUnits(model_.units());
    });
    QObject::connect(&model_, &::study::Study::unitsChanged, files_.get(), &StudyFiles::textsChanged);
    showChecked();
    window.showUnits(model_.units());
}

// The numbers typed converted, so that the study stays the same room; what the main "Calcular"
// showed computed again, in the units.
void Study::switchUnits(core::UnitSystem units) {
    const core::UnitSystem from = model_.units();
    if (units == from) return;
    const core::NumberLocale locale = context_.locale();
    const bool computed = model_.results().temperatures && model_.results().temperatures->asymmetry;
    const studyfile::StudyDocument typed{
        .notation = locale, .texts = model_.texts(), .occupant = model_.occupant(), .units = from};
    const studyfile::StudyDocument converted = studyfile::inUnits(typed, units, lastUnitSwitch_);
    lastUnitSwitch_ = studyfile::UnitSwitch{.before = typed, .after = converted};
    model_.setUnits(units);
    model_.setTemperatureTexts(converted.texts.temperatures);
    model_.setOccupant(*converted.occupant);
    if (computed) {
        model_.computePlaneRadiantTemperatures(locale);
    } else {
        refreshComfort();
    }
}

}  // namespace ui
