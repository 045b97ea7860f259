// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/comfort_window.h"

#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "core/messages.h"
#include "core/radiant_temperature.h"
#include "core/seat_assessment.h"
#include "core/seat_map.h"
#include "language/language.h"
#include "ui/jobs/seat_map_job.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/placement.h"
#include "ui/text/comfort_verdict.h"
#include "ui/text/number_locale.h"
#include "ui/text/seat_texts.h"
#include "ui/text/unit_texts.h"
#include "ui/widgets/comfort_chart_pane.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/element_drawing.h"
#include "ui/widgets/occupant_inputs.h"
#include "ui/widgets/seat_map_view.h"
#include "ui/widgets/seat_panel.h"

namespace ui {
namespace {

using core::AsymmetryAxis;
using core::Direction;

// Builds the radiant comfort window and fills it from a study's results. showResults describes the
// room, empties the old values, shows the analysis and, when the study could be analysed, passes
// the seat to showSeat, which fills the panel and the chart and starts the floor map. The map is
// computed by mapJob_, whose signals come back to showProgress and showMap. shownStudy_ is set
// only for an analysed study, and showSeat and startMap do nothing without it. New results, a
// hidden window and an accepted close each stop a running map.
struct DirectionRow {
    Direction direction;
    const char* name;     // the control's
    const char* caption;  // the surface the face looks at
    const char* description;
};

// clang-format off
constexpr DirectionRow kDirectionRows[] = {
    {Direction::Front, "lb_trp_frontal",   QT_TRANSLATE_NOOP("ui::ComfortWindow", "Frontal:"),   QT_TRANSLATE_NOOP("ui::ComfortWindow", "Temperatura radiante plana da face voltada para a parede frontal, em °C")},
    {Direction::Back,  "lb_trp_posterior", QT_TRANSLATE_NOOP("ui::ComfortWindow", "Posterior:"), QT_TRANSLATE_NOOP("ui::ComfortWindow", "Temperatura radiante plana da face voltada para a parede posterior, em °C")},
    {Direction::Left,  "lb_trp_esquerda",  QT_TRANSLATE_NOOP("ui::ComfortWindow", "Esquerda:"),  QT_TRANSLATE_NOOP("ui::ComfortWindow", "Temperatura radiante plana da face voltada para a parede esquerda, em °C")},
    {Direction::Right, "lb_trp_direita",   QT_TRANSLATE_NOOP("ui::ComfortWindow", "Direita:"),   QT_TRANSLATE_NOOP("ui::ComfortWindow", "Temperatura radiante plana da face voltada para a parede direita, em °C")},
    {Direction::Up,    "lb_trp_teto",      QT_TRANSLATE_NOOP("ui::ComfortWindow", "Teto:"),      QT_TRANSLATE_NOOP("ui::ComfortWindow", "Temperatura radiante plana da face voltada para o teto, em °C")},
    {Direction::Down,  "lb_trp_piso",      QT_TRANSLATE_NOOP("ui::ComfortWindow", "Piso:"),      QT_TRANSLATE_NOOP("ui::ComfortWindow", "Temperatura radiante plana da face voltada para o piso, em °C")},
};

// clang-format on

// The map's quantities, in the chooser's order (core::SeatQuantity).
constexpr core::SeatQuantity kMapQuantities[] = {core::SeatQuantity::Pmv,       core::SeatQuantity::Ppd,
                                                 core::SeatQuantity::Operative, core::SeatQuantity::FrontBack,
                                                 core::SeatQuantity::LeftRight, core::SeatQuantity::Vertical};

constexpr int kProgressDelayMs = 100;  // a map that takes longer shows its progress
constexpr int kComfortWidth = kWidestSecondaryWidth;
constexpr int kDirectionRowsPerColumn = 3;  // two columns of three faces
constexpr int kValueMinWidth = 64;          // px: "-273,15 °C" without a change of layout
constexpr QSize kDrawingMinSize{260, 90};
constexpr QSize kMapMinSize{300, 220};
constexpr QSize kWindowMinSize{320, 240};  // on a screen too small for the whole window, it scrolls
constexpr int kProgressHeight = 8;
const char* const kNoValue = "–";

// QLabel by default guesses whether its text is markup; the plain format shows characters such as
// "<" as they are.
QLabel* plainLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* captionLabel(const QString& text) { return plainLabel(text); }

// The cell starts at the dash that stands for no value. Right alignment puts numbers of equal
// decimals under one another.
QLabel* valueLabel(const char* name, const QString& description) {
    QLabel* label = plainLabel(QString::fromUtf8(kNoValue));
    label->setObjectName(name);
    label->setAccessibleDescription(description);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(kValueMinWidth);
    return label;
}

// The front window's boxes the differing back distances come from: the user types those, and the
// back window takes them mirrored (its d3 is the front's d2).
QString distanceNames(const decltype(core::StudyRoom::backDiffers)& differs) {
    // Indexed by the distance's enum value, so the names must keep this order.
    static const char* const names[] = {"d1", "d2", "d3", "d4"};
    QStringList listed;
    for (const core::MirroredDistance& pair : core::kBackFromFront) {
        // The flag is looked up by the back's distance and the name by the front's: a difference
        // in the back's d3 alone lists "d2", the box the user can correct.
        if (differs[static_cast<size_t>(pair.back)]) listed << names[static_cast<size_t>(pair.front)];
    }
    // The names come out in the order of the pair table; sorting lists them from d1 to d4 whatever
    // that order is.
    listed.sort();
    return listed.join(", ");
}

}  // namespace

// The widgets must exist before createConnections takes their pointers. Connecting last also means
// that filling the quantity chooser, which changes its current index, does not count as a choice
// by the user.
ComfortWindow::ComfortWindow(AppContext context) : context_(std::move(context)), mapJob_(new SeatMapJob(this)) {
    setObjectName("formConforto");
    setWindowTitle(ComfortWindow::tr("Conforto Radiante"));
    // CustomizeWindowHint drops the default title bar buttons, leaving those listed: there is no
    // maximize button, in keeping with the maximum size set in layOutScrolling.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    createWidgets();
    createConnections();
}

ComfortWindow::~ComfortWindow() = default;

// The inputs and what the room gives on the left, beside the results on the right.
void ComfortWindow::createWidgets() {
    // Widgets and layouts are created without a parent. They get one when their layouts are
    // installed on a widget, the last of them in layOutScrolling, and Qt then deletes them with
    // the window.
    auto* left = new QVBoxLayout;
    controls_.occupant = new OccupantInputs(context_.locale);
    controls_.occupant->setUnits(context_.units);
    left->addWidget(controls_.occupant);
    left->addWidget(createFigures(), 1);
    left->addWidget(createDrawing());
    auto* right = new QVBoxLayout;
    controls_.panel = new SeatPanel;
    right->addWidget(controls_.panel);
    QGroupBox* directions = createDirectionsBox();
    right->addWidget(directions);
    right->addStretch(1);
    right->addWidget(createCloseButton(), 0, Qt::AlignRight);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* whole = new QVBoxLayout;
    whole->addWidget(createSurfaces());
    whole->addLayout(columns, 1);
    // Has to come before the tab order is set, because setTabOrder needs both of its widgets in
    // the same window.
    layOutScrolling(createSituation(), whole);
    // the switches and the export, then the map's or the chart's controls, whichever shows
    setTabOrder(controls_.figureSwitches[1], controls_.chart->pngButton());
    setTabOrder(controls_.chart->pngButton(), controls_.chart->svgButton());
    setTabOrder(controls_.chart->svgButton(), controls_.mapQuantity);
    setTabOrder(controls_.mapQuantity, controls_.chart->viewChooser());
    setTabOrder(controls_.chart->viewChooser(), controls_.chart->chartView());
    setTabOrder(controls_.chart->chartView(), controls_.closeButton);
    // Runs before the capture below: a value label that already held a text naming a unit would be
    // recorded as a fixed caption, and showUnits would later write that old value back.
    clearValues();
    // The surfaces line and the drawing's description are left out because showSituation and
    // showAnalysis put them in the study's units each time they write them.
    for (QWidget* part : {static_cast<QWidget*>(controls_.occupant), static_cast<QWidget*>(controls_.panel),
                          static_cast<QWidget*>(directions)}) {
        unitCaptions_.capture(part);
    }
}

// Changes the fixed captions alone. Values on screen keep the units they were written in until the
// results are shown again.
void ComfortWindow::showUnits(core::UnitSystem units) { unitCaptions_.show(units); }

QLabel* ComfortWindow::createSituation() {
    controls_.situation = plainLabel(QString());
    controls_.situation->setObjectName("lb_situacao");
    controls_.situation->setWordWrap(true);
    // Reserves two lines while the text is still empty, since layOutScrolling fixes the content's
    // height once, before the first sentence is set.
    controls_.situation->setMinimumHeight(2 * controls_.situation->fontMetrics().lineSpacing());
    controls_.situation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return controls_.situation;
}

QLabel* ComfortWindow::createSurfaces() {
    controls_.surfaces = plainLabel(QString());
    controls_.surfaces->setObjectName("lb_superficies");
    controls_.surfaces->setAccessibleName(ComfortWindow::tr("Temperaturas das superfícies"));
    controls_.surfaces->setWordWrap(true);
    return controls_.surfaces;
}

QGroupBox* ComfortWindow::createDirectionsBox() {
    auto* box = new QGroupBox(ComfortWindow::tr("Temperaturas radiantes (ISO 7726:1998), em °C"));
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < core::kDirectionCount; ++i) {
        const DirectionRow& row = kDirectionRows[i];
        // The table's strings are only marked for translation; tr looks them up here, when the
        // window is built, in the language then installed.
        QLabel* value = valueLabel(row.name, tr(row.description));
        // Stored by direction and not by row, because showAnalysis writes to this array with the
        // index of the analysis's own values.
        controls_.planeRadiant[static_cast<size_t>(row.direction)] = value;
        const int line = i % kDirectionRowsPerColumn, column = (i / kDirectionRowsPerColumn) * 2;
        grid->addWidget(captionLabel(tr(row.caption)), line, column);
        grid->addWidget(value, line, column + 1);
    }
    // and the mean radiant temperature of ISO 7726 under them
    controls_.meanSeated =
        valueLabel("lb_tr_sentado", ComfortWindow::tr("Temperatura radiante média de uma pessoa sentada, em °C"));
    controls_.meanStanding =
        valueLabel("lb_tr_em_pe", ComfortWindow::tr("Temperatura radiante média de uma pessoa em pé, em °C"));
    grid->addWidget(captionLabel(ComfortWindow::tr("Média, sentado:")), kDirectionRowsPerColumn, 0);
    grid->addWidget(controls_.meanSeated, kDirectionRowsPerColumn, 1);
    grid->addWidget(captionLabel(ComfortWindow::tr("Média, em pé:")), kDirectionRowsPerColumn, 2);
    grid->addWidget(controls_.meanStanding, kDirectionRowsPerColumn, 3);
    return box;
}

