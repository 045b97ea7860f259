// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// formRelat: the study's plain-text report, one line per list item.

#include <string>
#include <vector>

#include <QWidget>

class QListWidget;
class QPushButton;

namespace ui {

class Study;

class ReportWindow final : public QWidget {
    Q_OBJECT

public:
    explicit ReportWindow(Study& study);

    // Replaces the list's items with `lines`.
    void showLines(const std::vector<std::string>& lines);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createWidgets();
    void createConnections();

    Study& study_;
    struct {
        QListWidget* list;
        QPushButton* fechar;
    } controls_{};
};

}  // namespace ui
