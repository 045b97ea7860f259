// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/comfort_window.h"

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
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "core/messages.h"
#include "ui/jobs/map_job.h"
#include "ui/platform/placement.h"
#include "ui/text/comfort_verdict.h"
#include "ui/text/number_locale.h"
#include "ui/widgets/comfort_map_view.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/element_drawing.h"

namespace ui {
namespace {

using core::AsymmetryAxis;
using core::Direction;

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

struct AxisRow {
    AsymmetryAxis axis;
    const char* valueName;
    const char* verdictName;
    const char* caption;
    const char* words;  // as the map's share names it
};

constexpr AxisRow kAxisRows[] = {
    {AsymmetryAxis::FrontBack, "lb_assimetria_frontal_posterior", "lb_veredito_frontal_posterior", "Frontal – posterior:", "frontal – posterior"},
    {AsymmetryAxis::LeftRight, "lb_assimetria_esquerda_direita",  "lb_veredito_esquerda_direita",  "Esquerda – direita:",  "esquerda – direita"},
    {AsymmetryAxis::Vertical,  "lb_assimetria_vertical",          "lb_veredito_vertical",          "Vertical (teto – piso):", "vertical (teto – piso)"},
};
// clang-format on

constexpr int kProgressDelayMs = 100;  // a map that takes longer shows its progress
constexpr int kComfortWidth = kWidestSecondaryWidth;
constexpr int kDirectionRowsPerColumn = 3;  // two columns of three faces
constexpr int kValueMinWidth = 64;          // px: "-273,15 °C" without a change of layout
constexpr QSize kDrawingMinSize{260, 110};
constexpr QSize kMapMinSize{300, 240};
constexpr QSize kWindowMinSize{320, 240};  // on a screen too small for the whole window, it scrolls
constexpr int kProgressHeight = 8;
const QString kNoValue = QStringLiteral("–");

QLabel* plainLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* captionLabel(const char* text) { return plainLabel(QString::fromUtf8(text)); }

QLabel* valueLabel(const char* name, const QString& description) {
    QLabel* label = plainLabel(kNoValue);
    label->setObjectName(name);
    label->setAccessibleDescription(description);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(kValueMinWidth);
    return label;
}

QString distanceNames(const decltype(core::StudyRoom::backDiffers)& differs) {
    static const char* const names[] = {"d1", "d2", "d3", "d4"};
    QStringList listed;
    for (size_t i = 0; i < differs.size(); ++i) {
        if (differs[i]) listed << names[i];
    }
    return listed.join(", ");
}

const AxisRow& rowOf(AsymmetryAxis axis) {
    for (const AxisRow& row : kAxisRows) {
        if (row.axis == axis) return row;
    }
    return kAxisRows[0];
}

}  // namespace

ComfortWindow::ComfortWindow(AppContext context) : context_(std::move(context)), mapJob_(new MapJob(this)) {
    setObjectName("formConforto");
    setWindowTitle(QStringLiteral("Conforto Radiante"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    createWidgets();
    createConnections();
}

ComfortWindow::~ComfortWindow() = default;

void ComfortWindow::createWidgets() {
    auto* left = new QVBoxLayout;
    left->addWidget(createDirectionsBox());
    left->addWidget(createMeanBox());
    left->addWidget(createAsymmetryBox());
    left->addWidget(createDrawing(), 1);
    auto* right = new QVBoxLayout;
    right->addWidget(createMapBox(), 1);
    right->addWidget(createCloseButton(), 0, Qt::AlignRight);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    layOutScrolling(createSituation(), columns);
    setTabOrder(controls_.mapAxis, controls_.closeButton);
    clearValues();
}

QLabel* ComfortWindow::createSituation() {
    controls_.situation = plainLabel(QString());
    controls_.situation->setObjectName("lb_situacao");
    controls_.situation->setWordWrap(true);
    controls_.situation->setMinimumHeight(2 * controls_.situation->fontMetrics().lineSpacing());
    controls_.situation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return controls_.situation;
}

QGroupBox* ComfortWindow::createDirectionsBox() {
    auto* box = new QGroupBox(QStringLiteral("Temperatura radiante plana, por face do elemento"));
    auto* grid = new QGridLayout(box);
    for (int i = 0; i < core::kDirectionCount; ++i) {
        const DirectionRow& row = kDirectionRows[i];
        QLabel* value = valueLabel(row.name, QString::fromUtf8(row.description));
        controls_.planeRadiant[static_cast<size_t>(row.direction)] = value;
        const int line = i % kDirectionRowsPerColumn, column = (i / kDirectionRowsPerColumn) * 2;
        grid->addWidget(captionLabel(row.caption), line, column);
        grid->addWidget(value, line, column + 1);
    }
    return box;
}

QGroupBox* ComfortWindow::createMeanBox() {
    auto* box = new QGroupBox(QStringLiteral("Temperatura radiante média (ISO 7726)"));
    auto* grid = new QGridLayout(box);
    controls_.meanSeated =
        valueLabel("lb_tr_sentado", QStringLiteral("Temperatura radiante média de uma pessoa sentada, em °C"));
    controls_.meanStanding =
        valueLabel("lb_tr_em_pe", QStringLiteral("Temperatura radiante média de uma pessoa em pé, em °C"));
    grid->addWidget(captionLabel("Sentado:"), 0, 0);
    grid->addWidget(controls_.meanSeated, 0, 1);
    grid->addWidget(captionLabel("Em pé:"), 0, 2);
    grid->addWidget(controls_.meanStanding, 0, 3);
    return box;
}

QGroupBox* ComfortWindow::createAsymmetryBox() {
    auto* box = new QGroupBox(QStringLiteral("Assimetrias e porcentagem de insatisfeitos (ISO 7730, ASHRAE 55)"));
    auto* grid = new QGridLayout(box);
    for (int i = 0; i < core::kAsymmetryAxisCount; ++i) {
        const AxisRow& row = kAxisRows[i];
        QLabel* value =
            valueLabel(row.valueName, QStringLiteral("Assimetria da temperatura radiante %1, em K").arg(row.words));
        QLabel* verdict = plainLabel(kNoValue);
        verdict->setObjectName(row.verdictName);
        verdict->setAccessibleDescription(
            QStringLiteral("Veredito da assimetria %1: porcentagem de insatisfeitos e limite").arg(row.words));
        // room for both kinds' lines, so a verdict never changes the window's size
        verdict->setMinimumHeight(2 * verdict->fontMetrics().lineSpacing() + verdict->fontMetrics().descent());
        verdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        controls_.asymmetry[static_cast<size_t>(row.axis)] = value;
        controls_.verdict[static_cast<size_t>(row.axis)] = verdict;
        grid->addWidget(captionLabel(row.caption), 2 * i, 0);
        grid->addWidget(value, 2 * i, 1);
        grid->addWidget(verdict, 2 * i + 1, 0, 1, 2);
    }
    return box;
}

ElementDrawing* ComfortWindow::createDrawing() {
    controls_.drawing = new ElementDrawing;
    controls_.drawing->setObjectName("desenho_elemento");
    controls_.drawing->setMinimumSize(kDrawingMinSize);
    controls_.drawing->setAccessibleName(QStringLiteral("Desenho do elemento"));
    return controls_.drawing;
}

QGroupBox* ComfortWindow::createMapBox() {
    auto* box = new QGroupBox(QStringLiteral("Mapa do piso à altura do elemento, parede frontal no alto"));
    controls_.mapAxis = new QComboBox;
    controls_.mapAxis->setObjectName("cb_mapa");
    controls_.mapAxis->setAccessibleName(QStringLiteral("Assimetria do mapa"));
    for (const AxisRow& row : kAxisRows) controls_.mapAxis->addItem(QString::fromUtf8(row.words));
    controls_.map = new ComfortMapView;
    controls_.map->setObjectName("mapa_piso");
    controls_.map->setAccessibleName(QStringLiteral("Mapa do piso"));
    controls_.map->setMinimumSize(kMapMinSize);
    controls_.mapShare = plainLabel(QString());
    controls_.mapShare->setObjectName("lb_mapa_parcela");
    controls_.mapShare->setWordWrap(true);
    controls_.mapProgress = new QProgressBar;
    controls_.mapProgress->setObjectName("pb_mapa");
    controls_.mapProgress->setAccessibleName(QStringLiteral("Cálculo do mapa"));
    controls_.mapProgress->setRange(0, core::MapGrid{}.rows);
    controls_.mapProgress->setTextVisible(false);
    controls_.mapProgress->setMaximumHeight(kProgressHeight);
    // it comes and goes without moving what is below it
    QSizePolicy keepPlace = controls_.mapProgress->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    controls_.mapProgress->setSizePolicy(keepPlace);
    controls_.mapProgress->hide();
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(controls_.mapAxis);
    layout->addWidget(controls_.map, 1);
    layout->addWidget(controls_.mapProgress);
    layout->addWidget(controls_.mapShare);
    return box;
}

QPushButton* ComfortWindow::createCloseButton() {
    controls_.closeButton = new QPushButton(QStringLiteral("Fechar"));
    controls_.closeButton->setObjectName("bt_fechar");
    controls_.closeButton->setAutoDefault(false);
    controls_.closeButton->setAccessibleDescription(QStringLiteral("Fecha esta janela"));
    return controls_.closeButton;
}

// On a screen too small for it the window shrinks and scrolls rather than leave the screen.
void ComfortWindow::layOutScrolling(QWidget* top, QLayout* columns) {
    auto* content = new QWidget;
    auto* whole = new QVBoxLayout(content);
    whole->addWidget(top);
    whole->addLayout(columns, 1);
    content->setFixedWidth(kComfortWidth);
    content->setFixedHeight(content->sizeHint().height());
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(scroll);
    setMaximumSize(content->size());
    setMinimumSize(kWindowMinSize);
    resize(content->size());
    setProperty(kMayShrinkProperty, true);
}

void ComfortWindow::createConnections() {
    connect(controls_.closeButton, &QPushButton::clicked, this, &ComfortWindow::closeRequested);
    connect(controls_.mapAxis, &QComboBox::currentIndexChanged, this, &ComfortWindow::mapAxisChosen);
    connect(mapJob_, &MapJob::finished, this, &ComfortWindow::showMap);
    connect(mapJob_, &MapJob::progressed, this, &ComfortWindow::showProgress);
}

void ComfortWindow::drawChosenMap() {
    mapAxisIndex_ = controls_.mapAxis->currentIndex();
    startMap();
}

void ComfortWindow::keepMapAxis() {
    const QSignalBlocker blocker(controls_.mapAxis);
    controls_.mapAxis->setCurrentIndex(mapAxisIndex_);
}

void ComfortWindow::refresh() {
    const core::StudyRoom studyRoom = core::studyRoomOf(context_.store);
    showSituation(studyRoom);
    shownStudy_.reset();
    mapJob_->cancel();
    stopMapProgress();
    controls_.map->clear();
    clearValues();
    if (!studyRoom.ready() || studyRoom.mismatched()) return;
    const core::ComfortAnalysis analysis = core::analyseComfort(*studyRoom.room, *studyRoom.temperatures);
    showAnalysis(analysis);
    // a room the analysis cannot take has no map either
    if (analysis.errorCode) return;
    shownStudy_ = studyRoom;
    startMap();
}

void ComfortWindow::showSituation(const core::StudyRoom& studyRoom) {
    QStringList missing;
    if (studyRoom.frontMissing && studyRoom.backMissing) {
        missing << QStringLiteral("os fatores de forma das faces frontal e posterior");
    } else if (studyRoom.frontMissing) {
        missing << QStringLiteral("os fatores de forma da face frontal");
    } else if (studyRoom.backMissing) {
        missing << QStringLiteral("os fatores de forma da face posterior");
    }
    if (studyRoom.temperaturesMissing) missing << QStringLiteral("as temperaturas radiantes planas (janela principal)");
    QString text;
    if (!missing.isEmpty()) {
        const QString last = missing.takeLast();
        const QString listed = missing.isEmpty() ? last : missing.join(", ") + QStringLiteral(" e ") + last;
        text = QStringLiteral("Para a análise, calcule antes %1.").arg(listed);
    } else if (studyRoom.mismatched()) {
        const char* const again =
            studyRoom.frontOutdated ? "a face frontal e, depois, a posterior" : "a face posterior";
        text = QStringLiteral(
                   "A face posterior foi calculada com outras distâncias (%1) que a frontal: calcule de novo %2, "
                   "para não misturar duas salas.")
                   .arg(distanceNames(studyRoom.backDiffers), QString::fromUtf8(again));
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
            const double total = static_cast<double>(first) + second;
            return a && b ? shownNumber(total, std::max(*a, *b), locale) : number(total);
        };
        text = QStringLiteral(
                   "Sala de %1 × %2 × %3 (largura × comprimento × pé-direito); elemento a %4 da parede "
                   "esquerda, %5 da frontal e %6 do piso.")
                   .arg(sum(room.left, room.right), sum(room.front, room.back), sum(room.ceiling, room.floor),
                        number(room.left), number(room.front), number(room.floor));
    }
    setSituation(text, studyRoom.ready() && !studyRoom.mismatched() ? Ink::Normal : Ink::Warning);
}

void ComfortWindow::setSituation(const QString& text, Ink ink) {
    controls_.situation->setText(text);
    QPalette palette = controls_.situation->palette();
    palette.setColor(QPalette::WindowText,
                     ink == Ink::Warning ? warningInk() : this->palette().color(QPalette::WindowText));
    controls_.situation->setPalette(palette);
}

void ComfortWindow::clearValues() {
    for (QLabel* label : controls_.planeRadiant) label->setText(kNoValue);
    controls_.meanSeated->setText(kNoValue);
    controls_.meanStanding->setText(kNoValue);
    for (QLabel* label : controls_.asymmetry) label->setText(kNoValue);
    for (QLabel* label : controls_.verdict) label->setText(kNoValue);
    ElementDrawing::Values values;
    values.fill(kNoValue);
    controls_.drawing->setValues(values);
    controls_.mapShare->clear();
    controls_.map->setAccessibleDescription(QString());
}

// Over cleared values: what the analysis reached before a failure stays shown.
void ComfortWindow::showAnalysis(const core::ComfortAnalysis& analysis) {
    const core::NumberLocale locale = context_.locale();
    const auto celsius = [&locale](float value) {
        return shownNumber(value, core::kTemperatureDecimals, locale) + QStringLiteral(" °C");
    };
    ElementDrawing::Values drawn;
    drawn.fill(kNoValue);
    for (size_t i = 0; i < analysis.directions.planeRadiant.size(); ++i) {
        if (const auto& value = analysis.directions.planeRadiant[i]) {
            controls_.planeRadiant[i]->setText(celsius(*value));
            drawn[i] = shownNumber(*value, core::kTemperatureDecimals, locale);
        }
    }
    controls_.drawing->setValues(drawn);
    QStringList drawingWords;
    for (const DirectionRow& row : kDirectionRows) {
        drawingWords << QString::fromUtf8(row.caption) + ' ' + drawn[static_cast<size_t>(row.direction)];
    }
    controls_.drawing->setAccessibleDescription(
        QStringLiteral("O elemento e a temperatura radiante plana de cada face, em °C: ") + drawingWords.join("; "));
    if (analysis.meanRadiantSeated) controls_.meanSeated->setText(celsius(*analysis.meanRadiantSeated));
    if (analysis.meanRadiantStanding) controls_.meanStanding->setText(celsius(*analysis.meanRadiantStanding));
    for (size_t i = 0; i < analysis.asymmetries.size(); ++i) {
        const auto& axis = analysis.asymmetries[i];
        if (!axis) continue;
        controls_.asymmetry[i]->setText(kelvins(axis->asymmetry.value, locale));
        QStringList lines;
        for (const core::AsymmetryVerdict& verdict : axis->verdicts) {
            lines << verdictLine(verdict, locale);
        }
        controls_.verdict[i]->setText(lines.join('\n'));
    }
    if (analysis.errorCode) {
        const core::CalcErrorMessage message = core::calcErrorMessage(*analysis.errorCode);
        setSituation(QStringLiteral("A análise parou: %1").arg(QString::fromStdString(message.text)), Ink::Warning);
    }
}

void ComfortWindow::stopMapProgress() { controls_.mapProgress->hide(); }

void ComfortWindow::startMap() {
    stopMapProgress();
    if (!shownStudy_) return;
    core::MapRequest request;
    request.room = *shownStudy_->room;
    request.kelvins = *shownStudy_->temperatures;
    request.axis = kAxisRows[std::max(0, controls_.mapAxis->currentIndex())].axis;
    request.grid = core::MapGrid{};
    controls_.mapShare->setText(QStringLiteral("Calculando o mapa…"));
    mapJob_->start(request);
    controls_.mapProgress->setValue(0);
    mapClock_.start();
}

void ComfortWindow::showProgress(int rowsDone) {
    if (!mapJob_->running() || mapClock_.elapsed() < kProgressDelayMs) return;
    controls_.mapProgress->setValue(rowsDone);
    controls_.mapProgress->show();
}

void ComfortWindow::showMap(std::shared_ptr<const MapResult> result) {
    stopMapProgress();
    const core::NumberLocale locale = context_.locale();
    controls_.map->showResult(result, locale);
    const core::MapSummary summary = core::summariseMap(result->request, result->cells);
    const QString percent = QString::number(summary.sharePercent) + " %";
    const QString text =
        summary.axis == AsymmetryAxis::Vertical
            ? QStringLiteral(
                  "%1 do piso atende ao limite da assimetria vertical (%2 com o teto mais quente, %3 "
                  "com o teto mais frio). A linha preta é o limite; o círculo, o elemento do estudo.")
                  .arg(percent, kelvins(summary.limitFirstWarmer, locale), kelvins(summary.limitOtherwise, locale))
            : QStringLiteral(
                  "%1 do piso atende ao limite de %2 (parede fria) da assimetria %3. A linha preta é o "
                  "limite; o círculo, o elemento do estudo.")
                  .arg(percent, kelvins(summary.limitOtherwise, locale), QString::fromUtf8(rowOf(summary.axis).words));
    controls_.mapShare->setText(text);
    controls_.map->setAccessibleDescription(text);
}

void ComfortWindow::closeEvent(QCloseEvent* event) {
    emit closing(event);
    // a window that goes takes its map with it
    if (event->isAccepted()) {
        mapJob_->cancel();
        stopMapProgress();
    }
}

}  // namespace ui
