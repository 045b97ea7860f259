/*
 * Builds the study's main window from the tables below and joins its buttons to the calculation,
 * the report and the other windows. Controls have no members of their own: buildControls returns
 * them by name and control() looks them up, so the names in the tables tie layout, tab order and
 * handlers together. A calculation passes the typed texts and the registry's shared store to the
 * core, then writes the numbers into the result labels. Those labels are the only place this class
 * keeps results, and the report reads them back as text. Closing asks for confirmation before the
 * other windows are destroyed.
 */
#include "main_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "comfort_verdict.h"
#include "controls.h"
#include "core/messages.h"
#include "dialogs.h"
#include "report_window.h"
#include "sketch.h"
#include "twips.h"
#include "window_registry.h"

namespace ui {
namespace {

constexpr const char* kFrame = "Frame2";

// Each rectangle is left, top, width and height in twips, measured inside the parent where one is
// named: Label22 sits at 210, 525 within Frame2, not within the window. A name here is also the
// key used by kTabOrder and the handlers, so renaming a control means changing those too. The
// "N/D" captions are what the report receives until a calculation replaces them.
constexpr ControlSpec kControls[] = {
    {"Frame2", ControlKind::Frame, "Temperaturas superficiais", {105, 105, 7365, 4215}},
    {"Label22", ControlKind::WrapLabel, "Entre com as temperaturas, em °C.", {210, 525, 2640, 195}, kHighlightText, kFrame},
    {"Label13", ControlKind::Label, "Posterior:", {3360, 525, 750, 225}, kPlain, kFrame},
    {"t_pos", ControlKind::TextBox, "", {4200, 525, 750, 285}, kPlain, kFrame, nullptr,
     "Temperatura da parede posterior, em °C"},
    {"Label14", ControlKind::Label, "Teto:", {1470, 1155, 435, 225}, kPlain, kFrame},
    {"t_teto", ControlKind::TextBox, "", {1995, 1155, 750, 285}, kPlain, kFrame, nullptr, "Temperatura do teto, em °C"},
    {"Label18", ControlKind::Label, "Direita:", {5565, 1155, 645, 225}, kPlain, kFrame},
    {"t_dir", ControlKind::TextBox, "", {5565, 1470, 645, 285}, kPlain, kFrame, nullptr,
     "Temperatura da parede direita, em °C"},
    {"Label15", ControlKind::Label, "Esquerda:", {840, 2520, 855, 330}, kPlain, kFrame},
    {"t_esq", ControlKind::TextBox, "", {840, 2835, 645, 285}, kPlain, kFrame, nullptr,
     "Temperatura da parede esquerda, em °C"},
    {"Label17", ControlKind::Label, "Frontal:", {2310, 2625, 750, 225}, kPlain, kFrame},
    {"t_front", ControlKind::TextBox, "", {2310, 2940, 645, 285}, kPlain, kFrame, nullptr,
     "Temperatura da parede frontal, em °C"},
    {"Label16", ControlKind::Label, "Piso:", {4515, 3045, 645, 225}, kPlain, kFrame},
    {"t_piso", ControlKind::TextBox, "", {4515, 3360, 645, 285}, kPlain, kFrame, nullptr, "Temperatura do piso, em °C"},
    {"Command1", ControlKind::Button, "Fator de Forma - Parede Frontal", {210, 4515, 2640, 540}, kPlain, nullptr,
     nullptr, nullptr, "Abre o cálculo dos fatores de forma da face frontal"},
    {"Command3", ControlKind::Button, "Calcular", {210, 5250, 2640, 540}, kBold, nullptr, nullptr,
     nullptr, "Calcula as temperaturas radiantes planas e a sua diferença"},
    {"Command5", ControlKind::Button, "Relatório", {210, 5985, 2640, 540}, kPlain, nullptr, nullptr,
     nullptr, "Mostra o relatório do estudo"},
    {"Command4", ControlKind::Button, "Sair", {6405, 5985, 960, 540}, kPlain, nullptr, nullptr,
     nullptr, "Fecha o aplicativo"},
    {"Label19", ControlKind::Label, "Temperatura Radiante Plana - Frontal:", {3255, 4620, 2955, 225}},
    {"lb_Trp_frontal", ControlKind::Label, "N/D", {6405, 4620, 855, 225}, kPlain, nullptr, nullptr, nullptr,
     "Temperatura radiante plana da face frontal, em °C"},
    {"Label20", ControlKind::Label, "Temperatura Radiante Plana - Posterior:", {3255, 5040, 2955, 225}},
    {"lb_Trp_posterior", ControlKind::Label, "N/D", {6405, 5040, 855, 225}, kPlain, nullptr, nullptr, nullptr,
     "Temperatura radiante plana da face posterior, em °C"},
    {"Label21", ControlKind::Label, "Diferença entre as Temperaturas:", {3255, 5460, 2955, 225}, kBold},
    {"lb_Trp_diferenca", ControlKind::Label, "N/D", {6405, 5460, 855, 225}, kBold, nullptr, nullptr, nullptr,
     "Assimetria da temperatura radiante: diferença entre as temperaturas radiantes planas, em °C"},
    {"Label23", ControlKind::Label,
     "Laboratório de Conforto Ambiental - Equipe de desenvolvimento - Versão 1.0 - 07/04/2004",
     {210, 6825, 7155, 225}, kDesktopText},
};

// The room is drawn as two equal rectangles joined at their corners, the rear one shifted by 1995,
// -1365 from the front one. Right and bottom line ends lie 15 twips inside the nominal edge: the
// front rectangle reaches 1785 + 1590 = 3375, while Line2 starts at 3360. Moving one rectangle
// means moving the ends of all four lines.
constexpr ShapeSpec kRoomSketch[] = {
    {"Shape1", ShapeKind::Rectangle, 3780, 945, 1590, 1485},
    {"Shape2", ShapeKind::Rectangle, 1785, 2310, 1590, 1485},
    {"Line1", ShapeKind::Line, 1785, 2310, 3780, 945},
    {"Line2", ShapeKind::Line, 3360, 2310, 5355, 945},
    {"Line3", ShapeKind::Line, 3360, 3780, 5355, 2415},
    {"Line4", ShapeKind::Line, 1785, 3780, 3780, 2415},
};

// These coordinates belong to the window, not to the frame. The vertical line at 3045 falls
// between the buttons, which end at 210 + 2640 = 2850, and the result captions, which start at
// 3255.
constexpr ShapeSpec kSeparators[] = {
    {"Line5", ShapeKind::Line, 3045, 4410, 3045, 6510},
    {"Line6", ShapeKind::Line, 210, 6720, 7350, 6720},
};

// Keyboard order differs from the order of kControls: the temperatures come first, then the
// buttons, with Command4 before Command5.
constexpr const char* kTabOrder[] = {"t_pos",    "t_teto",   "t_esq",    "t_front",  "t_piso",
                                     "t_dir",    "Command1", "Command3", "Command4", "Command5"};

constexpr const char* kGuardTitle = "Calcule os fatores de forma!";
constexpr const char* kGuardText =
    "Você deve calcular os fatores de forma antes de solicitar o cálculo das temperaturas radiantes planas.";

}  // namespace

// The cast is unchecked, so T must match the kind the table gives that name. A name absent from
// the table yields a null pointer, which the callers here dereference without testing.
template <class T>
T* MainWindow::control(const char* name) const {
    return static_cast<T*>(controls_.value(QString::fromUtf8(name)));
}

MainWindow::MainWindow(WindowRegistry& registry) : registry_(registry) {
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8(core::kApplicationTitle));
    controls_ = buildControls(this, kControls);
    drawShapes(control<QWidget>(kFrame), kRoomSketch);
    drawShapes(this, kSeparators);
    // Each step links one neighbouring pair, so the ten names need nine calls; the bound i + 1
    // keeps the last step from reading past the array.
    for (size_t i = 0; i + 1 < std::size(kTabOrder); ++i) {
        setTabOrder(control<QWidget>(kTabOrder[i]), control<QWidget>(kTabOrder[i + 1]));
    }
    const QRect client = twipsRect(4200, 1575, 7650, 7155);
    setGeometry(client);
    control<QWidget>("t_pos")->setFocus();
    // Saved before any verdict is added, so that each later verdict is appended to the original
    // wording and not to the previous verdict.
    differenceDescription_ = control<QWidget>("lb_Trp_diferenca")->accessibleDescription();
    createConnections();
}