ElementDrawing* ComfortWindow::createDrawing() {
    controls_.drawing = new ElementDrawing;
    controls_.drawing->setObjectName("desenho_elemento");
    controls_.drawing->setMinimumSize(kDrawingMinSize);
    controls_.drawing->setAccessibleName(ComfortWindow::tr("Desenho do elemento"));
    return controls_.drawing;
}

// The map and the comfort charts share the place beside the inputs, two buttons choosing which
// shows. (A tab bar would bring hidden scroll buttons an assistive technology can still press.)
QWidget* ComfortWindow::createFigures() {
    auto* figures = new QWidget;
    controls_.figures = new QStackedWidget;
    controls_.figures->setObjectName("figuras");
    // The map has to be page 0 and the chart page 1: the page number is also the index into the
    // captions, the names and figureSwitches.
    controls_.figures->addWidget(createMapBox());
    controls_.chart = new ComfortChartPane(context_.dialogs, context_.locale);
    controls_.chart->setObjectName("painel_carta");
    controls_.figures->addWidget(controls_.chart);
    auto* switches = new QHBoxLayout;
    switches->setSpacing(0);
    const char* const captions[] = {QT_TRANSLATE_NOOP("ui::ComfortWindow", "Mapa do piso"),
                                    QT_TRANSLATE_NOOP("ui::ComfortWindow", "Carta de conforto")};
    const char* const names[] = {"bt_mostrar_mapa", "bt_mostrar_carta"};
    for (int page = 0; page < 2; ++page) {
        auto* button = new QPushButton(tr(captions[page]));
        button->setObjectName(names[page]);
        button->setCheckable(true);
        // Auto-exclusive buttons release one another only under a common parent, which both get
        // when the layout is installed on figures.
        button->setAutoExclusive(true);
        button->setAutoDefault(false);
        // Set before the connection below, so the initial choice of the map runs no handler.
        button->setChecked(page == 0);
        // toggled, not clicked: an assistive technology's toggle action emits no click
        connect(button, &QPushButton::toggled, this, [this, page](bool on) {
            // One switch emits toggled twice, off for the button released and on for the button
            // chosen; the second alone changes the page.
            if (!on) return;
            if (context_.dialogs.boxOpen()) {
                // behind an open box the switch goes back to what shows
                const int shown = controls_.figures->currentIndex();
                for (size_t i = 0; i < controls_.figureSwitches.size(); ++i) {
                    // Without the blocker, checking the button of the page on show would emit
                    // toggled and enter this handler again.
                    const QSignalBlocker blocker(controls_.figureSwitches[i]);
                    controls_.figureSwitches[i]->setChecked(static_cast<int>(i) == shown);
                }
                return;
            }
            controls_.figures->setCurrentIndex(page);
        });
        controls_.figureSwitches[static_cast<size_t>(page)] = button;
        switches->addWidget(button);
    }
    switches->addStretch(1);
    switches->addWidget(controls_.chart->exportButtons());
    auto* layout = new QVBoxLayout(figures);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(switches);
    layout->addWidget(controls_.figures, 1);
    return figures;
}

