/*
 * Shows and saves the records of one record set, as a grid over the catalogue's events or as a
 * single record in a box. showRecordSet joins the official events with the set's AtlD60 rows and
 * the programme numbers, and keeps each record's row id and unrounded value in the grid row.
 * saveSetRecords needs that result back as `shown` beside the edited rows, in the same order,
 * because it compares the two by position to find what the user changed. The box works the same
 * way: the record first read is the base that storeEventRecord compares with.
 */
#include "programme/domain/records.h"

#include "common/core/ages.h"
#include "common/core/dates.h"
#include "common/core/numbers.h"
#include "common/db/database.h"
#include "common/db/error.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/meet/catalogue.h"
#include "common/meet/recordtext.h"
#include "common/points/performancetext.h"

#include <QHash>

#include <cmath>

namespace dovrin::programme {

// Any gender other than "S" counts as female. The open age is tested first because it is shown as
// a word without a number; the other ages get a letter that changes at kSeniorAge, so a younger
// "S" of age n reads "B - n" in English and "S - n" in Afrikaans.
QString genderAgeText(const QString &sm, int oud, Language l)
{
    const bool male = sm == u"S";
    if (oud == kOpenAgeCode)
        return male ? tr(l, u"Manlik", u"Men") : tr(l, u"Vroulik", u"Women");
    const QString age = QString::number(oud);
    if (oud >= kSeniorAge)
        return (male ? u"M - "_qs : tr(l, u"V - ", u"W - ")) + age;
    return (male ? tr(l, u"S - ", u"B - ") : tr(l, u"D - ", u"G - ")) + age;
}

QString recordGridText(double value, EventKind kind)
{
    points::PerformanceFormat f;
    f.plain = !isTimedInMinutes(kind);
    f.blankBeforeTime = true;
    return points::formatPerformance(value, f);
}

QString recordBoxText(double value, EventKind kind)
{
    // 125.5 gives 2 whole minutes and 125.5 - 120 = 5.5 seconds, hence "2:5.5"; the seconds are
    // not padded with a zero. Below 60 there is no minute part.
    if (isTimedInMinutes(kind) && value >= 60) {
        const double minutes = std::floor(value / 60);
        return points::plainNumberText(minutes) + u":"_qs + points::plainNumberText(value - 60 * minutes);
    }
    return points::plainNumberText(value);
}

std::vector<RecordGridRow> showRecordSet(db::Database &meeting, db::Database &catalogue, int verw, int minCode,
                                         int maxCode, const QString &meetingDate)
{
    // The limits arrive as age codes while the catalogue's Oud is compared as an age, so both are
    // converted first. Both ends are included in the range.
    const int lowest = ageForCode(minCode), highest = ageForCode(maxCode);

    // The first programme row of an event wins, and the rows come by day, number and sub: an event
    // that is number 14 on day 1 and number 3 on day 2 shows 14.
    QHash<int, int> programmeNumbers;
    {
        db::Recordset prog(
            meeting,
            db::Query(db::table::AtlD40).orderedBy(db::col::Draws).orderedBy(db::col::Nommer).orderedBy(db::col::Sub));
        for (prog.moveFirst(); !prog.eof(); prog.moveNext()) {
            const int tabVerw = int(prog.number(db::col::TabVerw));
            if (!programmeNumbers.contains(tabVerw))
                programmeNumbers.insert(tabVerw, int(prog.number(db::col::Nommer)));
        }
    }
    struct Found {
        long long rowId;
        QString Van, Naam, Jaar, Datum, Span, Plek;
        double Rek;
    };
    // One record per event: if the set holds several for the same Tnom, the first one read is
    // shown, and the others are neither displayed nor touched by a save of the grid.
    QHash<int, Found> records;
    {
        db::Recordset rs(meeting, db::Query(db::table::AtlD60).whereEq(db::col::Verw, verw));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const int tnom = int(rs.number(db::col::Tnom));
            if (records.contains(tnom))
                continue;
            // Shown as dd/MM/yyyy when it can be read as a date, otherwise as stored;
            // recordRowFields turns it back on saving.
            const QDate d = parseStoredDate(rs.text(db::col::Datum));
            records.insert(tnom,
                           {rs.rowId(), rs.text(db::col::Van), rs.text(db::col::Naam), rs.text(db::col::Jaar),
                            d.isValid() ? d.toString(u"dd/MM/yyyy"_qs) : rs.text(db::col::Datum),
                            rs.text(db::col::Span), rs.text(db::col::Plek), rs.number(db::col::Rek)});
        }
    }
    QHash<int, BiText> typeNames;
    {
        db::Recordset types(catalogue, db::Query(db::table::AtlD11).orderedBy(db::col::Nom));
        for (types.moveFirst(); !types.eof(); types.moveNext()) {
            // The type number is read from text here and from the definition's Besk below. Both go
            // through leadingNumber so that the keys agree even if the two texts are written
            // differently.
            const int nom = int(leadingNumber(types.text(db::col::Nom)));
            if (!typeNames.contains(nom))
                typeNames.insert(nom, BiText{types.text(db::col::Bska), types.text(db::col::Bske)});
        }
    }
    const QDate meetDate = parseStoredDate(meetingDate);
    const QString dateText = meetDate.isValid() ? meetDate.toString(u"dd/MM/yyyy"_qs) : meetingDate;

