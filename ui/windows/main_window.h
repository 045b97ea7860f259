// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form1, the hub of a study: the six surface temperatures on a sketch of the room, the plane
// radiant temperatures of the element's two faces and their difference, and the ways to the
// view-factor windows, the report and out of the program.

#include <array>

#include <QString>
#include <QWidget>

#include "core/numeric.h"
#include "core/radiant_temperature.h"
#include "core/report.h"
#include "core/units.h"
#include "ui/widgets/menu_bar.h"
#include "ui/widgets/unit_captions.h"
#include "ui/windows/app_context.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class MainWindow final : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(AppContext context);

    // Shows the study's texts in the six boxes.
    void setTemperatureTexts(const core::SurfaceTemperatureTexts& texts);
    const MenuActions& menu() const { return menu_; }

    // Its captions in the study's units (the boxes' texts and the results are the caller's).
    void showUnits(core::UnitSystem units);

    // As at the program's start: every box empty, every result "N/D", no reading marked.
    void reset();

    // The study's file in the title, and whether it has changes not saved.
    void showStudyTitle(const QString& title, bool modified);

    // What "Calcular" computed: each temperature there is (a failure leaves the others as they
    // were), the readings of the lenient boxes marked, the verdict on a success; the guard's box
    // or the failure's, unless told to be silent.
    void showPlaneRadiantTemperatures(const core::PlaneRadiantTemperatures& shown,
                                      FailureReport report = FailureReport::MessageBox);

signals:
    void temperaturesTyped(const core::SurfaceTemperatureTexts& texts);  // whoever changed a box
    void frontFactorsRequested();                                        // "Fator de Forma - Parede Frontal"
    void calculateRequested();
    void reportRequested();
    void quitRequested();  // "Sair"
    void comfortRequested();
    void studyDropped(const QString& path);  // a file dropped on the window
    // Asked to close (by its frame or the program's end): a receiver may ignore the event.
    void closing(QCloseEvent* event);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createWidgets();
    void createConnections();
    std::array<QLineEdit*, 6> temperatureBoxes() const;
    core::SurfaceTemperatureTexts typedTexts() const;
    void markLenientReadings(const core::NumberLocale& locale);
    void showComfortVerdict(float asymmetry, const core::NumberLocale& locale);

    AppContext context_;
    MenuActions menu_{};
    QWidget* form_ = nullptr;  // the controls at their twips places, below the menu bar
    struct {
        QLineEdit* backBox;
        QLineEdit* ceilingBox;
        QLineEdit* rightBox;
        QLineEdit* leftBox;
        QLineEdit* frontBox;
        QLineEdit* floorBox;
        QPushButton* frontFactorsButton;  // "Fator de Forma - Parede Frontal"
        QPushButton* calculateButton;
        QPushButton* reportButton;
        QPushButton* quitButton;
        QPushButton* comfortButton;  // "Conforto Radiante"
        QLabel* frontResult;
        QLabel* backResult;
        QLabel* differenceResult;
        QLabel* credits;
    } controls_{};
    QString differenceDescription_;  // what the asymmetry label is, before any verdict
    bool showing_ = false;           // the study's texts are being put in the boxes
    QString siDifferenceDescription_;
    UnitCaptions unitCaptions_;
};

}  // namespace ui