QGroupBox* ComfortWindow::createMapBox() {
    auto* box = new QGroupBox(ComfortWindow::tr("Mapa do piso à altura do elemento"));
    controls_.mapQuantity = new QComboBox;
    controls_.mapQuantity->setObjectName("cb_mapa");
    controls_.mapQuantity->setAccessibleName(ComfortWindow::tr("Grandeza do mapa"));
    // Items are added in the table's order, so an item's index is also its index in
    // kMapQuantities. drawChosenMap and showMapQuantity convert between the two on that basis.
    for (core::SeatQuantity quantity : kMapQuantities) controls_.mapQuantity->addItem(quantityName(quantity));
    auto* caption = captionLabel(ComfortWindow::tr("Grandeza do mapa:"));
    caption->setBuddy(controls_.mapQuantity);
    auto* chooser = new QHBoxLayout;
    chooser->addWidget(caption);
    chooser->addWidget(controls_.mapQuantity, 1);
    controls_.map = new SeatMapView;
    controls_.map->setObjectName("mapa_piso");
    controls_.map->setAccessibleName(ComfortWindow::tr(QT_TRANSLATE_NOOP("ui::ComfortWindow", "Mapa do piso")));
    controls_.map->setMinimumSize(kMapMinSize);
    controls_.mapShare = plainLabel(QString());
    controls_.mapShare->setObjectName("lb_mapa_parcela");
    controls_.mapShare->setWordWrap(true);
    controls_.mapProgress = new QProgressBar;
    controls_.mapProgress->setObjectName("pb_mapa");
    controls_.mapProgress->setAccessibleName(ComfortWindow::tr("Cálculo do mapa"));
    // The job reports rows done, and startMap asks for this same default grid. With another grid
    // there, the bar would stop short of its end or reach it too early.
    controls_.mapProgress->setRange(0, core::MapGrid{}.rows);
    controls_.mapProgress->setTextVisible(false);
    controls_.mapProgress->setMaximumHeight(kProgressHeight);
    // it comes and goes without moving what is below it
    QSizePolicy keepPlace = controls_.mapProgress->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    controls_.mapProgress->setSizePolicy(keepPlace);
    controls_.mapProgress->hide();
    auto* layout = new QVBoxLayout(box);
    layout->addLayout(chooser);
    layout->addWidget(controls_.map, 1);
    layout->addWidget(controls_.mapProgress);
    layout->addWidget(controls_.mapShare);
    return box;
}