    std::vector<RecordGridRow> rows;
    db::Recordset defs(catalogue, meet::officialDefinitionsInListOrder());
    for (defs.moveFirst(); !defs.eof(); defs.moveNext()) {
        const int oud = int(defs.number(db::col::Oud));
        if (oud < lowest || oud > highest)
            continue;
        const auto type = typeNames.constFind(int(leadingNumber(defs.text(db::col::Besk))));
        // Without a type there is no event name to show, so the event is left out of the grid, and
        // any record it has stays as it is.
        if (type == typeNames.constEnd())
            continue;
        RecordGridRow row;
        row.item = type->en;
        row.itemAf = type->af;
        // The note goes into both languages alike: a type "100 m" with the note "final" reads "100
        // m (final)".
        const QString note = defs.text(db::col::Nota).trimmed();
        if (!note.isEmpty()) {
            row.item += u" ("_qs + note + u")"_qs;
            row.itemAf += u" ("_qs + note + u")"_qs;
        }
        row.SM = defs.text(db::col::SM);
        row.Oud = oud;
        row.Tnom = int(defs.number(db::col::Nommer));
        row.Tipe = int(defs.number(db::col::Tipe));
        row.Verw = verw;
        // 0 means that the event is not on the programme.
        row.programmeNumber = programmeNumbers.value(row.Tnom, 0);
        const auto rec = records.constFind(row.Tnom);
        if (rec != records.constEnd()) {
            row.Van = rec->Van;
            row.Naam = rec->Naam;
            row.recordText = recordGridText(rec->Rek, row.kind());
            row.Jaar = rec->Jaar;
            row.Datum = rec->Datum;
            row.Span = rec->Span;
            row.Plek = rec->Plek;
            row.rowId = rec->rowId;
            // The full value travels beside its formatted text, so a save can keep it when the
            // text was not edited.
            row.Rek = rec->Rek;
        } else {
            // Only the date is filled in, ready for a record set at this meeting. rowId stays -1,
            // which makes the save add a row once a record text is typed.
            row.Datum = dateText;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<int> checkSetRecords(const std::vector<RecordGridRow> &rows)
{
    std::vector<int> bad;
    for (int i = 0; i < int(rows.size()); ++i) {
        const RecordGridRow &row = rows[size_t(i)];
        // An empty text is not an error: to the save it means that the event has no record.
        if (!row.recordText.trimmed().isEmpty() && !meet::readRecordText(row.recordText, row.kind()))
            bad.push_back(i + 1);
    }
    return bad;
}

namespace {

// The stored fields of a grid row. The shown and the edited row both pass through here, so an
// untouched date converts to the same value on both sides and does not count as a change. The
// value comes in separately because the caller decides between the stored and the typed one. Tnom
// and Verw are missing because they are set only on a new record.
QVariantHash recordRowFields(const RecordGridRow &row, double rek)
{
    const QDate d = parseStoredDate(row.Datum);
    return {{db::col::Van, row.Van},   {db::col::Naam, row.Naam},
            {db::col::Jaar, row.Jaar}, {db::col::Datum, d.isValid() ? storedDate(d) : row.Datum},
            {db::col::Span, row.Span}, {db::col::Plek, row.Plek},
            {db::col::Rek, rek}};
}

} // namespace

SetRecordsSave saveSetRecords(db::Database &meeting, const std::vector<RecordGridRow> &shown,
                              const std::vector<RecordGridRow> &rows, db::OnConflict onConflict)
{
    // Must come before the loop: the loop dereferences readRecordText without testing it, relying
    // on each non-empty text having been found readable here.
    if (const auto bad = checkSetRecords(rows); !bad.empty())
        throw db::Error(db::ErrorKind::Failed, meeting.path(), db::table::AtlD60,
                        u"Record text of row "_qs + QString::number(bad.front()) + u" cannot be read"_qs);
    SetRecordsSave result;
    db::Transaction tx(meeting);
    db::Recordset rs(meeting, db::Query(db::table::AtlD60));
    for (int i = 0; i < int(rows.size()); ++i) {
        const RecordGridRow &row = rows[size_t(i)];
        // A row beyond the end of `shown` is compared with itself and so counts as unchanged.
        const RecordGridRow &was = i < int(shown.size()) ? shown[size_t(i)] : row;
        const QString text = row.recordText.trimmed();
        // The record text alone decides whether a row is stored. With it empty, an existing record
        // is deleted, and on an event without one the other cells typed are ignored.
        if (text.isEmpty()) {
            if (row.rowId >= 0 && rs.seekRowId(row.rowId))
                rs.remove();
            continue;
        }
        // An untouched record text keeps the stored value, unrounded by its display.
        const double rek =
            text == was.recordText.trimmed() && row.rowId >= 0 ? was.Rek : *meet::readRecordText(text, row.kind());
        if (row.rowId >= 0) {
            const db::RowSave saved =
                db::saveChangedFields(meeting, db::table::AtlD60, row.rowId, recordRowFields(was, was.Rek),
                                      recordRowFields(row, rek), onConflict);
            // The loop goes on after a conflict, so the caller gets all the conflicting rows at
            // once. Rows that are gone are only reported and do not stop the rest from being
            // saved.
            if (saved.status == db::RowSave::Status::Conflicts)
                result.conflictRows.push_back(i + 1);
            else if (saved.status == db::RowSave::Status::RowGone)
                result.goneRows.push_back(i + 1);
            continue;
        }
        // The id of the added record is not handed back, and the grid row keeps its -1. Read the
        // grid again before another save, or the same record is added a second time.
        rs.addNew();
        for (const auto &[field, value] : recordRowFields(row, rek).asKeyValueRange())
            rs.setValue(field, value);
        rs.setValue(db::col::Tnom, row.Tnom);
        rs.setValue(db::col::Verw, row.Verw);
        rs.update();
    }
    if (!result.conflictRows.empty()) {
        result.saved = false;
        return result; // rolled back whole: the user chooses first
    }
    tx.commit();
    return result;
}

namespace {

// `rs` must stand on a row. The values are matched to the members of RecordRow by position, and
// four neighbouring ones are texts, so a swapped pair would still compile.
RecordRow eventRecordAt(const db::Recordset &rs)
{
    return RecordRow{rs.rowId(),
                     int(rs.number(db::col::Tnom)),
                     rs.text(db::col::Naam),
                     rs.text(db::col::Van),
                     rs.text(db::col::Plek),
                     rs.text(db::col::Jaar),
                     rs.number(db::col::Rek)};
}

} // namespace

std::optional<RecordRow> readEventRecord(db::Database &meeting, int verw, int tnom)
{
    // The same set and event may have more than one row; only the first is returned.
    db::Recordset rs(meeting, db::Query(db::table::AtlD60).whereEq(db::col::Verw, verw).whereEq(db::col::Tnom, tnom));
    rs.moveFirst();
    if (rs.eof())
        return std::nullopt;
    return eventRecordAt(rs);
}

std::optional<RecordRow> readEventRecordById(db::Database &meeting, long long rowId)
{
    db::Recordset rs(meeting, db::Query(db::table::AtlD60));
    // Found by row id alone, without looking at the set or the event.
    if (!rs.seekRowId(rowId))
        return std::nullopt;
    return eventRecordAt(rs);
}

namespace {

// The fields the box can change. What is not listed here is neither compared nor written, so a
// field added to the box has to be added here too.
QVariantHash recordFields(const RecordRow &r)
{
    return {{db::col::Naam, r.Naam},
            {db::col::Van, r.Van},
            {db::col::Plek, r.Plek},
            {db::col::Jaar, r.Jaar},
            {db::col::Rek, r.Rek}};
}

} // namespace

db::RowSave storeEventRecord(db::Database &meeting, const RecordRow &loaded, const RecordRow &ours,
                             db::OnConflict onConflict)
{
    // The row written is the one in loaded.rowId; the id in `ours` is not used. `loaded` must be
    // the record as it was read, since a copy that already holds the edits would show no change to
    // write.
    return db::saveChangedFields(meeting, db::table::AtlD60, loaded.rowId, recordFields(loaded), recordFields(ours),
                                 onConflict);
}

} // namespace dovrin::programme
