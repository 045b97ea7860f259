// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comfort_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "core/messages.h"
#include "ui/comfort_map_view.h"
#include "ui/comfort_verdict.h"
#include "ui/controls.h"
#include "ui/element_drawing.h"
#include "ui/map_job.h"
#include "ui/number_locale.h"
#include "ui/placement.h"
#include "ui/study.h"

namespace ui {
namespace {

using core::AsymmetryAxis;
using core::Direction;

// The row's place in the table decides where the label stands in the grid and when it is read out;
// direction decides its slot in controls_.planeRadiant. Rows can therefore be reordered without
// values landing on the wrong label, but there must be one for each direction.
struct DirectionRow {
    Direction direction;
    const char* name;     // the control's
    const char* caption;  // the surface the face looks at
    const char* description;
};

// clang-format off
constexpr DirectionRow kDirectionRows[] = {
    {Direction::Front, "lb_trp_frontal",   "Frontal:",   "Temperatura radiante plana da face voltada para a parede frontal, em °C"},
    {Direction::Back,  "lb_trp_posterior", "Posterior:", "Temperatura radiante plana da face voltada para a parede posterior, em °C"},
    {Direction::Left,  "lb_trp_esquerda",  "Esquerda:",  "Temperatura radiante plana da face voltada para a parede esquerda, em °C"},
    {Direction::Right, "lb_trp_direita",   "Direita:",   "Temperatura radiante plana da face voltada para a parede direita, em °C"},
    {Direction::Up,    "lb_trp_teto",      "Teto:",      "Temperatura radiante plana da face voltada para o teto, em °C"},
    {Direction::Down,  "lb_trp_piso",      "Piso:",      "Temperatura radiante plana da face voltada para o piso, em °C"},
};

// Ties an axis to its two labels and its wording. The value and verdict labels are stored by axis,
// not by the row's position.
struct AxisRow {
    AsymmetryAxis axis;
    const char* valueName;
    const char* verdictName;
    const char* caption;
    const char* words;  // as the map's share names it
};

// The order is also that of the items in the map's combo box, and startMap() uses the chosen index
// to look up the axis here. Items added to the box in another way would select the wrong axis.
constexpr AxisRow kAxisRows[] = {
    {AsymmetryAxis::FrontBack, "lb_assimetria_frontal_posterior", "lb_veredito_frontal_posterior", "Frontal – posterior:", "frontal – posterior"},
    {AsymmetryAxis::LeftRight, "lb_assimetria_esquerda_direita",  "lb_veredito_esquerda_direita",  "Esquerda – direita:",  "esquerda – direita"},
    {AsymmetryAxis::Vertical,  "lb_assimetria_vertical",          "lb_veredito_vertical",          "Vertical (teto – piso):", "vertical (teto – piso)"},
};

// How each kind is named in a verdict line.
constexpr NamedKind kKindNames[] = {
    {core::AsymmetryKind::WarmWall, "parede quente"},
    {core::AsymmetryKind::CoolWall, "parede fria"},
    {core::AsymmetryKind::WarmCeiling, "teto quente"},
    {core::AsymmetryKind::CoolCeiling, "teto frio"},
};
// clang-format on

const char* nameOf(core::AsymmetryKind kind) {
    // A kind without a row gets an empty name, so its verdict line would still appear but without
    // saying which kind it judges.
    for (const NamedKind& named : kKindNames) {
        if (named.kind == kind) return named.name;
    }
    return "";
}

// Cells along each side of the map, so a map has 200 × 200 = 40,000 cells. The progress bar counts
// finished rows and takes the same number as its maximum.
constexpr int kMapCells = 200;
// A map finished within this delay never shows the bar, which spares the user a flicker on quick
// calculations.
constexpr int kProgressDelayMs = 100;
constexpr int kProgressTickMs = 50;
constexpr int kComfortWidth = kWidestSecondaryWidth;

// Both strings are copied into the label before the function returns, so a caller may pass a
// pointer into a temporary. The label has no parent yet; the layout it is added to gives it one.
QLabel* valueLabel(const char* name, const char* description) {
    auto* label = new QLabel(QString::fromUtf8("–"));
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleDescription(QString::fromUtf8(description));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(64);
    return label;
}

QLabel* captionLabel(const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The names follow the order of the flags: {true, false, true, false} gives "d1, d3", and no
// difference gives an empty string.
QString distanceNames(const std::array<bool, 4>& differs) {
    static const char* const names[] = {"d1", "d2", "d3", "d4"};
    QStringList listed;
    for (size_t i = 0; i < differs.size(); ++i) {
        if (differs[i]) listed << names[i];
    }
    return listed.join(", ");
}

}  // namespace

// The widgets have to exist before anything is connected to them. The order also matters for the
// combo box: adding its first item changes the current index, and with no connection made yet this
// starts no map. The job and the timers are children of the window and are deleted with it.
ComfortWindow::ComfortWindow(Study& study)
    : study_(study), mapJob_(new MapJob(this)), progressDelay_(new QTimer(this)), progressTick_(new QTimer(this)) {
    setObjectName("formConforto");
    setWindowTitle(QString::fromUtf8("Conforto Radiante"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    createWidgets();
    createConnections();
}

ComfortWindow::~ComfortWindow() = default;

void ComfortWindow::createWidgets() {
    controls_.situacao = new QLabel;
    controls_.situacao->setObjectName("lb_situacao");
    controls_.situacao->setWordWrap(true);
    controls_.situacao->setTextFormat(Qt::PlainText);
    // The window's height is fixed from the size hint while this label is still empty, so two
    // lines are reserved now for the sentences that come later.
    controls_.situacao->setMinimumHeight(2 * controls_.situacao->fontMetrics().lineSpacing());
    controls_.situacao->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* directions = new QGroupBox(QString::fromUtf8("Temperatura radiante plana, por face do elemento"));
    auto* directionGrid = new QGridLayout(directions);
    for (int i = 0; i < core::kDirectionCount; ++i) {
        const DirectionRow& row = kDirectionRows[i];
        QLabel* value = valueLabel(row.name, row.description);
        controls_.planeRadiant[static_cast<size_t>(row.direction)] = value;
        // Three rows to a column, with caption and value side by side. The fifth direction, i = 4,
        // goes to row 1, with its caption in column 2 and its value in column 3.
        directionGrid->addWidget(captionLabel(row.caption), i % 3, (i / 3) * 2);
        directionGrid->addWidget(value, i % 3, (i / 3) * 2 + 1);
    }

    auto* mean = new QGroupBox(QString::fromUtf8("Temperatura radiante média (ISO 7726)"));
    auto* meanGrid = new QGridLayout(mean);
    controls_.meanSeated = valueLabel("lb_tr_sentado", "Temperatura radiante média de uma pessoa sentada, em °C");
    controls_.meanStanding = valueLabel("lb_tr_em_pe", "Temperatura radiante média de uma pessoa em pé, em °C");
    meanGrid->addWidget(captionLabel("Sentado:"), 0, 0);
    meanGrid->addWidget(controls_.meanSeated, 0, 1);
    meanGrid->addWidget(captionLabel("Em pé:"), 0, 2);
    meanGrid->addWidget(controls_.meanStanding, 0, 3);

    auto* asymmetries =
        new QGroupBox(QString::fromUtf8("Assimetrias e porcentagem de insatisfeitos (ISO 7730, ASHRAE 55)"));
    auto* asymmetryGrid = new QGridLayout(asymmetries);
    for (int i = 0; i < core::kAsymmetryAxisCount; ++i) {
        const AxisRow& row = kAxisRows[i];
        const QString description = QString::fromUtf8("Assimetria da temperatura radiante %1, em K").arg(row.words);
        // The temporary byte array lives until the end of this statement, which is long enough
        // because valueLabel() copies the text.
        QLabel* value = valueLabel(row.valueName, description.toUtf8().constData());
        auto* verdict = new QLabel(QString::fromUtf8("–"));
        verdict->setObjectName(row.verdictName);
        verdict->setTextFormat(Qt::PlainText);
        verdict->setAccessibleDescription(
            QString::fromUtf8("Veredito da assimetria %1: porcentagem de insatisfeitos e limite").arg(row.words));
        // room for both kinds' lines, so a verdict never changes the window's size
        verdict->setMinimumHeight(2 * verdict->fontMetrics().lineSpacing() + verdict->fontMetrics().descent());
        verdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        controls_.asymmetry[static_cast<size_t>(row.axis)] = value;
        controls_.verdict[static_cast<size_t>(row.axis)] = verdict;
        // Each axis takes two grid rows: caption and value above, verdict across both columns
        // below. The second axis, i = 1, uses rows 2 and 3.
        asymmetryGrid->addWidget(captionLabel(row.caption), 2 * i, 0);
        asymmetryGrid->addWidget(value, 2 * i, 1);
        asymmetryGrid->addWidget(verdict, 2 * i + 1, 0, 1, 2);
    }

    controls_.drawing = new ElementDrawing;
    controls_.drawing->setObjectName("desenho_elemento");
    controls_.drawing->setMinimumSize(260, 110);
    controls_.drawing->setAccessibleName(QString::fromUtf8("Desenho do elemento"));

    auto* mapBox = new QGroupBox(QString::fromUtf8("Mapa do piso à altura do elemento, parede frontal no alto"));
    auto* mapLayout = new QVBoxLayout(mapBox);
    controls_.mapAxis = new QComboBox;
    controls_.mapAxis->setObjectName("cb_mapa");
    controls_.mapAxis->setAccessibleName(QString::fromUtf8("Assimetria do mapa"));
    // Keeps the item index equal to the row index in kAxisRows, on which startMap() relies.
    for (const AxisRow& row : kAxisRows) controls_.mapAxis->addItem(QString::fromUtf8(row.words));
    controls_.map = new ComfortMapView;
    controls_.map->setObjectName("mapa_piso");
    controls_.map->setAccessibleName(QString::fromUtf8("Mapa do piso"));
    controls_.map->setMinimumSize(300, 240);
    controls_.mapShare = new QLabel;
    controls_.mapShare->setObjectName("lb_mapa_parcela");
    controls_.mapShare->setWordWrap(true);
    controls_.mapShare->setTextFormat(Qt::PlainText);
    controls_.mapProgress = new QProgressBar;
    controls_.mapProgress->setObjectName("pb_mapa");
    controls_.mapProgress->setAccessibleName(QString::fromUtf8("Cálculo do mapa"));
    controls_.mapProgress->setRange(0, kMapCells);
    controls_.mapProgress->setTextVisible(false);
    controls_.mapProgress->setMaximumHeight(8);
    QSizePolicy keepPlace = controls_.mapProgress->sizePolicy();
    // The hidden bar keeps its space in the layout; otherwise the map would change size each time
    // the bar came and went.
    keepPlace.setRetainSizeWhenHidden(true);
    controls_.mapProgress->setSizePolicy(keepPlace);
    controls_.mapProgress->hide();
    mapLayout->addWidget(controls_.mapAxis);
    mapLayout->addWidget(controls_.map, 1);
    mapLayout->addWidget(controls_.mapProgress);
    mapLayout->addWidget(controls_.mapShare);

    controls_.fechar = new QPushButton(QString::fromUtf8("Fechar"));
    controls_.fechar->setObjectName("bt_fechar");
    controls_.fechar->setAutoDefault(false);
    controls_.fechar->setAccessibleDescription(QString::fromUtf8("Fecha esta janela"));

    auto* left = new QVBoxLayout;
    left->addWidget(directions);
    left->addWidget(mean);
    left->addWidget(asymmetries);
    left->addWidget(controls_.drawing, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(mapBox, 1);
    right->addWidget(controls_.fechar, 0, Qt::AlignRight);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    // On a screen too small for it the window shrinks and scrolls rather than leave the screen.
    auto* content = new QWidget;
    auto* whole = new QVBoxLayout(content);
    whole->addWidget(controls_.situacao);
    whole->addLayout(columns, 1);
    content->setFixedWidth(kComfortWidth);
    // Taken after all layouts are filled, since the size hint is only then complete. With width
    // and height fixed, the scroll area shows scroll bars instead of squeezing the content.
    content->setFixedHeight(content->sizeHint().height());
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The content gets its layout and size before it is handed over, because QScrollArea does not
    // resize the widget by itself here. The scroll area takes ownership of it.
    scroll->setWidget(content);
    auto* frame = new QVBoxLayout(this);
    // Without margins, and without a frame on the scroll area, a window of exactly the content's
    // size shows all of it with no scroll bars.
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(scroll);

    setTabOrder(controls_.mapAxis, controls_.fechar);
    // Writes to the value labels, the drawing and the map, so it can run only once all of them
    // have been created.
    clearValues();
    // The window can never grow beyond its content, which would only add empty space, but it may
    // shrink to 320 × 240 and scroll.
    setMaximumSize(content->size());
    setMinimumSize(320, 240);
    resize(content->size());
    setProperty(kMayShrinkProperty, true);
}

void ComfortWindow::createConnections() {
    study_.onPressed(controls_.fechar, this, [this] { study_.hide(WindowName::formConforto); });
    connect(controls_.mapAxis, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!study_.mayAct()) {
            // chosen behind an open box: put the choice back
            const QSignalBlocker blocker(controls_.mapAxis);
            // Signals are blocked for this call because setting the index would otherwise emit
            // currentIndexChanged and run this same handler again.
            controls_.mapAxis->setCurrentIndex(mapAxisIndex_);
            return;
        }
        // Remembers the last accepted choice, which is what a later refused one is put back to.
        mapAxisIndex_ = index;
        startMap();
    });
    connect(mapJob_, &MapJob::finished, this, &ComfortWindow::showMap);
    progressDelay_->setSingleShot(true);
    progressDelay_->setInterval(kProgressDelayMs);
    connect(progressDelay_, &QTimer::timeout, this, &ComfortWindow::showProgress);
    progressTick_->setInterval(kProgressTickMs);
    // The bar asks the job for its count of rows at each tick, so the job need not report every
    // row to the window.
    connect(progressTick_, &QTimer::timeout, this, [this] { controls_.mapProgress->setValue(mapJob_->rowsDone()); });
}

// Rebuilds the whole window from the store. Everything shown before is dropped first, so an early
// return leaves dashes and an empty map and not the results of an older study.
void ComfortWindow::refresh() {
    const core::StudyRoom studyRoom = core::studyRoomOf(study_.context().store);
    showSituation(studyRoom);
    // startMap() does nothing without a shown study. Clearing it here keeps a change of axis from
    // drawing a map while the study is incomplete.
    shownStudy_.reset();
    mapJob_->cancel();
    stopMapProgress();
    controls_.map->clear();
    clearValues();
    // Also guards the next line, which dereferences the room and the temperatures. Faces computed
    // with different distances describe two different rooms, so they are not analysed together.
    if (!studyRoom.ready() || studyRoom.mismatched()) return;
    const core::ComfortAnalysis analysis = core::analyseComfort(*studyRoom.room, *studyRoom.temperatures);
    // Has to come after showSituation(), because a failed analysis replaces the sentence written
    // there with its error message.
    showAnalysis(analysis);
    // a room the analysis cannot take has no map either
    if (analysis.errorCode) return;
    // Set only after the analysis succeeded. Later changes of axis reuse this copy, so they draw
    // the same study as the values beside the map until the next refresh.
    shownStudy_ = studyRoom;
    startMap();
}

// Picks one of three messages in order of urgency: what is still to be calculated, then faces that
// do not match, then the description of the room. The first two are shown in the warning colour.
void ComfortWindow::showSituation(const core::StudyRoom& studyRoom) {
    QStringList missing;
    if (studyRoom.frontMissing && studyRoom.backMissing) {
        missing << QString::fromUtf8("os fatores de forma das faces frontal e posterior");
    } else if (studyRoom.frontMissing) {
        missing << QString::fromUtf8("os fatores de forma da face frontal");
    } else if (studyRoom.backMissing) {
        missing << QString::fromUtf8("os fatores de forma da face posterior");
    }
    if (studyRoom.temperaturesMissing)
        missing << QString::fromUtf8("as temperaturas radiantes planas (janela principal)");
    QString text;
    if (!missing.isEmpty()) {
        // The last item is taken out so that it can be joined with " e " instead of a comma. With
        // a front face and temperatures missing this gives "os fatores de forma da face frontal e
        // as temperaturas…"; a single item stands alone.
        const QString last = missing.takeLast();
        const QString listed = missing.isEmpty() ? last : missing.join(", ") + QString::fromUtf8(" e ") + last;
        text = QString::fromUtf8("Para a análise, calcule antes %1.").arg(listed);
    } else if (studyRoom.mismatched()) {
        text = QString::fromUtf8(
                   "A face posterior foi calculada com outras distâncias (%1) que a frontal: calcule de novo a face "
                   "posterior, para não misturar duas salas.")
                   .arg(distanceNames(studyRoom.backDiffers));
    } else {
        const core::NumberLocale locale = study_.context().locale();
        // Reached only when nothing is missing and the faces match, so the room is there to be
        // dereferenced.
        const core::Room& room = *studyRoom.room;
        const auto number = [&locale](double value) { return shownNumber(value, 2, locale); };
        // The ceiling height is the sum of the element's distances to the ceiling and to the
        // floor: 1.6 up and 1.1 down make 2.7.
        text = QString::fromUtf8(
                   "Sala de %1 × %2 × %3 (largura × comprimento × pé-direito); elemento a %4 da parede "
                   "esquerda, %5 da frontal e %6 do piso.")
                   .arg(number(core::floorWidth(room)), number(core::floorLength(room)),
                        number(static_cast<double>(room.up) + room.down), number(room.left), number(room.front),
                        number(room.down));
    }
    controls_.situacao->setText(text);
    // The label keeps the colour it was last given, so the normal one has to be set again once a
    // problem is solved. It is read from the window's palette, since the label's own may still
    // hold the warning colour.
    QPalette palette = controls_.situacao->palette();
    palette.setColor(QPalette::WindowText, studyRoom.ready() && !studyRoom.mismatched()
                                               ? this->palette().color(QPalette::WindowText)
                                               : warningInk());
    controls_.situacao->setPalette(palette);
}

// Puts a dash wherever a value may go and empties the map's texts. The map's picture is not
// touched here; refresh() clears it separately.
void ComfortWindow::clearValues() {
    const QString none = QString::fromUtf8("–");
    for (QLabel* label : controls_.planeRadiant) label->setText(none);
    controls_.meanSeated->setText(none);
    controls_.meanStanding->setText(none);
    for (QLabel* label : controls_.asymmetry) label->setText(none);
    for (QLabel* label : controls_.verdict) label->setText(none);
    ElementDrawing::Values values;
    values.fill(none);
    controls_.drawing->setValues(values);
    controls_.mapShare->clear();
    controls_.map->setAccessibleDescription(QString());
}

// Each value may be absent by itself, so only those present replace the dashes. An analysis that
// stopped halfway thus still shows what it had reached, followed by the reason it stopped.
void ComfortWindow::showAnalysis(const core::ComfortAnalysis& analysis) {
    clearValues();
    const core::NumberLocale locale = study_.context().locale();
    const auto celsius = [&locale](float value) { return shownNumber(value, 2, locale) + QString::fromUtf8(" °C"); };
    ElementDrawing::Values drawn;
    drawn.fill(QString::fromUtf8("–"));
    // The index is the numeric value of the Direction, the same one createWidgets() used to store
    // the labels.
    for (size_t i = 0; i < analysis.directions.planeRadiant.size(); ++i) {
        if (const auto& value = analysis.directions.planeRadiant[i]) {
            controls_.planeRadiant[i]->setText(celsius(*value));
            // The drawing gets the bare number, without the unit that the label carries.
            drawn[i] = shownNumber(*value, 2, locale);
        }
    }
    controls_.drawing->setValues(drawn);
    QStringList drawingWords;
    // Follows the table's order and not the enumeration's, so the description is read out like the
    // labels on screen. Absent values are read as a dash.
    for (const DirectionRow& row : kDirectionRows) {
        drawingWords << QString::fromUtf8(row.caption) + ' ' + drawn[static_cast<size_t>(row.direction)];
    }
    controls_.drawing->setAccessibleDescription(
        QString::fromUtf8("O elemento e a temperatura radiante plana de cada face, em °C: ") + drawingWords.join("; "));
    if (analysis.meanRadiantSeated) controls_.meanSeated->setText(celsius(*analysis.meanRadiantSeated));
    if (analysis.meanRadiantStanding) controls_.meanStanding->setText(celsius(*analysis.meanRadiantStanding));
    for (size_t i = 0; i < analysis.asymmetries.size(); ++i) {
        const auto& axis = analysis.asymmetries[i];
        if (!axis) continue;
        controls_.asymmetry[i]->setText(shownNumber(axis->asymmetry.value, 2, locale) + " K");
        QStringList lines;
        for (const core::AsymmetryVerdict& verdict : axis->verdicts) {
            lines << verdictLine(verdict, nameOf(verdict.kind), locale);
        }
        // One line per verdict; the label was given room for two when it was made.
        controls_.verdict[i]->setText(lines.join('\n'));
    }
    if (analysis.errorCode) {
        const core::CalcErrorMessage message = core::calcErrorMessage(*analysis.errorCode);
        controls_.situacao->setText(QString::fromUtf8("A análise parou: %1").arg(QString::fromStdString(message.text)));
    }
}

// Stops the delay as well as the ticks. A delay left running could bring the bar back after its
// map was finished or cancelled.
void ComfortWindow::stopMapProgress() {
    progressDelay_->stop();
    progressTick_->stop();
    controls_.mapProgress->hide();
}

// Called after a refresh and on each change of axis. A change of axis does not clear the map, so
// the previous picture stays until the new one arrives, while the text below already says that a
// map is being calculated.
void ComfortWindow::startMap() {
    stopMapProgress();
    if (!shownStudy_) return;
    core::MapRequest request;
    request.room = *shownStudy_->room;
    request.kelvins = *shownStudy_->temperatures;
    // QComboBox reports -1 when nothing is selected; max() turns that into the first axis instead
    // of reading before the table.
    request.axis = kAxisRows[std::max(0, controls_.mapAxis->currentIndex())].axis;
    request.grid = {kMapCells, kMapCells};
    controls_.mapShare->setText(QString::fromUtf8("Calculando o mapa…"));
    mapJob_->start(request);
    // The bar may still hold the rows of the last map, so it goes back to zero before it can be
    // shown again.
    controls_.mapProgress->setValue(0);
    progressDelay_->start();
}

void ComfortWindow::showProgress() {
    // The delay can run out when the job is no longer running, and then there is nothing to show.
    if (!mapJob_->running()) return;
    controls_.mapProgress->setValue(mapJob_->rowsDone());
    controls_.mapProgress->show();
    // The ticks start only with the visible bar, so a quick map causes no polling at all.
    progressTick_->start();
}

// Receives the finished map from the job. The axis is read from the result's own request and not
// from the combo box, so the text always describes the cells that are drawn.
void ComfortWindow::showMap(std::shared_ptr<const MapResult> result) {
    stopMapProgress();
    const core::NumberLocale locale = study_.context().locale();
    controls_.map->showResult(result, locale);
    const double share = core::shareMeetingLimit(result->cells);
    // Stays null if no row has the result's axis; the sentence below then leaves the axis name
    // empty.
    const AxisRow* row = nullptr;
    for (const AxisRow& candidate : kAxisRows) {
        if (candidate.axis == result->request.axis) row = &candidate;
    }
    // The share is a fraction, shown as a whole percentage: 0.874 becomes "87 %".
    const QString percent = shownNumber(share * 100, 0, locale) + " %";
    const QString text =
        result->request.axis == AsymmetryAxis::Vertical
            ? QString::fromUtf8(
                  "%1 do piso atende ao limite da assimetria vertical (5 K com o teto mais quente, 14 K "
                  "com o teto mais frio). A linha preta é o limite; o círculo, o elemento do estudo.")
                  .arg(percent)
            : QString::fromUtf8(
                  "%1 do piso atende ao limite de 10 K (parede fria) da assimetria %2. A linha preta é o "
                  "limite; o círculo, o elemento do estudo.")
                  .arg(percent, QString::fromUtf8(row ? row->words : ""));
    controls_.mapShare->setText(text);
    controls_.map->setAccessibleDescription(text);
}

void ComfortWindow::closeEvent(QCloseEvent* event) {
    answerClose(study_, WindowName::formConforto, this, event);
    // a window that goes takes its map with it
    if (event->isAccepted()) {
        mapJob_->cancel();
        stopMapProgress();
    }
}

}  // namespace ui