QPushButton* ComfortWindow::createCloseButton() {
    controls_.closeButton = new QPushButton(ComfortWindow::tr("Fechar"));
    controls_.closeButton->setObjectName("bt_fechar");
    controls_.closeButton->setAutoDefault(false);
    controls_.closeButton->setAccessibleDescription(ComfortWindow::tr("Fecha esta janela e para o mapa em cálculo"));
    return controls_.closeButton;
}

// On a screen too small for it the window shrinks and scrolls rather than leave the screen.
void ComfortWindow::layOutScrolling(QWidget* top, QLayout* columns) {
    auto* content = new QWidget;
    auto* whole = new QVBoxLayout(content);
    whole->addWidget(top);
    whole->addLayout(columns, 1);
    content->setFixedWidth(kComfortWidth);
    // Read once, while the values are still dashes and the situation is empty, so texts set later
    // have to fit the height found here.
    content->setFixedHeight(content->sizeHint().height());
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the content. The content's layout must be installed
    // before this call, or Qt does not show the widget.
    scroll->setWidget(content);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(scroll);
    // The content has a fixed size, so a larger window would only add blank space. Between the
    // minimum and this size the scroll area brings its scroll bars.
    setMaximumSize(content->size());
    setMinimumSize(kWindowMinSize);
    resize(content->size());
    setProperty(kMayShrinkProperty, true);
}

