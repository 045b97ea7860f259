// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The study as the program holds it, whatever window is open or gone. A window shows what it
// holds and edits it through its setters, and follows its signals; a window closed in any way
// therefore loses nothing, and what is saved is what it holds. It holds every box's text as typed
// (the room, its temperatures, the occupant), the comfort map's quantity, the file it came from
// with the changed mark, and each step's results as values, computed by the core's steps: the
// seat's among them, assessed again whenever the occupant, the units or the room's results change.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include <QObject>
#include <QString>

#include "core/seat_map.h"
#include "core/study_run.h"
#include "core/units.h"
#include "study/number_notation.h"
#include "study/occupant.h"
#include "study/seat.h"

namespace study {

inline constexpr core::SeatQuantity kDefaultMapQuantity = core::SeatQuantity::Pmv;

// What a step's "Calcular" came to.
struct StepOutcome {
    bool succeeded = false;
    std::optional<core::ErrorCode> errorCode;  // none for a failure that is no error (a guard)

    explicit operator bool() const { return succeeded; }
};

class Study final : public QObject {
    Q_OBJECT

public:
    explicit Study(OccupantTexts occupant = {}, QObject* parent = nullptr);

    const OccupantTexts& occupant() const { return occupant_; }
    // Emits occupantChanged, then seatChanged, when the texts differ from those held.
    void setOccupant(const OccupantTexts& occupant);
    // The notation the occupant's texts are read in, asked at each reading (the system's by default).
    void setNumberLocale(std::function<core::NumberLocale()> locale);

    // The six directions and the seat, of the room the steps left and the occupant held, read in
    // the study's units: what the comfort window shows, the pages print and a CSV row holds. Each
    // step computes them again before it tells of itself.
    const ComfortResults& comfort() const { return comfort_; }

    // The units the study is typed and shown in; the texts are converted by whoever switches them.
    core::UnitSystem units() const { return units_; }
    // Emits unitsChanged when they differ.
    void setUnits(core::UnitSystem units);

    core::SeatQuantity mapQuantity() const { return mapQuantity_; }
    // Emits mapQuantityChanged when it differs.
    void setMapQuantity(core::SeatQuantity quantity);

    // The room's boxes as typed: the front window's d1..d5, the back window's own d5 and the six
    // temperatures.
    const core::StudyTexts& texts() const { return texts_; }
    // The back window's d1..d5: its d1..d4 the front's, mirrored, as of the last copy.
    const std::array<std::string, core::kDistanceCount>& backDistances() const { return backDistances_; }
    const std::array<std::string, core::kDistanceCount>& distances(core::Face face) const;
    // A box typed in a view-factor window; of the back window only d5 is typed, its d1..d4 are
    // the copy's. Each emits textsChanged when a text differs from the one held.
    void setDistanceText(core::Face face, core::Distance distance, const QString& text);
    void setTemperatureTexts(const core::SurfaceTemperatureTexts& texts);
    // Every box at once, as a file gives them, then the copy; nothing is computed.
    void setTexts(const core::StudyTexts& texts);
    // The front's d1..d4, mirrored, into the back's, as its "Calcular" and "Parede Posterior" do.
    void copyFrontToBack();

    // What the steps computed, as the windows show it: the factors (partials and sums) of each
    // face, the plane radiant temperatures and their difference, and the store they filed.
    const core::StudyRun& results() const { return results_; }
    // A view-factor window's "Calcular": emits partialComputed for each partial factor as it is
    // known, then stepComputed.
    StepOutcome computeFactors(core::Face face, const core::NumberLocale& locale);
    // The main window's "Calcular"; emits stepComputed.
    StepOutcome computePlaneRadiantTemperatures(const core::NumberLocale& locale);
    // The copy and the three "Calcular" in their order, each emitting as a button's but as part
    // of a whole run, up to the first that fails: the one message of the step that failed, if any,
    // through `translate`.
    std::optional<std::string> recompute(const core::NumberLocale& locale, core::TextTranslator translate = nullptr);

    // The file the study came from or went to last (empty for none), and whether it has changes
    // not saved there.
    const QString& fileName() const { return fileName_; }
    bool modified() const { return modified_; }
    // Each emits fileChanged when it differs.
    void setFileName(const QString& fileName);
    void setModified(bool modified);

    // The study of the program's start, in SI with this occupant: emits aboutToReset first, then what
    // changed.
    void reset(const OccupantTexts& occupant);

signals:
    void occupantChanged();
    void seatChanged();  // comfort().seat is that of another occupant
    void mapQuantityChanged();
    void unitsChanged();
    void textsChanged();
    void partialComputed(core::Face face, int index, float value);
    // A step's results are in results(), its failure in results().failedStep; `wholeRun` when it
    // was one of recompute's, which tells of a failure in its one message instead.
    void stepComputed(core::StudyStep step, bool wholeRun);
    void fileChanged();
    void aboutToReset();

private:
    StepOutcome computeFactors(core::Face face, const core::NumberLocale& locale, bool wholeRun);
    StepOutcome computePlaneRadiantTemperatures(const core::NumberLocale& locale, bool wholeRun);
    void updateComfort();  // of results_, occupant_ and units_

    std::function<core::NumberLocale()> locale_ = systemNumberLocale;
    OccupantTexts occupant_;
    ComfortResults comfort_;
    core::SeatQuantity mapQuantity_ = kDefaultMapQuantity;
    core::UnitSystem units_ = core::UnitSystem::SI;
    core::StudyTexts texts_;
    std::array<std::string, core::kDistanceCount> backDistances_;
    core::StudyRun results_;
    QString fileName_;
    bool modified_ = false;
};

}  // namespace study
