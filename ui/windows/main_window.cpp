// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/main_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/messages.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/placement.h"
#include "ui/study.h"
#include "ui/text/comfort_verdict.h"
#include "ui/text/lenient_note.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/sketch.h"
#include "ui/widgets/twips.h"

namespace ui {
namespace {

constexpr const char* kFrame = "Frame2";

// clang-format off
constexpr ControlSpec kControls[] = {
    {.name = "Frame2", .kind = ControlKind::Frame, .text = "Temperaturas superficiais", .place = {105, 105, 7365, 4215}},
    {.name = "Label22", .kind = ControlKind::WrapLabel, .text = "Entre com as temperaturas, em °C.",
     .place = {210, 525, 2640, 195}, .style = kHighlightText, .parent = kFrame},
    {.name = "Label13", .kind = ControlKind::Label, .text = "Posterior:", .place = {3360, 525, 750, 225}, .parent = kFrame},
    {.name = "t_pos", .kind = ControlKind::TextBox, .place = {4200, 525, 750, 285}, .parent = kFrame,
     .accessibleName = "Temperatura da parede posterior, em °C"},
    {.name = "Label14", .kind = ControlKind::Label, .text = "Teto:", .place = {1470, 1155, 435, 225}, .parent = kFrame},
    {.name = "t_teto", .kind = ControlKind::TextBox, .place = {1995, 1155, 750, 285}, .parent = kFrame,
     .accessibleName = "Temperatura do teto, em °C"},
    {.name = "Label18", .kind = ControlKind::Label, .text = "Direita:", .place = {5565, 1155, 645, 225}, .parent = kFrame},
    {.name = "t_dir", .kind = ControlKind::TextBox, .place = {5565, 1470, 645, 285}, .parent = kFrame,
     .accessibleName = "Temperatura da parede direita, em °C"},
    {.name = "Label15", .kind = ControlKind::Label, .text = "Esquerda:", .place = {840, 2520, 855, 330}, .parent = kFrame},
    {.name = "t_esq", .kind = ControlKind::TextBox, .place = {840, 2835, 645, 285}, .parent = kFrame,
     .accessibleName = "Temperatura da parede esquerda, em °C"},
    {.name = "Label17", .kind = ControlKind::Label, .text = "Frontal:", .place = {2310, 2625, 750, 225}, .parent = kFrame},
    {.name = "t_front", .kind = ControlKind::TextBox, .place = {2310, 2940, 645, 285}, .parent = kFrame,
     .accessibleName = "Temperatura da parede frontal, em °C"},
    {.name = "Label16", .kind = ControlKind::Label, .text = "Piso:", .place = {4515, 3045, 645, 225}, .parent = kFrame},
    {.name = "t_piso", .kind = ControlKind::TextBox, .place = {4515, 3360, 645, 285}, .parent = kFrame,
     .accessibleName = "Temperatura do piso, em °C"},
    {.name = "Command1", .kind = ControlKind::Button, .text = "Fator de Forma - Parede Frontal",
     .place = {210, 4515, 2640, 540}, .accessibleDescription = "Abre o cálculo dos fatores de forma da face frontal"},
    {.name = "Command3", .kind = ControlKind::Button, .text = "Calcular", .place = {210, 5250, 2640, 540},
     .style = kBold, .accessibleDescription = "Calcula as temperaturas radiantes planas e a sua diferença"},
    {.name = "Command5", .kind = ControlKind::Button, .text = "Relatório", .place = {210, 5985, 2640, 540},
     .accessibleDescription = "Mostra o relatório do estudo"},
    {.name = "Command4", .kind = ControlKind::Button, .text = "Sair", .place = {6405, 5985, 960, 540},
     .accessibleDescription = "Fecha o aplicativo"},
    {.name = "Command6", .kind = ControlKind::Button, .text = "Conforto Radiante", .place = {3255, 5985, 2955, 540},
     .accessibleDescription = "Mostra as seis direções, a temperatura radiante média e o mapa do piso"},
    {.name = "Label19", .kind = ControlKind::Label, .text = "Temperatura Radiante Plana - Frontal:",
     .place = {3255, 4620, 2955, 225}},
    {.name = "lb_Trp_frontal", .kind = ControlKind::Label, .text = "N/D", .place = {6405, 4620, 855, 225},
     .accessibleDescription = "Temperatura radiante plana da face frontal, em °C"},
    {.name = "Label20", .kind = ControlKind::Label, .text = "Temperatura Radiante Plana - Posterior:",
     .place = {3255, 5040, 2955, 225}},
    {.name = "lb_Trp_posterior", .kind = ControlKind::Label, .text = "N/D", .place = {6405, 5040, 855, 225},
     .accessibleDescription = "Temperatura radiante plana da face posterior, em °C"},
    {.name = "Label21", .kind = ControlKind::Label, .text = "Diferença entre as Temperaturas:",
     .place = {3255, 5460, 2955, 225}, .style = kBold},
    {.name = "lb_Trp_diferenca", .kind = ControlKind::Label, .text = "N/D", .place = {6405, 5460, 855, 225},
     .style = kBold,
     .accessibleDescription = "Assimetria da temperatura radiante: diferença entre as temperaturas radiantes planas, em °C"},
    {.name = "Label23", .kind = ControlKind::Label,
     .text = "Laboratório de Conforto Ambiental - Equipe de desenvolvimento - Versão 1.0 - 07/04/2004",
     .place = {210, 6825, 7155, 225}, .style = kDesktopText},
};
// clang-format on

constexpr ShapeSpec kRoomSketch[] = {
    {"Shape1", ShapeKind::Rectangle, 3780, 945, 1590, 1485}, {"Shape2", ShapeKind::Rectangle, 1785, 2310, 1590, 1485},
    {"Line1", ShapeKind::Line, 1785, 2310, 3780, 945},       {"Line2", ShapeKind::Line, 3360, 2310, 5355, 945},
    {"Line3", ShapeKind::Line, 3360, 3780, 5355, 2415},      {"Line4", ShapeKind::Line, 1785, 3780, 3780, 2415},
};

constexpr ShapeSpec kSeparators[] = {
    {"Line5", ShapeKind::Line, 3045, 4410, 3045, 6510},
    {"Line6", ShapeKind::Line, 210, 6720, 7350, 6720},
};

constexpr const char* kTabOrder[] = {"t_pos",    "t_teto",   "t_esq",    "t_front",  "t_piso",  "t_dir",
                                     "Command1", "Command3", "Command4", "Command5", "Command6"};

constexpr const char* kGuardTitle = "Calcule os fatores de forma!";
constexpr const char* kGuardText =
    "Você deve calcular os fatores de forma antes de solicitar o cálculo das temperaturas radiantes planas.";

}  // namespace

MainWindow::MainWindow(Study& study) : study_(study) {
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8(core::kApplicationTitle));
    createWidgets();
    createConnections();
}

