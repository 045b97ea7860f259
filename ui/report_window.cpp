/*
 * Builds a fixed-size form from a control table and refills its list for each report. Visibility
 * goes through the registry, held by reference. The button asks it to hide the window, while a
 * close event is accepted and makes it forget the window.
 */
#include "report_window.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>

#include "controls.h"
#include "twips.h"
#include "window_registry.h"

namespace ui {
namespace {

constexpr ControlSpec kControls[] = {
    {"List1", ControlKind::List, "", {210, 105, 6210, 6105}, kPlain, nullptr, nullptr, "Relatório do estudo"},
    {"Command4", ControlKind::Button, "Fechar", {5460, 6510, 960, 540}, kPlain, nullptr, nullptr,
     nullptr, "Fecha o relatório"},
};

}  // namespace

ReportWindow::ReportWindow(WindowRegistry& registry) : registry_(registry) {
    setObjectName("formRelat");
    setWindowTitle("Form2");
    // CustomizeWindowHint turns off Qt's default frame hints, so only the ones named here apply;
    // there is no maximize button, in keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    const QHash<QString, QWidget*> controls = buildControls(this, kControls);
    list_ = static_cast<QListWidget*>(controls.value("List1"));
    QWidget* close = controls.value("Command4");
    setTabOrder(list_, close);
    const QRect client = twipsRect(4785, 2025, 6615, 7110);
    setGeometry(client);
    setFixedSize(client.size());
    list_->setFocus();
    connect(static_cast<QPushButton*>(close), &QPushButton::clicked, this,
            [this] { registry_.hide(WindowName::formRelat); });
}

// takeItem hands the item over to the caller, so each is deleted here; empty `lines` leave the
// list empty.
void ReportWindow::showReport(const std::vector<std::string>& lines) {
    while (list_->count() > 0) delete list_->takeItem(0);
    for (const std::string& line : lines) list_->addItem(QString::fromStdString(line));
    registry_.show(WindowName::formRelat);
}

void ReportWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    registry_.forget(WindowName::formRelat);
}

}  // namespace ui
