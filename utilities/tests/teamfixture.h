#pragma once

#include "utilities/domain/teamselect.h"

namespace dovrin::utilities::testing {

/// Jan `van` of `team`, first in `caption` (boys of `age`).
inline TeamRow winnerRow(const QString &team, const QString &van, const QString &caption, int age,
                         const QString &performance)
{
    TeamRow r;
    r.caption = caption;
    r.gender = u"M"_qs;
    r.age = age;
    r.place = 1;
    r.performance = performance;
    r.Naam = u"Jan"_qs;
    r.Van = van;
    r.abbreviation = team;
    return r;
}

} // namespace dovrin::utilities::testing
