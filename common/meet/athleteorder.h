#pragma once

#include "common/db/recordset.h"

namespace dovrin::meet {

/// Athletes in the order the programs list them: by linked record, gender, surname, name and age.
/// `athletes` is a query of AtlD30 (all of them unless given), to which the keys are added.
inline db::Query inAthleteOrder(db::Query athletes = db::Query(u"AtlD30"_qs))
{
    athletes.orderedBy(u"Span"_qs).orderedBy(u"SM"_qs).orderedBy(u"Van"_qs).orderedBy(u"Naam"_qs).orderedBy(u"Oud"_qs);
    return athletes;
}

} // namespace dovrin::meet
