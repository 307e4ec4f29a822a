/*
 * Saves the Mega rules as a run of statements on the caller's open file. The rule row is updated
 * in place or added, while the items and limits are deleted and inserted anew from the list.
 */
#include "common/db/stores/megastore.h"

#include "common/db/schema/names.h"
#include "common/db/stores/storerows.h"

namespace dovrin::db::mega {

void writeGroups(Database &file, int groupCount, double resultsPerTeam, const std::vector<GroupRow> &groups)
{
    const detail::Columns rules{col::Groep, col::Aantal}, items{col::Groep, col::Item},
        limits{col::Groep, col::Min, col::Maks};
    const QVariantList rule{groupCount, resultsPerTeam};
    // MIN(rowid) over an empty table still returns one row, holding NULL, so the null test is what
    // leads to the insert.
    const QVariant first = file.scalar(u"SELECT MIN(rowid) FROM "_qs + QString(table::AtlD44));
    if (first.isValid() && !first.isNull())
        file.exec(detail::updateSql(table::AtlD44, rules, u" WHERE rowid = ?"_qs), rule + QVariantList{first});
    else
        file.exec(detail::insertSql(table::AtlD44, rules), rule);
    file.exec(u"DELETE FROM "_qs + QString(table::AtlD45));
    file.exec(u"DELETE FROM "_qs + QString(table::AtlD46));
    const QString addItem = detail::insertSql(table::AtlD45, items),
                  addLimits = detail::insertSql(table::AtlD46, limits);
    for (const GroupRow &g : groups) {
        // A group without items leaves no AtlD45 row but still gets its limits.
        for (int item : g.items)
            file.exec(addItem, {g.group, item});
        file.exec(addLimits, {g.group, g.min, g.max});
    }
}

} // namespace dovrin::db::mega
