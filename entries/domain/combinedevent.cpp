/*
 * Puts one athlete into the combined events of the programme that suit its gender and age, as a
 * single write. The record is saved first, because a new athlete has no number before that; then
 * its entry rows without a result are cleared, and last the programme is walked to add what is
 * missing. The set of event and level pairs carries over from the second step to the third.
 */
#include "entries/domain/combinedevent.h"

#include "common/core/levels.h"
#include "common/core/athlete.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "entries/domain/entryrows.h"
#include "entries/domain/eventtext.h"
#include "entries/domain/fields.h"

#include <QSet>

namespace dovrin::entries {

SavedAthlete enterCombinedEvent(db::Database &meeting, const MeetData &data, const AthleteGridRow &row, Language l)
{
    const QString gender = genderCodeOfLetter(row.cell(ColGender), l);
    const int age = wholeNumber(row.cell(ColAge));

    db::Transaction tx(meeting);
    // The record first: a new athlete's number is taken from the file, and its rows carry it.
    const SavedAthlete saved = saveAthlete(meeting, row, nullptr, l);
    if (saved.status != SavedAthlete::Status::Saved)
        return saved;
    const long long number = athleteNumber(row.team(), saved.running);
    db::Recordset rs(meeting, db::Query(db::table::AtlD37).whereEq(db::col::Nommer, number));
    QSet<QPair<int, Level>> kept;
    // Rows without a result go whatever their event, combined or not. Rows with one stay, and
    // their event and level get no second row below.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const EntryRow row = readEntryRow(rs);
        if (!hasResult(row))
            rs.remove();
        else
            kept.insert({entryEvent(row), entryLevel(row)});
    }
    for (const ProgrammeRow &item : data.programme()) {
        const Level level = levelOf(item.UFvlak);
        if (!isMultiEventCode(item.UFvlak))
            continue;
        bool held = false;
        for (const EventDefinition &d : data.definitions())
            if (d.Nommer == item.TabVerw && d.SM == gender && d.Oud == age) {
                held = true;
                break;
            }
        if (!held || kept.contains({item.TabVerw, level}))
            continue;
        addFreshEntryRow(rs, EntryTable::Athletes, number, item.TabVerw, level, u" "_qs, nullptr);
        // Two programme items with the same event and level thus give one row.
        kept.insert({item.TabVerw, level});
    }
    tx.commit();
    return saved;
}

} // namespace dovrin::entries
