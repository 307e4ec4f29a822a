/*
 * Reads the record sets and their records and writes single records. A save first asks recordRow()
 * for the row of an event and set, then uses a write function with that rowid or, when there is
 * none, an add function. Each has two forms: the holder form stores the value with its holder, the
 * value form stores the value alone.
 */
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
    // Text such as "abc" gives 0, as do infinity and NaN, so the rounding in readRecordSets()
    // always gets a finite number.
    return ok && std::isfinite(d) ? d : 0;
}

QString whereIs(StoredName column) { return u" WHERE "_qs + detail::equalsMark(column); }

/// The records of one set or one event (`by`): the other key (`other`) and the value.
template <class Row> std::vector<Row> keyedRecords(Database &meeting, StoredName by, StoredName other, long long key)
{
    // The other key must come first and the value second, because Row is filled by position;
    // EventRecord and SetRecord share that shape.
    const detail::Columns c{other, col::Rek};
    const int otherKey = c.at(other), rek = c.at(col::Rek);
    return detail::rowsOf<Row>(meeting, detail::selectSql(c, table::AtlD60, whereIs(by) + u" ORDER BY rowid"_qs),
                               db::table::AtlD60, {key}, [&](const Statement &st) {
                                   return Row{st.int64(otherKey), st.value(rek).toDouble()};
                               });
}

/// The fields a record holder's save writes, in the order of a Holder.
const detail::Columns &holderColumns()
{
    static const detail::Columns c{col::Rek, col::Naam, col::Van, col::Span, col::Datum, col::Jaar, col::Plek};
    return c;
}

} // namespace

std::vector<RecordSetRow> readRecordSets(Database &meeting, SetOrder order)
{
    const detail::Columns c{col::Verw, col::Naam, col::Simb, col::Aktief};
    const int verw = c.at(col::Verw), naam = c.at(col::Naam), simb = c.at(col::Simb), aktief = c.at(col::Aktief);
    // ByKey compares Verw as stored, so keys held as text sort as text, "10" before "2". The
    // closing rowid settles ties.
    const QString sql = detail::selectSql(c, table::AtlD61,
                                          u" ORDER BY "_qs
                                              + (order == SetOrder::ByKey ? QString(col::Verw) + u" COLLATE NOCASE, "_qs
                                                         + QString(col::Naam) + u" COLLATE NOCASE, rowid"_qs
                                                                          : u"rowid"_qs));
    return detail::rowsOf<RecordSetRow>(meeting, sql, db::table::AtlD61, {}, [&](const Statement &st) {
        // The key is rounded, so 2.6 becomes 3. Aktief is compared as a number, so the text "1"
        // also makes a set active.
        return RecordSetRow{int(std::llround(storedNumber(st.value(verw)))), st.value(naam).toString(),
                            st.value(simb).toString(), storedNumber(st.value(aktief)) == 1};
    });
}

std::vector<RecordSetRow> readActiveRecordSets(Database &meeting)
{
    std::vector<RecordSetRow> sets = readRecordSets(meeting, SetOrder::ByKey);
    // Filtering after the read keeps the ByKey order and the one test for an active set.
    std::erase_if(sets, [](const RecordSetRow &s) { return !s.active; });
    return sets;
}

std::vector<EventRecord> recordsOfSet(Database &meeting, long long verw)
{
    return keyedRecords<EventRecord>(meeting, col::Verw, col::Tnom, verw);
}

std::vector<SetRecord> recordsOfEvent(Database &meeting, long long tnom)
{
    return keyedRecords<SetRecord>(meeting, col::Tnom, col::Verw, tnom);
}

std::optional<long long> recordRow(Database &meeting, long long tnom, long long verw)
{
    // Should the pair occur more than once, the lowest rowid is taken, so repeated saves reach the
    // same row.
    const QVariant id =
        meeting.scalar(u"SELECT rowid FROM "_qs + QString(table::AtlD60) + whereIs(col::Tnom) + u" AND "_qs
                           + detail::equalsMark(col::Verw) + u" ORDER BY rowid LIMIT 1"_qs,
                       {tnom, verw});
    if (!id.isValid())
        return std::nullopt;
    return id.toLongLong();
}

void writeHolder(Database &meeting, long long rowId, const Holder &h)
{
    // The values follow holderColumns(), with the rowid last.
    meeting.exec(detail::updateSql(table::AtlD60, holderColumns(), u" WHERE rowid = ?"_qs),
                 {h.Rek, h.Naam, h.Van, h.Span, h.Datum, h.Jaar, h.Plek, rowId});
}

// The set comes before the event here, the reverse of recordRow(). Both are long long, so swapped
// arguments would still compile.
void addHolder(Database &meeting, long long verw, long long tnom, const Holder &h)
{
    const detail::Columns c{col::Rek,  col::Naam, col::Van,  col::Span, col::Datum,
                            col::Jaar, col::Plek, col::Verw, col::Tnom};
    meeting.exec(detail::insertSql(table::AtlD60, c),
                 {h.Rek, h.Naam, h.Van, h.Span, h.Datum, h.Jaar, h.Plek, verw, tnom});
}

void writeValue(Database &meeting, long long rowId, double rek)
{
    // The stored holder fields stay as they were.
    meeting.exec(detail::updateSql(table::AtlD60, {col::Rek}, u" WHERE rowid = ?"_qs), {rek, rowId});
}

void addValue(Database &meeting, long long verw, long long tnom, double rek)
{
    // Names no holder columns, so they take their defaults.
    meeting.exec(detail::insertSql(table::AtlD60, {col::Verw, col::Tnom, col::Rek}), {verw, tnom, rek});
}

} // namespace dovrin::db::records
