#pragma once
// The program's four windows, each a single instance that is absent, hidden or shown. Every
// access to a window goes through here: `windowOf` creates an absent window hidden and runs its
// creation step.

#include <array>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "core/factor_store.h"
#include "core/wall_factors.h"
#include "number_locale.h"

namespace ui {

class Dialogs;
class MainWindow;
class ViewFactorWindow;
class ReportWindow;

enum class WindowName { Form1, formFrontal, formPosterior, formRelat };

// What the windows share: the store, the message boxes and the user's number notation.
struct AppContext {
    core::FactorStore& store;
    Dialogs& dialogs;
    LocaleProvider locale = systemNumberLocale;
};

class WindowRegistry {
public:
    explicit WindowRegistry(AppContext context);
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    QWidget* windowOf(WindowName name);
    void show(WindowName name);     // modeless, on screen and active
    void hide(WindowName name);     // off screen, content kept
    void destroy(WindowName name);  // a close request, which the window's rule may refuse
    bool isPresent(WindowName name) const;

    MainWindow& mainWindow();
    ViewFactorWindow& viewFactorWindow(core::Face face);
    ReportWindow& reportWindow();

    // A window whose close was accepted is absent from then on.
    void forget(WindowName name);

    AppContext& context() { return context_; }

private:
    QWidget* create(WindowName name);

    AppContext context_;
    std::array<QPointer<QWidget>, 4> windows_;
    std::vector<QPointer<QWidget>> created_;
};

WindowName windowNameOf(core::Face face);

}  // namespace ui
