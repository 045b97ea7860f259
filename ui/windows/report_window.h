// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// formRelat: the study's plain-text report, one line per list item.

#include <string>
#include <vector>

#include <QWidget>

class QListWidget;
class QPushButton;

namespace ui {

class ReportWindow final : public QWidget {
    Q_OBJECT

public:
    ReportWindow();

    // Replaces the list's items with `lines`.
    void showLines(const std::vector<std::string>& lines);

signals:
    void closeRequested();  // "Fechar"
    // Asked to close (by its frame or the program's end): a receiver may ignore the event.
    void closing(QCloseEvent* event);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createWidgets();
    void createConnections();

    struct {
        QListWidget* list;
        QPushButton* closeButton;
    } controls_{};
};

}  // namespace ui