void MainWindow::createConnections() {
    connect(control<QPushButton>("Command1"), &QPushButton::clicked, this, &MainWindow::openFrontViewFactors);
    connect(control<QPushButton>("Command3"), &QPushButton::clicked, this, &MainWindow::computePlaneRadiantTemperatures);
    connect(control<QPushButton>("Command5"), &QPushButton::clicked, this, &MainWindow::buildReport);
    // Leaving by the button goes through closeEvent, and so through the same question as the
    // window's own close control.
    connect(control<QPushButton>("Command4"), &QPushButton::clicked, this, &QWidget::close);
}

// The values are matched to the struct's members by position alone: back, front, right, left,
// floor, ceiling. As all are strings, swapping two would still compile and would give one surface
// another's temperature.
core::SurfaceTemperatureTexts MainWindow::temperatureTexts() const {
    const auto text = [this](const char* name) { return control<QLineEdit>(name)->text().toStdString(); };
    return {text("t_pos"), text("t_front"), text("t_dir"), text("t_esq"), text("t_piso"), text("t_teto")};
}

core::ResultCaptions MainWindow::resultCaptions() const {
    const auto caption = [this](const char* name) { return control<QLabel>(name)->text().toStdString(); };
    return {caption("lb_Trp_frontal"), caption("lb_Trp_posterior"), caption("lb_Trp_diferenca")};
}

