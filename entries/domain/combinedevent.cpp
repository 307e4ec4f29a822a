#include "combinedevent.h"

#include "core/levels.h"
#include "db/recordset.h"
#include "entryrows.h"
#include "eventtext.h"
#include "fields.h"

#include <QSet>

namespace dovrin::entries {

long long EnterCombinedEvent(db::Database &meeting, const MeetData &data, const AthleteRow &row, Language l)
{
    const QString gender = genderCodeOfLetter(row.cell(ColGender), l);
    const int age = wholeNumber(row.cell(ColAge));
    const long long number = row.number();

    db::Transaction tx(meeting);
    db::Recordset rs(meeting, db::Query(u"AtlD37"_qs).whereEq(u"Nommer"_qs, number));
    QSet<QPair<int, int>> kept;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        if (!(rs.number(u"Pres"_qs) > 0))
            rs.remove();
        else
            kept.insert({int(rs.integer(u"Tnom"_qs)), int(rs.integer(u"Uvlak"_qs))});
    }
    for (const ProgrammeItem &item : data.programme()) {
        if (item.UFvlak <= LevelC)
            continue;
        bool held = false;
        for (const EventDefinition &d : data.definitions())
            if (d.Nommer == item.Tabverw && d.SM == gender && d.Oud == age) {
                held = true;
                break;
            }
        if (!held || kept.contains({item.Tabverw, item.UFvlak}))
            continue;
        addFreshEntryRow(rs, EntryTable::Athletes, number, item.Tabverw, item.UFvlak, u" "_qs, nullptr);
        kept.insert({item.Tabverw, item.UFvlak});
    }
    const SavedAthlete saved = saveAthlete(meeting, row, nullptr, l);
    tx.commit();
    return saved.rowId;
}

} // namespace dovrin::entries
