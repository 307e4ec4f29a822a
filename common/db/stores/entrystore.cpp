/*
 * Reads and changes the entry rows of a meeting file, and reads its field attempts. The readers
 * build a Columns list, look up each column's position in it once, and use those positions on
 * every row, so a column can be added to a list without renumbering the others. Some return a
 * vector; others pass each row to a callback while the query is still running. The two writers
 * address a row by rowid, which heatRows(), RoundRows and readRoundPlaces() supply.
 */
#include "common/db/stores/entrystore.h"

#include "common/db/schema/names.h"
#include "common/db/stores/storerows.h"

#include "common/core/numbers.h"

#include <sqlite3.h>

namespace dovrin::db::entries {

using detail::Columns;
using detail::orderSql;

QString tableName(EntryTable t) { return t == EntryTable::Athletes ? db::table::AtlD37 : db::table::AtlD28; }

namespace {
// Each of these conditions takes one bound value, so the values must be given in the order in
// which the conditions are joined.
QString whereIs(StoredName column) { return u" WHERE "_qs + detail::equalsMark(column); }
QString andIs(StoredName column) { return u" AND "_qs + detail::equalsMark(column); }
} // namespace

// Groups by Tnom as stored and then merges groups that read as the same number: "12" with 3 rows
// and "12abc" with 2 give counts[12] = 5. This is why the loop adds to the entry instead of
// setting it.
QHash<int, int> countByEvent(Database &meeting, EntryTable t)
{
    const QString table = tableName(t);
    QHash<int, int> counts;
    if (!meeting.hasTable(table))
        return counts;
    const Columns c{col::Tnom};
    // The count follows the selected columns.
    const int tnomAt = c.at(col::Tnom), countAt = c.size();
    const QString sql = u"SELECT "_qs + c.list() + u", COUNT(*) FROM \""_qs + meeting.tableName(table)
        + u"\" GROUP BY "_qs + QString(col::Tnom);
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(meeting.handle(), sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        // A failed prepare leaves the statement null, and finalizing null does nothing.
        sqlite3_finalize(st);
        return counts;
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
        // Tnom may be stored as text; read it as the grid reads a number.
        const auto *raw = reinterpret_cast<const char *>(sqlite3_column_text(st, tnomAt));
        // A Null Tnom has no text, so it is read as an empty one; QString::fromUtf8() then never
        // depends on a null pointer.
        const int tnom = int(leadingNumber(QString::fromUtf8(raw ? raw : "")));
        counts[tnom] += sqlite3_column_int(st, countAt);
    }
    sqlite3_finalize(st);
    return counts;
}

std::vector<HeatRow> heatRows(Database &meeting, EntryTable t)
{
    const QString table = tableName(t);
    // Sorting by athlete first keeps all entries of one athlete next to each other, with the
    // rounds of an event in sequence.
    const QString order = t == EntryTable::Athletes ? orderSql({col::Nommer, col::Tnom, col::Uvlak}) : orderSql({});
    const Columns c{detail::kRowId, col::Nommer, col::Tnom, col::Been};
    const int rowId = c.at(detail::kRowId), number = c.at(col::Nommer), tnom = c.at(col::Tnom), been = c.at(col::Been);
    return detail::rowsOf<HeatRow>(
        meeting, u"SELECT "_qs + c.list() + u" FROM "_qs + table + order, table, {}, [&](const Statement &st) {
            // toInt() gives 0 for a text that is not wholly a number, whereas countByEvent() takes
            // its leading number.
            return HeatRow{st.int64(rowId), st.int64(number), st.value(tnom).toInt(), st.value(been).toInt()};
        });
}

int removeEntry(Database &meeting, long long rowId)
{
    meeting.exec(u"DELETE FROM "_qs + QString(table::AtlD37) + u" WHERE rowid = ?"_qs, {rowId});
    // Must directly follow the DELETE, since it reports on the latest change; 0 means that no
    // entry had this rowid.
    return meeting.changes();
}

// `take` runs inside the loop while the SELECT is still open, so it should not change the table
// being read. The rows are not collected first, and nothing is kept once `take` returns.
bool readTeamListRows(Database &meeting, EntryTable t, const std::function<void(const TeamListRow &)> &take)
{
    const QString table = tableName(t);
    const QString order = t == EntryTable::Athletes ? orderSql({}) : orderSql({col::Nommer, col::Tnom});
    const Columns c{col::Nommer, col::Tnom, col::Uvlak, col::Been, col::Baan, col::Pres, col::Plek, col::Tpnt};
    const int number = c.at(col::Nommer), tnom = c.at(col::Tnom), level = c.at(col::Uvlak), been = c.at(col::Been),
              baan = c.at(col::Baan), pres = c.at(col::Pres), plek = c.at(col::Plek), tpnt = c.at(col::Tpnt);
    Statement st(meeting, u"SELECT "_qs + c.list() + u" FROM "_qs + table + order, table);
    bool any = false;
    while (st.step()) {
        any = true;
        // The values fill TeamListRow by position, so their order must follow its fields. Heat,
        // lane, performance, place and points stay variants, which lets an empty cell be told from
        // 0.
        take({st.int64(number), st.int64(tnom), st.int64(level), st.value(been), st.value(baan), st.value(pres),
              st.value(plek), st.value(tpnt)});
    }
    return any;
}

void readPointsRows(Database &meeting, const std::function<void(const PointsRow &)> &take)
{
    const Columns c{col::Nommer, col::Uvlak, col::Plek, col::Pnt, col::Tpnt, col::Tvw};
    const int number = c.at(col::Nommer), level = c.at(col::Uvlak), plek = c.at(col::Plek), pnt = c.at(col::Pnt),
              tpnt = c.at(col::Tpnt), tvw = c.at(col::Tvw);
    Statement st(meeting, detail::selectSql(c, table::AtlD37), db::table::AtlD37);
    // Here the numbers are converted at once: an empty Pnt, Tpnt or Tvw arrives as 0 and adds
    // nothing to a sum.
    while (st.step())
        take({st.int64(number), st.int64(level), st.int64(plek), st.value(pnt).toDouble(), st.value(tpnt).toDouble(),
              st.value(tvw).toDouble()});
}

// The sort brings the rounds of one athlete in one event together, in rising Uvlak, so a caller
// can compare them in a single pass.
std::vector<SelectionRow> selectionRows(Database &meeting)
{
    const Columns c{col::Nommer, col::Tnom, col::Uvlak, col::Pres, col::Plek, col::Tpnt, col::Rk};
    const int number = c.at(col::Nommer), tnom = c.at(col::Tnom), level = c.at(col::Uvlak), pres = c.at(col::Pres),
              plek = c.at(col::Plek), tpnt = c.at(col::Tpnt), rk = c.at(col::Rk);
    return detail::rowsOf<SelectionRow>(
        meeting, detail::selectSql(c, table::AtlD37, orderSql({col::Nommer, col::Tnom, col::Uvlak})), db::table::AtlD37,
        {}, [&](const Statement &st) {
            return SelectionRow{st.int64(number),          st.int64(tnom), st.int64(level),
                                st.value(pres).toDouble(), st.int64(plek), st.value(tpnt).toDouble(),
                                st.value(rk).toString()};
        });
}

std::vector<AthleteResult> resultsOfAthlete(Database &meeting, long long nommer)
{
    const Columns c{col::Tnom, col::Uvlak, col::Pres, col::Plek, col::Tpnt};
    const int tnom = c.at(col::Tnom), level = c.at(col::Uvlak), pres = c.at(col::Pres), plek = c.at(col::Plek),
              tpnt = c.at(col::Tpnt);
    return detail::rowsOf<AthleteResult>(
        meeting,
        detail::selectSql(c, table::AtlD37,
                          whereIs(col::Nommer) + u" AND "_qs + QString(col::Pres) + u" > 0.5"_qs
                              + orderSql({col::Tnom, col::Uvlak})),
        db::table::AtlD37, {nommer}, [&](const Statement &st) {
            return AthleteResult{st.value(tnom).toLongLong(), st.value(level), st.value(pres).toDouble(),
                                 st.value(plek).toLongLong(), st.value(tpnt).toDouble()};
        });
}

namespace {

// The rowid comes first, so the fields start at column 1; RoundRows::stored() adds 1 for this
// reason. The names go into the statement text unquoted and cannot be bound, so they must come
// from the code and never from input.
QString roundRowsSql(const QStringList &fields)
{
    return u"SELECT rowid, "_qs + fields.join(u", "_qs) + u" FROM "_qs + QString(table::AtlD37) + whereIs(col::Tnom)
        + u" AND "_qs + QLatin1String(kEntryRound) + u" = ?"_qs;
}

} // namespace

RoundRows::RoundRows(Database &meeting, const QStringList &fields, long long event, long long round)
    : m_st(meeting, roundRowsSql(fields), db::table::AtlD37)
{
    // Mark 1 is the event and mark 2 the round, as in roundRowsSql(). Both are bound here, so
    // next() can be called at once.
    m_st.bindWhole(1, event);
    m_st.bindWhole(2, round);
}

// Compares the Uvlak column itself and not kEntryRound. A row with a Null Uvlak is therefore not
// found as round 0 here, though RoundRows does find it.
void readRoundPlaces(Database &meeting, const QString &table, long long tnom, long long uvlak,
                     const std::function<void(const RoundPlace &)> &take)
{
    const Columns c{detail::kRowId, col::Been, col::Baan, col::Nommer};
    const int rowId = c.at(detail::kRowId), been = c.at(col::Been), baan = c.at(col::Baan), number = c.at(col::Nommer);
    Statement st(meeting, u"SELECT "_qs + c.list() + u" FROM "_qs + table + whereIs(col::Tnom) + andIs(col::Uvlak),
                 table);
    st.bind(1, tnom);
    st.bind(2, uvlak);
    while (st.step())
        take({st.int64(rowId), st.value(been), st.value(baan), st.value(number)});
}

void writeHeatAndLane(Database &meeting, const QString &table, long long rowId, const QVariant &been,
                      const QVariant &baan)
{
    // The two SET values come first, in the order of the Columns list, and the rowid last;
    // swapping heat and lane here would store them in each other's column without an error.
    meeting.exec(u"UPDATE "_qs + table + u" SET "_qs + Columns{col::Been, col::Baan}.assignments()
                     + u" WHERE rowid = ?"_qs,
                 {been, baan, rowId});
}

// AtlD31 names its round column Vlak, not Uvlak as the entry tables do. No order is asked for, so
// callers must not rely on one.
std::vector<std::pair<long long, QString>> attempts(Database &meeting, long long tnom, long long vlak)
{
    const Columns c{col::Nommer, col::Pres};
    const int number = c.at(col::Nommer), pres = c.at(col::Pres);
    return detail::rowsOf<std::pair<long long, QString>>(
        meeting, detail::selectSql(c, table::AtlD31, whereIs(col::Tnom) + andIs(col::Vlak)), db::table::AtlD31,
        {tnom, vlak}, [&](const Statement &st) {
            return std::pair{st.int64(number), st.value(pres).toString()};
        });
}

// The round is not filtered, so an athlete placed first in both a heat and the final appears
// twice; the Uvlak of each row tells them apart.
std::vector<Winner> readWinners(Database &meeting)
{
    const Columns c{col::Tnom, col::Nommer, col::Pres, col::Uvlak};
    const int tnom = c.at(col::Tnom), number = c.at(col::Nommer), pres = c.at(col::Pres), level = c.at(col::Uvlak);
    return detail::rowsOf<Winner>(
        meeting,
        detail::selectSql(c, table::AtlD37,
                          u" WHERE "_qs + QString(col::Plek) + u" = 1 ORDER BY "_qs + QString(col::Nommer)),
        db::table::AtlD37, {}, [&](const Statement &st) {
            return Winner{st.int64(tnom), st.int64(number), st.value(pres).toDouble(), st.int64(level)};
        });
}

} // namespace dovrin::db::entries
