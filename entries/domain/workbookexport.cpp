#include "entries/domain/workbookexport.h"

#include "common/core/athlete.h"

#include "common/db/recordset.h"
#include "common/meet/sheetevents.h"
#include "entries/domain/workbook.h"

#include <QHash>

namespace dovrin::entries {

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
        db::Query q(u"AtlD37"_qs);
        q.where.push_back({u"Nommer"_qs, athleteNumber(team, 0), db::Condition::Op::Gt});
        q.where.push_back({u"Nommer"_qs, athleteNumber(team + 1, 0), db::Condition::Op::Lt});
        q.orderedBy(u"Nommer"_qs).orderedBy(u"Tnom"_qs).orderedBy(u"Uvlak"_qs);
        db::Recordset rs(meeting, q);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            eventsOf[rs.integer(u"Nommer"_qs)].push_back(int(rs.integer(u"Tnom"_qs)));
    }

    db::Query q(u"AtlD30"_qs);
    q.whereEq(u"SpanNo"_qs, team);
    for (const char16_t *f : {u"Span", u"SM", u"Van", u"Naam", u"Oud"})
        q.orderedBy(QString::fromUtf16(f));
    db::Recordset rs(meeting, q);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        ExportAthlete a;
        a.Oud = int(rs.integer(u"Oud"_qs));
        a.Naam = rs.text(u"Naam"_qs);
        a.Van = rs.text(u"Van"_qs);
        a.ID = rs.text(u"ID"_qs);
        const bool boy = rs.text(u"SM"_qs) == u"S"_qs;
        const meet::SheetEvents &table = boy ? meet::sheetEventsBoys() : meet::sheetEventsGirls();
        // The row the import reads the athlete's cells by, so that masters keep their entries too.
        const int row = table.rowForAge(int(workbookAgeBand(a.Oud)));
        for (const int tnom : eventsOf.value(athleteNumber(team, rs.integer(u"Nommer"_qs)))) {
            const int type = typeOf.value(tnom, 0);
            if (row < 0 || type == 0)
                continue;
            for (int c = 1; c < meet::SheetEvents::kCols; ++c)
                if (table.at(row, c) == type) {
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
