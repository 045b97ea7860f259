// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The study as the program holds it, whatever window is open or gone. A window shows what it
// holds and edits it through its setters, and follows its signals; a window closed in any way
// therefore loses nothing, and what is saved is what it holds. It holds the occupant and the
// comfort map's quantity; the room and the temperatures are still the boxes of their windows.

#include <QObject>
#include <QString>

#include "core/seat_map.h"
#include "study/occupant.h"

namespace study {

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
