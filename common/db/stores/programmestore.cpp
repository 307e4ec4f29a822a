/*
 * Reads the programme table in list order and marks its items as captured. The two readers share
 * one sort clause, so their items come in the same sequence. One returns a finished list, the
 * other passes each item on as it is read.
 */
#include "common/db/stores/programmestore.h"

#include "common/db/schema/names.h"
#include "common/db/stores/storerows.h"

namespace dovrin::db::programme {

namespace {
/// The programme in its listed order.
QString inListOrder() { return u" ORDER BY "_qs + QString(col::Nommer) + u", "_qs + QString(col::Sub) + u", rowid"_qs; }
} // namespace

std::vector<int> itemEvents(Database &meeting)
{
    const detail::Columns c{col::TabVerw};
    return detail::rowsOf<int>(meeting, detail::selectSql(c, table::AtlD40, inListOrder()), db::table::AtlD40, {},
                               [&](const Statement &st) { return st.value(c.at(col::TabVerw)).toInt(); });
}

bool markCaptured(Database &meeting, long long tabVerw, long long ufVlak)
{
    // Both statements below use this condition, with the same two values bound in the same order.
    const QString ofItem =
        u" WHERE "_qs + detail::equalsMark(col::TabVerw) + u" AND "_qs + detail::equalsMark(col::UFvlak);
    // An item saved again is marked already: its row is not written again.
    meeting.exec(u"UPDATE "_qs + QString(table::AtlD40) + u" SET "_qs + QString(col::Invoer) + u" = 'X'"_qs + ofItem
                     + u" AND "_qs + QString(col::Invoer) + u" IS NOT 'X'"_qs,
                 {tabVerw, ufVlak});
    // No changed row can mean two things: the item was marked before, or it does not exist. A
    // second save of an item therefore changes 0 rows and still returns true through the EXISTS
    // query.
    if (meeting.changes() > 0)
        return true;
    return meeting
        .scalar(u"SELECT EXISTS (SELECT 1 FROM "_qs + QString(table::AtlD40) + ofItem + u")"_qs, {tabVerw, ufVlak})
        .toBool();
}

void readListedItems(Database &meeting, const std::function<void(const ListedItem &)> &take)
{
    const detail::Columns c{col::TabVerw, col::Nommer, col::Tyd, col::UFvlak, col::Sub};
    const int tabVerw = c.at(col::TabVerw), nommer = c.at(col::Nommer), tyd = c.at(col::Tyd), level = c.at(col::UFvlak),
              sub = c.at(col::Sub);
    Statement st(meeting, detail::selectSql(c, table::AtlD40, inListOrder()), db::table::AtlD40);
    // The callback runs while the select is still open, between one row and the next.
    while (st.step())
        take(
            {st.int64(tabVerw), st.int64(nommer), st.value(tyd).toString(), st.int64(level), st.value(sub).toString()});
}

} // namespace dovrin::db::programme
