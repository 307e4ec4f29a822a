#include "entrystore.h"

#include "core/numbers.h"

#include <sqlite3.h>

namespace dovrin::db::entries {

QString tableName(EntryTable t) { return t == EntryTable::Athletes ? u"AtlD37"_qs : u"AtlD28"_qs; }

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

std::vector<Winner> readWinners(Database &meeting)
{
    std::vector<Winner> out;
    Statement st(meeting, u"SELECT Tnom, Nommer, Pres FROM AtlD37 WHERE Plek = 1 ORDER BY Nommer"_qs, u"AtlD37"_qs);
    while (st.step())
        out.push_back({st.int64(0), st.int64(1), st.value(2).toDouble()});
    return out;
}

} // namespace dovrin::db::entries
