/*
 * Turns a cell, from a QVariant or straight from a reader's row, into a StoredNumber. Both ways
 * hand texts to ofText(), so the same text gives the same number by either.
 */
#include "common/db/storednumber.h"

#include "common/core/numbers.h"
#include "common/db/rowreader.h"

#include <cmath>

namespace dovrin::db {

StoredNumber StoredNumber::ofText(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {};
    bool ok = false;
    const double whole = text.toDouble(&ok);
    if (ok && std::isfinite(whole))
        return StoredNumber(whole);
    return {leadingNumber(text), Kind::Text};
}

StoredNumber StoredNumber::of(const QVariant &cell)
{
    switch (cell.typeId()) {
    case QMetaType::UnknownType: return {};
    case QMetaType::LongLong:
    case QMetaType::Int: return StoredNumber(double(cell.toLongLong()));
    case QMetaType::Double: return StoredNumber(cell.toDouble());
    // A variant that has a type but no value counts as blank too.
    default: return cell.isNull() ? StoredNumber() : ofText(cell.toString());
    }
}

StoredNumber StoredNumber::of(const RowReader &rows, int field)
{
    switch (rows.kind(field)) {
    case RowReader::Kind::Null: return {};
    case RowReader::Kind::Integer: return StoredNumber(double(rows.integer(field)));
    case RowReader::Kind::Real: return StoredNumber(rows.real(field));
    default: return ofText(rows.text(field));
    }
}

} // namespace dovrin::db
