#include "common/db/stores/megastore.h"

namespace dovrin::db::mega {

void writeGroups(Database &file, int groupCount, double resultsPerTeam, const std::vector<GroupRow> &groups)
{
    const QVariantList rule{groupCount, resultsPerTeam};
    const QVariant first = file.scalar(u"SELECT MIN(rowid) FROM AtlD44"_qs);
    if (first.isValid() && !first.isNull())
        file.exec(u"UPDATE AtlD44 SET Groep = ?, Aantal = ? WHERE rowid = ?"_qs, rule + QVariantList{first});
    else
        file.exec(u"INSERT INTO AtlD44 (Groep, Aantal) VALUES (?, ?)"_qs, rule);
    file.exec(u"DELETE FROM AtlD45"_qs);
    file.exec(u"DELETE FROM AtlD46"_qs);
    for (const GroupRow &g : groups) {
        for (int item : g.items)
            file.exec(u"INSERT INTO AtlD45 (Groep, Item) VALUES (?, ?)"_qs, {g.group, item});
        file.exec(u"INSERT INTO AtlD46 (Groep, Min, Maks) VALUES (?, ?, ?)"_qs, {g.group, g.min, g.max});
    }
}

} // namespace dovrin::db::mega
