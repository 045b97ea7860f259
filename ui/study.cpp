#include "ui/study.h"

#include <QApplication>
#include <QPushButton>

#include "core/report.h"
#include "ui/comfort_window.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/report_window.h"
#include "ui/view_factor_window.h"

namespace ui {

using core::Distance;
using core::Face;

WindowName windowNameOf(Face face) { return face == Face::Front ? WindowName::formFrontal : WindowName::formPosterior; }

Study::Study(AppContext context)
    : context_(std::move(context)),
      registry_([this](WindowName name) { return create(name); },
                [this](WindowName name, QWidget*) { runCreationStep(name); }) {}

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

void Study::start() { registry_.show(WindowName::Form1); }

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

// Front d1..d4 into the back window, mirrored: the back's viewer-left is the room's right.
void Study::copyGeometryToBack() {
    ViewFactorWindow& front = viewFactorWindow(Face::Front);
    ViewFactorWindow& back = viewFactorWindow(Face::Back);
    const struct {
        Distance to, from;
    } copies[] = {{Distance::Up, Distance::Up},
                  {Distance::ViewerLeft, Distance::ViewerRight},
                  {Distance::ViewerRight, Distance::ViewerLeft},
                  {Distance::Down, Distance::Down}};
    for (const auto& copy : copies) back.setDistanceText(copy.to, front.distanceText(copy.from));
}

void Study::openFrontFactors() { registry_.show(WindowName::formFrontal); }

void Study::calculateFactors(Face face) {
    if (face == Face::Front) copyGeometryToBack();
    viewFactorWindow(face).computeWallFactors();
}

void Study::switchFace(Face from) {
    if (from == Face::Front) {
        registry_.show(WindowName::formPosterior);
        copyGeometryToBack();
    } else {
        registry_.show(WindowName::formFrontal);
    }
}

void Study::afterPlaneRadiantTemperatures() {
    if (registry_.isShown(WindowName::formConforto))
        registry_.window<ComfortWindow>(WindowName::formConforto).refresh();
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

bool Study::confirmClosing(QWidget* mainWindow) {
    const bool confirmed = context_.dialogs.askYesNo(mainWindow, QString::fromUtf8("Encerrando o aplicativo..."),
                                                     QString::fromUtf8("Tem certeza que deseja fechar o aplicativo?"));
    if (!confirmed) return false;
    context_.store.closingApp = true;
    for (WindowName other :
         {WindowName::formFrontal, WindowName::formPosterior, WindowName::formRelat, WindowName::formConforto}) {
        registry_.destroy(other);
    }
    registry_.forget(WindowName::Form1);
    return true;
}

void Study::hide(WindowName name) { registry_.hide(name); }

}  // namespace ui
