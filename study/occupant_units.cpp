// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/occupant_units.h"

namespace study {

// Gives each box its physical quantity, then respells the texts box by box through the core's
// converter; a box without a quantity leaves the switch for nullopt and is skipped. The vertical
// difference has a quantity of its own because a difference scales without the offset: 20 °C is 68
// °F, but a difference of 3 °C is 5.4 °F.
std::optional<core::Quantity> quantityOf(OccupantBox box) {
    switch (box) {
        case OccupantBox::AirTemperature:
        case OccupantBox::OutdoorTemperature: return core::Quantity::Temperature;
        case OccupantBox::VerticalDifference: return core::Quantity::TemperatureDifference;
        case OccupantBox::AirSpeed:
        case OccupantBox::AnkleAirSpeed: return core::Quantity::AirSpeed;
        case OccupantBox::Humidity:
        case OccupantBox::MetabolicRate:
        case OccupantBox::Clothing:
        case OccupantBox::Turbulence: break;
    }
    return std::nullopt;
}

OccupantTexts occupantInUnits(const OccupantTexts& texts, core::UnitSystem from, core::UnitSystem to,
                              const core::NumberLocale& locale) {
    OccupantTexts converted = texts;
    // Without a switch of system nothing is respelt, so the user's own spelling survives.
    if (from == to) return converted;
    for (const OccupantBox box : kOccupantBoxes) {
        const std::optional<core::Quantity> quantity = quantityOf(box);
        if (!quantity) continue;
        const std::optional<std::string> spelt = core::convertTypedText(converted.text(box).toStdString(), *quantity,
                                                                        from, to, core::BoxReading::Strict, locale);
        if (spelt) converted.text(box) = QString::fromStdString(*spelt);
    }
    return converted;
}

OccupantTexts defaultOccupantTexts(const core::NumberLocale& locale, core::UnitSystem units) {
    // The defaults are worded in SI, so SI is the system to convert from.
    return occupantInUnits(defaultOccupantTexts(locale), core::UnitSystem::SI, units, locale);
}

}  // namespace study
