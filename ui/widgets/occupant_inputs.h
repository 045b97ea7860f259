// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The occupant and the air at the seat, as the user types them (study/occupant.h reads them): the
// boxes, the posture and the method. A bad entry is marked in its own box (text colour,
// tooltip and accessible description naming the box and the reason), never in a message box.
// Activity and clothing offer the typical values of ISO 7730:2005 Annexes B and C beside their box.

#include <array>
#include <functional>
#include <optional>

#include <QGroupBox>
#include <QString>

#include "core/thermal_comfort.h"
#include "core/units.h"
#include "study/occupant.h"
#include "ui/text/number_locale.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace ui {

using study::OccupantBox;
using study::OccupantTexts;

// The method chooser's rows: "ISO 7730", "ASHRAE 55", "Adaptativo ASHRAE 55", "Adaptativo EN
// 16798-1", and the row of the texts' method and model.
inline constexpr int kMethodCount = 4;
int methodRow(const OccupantTexts& texts);
void setMethodRow(OccupantTexts& texts, int row);

class OccupantInputs final : public QGroupBox {
    Q_OBJECT

public:
    explicit OccupantInputs(LocaleProvider locale, QWidget* parent = nullptr);

    OccupantTexts texts() const;
    // Shows the texts and marks each box as it reads; emits changed once.
    void setTexts(const OccupantTexts& texts);
    // Asked before any input changes (the open-box rule): while it says no, an input changed by any
    // path (an assistive technology, a combo's list) is put back and nothing is emitted.
    void setGate(std::function<bool()> mayChange) { mayChange_ = std::move(mayChange); }
    // The boxes are marked as read in the units `setUnits` gives (SI by default).
    void setUnits(std::function<core::UnitSystem()> units) { units_ = std::move(units); }

    QLineEdit* box(OccupantBox which) const { return boxes_[static_cast<std::size_t>(which)]; }
    QComboBox* posture() const { return posture_; }
    QComboBox* method() const { return method_; }
    QComboBox* typicalActivity() const { return activities_; }
    QComboBox* typicalClothing() const { return clothing_; }

signals:
    // Any input changed, whether it now reads or not.
    void changed();

private:
    void createWidgets();
    void createConnections();
    void markBoxes();
    void chooseTypical(QComboBox* chooser, OccupantBox target);
    void edited();  // an input changed, by the user or any other path

    LocaleProvider locale_;
    std::function<core::UnitSystem()> units_ = [] { return core::UnitSystem::SI; };
    std::array<QLineEdit*, study::kOccupantBoxCount> boxes_{};
    QComboBox* posture_ = nullptr;
    QComboBox* method_ = nullptr;
    QComboBox* activities_ = nullptr;
    QComboBox* clothing_ = nullptr;
    QLabel* outdoorCaption_ = nullptr;
    bool settingTexts_ = false;
    std::function<bool()> mayChange_ = [] { return true; };
    OccupantTexts accepted_;  // as last set or edited through the gate
};

}  // namespace ui
