#pragma once

// Inside the stores only: a statement's rows as typed rows.

#include "common/db/database.h"

#include <vector>

namespace dovrin::db::detail {

/// Every row of `sql` (its values bound in order) as `read` makes it from the statement; the
/// statement's errors name `table`.
template <class Rows, class Read>
Rows statementRows(const Database &db, const QString &sql, const QString &table, const QVariantList &values, Read read)
{
    Statement st(db, sql, table);
    st.bindAll(values);
    Rows rows;
    while (st.step())
        rows.push_back(read(st));
    return rows;
}

template <class Row, class Read>
std::vector<Row> rowsOf(const Database &db, const QString &sql, const QString &table, const QVariantList &values,
                        Read read)
{
    return statementRows<std::vector<Row>>(db, sql, table, values, read);
}

} // namespace dovrin::db::detail