void MainWindow::createWidgets() {
    const BuiltControls built = buildControls(this, kControls);
    controls_ = {
        .tPos = built.get<QLineEdit>("t_pos"),
        .tTeto = built.get<QLineEdit>("t_teto"),
        .tDir = built.get<QLineEdit>("t_dir"),
        .tEsq = built.get<QLineEdit>("t_esq"),
        .tFront = built.get<QLineEdit>("t_front"),
        .tPiso = built.get<QLineEdit>("t_piso"),
        .fatorDeForma = built.get<QPushButton>("Command1"),
        .calcular = built.get<QPushButton>("Command3"),
        .relatorio = built.get<QPushButton>("Command5"),
        .sair = built.get<QPushButton>("Command4"),
        .conforto = built.get<QPushButton>("Command6"),
        .trpFrontal = built.get<QLabel>("lb_Trp_frontal"),
        .trpPosterior = built.get<QLabel>("lb_Trp_posterior"),
        .trpDiferenca = built.get<QLabel>("lb_Trp_diferenca"),
    };
    drawShapes(built.get(kFrame), kRoomSketch);
    drawShapes(this, kSeparators);
    chainTabOrder(built, kTabOrder);
    setGeometry(twipsRect(4200, 1575, 7650, 7155));
    // what a secondary window should not cover: everything below the temperatures
    setProperty(kKeepClearProperty, twipsRect(105, 4410, 7365, 2745));
    controls_.tPos->setFocus();
    differenceDescription_ = controls_.trpDiferenca->accessibleDescription();
}

