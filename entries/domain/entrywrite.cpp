/*
 * Saves an entry grid for one athlete or team by comparing its lines with the rows now in the
 * table. It first indexes the stored rows by event, then picks one deciding line per event, and
 * finally adds, updates or removes rows. It opens no transaction itself, so grouping the writes is
 * up to the caller.
 */
#include "entries/domain/entrywrite.h"

#include "common/db/recordset.h"
#include "common/db/schema/names.h"

#include <QHash>

namespace dovrin::entries {

namespace {

bool entered(const EntryLine &line, EntryGridKind kind)
{
    return kind == EntryGridKind::Athlete ? line.ticked : line.enteredAsRelay();
}

} // namespace

void writeEntryLines(db::Database &meeting, EntryGridKind kind, long long nommer, const std::vector<EntryLine> &lines,
                     const QString &noneText)
{
    const EntryTable table = kind == EntryGridKind::Athlete ? EntryTable::Athletes : EntryTable::Relays;
    db::Recordset rs(meeting, db::Query(tableName(table)).whereEq(db::col::Nommer, nommer));
    struct Stored {
        long long rowId;
        bool result;
    };
    // Collected in full before the first write, so adding and removing rows cannot disturb the
    // walk.
    QHash<int, std::vector<Stored>> byEvent;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        byEvent[int(rs.integer(db::col::Tnom))].push_back({rs.rowId(), rs.number(db::col::Pres) > 0});

    // One decision per event: a definition listed twice (official and own catalogue) gives two lines.
    QHash<int, const EntryLine *> decisive;
    for (const EntryLine &line : lines) {
        const EntryLine *&seen = decisive[line.Tnom];
        // The first line decides unless a later one is entered and it is not, so a tick on either
        // of two lines enters the event.
        if (!seen || (!entered(*seen, kind) && entered(line, kind)))
            seen = &line;
    }

    // In grid order, so that fresh rows are stored in the order the user sees.
    for (const EntryLine &line : lines) {
        if (decisive.value(line.Tnom) != &line)
            continue;
        const std::vector<Stored> stored = byEvent.value(line.Tnom);
        if (entered(line, kind)) {
            if (stored.empty()) {
                const BestPerformance pb = parseBestPerformance(line.pb, noneText);
                addFreshEntryRow(rs, table, nommer, line.Tnom, Level::Final, u"0"_qs, &pb);
            } else if (line.pb != line.pbFilled) {
                // The row the grid showed is updated if it still exists, otherwise the last one
                // read for the event. An untouched performance writes nothing.
                long long target = stored.back().rowId;
                for (const Stored &s : stored)
                    if (s.rowId == line.row.rowId)
                        target = s.rowId;
                if (rs.seekRowId(target)) {
                    const BestPerformance pb = parseBestPerformance(line.pb, noneText);
                    rs.edit();
                    rs.setValue(db::col::PB1, pb.PB1);
                    rs.setValue(db::col::PB2, pb.PB2);
                    rs.update();
                }
            }
        } else if (line.stored()) {
            // Withdrawing removes every round of the event except rows with a result.
            for (const Stored &s : stored)
                if (!s.result && rs.seekRowId(s.rowId))
                    rs.remove();
        }
    }
}

} // namespace dovrin::entries
