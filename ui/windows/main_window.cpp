// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/main_window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QResizeEvent>

#include "core/messages.h"
#include "core/study_run.h"
#include "language/language.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/placement.h"
#include "ui/text/comfort_verdict.h"
#include "ui/text/lenient_note.h"
#include "ui/text/unit_texts.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/sketch.h"
#include "ui/widgets/twips.h"

namespace ui {
namespace {

// Rectangles are left, top, width and height; lines are their two end points, all in twips. The
// two equal rectangles are the near and far faces of a box, and the four lines join their matching
// corners. Right and bottom corners sit 15 twips inside the rectangle's extent: the near face ends
// at 1785 + 1590 = 3375, its line starts at 3360. Moving one face means moving the four line ends
// that touch it.
constexpr ShapeSpec kRoomSketch[] = {
    {"Shape1", ShapeKind::Rectangle, 3780, 945, 1590, 1485}, {"Shape2", ShapeKind::Rectangle, 1785, 2310, 1590, 1485},
    {"Line1", ShapeKind::Line, 1785, 2310, 3780, 945},       {"Line2", ShapeKind::Line, 3360, 2310, 5355, 945},
    {"Line3", ShapeKind::Line, 3360, 3780, 5355, 2415},      {"Line4", ShapeKind::Line, 1785, 3780, 3780, 2415},
};

// The upright line stands in the gap between the left buttons, which end at 210 + 2640 = 2850, and
// the results, which start at 3255. The level one lies between the lowest buttons, ending at 5985
// + 540 = 6525, and the credits at 6825.
constexpr ShapeSpec kSeparators[] = {
    {"Line5", ShapeKind::Line, 3045, 4410, 3045, 6510},
    {"Line6", ShapeKind::Line, 210, 6720, 7350, 6720},
};

}  // namespace

// The window computes nothing itself: it passes clicks and typed texts on as signals, and takes
// results back through showPlaneRadiantTemperatures. The widgets must exist before
// createConnections, which reads their pointers from controls_.
MainWindow::MainWindow(AppContext context) : context_(std::move(context)) {
    setObjectName("Form1");
    setWindowTitle(language::translated("Messages", core::kApplicationTitle));
    createWidgets();
    createConnections();
}

// In the order a screen reader meets them: the temperatures on the room's sketch, the buttons,
// the results.
void MainWindow::createWidgets() {
    menu_ = createMenuBar(this);
    // Everything but the menu bar goes on this one widget, so the whole form can be moved down by
    // the menu's height while its controls keep their own coordinates.
    form_ = new QWidget(this);
    form_->setObjectName("form");
    QWidget* form = form_;
    // clang-format off
    QGroupBox* frame = createFrame(form, {.name = "Frame2", .text = QT_TRANSLATE_NOOP("Controls", "Temperaturas superficiais"), .place = {105, 105, 7365, 4215}});
    // QT_TRANSLATE_NOOP only marks the text for extraction under "Controls" and yields it
    // unchanged; a caption written without it would not be offered to translators.
    createLabel(frame, {.name = "Label22", .text = QT_TRANSLATE_NOOP("Controls", "Entre com as temperaturas, em °C."), .place = {210, 525, 2640, 195},
                        .style = kWrap | kHighlightText});
    createLabel(frame, {.name = "Label13", .text = QT_TRANSLATE_NOOP("Controls", "Posterior:"), .place = {3360, 525, 750, 225}});
    // The caption beside a box is a separate label, so the box carries its own accessible name,
    // which also says the unit.
    controls_.backBox = createTextBox(frame, {.name = "t_pos", .place = {4200, 525, 750, 285},
                                           .accessibleName = QT_TRANSLATE_NOOP("Controls", "Temperatura da parede posterior, em °C")});
    createLabel(frame, {.name = "Label14", .text = QT_TRANSLATE_NOOP("Controls", "Teto:"), .place = {1470, 1155, 435, 225}});
    controls_.ceilingBox = createTextBox(frame, {.name = "t_teto", .place = {1995, 1155, 750, 285},
                                            .accessibleName = QT_TRANSLATE_NOOP("Controls", "Temperatura do teto, em °C")});
    createLabel(frame, {.name = "Label18", .text = QT_TRANSLATE_NOOP("Controls", "Direita:"), .place = {5565, 1155, 645, 225}});
    controls_.rightBox = createTextBox(frame, {.name = "t_dir", .place = {5565, 1470, 645, 285},
                                           .accessibleName = QT_TRANSLATE_NOOP("Controls", "Temperatura da parede direita, em °C")});
    createLabel(frame, {.name = "Label15", .text = QT_TRANSLATE_NOOP("Controls", "Esquerda:"), .place = {840, 2520, 855, 330}});
    controls_.leftBox = createTextBox(frame, {.name = "t_esq", .place = {840, 2835, 645, 285},
                                           .accessibleName = QT_TRANSLATE_NOOP("Controls", "Temperatura da parede esquerda, em °C")});
    createLabel(frame, {.name = "Label17", .text = QT_TRANSLATE_NOOP("Controls", "Frontal:"), .place = {2310, 2625, 750, 225}});
    controls_.frontBox = createTextBox(frame, {.name = "t_front", .place = {2310, 2940, 645, 285},
                                             .accessibleName = QT_TRANSLATE_NOOP("Controls", "Temperatura da parede frontal, em °C")});
    createLabel(frame, {.name = "Label16", .text = QT_TRANSLATE_NOOP("Controls", "Piso:"), .place = {4515, 3045, 645, 225}});
    controls_.floorBox = createTextBox(frame, {.name = "t_piso", .place = {4515, 3360, 645, 285},
                                            .accessibleName = QT_TRANSLATE_NOOP("Controls", "Temperatura do piso, em °C")});
    controls_.frontFactorsButton = createButton(form, {.name = "Command1", .text = QT_TRANSLATE_NOOP("Controls", "Fator de Forma - Parede Frontal"), .place = {210, 4515, 2640, 540},
                                                 .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Abre o cálculo dos fatores de forma da face frontal")});
    controls_.calculateButton = createButton(form, {.name = "Command3", .text = QT_TRANSLATE_NOOP("Controls", "Calcular"), .place = {210, 5250, 2640, 540}, .style = kBold,
                                             .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Calcula as temperaturas radiantes planas e a sua diferença")});
    controls_.reportButton = createButton(form, {.name = "Command5", .text = QT_TRANSLATE_NOOP("Controls", "Relatório"), .place = {210, 5985, 2640, 540},
                                              .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Mostra o relatório do estudo")});
    controls_.quitButton = createButton(form, {.name = "Command4", .text = QT_TRANSLATE_NOOP("Controls", "Sair"), .place = {6405, 5985, 960, 540},
                                         .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Fecha o aplicativo")});
    controls_.comfortButton = createButton(form, {.name = "Command6", .text = QT_TRANSLATE_NOOP("Controls", "Conforto Radiante"), .place = {3255, 5985, 2955, 540},
                                             .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Mostra as seis direções, a temperatura radiante média e o mapa do piso")});
    createLabel(form, {.name = "Label19", .text = QT_TRANSLATE_NOOP("Controls", "Temperatura Radiante Plana - Frontal:"), .place = {3255, 4620, 2955, 225}});
    // The results read "N/D" until a computation supplies a value, and reset puts that text back.
    controls_.frontResult = createLabel(form, {.name = "lb_Trp_frontal", .text = QT_TRANSLATE_NOOP("Controls", "N/D"), .place = {6405, 4620, 855, 225},
                                              .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Temperatura radiante plana da face frontal, em °C")});
    createLabel(form, {.name = "Label20", .text = QT_TRANSLATE_NOOP("Controls", "Temperatura Radiante Plana - Posterior:"), .place = {3255, 5040, 2955, 225}});
    controls_.backResult = createLabel(form, {.name = "lb_Trp_posterior", .text = QT_TRANSLATE_NOOP("Controls", "N/D"), .place = {6405, 5040, 855, 225},
                                                .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Temperatura radiante plana da face posterior, em °C")});
    createLabel(form, {.name = "Label21", .text = QT_TRANSLATE_NOOP("Controls", "Diferença entre as Temperaturas:"), .place = {3255, 5460, 2955, 225}, .style = kBold});
    controls_.differenceResult = createLabel(form, {.name = "lb_Trp_diferenca", .text = QT_TRANSLATE_NOOP("Controls", "N/D"), .place = {6405, 5460, 855, 225}, .style = kBold,
        .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Assimetria da temperatura radiante: diferença entre as temperaturas radiantes planas, em °C")});
    controls_.credits = createLabel(form, {.name = "Label23", .text = core::kCreditsLine,
                       .place = {210, 6825, 7155, 225}, .style = kDesktopText});
    // clang-format on
    drawShapes(frame, kRoomSketch);
    drawShapes(form, kSeparators);
    // The keyboard's order is set apart from the order of creation: here the left wall comes
    // before the front one and the right wall is last. A new control that takes the focus needs a
    // place in this list too.
    chainTabOrder({controls_.backBox, controls_.ceilingBox, controls_.leftBox, controls_.frontBox, controls_.floorBox,
                   controls_.rightBox, controls_.frontFactorsButton, controls_.calculateButton, controls_.quitButton,
                   controls_.reportButton, controls_.comfortButton});
    // the form keeps its size and its controls their places; the window grows by the menu bar
    const int menuHeight = menu_.bar->sizeHint().height();
    // The position is the window's own; only the width and height are used for the form.
    const QRect client = twipsRect(4200, 1575, 7650, 7155);
    form_->setGeometry(0, menuHeight, client.width(), client.height());
    // Only the bottom edge moves, by the menu's height, so the form fits exactly below the bar
    // with nothing cut off.
    setGeometry(client.adjusted(0, 0, 0, menuHeight));
    // what a secondary window should not cover: everything below the temperatures
    setProperty(kKeepClearProperty, twipsRect(105, 4410, 7365, 2745).translated(0, menuHeight));
    setAcceptDrops(true);
    controls_.backBox->setFocus();
    // Kept without a verdict, because showComfortVerdict appends one to it each time; appending to
    // the label's current description would pile verdicts up.
    differenceDescription_ = controls_.differenceResult->accessibleDescription();
    // The °C wording is kept apart as the source of every later conversion, so changing units back
    // and forth never converts an already converted text.
    siDifferenceDescription_ = differenceDescription_;
    // Has to follow the creation of the labels and boxes, while their captions are still worded in
    // °C.
    unitCaptions_.capture(form_);
}

// Changes the wording around the numbers. The numbers take their unit in
// showPlaneRadiantTemperatures, from context_.units(), when results are next shown.
void MainWindow::showUnits(core::UnitSystem units) {
    unitCaptions_.show(units);
    differenceDescription_ = captionInUnits(siDifferenceDescription_, units);
    // The verdict was worded in the earlier units, so it goes from the tooltip and the description
    // until the next result brings a new one.
    controls_.differenceResult->setToolTip(QString());
    controls_.differenceResult->setAccessibleDescription(differenceDescription_);
}

void MainWindow::createConnections() {
    connect(controls_.frontFactorsButton, &QPushButton::clicked, this, &MainWindow::frontFactorsRequested);
    connect(controls_.calculateButton, &QPushButton::clicked, this, &MainWindow::calculateRequested);
    connect(controls_.reportButton, &QPushButton::clicked, this, &MainWindow::reportRequested);
    connect(controls_.quitButton, &QPushButton::clicked, this, &MainWindow::quitRequested);
    connect(controls_.comfortButton, &QPushButton::clicked, this, &MainWindow::comfortRequested);
    // A change in one box sends the texts of all six, so a receiver gets the full set and need not
    // know which box changed.
    for (QLineEdit* box : temperatureBoxes()) {
        connect(box, &QLineEdit::textChanged, this, [this] {
            // textChanged also fires for setText, not just for typing; the flag keeps
            // setTemperatureTexts from being reported as the user's input.
            if (!showing_) emit temperaturesTyped(typedTexts());
        });
    }
}

// The callers here treat all six alike, so they do not depend on this order.
std::array<QLineEdit*, 6> MainWindow::temperatureBoxes() const {
    return {controls_.backBox, controls_.frontBox, controls_.rightBox,
            controls_.leftBox, controls_.floorBox, controls_.ceilingBox};
}

// Puts a study's texts in the boxes without announcing them. If a box ends up holding something
// other than it was given, what the boxes really hold is sent once, so the study and the screen
// agree.
void MainWindow::setTemperatureTexts(const core::SurfaceTemperatureTexts& texts) {
    // the six are shown as one: the boxes set before the last say nothing of a half-shown study
    showing_ = true;
    const auto set = [](QLineEdit* box, const std::string& text) {
        const QString shown = QString::fromStdString(text);
        // setText moves the cursor to the end and clears the undo history, even for the same text.
        // Skipping equal texts leaves a box alone when its own typing comes back to it.
        if (box->text() != shown) box->setText(shown);
    };
    set(controls_.backBox, texts.back);
    set(controls_.frontBox, texts.front);
    set(controls_.rightBox, texts.right);
    set(controls_.leftBox, texts.left);
    set(controls_.floorBox, texts.floor);
    set(controls_.ceilingBox, texts.ceiling);
    // Must be cleared before the comparison below and on every way out, or later typing would go
    // unreported.
    showing_ = false;
    if (typedTexts() != texts) emit temperaturesTyped(typedTexts());  // a box that refused the text
}

// Takes the window back to its state before any result: texts, warning marks, values and verdict.
// The units stay as chosen.
void MainWindow::reset() {
    setTemperatureTexts({});
    for (QLineEdit* box : temperatureBoxes()) {
        // An empty palette drops the colour set by markLenientReadings, and the box inherits its
        // colours again.
        box->setPalette(QPalette());
        box->setToolTip(QString());
        box->setAccessibleDescription(QString());
    }
    for (QLabel* label : {controls_.frontResult, controls_.backResult, controls_.differenceResult}) {
        label->setText(MainWindow::tr("N/D"));
    }
    controls_.differenceResult->setToolTip(QString());
    // The plain description, in the units now shown, replaces the one that ended in a verdict.
    controls_.differenceResult->setAccessibleDescription(differenceDescription_);
    controls_.backBox->setFocus();
}

// Qt shows the modified mark where the title has the placeholder [*], so the title passed in must
// contain it for the flag to be seen.
void MainWindow::showStudyTitle(const QString& title, bool modified) {
    setWindowTitle(title);
    setWindowModified(modified);
}

// No layout manages the menu bar, so its width has to follow the window here. Its height comes
// from the same size hint that createWidgets used to place the form.
void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    menu_.bar->setGeometry(0, 0, width(), menu_.bar->sizeHint().height());
}

namespace {

// The one local file a drag carries, or nothing.
QString droppedFile(const QMimeData* data) {
    // Two files dropped together count as none, rather than one being picked from them.
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    // A web link is a URL too, but has no local path and gives the empty string that both callers
    // take as a refusal.
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Unless the event is accepted here, Qt does not go on to deliver the drop, and the pointer
    // shows the refusal during the drag.
    if (!droppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    emit studyDropped(path);
}

// The texts go out just as typed, neither trimmed nor parsed, so an empty box gives an empty
// string.
core::SurfaceTemperatureTexts MainWindow::typedTexts() const {
    const auto text = [](const QLineEdit* box) { return box->text().toStdString(); };
    return {.back = text(controls_.backBox),
            .front = text(controls_.frontBox),
            .right = text(controls_.rightBox),
            .left = text(controls_.leftBox),
            .floor = text(controls_.floorBox),
            .ceiling = text(controls_.ceilingBox)};
}

// Three outcomes: view factors missing, which shows no values; an error code, which shows whatever
// values there are but no verdict; and success, which shows values and verdict. The report
// argument decides only whether a failure also opens a message box.
void MainWindow::showPlaneRadiantTemperatures(const core::PlaneRadiantTemperatures& shown, FailureReport report) {
    const core::NumberLocale locale = context_.locale();
    const core::UnitSystem units = context_.units();
    if (shown.viewFactorsMissing) {
        if (report == FailureReport::MessageBox)
            context_.dialogs.information(this, language::translated("StudyRun", core::kViewFactorsMissingTitle),
                                         language::translated("StudyRun", core::kViewFactorsMissingText));
        // With or without the message, the focus goes to the button that opens the missing step.
        controls_.frontFactorsButton->setFocus();
        return;
    }
    // Done before the error check, so boxes read leniently are marked even when the computation
    // then fails.
    markLenientReadings(locale);
    // The asymmetry has its own quantity because a difference converts without the scale's offset:
    // 10 °C is 50 °F as a temperature, but 18 °F as a difference.
    const struct {
        const std::optional<float>& value;
        QLabel* label;
        core::Quantity quantity;
    } captions[] = {{shown.front, controls_.frontResult, core::Quantity::Temperature},
                    {shown.back, controls_.backResult, core::Quantity::Temperature},
                    {shown.asymmetry, controls_.differenceResult, core::Quantity::TemperatureDifference}};
    for (const auto& [value, label, quantity] : captions) {
        // An empty value leaves its label's text as it was.
        if (value) label->setText(numberInUnits(quantity, *value, units, locale));
    }
    if (shown.errorCode) {
        if (report == FailureReport::MessageBox) reportCalcError(context_.dialogs, this, *shown.errorCode);
        return;
    }
    // Relies on the asymmetry holding a value whenever there is no error code.
    showComfortVerdict(*shown.asymmetry, locale);
}

// A mark that keeps the layout: the box's text in a warning colour, and a note for the mouse and
// for screen readers.
void MainWindow::markLenientReadings(const core::NumberLocale& locale) {
    // every box but t_pos, the one read strictly
    for (QLineEdit* box :
         {controls_.frontBox, controls_.rightBox, controls_.leftBox, controls_.floorBox, controls_.ceilingBox}) {
        // The note decides everything below: with one, the box gets the warning colour and the
        // text; without one, the colour and both texts are reset, so a corrected entry loses its
        // earlier mark.
        std::optional<QString> note = lenientNote(box->text(), locale);
        if (note) note = captionInUnits(*note, context_.units());
        QPalette palette = box->palette();
        // The normal colour comes from the window, since the box's own palette may still hold the
        // warning from the last call. The local variable hides the palette() method, hence this->.
        palette.setColor(QPalette::Text, note ? warningInk() : this->palette().color(QPalette::Text));
        box->setPalette(palette);
        box->setToolTip(note.value_or(QString()));
        box->setAccessibleDescription(note.value_or(QString()));
    }
}

// The number itself stays in the label; the verdict goes to its tooltip and, after the base
// description and a full stop, to screen readers.
void MainWindow::showComfortVerdict(float asymmetry, const core::NumberLocale& locale) {
    const ComfortVerdictText verdict = comfortVerdict(asymmetry, locale, context_.units());
    controls_.differenceResult->setToolTip(verdict.toolTip());
    controls_.differenceResult->setAccessibleDescription(differenceDescription_ + ". " + verdict.description());
}

// The event lives only during this call, so a receiver must be connected directly and decide
// before returning. If none ignores it, it stays accepted and the window closes.
void MainWindow::closeEvent(QCloseEvent* event) { emit closing(event); }

}  // namespace ui
