// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/view_factor_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "ui/platform/dialogs.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/sketch.h"
#include "ui/widgets/twips.h"

namespace ui {
namespace {

using core::Face;

// A row with no back place of its own: the back window has it where the front window does.
constexpr Place kSameAsFront{-1, -1, -1, -1};

// A control of both windows; the back window's place and extra style are given where they differ.
struct FacedControl {
    // The full description for the front window, and the base that the back window starts from:
    // its name, texts and style are used in both.
    ControlSpec front;
    // Left out where both windows agree: lb_esq_I has no back place, so it sits at {525, 2940,
    // 645, 225} in either one.
    Place back = kSameAsFront;
    // It is ORed onto front.style, so the back window can gain a flag this way but cannot lose one
    // that the front has.
    unsigned backStyle = kPlain;  // added in the back window
};

// The back window's height and width come from the front one: only its d5 is typed.
constexpr unsigned kFromTheFront = kDisabled;

// Shared by the twelve partial factors. Each label shows its roman numeral until showPartial puts
// a number in its place.
constexpr unsigned kPartial = kRed | kCentred;

// clang-format off
// d1..d5, by core::Distance
constexpr FacedControl kDistanceRows[core::kDistanceCount] = {
    {{.name = "d1", .place = {2625, 2520, 645, 285}, .accessibleName = QT_TRANSLATE_NOOP("Controls", "d1: distância até o teto")}, {3255, 2520, 645, 285}, kFromTheFront},
    {{.name = "d2", .place = {2100, 3570, 645, 285}, .accessibleName = QT_TRANSLATE_NOOP("Controls", "d2: distância até a parede lateral à esquerda")}, {2205, 3570, 645, 285}, kFromTheFront},
    {{.name = "d3", .place = {3780, 3570, 750, 285}, .accessibleName = QT_TRANSLATE_NOOP("Controls", "d3: distância até a parede lateral à direita")}, {3885, 3570, 750, 285}, kFromTheFront},
    {{.name = "d4", .place = {2625, 4515, 645, 285}, .accessibleName = QT_TRANSLATE_NOOP("Controls", "d4: distância até o piso")}, {3255, 4515, 645, 285}, kFromTheFront},
    {{.name = "d5", .place = {630, 5040, 540, 285}, .accessibleName = QT_TRANSLATE_NOOP("Controls", "d5: distância até a parede à frente")}},
};

// Which distance each box is, in its tooltip and accessible description, by face then d1..d5: the
// back window faces the back wall, so its viewer's left is the room's right wall.
constexpr const char* kDistanceHints[2][core::kDistanceCount] = {
    {QT_TRANSLATE_NOOP("ui::ViewFactorWindow", "Distância do elemento até o teto"), QT_TRANSLATE_NOOP("ui::ViewFactorWindow", "Distância do elemento até a parede lateral esquerda"),
     QT_TRANSLATE_NOOP("ui::ViewFactorWindow", "Distância do elemento até a parede lateral direita"), QT_TRANSLATE_NOOP("ui::ViewFactorWindow", "Distância do elemento até o piso"),
     QT_TRANSLATE_NOOP("ui::ViewFactorWindow", "Distância do elemento até a parede frontal")},
    {QT_TRANSLATE_NOOP("ui::ViewFactorWindow", "Distância do elemento até o teto: a d1 da face frontal"),
     QT_TRANSLATE_NOOP("ui::ViewFactorWindow", "Distância do elemento até a parede lateral direita: a d3 da face frontal"),
     QT_TRANSLATE_NOOP("ui::ViewFactorWindow", "Distância do elemento até a parede lateral esquerda: a d2 da face frontal"),
     QT_TRANSLATE_NOOP("ui::ViewFactorWindow", "Distância do elemento até o piso: a d4 da face frontal"), QT_TRANSLATE_NOOP("ui::ViewFactorWindow", "Distância do elemento até a parede posterior")},
};

// In the order of the core's table of partial factors.
constexpr FacedControl kPartialRows[core::kPartialFactorCount] = {
    {{.name = "lb_frontal_I", .text = "I", .place = {2100, 2940, 645, 225}, .style = kPartial, .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Fator de forma parcial da parede à frente, quadrante superior esquerdo")}, {2415, 2940, 645, 225}},
    {{.name = "lb_frontal_II", .text = "II", .place = {3570, 2940, 645, 225}, .style = kPartial, .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Fator de forma parcial da parede à frente, quadrante superior direito")}, {3990, 2940, 645, 225}},
    {{.name = "lb_frontal_III", .text = "III", .place = {2100, 4200, 540, 225}, .style = kPartial, .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Fator de forma parcial da parede à frente, quadrante inferior esquerdo")}, {2415, 4200, 540, 225}},
    {{.name = "lb_frontal_IV", .text = "IV", .place = {3570, 4200, 645, 225}, .style = kPartial, .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Fator de forma parcial da parede à frente, quadrante inferior direito")}, {3990, 4200, 645, 225}},
    {{.name = "lb_teto_I", .text = "I", .place = {2100, 945, 645, 225}, .style = kPartial, .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Fator de forma parcial do teto, parte esquerda")}, {2415, 945, 645, 225}},
    {{.name = "lb_teto_II", .text = "II", .place = {3570, 945, 645, 225}, .style = kPartial, .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Fator de forma parcial do teto, parte direita")}, {3990, 945, 645, 225}},
    {{.name = "lb_piso_I", .text = "I", .place = {2100, 6090, 540, 225}, .style = kPartial, .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Fator de forma parcial do piso, parte esquerda")}, {2415, 6090, 540, 225}},
    {{.name = "lb_piso_II", .text = "II", .place = {3570, 6090, 645, 225}, .style = kPartial, .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Fator de forma parcial do piso, parte direita")}, {3990, 6090, 645, 225}},
    {{.name = "lb_esq_I", .text = "I", .place = {525, 2940, 645, 225}, .style = kPartial, .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Fator de forma parcial da parede lateral à esquerda, parte superior")}},
    {{.name = "lb_esq_II", .text = "II", .place = {525, 4200, 645, 225}, .style = kPartial, .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Fator de forma parcial da parede lateral à esquerda, parte inferior")}},
    {{.name = "lb_dir_I", .text = "I", .place = {5565, 2940, 645, 225}, .style = kPartial, .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Fator de forma parcial da parede lateral à direita, parte superior")}},
    {{.name = "lb_dir_II", .text = "II", .place = {5565, 4200, 645, 225}, .style = kPartial, .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Fator de forma parcial da parede lateral à direita, parte inferior")}},
};
// clang-format on

// The back window draws the element's projection, where the split lines cross, further right.
struct FacedShape {
    // Rectangles and the square end in a width and a height, lines in an end point: Shape1 runs
    // from x 1890 to 1890 + 2955 = 4845, while Line3 runs from x 1890 to x 4830.
    ShapeSpec front;
    int backShift = 0;  // twips added to the x coordinates in the back window
};

// The square and the upright split lines must all move by the same amount, or the square would no
// longer sit on the crossing. The square goes from 2835 to 3465 and the lines from 2940 to 3570,
// so the 105 twips between them stay.
constexpr int kMirrorShift = 630;

// Only the upright lines and the square carry a shift. The panels' outlines and the level lines at
// y 3675 have the same coordinates in both windows.
constexpr FacedShape kDrawing[] = {
    {{"Shape1", ShapeKind::Rectangle, 1890, 420, 2955, 1380}},
    {{"Shape3", ShapeKind::Rectangle, 105, 2415, 1485, 2535}},
    {{"Shape2", ShapeKind::Rectangle, 1890, 2415, 2955, 2535}},
    {{"Shape4", ShapeKind::Rectangle, 5145, 2415, 1485, 2535}},
    {{"Shape5", ShapeKind::Rectangle, 1890, 5565, 2955, 1380}},
    {{"Shape6", ShapeKind::SolidSquare, 2835, 3570, 225, 225}, kMirrorShift},
    {{"Line1", ShapeKind::Line, 2940, 420, 2940, 1785}, kMirrorShift},
    {{"Line2", ShapeKind::Line, 2940, 2415, 2940, 4935}, kMirrorShift},
    {{"Line3", ShapeKind::Line, 1890, 3675, 4830, 3675}},
    {{"Line4", ShapeKind::Line, 105, 3675, 1575, 3675}},
    {{"Line5", ShapeKind::Line, 5145, 3675, 6615, 3675}},
    {{"Line6", ShapeKind::Line, 2940, 5565, 2940, 6930}, kMirrorShift},
};

// Returns copies with the shift already applied, so that the drawing code needs to know nothing of
// faces. For the back face a shape with a shift of 0 comes out where the front has it.
std::vector<ShapeSpec> drawingOf(Face face) {
    std::vector<ShapeSpec> shapes;
    for (const FacedShape& shape : kDrawing) {
        shapes.push_back(face == Face::Back ? shape.front.shiftedRight(shape.backShift) : shape.front);
    }
    return shapes;
}

// What belongs to a face as a whole. Differences of place or style in a control that both windows
// share are kept in its FacedControl instead.
struct FaceSettings {
    const char* name;
    const char* caption;
    QRect client;  // pixels
    // Put before the number once there is a result: the caption reads "Frontal" at first and
    // "Frontal: " with the factor after showFactors.
    const char* wallPrefix;
    ControlSpec wallCaption;
    ControlSpec otherFaceButton;
    // Used as an index into the distance boxes, so the boxes from this one to d5 take part in the
    // tab order and the ones before it are left out.
    core::Distance firstTyped;  // the first box Tab reaches
};

// Both records are built on the first call, whichever face is asked for, and live until the
// program ends, so callers may keep the reference. The captions and prefixes are only marked for
// translation here; the window passes them through tr() when it uses them, which is why they carry
// its own context rather than "Controls".
const FaceSettings& settingsOf(Face face) {
    // clang-format off
    static const FaceSettings front{
        .name = "formFrontal", .caption = QT_TRANSLATE_NOOP("ui::ViewFactorWindow", "Parede Frontal - Fator de Forma"), .client = twipsRect(480, 1965, 7095, 7095),
        .wallPrefix = QT_TRANSLATE_NOOP("ui::ViewFactorWindow", "Frontal: "),
        .wallCaption = {.name = "lb_frontal", .text = QT_TRANSLATE_NOOP("Controls", "Frontal"), .place = {1890, 2100, 480, 195}, .style = kAutoSize},
        .otherFaceButton = {.name = "Command2", .text = QT_TRANSLATE_NOOP("Controls", "Parede Posterior"), .place = {5250, 5880, 1485, 435},
                            .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Abre os fatores de forma da face posterior")},
        .firstTyped = core::Distance::Up};
    // d1..d4 are the front window's, copied: only d5 takes the focus
    static const FaceSettings back{
        .name = "formPosterior", .caption = QT_TRANSLATE_NOOP("ui::ViewFactorWindow", "Parede Posterior - Fator de Forma"), .client = twipsRect(7755, 1980, 7125, 7095),
        .wallPrefix = QT_TRANSLATE_NOOP("ui::ViewFactorWindow", "Posterior: "),
        .wallCaption = {.name = "lb_pos", .text = QT_TRANSLATE_NOOP("Controls", "Posterior"), .place = {1890, 2100, 615, 195}, .style = kAutoSize},
        .otherFaceButton = {.name = "Command2", .text = QT_TRANSLATE_NOOP("Controls", "Parede Frontal"), .place = {5250, 5880, 1380, 435},
                            .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Volta aos fatores de forma da face frontal")},
        .firstTyped = core::Distance::FacingWall};
    // clang-format on
    return face == Face::Front ? front : back;
}

}  // namespace

// One class serves both faces, and face_ picks the texts, places and styles from the tables above.
// It must be set before createWidgets, which reads it, and the widgets must exist before
// createConnections, which also looks at which boxes are enabled. Afterwards the window computes
// nothing: typed distances and button clicks go out as signals, and texts, factors and failures
// come back through setDistanceText, showPartial, showFactors and showFailure.
ViewFactorWindow::ViewFactorWindow(AppContext context, Face face) : context_(std::move(context)), face_(face) {
    const FaceSettings& settings = settingsOf(face);
    setObjectName(settings.name);
    setWindowTitle(tr(settings.caption));
    // CustomizeWindowHint drops the default title bar buttons, leaving those named here. There is
    // no maximize button among them, in keeping with the fixed size set in createWidgets.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    createWidgets();
    createConnections();
}

// In the back window the room's right wall is drawn on the left: its caption lb_dir sits on the
// left beside lb_esq_I/II (which belong to the viewer's left), and lb_esq on the right.
void ViewFactorWindow::createWidgets() {
    const FaceSettings& settings = settingsOf(face_);
    // Works on a copy of the row, so the tables stay as they are. For d1 in the back window the x
    // goes from 2625 to 3255 and kDisabled is added; d5 has neither a back place nor a back style,
    // so it stays where it is and can be typed in.
    const auto faced = [this](const FacedControl& control) {
        ControlSpec row = control.front;
        if (face_ == Face::Back) {
            if (control.back != kSameAsFront) row.place = control.back;
            row.style |= control.backStyle;
        }
        return row;
    };
    // clang-format off
    controls_.ceilingCaption = createLabel(this, {.name = "lb_teto", .text = QT_TRANSLATE_NOOP("Controls", "Teto"), .place = {1890, 105, 330, 195}, .style = kAutoSize});
    controls_.leftCaption = createLabel(this, faced({{.name = "lb_esq", .text = QT_TRANSLATE_NOOP("Controls", "Lateral Esquerda"), .place = {105, 2100, 1200, 195}, .style = kAutoSize},
                                             {5145, 2100, 1200, 195}}));
    controls_.wallCaption = createLabel(this, settings.wallCaption);
    controls_.rightCaption = createLabel(this, faced({{.name = "lb_dir", .text = QT_TRANSLATE_NOOP("Controls", "Lateral Direita"), .place = {5145, 2100, 975, 195}, .style = kAutoSize},
                                             {105, 2100, 975, 195}}));
    controls_.floorCaption = createLabel(this, {.name = "lb_piso", .text = QT_TRANSLATE_NOOP("Controls", "Piso"), .place = {1890, 5250, 300, 195}, .style = kAutoSize});
    // The index is at once the core::Distance, the row in kDistanceRows and the column in
    // kDistanceHints. Changing the order of one of them without the others would put a text in the
    // wrong box.
    for (size_t i = 0; i < controls_.distances.size(); ++i) {
        controls_.distances[i] = createTextBox(this, faced(kDistanceRows[i]));
        // The back window takes the second row of hints: its d2 is described as the distance to
        // the right wall, the d3 of the front face.
        const QString hint = tr(kDistanceHints[face_ == Face::Back ? 1 : 0][i]);
        controls_.distances[i]->setToolTip(hint);
        controls_.distances[i]->setAccessibleDescription(hint);
    }
    for (size_t i = 0; i < controls_.partials.size(); ++i) controls_.partials[i] = createLabel(this, faced(kPartialRows[i]));
    controls_.total = createLabel(this, {.name = "lb_total", .place = {315, 6090, 1065, 225}, .style = kRed | kBold,
                                         .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Soma dos fatores de forma")});
    // No pointer is kept, since nothing changes this label later; the window is its parent and
    // deletes it. In the back window it sits 315 twips lower.
    createLabel(this, faced({{.name = "Label6", .text = QT_TRANSLATE_NOOP("Controls", "PD"), .place = {6720, 3255, 330, 225}, .toolTip = QT_TRANSLATE_NOOP("Controls", "Pé-direito do ambiente")},
                             {6720, 3570, 330, 225}}));
    controls_.calculateButton = createButton(this, faced({{.name = "Command1", .text = QT_TRANSLATE_NOOP("Controls", "Calcular"), .place = {5250, 5250, 1485, 435},
                                                    .toolTip = QT_TRANSLATE_NOOP("Controls", "Clique aqui para calcular os fatores de forma"),
                                                    .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Calcula os fatores de forma desta face")},
                                                   {5250, 5250, 1380, 435}}));
    controls_.otherFaceButton = createButton(this, settings.otherFaceButton);
    controls_.closeButton = createButton(this, faced({{.name = "Command3", .text = QT_TRANSLATE_NOOP("Controls", "Fechar"), .place = {5250, 6510, 1485, 435},
                                                  .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Fecha esta janela")},
                                                 {5250, 6510, 1380, 435}}));
    // clang-format on

    drawShapes(this, drawingOf(face_));
    // In the back window this leaves d5 alone before the three buttons, four stops in all; the
    // front window has its five boxes and the same three buttons. The disabled d1..d4 could not
    // take the focus anyway.
    std::vector<QWidget*> tabOrder(controls_.distances.begin() + static_cast<int>(settings.firstTyped),
                                   controls_.distances.end());
    tabOrder.insert(tabOrder.end(), {controls_.calculateButton, controls_.otherFaceButton, controls_.closeButton});
    chainTabOrder(tabOrder);
    setGeometry(settings.client);
    // The client area is fixed because every control and shape has an absolute place and nothing
    // would move or grow with the window.
    setFixedSize(settings.client.size());
    // The list cannot be empty, as the buttons are always in it. The focus starts in d1 for the
    // front face and in d5 for the back one.
    tabOrder.front()->setFocus();
}

// The buttons only pass the request on: even "Fechar" closes nothing by itself, and the receiver
// of closeRequested has to do it.
void ViewFactorWindow::createConnections() {
    connect(controls_.calculateButton, &QPushButton::clicked, this, &ViewFactorWindow::calculateRequested);
    connect(controls_.otherFaceButton, &QPushButton::clicked, this, &ViewFactorWindow::otherFaceRequested);
    connect(controls_.closeButton, &QPushButton::clicked, this, &ViewFactorWindow::closeRequested);
    // An assistive technology can still set the text of a disabled box: the back window's copied
    // d1..d4 keep what the study gave them.
    for (size_t i = 0; i < controls_.distances.size(); ++i) {
        QLineEdit* box = controls_.distances[i];
        const auto distance = static_cast<core::Distance>(i);
        // Tested once, while the window is being built: a box enabled or disabled later would keep
        // the handler it got here. textChanged also fires for setText, unlike textEdited, so a
        // text put in by setDistanceText is announced through distanceTyped as well.
        if (box->isEnabled()) {
            // the box's text, not the signal's: a text the box mended is changed again before this runs
            connect(box, &QLineEdit::textChanged, this,
                    [this, box, distance] { emit distanceTyped(distance, box->text()); });
            continue;
        }
        // Putting the given text back fires textChanged again, and that second call finds the
        // texts equal and stops. Before the first setDistanceText the given text is a null
        // QString, which compares equal to an empty one, so the box is held empty until then.
        connect(box, &QLineEdit::textChanged, this, [this, box, i](const QString& text) {
            if (text != givenTexts_[i]) box->setText(givenTexts_[i]);
        });
    }
}

void ViewFactorWindow::setDistanceText(core::Distance distance, const QString& text) {
    // Must come before setText, whose textChanged runs the handlers at once. If a disabled d1 went
    // from "3" to "2" with the old text still stored here, its handler would see "2" as foreign
    // and put "3" back.
    givenTexts_[static_cast<size_t>(distance)] = text;
    QLineEdit* box = distanceBox(distance);
    // Setting an equal text would still move the cursor to the end and clear the undo history,
    // which would disturb someone typing. The test also ends the round trip when a receiver of
    // distanceTyped hands the same text back.
    if (box->text() != text) box->setText(text);
}

QLineEdit* ViewFactorWindow::distanceBox(core::Distance distance) const {
    return controls_.distances[static_cast<size_t>(distance)];
}

// The index is the row in kPartialRows and is not checked: it must lie from 0 to
// kPartialFactorCount - 1, since a negative one would turn into a huge size_t. The number replaces
// the roman numeral, and the label keeps its placed size.
void ViewFactorWindow::showPartial(int index, float value) {
    controls_.partials[static_cast<size_t>(index)]->setText(
        shownNumber(value, core::kFactorDecimals, context_.locale()));
}

void ViewFactorWindow::showFailure(core::ErrorCode code) { reportCalcError(context_.dialogs, this, code); }

// Fills the six captions from one result. The left factor goes to lb_esq and the right one to
// lb_dir in both windows, so in the back window, where those captions have changed sides, the left
// factor appears on the right of the drawing.
void ViewFactorWindow::showFactors(const core::WallFactors& result) {
    // Read once, so that all six numbers are written in the same format.
    const core::NumberLocale locale = context_.locale();
    const core::FactorSet& filed = result.filed;
    const struct {
        QLabel* label;
        const char* prefix;
        float value;
    } captions[] = {
        {controls_.total, "Total = ", result.total},
        {controls_.ceilingCaption, QT_TRANSLATE_NOOP("ui::ViewFactorWindow", "Teto: "), filed.ceiling},
        {controls_.floorCaption, QT_TRANSLATE_NOOP("ui::ViewFactorWindow", "Piso: "), filed.floor},
        {controls_.leftCaption, QT_TRANSLATE_NOOP("ui::ViewFactorWindow", "Lat. Esq.: "), filed.left},
        {controls_.rightCaption, QT_TRANSLATE_NOOP("ui::ViewFactorWindow", "Lat. Dir.: "), filed.right},
        {controls_.wallCaption, settingsOf(face_).wallPrefix, filed.wall},
    };
    for (const auto& caption : captions) {
        // The whole text is built anew from the prefix, so a second calculation replaces the
        // earlier number instead of adding to it. "Total = " is not marked for translation, and
        // tr() returns a text it has no translation for unchanged.
        caption.label->setText(tr(caption.prefix) + shownNumber(caption.value, core::kFactorDecimals, locale));
        // Has to follow setText: "Teto: " with its number is longer than the bare "Teto" the
        // caption was created with.
        fitLabel(caption.label);
    }
}

// The base class is not called, and the event arrives accepted, so with no receiver the window
// simply closes. The pointer is good only during this call: a receiver that wants to ignore the
// event must be connected directly, not through a queue.
void ViewFactorWindow::closeEvent(QCloseEvent* event) { emit closing(event); }

}  // namespace ui
