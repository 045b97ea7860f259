// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The occupant and the air at the seat as the user types them, and the one reader that makes them
// the core's occupant: eight numbers read strictly in the user's notation (one box only under the
// adaptive models), the posture and the method. Whatever shows, saves or runs an occupant reads it
// here, so a box means the same in the window, the file, the pages and the batch.

#include <array>
#include <optional>
#include <vector>

#include <QString>

#include "core/numeric.h"
#include "core/thermal_comfort.h"
#include "core/units.h"

namespace study {

// The boxes, in the order the comfort window lays them out and a file lists them.
enum class OccupantBox {
    AirTemperature,
    Humidity,
    AirSpeed,
    MetabolicRate,
    Clothing,
    Turbulence,
    VerticalDifference,
    AnkleAirSpeed,      // ASHRAE 55's ankle draft only
    OutdoorTemperature  // the adaptive models only: ASHRAE 55's prevailing mean, EN 16798-1's running mean
};
inline constexpr int kOccupantBoxCount = 9;
inline constexpr std::array<OccupantBox, kOccupantBoxCount> kOccupantBoxes = {
    OccupantBox::AirTemperature,     OccupantBox::Humidity,      OccupantBox::AirSpeed,
    OccupantBox::MetabolicRate,      OccupantBox::Clothing,      OccupantBox::Turbulence,
    OccupantBox::VerticalDifference, OccupantBox::AnkleAirSpeed, OccupantBox::OutdoorTemperature};

// The boxes' texts as typed (by OccupantBox), the posture and the method, with its adaptive model
// if it is one.
struct OccupantTexts {
    std::array<QString, kOccupantBoxCount> boxes;
    core::Posture posture = core::Posture::Seated;
    core::ComfortMethod method = core::ComfortMethod::Iso7730;
    std::optional<core::AdaptiveModel> adaptive;

    const QString& text(OccupantBox box) const { return boxes[static_cast<std::size_t>(box)]; }
    QString& text(OccupantBox box) { return boxes[static_cast<std::size_t>(box)]; }
    bool operator==(const OccupantTexts&) const = default;
};

// The defaults in `locale`'s notation: air temperature, vertical difference, ankle air speed and
// outdoor temperature empty, 50 %, 0,1 m/s, 1,2 met, 0,5 clo, 40 %; seated; ISO 7730.
OccupantTexts defaultOccupantTexts(const core::NumberLocale& locale);

// The name of a box, e.g. "Temperatura do ar (°C)"; the outdoor temperature's is ASHRAE 55's
// "Temperatura média externa predominante (°C)".
QString occupantBoxName(OccupantBox box);
// The outdoor temperature's name for the texts' model: EN 16798-1's is "Temperatura externa média
// móvel (°C)".
QString outdoorBoxName(const OccupantTexts& texts);
// A box's name as the texts' model names it.
QString occupantBoxName(OccupantBox box, const OccupantTexts& texts);

// Whether an empty box is an input (it means "not given"), or a number must be typed.
bool mayBeEmpty(OccupantBox box);

// A box as read: its value, or why the text is not an input, in words.
struct BoxReading {
    std::optional<double> value;  // a number read; empty for an empty box that may be empty
    std::optional<QString> problem;
};
// The value is in the units typed; the limits of its domain (absolute zero, no negative speed) are
// checked in SI.
BoxReading readOccupantBox(OccupantBox box, const QString& text, const core::NumberLocale& locale,
                           core::UnitSystem units = core::UnitSystem::SI);

// The boxes that hold a bad entry, in their order.
std::vector<OccupantBox> badOccupantBoxes(const OccupantTexts& texts, const core::NumberLocale& locale,
                                          core::UnitSystem units = core::UnitSystem::SI);

// The occupant of the texts, typed in `units`, in SI units and to be judged in `units`, or nothing
// while a box holds a bad entry.
std::optional<core::Occupant> occupantOf(const OccupantTexts& texts, const core::NumberLocale& locale,
                                         core::UnitSystem units = core::UnitSystem::SI);

}  // namespace study
