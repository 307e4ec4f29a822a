#pragma once

#include "common/db/recordset.h"

#include <vector>

namespace dovrin::db {

/// Every row of `rs` as `read` makes it, in the recordset's order; none when the table is not open.
template <class Row, class Read> std::vector<Row> recordRows(Recordset *rs, Read read)
{
    std::vector<Row> rows;
    if (!rs)
        return rows;
    rows.reserve(size_t(rs->recordCount()));
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        rows.push_back(read(*rs));
    return rows;
}

} // namespace dovrin::db
