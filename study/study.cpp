// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/study.h"

namespace study {

Study::Study(OccupantTexts occupant, QObject* parent) : QObject(parent), occupant_(std::move(occupant)) {}

void Study::setOccupant(const OccupantTexts& occupant) {
    if (occupant == occupant_) return;
    occupant_ = occupant;
    emit occupantChanged();
}

void Study::setMapQuantity(core::SeatQuantity quantity) {
    if (quantity == mapQuantity_) return;
    mapQuantity_ = quantity;
    emit mapQuantityChanged();
}

void Study::reset(const OccupantTexts& occupant) {
    setOccupant(occupant);
    setMapQuantity(kDefaultMapQuantity);
}

}  // namespace study
