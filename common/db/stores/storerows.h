#pragma once

// Inside the stores only: a statement's rows as typed rows.

#include "common/db/database.h"
#include "common/db/schema/names.h"

#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace dovrin::db::detail {

/// The row's own key, selected beside the stored fields.
inline constexpr StoredName kRowId{u"rowid", 5};

/// The columns of a statement, each named once by its constant: the lists its SQL is written with and
/// each column's place, so that a row is read by name and a misspelt column fails the build.
class Columns {
public:
    Columns(std::initializer_list<StoredName> names) : m_names(names) { }
    /// "Verw, Van, Naam"
    QString list() const { return joined(u""); }
    /// "?, ?, ?"
    QString marks() const
    {
        QStringList m;
        for (size_t i = 0; i < m_names.size(); ++i)
            m << u"?"_qs;
        return m.join(u", ");
    }
    /// "Van = ?, Naam = ?"
    QString assignments() const { return joined(u" = ?"); }
    /// How many columns the list holds: the place of a column selected after them.
    int size() const { return int(m_names.size()); }
    /// The place of `name` in the list; a name outside it is a fault of the store that asks.
    int at(StoredName name) const
    {
        for (size_t i = 0; i < m_names.size(); ++i)
            if (m_names[i].view() == name.view())
                return int(i);
        throw std::logic_error("a column the statement does not select");
    }

private:
    QString joined(QStringView after) const
    {
        QStringList parts;
        for (const StoredName &n : m_names)
            parts << QString(n).append(after);
        return parts.join(u", ");
    }
    std::vector<StoredName> m_names;
};

/// "SELECT <columns> FROM <table>" followed by `rest`.
inline QString selectSql(const Columns &columns, StoredName table, const QString &rest = {})
{
    return u"SELECT "_qs + columns.list() + u" FROM "_qs + QString(table) + rest;
}
/// "INSERT INTO <table> (<columns>) VALUES (?, ...)".
inline QString insertSql(StoredName table, const Columns &columns)
{
    return u"INSERT INTO "_qs + QString(table) + u" ("_qs + columns.list() + u") VALUES ("_qs + columns.marks() + u')';
}
/// "UPDATE <table> SET <column> = ?, ..." followed by `rest`.
inline QString updateSql(StoredName table, const Columns &columns, const QString &rest)
{
    return u"UPDATE "_qs + QString(table) + u" SET "_qs + columns.assignments() + rest;
}
/// "<column> = ?"
inline QString equalsMark(StoredName column) { return QString(column) + u" = ?"_qs; }
/// "<column> COLLATE NOCASE": a text key compared without regard to case.
inline QString noCase(StoredName column) { return QString(column) + u" COLLATE NOCASE"_qs; }
/// " ORDER BY " and the keys, each a column or a column with its collation, then the stored order.
inline QString orderSql(std::initializer_list<QString> keys)
{
    QStringList all(keys);
    all << u"rowid"_qs;
    return u" ORDER BY "_qs + all.join(u", ");
}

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
