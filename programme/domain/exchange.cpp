/*
 * Moves programme items and records between a workbook, the programme grid and the record table,
 * with ExchangeRow as the form they all pass through. On the way in, readSpreadsheet checks and
 * normalises the cells, and writeImportToProgramme or writeImportToRecords takes the rows on. On
 * the way out, readProgrammeForExport builds the rows and fills their kinds, readRecordsForExport
 * adds the records of one set, and exportWorkbook writes the file. The kinds must be filled before
 * the records are read, because they decide how a record is written as text.
 */
#include "programme/domain/exchange.h"

#include "common/core/eventkinds.h"
#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/db/database.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/points/performancereader.h"
#include "common/points/performancetext.h"
#include "common/sheets/writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUuid>

#include <cmath>
#include <filesystem>
#include <utility>

namespace dovrin::programme {

namespace {

QString hhmm(int hours, int minutes)
{
    return u"%1:%2"_qs.arg(hours, 2, 10, QChar(u'0')).arg(minutes, 2, 10, QChar(u'0'));
}

} // namespace

QString exchangeTimeText(const QString &cell)
{
    const QString text = cell.trimmed();
    // "8:30", "8:30:00.00" (a time of day the reader wrote out), or a date and time.
    static const QRegularExpression clock(
        u"^(?:\\d{2}/\\d{2}/\\d{4} )?(\\d{1,2}):(\\d{2})(?::\\d{2}(?:\\.\\d+)?)?$"_qs);
    // "45:00.00": a time of day below one hour as the reader writes it.
    static const QRegularExpression minutes(u"^(\\d{1,2}):(\\d{2})\\.\\d+$"_qs);
    // Seconds are dropped, not rounded: "8:30:59" gives "08:30". A match with an hour of 24 or
    // more returns the cell untouched and is not tried as another form.
    if (const auto m = clock.match(text); m.hasMatch()) {
        const int h = m.captured(1).toInt(), min = m.captured(2).toInt();
        if (h < 24 && min < 60)
            return hhmm(h, min);
        return cell;
    }
    // "45:00.00" fails the first pattern, which wants a colon before the seconds, and gives
    // "00:45" here.
    if (const auto m = minutes.match(text); m.hasMatch()) {
        const int min = m.captured(1).toInt();
        return min < 60 ? hhmm(0, min) : cell;
    }
    bool isNumber = false;
    const double days = text.toDouble(&isNumber);
    if (isNumber && std::isfinite(days) && days >= 0 && days < 1e6) {
        // Whole days are cut off and the rest is rounded to minutes: 0.354167 * 1440 is about 510,
        // which gives "08:30". The modulo catches rounding up to midnight: 0.9999 gives 1439.856,
        // rounded to 1440, and so "00:00" instead of "24:00".
        const long long total = std::llround((days - std::floor(days)) * 24 * 60) % (24 * 60);
        return hhmm(int(total / 60), int(total % 60));
    }
    return cell;
}

QString exchangeGender(const QString &cell, Language l) { return genderWord(cell.startsWith(u'M'), l); }

QString exchangeLevel(const QString &cell, Language l)
{
    // The form's language is tried first, then the other. The position in the list is the level
    // code, so a name found in either list comes out in the form's language.
    for (Language list : {l, l == Language::Afrikaans ? Language::English : Language::Afrikaans}) {
        const int code = int(levelNames(list).indexOf(cell));
        if (code >= 0)
            return levelName(levelOf(code), l);
    }
    // Reached only when neither list holds the exact text. Case counts, so a small f or s falls
    // through to the quarter-final.
    if (cell.startsWith(u'F'))
        return levelName(Level::Final, l);
    if (cell.startsWith(u'S'))
        return levelName(Level::SemiFinal, l);
    return levelName(Level::QuarterFinal, l);
}

WorkbookRead readSpreadsheet(const QString &path, Language l)
{
    WorkbookRead result;
    sheets::Reader reader;
    if (!reader.open(path)) {
        result.status = WorkbookRead::Status::Failed;
        result.error = reader.errorCode();
        result.detail = reader.error();
        return result;
    }
    const auto cell = [&reader](int row, int col) { return reader.text(row, col); };
    const auto cellName = [](int row, int col) { return QString(QChar(u'A' + col - 1)) + QString::number(row); };
    result.sheet = reader.sheetNames().value(0);
    // A6 and G6 must both hold a number above 0. Without this test an empty sheet would pass as a
    // successful read of no rows, because the loop below simply stops at an empty column A.
    for (int col : {1, 7})
        if (!(leadingNumber(cell(kFirstItemRow, col)) > 0)) {
            result.status = WorkbookRead::Status::NotItems;
            result.cell = cellName(kFirstItemRow, col);
            return result;
        }
    for (int r = kFirstItemRow; r <= kLastItemRow; ++r) {
        // The first empty cell in column A ends the items, even if rows further down are filled. A
        // cell of blanks alone is not empty and is refused below as text.
        if (cell(r, 1).isEmpty())
            break;
        // Item number, age and event definition: a text there means this is no programme.
        for (int col : {1, 7, 15}) {
            const QString text = cell(r, col).trimmed();
            // Age and definition number may be blank, the item number may not. The whole trimmed
            // text must convert, so "12a" is refused although it begins with a number.
            bool number = text.isEmpty() && col != 1;
            if (!number)
                text.toDouble(&number);
            if (!number) {
                result.status = WorkbookRead::Status::TextInNumberCell;
                result.cell = cellName(r, col);
                // Drop the rows gathered so far, so that a refused sheet hands over no part of
                // itself.
                result.rows.clear();
                return result;
            }
        }
        result.rows.push_back({.number = cell(r, 1),
                               .sub = cell(r, 2),
                               .time = exchangeTimeText(cell(r, 4)),
                               .gender = exchangeGender(cell(r, 6), l),
                               .age = cell(r, 7),
                               .event = cell(r, 9),
                               .level = exchangeLevel(cell(r, 5), l),
                               .place = cell(r, 3),
                               .record = cell(r, 10),
                               .year = cell(r, 13),
                               .name = cell(r, 11),
                               .surname = cell(r, 12),
                               .team = cell(r, 14),
                               .table = cell(r, 15) + u" "_qs,
                               .kind = std::nullopt});
    }
    result.status = WorkbookRead::Status::Read;
    return result;
}

void fillEventKinds(ExchangeRows &rows, const Catalogue &catalogue)
{
    for (ExchangeRow &row : rows) {
        const double number = leadingNumber(row.table);
        // The test for a whole number within int's range comes before the cast, since converting a
        // double outside that range is undefined; 2e9 lies just below the limit of 2147483647. A
        // number such as 7.5 gets no kind.
        const EventDefinition *def =
            number == std::floor(number) && std::abs(number) < 2e9 ? catalogue.definition(int(number)) : nullptr;
        row.kind = def ? std::optional(def->kind()) : std::nullopt;
    }
}

ExchangeRows readProgrammeForExport(const ProgrammeRows &programme, const Catalogue &catalogue)
{
    ExchangeRows rows;
    rows.reserve(programme.size());
    for (const ProgrammeGridRow &p : programme) {
        rows.push_back({.number = p.value(ColNo),
                        .sub = p.value(ColSub),
                        .time = p.value(ColTime),
                        .gender = p.value(ColGender),
                        .age = p.value(ColAge),
                        .event = p.value(ColItem),
                        .level = p.value(ColLevel),
                        .place = p.value(ColWhere),
                        .table = p.value(ColTabVerw)});
    }
    fillEventKinds(rows, catalogue);
    return rows;
}

ProgrammeImport writeImportToProgramme(const ExchangeRows &rows, const ProgrammeRows &programme)
{
    // Numbers are compared by value and the sub without outer blanks, so that spacing cannot hide
    // a match: number "12", sub "A " and definition "7 " give "12|A|7".
    const auto key = [](const QString &number, const QString &sub, const QString &event) {
        return u"%1|%2|%3"_qs.arg(leadingInt(number)).arg(sub.trimmed()).arg(leadingInt(event));
    };
    QMultiHash<QString, size_t> items;
    // QMultiHash gives the value inserted last first, so filling from the back makes find() return
    // the lowest row index among equal keys.
    for (size_t i = programme.size(); i-- > 0;)
        items.insert(key(programme[i].value(ColNo), programme[i].value(ColSub), programme[i].value(ColTabVerw)), i);
    ProgrammeImport result;
    result.rows.reserve(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        const ExchangeRow &x = rows[r];
        ProgrammeGridRow row(kProgCols);
        row[ColNo] = x.number;
        row[ColSub] = x.sub;
        row[ColTime] = x.time;
        row[ColGender] = x.gender;
        row[ColAge] = x.age;
        row[ColItem] = x.event;
        row[ColLevel] = x.level;
        row[ColWhere] = x.place;
        row[ColTabVerw] = x.table;
        // Each item matches one row at most, the first in the programme's order.
        const auto match = items.find(key(x.number, x.sub, x.table));
        if (match != items.end()) {
            const ProgrammeGridRow &item = programme[*match];
            for (int c : {ColInvoer, ColHE, ColWind, ColDay})
                row[c] = item.value(c);
            // Take the item out once used: of two workbook rows with equal keys, the second gets
            // the next equal item, or the defaults when none is left.
            items.erase(match);
        } else {
            row[ColHE] = u"H"_qs;
            row[ColWind] = u"0"_qs;
            result.defaulted.push_back(int(r) + 1);
        }
        result.rows.push_back(std::move(row));
    }
    return result;
}

QString exchangeRecordText(double rek, EventKind kind)
{
    if (kind != EventKind::Distance)
        return points::plainNumberText(rek);

    points::PerformanceFormat f;
    f.alwaysMinutes = true;
    return points::formatPerformance(rek, f);
}

namespace {

// The workbook's columns of a row's cells (column 8 holds the item key): numbers, then texts, which are
// left out when empty.
using Cell = QString ExchangeRow::*;
// The column numbers must agree with those in readSpreadsheet, or an exported workbook would read
// back into the wrong fields.
constexpr std::pair<int, Cell> kNumberColumns[] = {
    {1, &ExchangeRow::number}, {7, &ExchangeRow::age}, {15, &ExchangeRow::table}};
constexpr std::pair<int, Cell> kTextColumns[] = {
    {2, &ExchangeRow::sub},      {3, &ExchangeRow::place}, {4, &ExchangeRow::time},    {5, &ExchangeRow::level},
    {6, &ExchangeRow::gender},   {9, &ExchangeRow::event}, {10, &ExchangeRow::record}, {11, &ExchangeRow::name},
    {12, &ExchangeRow::surname}, {13, &ExchangeRow::year}, {14, &ExchangeRow::team}};

/// The rowid of the first record of a set per event, in stored order.
QHash<int, long long> firstRecords(db::Recordset &rs)
{
    // The first row of each event is kept. The walk leaves the recordset at its end, so callers
    // must seek a row before they read or edit one.
    QHash<int, long long> first;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const int tnom = int(rs.integer(db::col::Tnom));
        if (!first.contains(tnom))
            first.insert(tnom, rs.rowId());
    }
    return first;
}

// Callers must look at *ok, as 0 comes back both for a true 0 and for a refused number: "7.5"
// gives 0 with *ok false.
int wholeNumber(const QString &text, bool *ok)
{
    const double n = leadingNumber(text);
    *ok = n == std::floor(n) && std::abs(n) < 2e9;
    return *ok ? int(n) : 0;
}

} // namespace

