#include "entries/domain/combining.h"

#include "entries/domain/athletes.h"
#include "common/core/athlete.h"
#include "common/db/recordset.h"

#include <QHash>
#include <QSet>

namespace dovrin::entries {

namespace {

using EventRound = QPair<int, int>; // Tnom, round

db::Recordset athleteRecords(db::Database &meeting, long long number)
{
    return db::Recordset(meeting, db::Query(u"AtlD30"_qs).whereEq(u"SpanNo"_qs, teamOfAthlete(number)));
}

/// The record of an athlete, positioned; throws when it is gone.
void seekRecord(db::Recordset &rs, const AthleteRef &a)
{
    if (!rs.seekRowId(a.rowId))
        throw db::Error(db::ErrorKind::RowGone, rs.database().path(), u"AtlD30"_qs,
                        u"The athlete is no longer in AtlD30"_qs);
}

} // namespace

CombineResult combineAthletes(db::Database &meeting, const AthleteRef &first, const AthleteRef &second,
                              CombineClash *clash)
{
    if (first.rowId <= 0)
        return CombineResult::FirstNotStored;
    if (first.number == second.number || (second.rowId > 0 && first.rowId == second.rowId))
        return CombineResult::SameAthlete;

    // A row's weight when two rows of one event and round meet: a result, then a heat or lane.
    const auto weight = [](const db::Recordset &rs) {
        if (rs.number(u"Pres"_qs) > 0 || rs.number(u"Plek"_qs) > 0)
            return 2;
        return rs.number(u"Been"_qs) > 0 || rs.number(u"Baan"_qs) > 0 ? 1 : 0;
    };
    const auto keyOf = [](const db::Recordset &rs) {
        return EventRound{int(rs.integer(u"Tnom"_qs)), int(rs.integer(u"Uvlak"_qs))};
    };

    db::Transaction tx(meeting);
    db::Recordset firstRows(meeting, db::Query(u"AtlD37"_qs).whereEq(u"Nommer"_qs, first.number));
    struct Kept {
        long long rowId;
        int weight;
    };
    QHash<EventRound, Kept> firstByRound;
    for (firstRows.moveFirst(); !firstRows.eof(); firstRows.moveNext())
        firstByRound.insert(keyOf(firstRows), {firstRows.rowId(), weight(firstRows)});

    db::Recordset secondRows(meeting, db::Query(u"AtlD37"_qs).whereEq(u"Nommer"_qs, second.number));
    // Checked whole before anything is written.
    for (secondRows.moveFirst(); !secondRows.eof(); secondRows.moveNext()) {
        const EventRound key = keyOf(secondRows);
        const auto met = firstByRound.constFind(key);
        if (met != firstByRound.constEnd() && met->weight == 2 && weight(secondRows) == 2) {
            if (clash)
                *clash = {key.first, key.second};
            return CombineResult::BothHaveResults;
        }
    }

    QSet<EventRound> droppedFirst, droppedSecond;
    for (secondRows.moveFirst(); !secondRows.eof(); secondRows.moveNext()) {
        const EventRound key = keyOf(secondRows);
        const auto met = firstByRound.constFind(key);
        if (met != firstByRound.constEnd()) {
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
        secondRows.setValue(u"Nommer"_qs, first.number);
        secondRows.update();
    }

    db::Recordset attempts(meeting, db::Query(u"AtlD31"_qs));
    for (attempts.moveFirst(); !attempts.eof(); attempts.moveNext()) {
        const long long owner = attempts.integer(u"Nommer"_qs);
        if (owner != first.number && owner != second.number)
            continue;
        const EventRound key{int(attempts.integer(u"Tnom"_qs)), int(attempts.integer(u"Vlak"_qs))};
        if ((owner == first.number && droppedFirst.contains(key))
            || (owner == second.number && droppedSecond.contains(key))) {
            attempts.remove();
        } else if (owner == second.number) {
            attempts.edit();
            attempts.setValue(u"Nommer"_qs, first.number);
            attempts.update();
        }
    }

    if (second.rowId > 0) {
        db::Recordset rs = athleteRecords(meeting, second.number);
        if (rs.seekRowId(second.rowId)) {
            const QString span = rs.text(u"Span"_qs);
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
    const long long firstNumber = athleteNumber(int(firstRs.integer(u"SpanNo"_qs)), int(firstRs.integer(u"Nommer"_qs)));
    const QString naam = firstRs.text(u"Naam"_qs), van = firstRs.text(u"Van"_qs);

    db::Recordset secondRs = athleteRecords(meeting, second.number);
    seekRecord(secondRs, second);
    const long long secondNumber =
        athleteNumber(int(secondRs.integer(u"SpanNo"_qs)), int(secondRs.integer(u"Nommer"_qs)));
    secondRs.edit();
    secondRs.setValue(u"Naam"_qs, naam);
    secondRs.setValue(u"Van"_qs, van);
    secondRs.setValue(u"Span"_qs, QString::number(firstNumber));
    secondRs.update();

    firstRs.requery();
    seekRecord(firstRs, first);
    firstRs.edit();
    firstRs.setValue(u"Span"_qs, QString::number(secondNumber));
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
    const QString span = rs.text(u"Span"_qs);
    const long long number = athleteNumber(int(rs.integer(u"SpanNo"_qs)), int(rs.integer(u"Nommer"_qs)));
    rs.edit();
    rs.setValue(u"Span"_qs, QString());
    rs.update();
    relinkPartner(meeting, span, number, 0);
    tx.commit();
    return UnlinkResult::Unlinked;
}

} // namespace dovrin::entries
