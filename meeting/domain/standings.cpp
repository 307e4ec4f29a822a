#include "standings.h"

#include "core/numbers.h"
#include "db/database.h"
#include "db/recordset.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace dovrin::meeting {

namespace {

QString oneDecimal(double v) { return QString::number(v, 'f', 1); }

struct EntryPoints {
    int level = 0;
    int place = 0;
    double pnt = 0, tpnt = 0, tvw = 0;
};

} // namespace

QStringList StandingsRow::cells() const
{
    return {team,
            points,
            QString::number(table),
            QString::number(athletes),
            QString::number(events),
            QString::number(completed),
            average,
            QString::number(gold),
            QString::number(silver),
            QString::number(bronze)};
}

std::vector<StandingsRow> ComputeTeamStandings(db::Database &meeting, StandingsOptions &o)
{
    if (!o.placePoints)
        o.handicap = false;
    const int top = int(std::lround(leadingNumber(o.topCount)));

    QHash<long long, int> athletes;
    {
        db::Statement st(meeting, u"SELECT Spanno FROM AtlD30"_qs, u"AtlD30"_qs);
        while (st.step())
            ++athletes[st.int64(0)];
    }
    // A team's rows are those whose athlete number div 1000 is the team number.
    QHash<long long, std::vector<EntryPoints>> entries;
    {
        db::Statement st(meeting, u"SELECT Nommer, Uvlak, Plek, Pnt, Tpnt, Tvw FROM AtlD37"_qs, u"AtlD37"_qs);
        while (st.step()) {
            const long long nommer = st.int64(0);
            if (nommer < 0)
                continue;
            // Empty point fields count as 0.
            entries[nommer / 1000].push_back({int(st.int64(1)), int(st.int64(2)), st.value(3).toDouble(),
                                              st.value(4).toDouble(), st.value(5).toDouble()});
        }
    }

    std::vector<StandingsRow> rows;
    db::Recordset teams(meeting, db::Query("AtlD20").orderedBy(u"Naam"_qs).orderedBy(u"Afkort"_qs));
    for (; !teams.eof(); teams.moveNext()) {
        StandingsRow row;
        const long long number = teams.integer(u"Nommer"_qs);
        row.team = teams.value(u"Naam"_qs).toString() + u" ("_qs + teams.value(u"Afkort"_qs).toString() + u')';
        row.athletes = athletes.value(number);
        std::vector<EntryPoints> list = entries.value(number);
        row.events = int(list.size());
        // Best table points first, so the top N are the first N counted.
        std::stable_sort(list.begin(), list.end(), [&](const EntryPoints &a, const EntryPoints &b) {
            return (o.iaaf ? a.tvw : a.tpnt) > (o.iaaf ? b.tvw : b.tpnt);
        });
        double place = 0, all = 0, best = 0;
        int counted = 0;
        for (const EntryPoints &e : list) {
            if (e.level >= 2 || e.place <= 0)
                continue;
            const double t = o.iaaf ? e.tvw : e.tpnt;
            place += e.pnt;
            all += t;
            if (e.place == 1)
                ++row.gold;
            else if (e.place == 2)
                ++row.silver;
            else if (e.place == 3)
                ++row.bronze;
            if (counted < top)
                best += t;
            ++counted;
        }
        const double factor = teams.number(u"Vrgee"_qs);
        row.pointsValue = o.handicap ? place / (factor > 0 ? factor : 1) : place;
        row.points = o.handicap ? oneDecimal(row.pointsValue) : QString::number(place);
        row.table = o.topOnly ? best : all;
        row.completed = o.topOnly ? std::min(counted, std::max(top, 0)) : counted;
        row.average = row.completed > 0 ? oneDecimal(row.table / row.completed) : u"0.0"_qs;
        rows.push_back(std::move(row));
    }

    const auto key = [&](const StandingsRow &r) {
        return o.placePoints ? r.pointsValue : o.tablePoints ? r.table : 0.0;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const StandingsRow &a, const StandingsRow &b) {
        if (key(a) != key(b))
            return key(a) > key(b);
        return a.team < b.team;
    });
    return rows;
}

QString standingsMoment(const QDateTime &at, Language l)
{
    return at.toString(u"HH:mm"_qs) + (l == Language::English ? u" on "_qs : u" op "_qs) + at.toString(u"dd/MM/yyyy"_qs);
}

} // namespace dovrin::meeting
