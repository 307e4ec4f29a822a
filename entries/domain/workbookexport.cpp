/*
 * Gathers one team's athletes and entries from the meeting for writing to a workbook, and settles
 * the file name it is saved under. loadExportTeam first maps event numbers to event types, then
 * reads the team's entry rows into a hash by athlete number. Only after that does it walk the
 * athlete rows, turning each athlete's entries into marked columns of the age row and filing the
 * athlete under boys or girls.
 */
#include "entries/domain/workbookexport.h"

#include "common/core/athlete.h"

#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/meet/sheetevents.h"
#include "entries/domain/workbook.h"

#include <QHash>

namespace dovrin::entries {

// The cut is at the first dot, not the last: "A.B.xls" becomes "A.xlsx".
QString normaliseWorkbookName(const QString &typed, Language language)
{
    if (typed.isEmpty())
        return language == Language::English ? u"NewTeam.xlsx"_qs : u"NuweSpan.xlsx"_qs;
    const qsizetype dot = typed.indexOf(u'.');
    return (dot < 0 ? typed : typed.left(dot)) + u".xlsx"_qs;
}

ExportTeam loadExportTeam(db::Database &meeting, const std::vector<EventDefinition> &definitions, int team,
                          const QString &name, const QString &abbreviation)
{
    ExportTeam out;
    out.Naam = name;
    out.Afkort = abbreviation;
    QHash<int, int> typeOf; // definition -> event type, the first definition of a number
    for (const EventDefinition &d : definitions)
        if (!typeOf.contains(d.Nommer))
            typeOf.insert(d.Nommer, d.Besk);

    QHash<long long, std::vector<int>> eventsOf; // athlete number -> Tnom
    {
        // An entry row carries no team, so the team's athletes are picked by number range with
        // both ends left out: for team 1 the bounds are 1000 and 2000, which takes 1001 to 1999.
        // One read here saves a query per athlete below.
        db::Query q(db::table::AtlD37);
        q.where.push_back({db::col::Nommer, athleteNumber(team, 0), db::Condition::Op::Gt});
        q.where.push_back({db::col::Nommer, athleteNumber(team + 1, 0), db::Condition::Op::Lt});
        q.orderedBy(db::col::Nommer).orderedBy(db::col::Tnom).orderedBy(db::col::Uvlak);
        db::Recordset rs(meeting, q);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            eventsOf[rs.integer(db::col::Nommer)].push_back(int(rs.integer(db::col::Tnom)));
    }

    db::Query q(db::table::AtlD30);
    q.whereEq(db::col::SpanNo, team);
    for (const db::StoredName f : {db::col::Span, db::col::SM, db::col::Van, db::col::Naam, db::col::Oud})
        q.orderedBy(f);
    db::Recordset rs(meeting, q);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        ExportAthlete a;
        a.Oud = int(rs.integer(db::col::Oud));
        a.Naam = rs.text(db::col::Naam);
        a.Van = rs.text(db::col::Van);
        a.ID = rs.text(db::col::ID);
        // Anything but "S" counts as a girl, both for the table of events and for the list the
        // athlete joins.
        const bool boy = rs.text(db::col::SM) == u"S"_qs;
        const meet::SheetEvents &table = boy ? meet::sheetEventsBoys() : meet::sheetEventsGirls();
        // The row the import reads the athlete's cells by, so that masters keep their entries too.
        const int row = table.rowForAge(int(workbookAgeBand(a.Oud)));
        for (const int tnom : eventsOf.value(athleteNumber(team, rs.integer(db::col::Nommer)))) {
            // 0 stands for an event number without a definition; such an entry is skipped below.
            const int type = typeOf.value(tnom, 0);
            if (row < 0 || type == 0)
                continue;
            for (int c = 1; c < meet::SheetEvents::kCols; ++c)
                if (table.at(row, c) == type) {
                    // A column that athleteSheetColumn maps to 0 gets no mark, yet the search
                    // still ends there: a later column of the same type is not tried. Two entries
                    // of one type leave a single "x".
                    if (meet::athleteSheetColumn(c) != 0)
                        a.marks.emplace(c, u"x"_qs);
                    break;
                }
        }
        (boy ? out.boys : out.girls).push_back(std::move(a));
    }
    return out;
}

} // namespace dovrin::entries
