#pragma once
// formRelat: the study's plain-text report, one line per list item.

#include <string>
#include <vector>

#include <QWidget>

class QListWidget;

namespace ui {

class WindowRegistry;

class ReportWindow final : public QWidget {
    Q_OBJECT

public:
    explicit ReportWindow(WindowRegistry& registry);

    // Replaces the list's items with `lines` and shows the window; a visible window stays put.
    void showReport(const std::vector<std::string>& lines);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    WindowRegistry& registry_;
    QListWidget* list_;
};

}  // namespace ui
