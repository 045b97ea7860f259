// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// formFrontal and formPosterior: the room unfolded around the facing wall, the five distances
// of the element and the view factors of one face. The back window is the mirror image of the
// front one; its height and width are copied in from the front one.

#include <array>

#include <QString>
#include <QWidget>

#include "core/wall_factors.h"
#include "ui/windows/app_context.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class ViewFactorWindow final : public QWidget {
    Q_OBJECT

public:
    ViewFactorWindow(AppContext context, core::Face face);

    core::Face face() const { return face_; }

    // Shows the study's texts in the boxes; a copied d1..d4 of the back window keeps it.
    void setDistanceText(core::Distance distance, const QString& text);

    // What "Calcular" computed: a partial factor (by the core's table index) as it is known, the
    // sums and total after the twelve, or the box that says why it failed.
    void showPartial(int index, float value);
    void showFactors(const core::WallFactors& factors);
    void showFailure(core::ErrorCode code);

signals:
    void distanceTyped(core::Distance distance, const QString& text);  // whoever changed the box
    void calculateRequested();
    void otherFaceRequested();  // "Parede Posterior" or "Parede Frontal"
    void closeRequested();      // "Fechar"
    // Asked to close (by its frame or the program's end): a receiver may ignore the event.
    void closing(QCloseEvent* event);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createWidgets();
    void createConnections();
    QLineEdit* distanceBox(core::Distance distance) const;

    AppContext context_;
    core::Face face_;
    struct {
        std::array<QLineEdit*, core::kDistanceCount> distances;  // d1..d5
        std::array<QLabel*, core::kPartialFactorCount> partials;
        QLabel* total;
        QLabel* ceilingCaption;
        QLabel* floorCaption;
        QLabel* leftCaption;
        QLabel* rightCaption;
        QLabel* wallCaption;  // lb_frontal or lb_pos
        QPushButton* calculateButton;
        QPushButton* otherFaceButton;  // "Parede Posterior" or "Parede Frontal"
        QPushButton* closeButton;
    } controls_{};
    std::array<QString, core::kDistanceCount> givenTexts_;  // by core::Distance: what the study last put in each box
};

}  // namespace ui
