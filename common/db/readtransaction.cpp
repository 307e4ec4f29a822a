#include "common/db/readtransaction.h"

#include <sqlite3.h>

namespace dovrin::db {

ReadTransaction::ReadTransaction(Database &db) : m_db(db)
{
    if (m_db.inWrite() || !sqlite3_get_autocommit(m_db.handle()))
        return;
    // A read that cannot share a view still works statement by statement.
    m_open = sqlite3_exec(m_db.handle(), "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
}

ReadTransaction::~ReadTransaction()
{
    if (!m_open)
        return;
    // Nothing was written, so ending it cannot lose anything; a failed end leaves the connection
    // in autocommit all the same after the rollback.
    if (sqlite3_exec(m_db.handle(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace dovrin::db
