// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/report_window.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>

#include "ui/widgets/controls.h"
#include "ui/widgets/twips.h"

namespace ui {
// Builds a fixed-size window holding a list and a close button, and fills the list with whatever
// lines its caller hands over. The widgets are created before the connections, which need the
// button's pointer. Neither the button nor the frame decides anything here: both are passed on as
// signals, and the receiver acts on them.
ReportWindow::ReportWindow() {
    setObjectName("formRelat");
    setWindowTitle("Form2");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    createWidgets();
    createConnections();
}

void ReportWindow::createWidgets() {
    controls_.list = createList(this, {.name = "List1",
                                       .place = {210, 105, 6210, 6105},
                                       .accessibleName = QT_TRANSLATE_NOOP("Controls", "Relatório do estudo")});
    controls_.closeButton =
        createButton(this, {.name = "Command4",
                            .text = QT_TRANSLATE_NOOP("Controls", "Fechar"),
                            .place = {5460, 6510, 960, 540},
                            .accessibleDescription = QT_TRANSLATE_NOOP("Controls", "Fecha o relatório")});
    chainTabOrder({controls_.list, controls_.closeButton});
    const QRect client = twipsRect(4785, 2025, 6615, 7110);
    setGeometry(client);
    setFixedSize(client.size());
    controls_.list->setFocus();
}

void ReportWindow::createConnections() {
    connect(controls_.closeButton, &QPushButton::clicked, this, &ReportWindow::closeRequested);
}

void ReportWindow::showLines(const std::vector<std::string>& lines) {
    controls_.list->clear();
    // fromStdString reads the bytes as UTF-8.
    for (const std::string& line : lines) controls_.list->addItem(QString::fromStdString(line));
}

// The event arrives accepted, so the window closes unless a receiver ignores it; a queued
// connection would run too late for that.
void ReportWindow::closeEvent(QCloseEvent* event) { emit closing(event); }

}  // namespace ui
