// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// formConforto, "Conforto Radiante": what the element's six faces say about comfort at the
// study's point (the plane radiant temperature in each direction, the mean radiant temperature
// seated and standing, the three asymmetries with their verdicts) and a map of the floor coloured
// by one asymmetry. It reads the room and the temperatures the store keeps from the last
// computations, and says which computation is missing until there are both.

#include <array>
#include <memory>
#include <optional>

#include <QElapsedTimer>
#include <QWidget>

#include "core/comfort_analysis.h"
#include "core/room.h"
#include "ui/windows/app_context.h"

class QComboBox;
class QGroupBox;
class QLayout;
class QLabel;
class QProgressBar;
class QPushButton;

namespace ui {

class ComfortMapView;
class ElementDrawing;
class MapJob;
struct MapResult;

class ComfortWindow final : public QWidget {
    Q_OBJECT

public:
    explicit ComfortWindow(AppContext context);
    ~ComfortWindow() override;

    // Reads the store again, shows the analysis and starts the map.
    void refresh();
    // The map of the axis now chosen, or the choice put back to the map shown.
    void drawChosenMap();
    void keepMapAxis();

signals:
    void mapAxisChosen();
    void closeRequested();  // "Fechar"
    // Asked to close (by its frame or the program's end): a receiver may ignore the event.
    void closing(QCloseEvent* event);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Ink { Normal, Warning };

    void createWidgets();
    QLabel* createSituation();
    QGroupBox* createDirectionsBox();
    QGroupBox* createMeanBox();
    QGroupBox* createAsymmetryBox();
    ElementDrawing* createDrawing();
    QGroupBox* createMapBox();
    QPushButton* createCloseButton();
    void layOutScrolling(QWidget* top, QLayout* columns);
    void createConnections();
    void showSituation(const core::StudyRoom& study);
    void setSituation(const QString& text, Ink ink);
    void showAnalysis(const core::ComfortAnalysis& analysis);
    void clearValues();
    void startMap();
    void showMap(std::shared_ptr<const MapResult> result);
    void showProgress(int rowsDone);
    void stopMapProgress();

    AppContext context_;
    struct {
        QLabel* situation;
        std::array<QLabel*, core::kDirectionCount> planeRadiant;  // by core::Direction
        QLabel* meanSeated;
        QLabel* meanStanding;
        std::array<QLabel*, core::kAsymmetryAxisCount> asymmetry;  // by core::AsymmetryAxis
        std::array<QLabel*, core::kAsymmetryAxisCount> verdict;
        ElementDrawing* drawing;
        QComboBox* mapAxis;
        ComfortMapView* map;
        QLabel* mapShare;
        QProgressBar* mapProgress;
        QPushButton* closeButton;
    } controls_{};
    MapJob* mapJob_;
    QElapsedTimer mapClock_;  // since the running map started
    std::optional<core::StudyRoom> shownStudy_;
    int mapAxisIndex_ = 0;
};

}  // namespace ui
