#pragma once

#include "common/db/database.h"

namespace dovrin::db {

/// Holds one consistent view of the file for a run of reads, so that their statements share one
/// lock instead of taking and dropping it each (and no other program's commit lands between them).
/// Does nothing inside a write or another read. No write may begin inside it.
class ReadTransaction {
public:
    explicit ReadTransaction(Database &db);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;

private:
    Database &m_db;
    bool m_open = false;
};

} // namespace dovrin::db
