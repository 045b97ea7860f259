// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form1, the hub of a study: the six surface temperatures on a sketch of the room, the plane
// radiant temperatures of the element's two faces and their difference, and the ways to the
// view-factor windows, the report and out of the program.

#include <QString>
#include <QWidget>

#include "core/numeric.h"
#include "core/radiant_temperature.h"
#include "core/report.h"
#include "ui/windows/app_context.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class MainWindow final : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(AppContext context);

    core::SurfaceTemperatureTexts temperatureTexts() const;
    core::ResultCaptions resultCaptions() const;

    // "Calcular": reads the six boxes, shows what it computed; true when both temperatures and
    // the asymmetry were computed.
    bool calculate();

signals:
    void frontFactorsRequested();  // "Fator de Forma - Parede Frontal"
    void calculateRequested();
    void reportRequested();
    void quitRequested();  // "Sair"
    void comfortRequested();
    // Asked to close (by its frame or the program's end): a receiver may ignore the event.
    void closing(QCloseEvent* event);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createWidgets();
    void createConnections();
    void markLenientReadings(const core::NumberLocale& locale);
    void showComfortVerdict(float asymmetry, const core::NumberLocale& locale);

    AppContext context_;
    struct {
        QLineEdit* tPos;
        QLineEdit* tTeto;
        QLineEdit* tDir;
        QLineEdit* tEsq;
        QLineEdit* tFront;
        QLineEdit* tPiso;
        QPushButton* fatorDeForma;  // "Fator de Forma - Parede Frontal"
        QPushButton* calcular;
        QPushButton* relatorio;
        QPushButton* sair;
        QPushButton* conforto;  // "Conforto Radiante"
        QLabel* trpFrontal;
        QLabel* trpPosterior;
        QLabel* trpDiferenca;
    } controls_{};
    QString differenceDescription_;  // what the asymmetry label is, before any verdict
};

}  // namespace ui
