#pragma once

#include <QVariant>

#include <cmath>

namespace dovrin::db {

class RowReader;

/// A number cell as the file stores it: a blank (Null, or a text of blanks only) apart from 0, the
/// fraction kept, and a text that is no number apart from one that is. A blank reads 0.
class StoredNumber {
public:
    StoredNumber() = default; ///< blank
    explicit StoredNumber(double number) : m_value(std::isfinite(number) ? number : 0), m_kind(Kind::Number) { }
    /// A Recordset's cell: a text that is wholly a number ("12", " 7.5 ") counts as that number.
    static StoredNumber of(const QVariant &cell);
    /// The cell at `field` of the current row.
    static StoredNumber of(const RowReader &rows, int field);

    bool isBlank() const { return m_kind == Kind::Blank; }
    /// The number as stored, fraction and all; a text's leading number ("12abc" gives 12, "1,5" 1); an
    /// infinity 0.
    double value() const { return m_value; }
    /// As value(), but a text that is not wholly a number gives 0, as Recordset::number() reads it.
    double strictValue() const { return m_kind == Kind::Text ? 0 : m_value; }

private:
    enum class Kind : quint8 { Blank, Number, Text };
    StoredNumber(double number, Kind kind) : m_value(number), m_kind(kind) { }
    static StoredNumber ofText(const QString &text);

    double m_value = 0;
    Kind m_kind = Kind::Blank;
};

} // namespace dovrin::db