void MainWindow::createConnections() {
    study_.onPressed(controls_.fatorDeForma, this, [this] { study_.openFrontFactors(); });
    study_.onPressed(controls_.calcular, this, [this] { study_.calculatePlaneRadiantTemperatures(); });
    study_.onPressed(controls_.relatorio, this, [this] { study_.showReport(); });
    study_.onPressed(controls_.sair, this, [this] { study_.quit(); });
    study_.onPressed(controls_.conforto, this, [this] { study_.showComfort(); });
}

core::SurfaceTemperatureTexts MainWindow::temperatureTexts() const {
    const auto text = [](const QLineEdit* box) { return box->text().toStdString(); };
    return {.back = text(controls_.tPos),
            .front = text(controls_.tFront),
            .right = text(controls_.tDir),
            .left = text(controls_.tEsq),
            .floor = text(controls_.tPiso),
            .ceiling = text(controls_.tTeto)};
}

core::ResultCaptions MainWindow::resultCaptions() const {
    const auto caption = [](const QLabel* label) { return label->text().toStdString(); };
    return {caption(controls_.trpFrontal), caption(controls_.trpPosterior), caption(controls_.trpDiferenca)};
}

bool MainWindow::calculate() {
    AppContext& context = study_.context();
    const core::NumberLocale locale = context.locale();
    const core::PlaneRadiantTemperatures result =
        core::computePlaneRadiantTemperatures(temperatureTexts(), context.store, locale);
    if (result.viewFactorsMissing) {
        context.dialogs.information(this, QString::fromUtf8(kGuardTitle), QString::fromUtf8(kGuardText));
        controls_.fatorDeForma->setFocus();
        return false;
    }
    markLenientReadings(locale);
    const struct {
        const std::optional<float>& value;
        QLabel* label;
    } shown[] = {{result.front, controls_.trpFrontal},
                 {result.back, controls_.trpPosterior},
                 {result.asymmetry, controls_.trpDiferenca}};
    // what a failure did not reach keeps its previous text
    for (const auto& [value, label] : shown) {
        if (value) label->setText(shownNumber(*value, core::kTemperatureDecimals, locale));
    }
    if (result.errorCode) {
        reportCalcError(context.dialogs, this, *result.errorCode);
        return false;
    }
    showComfortVerdict(*result.asymmetry, locale);
    return true;
}

// A mark that keeps the layout: the box's text in a warning colour, and a note for the mouse and
// for screen readers.
void MainWindow::markLenientReadings(const core::NumberLocale& locale) {
    // every box but t_pos, the one read strictly
    for (QLineEdit* box : {controls_.tFront, controls_.tDir, controls_.tEsq, controls_.tPiso, controls_.tTeto}) {
        const std::optional<QString> note = lenientNote(box->text(), locale);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Text, note ? warningInk() : this->palette().color(QPalette::Text));
        box->setPalette(palette);
        box->setToolTip(note.value_or(QString()));
        box->setAccessibleDescription(note.value_or(QString()));
    }
}

void MainWindow::showComfortVerdict(float asymmetry, const core::NumberLocale& locale) {
    const ComfortVerdictText verdict = comfortVerdict(asymmetry, locale);
    controls_.trpDiferenca->setToolTip(verdict.toolTip());
    controls_.trpDiferenca->setAccessibleDescription(differenceDescription_ + ". " + verdict.description());
}

void MainWindow::closeEvent(QCloseEvent* event) { answerClose(study_, WindowName::Form1, this, event); }

}  // namespace ui
