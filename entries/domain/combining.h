#pragma once

#include "common/core/levels.h"
#include "common/db/database.h"

namespace dovrin::entries {

/// An athlete as the combine and link steps name it: its athlete number and its record (0 when
/// the row is not stored).
struct AthleteRef {
    long long number = 0;
    long long rowId = 0;
};

enum class CombineResult { Combined, SameAthlete, FirstNotStored, BothHaveResults };

/// The event and round in which both athletes hold a result.
struct CombineClash {
    int event = 0; ///< Tnom
    Level level = Level::Final; ///< Uvlak
};

/// Makes two records of one person one, in one transaction: the second's entry rows and field
/// attempts take the first's number, the second record is deleted and a partner still linked to it
/// is unlinked. Where both hold a row for the same event and round, one row stays: the one with a
/// result, else a drawn one, else the first's. When both rows hold a result nothing is changed
/// (BothHaveResults, the first such event and round in `clash`): two results are two people.
CombineResult combineAthletes(db::Database &meeting, const AthleteRef &first, const AthleteRef &second,
                              CombineClash *clash = nullptr);

enum class LinkResult { Linked, NotStored };

/// Links two records of one person in two age groups, in one transaction: the second takes the
/// first's names, and each link names the other's athlete number.
LinkResult linkAthletes(db::Database &meeting, const AthleteRef &first, const AthleteRef &second);

enum class UnlinkResult { Unlinked, NotStored };

/// Clears the athlete's link, and the partner's (in whichever team it is now) when it points back.
UnlinkResult unlinkAthlete(db::Database &meeting, const AthleteRef &athlete);

} // namespace dovrin::entries