void readRecordsForExport(db::Database &meeting, int verw, ExchangeRows &rows)
{
    db::Recordset rs(meeting, db::Query(db::table::AtlD60).whereEq(db::col::Verw, verw));
    const QHash<int, long long> first = firstRecords(rs);
    for (ExchangeRow &row : rows) {
        bool whole = false;
        const int tnom = wholeNumber(row.table, &whole);
        const auto found = first.constFind(tnom);
        // whole is tested as well because a refused number comes back as 0, which could also be
        // the key of a stored record.
        if (!whole || found == first.constEnd() || !rs.seekRowId(*found))
            continue;
        row.name = rs.text(db::col::Naam);
        row.surname = rs.text(db::col::Van);
        row.year = rs.text(db::col::Jaar);
        // The team cell carries Plek, and writeImportToRecords stores it back into the same
        // column.
        row.team = rs.text(db::col::Plek);
        row.record = exchangeRecordText(rs.number(db::col::Rek), row.kind.value_or(EventKind{}));
    }
}

RecordsWrite writeImportToRecords(db::Database &meeting, int verw, const ExchangeRows &rows)
{
    RecordsWrite result;
    db::Transaction tx(meeting);
    // Read inside the write, so the records found are the file's own.
    db::Recordset rs(meeting, db::Query(db::table::AtlD60).whereEq(db::col::Verw, verw));
    QHash<int, long long> first = firstRecords(rs);
    for (int i = 0; i < int(rows.size()); ++i) {
        const ExchangeRow &row = rows[size_t(i)];
        // A row without a record text asks for no change, so it is not reported as skipped either.
        if (row.record.isEmpty())
            continue;
        bool whole = false;
        const int tnom = wholeNumber(row.table, &whole);
        const points::TypedPerformance rek = points::readPerformance(row.record, points::TextReading::StrictColons);
        // A row that fails here is reported by its position and does not stop the others from
        // being stored.
        if (!whole || tnom <= 0 || !rek.ok() || rek.value <= 0) {
            result.skipped.push_back(i + 1);
            continue;
        }
        const auto found = first.constFind(tnom);
        // An existing record already has its set and event, so only a new row needs Verw and Tnom.
        if (found != first.constEnd() && rs.seekRowId(*found)) {
            rs.edit();
        } else {
            rs.addNew();
            rs.setValue(db::col::Verw, verw);
            rs.setValue(db::col::Tnom, tnom);
        }
        rs.setValue(db::col::Naam, row.name);
        rs.setValue(db::col::Van, row.surname);
        rs.setValue(db::col::Jaar, row.year);
        rs.setValue(db::col::Plek, row.team);
        rs.setValue(db::col::Rek, rek.value);
        rs.update();
        // Note the new row under its event, so that a further workbook row for the same event
        // seeks this record before adding another.
        if (found == first.constEnd())
            first.insert(tnom, meeting.lastInsertRowId());
        ++result.stored;
    }
    // All rows go in with this one commit; an exception before it leaves the transaction
    // uncommitted.
    tx.commit();
    return result;
}

