/*
 * Reads a table of officials and rewrites the meeting's own. Both directions use one column list,
 * which keeps the select, the positions looked up in it and the inserted values in step.
 */
#include "common/db/stores/officialsstore.h"

#include "common/db/schema/names.h"
#include "common/db/stores/storerows.h"

namespace dovrin::db::officials {

namespace {
const detail::Columns &officialColumns()
{
    static const detail::Columns c{col::Pos, col::Posisie, col::Naam, col::TB};
    return c;
}
} // namespace

std::vector<OfficialRow> readRows(Database &file, const QString &table)
{
    const detail::Columns &c = officialColumns();
    const int pos = c.at(col::Pos), posisie = c.at(col::Posisie), naam = c.at(col::Naam), tb = c.at(col::TB);
    return detail::rowsOf<OfficialRow>(
        file, u"SELECT "_qs + c.list() + u" FROM "_qs + quoteName(table) + u" ORDER BY rowid"_qs, table, {},
        [&](const Statement &st) {
            return OfficialRow{st.value(pos).toString(), st.value(posisie).toString(), st.value(naam).toString(),
                               st.value(tb).toLongLong()};
        });
}

void writeOfficials(Database &file, const std::vector<OfficialRow> &rows)
{
    // The old rows go first, so an empty list leaves the table empty. Inserting in list order lets
    // readRows, which sorts by rowid, return the same order.
    file.exec(u"DELETE FROM "_qs + QString(table::AtlD80));
    const QString add = detail::insertSql(table::AtlD80, officialColumns());
    // The values must follow the order of officialColumns().
    for (const OfficialRow &r : rows)
        file.exec(add, {r.Pos, r.Posisie, r.Naam, r.TB});
}

} // namespace dovrin::db::officials
