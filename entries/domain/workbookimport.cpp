/*
 * Writes a team workbook, already read into memory, into the meeting's team, relay, athlete and
 * entry tables. The team row comes first because its number is the key of the relay rows and the
 * base of the athlete numbers. Old rows are then removed and the room for new athletes is checked
 * before relays, boys and girls are added in that order. Everything runs in one transaction
 * committed at the very end, so an early return, a stop or an exception leaves the meeting
 * unchanged.
 */
#include "entries/domain/workbookimport.h"

#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/db/writes.h"
#include "common/meet/sheetevents.h"
#include "entries/domain/athletes.h"
#include "entries/domain/teams.h"

#include "common/core/athlete.h"
#include "common/core/numbers.h"

#include <algorithm>
#include <cmath>

namespace dovrin::entries {

namespace {

/// A recordset that holds no stored row, to add rows through without reading the table.
db::Recordset appender(db::Database &meeting, const QString &table)
{
    db::Query q(table);
    // The recordset opens empty as long as no stored Nommer is below -1; it serves for addNew
    // alone.
    q.where.push_back({db::col::Nommer, -1, db::Condition::Op::Lt});
    return db::Recordset(meeting, q);
}

/// Deletes the rows of `table` whose Nommer lies strictly between `low` and `high`.
void removeBetween(db::Database &meeting, const QString &table, long long low, long long high)
{
    // Both bounds are left out, so the callers pass the base numbers of this team and the next
    // one.
    db::Query q(table);
    q.where.push_back({db::col::Nommer, low, db::Condition::Op::Gt});
    q.where.push_back({db::col::Nommer, high, db::Condition::Op::Lt});
    db::Recordset rs(meeting, q);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rs.remove();
}

void removeWhere(db::Database &meeting, const QString &table, const QString &field, long long value)
{
    db::Recordset rs(meeting, db::Query(table).whereEq(field, value));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rs.remove();
}

/// The team row: matched by its abbreviation in name order, or added.
std::pair<int, bool> writeTeam(db::Database &meeting, const WorkbookTeam &w)
{
    // Blanks around the abbreviation are ignored but case counts: " A " finds team "A", "a" does
    // not.
    const QString key = w.Afkort.trimmed();
    std::optional<Team> match;
    for (const Team &t : loadTeams(meeting))
        if (t.Afkort.trimmed() == key) {
            // When two teams share the abbreviation, the first in loadTeams order is taken.
            match = t;
            break;
        }
    int number = 0;
    // Without a match the filter asks for number -1, which gives a recordset to add the new row
    // through.
    db::Recordset rs(meeting, db::Query(db::table::AtlD20).whereEq(db::col::Nommer, match ? match->Nommer : -1));
    if (match) {
        number = match->Nommer;
        // The filter is on the number; seeking the row id makes sure the edit lands on the very
        // row that matched.
        if (!rs.seekRowId(match->rowId))
            meeting.fail(db::table::AtlD20, u"The team row is no longer there"_qs);
        rs.edit();
    } else {
        number = int(db::nextNumber(meeting, db::table::AtlD20, db::col::Nommer));
        rs.addNew();
        rs.setValue(db::col::Nommer, number);
        // Set for a new team alone: a matched team keeps the factor it has.
        rs.setValue(db::col::Vrgee, 1);
    }
    const std::pair<db::StoredName, const QString *> fields[] = {
        {db::col::Naam, &w.Naam},     {db::col::Afkort, &w.Afkort}, {db::col::Bestuurder, &w.Bestuurder},
        {db::col::Adres1, &w.Adres1}, {db::col::Adres2, &w.Adres2}, {db::col::Plek, &w.Plek},
        {db::col::Pkode, &w.Pkode},   {db::col::Tel, &w.Tel},       {db::col::Fax, &w.Fax},
        {db::col::Self, &w.Self},     {db::col::Epos, &w.Epos},
    };
    // All these fields are written, blank ones too, so a matched team's old details give way to
    // what the workbook holds.
    for (const auto &[field, value] : fields)
        rs.setValue(field, *value);
    rs.update();
    return {number, !match};
}

} // namespace

ImportResult importTeamWorkbook(db::Database &meeting, const WorkbookEvents &events, const TeamWorkbook &book,
                                ImportMethod method, const ImportProgress &progress)
{
    // A stop asked for leaves through the transaction, which rolls back what was written.
    struct Stopped { };
    // Throwing is what carries a stop out of the nested loops below in one step. Without a
    // progress function nothing can stop the import.
    const auto report = [&](int bar, int value, int maximum) {
        if (progress && !progress(bar, value, maximum))
            throw Stopped{};
    };
    ImportResult result;
    try {
        db::Transaction tx(meeting);
        const auto [team, added] = writeTeam(meeting, book.team);
        result.team = team;
        result.teamAdded = added;
        // Athlete numbers are this base plus the running number: for team 1, base 1000 and running
        // number 7 give 1007.
        const long long base = athleteNumber(team, 0);

        // Relay rows carry the team number itself as their Nommer. They go under both methods, so
        // importing the same workbook again with Add does not double them.
        removeWhere(meeting, db::table::AtlD28, db::col::Nommer, team);
        int running = 1;
        if (method == ImportMethod::Replace) {
            removeWhere(meeting, db::table::AtlD30, db::col::SpanNo, team);
            // Also when the team has no athlete rows: entry rows left in its range would pass to the new
            // athletes who take those numbers.
            removeBetween(meeting, db::table::AtlD37, base, athleteNumber(team + 1, 0));
        } else {
            running = int(db::nextNumber(meeting, db::table::AtlD30, db::col::Nommer, {{db::col::SpanNo, team}}));
        }

        const auto ageFits = [](const WorkbookAthlete &a) {
            return a.Oud() >= kLowestAthleteAge && a.Oud() <= kHighestAthleteAge;
        };
        // Athletes whose age is refused take no running number, so they must not count towards the
        // limit either.
        const auto fitting = std::count_if(book.boys.begin(), book.boys.end(), ageFits)
            + std::count_if(book.girls.begin(), book.girls.end(), ageFits);
        // running - 1 is the last number taken so far. With a limit of 999 and running at 990, ten
        // fitting athletes end exactly on 999 and pass; eleven would reach 1000 and are refused.
        if (running - 1 + fitting > kHighestRunningNumber) {
            result.status = ImportResult::Status::TooManyAthletes;
            return result; // rolled back
        }

        db::Recordset relays = appender(meeting, db::table::AtlD28);
        const int relayRows = kLastRelayRow - kFirstRelayRow + 1;
        report(0, 0, relayRows);
        for (const WorkbookRelayRow &row : book.relays) {
            const double age = leadingNumber(row.age);
            for (const bool boys : {true, false}) {
                // A row marked for both boys and girls is entered twice, once for the events of
                // each.
                if (!(boys ? row.boys : row.girls))
                    continue;
                for (int i = 0; i < row.cells.size(); ++i) {
                    if (row.cells[i].isEmpty())
                        continue;
                    const BestPerformance pb = workbookBestPerformance(row.cells[i]);
                    // One cell can stand for several events: each gets its own row with the same
                    // best performance, and the result counts rows, not cells. Cell i belongs to
                    // column kFirstEventColumn + i.
                    for (const EventDefinition *def :
                         events.relayCell(boys ? u"S"_qs : u"M"_qs, age, meet::kFirstEventColumn + i)) {
                        addFreshEntryRow(relays, EntryTable::Relays, team, def->Nommer, events.entryLevel(def->Nommer),
                                         {}, &pb);
                        ++result.relays;
                    }
                }
            }
            // Progress follows the worksheet row rather than the position in the list, so the bar
            // jumps over rows the book does not hold.
            report(0, row.row - kFirstRelayRow + 1, relayRows);
        }
        // Fills the bar also when the last relay rows are absent from the book.
        report(0, relayRows, relayRows);

        db::Recordset athletes = appender(meeting, db::table::AtlD30);
        db::Recordset entries = appender(meeting, db::table::AtlD37);
        for (const bool boys : {true, false}) {
            const std::vector<WorkbookAthlete> &list = boys ? book.boys : book.girls;
            const QString sm = boys ? u"S"_qs : u"M"_qs;
            const int bar = boys ? 1 : 2;
            report(bar, 0, int(list.size()));
            for (size_t n = 0; n < list.size(); ++n) {
                const WorkbookAthlete &a = list[n];
                const double age = a.Oud();
                if (!ageFits(a)) {
                    result.ageLeftOut.push_back({boys, a.row, a.Naam, a.Van, a.age});
                    report(bar, int(n + 1), int(list.size()));
                    continue;
                }
                athletes.addNew();
                athletes.setValue(db::col::Nommer, running);
                athletes.setValue(db::col::SpanNo, team);
                athletes.setValue(db::col::Bnom, a.Bnom);
                athletes.setValue(db::col::Naam, a.Naam);
                athletes.setValue(db::col::Van, a.Van);
                athletes.setValue(db::col::ID, a.ID);
                athletes.setValue(db::col::SM, sm);
                // A whole age is stored as an integer and a fraction as it is: 13.0 goes in as 13,
                // 12.5 stays 12.5.
                athletes.setValue(db::col::Oud, age == std::floor(age) ? QVariant(qlonglong(age)) : QVariant(age));
                athletes.update();
                ++result.athletes;
                // Taken before running moves on, so the entries below carry the number of the
                // athlete row just written.
                const long long number = base + running;
                ++running;
                for (int i = 0; i < a.events.size(); ++i) {
                    if (a.events[i].isEmpty())
                        continue;
                    const BestPerformance pb = workbookBestPerformance(a.events[i]);
                    for (const EventDefinition *def : events.athleteCell(sm, age, meet::kFirstEventColumn + i)) {
                        addFreshEntryRow(entries, EntryTable::Athletes, number, def->Nommer,
                                         events.entryLevel(def->Nommer), {}, &pb);
                        ++result.entries;
                    }
                }
                report(bar, int(n + 1), int(list.size()));
            }
            report(bar, int(list.size()), int(list.size()));
        }
        // The last progress report comes before this, so a stop asked for even then still undoes
        // everything.
        tx.commit();
    } catch (const Stopped &) {
        // Cleared so that the caller does not get counts of rows that were rolled back.
        result = {};
        result.status = ImportResult::Status::Cancelled;
    }
    return result;
}

} // namespace dovrin::entries