void ComfortWindow::createConnections() {
    connect(controls_.closeButton, &QPushButton::clicked, this, &ComfortWindow::closeRequested);
    // A new choice goes to mapAxisChosen and not straight to drawChosenMap, so the chooser can be
    // ahead of the map until one of them follows the other; keepMapAxis puts the chooser back.
    connect(controls_.mapQuantity, &QComboBox::currentIndexChanged, this, &ComfortWindow::mapAxisChosen);
    connect(mapJob_, &SeatMapJob::finished, this, &ComfortWindow::showMap);
    connect(mapJob_, &SeatMapJob::progressed, this, &ComfortWindow::showProgress);
}

// Every quantity of every cell is in the map already: only the drawing changes.
void ComfortWindow::drawChosenMap() {
    // currentIndex is -1 when nothing is selected; taking 0 then keeps the table access in range.
    // The index is remembered for keepMapAxis.
    mapQuantityIndex_ = std::max(0, controls_.mapQuantity->currentIndex());
    controls_.map->setQuantity(kMapQuantities[mapQuantityIndex_]);
    // While a map is being computed, the line under it says so and must stay; showMap writes the
    // share when the result arrives.
    if (!mapJob_->running()) showShare();
}

// Answers with the quantity drawn, which may differ from the chooser's until drawChosenMap has
// run.
core::SeatQuantity ComfortWindow::mapQuantity() const { return controls_.map->quantity(); }

void ComfortWindow::showMapQuantity(core::SeatQuantity quantity) {
    const auto* found = std::find(std::begin(kMapQuantities), std::end(kMapQuantities), quantity);
    // A quantity the chooser does not offer leaves both the chooser and the map as they are.
    if (found == std::end(kMapQuantities)) return;
    {
        // Keeps a choice made by the program from reaching mapAxisChosen as if the user had made
        // it. The block ends before the drawing.
        const QSignalBlocker blocker(controls_.mapQuantity);
        controls_.mapQuantity->setCurrentIndex(static_cast<int>(found - std::begin(kMapQuantities)));
    }
    drawChosenMap();
}

// Puts the chooser back on the quantity last drawn, undoing a choice that was not carried out.
// Signals are blocked so that this does not count as another choice.
void ComfortWindow::keepMapAxis() {
    const QSignalBlocker blocker(controls_.mapQuantity);
    controls_.mapQuantity->setCurrentIndex(mapQuantityIndex_);
}

// The situation is written first because showAnalysis may replace it with the reason the analysis
// stopped. With no analysis, the situation stays above dashes and an empty map.
void ComfortWindow::showResults(const study::ComfortResults& results) {
    showSituation(results.room);
    shownStudy_.reset();
    // Comes before clearValues, since stopping a running map writes a note in the share line,
    // which clearValues then empties.
    stopMap();
    controls_.map->clear();
    clearValues();
    if (!results.analysis) return;
    showAnalysis(*results.analysis);
    // a room the analysis cannot take has no assessment nor map either
    if (!results.analysed()) return;
    // startMap reads the room and the temperatures of this study without checking them, so it may
    // be set only after the analysed test above.
    shownStudy_ = results.room;
    showSeat(results.seat);
}

