// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The comfort window's chart pane: a chooser of the view the method offers (the psychrometric
// chart and ASHRAE 55's air-speed zone, or the adaptive model's chart), the chart, the sentence
// that says where the seat lies (also the chart's accessible description) and the PNG and SVG
// export. Hovering the seat's point shows its values.

#include <optional>

#include <QWidget>

#include "ui/text/number_locale.h"
#include "ui/widgets/comfort_chart.h"

class QChartView;
class QComboBox;
class QLabel;
class QPushButton;

namespace ui {

class Dialogs;

class ComfortChartPane final : public QWidget {
    Q_OBJECT

public:
    ComfortChartPane(Dialogs& dialogs, LocaleProvider locale, QWidget* parent = nullptr);

    // Draws the chart for `input` (once in sight), the views offered as its method offers them;
    // nothing, and `why` said in its place, without one.
    void showChart(const ChartInput& input);
    void clear(const QString& why);

    // The chart shown; none while cleared or not yet in sight.
    const std::optional<ChartContent>& content() const { return content_; }
    ChartKind kind() const;
    QComboBox* viewChooser() const { return view_; }
    QChartView* chartView() const { return chart_; }
    QLabel* summary() const { return summary_; }
    QPushButton* pngButton() const { return png_; }
    QPushButton* svgButton() const { return svg_; }
    // The two export buttons, for the owner to lay out where they stay in sight while the pane is
    // hidden: a button out of sight is one the keyboard cannot reach.
    QWidget* exportButtons() const { return exportButtons_; }

protected:
    // A chart is computed when it comes into sight, not for every input typed while it is hidden.
    void showEvent(QShowEvent* event) override;

private:
    void offerViews(bool adaptive);
    void draw();
    void exportAs(bool svg);

    Dialogs& dialogs_;
    LocaleProvider locale_;
    QComboBox* view_ = nullptr;
    QChartView* chart_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* png_ = nullptr;
    QPushButton* svg_ = nullptr;
    QWidget* exportButtons_ = nullptr;
    std::optional<ChartInput> input_;
    std::optional<ChartContent> content_;
    bool adaptiveViews_ = false;
    int shownView_ = 0;   // the chooser's row drawn
    bool stale_ = false;  // the input changed while the pane was hidden
};

}  // namespace ui
