#pragma once
// Form1, the hub of a study: the six surface temperatures on a sketch of the room, the plane
// radiant temperatures of the element's two faces and their difference, and the ways to the
// view-factor windows, the report and out of the program.

#include <QHash>
#include <QWidget>

#include "core/radiant_temperature.h"
#include "core/report.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class WindowRegistry;

class MainWindow final : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(WindowRegistry& registry);

    core::SurfaceTemperatureTexts temperatureTexts() const;
    core::ResultCaptions resultCaptions() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createConnections();
    void openFrontViewFactors();
    void computePlaneRadiantTemperatures();
    void buildReport();
    void showComfortVerdict(float asymmetry, const core::NumberLocale& locale);

    template <class T>
    T* control(const char* name) const;

    WindowRegistry& registry_;
    QHash<QString, QWidget*> controls_;
    QString differenceDescription_;  // what the asymmetry label is, before any verdict
};

}  // namespace ui
