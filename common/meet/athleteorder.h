#pragma once

#include "common/db/recordset.h"
#include "common/db/schema/names.h"

namespace dovrin::meet {

/// Athletes in the order the programs list them: by linked record, gender, surname, name and age.
/// `athletes` is a query of AtlD30 (all of them unless given), to which the keys are added.
inline db::Query inAthleteOrder(db::Query athletes = db::Query(db::table::AtlD30))
{
    athletes.orderedBy(db::col::Span)
        .orderedBy(db::col::SM)
        .orderedBy(db::col::Van)
        .orderedBy(db::col::Naam)
        .orderedBy(db::col::Oud);
    return athletes;
}

} // namespace dovrin::meet
