#pragma once

#include <QString>
#include <QVariant>

namespace dovrin::db {

/// A column's value as the file stores it, held without a QVariant: readers that keep and compare
/// thousands of values (an item's loaded results) take it from Statement::stored().
struct StoredValue {
    enum class Kind : quint8 { Null, Integer, Real, Text, Blob };
    Kind kind = Kind::Null;
    union {
        long long integer = 0;
        double real;
    };
    QString text; ///< Text; a blob's bytes, one to a character

    bool isNull() const { return kind == Kind::Null; }
    bool isNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    /// The number of an Integer or Real value.
    double number() const { return kind == Kind::Real ? real : double(integer); }
    /// The value as Statement::value() gives it.
    QVariant variant() const;
    /// The value a QVariant holds, as the file would store it.
    static StoredValue of(const QVariant &v);
};

} // namespace dovrin::db
