#include "common/db/stores/entrystore.h"

#include "common/db/schema/names.h"
#include "common/db/stores/storerows.h"

#include "common/core/numbers.h"

#include <sqlite3.h>

namespace dovrin::db::entries {

QString tableName(EntryTable t) { return t == EntryTable::Athletes ? db::table::AtlD37 : db::table::AtlD28; }

QHash<int, int> countByEvent(Database &meeting, EntryTable t)
{
    const QString table = tableName(t);
    QHash<int, int> counts;
    if (!meeting.hasTable(table))
        return counts;
    const QString sql = u"SELECT Tnom, COUNT(*) FROM \""_qs + meeting.tableName(table) + u"\" GROUP BY Tnom"_qs;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(meeting.handle(), sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return counts;
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
        // Tnom may be stored as text; read it as the grid reads a number.
        const auto *raw = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
        const int tnom = int(leadingNumber(QString::fromUtf8(raw ? raw : "")));
        counts[tnom] += sqlite3_column_int(st, 1);
    }
    sqlite3_finalize(st);
    return counts;
}

std::vector<HeatRow> heatRows(Database &meeting, EntryTable t)
{
    const QString table = tableName(t);
    const QString order = t == EntryTable::Athletes ? u"Nommer, Tnom, Uvlak, rowid"_qs : u"rowid"_qs;
    return detail::rowsOf<HeatRow>(
        meeting, u"SELECT rowid, Nommer, Tnom, Been FROM %1 ORDER BY %2"_qs.arg(table, order), table, {},
        [](const Statement &st) {
            return HeatRow{st.int64(0), st.int64(1), st.value(2).toInt(), st.value(3).toInt()};
        });
}

int removeEntry(Database &meeting, long long rowId)
{
    meeting.exec(u"DELETE FROM AtlD37 WHERE rowid = ?"_qs, {rowId});
    return meeting.changes();
}

bool readTeamListRows(Database &meeting, EntryTable t, const std::function<void(const TeamListRow &)> &take)
{
    const QString table = tableName(t);
    const QString order = t == EntryTable::Athletes ? u"rowid"_qs : u"Nommer, Tnom, rowid"_qs;
    Statement st(meeting,
                 u"SELECT Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Tpnt FROM %1 ORDER BY %2"_qs.arg(table, order),
                 table);
    bool any = false;
    while (st.step()) {
        any = true;
        take({st.int64(0), st.int64(1), st.int64(2), st.value(3), st.value(4), st.value(5), st.value(6), st.value(7)});
    }
    return any;
}

void readPointsRows(Database &meeting, const std::function<void(const PointsRow &)> &take)
{
    Statement st(meeting, u"SELECT Nommer, Uvlak, Plek, Pnt, Tpnt, Tvw FROM AtlD37"_qs, db::table::AtlD37);
    while (st.step())
        take({st.int64(0), st.int64(1), st.int64(2), st.value(3).toDouble(), st.value(4).toDouble(),
              st.value(5).toDouble()});
}

std::vector<SelectionRow> selectionRows(Database &meeting)
{
    return detail::rowsOf<SelectionRow>(
        meeting, u"SELECT Nommer, Tnom, Uvlak, Pres, Plek, Tpnt, Rk FROM AtlD37 ORDER BY Nommer, Tnom, Uvlak, rowid"_qs,
        db::table::AtlD37, {}, [](const Statement &st) {
            return SelectionRow{st.int64(0),           st.int64(1),
                                st.int64(2),           st.value(3).toDouble(),
                                st.int64(4),           st.value(5).toDouble(),
                                st.value(6).toString()};
        });
}

std::vector<AthleteResult> resultsOfAthlete(Database &meeting, long long nommer)
{
    return detail::rowsOf<AthleteResult>(
        meeting,
        u"SELECT Tnom, UVlak, Pres, Plek, Tpnt FROM AtlD37 WHERE Nommer = ? AND Pres > 0.5 ORDER BY Tnom, UVlak, rowid"_qs,
        db::table::AtlD37, {nommer}, [](const Statement &st) {
            return AthleteResult{st.value(0).toLongLong(), st.value(1), st.value(2).toDouble(),
                                 st.value(3).toLongLong(), st.value(4).toDouble()};
        });
}

namespace {

QString roundRowsSql(const QStringList &fields)
{
    return u"SELECT rowid, "_qs + fields.join(u", "_qs) + u" FROM AtlD37 WHERE Tnom = ? AND "_qs
        + QLatin1String(kEntryRound) + u" = ?"_qs;
}

} // namespace

RoundRows::RoundRows(Database &meeting, const QStringList &fields, long long event, long long round)
    : m_st(meeting, roundRowsSql(fields), db::table::AtlD37)
{
    m_st.bindWhole(1, event);
    m_st.bindWhole(2, round);
}

void readRoundPlaces(Database &meeting, const QString &table, long long tnom, long long uvlak,
                     const std::function<void(const RoundPlace &)> &take)
{
    Statement st(meeting, u"SELECT rowid, Been, Baan, Nommer FROM "_qs + table + u" WHERE Tnom = ? AND Uvlak = ?"_qs,
                 table);
    st.bind(1, tnom);
    st.bind(2, uvlak);
    while (st.step())
        take({st.int64(0), st.value(1), st.value(2), st.value(3)});
}

void writeHeatAndLane(Database &meeting, const QString &table, long long rowId, const QVariant &been,
                      const QVariant &baan)
{
    meeting.exec(u"UPDATE "_qs + table + u" SET Been = ?, Baan = ? WHERE rowid = ?"_qs, {been, baan, rowId});
}

std::vector<std::pair<long long, QString>> attempts(Database &meeting, long long tnom, long long vlak)
{
    return detail::rowsOf<std::pair<long long, QString>>(
        meeting, u"SELECT Nommer, Pres FROM AtlD31 WHERE Tnom = ? AND Vlak = ?"_qs, db::table::AtlD31, {tnom, vlak},
        [](const Statement &st) {
            return std::pair{st.int64(0), st.value(1).toString()};
        });
}

std::vector<Winner> readWinners(Database &meeting)
{
    return detail::rowsOf<Winner>(meeting,
                                  u"SELECT Tnom, Nommer, Pres, Uvlak FROM AtlD37 WHERE Plek = 1 ORDER BY Nommer"_qs,
                                  db::table::AtlD37, {}, [](const Statement &st) {
                                      return Winner{st.int64(0), st.int64(1), st.value(2).toDouble(), st.int64(3)};
                                  });
}

} // namespace dovrin::db::entries