// Picks one of three sentences: what is still missing, which distances differ, or the room's
// measures. The last branch dereferences the room and the temperatures, so it counts on both being
// there when nothing is missing and the faces match.
void ComfortWindow::showSituation(const core::StudyRoom& studyRoom) {
    QStringList missing;
    // With both faces missing, one phrase names them together, so the list never holds more than
    // two entries.
    if (studyRoom.frontMissing && studyRoom.backMissing) {
        missing << ComfortWindow::tr("os fatores de forma das faces frontal e posterior");
    } else if (studyRoom.frontMissing) {
        missing << ComfortWindow::tr("os fatores de forma da face frontal");
    } else if (studyRoom.backMissing) {
        missing << ComfortWindow::tr("os fatores de forma da face posterior");
    }
    if (studyRoom.temperaturesMissing)
        missing << ComfortWindow::tr("as temperaturas radiantes planas (janela principal)");
    QString text;
    const core::UnitSystem units = context_.units();
    // The dash is written first, and only the branch with a complete room replaces it. The
    // temperatures of a study shown earlier therefore cannot remain.
    controls_.surfaces->setText(captionInUnits(ComfortWindow::tr("Superfícies (°C): –"), units));
    if (!missing.isEmpty()) {
        // Two entries are joined by "e", as in "os fatores de forma da face frontal e as
        // temperaturas…"; a single entry stands alone.
        const QString last = missing.takeLast();
        const QString listed =
            missing.isEmpty() ? last : tr("%1 e %2", "the last of a list").arg(missing.join(", "), last);
        text = ComfortWindow::tr("Para a análise, calcule antes %1.").arg(listed);
    } else if (studyRoom.mismatched()) {
        // The back takes its distances from the front, so an outdated front has to be calculated
        // again before the back.
        const QString again =
            studyRoom.frontOutdated ? tr("a face frontal e, depois, a posterior") : tr("a face posterior");
        text = ComfortWindow::tr(
                   "A face posterior foi calculada com outras distâncias que a frontal (%1 na janela da parede "
                   "frontal): calcule de novo %2, para não misturar duas salas.")
                   .arg(distanceNames(studyRoom.backDiffers), again);
    } else {
        const core::NumberLocale locale = context_.locale();
        const core::Room& room = *studyRoom.room;
        // as typed, not rounded to a fixed place: a room may be measured in any unit
        const auto number = [&locale](double value) {
            return QString::fromStdString(core::formatNumber(value, locale));
        };
        // a sum to the decimals of its parts: 2,4 + 5,8 is 8,2, not the float sum's 8,200001
        const auto sum = [&locale, &number](float first, float second) {
            const std::optional<int> a = core::shownDecimals(first), b = core::shownDecimals(second);
            // Added in double, so that the addition itself brings in no further float rounding.
            const double total = static_cast<double>(first) + second;
            // The part with more decimals decides: 2,45 + 1,5 is shown with two, as 3,95. If the
            // decimals of either part cannot be told, the total is formatted like a single
            // measure.
            return a && b ? shownNumber(total, std::max(*a, *b), locale) : number(total);
        };
        text = ComfortWindow::tr(
                   "Sala de %1 × %2 × %3 (largura × comprimento × pé-direito); elemento a %4 da parede "
                   "esquerda, %5 da frontal e %6 do piso.")
                   .arg(sum(room.left, room.right), sum(room.front, room.back), sum(room.ceiling, room.floor),
                        number(room.left), number(room.front), number(room.floor));
        const core::SurfaceKelvins& t = *studyRoom.temperatures;
        const auto celsius = [&locale, units](float kelvin) {
            return fixedNumberInUnits(core::Quantity::Temperature, static_cast<double>(kelvin) - core::KELVIN_OFFSET,
                                      units, locale);
        };
        // The numbers leave celsius already in the study's units, so captionInUnits is there for
        // the unit named in the sentence.
        controls_.surfaces->setText(captionInUnits(
            ComfortWindow::tr("Superfícies (°C): frontal %1, posterior %2, esquerda %3, direita %4, teto %5, piso %6.")
                .arg(celsius(t.front), celsius(t.back), celsius(t.left), celsius(t.right), celsius(t.ceiling),
                     celsius(t.floor)),
            units));
    }
    // Normal ink needs both a ready study and matching faces.
    setSituation(text, studyRoom.ready() && !studyRoom.mismatched() ? Ink::Normal : Ink::Warning);
}

