#pragma once

#include "utilities/domain/teamdocs.h"

#include <QDateTime>

namespace dovrin::utilities::testing {

/// The new team "Distrik" (DIST) as typed on 15 March 2024 at 09:05, its files in `folder`.
inline TeamDocContext districtContext(const QString &folder)
{
    TeamDocContext c;
    c.dataFolder = folder;
    c.newName = u"Distrik"_qs;
    c.newAbbreviation = u"DIST"_qs;
    c.now = QDateTime(QDate(2024, 3, 15), QTime(9, 5));
    return c;
}

/// Jan `van` of `team`, first in `caption` (boys of `age`).
inline TeamRow winnerRow(const QString &team, const QString &van, const QString &caption, int age, const QString &performance)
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
