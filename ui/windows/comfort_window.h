// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// formConforto, "Conforto Radiante": the seat's whole assessment at the study's point. Beside the
// occupant's inputs, what the element's six faces say (the plane radiant temperature in each
// direction, the mean radiant temperature seated and standing), the whole body's PMV and PPD,
// every local discomfort, one verdict, and a map of the floor coloured by a chosen quantity. It
// shows the study's comfort results (study/seat.h), of the room and temperatures the last
// computations left, and says which computation is missing until there are both.

#include <array>
#include <memory>
#include <optional>

#include <QElapsedTimer>
#include <QWidget>

#include "core/comfort_analysis.h"
#include "core/room.h"
#include "core/seat_map.h"
#include "core/thermal_comfort.h"
#include "study/seat.h"
#include "ui/widgets/unit_captions.h"
#include "ui/windows/app_context.h"

class QComboBox;
class QGroupBox;
class QLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace ui {

class ComfortChartPane;
class ElementDrawing;
class OccupantInputs;
class SeatMapJob;
class SeatMapView;
class SeatPanel;
struct SeatMapResult;

class ComfortWindow final : public QWidget {
    Q_OBJECT

public:
    explicit ComfortWindow(AppContext context);
    ~ComfortWindow() override;

    // Shows the study's analysis and assessment afresh, and starts the map.
    void showResults(const study::ComfortResults& results);
    // The assessment of another occupant in the room shown, and its map; nothing while no room
    // is shown.
    void showSeat(const study::SeatResults& seat);
    // The captions in the study's units; the results come in them through showResults.
    void showUnits(core::UnitSystem units);

    OccupantInputs* occupantInputs() const { return controls_.occupant; }
    ComfortChartPane* chartPane() const { return controls_.chart; }
    core::SeatQuantity mapQuantity() const;
    // Chooses the map's quantity, as the study holds it, without emitting mapAxisChosen.
    void showMapQuantity(core::SeatQuantity quantity);
    // The map of the quantity now chosen, or the choice put back to the map shown.
    void drawChosenMap();
    void keepMapAxis();

signals:
    void mapAxisChosen();
    void closeRequested();  // "Fechar"
    // Asked to close (by its frame or the program's end): a receiver may ignore the event.
    void closing(QCloseEvent* event);

protected:
    void closeEvent(QCloseEvent* event) override;
    // However it goes out of sight ("Fechar" included), a running map stops.
    void hideEvent(QHideEvent* event) override;

private:
    enum class Ink { Normal, Warning };

    void createWidgets();
    QLabel* createSituation();
    QLabel* createSurfaces();
    QGroupBox* createDirectionsBox();
    ElementDrawing* createDrawing();
    QWidget* createFigures();
    QGroupBox* createMapBox();
    QPushButton* createCloseButton();
    void layOutScrolling(QWidget* top, QLayout* columns);
    void createConnections();
    void showSituation(const core::StudyRoom& study);
    void setSituation(const QString& text, Ink ink);
    void showAnalysis(const core::ComfortAnalysis& analysis);
    void clearValues();
    void startMap(const core::Occupant& occupant);
    void stopMap();
    void showMap(std::shared_ptr<const SeatMapResult> result);
    void showShare();
    void showProgress(int rowsDone);
    void stopMapProgress();

    AppContext context_;
    struct {
        QLabel* situation;
        QLabel* surfaces;
        std::array<QLabel*, core::kDirectionCount> planeRadiant;  // by core::Direction
        QLabel* meanSeated;
        QLabel* meanStanding;
        ElementDrawing* drawing;
        OccupantInputs* occupant;
        SeatPanel* panel;
        QStackedWidget* figures;
        std::array<QPushButton*, 2> figureSwitches;  // the map, the chart
        ComfortChartPane* chart;
        QComboBox* mapQuantity;
        SeatMapView* map;
        QLabel* mapShare;
        QProgressBar* mapProgress;
        QPushButton* closeButton;
    } controls_{};
    UnitCaptions unitCaptions_;
    SeatMapJob* mapJob_;
    QElapsedTimer mapClock_;  // since the running map started
    std::optional<core::StudyRoom> shownStudy_;
    int mapQuantityIndex_ = 0;
};

}  // namespace ui
