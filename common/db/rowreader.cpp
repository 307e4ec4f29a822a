/*
 * Turns a query into one SELECT and walks its rows, reading most cells straight from the SQLite
 * statement. The constructor resolves the table and field names, builds the SQL, opens the
 * statement and binds the condition values; next() must then return true before a cell is read.
 * The rowid is selected ahead of the fields, so a caller's field n is column n + 1 in the engine.
 */
#include "common/db/rowreader.h"

#include "common/db/statementcache.h"
#include "common/db/textpool.h"

#include <sqlite3.h>

namespace dovrin::db {

QString selectSql(const Database &db, const QString &table, const QStringList &fields, const Query &query,
                  const QString &columns, QVariantList &values)
{
    // Names come from the table's own layout; values are bound.
    QString sql = u"SELECT rowid"_qs + (columns.isEmpty() ? QString() : u", "_qs + columns) + u" FROM "_qs
        + quoteName(table) + whereSql(db, table, fields, query.where, values);
    for (size_t i = 0; i < query.orderBy.size(); ++i) {
        const OrderKey &k = query.orderBy[i];
        sql += (i == 0 ? u" ORDER BY "_qs : u", "_qs) + quoteName(fieldName(db, table, fields, k.field))
            + u" COLLATE NOCASE"_qs + (k.descending ? u" DESC"_qs : QString());
    }
    // The rowid breaks ties between equal keys, so the row order is fully determined. One
    // descending key Naam gives an ending of Naam COLLATE NOCASE DESC, rowid.
    return sql + (query.orderBy.empty() ? u" ORDER BY rowid"_qs : u", rowid"_qs);
}

namespace {

QString selectFields(const Database &db, const QString &table, const Query &query, const QStringList &fields,
                     QVariantList &values)
{
    // The stored column list serves twice: it gives the requested fields their stored spelling
    // here, and selectSql checks the condition and order fields against it.
    const QStringList stored = db.columns(table);
    QStringList columns;
    for (const QString &f : fields)
        columns << quoteName(fieldName(db, table, stored, f));
    return selectSql(db, table, stored, query, columns.join(u", "_qs), values);
}

} // namespace

struct RowReader::Open {
    // Both members are made from the same handle and SQL text, which is what lets a step through
    // statement show in the cells read through raw.
    Open(const Database &db, const QString &table, const QString &sql)
        : raw(detail::keptStatement(db.handle(), sql)), statement(db, sql, table)
    { }
    // Stepped through the Statement; the cells are read from the same engine statement directly.
    sqlite3_stmt *raw;
    Statement statement;
    // Mutable so that text(), a const reader, can still use the pool.
    mutable detail::TextPool texts;
};

RowReader::RowReader(const Database &db, const Query &query, const QStringList &fields)
{
    const QString table = storedTable(db, query.table);
    QVariantList values;
    const QString sql = selectFields(db, table, query, fields, values);
    m_open = std::make_unique<Open>(db, table, sql);
    m_open->statement.bindAll(values);
}

RowReader::~RowReader() = default;

bool RowReader::next() { return m_open->statement.step(); }

long long RowReader::rowId() const { return sqlite3_column_int64(m_open->raw, 0); }

RowReader::Kind RowReader::kind(int field) const
{
    switch (sqlite3_column_type(m_open->raw, field + 1)) {
    case SQLITE_NULL: return Kind::Null;
    case SQLITE_INTEGER: return Kind::Integer;
    case SQLITE_FLOAT: return Kind::Real;
    case SQLITE_TEXT: return Kind::Text;
    default: return Kind::Other;
    }
}

long long RowReader::integer(int field) const { return sqlite3_column_int64(m_open->raw, field + 1); }

double RowReader::real(int field) const { return sqlite3_column_double(m_open->raw, field + 1); }

RowReader::Number RowReader::number(int field) const
{
    // The cell's value itself: one call to the engine for the cell, not one for its type and one for its
    // number, each finding the column afresh.
    sqlite3_value *cell = sqlite3_column_value(m_open->raw, field + 1);
    Number n;
    switch (sqlite3_value_type(cell)) {
    case SQLITE_NULL: break;
    case SQLITE_INTEGER:
        n.kind = Kind::Integer;
        n.whole = sqlite3_value_int64(cell);
        n.real = double(n.whole);
        break;
    case SQLITE_FLOAT:
        n.kind = Kind::Real;
        n.real = sqlite3_value_double(cell);
        // The fraction is cut off towards zero: a cell of 3.7 gives whole 3 beside real 3.7.
        n.whole = sqlite3_value_int64(cell);
        break;
    case SQLITE_TEXT: n.kind = Kind::Text; break;
    default: n.kind = Kind::Other;
    }
    return n;
}

QString RowReader::text(int field) const
{
    // The cell's value itself, found once for its type, its bytes and their count.
    sqlite3_value *cell = sqlite3_column_value(m_open->raw, field + 1);
    switch (sqlite3_value_type(cell)) {
    case SQLITE_NULL: return {};
    case SQLITE_TEXT: {
        // The text is fetched before the byte count, since fetching may convert the value to UTF-8
        // and the count has to be that of the converted bytes.
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_value_text(cell));
        return m_open->texts.text(bytes, sqlite3_value_bytes(cell));
    }
    default: return value(field).toString();
    }
}

QVariant RowReader::value(int field) const { return m_open->statement.value(field + 1); }

} // namespace dovrin::db
