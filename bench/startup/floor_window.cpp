// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up benchmark: a window of the main window's size holding one widget of
// each kind the program uses, started with the same style, font and translation.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ui/platform/application.h"
#include "ui/widgets/twips.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ui::setUpApplication(application);
    QWidget window;
    window.setWindowTitle("floor");
    (new QGroupBox("Temperaturas superficiais", &window))->setGeometry(ui::twipsRect(105, 105, 7365, 4215));
    (new QLabel("Teto:", &window))->setGeometry(ui::twipsRect(1470, 4515, 435, 225));
    (new QLineEdit(&window))->setGeometry(ui::twipsRect(1995, 4515, 750, 285));
    (new QPushButton("Calcular", &window))->setGeometry(ui::twipsRect(210, 5250, 2640, 540));
    (new QListWidget(&window))->setGeometry(ui::twipsRect(3255, 5250, 2955, 1200));
    window.setGeometry(ui::twipsRect(4200, 1575, 7650, 7155));
    window.show();
    return QApplication::exec();
}