QString normaliseExportName(const QString &typed)
{
    if (typed.isEmpty())
        return u"Program.xlsx"_qs;
    // The cut is at the first dot, so "meet.final.xls" becomes "meet.xlsx".
    return typed.left(typed.indexOf(u'.') < 0 ? typed.size() : typed.indexOf(u'.')) + u".xlsx"_qs;
}

bool exportNameRefused(const QString &typed)
{
    // This has to see the text as typed: normaliseExportName would turn "../x" into ".xlsx", with
    // nothing left to refuse.
    return typed.contains(u'/') || typed.contains(u'\\') || typed.contains(u"..") || typed.contains(QChar(0));
}

std::optional<QString> exchangeItemKey(const QString &item, const QString &tableNumber)
{
    // Blanks around the digits are allowed because readSpreadsheet puts one after the table
    // number. An empty text, "-7" and "7.5" give none.
    static const QRegularExpression whole(u"^\\s*\\+?(\\d+)\\s*$"_qs);
    const auto m = whole.match(tableNumber);
    if (!m.hasMatch())
        return std::nullopt;
    QString digits = m.captured(1);
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    // Four zeros go in front and the last four characters are kept: "7" becomes "00007", then
    // "0007".
    return item + u" - "_qs + (u"0000"_qs + digits).right(4);
}

