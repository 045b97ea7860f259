// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/comfort_chart_pane.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScatterSeries>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolTip>
#include <QVBoxLayout>

#include "core/messages.h"
#include "language/language.h"
#include "studyfile/checked_write.h"
#include "ui/platform/dialogs.h"

namespace ui {
namespace {

// Shows one comfort chart at a time, with a sentence about it and buttons that export it. An input
// is kept in input_, draw() turns it and the chosen view into content_, and the chart, the
// sentence, the hover text and the exported file all come from that same content_. While the pane
// is hidden only stale_ is set, and showEvent() does the drawing later. A view change or an export
// is refused while dialogs_ reports an open box.
constexpr QSize kChartMinSize{300, 250};

// The chart asks for no more room than the map beside it: the window keeps its size.
class CompactChartView final : public QChartView {
public:
    QSize sizeHint() const override { return kChartMinSize; }
};

}  // namespace

ComfortChartPane::ComfortChartPane(Dialogs& dialogs, LocaleProvider locale, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), locale_(std::move(locale)) {
    view_ = new QComboBox;
    view_->setObjectName("cb_carta");
    view_->setAccessibleName(ComfortChartPane::tr("Vista da carta"));
    auto* caption = new QLabel(ComfortChartPane::tr("Vista:"));
    caption->setBuddy(view_);
    chart_ = new CompactChartView;
    chart_->setObjectName("carta_conforto");
    chart_->setAccessibleName(ComfortChartPane::tr("Carta de conforto"));
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setMinimumSize(kChartMinSize);
    chart_->setFocusPolicy(Qt::StrongFocus);
    summary_ = new QLabel;
    summary_->setObjectName("lb_carta_resumo");
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    png_ = new QPushButton(ComfortChartPane::tr("PNG…"));
    png_->setObjectName("bt_carta_png");
    png_->setAccessibleName(ComfortChartPane::tr("Exportar a carta em PNG"));
    png_->setToolTip(ComfortChartPane::tr("Exportar a carta em PNG"));
    png_->setAccessibleDescription(ComfortChartPane::tr("Salva a carta como imagem PNG"));
    svg_ = new QPushButton(ComfortChartPane::tr("SVG…"));
    svg_->setObjectName("bt_carta_svg");
    svg_->setAccessibleName(ComfortChartPane::tr("Exportar a carta em SVG"));
    svg_->setToolTip(ComfortChartPane::tr("Exportar a carta em SVG"));
    svg_->setAccessibleDescription(ComfortChartPane::tr("Salva a carta como desenho SVG"));
    for (QPushButton* button : {png_, svg_}) {
        button->setAutoDefault(false);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // Parented to the pane so that it has an owner, but left out of the pane's layout below,
    // because another widget's layout is meant to take it.
    exportButtons_ = new QWidget(this);
    auto* buttons = new QHBoxLayout(exportButtons_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(png_);
    buttons->addWidget(svg_);
    auto* top = new QHBoxLayout;
    top->addWidget(caption);
    top->addWidget(view_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(chart_, 1);
    layout->addWidget(summary_);
    // Runs before the connections, so filling the chooser draws nothing. adaptiveViews_ already
    // starts as false, so it is the empty chooser that gets this first call past the early return.
    offerViews(false);
    connect(view_, &QComboBox::currentIndexChanged, this, [this] {
        // behind an open box nothing changes, whatever pressed the chooser
        if (dialogs_.boxOpen()) {
            // Without the blocker, putting the row back would call this handler again.
            const QSignalBlocker blocker(view_);
            view_->setCurrentIndex(shownView_);
            return;
        }
        // Recorded only for accepted changes, so a refused one has a row to go back to. With no
        // input, draw() returns at once and only the row is remembered.
        shownView_ = view_->currentIndex();
        draw();
    });
    connect(png_, &QPushButton::clicked, this, [this] { exportAs(false); });
    connect(svg_, &QPushButton::clicked, this, [this] { exportAs(true); });
    clear(QString());
}

// Refills the chooser only when the family of views changes, so the view the user picked survives
// new inputs of the same family. A refill starts again at row 0.
void ComfortChartPane::offerViews(bool adaptive) {
    if (adaptive == adaptiveViews_ && view_->count() > 0) return;
    adaptiveViews_ = adaptive;
    // Clearing and filling move the current row, which would call draw(). At that moment input_
    // still holds the previous input, so the new views would be drawn from old data.
    const QSignalBlocker blocker(view_);
    view_->clear();
    shownView_ = 0;
    ChartInput kinds;
    if (adaptive) kinds.adaptive = core::AdaptiveModel::Ashrae55;  // either model: one view
    // The kind travels as the item's data and kind() reads it back, so the order of the rows need
    // not follow the enum's values.
    for (const ChartKind kind : chartKinds(kinds)) view_->addItem(chartName(kind), static_cast<int>(kind));
}

ChartKind ComfortChartPane::kind() const { return static_cast<ChartKind>(view_->currentData().toInt()); }

// The views are offered first, since draw() asks kind() for the current row. content_ is dropped
// even when nothing is drawn yet, so content() does not hand out the chart of an older input. Ten
// inputs given while hidden cost one drawing.
void ComfortChartPane::showChart(const ChartInput& input) {
    offerViews(input.adaptive.has_value());
    input_ = input;
    content_.reset();
    stale_ = !isVisible();
    if (!stale_) draw();
}

void ComfortChartPane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (stale_) {
        stale_ = false;
        draw();
    }
}

// Forgets the input as well as the chart, so neither a view change nor showing the pane brings the
// old one back. The reason stays in summary_, where exportAs() finds it for its message.
void ComfortChartPane::clear(const QString& why) {
    input_.reset();
    stale_ = false;
    content_.reset();
    QChart* old = chart_->chart();
    chart_->setChart(new QChart);
    // setChart() hands the previous chart back to the caller, so it must be deleted here or it
    // would leak at each change.
    delete old;
    summary_->setText(why);
    chart_->setAccessibleDescription(why);
}

void ComfortChartPane::draw() {
    if (!input_) return;
    // A copy, because clear() below resets input_ while this input is still needed.
    const std::optional<ChartInput> input = input_;
    content_ = chartContent(*input, kind());
    if (!content_) {
        clear(input->adaptive && !input->outdoor
                  ? ComfortChartPane::tr("Informe a temperatura externa para ver a carta do modelo adaptativo.")
                  : ComfortChartPane::tr("A carta espera uma avaliação completa do assento."));
        // Put back after clear(), so that choosing another view tries the same input again instead
        // of finding none.
        input_ = input;
        return;
    }
    const core::NumberLocale locale = locale_();
    QChart* chart = buildChart(*content_, locale);
    // the chooser above names the chart: its title gives the plot the room
    chart->setTitle(QString());
    const QString values = seatPointText(*content_, locale);
    for (QAbstractSeries* series : chart->series()) {
        // The cast below relies on the series of this name being a scatter series.
        if (series->objectName() != "ponto_assento") continue;
        // The text is captured by value and belongs to this chart; the connection ends when the
        // chart and its series are deleted.
        connect(static_cast<QScatterSeries*>(series), &QScatterSeries::hovered, this,
                [this, values](const QPointF&, bool state) {
                    if (state) {
                        QToolTip::showText(QCursor::pos(), values, chart_);
                    } else {
                        QToolTip::hideText();
                    }
                });
    }
    QChart* old = chart_->chart();
    chart_->setChart(chart);
    delete old;
    const QString summary = chartSummary(*content_, locale);
    summary_->setText(summary);
    chart_->setAccessibleDescription(summary);
    chart_->setToolTip(QString());
}

void ComfortChartPane::exportAs(bool svg) {
    if (dialogs_.boxOpen()) return;
    // the buttons stay enabled, as an assistive technology cannot press a disabled one: they say why
    if (!content_) {
        dialogs_.information(window(), language::translated("Messages", core::kApplicationTitle),
                             ComfortChartPane::tr("Não há carta a exportar: %1").arg(summary_->text()));
        return;
    }
    const QString suffix = svg ? QStringLiteral("svg") : QStringLiteral("png");
    const QString path = dialogs_.savePath(
        window(), svg ? ComfortChartPane::tr("Exportar carta em SVG") : ComfortChartPane::tr("Exportar carta em PNG"),
        ComfortChartPane::tr("carta.") + suffix,
        svg ? ComfortChartPane::tr("SVG (*.svg)") : ComfortChartPane::tr("PNG (*.png)"), suffix);
    // An empty path leaves without a message. content_ is tested again because time has passed
    // since the first test and the lines below dereference it.
    if (path.isEmpty() || !content_) return;
    const core::NumberLocale locale = locale_();
    const QByteArray bytes = svg ? chartSvg(*content_, locale) : chartPng(*content_, locale);
    const QString title = language::translated("Messages", core::kApplicationTitle);
    // Tested before writing, so a failed drawing does not touch a file already at that path.
    if (bytes.isEmpty()) {
        dialogs_.critical(window(), title, ComfortChartPane::tr("A carta não pôde ser desenhada para “%1”.").arg(path));
        return;
    }
    if (const auto error = studyfile::writeFileChecked(path, bytes)) {
        dialogs_.critical(window(), title, error->message);
        return;
    }
    dialogs_.information(window(), title, ComfortChartPane::tr("A carta foi exportada para “%1”.").arg(path));
}

}  // namespace ui