void ComfortWindow::setSituation(const QString& text, Ink ink) {
    controls_.situation->setText(text);
    QPalette palette = controls_.situation->palette();
    // Normal ink is read from the window's palette and not the label's, which may still hold the
    // warning colour of an earlier call. The local variable hides the method palette(), hence the
    // explicit this.
    palette.setColor(QPalette::WindowText,
                     ink == Ink::Warning ? warningInk() : this->palette().color(QPalette::WindowText));
    controls_.situation->setPalette(palette);
}

// Leaves the situation line and the map's drawing alone; showResults writes the first and clears
// the second itself.
void ComfortWindow::clearValues() {
    const QString none = QString::fromUtf8(kNoValue);
    for (QLabel* label : controls_.planeRadiant) label->setText(none);
    controls_.meanSeated->setText(none);
    controls_.meanStanding->setText(none);
    controls_.panel->clear(ComfortWindow::tr("A avaliação do assento espera o estudo completo."));
    ElementDrawing::Values values;
    values.fill(none);
    controls_.drawing->setValues(values);
    controls_.mapShare->clear();
    // showShare puts its sentence here as well, so it has to go together with the visible one.
    controls_.map->setAccessibleDescription(QString());
    controls_.chart->clear(ComfortWindow::tr("A carta de conforto espera o estudo completo."));
}

// Over cleared values: what the analysis reached before a failure stays shown.
void ComfortWindow::showAnalysis(const core::ComfortAnalysis& analysis) {
    const core::NumberLocale locale = context_.locale();
    const core::UnitSystem units = context_.units();
    ElementDrawing::Values drawn;
    drawn.fill(QString::fromUtf8(kNoValue));
    for (size_t i = 0; i < analysis.directions.planeRadiant.size(); ++i) {
        // A face without a value is skipped: its label keeps the dash from clearValues, and the
        // drawing the dash filled in above.
        if (const auto& value = analysis.directions.planeRadiant[i]) {
            controls_.planeRadiant[i]->setText(celsiusText(*value, locale, units));
            drawn[i] = fixedNumberInUnits(core::Quantity::Temperature, *value, units, locale);
        }
    }
    controls_.drawing->setValues(drawn);
    QStringList drawingWords;
    // Follows the table and not the array's index, so the faces are read out in the same order as
    // their labels.
    for (const DirectionRow& row : kDirectionRows) {
        drawingWords << tr(row.caption) + ' ' + drawn[static_cast<size_t>(row.direction)];
    }
    controls_.drawing->setAccessibleDescription(
        captionInUnits(ComfortWindow::tr("O elemento e a temperatura radiante plana de cada face, em °C: "), units) +
        drawingWords.join("; "));
    // Each mean is tested by itself, since an analysis that stopped midway may hold one without
    // the other.
    if (analysis.meanRadiantSeated) {
        controls_.meanSeated->setText(celsiusText(*analysis.meanRadiantSeated, locale, units));
    }
    if (analysis.meanRadiantStanding) {
        controls_.meanStanding->setText(celsiusText(*analysis.meanRadiantStanding, locale, units));
    }
    // Replaces the sentence showSituation wrote, while the values reached before the error stay in
    // place.
    if (analysis.errorCode) {
        const core::CalcErrorMessage message = core::calcErrorMessage(*analysis.errorCode, language::translatedUtf8);
        setSituation(ComfortWindow::tr("A análise parou: %1").arg(QString::fromStdString(message.text)), Ink::Warning);
    }
}

