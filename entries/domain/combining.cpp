/*
 * Merges two athletes into one, or links and unlinks two that stay separate. Each operation runs
 * in one transaction and commits only at its end, so an early return or a thrown error leaves the
 * file as it was. A merge carries the second athlete's entry rows over first, then its field
 * attempts, which depend on which entry rows were dropped, and its record last. Links are stored
 * on both records, so each change to one side has to deal with the partner too.
 */
#include "entries/domain/combining.h"

#include "common/db/schema/names.h"
#include "entries/domain/athletes.h"
#include "common/core/athlete.h"
#include "common/db/recordset.h"

#include <QHash>
#include <QSet>

namespace dovrin::entries {

namespace {

using EventRound = QPair<int, int>; // Tnom, round

// Holds only the team that the number names, so a later seek by rowid does not find a record that
// has since moved to another team.
db::Recordset athleteRecords(db::Database &meeting, long long number)
{
    return db::Recordset(meeting, db::Query(db::table::AtlD30).whereEq(db::col::SpanNo, teamOfAthlete(number)));
}

/// The record of an athlete, positioned; throws when it is gone.
void seekRecord(db::Recordset &rs, const AthleteRef &a)
{
    if (!rs.seekRowId(a.rowId))
        throw db::Error(db::ErrorKind::RowGone, rs.database().path(), db::table::AtlD30,
                        u"The athlete is no longer in AtlD30"_qs);
}

} // namespace

CombineResult combineAthletes(db::Database &meeting, const AthleteRef &first, const AthleteRef &second,
                              CombineClash *clash)
{
    // Only the first needs a record, as it is the one that stays; a second without one just hands
    // over its rows.
    if (first.rowId <= 0)
        return CombineResult::FirstNotStored;
    if (first.number == second.number || (second.rowId > 0 && first.rowId == second.rowId))
        return CombineResult::SameAthlete;

    // A row's weight when two rows of one event and round meet: a result, then a heat or lane.
    const auto weight = [](const db::Recordset &rs) {
        if (rs.number(db::col::Pres) > 0 || rs.number(db::col::Plek) > 0)
            return 2;
        return rs.number(db::col::Been) > 0 || rs.number(db::col::Baan) > 0 ? 1 : 0;
    };
    const auto keyOf = [](const db::Recordset &rs) {
        return EventRound{int(rs.integer(db::col::Tnom)), int(rs.integer(db::col::Uvlak))};
    };

    db::Transaction tx(meeting);
    db::Recordset firstRows(meeting, db::Query(db::table::AtlD37).whereEq(db::col::Nommer, first.number));
    struct Kept {
        long long rowId;
        int weight;
    };
    QHash<EventRound, Kept> firstByRound;
    for (firstRows.moveFirst(); !firstRows.eof(); firstRows.moveNext())
        firstByRound.insert(keyOf(firstRows), {firstRows.rowId(), weight(firstRows)});

    db::Recordset secondRows(meeting, db::Query(db::table::AtlD37).whereEq(db::col::Nommer, second.number));
    // Checked whole before anything is written.
    for (secondRows.moveFirst(); !secondRows.eof(); secondRows.moveNext()) {
        const EventRound key = keyOf(secondRows);
        const auto met = firstByRound.constFind(key);
        // A single pair of results stops the whole merge. This pass is separate from the one that
        // writes, so a clash in the last row is found before the first row is touched.
        if (met != firstByRound.constEnd() && met->weight == 2 && weight(secondRows) == 2) {
            if (clash)
                *clash = {key.first, levelOf(key.second)};
            return CombineResult::BothHaveResults;
        }
    }

    QSet<EventRound> droppedFirst, droppedSecond;
    for (secondRows.moveFirst(); !secondRows.eof(); secondRows.moveNext()) {
        const EventRound key = keyOf(secondRows);
        const auto met = firstByRound.constFind(key);
        if (met != firstByRound.constEnd()) {
            // A tie keeps the first's row. With the first in a heat (1) and the second undrawn
            // (0), the second's row goes; with the first undrawn (0) and the second holding a
            // result (2), the first's row goes and the second's is renumbered below.
            if (weight(secondRows) <= met->weight) {
                droppedSecond.insert(key);
                secondRows.remove();
                continue;
            }
            if (firstRows.seekRowId(met->rowId)) {
                droppedFirst.insert(key);
                firstRows.remove();
            }
        }
        secondRows.edit();
        secondRows.setValue(db::col::Nommer, first.number);
        secondRows.update();
    }

    // The table is read whole, as attempts of both owners matter. Attempts belong to an entry row
    // through event and round, so those of a dropped row go with it; otherwise they would count
    // for the row that stayed. The second's other attempts take the first's number.
    db::Recordset attempts(meeting, db::Query(db::table::AtlD31));
    for (attempts.moveFirst(); !attempts.eof(); attempts.moveNext()) {
        const long long owner = attempts.integer(db::col::Nommer);
        if (owner != first.number && owner != second.number)
            continue;
        const EventRound key{int(attempts.integer(db::col::Tnom)), int(attempts.integer(db::col::Vlak))};
        if ((owner == first.number && droppedFirst.contains(key))
            || (owner == second.number && droppedSecond.contains(key))) {
            attempts.remove();
        } else if (owner == second.number) {
            attempts.edit();
            attempts.setValue(db::col::Nommer, first.number);
            attempts.update();
        }
    }

    if (second.rowId > 0) {
        db::Recordset rs = athleteRecords(meeting, second.number);
        // A second record that is already gone is no error here, unlike in linking, since the
        // merge wants it gone anyway. The link text is read before the removal, because it is the
        // only way to the partner.
        if (rs.seekRowId(second.rowId)) {
            const QString span = rs.text(db::col::Span);
            rs.remove();
            relinkPartner(meeting, span, second.number, 0);
        }
    }
    tx.commit();
    return CombineResult::Combined;
}

LinkResult linkAthletes(db::Database &meeting, const AthleteRef &first, const AthleteRef &second)
{
    if (first.rowId <= 0 || second.rowId <= 0)
        return LinkResult::NotStored;
    db::Transaction tx(meeting);
    db::Recordset firstRs = athleteRecords(meeting, first.number);
    seekRecord(firstRs, first);
    // Put together from the record as stored, not taken from the caller, so that the partner's
    // link names the running number the file holds now.
    const long long firstNumber =
        athleteNumber(int(firstRs.integer(db::col::SpanNo)), int(firstRs.integer(db::col::Nommer)));
    const QString naam = firstRs.text(db::col::Naam), van = firstRs.text(db::col::Van);

    db::Recordset secondRs = athleteRecords(meeting, second.number);
    seekRecord(secondRs, second);
    const long long secondNumber =
        athleteNumber(int(secondRs.integer(db::col::SpanNo)), int(secondRs.integer(db::col::Nommer)));
    secondRs.edit();
    secondRs.setValue(db::col::Naam, naam);
    secondRs.setValue(db::col::Van, van);
    secondRs.setValue(db::col::Span, QString::number(firstNumber));
    secondRs.update();

    // Both records can be in the same team, so this set is read again after the second was
    // written, and the record has to be sought anew before the edit.
    firstRs.requery();
    seekRecord(firstRs, first);
    firstRs.edit();
    firstRs.setValue(db::col::Span, QString::number(secondNumber));
    firstRs.update();
    tx.commit();
    return LinkResult::Linked;
}

UnlinkResult unlinkAthlete(db::Database &meeting, const AthleteRef &athlete)
{
    if (athlete.rowId <= 0)
        return UnlinkResult::NotStored;
    db::Transaction tx(meeting);
    db::Recordset rs = athleteRecords(meeting, athlete.number);
    seekRecord(rs, athlete);
    // Read before the field is cleared: the partner is found through this text, and its own link
    // is cleared only if it points back at this athlete's number.
    const QString span = rs.text(db::col::Span);
    const long long number = athleteNumber(int(rs.integer(db::col::SpanNo)), int(rs.integer(db::col::Nommer)));
    rs.edit();
    rs.setValue(db::col::Span, QString());
    rs.update();
    relinkPartner(meeting, span, number, 0);
    tx.commit();
    return UnlinkResult::Unlinked;
}

} // namespace dovrin::entries
