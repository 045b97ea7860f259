/*
 * Builds one window for each face of an element from shared tables of controls and shapes, and
 * shows the view factors computed from the distances typed in it. The constructor picks the rows
 * for its face, creates the widgets and keeps them in a hash by name, through which later code
 * reaches them. Calculating reads the boxes as text, hands them to the core and writes the answers
 * into the labels. The two windows find each other through the registry: the front one owns d1 to
 * d4 and pushes them mirrored into the back one, while d5 belongs to each window separately.
 */
#include "view_factor_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

#include "controls.h"
#include "core/calc_error.h"
#include "dialogs.h"
#include "sketch.h"
#include "twips.h"
#include "window_registry.h"

namespace ui {
namespace {

using core::Face;

// One bit per window, so a row can belong to either or both: controlsOf keeps a row when its bits
// overlap the face's own bit, and kBoth (3) overlaps both.
enum FaceMask : unsigned { kFront = 1, kBack = 2, kBoth = 3 };

// A control of either window; the back window's place is given where it differs.
struct FacedControl {
    // FaceMask bits of the windows that contain this control.
    unsigned faces;
    // The whole row as the front window uses it. For a kBack row it is also the back window's own
    // row, since only the place can be overridden.
    ControlSpec front;
    Place back;
};

// Marks a row whose place is the one in its front spec. controlsOf tests only left, so a real back
// place must have a left of zero or more.
constexpr Place kSame{-1, -1, -1, -1};

// Indexed by the numeric value of core::Distance in distanceBox, so the order here must follow
// that enumeration. The same names must appear in kControls as text boxes.
constexpr const char* kDistanceBoxes[] = {"d1", "d2", "d3", "d4", "d5"};

// The label of each partial factor, in the order of the core's table.
constexpr const char* kPartialLabels[core::kPartialFactorCount] = {
    "lb_frontal_I", "lb_frontal_II", "lb_frontal_III", "lb_frontal_IV", "lb_teto_I", "lb_teto_II",
    "lb_piso_I",    "lb_piso_II",    "lb_esq_I",       "lb_esq_II",     "lb_dir_I",  "lb_dir_II"};

// In the back window the room's right wall is drawn on the left: its caption lb_dir sits on the
// left beside lb_esq_I/II (which belong to the viewer's left), and lb_esq on the right.
constexpr FacedControl kControls[] = {
    {kBoth, {"lb_teto", ControlKind::AutoLabel, "Teto", {1890, 105, 330, 195}}, kSame},
    {kBoth, {"lb_esq", ControlKind::AutoLabel, "Lateral Esquerda", {105, 2100, 1200, 195}}, {5145, 2100, 1200, 195}},
    {kFront, {"lb_frontal", ControlKind::AutoLabel, "Frontal", {1890, 2100, 480, 195}}, kSame},
    {kBack, {"lb_pos", ControlKind::AutoLabel, "Posterior", {1890, 2100, 615, 195}}, kSame},
    {kBoth, {"lb_dir", ControlKind::AutoLabel, "Lateral Direita", {5145, 2100, 975, 195}}, {105, 2100, 975, 195}},
    {kBoth, {"lb_piso", ControlKind::AutoLabel, "Piso", {1890, 5250, 300, 195}}, kSame},
    {kBoth, {"d1", ControlKind::TextBox, "d1", {2625, 2520, 645, 285}, kPlain, nullptr, nullptr,
             "d1: distância até o teto"}, {3255, 2520, 645, 285}},
    {kBoth, {"d2", ControlKind::TextBox, "d2", {2100, 3570, 645, 285}, kPlain, nullptr, nullptr,
             "d2: distância até a parede lateral à esquerda"}, {2205, 3570, 645, 285}},
    {kBoth, {"d3", ControlKind::TextBox, "d3", {3780, 3570, 750, 285}, kPlain, nullptr, nullptr,
             "d3: distância até a parede lateral à direita"}, {3885, 3570, 750, 285}},
    {kBoth, {"d4", ControlKind::TextBox, "d4", {2625, 4515, 645, 285}, kPlain, nullptr, nullptr,
             "d4: distância até o piso"}, {3255, 4515, 645, 285}},
    {kBoth, {"d5", ControlKind::TextBox, "d5", {630, 5040, 540, 285}, kPlain, nullptr, nullptr,
             "d5: distância até a parede à frente"}, kSame},
    {kBoth, {"lb_frontal_I", ControlKind::Label, "I", {2100, 2940, 645, 225}, kRed | kCentred, nullptr, nullptr, nullptr,
             "Fator de forma parcial da parede à frente, quadrante superior esquerdo"}, {2415, 2940, 645, 225}},
    {kBoth, {"lb_frontal_II", ControlKind::Label, "II", {3570, 2940, 645, 225}, kRed | kCentred, nullptr, nullptr, nullptr,
             "Fator de forma parcial da parede à frente, quadrante superior direito"}, {3990, 2940, 645, 225}},
    {kBoth, {"lb_frontal_III", ControlKind::Label, "III", {2100, 4200, 540, 225}, kRed | kCentred, nullptr, nullptr, nullptr,
             "Fator de forma parcial da parede à frente, quadrante inferior esquerdo"}, {2415, 4200, 540, 225}},
    {kBoth, {"lb_frontal_IV", ControlKind::Label, "IV", {3570, 4200, 645, 225}, kRed | kCentred, nullptr, nullptr, nullptr,
             "Fator de forma parcial da parede à frente, quadrante inferior direito"}, {3990, 4200, 645, 225}},
    {kBoth, {"lb_teto_I", ControlKind::Label, "I", {2100, 945, 645, 225}, kRed | kCentred, nullptr, nullptr, nullptr,
             "Fator de forma parcial do teto, parte esquerda"}, {2415, 945, 645, 225}},
    {kBoth, {"lb_teto_II", ControlKind::Label, "II", {3570, 945, 645, 225}, kRed | kCentred, nullptr, nullptr, nullptr,
             "Fator de forma parcial do teto, parte direita"}, {3990, 945, 645, 225}},
    {kBoth, {"lb_piso_I", ControlKind::Label, "I", {2100, 6090, 540, 225}, kRed | kCentred, nullptr, nullptr, nullptr,
             "Fator de forma parcial do piso, parte esquerda"}, {2415, 6090, 540, 225}},
    {kBoth, {"lb_piso_II", ControlKind::Label, "II", {3570, 6090, 645, 225}, kRed | kCentred, nullptr, nullptr, nullptr,
             "Fator de forma parcial do piso, parte direita"}, {3990, 6090, 645, 225}},
    {kBoth, {"lb_esq_I", ControlKind::Label, "I", {525, 2940, 645, 225}, kRed | kCentred, nullptr, nullptr, nullptr,
             "Fator de forma parcial da parede lateral à esquerda, parte superior"}, kSame},
    {kBoth, {"lb_esq_II", ControlKind::Label, "II", {525, 4200, 645, 225}, kRed | kCentred, nullptr, nullptr, nullptr,
             "Fator de forma parcial da parede lateral à esquerda, parte inferior"}, kSame},
    {kBoth, {"lb_dir_I", ControlKind::Label, "I", {5565, 2940, 645, 225}, kRed | kCentred, nullptr, nullptr, nullptr,
             "Fator de forma parcial da parede lateral à direita, parte superior"}, kSame},
    {kBoth, {"lb_dir_II", ControlKind::Label, "II", {5565, 4200, 645, 225}, kRed | kCentred, nullptr, nullptr, nullptr,
             "Fator de forma parcial da parede lateral à direita, parte inferior"}, kSame},
    {kBoth, {"lb_total", ControlKind::Label, "", {315, 6090, 1065, 225}, kRed | kBold, nullptr, nullptr, nullptr,
             "Soma dos fatores de forma"}, kSame},
    {kBoth, {"Label6", ControlKind::Label, "PD", {6720, 3255, 330, 225}, kPlain, nullptr, "Pé-direito do ambiente"},
     {6720, 3570, 330, 225}},
    {kBoth, {"Command1", ControlKind::Button, "Calcular", {5250, 5250, 1485, 435}, kPlain, nullptr,
             "Clique aqui para calcular os fatores de forma", nullptr,
             "Calcula os fatores de forma desta face"},
     {5250, 5250, 1380, 435}},
    {kFront, {"Command2", ControlKind::Button, "Parede Posterior", {5250, 5880, 1485, 435}, kPlain, nullptr, nullptr,
              nullptr, "Abre os fatores de forma da face posterior"}, kSame},
    {kBack, {"Command2", ControlKind::Button, "Parede Frontal", {5250, 5880, 1380, 435}, kPlain, nullptr, nullptr,
             nullptr, "Volta aos fatores de forma da face frontal"}, kSame},
    {kBoth, {"Command3", ControlKind::Button, "Fechar", {5250, 6510, 1485, 435}, kPlain, nullptr, nullptr,
             nullptr, "Fecha esta janela"}, {5250, 6510, 1380, 435}},
};

// The back window draws the element's projection, where the split lines cross, further right.
struct FacedShape {
    // Coordinates in twips. A line holds its two end points, while a rectangle or square holds
    // left, top, width and height.
    ShapeSpec front;
    int backShift = 0;  // twips added to the x coordinates in the back window
};

// Moves the vertical split lines from x = 2940 to 3570 and the small square from 2835 to 3465, so
// that they still meet in the back window.
constexpr int kMirrorShift = 630;

// Rows without a second value keep a shift of 0: the five outlines and the horizontal split lines
// stand at the same place in both windows.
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

// Works on copies of the table rows, so the constant table serves both faces.
std::vector<ShapeSpec> drawingOf(Face face) {
    std::vector<ShapeSpec> shapes;
    for (const FacedShape& shape : kDrawing) {
        ShapeSpec row = shape.front;
        if (face == Face::Back) {
            row.a += shape.backShift;
            // For a line c is the second end's x and has to move with the first, or the line would
            // slant. For a rectangle or square c is a width, and adding the shift would stretch
            // it.
            if (row.kind == ShapeKind::Line) row.c += shape.backShift;
        }
        shapes.push_back(row);
    }
    return shapes;
}

// What differs between the two windows besides their controls and drawing. The name becomes the
// object name, and the wall label and prefix say where the facing wall's factor is written.
struct FaceSettings {
    const char* name;
    const char* caption;
    QRect client;  // pixels
    const char* wallLabel;
    const char* wallPrefix;
    std::vector<const char*> tabOrder;
};

// Both settings are built on the first call and live until the program ends, so callers may hold
// the returned reference. The back window's tab order leaves out d1 to d4 because controlsOf
// disables them there.
const FaceSettings& settingsOf(Face face) {
    static const FaceSettings front{"formFrontal", "Parede Frontal - Fator de Forma", twipsRect(480, 1965, 7095, 7095),
                                    "lb_frontal", "Frontal: ",
                                    {"d1", "d2", "d3", "d4", "d5", "Command1", "Command2", "Command3"}};
    static const FaceSettings back{"formPosterior", "Parede Posterior - Fator de Forma", twipsRect(7755, 1980, 7125, 7095),
                                   "lb_pos", "Posterior: ", {"d5", "Command1", "Command2", "Command3"}};
    return face == Face::Front ? front : back;
}

// Turns the shared table into the rows of one window: filters by face, applies the back place
// where one is given, and disables the boxes that the front window fills.
std::vector<ControlSpec> controlsOf(Face face) {
    const unsigned mask = face == Face::Front ? kFront : kBack;
    std::vector<ControlSpec> rows;
    for (const FacedControl& control : kControls) {
        // Command2 has one row per face, with different texts. Filtering leaves one of them in
        // each window, so the name stays unique among the controls looked up by it.
        if (!(control.faces & mask)) continue;
        ControlSpec row = control.front;
        if (face == Face::Back && control.back.left >= 0) row.place = control.back;
        // the back window's height and width come from the front one
        if (face == Face::Back && row.kind == ControlKind::TextBox && std::string_view(row.name) != "d5") {
            // Added to the row's existing style bits rather than replacing them. A disabled box
            // refuses typing but still takes setText, which is how copyGeometryToBack fills it.
            row.style |= kDisabled;
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

// The controls must exist before the tab order, the focus and the connections, because all three
// look them up by name. Filling the boxes is left to runCreationStep, which needs the registry to
// know this window already.
ViewFactorWindow::ViewFactorWindow(WindowRegistry& registry, Face face) : registry_(registry), face_(face) {
    const FaceSettings& settings = settingsOf(face);
    setObjectName(settings.name);
    setWindowTitle(QString::fromUtf8(settings.caption));
    // The hints are listed one by one to leave out a maximize button, in keeping with the fixed
    // size set below.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    const std::vector<ControlSpec> rows = controlsOf(face);
    controls_ = buildControls(this, rows);
    drawShapes(this, drawingOf(face));
    // Links neighbours in pairs: d1 to d2, d2 to d3 and so on. Writing i + 1 < size instead of i <
    // size - 1 avoids unsigned wrap-around if a list were empty.
    for (size_t i = 0; i + 1 < settings.tabOrder.size(); ++i) {
        setTabOrder(controls_.value(settings.tabOrder[i]), controls_.value(settings.tabOrder[i + 1]));
    }
    setGeometry(settings.client);
    setFixedSize(settings.client.size());
    // The first entry is a box the user can edit: d1 in the front window, d5 in the back one.
    controls_.value(settings.tabOrder.front())->setFocus();
    createConnections();
}

void ViewFactorWindow::createConnections() {
    // The cast is unchecked and an unknown name yields null, so each name used here must stay in
    // kControls as a button.
    const auto button = [this](const char* name) { return static_cast<QPushButton*>(controls_.value(name)); };
    connect(button("Command1"), &QPushButton::clicked, this, &ViewFactorWindow::calculate);
    connect(button("Command2"), &QPushButton::clicked, this, &ViewFactorWindow::switchWindow);
    connect(button("Command3"), &QPushButton::clicked, this, [this] { registry_.hide(windowNameOf(face_)); });
}

// Turns a core distance into its text box through kDistanceBoxes. The cast relies on that table
// naming text boxes only.
QLineEdit* ViewFactorWindow::distanceBox(core::Distance distance) const {
    return static_cast<QLineEdit*>(controls_.value(kDistanceBoxes[static_cast<size_t>(distance)]));
}

QLabel* ViewFactorWindow::label(std::string_view name) const {
    // A string_view need not end in a zero byte, so its length is passed along with the pointer.
    return static_cast<QLabel*>(controls_.value(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
}

// For the back window this goes through the front one, whose copyGeometryToBack asks the registry
// for the back window again. It therefore has to run after registration, not from the constructor.
void ViewFactorWindow::runCreationStep() {
    if (face_ == Face::Back) registry_.viewFactorWindow(Face::Front).copyGeometryToBack();
    for (const char* name : kDistanceBoxes) {
        // The boxes are created showing their own names, such as "d5", which must go before the
        // user types. The back's d1 to d4 are skipped, as clearing them would undo the copy just
        // made.
        if (face_ == Face::Front || std::string_view(name) == "d5") static_cast<QLineEdit*>(controls_.value(name))->clear();
    }
}

// Reads from this window's boxes and writes to the back's, so it must be called on the front
// window.
void ViewFactorWindow::copyGeometryToBack() {
    using core::Distance;
    ViewFactorWindow& back = registry_.viewFactorWindow(Face::Back);
    // Seen from behind, left and right change places: a front d2 of 1,50 and d3 of 2,00 arrive as
    // 2,00 and 1,50, if d2 is the left distance as its tooltip says. Up and down stay as they are,
    // and d5 has no entry because each face has its own.
    const struct {
        Distance to, from;
    } copies[] = {{Distance::Up, Distance::Up},
                  {Distance::ViewerLeft, Distance::ViewerRight},
                  {Distance::ViewerRight, Distance::ViewerLeft},
                  {Distance::Down, Distance::Down}};
    // Copies the text as typed, without converting it, so an empty or malformed entry reaches the
    // back window unchanged and is judged when that window calculates.
    for (const auto& copy : copies) back.distanceBox(copy.to)->setText(distanceBox(copy.from)->text());
}

// The front refreshes the back's boxes before computing, so they follow the geometry in use even
// if the calculation then fails. The back computes from the boxes it already holds.
void ViewFactorWindow::calculate() {
    if (face_ == Face::Front) copyGeometryToBack();
    computeWallFactors();
}

// Going to the back copies the distances again, so edits made in the front since the last copy
// appear there without pressing calculate. Going to the front copies nothing, because the back
// holds no geometry of its own except d5.
void ViewFactorWindow::switchWindow() {
    if (face_ == Face::Front) {
        registry_.show(WindowName::formPosterior);
        copyGeometryToBack();
    } else {
        registry_.show(WindowName::formFrontal);
    }
}

void ViewFactorWindow::computeWallFactors() {
    AppContext& context = registry_.context();
    const core::NumberLocale locale = context.locale();
    // The returned view points into the buffer the lambda owns, so it is valid only until the next
    // call. A reader has to finish with one distance before asking for another.
    const auto textOf = [this, buffer = std::string()](core::Distance d) mutable -> std::string_view {
        buffer = distanceBox(d)->text().toStdString();
        return buffer;
    };
    // Called by the core with the index of a partial factor, which selects the label, so
    // kPartialLabels must keep the core's order.
    const auto showPartial = [this, &locale](int index, float value) {
        label(kPartialLabels[static_cast<size_t>(index)])->setText(shownNumber(value, 4, locale));
    };
    const core::WallFactors result =
        core::computeWallFactors(core::textSource(textOf, locale), face_, context.store, showPartial);
    // Returning here leaves the total and the surface captions with their earlier text, since only
    // showSurfaceFactors writes them.
    if (result.errorCode) {
        reportCalcError(context.dialogs, this, *result.errorCode);
        return;
    }
    showSurfaceFactors(result, locale);
}

// The total comes from the result itself and the five surfaces from its filed set. The wall's row
// takes its label and prefix from the settings, because lb_frontal exists only in the front window
// and lb_pos only in the back one.
void ViewFactorWindow::showSurfaceFactors(const core::WallFactors& result, const core::NumberLocale& locale) {
    const core::FactorSet& filed = result.filed;
    const FaceSettings& settings = settingsOf(face_);
    const struct {
        const char* label;
        const char* prefix;
        float value;
    } captions[] = {
        {"lb_total", "Total = ", result.total},
        {"lb_teto", "Teto: ", filed.ceiling},
        {"lb_piso", "Piso: ", filed.floor},
        {"lb_esq", "Lat. Esq.: ", filed.left},
        {"lb_dir", "Lat. Dir.: ", filed.right},
        {settings.wallLabel, settings.wallPrefix, filed.wall},
    };
    for (const auto& caption : captions) {
        QLabel* target = label(caption.label);
        target->setText(QString::fromUtf8(caption.prefix) + shownNumber(caption.value, 4, locale));
        // The prefix with its number is longer than the caption the label was created with, so its
        // size is adjusted after each change of text.
        fitLabel(target);
    }
}

// While the program runs, closing only hides the window, so its texts and results are there when
// it is shown again. Once closingApp is set the close is accepted and the registry drops its
// entry.
void ViewFactorWindow::closeEvent(QCloseEvent* event) {
    if (!registry_.context().store.closingApp) {
        event->ignore();
        registry_.hide(windowNameOf(face_));
        return;
    }
    event->accept();
    registry_.forget(windowNameOf(face_));
}

}  // namespace ui
