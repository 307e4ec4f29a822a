/*
 * Empties a table and refills it row by row through a Recordset inside one transaction.
 */
#include "common/db/tablerewrite.h"

namespace dovrin::db {

void removeAll(Recordset &rs)
{
    // Goes back to the first row after each removal until none is left.
    for (rs.moveFirst(); !rs.eof(); rs.moveFirst())
        rs.remove();
}

void rewriteTable(Database &db, const QString &table, qsizetype count,
                  const std::function<void(Recordset &, qsizetype)> &fill)
{
    Transaction tx(db);
    Recordset rs(db, Query(table));
    removeAll(rs);
    for (qsizetype i = 0; i < count; ++i) {
        rs.addNew();
        fill(rs, i);
        rs.update();
    }
    tx.commit();
}

} // namespace dovrin::db