ExportResult exportWorkbook(const QString &path, const ExchangeRows &rows, bool replace)
{
    ExportResult result;
    // All keys are made before anything is written, so a row without a usable number ends the
    // export with the disk untouched.
    std::vector<QString> keys;
    keys.reserve(rows.size());
    for (int i = 0; i < int(rows.size()); ++i) {
        const auto key = exchangeItemKey(rows[size_t(i)].event, rows[size_t(i)].table);
        if (!key) {
            result.status = ExportResult::Status::NoEventNumber;
            result.row = i + 1;
            return result;
        }
        keys.push_back(*key);
    }
    if (!replace && QFileInfo::exists(path)) {
        result.status = ExportResult::Status::Exists;
        return result;
    }
    const QFileInfo target(path);
    // The temporary file lies in the target's own folder because a rename across volumes can fail.
    // The UUID keeps two exports from sharing a name.
    const QString temporary = target.absoluteDir().filePath(u"."_qs + target.fileName() + u"."_qs
                                                            + QUuid::createUuid().toString(QUuid::Id128) + u".tmp"_qs);
    {
        // The block ends the writer's life before the rename, since Windows can refuse to rename a
        // file that is still open.
        sheets::Writer w(temporary);
        w.addSheet(u"Program"_qs);
        w.setText(1, 1, u"Program"_qs, {.bold = true});
        w.setText(2, 9, u"Afrikaans"_qs);
        const QStringList titles = {u"No"_qs,     u"Sub"_qs,     u"Place"_qs,    u"Time"_qs,  u"Level"_qs,
                                    u"Gender"_qs, u"Age"_qs,     u"Item key"_qs, u"Event"_qs, u"Record"_qs,
                                    u"Name"_qs,   u"Surname"_qs, u"Year"_qs,     u"Team"_qs,  u"Table"_qs};
        for (int c = 0; c < titles.size(); ++c)
            w.setText(5, c + 1, titles[c], {.bold = true});
        const auto text = [&w](int r, int c, const QString &t) {
            if (!t.isEmpty())
                w.setText(r, c, t);
        };
        for (int i = 0; i < int(rows.size()); ++i) {
            const ExchangeRow &x = rows[size_t(i)];
            // Index 0 goes to row 6, right below the titles in row 5, where readSpreadsheet looks
            // for the first item.
            const int r = i + kFirstItemRow;
            for (const auto &[col, cell] : kNumberColumns)
                w.setNumber(r, col, leadingNumber(x.*cell));
            for (const auto &[col, cell] : kTextColumns)
                text(r, col, x.*cell);
            text(r, 8, keys[size_t(i)]);
        }
        for (auto [col, width] : {std::pair{5, 14.0}, {6, 9.0}, {8, 24.0}, {9, 20.0}, {11, 14.0}, {12, 14.0}})
            w.setColumnWidth(col, width);
        // The target has not been touched yet, so removing the temporary file is all the clean-up
        // a failed save needs.
        if (!w.save()) {
            QFile::remove(temporary);
            result.status = ExportResult::Status::WriteFailed;
            result.detail = w.error();
            result.diskFull = w.failure().diskFull;
            return result;
        }
    }
    // A rename within one folder replaces the old file whole, or leaves it.
    std::error_code ec;
    // UTF-16 paths keep letters outside ASCII intact, and the error_code form reports a failure
    // instead of throwing.
    std::filesystem::rename(std::filesystem::path(temporary.toStdU16String()),
                            std::filesystem::path(target.absoluteFilePath().toStdU16String()), ec);
    if (ec) {
        QFile::remove(temporary);
        result.status = ExportResult::Status::WriteFailed;
        result.detail = QString::fromStdString(ec.message());
    }
    return result;
}

} // namespace dovrin::programme
