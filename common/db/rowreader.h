#pragma once

#include "common/db/database.h"
#include "common/db/recordset.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace dovrin::db {

/// "SELECT rowid, <columns> FROM <table> ..." with the conditions and order of `query`, so that its rows
/// come as a Recordset of the query holds them (text keys without regard to case, then stored order).
/// `table` is the stored spelling and `fields` its columns; throws Error(FieldMissing) for a field the
/// table lacks. The conditions' values are appended to `values`.
QString selectSql(const Database &db, const QString &table, const QStringList &fields, const Query &query,
                  const QString &columns, QVariantList &values);

/// The rows of a Recordset of `query`, with only the fields named and each cell read straight from the
/// engine: for the readers that walk a whole table and need no QVariant per cell. Steps as a Statement
/// does (waits for another program, errors name the table); throws Error(TableMissing / FieldMissing)
/// as a Recordset does.
class RowReader {
public:
    enum class Kind { Null, Integer, Real, Text, Other };

    RowReader(const Database &db, const Query &query, const QStringList &fields);
    ~RowReader();
    RowReader(const RowReader &) = delete;
    RowReader &operator=(const RowReader &) = delete;

    /// Moves to the next row; false after the last.
    bool next();
    long long rowId() const;

    // The cells of the current row, by their place in `fields`.
    Kind kind(int field) const;
    long long integer(int field) const;
    double real(int field) const;
    /// A cell as kind() names it and, for a number, as integer() and real() give it, in one look at the
    /// cell; a text or other cell gives only its kind (read it with the calls above).
    struct Number {
        Kind kind = Kind::Null;
        long long whole = 0;
        double real = 0;
    };
    Number number(int field) const;
    /// The cell as Recordset::text() gives it; repeated texts share one string.
    QString text(int field) const;
    /// The cell as Recordset::value() gives it.
    QVariant value(int field) const;

private:
    struct Open;
    std::unique_ptr<Open> m_open;
};

} // namespace dovrin::db