// The seat at the study's point with the occupant typed, then its map.
void ComfortWindow::showSeat(const study::SeatResults& seat) {
    if (!shownStudy_) return;
    // Stops the map of the former occupant first, so that it is not drawn beside the assessment of
    // the new one.
    stopMap();
    if (!seat.occupant) {
        QStringList bad;
        // The message names the boxes by their accessible names, so it uses the same words an
        // assistive technology reads at the box.
        for (const study::OccupantBox box : seat.badBoxes) bad << controls_.occupant->box(box)->accessibleName();
        controls_.panel->clear(ComfortWindow::tr("Corrija a entrada marcada: %1.").arg(bad.join(", ")));
        controls_.map->clear();
        controls_.mapShare->clear();
        controls_.chart->clear(ComfortWindow::tr("Corrija a entrada marcada: %1.").arg(bad.join(", ")));
        return;
    }
    const core::Occupant& occupant = *seat.occupant;
    if (!seat.assessment) {
        const core::CalcErrorMessage message =
            core::calcErrorMessage(seat.errorCode.value_or(core::kInvalidArgument), language::translatedUtf8);
        controls_.panel->clear(ComfortWindow::tr("A avaliação parou: %1").arg(QString::fromStdString(message.text)));
        controls_.map->clear();
        controls_.chart->clear(ComfortWindow::tr("A avaliação parou: %1").arg(QString::fromStdString(message.text)));
        return;
    }
    controls_.panel->showAssessment(*seat.assessment, occupant, seat.adaptive, context_.locale());
    // The chart alone needs the air temperature. Without it the panel is still filled and the map
    // below still starts.
    if (occupant.airTemperature) {
        controls_.chart->showChart(chartInput(occupant, seat.assessment->meanRadiant));
    } else {
        controls_.chart->clear(ComfortWindow::tr("Informe a temperatura do ar para ver a carta de conforto."));
    }
    startMap(occupant);
}

void ComfortWindow::stopMapProgress() { controls_.mapProgress->hide(); }

void ComfortWindow::stopMap() {
    // Asked before the cancel, while the job still counts as running. With no job running, the
    // sentence of a finished map stays.
    if (mapJob_->running()) controls_.mapShare->setText(ComfortWindow::tr("Mapa interrompido."));
    mapJob_->cancel();
    stopMapProgress();
}

void ComfortWindow::startMap(const core::Occupant& occupant) {
    stopMapProgress();
    if (!shownStudy_) return;
    // The request takes copies, so the computation does not depend on shownStudy_, which
    // showResults may reset while the job runs.
    core::SeatMapRequest request;
    request.room = *shownStudy_->room;
    request.kelvins = *shownStudy_->temperatures;
    request.occupant = occupant;
    request.grid = core::MapGrid{};
    controls_.mapShare->setText(ComfortWindow::tr("Calculando o mapa…"));
    mapJob_->start(request);
    // Clears the rows left by an earlier run. The bar stays hidden until showProgress finds that
    // this run has passed the delay.
    controls_.mapProgress->setValue(0);
    mapClock_.start();
}

void ComfortWindow::showProgress(int rowsDone) {
    // A report that arrives after the job ended or was cancelled must not bring back the bar that
    // stopMapProgress hid. In a running job, a report at 40 ms is ignored and one at 100 ms shows
    // the bar.
    if (!mapJob_->running() || mapClock_.elapsed() < kProgressDelayMs) return;
    controls_.mapProgress->setValue(rowsDone);
    controls_.mapProgress->show();
}

void ComfortWindow::showMap(std::shared_ptr<const SeatMapResult> result) {
    stopMapProgress();
    // The view has to receive the result before showShare runs, which reads it back from there.
    controls_.map->showResult(std::move(result), context_.locale());
    showShare();
}

// What the map shows of the chosen quantity, in one sentence under it.
void ComfortWindow::showShare() {
    const SeatMapResult* result = controls_.map->result();
    // With no result in the view, the line keeps its present text.
    if (!result) return;
    const QString text = mapShareText(result->cells, controls_.map->quantity(), context_.locale(), context_.units());
    controls_.mapShare->setText(text);
    // The drawing gives an assistive technology nothing to read, so the map carries the same
    // sentence as its description.
    controls_.map->setAccessibleDescription(text);
}

void ComfortWindow::closeEvent(QCloseEvent* event) {
    // Whoever handles the signal may refuse the close by ignoring the event. The answer is read
    // right after, so handlers must be connected directly, not queued.
    emit closing(event);
    // a window that goes takes its map with it
    if (event->isAccepted()) stopMap();
}

// A hidden window does not go on computing. Showing it again does not resume the map; the next
// showSeat starts a new one.
void ComfortWindow::hideEvent(QHideEvent* event) {
    stopMap();
    QWidget::hideEvent(event);
}

}  // namespace ui
