#pragma once

#include "common/db/database.h"
#include "common/db/schema/names.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace dovrin::db {

/// One condition of a recordset: field, comparison and a bound value.
struct Condition {
    enum class Op { Eq, Ne, Lt, Le, Gt, Ge };
    QString field;
    QVariant value;
    Op op = Op::Eq;
};

/// One key of an "order by": text keys compare without regard to case.
struct OrderKey {
    QString field;
    bool descending = false;
};

/// What a recordset is opened on: "Select * from T [Where ...] [order by ...]".
struct Query {
    QString table;
    std::vector<Condition> where; ///< joined with "and"
    std::vector<OrderKey> orderBy;

    Query(QString t) : table(std::move(t)) { }
    Query(const char *t) : table(QString::fromLatin1(t)) { }
    Query(StoredName t) : table(t) { }
    Query &whereEq(const QString &field, const QVariant &v)
    {
        where.push_back({field, v, Condition::Op::Eq});
        return *this;
    }
    Query &orderedBy(const QString &field, bool descending = false)
    {
        orderBy.push_back({field, descending});
        return *this;
    }
};

/// The stored spelling of `table`; throws Error(TableMissing) when the file has no such table.
QString storedTable(const Database &db, const QString &table);
/// The stored spelling of `field` among the table's `fields`, matched without regard to case; throws
/// Error(FieldMissing) when the table has no such field.
QString fieldName(const Database &db, const QString &table, const QStringList &fields, const QString &field);
/// " WHERE a = ? AND b >= ?" for the conditions (empty for none), their values appended to `values`.
QString whereSql(const Database &db, const QString &table, const QStringList &fields,
                 const std::vector<Condition> &where, QVariantList &values);

/// The record-by-record view of one table that every program works through. The rows are read when it is
/// opened (stored order is rowid order); writes go straight to the file, each aimed at the row's rowid
/// and checked to reach it. Records added appear at the end until requery().
class Recordset {
public:
    Recordset(Database &db, Query query);

    Database &database() const { return *m_db; }
    const QString &table() const { return m_table; }
    const QStringList &fieldNames() const { return m_fields; }
    bool hasField(const QString &field) const { return m_index.contains(field.toLower()); }

    // Moving
    bool eof() const { return m_pos >= recordCount(); }
    bool bof() const { return m_pos < 0; }
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    int recordCount() const { return int(m_rowIds.size()); }
    /// Throws Error(NoCurrentRecord, "<table> holds no record") when the set holds no row.
    void requireRecord() const;
    /// 0-based position of the current row; -1 before the first or at the end.
    int absolutePosition() const { return (bof() || eof()) ? -1 : m_pos; }
    void setAbsolutePosition(int position);
    /// Moves to the row with that rowid; false (and EOF) when it is not in the set.
    bool seekRowId(long long rowId);

    // Reading the current row
    long long rowId() const;
    /// The field's value: an invalid QVariant for Null; text, 64-bit integers or doubles otherwise.
    QVariant value(const QString &field) const;
    bool isNull(const QString &field) const { return !value(field).isValid(); }
    QString text(const QString &field) const { return value(field).toString(); }
    double number(const QString &field) const;
    long long integer(const QString &field) const;
    /// The place of `field` among the fields, for a reader of many rows that looks its fields up once
    /// and takes the cells by place with valueAt(); throws Error(FieldMissing) as value() does.
    int fieldIndex(const QString &field) const { return column(field); }
    const QVariant &valueAt(int index) const { return cell(index); }

    // Writing: edit() or addNew(), setValue()s, then update(). remove() deletes the current row.
    void addNew();
    void edit();
    void setValue(const QString &field, const QVariant &value);
    void update();
    void cancelUpdate();
    void remove();
    bool editing() const { return m_mode != Mode::None; }

    /// Reads the rows again.
    void requery();

private:
    enum class Mode { None, Edit, Add };
    int column(const QString &field) const;
    const QVariant &cell(int field) const;
    /// Room for one more row's cells, contiguous: where they start. Fill with emplace_back on the last block.
    QVariant *newRow();
    void requireCurrent() const;
    void load();

    Database *m_db;
    Query m_query;
    QString m_table;
    QStringList m_fields;
    QHash<QString, int> m_index;
    QHash<QString, int> m_exact; ///< the same by the stored spelling
    std::vector<long long> m_rowIds;
    // The rows' cells, a cell for every field, row after row in blocks that never move: a row's cells
    // are made in place, no row allocates alone, and a large table takes no block so large that every
    // read would take it afresh from the system. A removed row's cells stay unused until the next read.
    std::vector<std::vector<QVariant>> m_blocks;
    std::vector<QVariant *> m_rowCells; ///< where each row's cells start, beside m_rowIds
    // The columns of the fields last asked for, by where their name's text lies: a loop asks for the
    // same few fields on every row, named by the same strings.
    struct Recent {
        const QChar *name = nullptr;
        int column = -1;
    };
    mutable Recent m_recent[8];
    int m_pos = 0;
    bool m_onDeleted = false; // after remove(): moveNext() lands on the row that followed
    Mode m_mode = Mode::None;
    std::vector<QVariant> m_buffer;
    std::vector<bool> m_dirty;
};

} // namespace dovrin::db
