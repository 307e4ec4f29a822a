/*
 * Writes the handicap factor of each team, either 1 throughout or a ratio based on how many entry
 * rows its athletes have. Counting, choosing the smallest count and writing happen inside one
 * transaction, so the factors come from a single state of the entries.
 */
#include "entries/domain/handicap.h"

#include "common/core/athlete.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"

#include <QHash>

#include <limits>

namespace dovrin::entries {

void resetHandicapFactors(db::Database &meeting)
{
    db::Transaction tx(meeting);
    db::Recordset rs(meeting, db::Query(db::table::AtlD20).orderedBy(db::col::Naam));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        rs.edit();
        rs.setValue(db::col::Vrgee, 1);
        rs.update();
    }
    tx.commit();
}

double handicapFactor(long long count, long long smallest)
{
    if (smallest <= 0)
        return 1;
    // Exact in whole hundredths, so that 13/8 = 1.625 goes to 1.62 and not by a binary accident.
    const long long scaled = count * 100;
    // Integer division gives the hundredths and the remainder decides the rounding: 11/8 gives
    // 1100 / 8 = 137 remainder 4, exactly half, and since 137 is odd it becomes 138, so 1.38.
    long long hundredths = scaled / smallest;
    const long long rest2 = 2 * (scaled % smallest);
    if (rest2 > smallest || (rest2 == smallest && hundredths % 2 != 0))
        ++hundredths;
    const double factor = double(hundredths) / 100.0;
    return factor < 1 ? 1 : factor;
}

QMap<int, double> setHandicapByTeamSize(db::Database &meeting)
{
    QMap<int, double> factors;
    db::Transaction tx(meeting);
    db::Recordset teams(meeting, db::Query(db::table::AtlD20).orderedBy(db::col::Naam));
    if (teams.eof())
        return factors;

    // Seeding every team with 0 lets the count below skip entry rows whose team is not stored.
    QHash<int, long long> counts;
    for (teams.moveFirst(); !teams.eof(); teams.moveNext())
        counts.insert(int(teams.integer(db::col::Nommer)), 0);
    {
        db::Recordset entries(meeting, db::Query(db::table::AtlD37));
        for (entries.moveFirst(); !entries.eof(); entries.moveNext()) {
            const auto it = counts.find(teamOfAthlete(entries.integer(db::col::Nommer)));
            if (it != counts.end())
                ++*it;
        }
    }
    // The maximum stands for "no team above five"; then every factor is 1. Smaller teams never set
    // the divisor, and their own ratio, such as 3/8, is raised to 1.
    long long smallest = std::numeric_limits<long long>::max();
    for (long long c : counts)
        if (c > 5 && c < smallest)
            smallest = c;
    for (teams.moveFirst(); !teams.eof(); teams.moveNext()) {
        const int number = int(teams.integer(db::col::Nommer));
        const double factor =
            smallest == std::numeric_limits<long long>::max() ? 1 : handicapFactor(counts.value(number), smallest);
        teams.edit();
        teams.setValue(db::col::Vrgee, factor);
        teams.update();
        factors.insert(number, factor);
    }
    tx.commit();
    return factors;
}

} // namespace dovrin::entries
