#include "common/db/stores/officialsstore.h"

#include "common/db/stores/storerows.h"

namespace dovrin::db::officials {

std::vector<OfficialRow> readRows(Database &file, const QString &table)
{
    return detail::rowsOf<OfficialRow>(
        file, u"SELECT Pos, Posisie, Naam, TB FROM "_qs + quoteName(table) + u" ORDER BY rowid"_qs, table, {},
        [](const Statement &st) {
            return OfficialRow{st.value(0).toString(), st.value(1).toString(), st.value(2).toString(),
                               st.value(3).toLongLong()};
        });
}

void writeOfficials(Database &file, const std::vector<OfficialRow> &rows)
{
    file.exec(u"DELETE FROM AtlD80"_qs);
    for (const OfficialRow &r : rows)
        file.exec(u"INSERT INTO AtlD80 (Pos, Posisie, Naam, TB) VALUES (?, ?, ?, ?)"_qs,
                  {r.Pos, r.Posisie, r.Naam, r.TB});
}

} // namespace dovrin::db::officials
