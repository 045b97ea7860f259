// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/report_window.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>

#include "ui/study.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/twips.h"

namespace ui {
namespace {

// clang-format off
constexpr ControlSpec kControls[] = {
    {.name = "List1", .kind = ControlKind::List, .place = {210, 105, 6210, 6105},
     .accessibleName = "Relatório do estudo"},
    {.name = "Command4", .kind = ControlKind::Button, .text = "Fechar", .place = {5460, 6510, 960, 540},
     .accessibleDescription = "Fecha o relatório"},
};
// clang-format on

constexpr const char* kTabOrder[] = {"List1", "Command4"};

}  // namespace

ReportWindow::ReportWindow(Study& study) : study_(study) {
    setObjectName("formRelat");
    setWindowTitle("Form2");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    createWidgets();
    createConnections();
}

void ReportWindow::createWidgets() {
    const BuiltControls built = buildControls(this, kControls);
    controls_ = {.list = built.get<QListWidget>("List1"), .fechar = built.get<QPushButton>("Command4")};
    chainTabOrder(built, kTabOrder);
    const QRect client = twipsRect(4785, 2025, 6615, 7110);
    setGeometry(client);
    setFixedSize(client.size());
    controls_.list->setFocus();
}

void ReportWindow::createConnections() {
    study_.onPressed(controls_.fechar, this, [this] { study_.hide(WindowName::formRelat); });
}

void ReportWindow::showLines(const std::vector<std::string>& lines) {
    controls_.list->clear();
    for (const std::string& line : lines) controls_.list->addItem(QString::fromStdString(line));
}

void ReportWindow::closeEvent(QCloseEvent* event) { answerClose(study_, WindowName::formRelat, this, event); }

}  // namespace ui
