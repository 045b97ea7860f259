// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// formFrontal and formPosterior: the room unfolded around the facing wall, the five distances
// of the element and the view factors of one face. The back window is the mirror image of the
// front one; its height and width are copied in from the front one.

#include <array>

#include <QString>
#include <QWidget>

#include "core/wall_factors.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class Study;

// The label of each partial factor, in the order of the core's table.
inline constexpr const char* kPartialFactorLabels[core::kPartialFactorCount] = {
    "lb_frontal_I", "lb_frontal_II", "lb_frontal_III", "lb_frontal_IV", "lb_teto_I", "lb_teto_II",
    "lb_piso_I",    "lb_piso_II",    "lb_esq_I",       "lb_esq_II",     "lb_dir_I",  "lb_dir_II"};

class ViewFactorWindow final : public QWidget {
    Q_OBJECT

public:
    ViewFactorWindow(Study& study, core::Face face);

    QString distanceText(core::Distance distance) const;
    void setDistanceText(core::Distance distance, const QString& text);
    void clearDistance(core::Distance distance);
    void clearDistances();

    // "Calcular": converts the boxes, shows each partial factor as it is known, then the sums;
    // false when it failed (and said so).
    bool calculate();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createWidgets();
    void createConnections();
    void showSurfaceFactors(const core::WallFactors& result, const core::NumberLocale& locale);
    QLineEdit* distanceBox(core::Distance distance) const;

    Study& study_;
    core::Face face_;
    struct {
        std::array<QLineEdit*, core::kDistanceCount> distances;  // d1..d5
        std::array<QLabel*, core::kPartialFactorCount> partials;
        QLabel* total;
        QLabel* teto;
        QLabel* piso;
        QLabel* esq;
        QLabel* dir;
        QLabel* facingWall;  // lb_frontal or lb_pos
        QPushButton* calcular;
        QPushButton* otherFace;  // "Parede Posterior" or "Parede Frontal"
        QPushButton* fechar;
    } controls_{};
    std::array<QString, core::kDistanceCount> givenTexts_;  // by core::Distance: what the study last put in each box
};

}  // namespace ui
