#include "common/db/stores/programmestore.h"

#include "common/db/schema/names.h"
#include "common/db/stores/storerows.h"

namespace dovrin::db::programme {

std::vector<int> itemEvents(Database &meeting)
{
    return detail::rowsOf<int>(meeting, u"SELECT TabVerw FROM AtlD40 ORDER BY Nommer, Sub, rowid"_qs, db::table::AtlD40,
                               {}, [](const Statement &st) { return st.value(0).toInt(); });
}

bool markCaptured(Database &meeting, long long tabVerw, long long ufVlak)
{
    meeting.exec(u"UPDATE AtlD40 SET Invoer = 'X' WHERE TabVerw = ? AND UFvlak = ?"_qs, {tabVerw, ufVlak});
    return meeting.changes() > 0;
}

void readListedItems(Database &meeting, const std::function<void(const ListedItem &)> &take)
{
    Statement st(meeting, u"SELECT TabVerw, Nommer, Tyd, UFvlak, Sub FROM AtlD40 ORDER BY Nommer, Sub, rowid"_qs,
                 db::table::AtlD40);
    while (st.step())
        take({st.int64(0), st.int64(1), st.value(2).toString(), st.int64(3), st.value(4).toString()});
}

} // namespace dovrin::db::programme
