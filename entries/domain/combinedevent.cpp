#include "combinedevent.h"

#include "core/levels.h"
#include "db/recordset.h"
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
        // A row whose performance was never written stays, as one with a result does.
        if (!rs.isNull(u"Pres"_qs) && rs.number(u"Pres"_qs) == 0)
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
        rs.addNew();
        rs.setValue(u"Nommer"_qs, number);
        rs.setValue(u"Tnom"_qs, item.Tabverw);
        for (const char16_t *zero : {u"Pres", u"Plek", u"Pnt", u"Tpnt", u"Been", u"Baan", u"Wind"})
            rs.setValue(QString::fromUtf16(zero), 0);
        rs.setValue(u"Uvlak"_qs, item.UFvlak);
        rs.setValue(u"Rk"_qs, u" "_qs);
        rs.update();
        kept.insert({item.Tabverw, item.UFvlak});
    }
    const SavedAthlete saved = saveAthlete(meeting, row, nullptr, l);
    tx.commit();
    return saved.rowId;
}

} // namespace dovrin::entries
