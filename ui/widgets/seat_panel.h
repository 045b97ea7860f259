// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seat's assessment shown: the whole body (mean radiant and operative temperature, PMV, PPD,
// category, and what ASHRAE 55 computed with), every local item with its value and judgement, the
// range of application and the one-sentence verdict. Every number with fixed decimals.

#include <array>
#include <optional>

#include <QWidget>

#include "core/adaptive_seat.h"
#include "core/numeric.h"
#include "core/seat_assessment.h"

class QGroupBox;
class QLabel;

namespace ui {

class SeatPanel final : public QWidget {
    Q_OBJECT

public:
    explicit SeatPanel(QWidget* parent = nullptr);

    // Shows the assessment made with `occupant`.
    void showAssessment(const core::SeatAssessment& seat, const core::Occupant& occupant,
                        const core::AdaptiveSeatResult& adaptive, const core::NumberLocale& locale);
    // Every value back to "–", and the verdict saying `why`.
    void clear(const QString& why);

    QLabel* verdict() const { return verdict_; }
    QLabel* range() const { return range_; }

private:
    enum Whole { MeanRadiant, Operative, Pmv, Ppd, Category, Ashrae, kWholeCount };

    QGroupBox* createWholeBody();
    QGroupBox* createLocal();
    void showAdaptive(const core::Occupant& occupant, const core::AdaptiveSeatResult& adaptive,
                      const core::NumberLocale& locale);

    QGroupBox* wholeBox_ = nullptr;
    QGroupBox* localBox_ = nullptr;
    std::array<QLabel*, kWholeCount> whole_{};
    std::array<QLabel*, core::kLocalItemCount> localValue_{};
    std::array<QLabel*, core::kLocalItemCount> localVerdict_{};
    QLabel* verdict_ = nullptr;
    QLabel* range_ = nullptr;
};

}  // namespace ui
