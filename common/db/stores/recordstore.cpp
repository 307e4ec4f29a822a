#include "common/db/stores/recordstore.h"

#include "common/db/schema/names.h"
#include "common/db/stores/storerows.h"

#include <cmath>

namespace dovrin::db::records {

namespace {

/// A cell as a number, read as Recordset::number reads it: text by its value, 0 when it is none.
double storedNumber(const QVariant &v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

/// The records of one set or one event: the other key and the value.
template <class Row> std::vector<Row> keyedRecords(Database &meeting, const QString &sql, long long key)
{
    return detail::rowsOf<Row>(meeting, sql, db::table::AtlD60, {key}, [](const Statement &st) {
        return Row{st.int64(0), st.value(1).toDouble()};
    });
}

} // namespace

std::vector<RecordSetRow> readRecordSets(Database &meeting, SetOrder order)
{
    const QString sql = u"SELECT Verw, Naam, Simb, Aktief FROM AtlD61 ORDER BY "_qs
        + (order == SetOrder::ByKey ? u"Verw COLLATE NOCASE, Naam COLLATE NOCASE, rowid"_qs : u"rowid"_qs);
    return detail::rowsOf<RecordSetRow>(meeting, sql, db::table::AtlD61, {}, [](const Statement &st) {
        return RecordSetRow{int(std::llround(storedNumber(st.value(0)))), st.value(1).toString(),
                            st.value(2).toString(), storedNumber(st.value(3)) == 1};
    });
}

std::vector<RecordSetRow> readActiveRecordSets(Database &meeting)
{
    std::vector<RecordSetRow> sets = readRecordSets(meeting, SetOrder::ByKey);
    std::erase_if(sets, [](const RecordSetRow &s) { return !s.active; });
    return sets;
}

std::vector<EventRecord> recordsOfSet(Database &meeting, long long verw)
{
    return keyedRecords<EventRecord>(meeting, u"SELECT Tnom, Rek FROM AtlD60 WHERE Verw = ? ORDER BY rowid"_qs, verw);
}

std::vector<SetRecord> recordsOfEvent(Database &meeting, long long tnom)
{
    return keyedRecords<SetRecord>(meeting, u"SELECT Verw, Rek FROM AtlD60 WHERE Tnom = ? ORDER BY rowid"_qs, tnom);
}

std::optional<long long> recordRow(Database &meeting, long long tnom, long long verw)
{
    const QVariant id =
        meeting.scalar(u"SELECT rowid FROM AtlD60 WHERE Tnom = ? AND Verw = ? ORDER BY rowid LIMIT 1"_qs, {tnom, verw});
    if (!id.isValid())
        return std::nullopt;
    return id.toLongLong();
}

void writeHolder(Database &meeting, long long rowId, const Holder &h)
{
    meeting.exec(
        u"UPDATE AtlD60 SET Rek = ?, Naam = ?, Van = ?, Span = ?, Datum = ?, Jaar = ?, Plek = ? WHERE rowid = ?"_qs,
        {h.Rek, h.Naam, h.Van, h.Span, h.Datum, h.Jaar, h.Plek, rowId});
}

void addHolder(Database &meeting, long long verw, long long tnom, const Holder &h)
{
    meeting.exec(
        u"INSERT INTO AtlD60 (Rek, Naam, Van, Span, Datum, Jaar, Plek, Verw, Tnom) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_qs,
        {h.Rek, h.Naam, h.Van, h.Span, h.Datum, h.Jaar, h.Plek, verw, tnom});
}

void writeValue(Database &meeting, long long rowId, double rek)
{
    meeting.exec(u"UPDATE AtlD60 SET Rek = ? WHERE rowid = ?"_qs, {rek, rowId});
}

void addValue(Database &meeting, long long verw, long long tnom, double rek)
{
    meeting.exec(u"INSERT INTO AtlD60 (Verw, Tnom, Rek) VALUES (?, ?, ?)"_qs, {verw, tnom, rek});
}

} // namespace dovrin::db::records
