#pragma once
// formFrontal and formPosterior: the room unfolded around the facing wall, the five distances
// of the element and the view factors of one face. The back window is the mirror image of the
// front one and takes its height and width from it.

#include <string_view>

#include <QHash>
#include <QWidget>

#include "core/wall_factors.h"

class QLabel;
class QLineEdit;

namespace ui {

class WindowRegistry;

class ViewFactorWindow final : public QWidget {
    Q_OBJECT

public:
    ViewFactorWindow(WindowRegistry& registry, core::Face face);

    core::Face face() const { return face_; }

    // Run by the registry once the window is registered: the front empties its boxes, the back
    // copies the front's geometry and empties d5.
    void runCreationStep();

    // Front d1..d4 into the back window, mirrored: the back's left is the front's right.
    void copyGeometryToBack();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createConnections();
    void calculate();
    void switchWindow();
    void computeWallFactors();
    void showSurfaceFactors(const core::WallFactors& result, const core::NumberLocale& locale);

    QLineEdit* distanceBox(core::Distance distance) const;
    QLabel* label(std::string_view name) const;

    WindowRegistry& registry_;
    core::Face face_;
    QHash<QString, QWidget*> controls_;
};

}  // namespace ui
