// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/study.h"

#include <utility>

namespace study {

// Holds the study's texts, units and results, and keeps the comfort values in step with them.
// Setters store the new value, bring comfort_ up to date where it depends on that value, and only
// then emit, so a slot reads the new state. The compute steps write into results_, refresh
// comfort_ and then announce themselves; recompute chains them.
Study::Study(OccupantTexts occupant, QObject* parent) : QObject(parent), occupant_(std::move(occupant)) {
    updateComfort();
}

void Study::setOccupant(const OccupantTexts& occupant) {
    // Equal texts emit nothing, which also ends the loop of a window that writes back what a
    // signal gave it.
    if (occupant == occupant_) return;
    occupant_ = occupant;
    reassessSeat(comfort_, occupant_, locale_(), units_);
    emit occupantChanged();
    emit seatChanged();
}

void Study::setNumberLocale(std::function<core::NumberLocale()> locale) {
    locale_ = std::move(locale);
    // Only the seat is read again, and no signal tells of it.
    reassessSeat(comfort_, occupant_, locale_(), units_);
}

void Study::updateComfort() {
    comfort_ = comfortResultsOf(core::studyRoomOf(results_.store), occupant_, locale_(), units_);
}

void Study::setMapQuantity(core::SeatQuantity quantity) {
    if (quantity == mapQuantity_) return;
    mapQuantity_ = quantity;
    emit mapQuantityChanged();
}

const std::array<std::string, core::kDistanceCount>& Study::distances(core::Face face) const {
    return face == core::Face::Front ? texts_.front : backDistances_;
}

void Study::setDistanceText(core::Face face, core::Distance distance, const QString& text) {
    const auto index = static_cast<size_t>(distance);
    std::string& held = face == core::Face::Front ? texts_.front[index] : backDistances_[index];
    // Typing into the back's d1..d4 is dropped here, before anything is written.
    if (face == core::Face::Back && distance != core::Distance::FacingWall) return;
    const std::string typed = text.toStdString();
    if (typed == held) return;
    held = typed;
    // The back's d5 is held twice, in backDistances_ and in texts_; both must change together, or
    // the next copy would bring the old one back.
    if (face == core::Face::Back) texts_.backFacing = typed;
    emit textsChanged();
}

void Study::setTemperatureTexts(const core::SurfaceTemperatureTexts& texts) {
    if (texts == texts_.temperatures) return;
    texts_.temperatures = texts;
    emit textsChanged();
}

void Study::setTexts(const core::StudyTexts& texts) {
    texts_ = texts;
    // The back's distances derive from the texts, so they are rebuilt before the signal.
    backDistances_ = core::backDistanceTexts(texts_);
    emit textsChanged();
}

void Study::copyFrontToBack() {
    const std::array<std::string, core::kDistanceCount> copied = core::backDistanceTexts(texts_);
    if (copied == backDistances_) return;
    backDistances_ = copied;
    emit textsChanged();
}

StepOutcome Study::computeFactors(core::Face face, const core::NumberLocale& locale) {
    return computeFactors(face, locale, false);
}

StepOutcome Study::computePlaneRadiantTemperatures(const core::NumberLocale& locale) {
    return computePlaneRadiantTemperatures(locale, false);
}

StepOutcome Study::computeFactors(core::Face face, const core::NumberLocale& locale, bool wholeRun) {
    core::runFactors(results_, face, distances(face), locale,
                     [this, face](int index, float value) { emit partialComputed(face, index, value); });
    // Refreshed whether or not the step succeeded, since comfort_ must match what the run left in
    // the store.
    updateComfort();
    emit stepComputed(face == core::Face::Front ? core::StudyStep::FrontFactors : core::StudyStep::BackFactors,
                      wholeRun);
    return {.succeeded = results_.succeeded(), .errorCode = results_.errorCode};
}

StepOutcome Study::computePlaneRadiantTemperatures(const core::NumberLocale& locale, bool wholeRun) {
    core::runPlaneRadiantTemperatures(results_, texts_.temperatures, locale, units_);
    updateComfort();
    emit stepComputed(core::StudyStep::PlaneRadiantTemperatures, wholeRun);
    return {.succeeded = results_.succeeded(), .errorCode = results_.errorCode};
}

std::optional<std::string> Study::recompute(const core::NumberLocale& locale, core::TextTranslator translate) {
    // The copy comes first, so the back's factors are computed from the front's current distances.
    copyFrontToBack();
    // The && stops at the first failing step, so results_ still describes that failure when the
    // message is made.
    const bool succeeded = computeFactors(core::Face::Front, locale, true) &&
                           computeFactors(core::Face::Back, locale, true) &&
                           computePlaneRadiantTemperatures(locale, true);
    if (succeeded) return std::nullopt;
    return core::failureMessage(results_, translate);
}

void Study::setFileName(const QString& fileName) {
    if (fileName == fileName_) return;
    fileName_ = fileName;
    emit fileChanged();
}

void Study::setModified(bool modified) {
    if (modified == modified_) return;
    modified_ = modified;
    emit fileChanged();
}

void Study::setUnits(core::UnitSystem units) {
    if (units == units_) return;
    units_ = units;
    // The room's analysis depends on the units too, so reassessing the seat alone would not do.
    updateComfort();
    emit unitsChanged();
}

void Study::reset(const OccupantTexts& occupant) {
    emit aboutToReset();
    // Units go before the occupant, so the new texts are read in SI.
    setUnits(core::UnitSystem::SI);
    setOccupant(occupant);
    setMapQuantity(kDefaultMapQuantity);
    texts_ = {};
    backDistances_ = {};
    results_ = {};
    // setOccupant assessed the seat in the old room; this does it again with the emptied results.
    // The file name and the changed mark are left as they were.
    updateComfort();
    emit textsChanged();
}

}  // namespace study
