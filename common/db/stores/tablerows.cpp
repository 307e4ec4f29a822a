/*
 * Counts, deletes, inserts and updates the rows of a table whose name comes in at run time, with
 * rows addressed by rowid. The free functions look up the table's stored spelling and quote it,
 * while ChangedFieldUpdates puts its names into the SQL as given. The two classes keep prepared
 * statements from one row to the next, so a statement has to be reset before its next row.
 */
#include "common/db/stores/tablerows.h"

namespace dovrin::db {

namespace {

QString storedOrGiven(const Database &db, const QString &table)
{
    const QString stored = db.tableName(table);
    return quoteName(stored.isEmpty() ? table : stored);
}

QString insertSql(const QString &table, const QStringList &columns)
{
    QStringList quoted, marks;
    for (const QString &c : columns) {
        quoted << quoteName(c);
        marks << u"?"_qs;
    }
    return u"INSERT INTO "_qs + quoteName(table) + u" ("_qs + quoted.join(u", ") + u") VALUES ("_qs + marks.join(u", ")
        + u')';
}

} // namespace

long long rowCount(Database &db, const QString &table)
{
    return db.scalar(u"SELECT COUNT(*) FROM "_qs + storedOrGiven(db, table)).toLongLong();
}

int removeRow(Database &db, const QString &table, long long rowId)
{
    db.exec(u"DELETE FROM "_qs + storedOrGiven(db, table) + u" WHERE rowid = ?"_qs, {rowId});
    return db.changes();
}

void clearTable(Database &db, const QString &table) { db.exec(u"DELETE FROM "_qs + storedOrGiven(db, table)); }

RowInserter::RowInserter(Database &db, const QString &table, const QStringList &columns)
    : m_insert(db, insertSql(table, columns), table)
{ }

void RowInserter::insert()
{
    m_insert.step();
    m_insert.reset();
}

ChangedFieldUpdates::ChangedFieldUpdates(Database &db, QString table, QStringList fields)
    : m_db(db), m_table(std::move(table)), m_fields(std::move(fields))
{ }

ChangedFieldUpdates::~ChangedFieldUpdates() = default;

bool ChangedFieldUpdates::exists(long long rowId)
{
    // Prepared at the first call, so a save that never asks does without it.
    if (!m_exists)
        m_exists.emplace(m_db, u"SELECT 1 FROM "_qs + m_table + u" WHERE rowid = ?"_qs, m_table);
    m_exists->bind(1, rowId);
    const bool found = m_exists->step();
    m_exists->reset();
    return found;
}

Statement &ChangedFieldUpdates::update(quint32 changed)
{
    // A new mask gets an empty slot that is filled below; later rows with the same mask share the
    // statement. For fields A, B, C a mask of 5 gives "SET A = ?, C = ?": A binds at 1, C at 2,
    // the rowid at 3. At least one bit must be on, or SET has no list.
    std::unique_ptr<Statement> &update = m_updates[changed];
    if (!update) {
        QStringList sets;
        for (int f = 0; f < m_fields.size(); ++f)
            if (changed & (1u << f))
                sets << m_fields[f] + u" = ?"_qs;
        update = std::make_unique<Statement>(
            m_db, u"UPDATE "_qs + m_table + u" SET "_qs + sets.join(u", "_qs) + u" WHERE rowid = ?"_qs, m_table);
    }
    return *update;
}

void keepPagesInMemory(Database &db, int cacheKiB)
{
    db.exec(u"PRAGMA temp_store = MEMORY"_qs);
    // SQLite reads a negative cache_size as KiB and a positive one as pages.
    db.exec(u"PRAGMA cache_size = -"_qs + QString::number(cacheKiB));
}

} // namespace dovrin::db
