// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/study.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <optional>

#include "core/report.h"
#include "ui/comfort_window.h"
#include "ui/dialogs.h"
#include "ui/lost_windows.h"
#include "ui/main_window.h"
#include "ui/placement.h"
#include "ui/report_window.h"
#include "ui/view_factor_window.h"

namespace ui {
namespace {

// The windows besides the main one, in the order the program's end takes them down.
constexpr WindowName kSecondaryWindows[] = {WindowName::formFrontal, WindowName::formPosterior, WindowName::formRelat,
                                            WindowName::formConforto};

}  // namespace

using core::Distance;
using core::Face;

WindowName windowNameOf(Face face) { return face == Face::Front ? WindowName::formFrontal : WindowName::formPosterior; }

Study::Study(AppContext context)
    : context_(std::move(context)),
      registry_([this](WindowName name) { return create(name); },
                [this](WindowName name, QWidget*) { runCreationStep(name); },
                [this](WindowName name, QWidget* window) { place(name, window); }) {}

Study::~Study() = default;

QWidget* Study::create(WindowName name) {
    switch (name) {
        case WindowName::Form1: return new MainWindow(*this);
        case WindowName::formFrontal: return new ViewFactorWindow(*this, Face::Front);
        case WindowName::formPosterior: return new ViewFactorWindow(*this, Face::Back);
        case WindowName::formRelat: return new ReportWindow(*this);
        case WindowName::formConforto: return new ComfortWindow(*this);
    }
    qFatal("no such window");
}

void Study::onPressed(QPushButton* button, QWidget* window, std::function<void()> step) {
    QObject::connect(button, &QPushButton::clicked, window, [this, step = std::move(step)] {
        if (mayAct()) step();
    });
}

bool Study::mayAct() const { return !context_.dialogs.boxOpen(); }

void Study::start() {
    lostWindows_ = std::make_unique<LostWindowWatch>([this](QWidget* window) { windowLost(window); });
    registry_.show(WindowName::Form1);
}

// The main window opens where it leaves room beside it; the others beside it, clear of each other.
void Study::place(WindowName name, QWidget* window) {
    if (name == WindowName::Form1) {
        placeMainWindow(window);
        return;
    }
    std::vector<QRect> others;
    for (WindowName other : kSecondaryWindows) {
        if (other != name && registry_.isShown(other)) others.push_back(registry_.find(other)->frameGeometry());
    }
    placeBesideMainWindow(window, registry_.find(WindowName::Form1), others);
}

CloseAnswer Study::closeRequested(WindowName name, QWidget* window) {
    // a close that arrives while a box is open (from an assistive technology, say) is ignored
    if (!mayAct()) return CloseAnswer::Ignore;
    switch (name) {
        case WindowName::Form1:
            if (!context_.store.closingApp && !confirmClosing(window)) return CloseAnswer::Ignore;
            break;
        case WindowName::formFrontal:
        case WindowName::formPosterior:
            // the work of a study stays for the whole run: a close only hides, until the program ends
            if (!context_.store.closingApp) {
                registry_.hide(name);
                return CloseAnswer::Ignore;
            }
            break;
        case WindowName::formRelat:
        case WindowName::formConforto: break;
    }
    registry_.forget(name);
    return CloseAnswer::Accept;
}

void answerClose(Study& study, WindowName name, QWidget* window, QCloseEvent* event) {
    if (study.closeRequested(name, window) == CloseAnswer::Accept) {
        event->accept();
    } else {
        event->ignore();
    }
}

MainWindow& Study::mainWindow() { return registry_.window<MainWindow>(WindowName::Form1); }

ViewFactorWindow& Study::viewFactorWindow(Face face) { return registry_.window<ViewFactorWindow>(windowNameOf(face)); }

// A new front window starts with empty boxes; a new back window takes the front's room and an
// empty d5 of its own.
void Study::runCreationStep(WindowName name) {
    if (name == WindowName::formFrontal) viewFactorWindow(Face::Front).clearDistances();
    if (name == WindowName::formPosterior) {
        copyGeometryToBack();
        viewFactorWindow(Face::Back).clearDistance(Distance::FacingWall);
    }
}

// Front d1..d4 into the back window, mirrored.
void Study::copyGeometryToBack() {
    ViewFactorWindow& front = viewFactorWindow(Face::Front);
    ViewFactorWindow& back = viewFactorWindow(Face::Back);
    for (const auto& pair : core::kBackFromFront) back.setDistanceText(pair.back, front.distanceText(pair.front));
}

void Study::openFrontFactors() { registry_.show(WindowName::formFrontal); }

void Study::calculateFactors(Face face) {
    if (face == Face::Front) copyGeometryToBack();
    if (viewFactorWindow(face).calculate()) refreshComfort();
}

void Study::switchFace(Face from) {
    if (from == Face::Front) {
        registry_.show(WindowName::formPosterior);
        copyGeometryToBack();
    } else {
        registry_.show(WindowName::formFrontal);
    }
}

void Study::calculatePlaneRadiantTemperatures() {
    if (mainWindow().calculate()) refreshComfort();
}

// An open comfort window follows each successful computation.
void Study::refreshComfort() {
    if (registry_.isShown(WindowName::formConforto)) {
        registry_.window<ComfortWindow>(WindowName::formConforto).refresh();
    }
}

void Study::showComfort() {
    registry_.window<ComfortWindow>(WindowName::formConforto).refresh();
    registry_.show(WindowName::formConforto);
}

void Study::showReport() {
    MainWindow& main = mainWindow();
    registry_.window<ReportWindow>(WindowName::formRelat)
        .showLines(
            core::reportLines(context_.store, main.temperatureTexts(), main.resultCaptions(), context_.locale()));
    registry_.show(WindowName::formRelat);
}

bool Study::confirmClosing(QWidget* boxParent) {
    const bool confirmed = context_.dialogs.askYesNo(boxParent, QString::fromUtf8("Encerrando o aplicativo..."),
                                                     QString::fromUtf8("Tem certeza que deseja fechar o aplicativo?"));
    if (!confirmed) return false;
    context_.store.closingApp = true;
    for (WindowName other : kSecondaryWindows) registry_.destroy(other);
    return true;
}

// The question comes before the close, not inside it: a close of the main window that arrives
// while it is open (through the frame, from an assistive technology) then finds the window blocked
// by the box and is dropped, instead of slipping through as part of a close already under way.
void Study::quit() {
    MainWindow& main = mainWindow();
    if (confirmClosing(&main)) main.close();
}

void Study::hide(WindowName name) { registry_.hide(name); }

void Study::endForSignal() { context_.store.closingApp = true; }

void Study::windowLost(QWidget* window) {
    if (auto* box = qobject_cast<QDialog*>(window)) {
        box->reject();  // it is deleted once its exec() returns
        return;
    }
    std::optional<WindowName> name;
    for (int i = 0; i < kWindowCount; ++i) {
        if (registry_.find(static_cast<WindowName>(i)) == window) name = static_cast<WindowName>(i);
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
    if (kept) registry_.show(*name);
}

}  // namespace ui