void MainWindow::openFrontViewFactors() { registry_.show(WindowName::formFrontal); }

void MainWindow::computePlaneRadiantTemperatures() {
    AppContext& context = registry_.context();
    const core::NumberLocale locale = context.locale();
    const core::PlaneRadiantTemperatures result =
        core::computePlaneRadiantTemperatures(temperatureTexts(), context.store, locale);
    // Without view factors the method stops before touching a label, and the focus moves to the
    // button that opens the front face's window, where the user can continue.
    if (result.viewFactorsMissing) {
        context.dialogs.information(this, QString::fromUtf8(kGuardTitle), QString::fromUtf8(kGuardText));
        control<QWidget>("Command1")->setFocus();
        return;
    }
    // The first member is a reference into result, which must therefore outlive this array.
    const struct {
        const std::optional<float>& value;
        const char* label;
    } shown[] = {{result.front, "lb_Trp_frontal"}, {result.back, "lb_Trp_posterior"},
                 {result.asymmetry, "lb_Trp_diferenca"}};
    // Values are shown before the error is examined, so a calculation that fails midway still
    // displays what it did obtain. A label whose value is absent keeps its text.
    for (const auto& [value, label] : shown) {
        if (value) control<QLabel>(label)->setText(shownNumber(*value, 2, locale));
    }
    if (result.errorCode) {
        reportCalcError(context.dialogs, this, *result.errorCode);
        return;
    }
    // Reached only with no missing factors and no error code; the dereference relies on the core
    // having set the asymmetry in that case.
    showComfortVerdict(*result.asymmetry, locale);
}

void MainWindow::showComfortVerdict(float asymmetry, const core::NumberLocale& locale) {
    const QStringList verdict = comfortVerdict(asymmetry, locale);
    QLabel* difference = control<QLabel>("lb_Trp_diferenca");
    difference->setToolTip(verdict.join('\n'));
    difference->setAccessibleDescription(differenceDescription_ + ". " + verdict.join(' '));
}

// The report is put together anew on each request, from the texts now in the boxes and the results
// as displayed, already rounded to two decimals.
void MainWindow::buildReport() {
    registry_.reportWindow().showReport(
        core::reportLines(registry_.context().store, temperatureTexts(), resultCaptions(), registry_.context().locale()));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    AppContext& context = registry_.context();
    const bool confirmed = context.dialogs.askYesNo(this, QString::fromUtf8("Encerrando o aplicativo..."),
                                                    QString::fromUtf8("Tem certeza que deseja fechar o aplicativo?"));
    context.store.closingApp = true;
    // Ignoring the event keeps this window open, and returning here leaves the other windows as
    // they are.
    if (!confirmed) {
        event->ignore();
        return;
    }
    for (WindowName other : {WindowName::formFrontal, WindowName::formPosterior, WindowName::formRelat}) {
        registry_.destroy(other);
    }
    event->accept();
    // While its own handler is still running, this window is only taken out of the registry,
    // whereas the others go through destroy.
    registry_.forget(WindowName::Form1);
}

}  // namespace ui
