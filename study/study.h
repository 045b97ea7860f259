// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The study as the program holds it, whatever window is open or gone. A window shows what it
// holds and edits it through its setters, and follows its signals; a window closed in any way
// therefore loses nothing, and what is saved is what it holds. It holds the occupant and the
// comfort map's quantity; the room and the temperatures are still the boxes of their windows.

#include <array>
#include <optional>

#include <QObject>
#include <QString>

#include "core/seat_map.h"
#include "core/thermal_comfort.h"

namespace study {

inline constexpr int kOccupantBoxCount = 9;

// The occupant and the air at the seat as typed: the nine boxes' texts (in the order of the
// comfort window's boxes: air temperature, humidity, air speed, activity, clothing, turbulence,
// vertical difference, ankle air speed, outdoor temperature), the posture and the method, with
// its adaptive model if it is one.
struct OccupantTexts {
    std::array<QString, kOccupantBoxCount> boxes;
    core::Posture posture = core::Posture::Seated;
    core::ComfortMethod method = core::ComfortMethod::Iso7730;
    std::optional<core::AdaptiveModel> adaptive;

    bool operator==(const OccupantTexts&) const = default;
};

inline constexpr core::SeatQuantity kDefaultMapQuantity = core::SeatQuantity::Pmv;

class Study final : public QObject {
    Q_OBJECT

public:
    explicit Study(OccupantTexts occupant = {}, QObject* parent = nullptr);

    const OccupantTexts& occupant() const { return occupant_; }
    // Emits occupantChanged when the texts differ from those held.
    void setOccupant(const OccupantTexts& occupant);

    core::SeatQuantity mapQuantity() const { return mapQuantity_; }
    // Emits mapQuantityChanged when it differs.
    void setMapQuantity(core::SeatQuantity quantity);

    // The study of the program's start, with this occupant: emits what changed.
    void reset(const OccupantTexts& occupant);

signals:
    void occupantChanged();
    void mapQuantityChanged();

private:
    OccupantTexts occupant_;
    core::SeatQuantity mapQuantity_ = kDefaultMapQuantity;
};

}  // namespace study
