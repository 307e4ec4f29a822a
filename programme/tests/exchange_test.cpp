/*
 * Checks the exchange of a programme and its records with spreadsheet workbooks, in both
 * directions. Small workbooks are written with the sheet writer and read back to test which rows
 * are accepted and how cells are translated. Other tests take rows from a meeting database, send
 * them through a workbook or straight back into the programme or record tables, and compare the
 * stored fields before and after. Failures are covered as well: bad cells, damaged files, a
 * refused database write and a full disk must leave earlier data as it was.
 */
#include "programme/tests/fixture.h"

#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/db/error.h"
#include "common/points/performancereader.h"
#include "programme/domain/exchange.h"
#include "programme/domain/programmesave.h"
#include "common/sheets/reader.h"
#include "common/sheets/writer.h"
#include "common/testing/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace dovrin::programme::testing {
namespace {

using L = Language;
using Status = WorkbookRead::Status;

/// A workbook whose first sheet gets what `fill` writes.
QString workbook(const QTemporaryDir &dir, const QString &name, const std::function<void(sheets::Writer &)> &fill)
{
    // The caller owns the folder and must keep it alive while the workbook is used.
    const QString path = dir.filePath(name);
    sheets::Writer w(path);
    w.addSheet(u"Blad1"_qs);
    w.setText(1, 1, u"Heading"_qs);
    fill(w);
    EXPECT_TRUE(w.save()) << w.error().toStdString();
    return path;
}

/// An item row as a person fills it: A no, B sub, C place, E level, F gender, G age, I item, O number.
void itemRow(sheets::Writer &w, int row, double no, const QString &level, const QString &gender, double age,
             double table)
{
    w.setNumber(row, 1, no);
    w.setText(row, 3, u"A"_qs);
    // A sheet stores a time as a fraction of a day, so 8.5 / 24 is 08:30.
    w.setNumber(row, 4, 8.5 / 24, u"hh:mm"_qs);
    w.setText(row, 5, level);
    w.setText(row, 6, gender);
    w.setNumber(row, 7, age);
    w.setText(row, 9, u"100m"_qs);
    // Columns not written here, such as B and the record's J to N, stay empty unless a test fills
    // them.
    w.setNumber(row, 15, table);
}

TEST(ExchangeWords, GenderLevelAndTimeCells)
{
    struct Case {
        QString cell;
        L l;
        QString gender, level;
    };
    // Each cell goes through both functions, so a gender word also shows what an unknown level
    // becomes, and a level word what an unknown gender becomes. The match is exact: "man" is read
    // as female and "finaal" in small letters as a quarter-final.
    const Case cases[] = {
        {u"Manlik"_qs, L::Afrikaans, u"Manlik"_qs, u"Kwart-Finaal"_qs},
        {u"Male"_qs, L::English, u"Male"_qs, u"Quarter-Final"_qs},
        {u"man"_qs, L::English, u"Female"_qs, u"Quarter-Final"_qs},
        {u""_qs, L::Afrikaans, u"Vroulik"_qs, u"Kwart-Finaal"_qs},
        {u"Finaal TP"_qs, L::Afrikaans, u"Vroulik"_qs, u"Finaal TP"_qs},
        {u"Finale"_qs, L::Afrikaans, u"Vroulik"_qs, u"Finaal"_qs},
        {u"Semi"_qs, L::English, u"Female"_qs, u"Semi-Final"_qs},
        {u"Finaal"_qs, L::English, u"Female"_qs, u"Final"_qs}, // a workbook written before the English names
        // A level name of either list keeps its level, named as the form names it.
        {u"Uitdun"_qs, L::English, u"Female"_qs, u"Heat"_qs},
        {u"Heat"_qs, L::Afrikaans, u"Vroulik"_qs, u"Uitdun"_qs},
        {u"B Competition"_qs, L::English, u"Female"_qs, u"B Competition"_qs},
        {u"Tienkamp"_qs, L::Afrikaans, u"Vroulik"_qs, u"Tienkamp"_qs},
        {u"finaal"_qs, L::Afrikaans, u"Vroulik"_qs, u"Kwart-Finaal"_qs},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(exchangeGender(c.cell, c.l), c.gender) << c.cell.toStdString();
        EXPECT_EQ(exchangeLevel(c.cell, c.l), c.level) << c.cell.toStdString();
    }
    // Two parts with decimals are minutes and seconds, so "45:00.00" is 00:45, while "8:30" is
    // hours and minutes. A bare fraction is part of a day: 0.3541666667 * 24 = 8.5 hours. Text
    // that makes no valid time, such as "25:00" or "8:60", comes back unchanged.
    const std::pair<QString, QString> times[] = {
        {u"8:30"_qs, u"08:30"_qs},         {u"08:30"_qs, u"08:30"_qs},
        {u"8:30:00.00"_qs, u"08:30"_qs},   {u"45:00.00"_qs, u"00:45"_qs},
        {u"0.3541666667"_qs, u"08:30"_qs}, {u"14:05:59"_qs, u"14:05"_qs},
        {u"Later"_qs, u"Later"_qs},        {u""_qs, u""_qs},
        {u"25:00"_qs, u"25:00"_qs},        {u"24:00:00.00"_qs, u"24:00:00.00"_qs},
        {u"23:59:00.00"_qs, u"23:59"_qs},  {u"59:00.00"_qs, u"00:59"_qs},
        {u"60:00.00"_qs, u"60:00.00"_qs},  {u"8:60"_qs, u"8:60"_qs},
    };
    for (const auto &[cell, time] : times)
        EXPECT_EQ(exchangeTimeText(cell), time) << cell.toStdString();
}

// Each test gets a folder of its own, removed with the fixture, so file names may repeat between
// tests.
class ExchangeRead : public ProgrammeTest {
protected:
    QTemporaryDir dir;
};

TEST_F(ExchangeRead, ReadsItemRowsUntilAnEmptyA)
{
    const QString path = workbook(dir, u"items.xlsx"_qs, [](sheets::Writer &w) {
        // Items start at row 6. This one fills every column that is read, so the whole row can be
        // compared below.
        itemRow(w, 6, 1, u"Finaal"_qs, u"Manlik"_qs, 12, 1);
        w.setText(6, 2, u"a"_qs);
        w.setText(6, 10, u"4:05.30"_qs);
        w.setText(6, 11, u"Jan"_qs);
        w.setText(6, 12, u"Smit"_qs);
        w.setNumber(6, 13, 2019);
        w.setText(6, 14, u"Pretoria"_qs);
        itemRow(w, 7, 2, u"Uitdun"_qs, u"Vroulik"_qs, 13, 99);
        // Text replaces the numeric time, which covers a time typed as text as well as one stored
        // as a number.
        w.setText(7, 4, u"9:15"_qs);
        itemRow(w, 9, 4, u"Finaal"_qs, u"Male"_qs, 12, 3); // after the empty A8: not read
    });
    // The workbook has Afrikaans words and is read in English, so gender and level must come back
    // translated.
    WorkbookRead read = readSpreadsheet(path, L::English);
    ASSERT_EQ(read.status, Status::Read);
    ASSERT_EQ(read.rows.size(), 2u);
    // Reading leaves the kinds open; they are looked up afterwards by event number in the
    // catalogue.
    fillEventKinds(read.rows, load().catalogue());
    EXPECT_EQ(
        read.rows[0],
        (ExchangeRow{u"1"_qs, u"a"_qs, u"08:30"_qs, u"Male"_qs, u"12"_qs, u"100m"_qs, u"Final"_qs, u"A"_qs,
                     u"4:05.30"_qs, u"2019"_qs, u"Jan"_qs, u"Smit"_qs, u"Pretoria"_qs, u"1 "_qs, EventKind::Sprint}));
    EXPECT_EQ(read.rows[1].time, u"09:15"_qs);
    EXPECT_EQ(read.rows[1].level, u"Heat"_qs);
    EXPECT_EQ(read.rows[1].gender, u"Female"_qs);
    EXPECT_EQ(read.rows[1].table, u"99 "_qs);
    // An unknown event number does not drop the row, it only leaves the kind unset.
    EXPECT_EQ(read.rows[1].kind, std::nullopt); // no definition 99
}

TEST_F(ExchangeRead, RowSixDecidesWhetherTheSheetIsRead)
{
    struct Case {
        QString a6, g6;
    };
    // Row 6 needs a number above 0 in A and an age in G that is neither empty nor negative. Each
    // case breaks one of the two.
    const Case refused[] = {
        {u""_qs, u"12"_qs}, {u"0"_qs, u"12"_qs}, {u"x1"_qs, u"12"_qs}, {u"1"_qs, u""_qs}, {u"1"_qs, u"-3"_qs}};
    int n = 0;
    for (const Case &c : refused) {
        const QString path = workbook(dir, u"r%1.xlsx"_qs.arg(++n), [&c](sheets::Writer &w) {
            w.setText(6, 1, c.a6);
            w.setText(6, 7, c.g6);
            // A good number in row 7 shows that row 6 alone decides.
            w.setText(7, 1, u"2"_qs);
        });
        const WorkbookRead read = readSpreadsheet(path, L::Afrikaans);
        EXPECT_EQ(read.status, Status::NotItems) << c.a6.toStdString();
        EXPECT_EQ(read.sheet, u"Blad1"_qs);
        // A6 is judged first, so G6 is named only when A6 holds a number above 0.
        EXPECT_EQ(read.cell, leadingNumber(c.a6) > 0 ? u"G6"_qs : u"A6"_qs) << c.a6.toStdString();
    }
    // One item when A7 is empty; at most 995 rows however far the items run.
    const QString one =
        workbook(dir, u"one.xlsx"_qs, [](sheets::Writer &w) { itemRow(w, 6, 1, u"F"_qs, u"M"_qs, 12, 1); });
    EXPECT_EQ(readSpreadsheet(one, L::Afrikaans).rows.size(), 1u);
    const QString many = workbook(dir, u"many.xlsx"_qs, [](sheets::Writer &w) {
        // Writes 1095 items. Reading stops after 995 of them, at sheet row 1000, whose number is
        // 1000 - 5 = 995.
        for (int r = 6; r <= 1100; ++r)
            itemRow(w, r, r - 5, u"F"_qs, u"M"_qs, 12, 1);
    });
    const WorkbookRead read = readSpreadsheet(many, L::Afrikaans);
    ASSERT_EQ(read.rows.size(), 995u);
    EXPECT_EQ(read.rows.back().number, u"995"_qs);
}

TEST_F(ExchangeRead, TextInANumberCellRefusesTheWholeSheet)
{
    struct Case {
        int row, col;
        QString text, cell;
    };
    // One case for each number column: A, G and O. Text in A6 counts as a sheet without items, but
    // from row 7 on it is reported as text in a number cell.
    const Case cases[] = {{7, 1, u"x"_qs, u"A7"_qs}, {8, 7, u"twaalf"_qs, u"G8"_qs}, {7, 15, u"100m"_qs, u"O7"_qs}};
    int n = 0;
    for (const Case &c : cases) {
        const QString path = workbook(dir, u"t%1.xlsx"_qs.arg(++n), [&c](sheets::Writer &w) {
            // All four rows are good before one cell is overwritten, so the refusal can come only
            // from that cell.
            for (int r = 6; r <= 9; ++r)
                itemRow(w, r, r - 5, u"F"_qs, u"M"_qs, 12, 1);
            w.setText(c.row, c.col, c.text);
        });
        const WorkbookRead read = readSpreadsheet(path, L::English);
        EXPECT_EQ(read.status, Status::TextInNumberCell) << c.cell.toStdString();
        EXPECT_EQ(read.cell, c.cell);
        // Rows read before the bad cell are dropped too, so half a sheet never reaches the
        // programme.
        EXPECT_TRUE(read.rows.empty());
    }
    // An empty age or event number is no text: the row is read.
    const QString blanks = workbook(dir, u"blanks.xlsx"_qs, [](sheets::Writer &w) {
        itemRow(w, 6, 1, u"F"_qs, u"M"_qs, 12, 1);
        w.setText(7, 1, u"2"_qs);
    });
    EXPECT_EQ(readSpreadsheet(blanks, L::English).rows.size(), 2u);
}

TEST_F(ExchangeRead, DamagedAndHostileFilesFailWithoutRows)
{
    // Writes raw bytes under a workbook's name, so the reader meets contents that do not fit the
    // extension.
    const auto file = [this](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return dir.filePath(name);
    };
    const QString good =
        workbook(dir, u"good.xlsx"_qs, [](sheets::Writer &w) { itemRow(w, 6, 1, u"F"_qs, u"M"_qs, 12, 1); });
    QFile g(good);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    const QByteArray whole = g.readAll();
    // In turn: no file, plain text, no bytes, the first half of a good workbook, and two files
    // with a few leading bytes followed by filler.
    const QString paths[] = {
        dir.filePath(u"missing.xlsx"_qs),
        file(u"text.xls"_qs, "No,Sub\n1,a\n"),
        file(u"empty.xlsx"_qs, {}),
        file(u"cut.xlsx"_qs, whole.left(whole.size() / 2)),
        file(u"zip.xlsx"_qs, QByteArray("PK\x03\x04", 4) + QByteArray(200, '\xff')),
        file(u"ole.xls"_qs, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\0')),
    };
    for (const QString &p : paths) {
        const WorkbookRead read = readSpreadsheet(p, L::English);
        EXPECT_EQ(read.status, Status::Failed) << p.toStdString();
        EXPECT_TRUE(read.rows.empty());
        // A failure must carry a text that tells the user what went wrong.
        EXPECT_FALSE(read.detail.isEmpty());
    }
}

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class ExchangeProgramme : public ProgrammeTest { };

TEST_F(ExchangeProgramme, BothCopiesAndWhatTheSaveStores)
{
    test::MeetingBuilder(meeting())
        .item(1, 1, storedLevel(Level::Final), u"08:00"_qs, 1)
        .item(2, 5, storedLevel(Level::Heat), u"08:30"_qs, 2)
        .item(3, 0, storedLevel(Level::Pentathlon), u"09:00"_qs, 3) // no event: copied all the same
        .commit();
    // Sets fields on item 2 that the exchange rows do not carry, so the defaults can be told from
    // values that were kept.
    meeting().exec(u"UPDATE AtlD40 SET Punt = 'B', Sub = 'a', Invoer = 'X', HE = 'E', Wind = 1.5 WHERE Nommer = 2"_qs);
    const ProgrammeRows programme = loadProgrammeGrid(meeting(), load().catalogue(), L::English);
    ExchangeRows rows = readProgrammeForExport(programme, m_data.catalogue());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1],
              (ExchangeRow{u"2"_qs,
                           u"a"_qs,
                           u"08:30"_qs,
                           u"Female"_qs,
                           u"12"_qs,
                           programme[1][ColItem],
                           u"Heat"_qs,
                           programme[1][ColWhere],
                           {},
                           {},
                           {},
                           {},
                           {},
                           u"5"_qs,
                           EventKind::Distance}));
    EXPECT_EQ(rows[2].kind, std::nullopt);
    EXPECT_TRUE(readProgrammeForExport({}, m_data.catalogue()).empty());

    // Rows that match no item of the programme take the defaults, and are named.
    const ProgrammeImport import = writeImportToProgramme(rows, {});
    EXPECT_EQ(import.defaulted, (std::vector<int>{1, 2, 3}));
    const ProgrammeRows &written = import.rows;
    ASSERT_EQ(written.size(), 3u);
    // These columns travel with the exchange row and must come back exactly as they left the
    // programme.
    for (int c : {ColNo, ColSub, ColTime, ColGender, ColAge, ColItem, ColLevel, ColWhere, ColTabVerw})
        EXPECT_EQ(written[1][c], programme[1][c]) << c;
    // Item 2 was stored with E and 1.5; the defaults H and 0 show that nothing was carried over.
    EXPECT_EQ(written[1][ColHE], u"H"_qs);
    EXPECT_EQ(written[1][ColWind], u"0"_qs);
    for (int c : {ColRecord, ColInvoer, ColItem2, ColEng, ColDay})
        EXPECT_EQ(written[1][c], QString()) << c;

    // The save keeps every level and leaves out the row without an event; the empty day is stored
    // as the save stores every empty day, as day 1.
    const ProgrammeSaveCheck check = checkProgramme(written, L::English);
    ASSERT_TRUE(check.canSave());
    writeProgramme(meeting(), check.rows);
    EXPECT_EQ(dump(u"AtlD40"_qs,
                   {u"Nommer"_qs, u"Sub"_qs, u"Tyd"_qs, u"TabVerw"_qs, u"UFvlak"_qs, u"Punt"_qs, u"Invoer"_qs, u"HE"_qs,
                    u"Wind"_qs, u"Draws"_qs}),
              (QStringList{u"1| |08:00|1|0|   ||H|0.0|1"_qs, u"2|a|08:30|5|4|B  ||H|0.0|1"_qs}));
}

TEST_F(ExchangeProgramme, AWorkbookReadBackGivesTheSameRowsAndProgramme)
{
    test::MeetingBuilder(meeting())
        .recordSet(1, u"Skool"_qs, u"S"_qs)
        .record(1, 2, 245.3, u"Jan"_qs)
        .item(1, 2, storedLevel(Level::FinalOnTime), u"08:00"_qs, 1)
        .item(2, 3, storedLevel(Level::B), u"10:15"_qs, 1)
        .item(3, 4, storedLevel(Level::Octathlon), u"13:45"_qs, 1)
        .commit();
    // Both languages run on the same meeting, so the second pass starts from what the first one
    // saved.
    for (L l : {L::Afrikaans, L::English}) {
        ExchangeRows rows =
            readProgrammeForExport(loadProgrammeGrid(meeting(), load().catalogue(), l), m_data.catalogue());
        readRecordsForExport(meeting(), 1, rows);
        EXPECT_EQ(rows[0].record, u"4:05.30"_qs);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"Program.xlsx"_qs);
        // Each pass has a new folder, so the export finds no file there and needs no leave to
        // replace one.
        ASSERT_EQ(exportWorkbook(path, rows, false).status, ExportResult::Status::Written);
        WorkbookRead read = readSpreadsheet(path, l);
        ASSERT_EQ(read.status, Status::Read);
        fillEventKinds(read.rows, m_data.catalogue());
        for (ExchangeRow &row : rows)
            row.table += u" "_qs; // the reading appends a blank to the number
        EXPECT_EQ(read.rows, rows);
        // Written to the programme and saved, the stored rows are those we started from (day 0 apart).
        const QStringList before = dump(u"AtlD40"_qs, {u"Nommer"_qs, u"Tyd"_qs, u"TabVerw"_qs, u"UFvlak"_qs});
        // No programme is passed, so the fields compared afterwards can come only from the
        // workbook.
        const ProgrammeSaveCheck check = checkProgramme(writeImportToProgramme(read.rows, {}).rows, l);
        ASSERT_TRUE(check.canSave());
        writeProgramme(meeting(), check.rows);
        EXPECT_EQ(dump(u"AtlD40"_qs, {u"Nommer"_qs, u"Tyd"_qs, u"TabVerw"_qs, u"UFvlak"_qs}), before);
    }
}

TEST_F(ExchangeProgramme, ATwoDayProgrammeKeepsItsDaysAndTimingThroughAWorkbook)
{
    test::MeetingBuilder(meeting())
        .item(1, 1, storedLevel(Level::Final), u"08:00"_qs, 1)
        .item(2, 5, storedLevel(Level::Heat), u"08:30"_qs, 1)
        .item(1, 3, storedLevel(Level::Final), u"09:00"_qs, 2) // the same number on day 2, another event
        .item(4, 4, storedLevel(Level::Final), u"10:00"_qs, 2)
        .commit();
    // A workbook row does not hold these fields. They survive only if each row finds its own item
    // in the programme again.
    meeting().exec(u"UPDATE AtlD40 SET HE = 'E', Invoer = 'X', Wind = 1.5 WHERE Nommer = 2"_qs);
    meeting().exec(u"UPDATE AtlD40 SET HE = 'H' WHERE Nommer = 4"_qs);
    const QStringList fields = {u"Nommer"_qs, u"Sub"_qs,    u"Tyd"_qs,  u"TabVerw"_qs, u"UFvlak"_qs,
                                u"HE"_qs,     u"Invoer"_qs, u"Wind"_qs, u"Draws"_qs};
    const ProgrammeRows programme = loadProgrammeGrid(meeting(), load().catalogue(), L::English);
    // Saving once first gives the stored rows the form the save writes, so the comparison below
    // shows only what the import changed.
    writeProgramme(meeting(), checkProgramme(programme, L::English).rows); // the file as the save writes it
    const QStringList before = dump(u"AtlD40"_qs, fields);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Program.xlsx"_qs);
    ExchangeRows out = readProgrammeForExport(programme, m_data.catalogue());
    // The copy keeps the event, time and level of item 4 but has a number the programme does not
    // know, so it must be treated as new.
    out.push_back(out.back());
    out.back().number = u"9"_qs; // a row a person added in the workbook
    ASSERT_EQ(exportWorkbook(path, out, false).status, ExportResult::Status::Written);
    WorkbookRead read = readSpreadsheet(path, L::English);
    ASSERT_EQ(read.status, Status::Read);

    const ProgrammeImport import = writeImportToProgramme(read.rows, programme);
    // Only the fifth row, the added one, takes defaults.
    EXPECT_EQ(import.defaulted, std::vector<int>{5});
    const ProgrammeSaveCheck check = checkProgramme(import.rows, L::English);
    ASSERT_TRUE(check.canSave());
    writeProgramme(meeting(), check.rows);
    QStringList expected = before;
    // The added row gets H, no wind and a 1 in Draws, although the item it was copied from was on
    // day 2.
    expected << u"9| |10:00|4|0|H||0.0|1"_qs;
    EXPECT_EQ(dump(u"AtlD40"_qs, fields), expected);
}

class ExchangeRecords : public ProgrammeTest { };

TEST(ExchangeRecordTexts, KindTwoInMinutesOthersPlainAndTheParser)
{
    // Kind 2 is written in minutes, and in hours from 3600 seconds: 3930 is 1:05:30.00. Rounding
    // comes before the split, so 119.999 gives 2:00.00 and not 1:60.00. Other kinds print the
    // plain number.
    const std::tuple<double, int, QString> texts[] = {
        {245.3, 2, u"4:05.30"_qs}, {45.2, 2, u"0:45.20"_qs}, {3930, 2, u"1:05:30.00"_qs}, {119.999, 2, u"2:00.00"_qs},
        {10.5, 1, u"10.5"_qs},     {6.07, 7, u"6.07"_qs},    {300, 0, u"300"_qs},
    };
    for (const auto &[rek, kind, text] : texts)
        EXPECT_EQ(exchangeRecordText(rek, eventKind(kind)), text) << rek;
    // Three parts are hours, minutes and seconds: 10 * 3600 + 2 * 60 + 3 = 36123. A decimal comma
    // and outer blanks are accepted; an empty part, a fourth part, letters or a minus sign are
    // not.
    const std::pair<QString, std::optional<double>> parsed[] = {
        {u"4:05.30"_qs, 245.3},    {u"1:05:30.00"_qs, 3930},    {u"10:02:03"_qs, 36123},  {u"12.34"_qs, 12.34},
        {u"  12.34 "_qs, 12.34},   {u"0:45.20"_qs, 45.2},       {u"6,07"_qs, 6.07},       {u"0"_qs, 0},
        {u"abc"_qs, std::nullopt}, {u"12abc"_qs, std::nullopt}, {u"4:"_qs, std::nullopt}, {u"1:2:3:4"_qs, std::nullopt},
        {u"-5"_qs, std::nullopt},  {u""_qs, std::nullopt},
    };
    for (const auto &[text, value] : parsed) {
        const points::TypedPerformance got = points::readPerformance(text, points::TextReading::StrictColons);
        ASSERT_EQ(got.ok(), value.has_value()) << text.toStdString();
        // Refused texts have no value to compare.
        if (value) {
            EXPECT_NEAR(got.value, *value, 1e-9) << text.toStdString();
        }
    }
}

TEST_F(ExchangeRecords, ReadFillsOnlyRowsWithARecordOfTheSet)
{
    test::MeetingBuilder(meeting())
        .recordSet(1, u"Skool"_qs, u"S"_qs)
        .recordSet(2, u"Streek"_qs, u"R"_qs)
        .record(2, 2, 100, u"Ander"_qs)
        .record(1, 2, 3930, u"Jan"_qs)
        .record(1, 1, 12.5, u"Piet"_qs)
        .record(1, 1, 11.0, u"Later"_qs) // the first of an event counts
        .commit();
    meeting().exec(u"UPDATE AtlD60 SET Van = 'Smit', Jaar = '2019', Plek = 'Tuks' WHERE Naam = 'Jan'"_qs);
    // The first row's event number ends in a blank, as a workbook reading leaves it, and must
    // still find its record.
    ExchangeRows rows = {ExchangeRow{.table = u"2 "_qs, .kind = EventKind::Distance},
                         ExchangeRow{.table = u"1"_qs, .kind = EventKind::Sprint},
                         ExchangeRow{.record = u"6.10"_qs, .name = u"Uit boek"_qs, .table = u"3"_qs}};
    readRecordsForExport(meeting(), 1, rows);
    // The team comes from the record's Plek field.
    EXPECT_EQ(rows[0],
              (ExchangeRow{.record = u"1:05:30.00"_qs,
                           .year = u"2019"_qs,
                           .name = u"Jan"_qs,
                           .surname = u"Smit"_qs,
                           .team = u"Tuks"_qs,
                           .table = u"2 "_qs,
                           .kind = EventKind::Distance}));
    EXPECT_EQ(rows[1].record, u"12.5"_qs);
    EXPECT_EQ(rows[1].name, u"Piet"_qs);
    EXPECT_EQ(rows[2].record, u"6.10"_qs); // no record of event 3: the row keeps its cells
    EXPECT_EQ(rows[2].name, u"Uit boek"_qs);
}

TEST_F(ExchangeRecords, WriteEditsOrAddsPerSetAndSkipsWhatCannotBeARecord)
{
    test::MeetingBuilder(meeting())
        .recordSet(1, u"Skool"_qs, u"S"_qs)
        .recordSet(2, u"Streek"_qs, u"R"_qs)
        .record(1, 1, 12.5, u"Piet"_qs)
        .record(1, 3, 5.5, u"Bly"_qs)
        .record(2, 1, 11.0, u"Ander"_qs)
        .commit();
    // The import carries none of these three fields, so an edited record has to keep them.
    meeting().exec(u"UPDATE AtlD60 SET Span = 'Span A', Datum = '01/02/2020', Opmerking = 'nota'"_qs);
    const ExchangeRows rows = {
        ExchangeRow{.record = u"12.10"_qs,
                    .year = u"2024"_qs,
                    .name = u"Jan"_qs,
                    .surname = u"Smit"_qs,
                    .team = u"Tuks"_qs,
                    .table = u"1 "_qs},
        ExchangeRow{.record = u" 2:01.50 "_qs, .name = u"Eerste"_qs, .table = u"2"_qs},
        ExchangeRow{.record = u"2:00.00"_qs, .name = u"Tweede"_qs, .table = u"2"_qs},
        ExchangeRow{.record = u""_qs, .name = u"Nie"_qs, .table = u"3"_qs}, // empty: not touched
        ExchangeRow{.record = u"0"_qs, .table = u"4"_qs},
        ExchangeRow{.record = u"vinnig"_qs, .table = u"5"_qs},
        ExchangeRow{.record = u"12.0"_qs, .table = u""_qs},
        ExchangeRow{.record = u"12.0"_qs, .table = u"0"_qs},
    };
    const RecordsWrite w = writeImportToRecords(meeting(), 1, rows);
    // One edit, one addition and the edit of that addition make three. The row with an empty
    // record counts neither as stored nor as skipped.
    EXPECT_EQ(w.stored, 3);
    // Positions from 1: a zero record, a record that is no number, and two rows without a usable
    // event number.
    EXPECT_EQ(w.skipped, (std::vector<int>{5, 6, 7, 8}));
    // Event 1 changes in set 1 only, and event 3 is untouched. The new record holds 2:00.00 as
    // 120.0 and has nulls in the fields the import does not know.
    EXPECT_EQ(dump(u"AtlD60"_qs,
                   {u"Verw"_qs, u"Tnom"_qs, u"Rek"_qs, u"Naam"_qs, u"Van"_qs, u"Jaar"_qs, u"Plek"_qs, u"Span"_qs,
                    u"Datum"_qs, u"Opmerking"_qs}),
              (QStringList{u"1|1|12.1|Jan|Smit|2024|Tuks|Span A|01/02/2020|nota"_qs,
                           u"1|3|5.5|Bly||2020||Span A|01/02/2020|nota"_qs,
                           u"2|1|11.0|Ander||2020||Span A|01/02/2020|nota"_qs,
                           u"1|2|120.0|Tweede||||<null>|<null>|<null>"_qs}));
}

TEST_F(ExchangeRecords, AFailedWriteLeavesTheRecordsAsTheyWere)
{
    test::MeetingBuilder(meeting()).recordSet(1, u"Skool"_qs, u"S"_qs).record(1, 1, 12.5, u"Piet"_qs).commit();
    // The trigger refuses inserts but not updates, so the first row's edit goes through before the
    // second row's insert fails.
    meeting().exec(u"CREATE TRIGGER refuse BEFORE INSERT ON AtlD60 BEGIN SELECT RAISE(ABORT, 'full'); END"_qs);
    const ExchangeRows rows = {ExchangeRow{.record = u"10"_qs, .table = u"1"_qs},
                               ExchangeRow{.record = u"10"_qs, .table = u"2"_qs}};
    EXPECT_THROW(writeImportToRecords(meeting(), 1, rows), db::Error);
    // The old 12.5 shows that the edit already made was rolled back with the failed insert.
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Tnom"_qs, u"Rek"_qs}), (QStringList{u"1|12.5"_qs}));
}

TEST(ExchangeExport, NamesAndItemKeys)
{
    // The name is cut at its first dot and gets the new extension, so "Meet.2024.xls" becomes
    // "Meet.xlsx". An empty name takes the default.
    const std::pair<QString, QString> names[] = {{u""_qs, u"Program.xlsx"_qs},
                                                 {u"Meet.2024.xls"_qs, u"Meet.xlsx"_qs},
                                                 {u"Meet"_qs, u"Meet.xlsx"_qs},
                                                 {u".xls"_qs, u".xlsx"_qs},
                                                 {u"Byeenkoms 1"_qs, u"Byeenkoms 1.xlsx"_qs}};
    for (const auto &[typed, name] : names)
        EXPECT_EQ(normaliseExportName(typed), name) << typed.toStdString();
    // A name may not lead to another folder, so both kinds of slash and the parent folder are
    // refused.
    for (const QString &bad : {u"../Meet"_qs, u"a/b"_qs, u"a\\b.xls"_qs, u".."_qs})
        EXPECT_TRUE(exportNameRefused(bad)) << bad.toStdString();
    EXPECT_FALSE(exportNameRefused(u"Meet.2024.xls"_qs));
    EXPECT_EQ(exchangeItemKey(u"100m"_qs, u"7"_qs), u"100m - 0007"_qs);
    EXPECT_EQ(exchangeItemKey(u"800m - B"_qs, u" 123 "_qs), u"800m - B - 0123"_qs);
    // The key has room for four digits: shorter numbers are filled with zeros and longer ones keep
    // their last four.
    EXPECT_EQ(exchangeItemKey(u"X"_qs, u"12345"_qs), u"X - 2345"_qs);
    EXPECT_EQ(exchangeItemKey(u"X"_qs, u"007"_qs), u"X - 0007"_qs);
    // Only plain digits make a key; other numbers and an empty text give none.
    for (const QString &bad : {u""_qs, u"12a"_qs, u"1.5"_qs, u"-3"_qs})
        EXPECT_FALSE(exchangeItemKey(u"X"_qs, bad)) << bad.toStdString();
}

TEST(ExchangeExport, CellsAndReplacing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Meet.xlsx"_qs);
    const ExchangeRows rows = {
        ExchangeRow{.number = u"12a"_qs,
                    .sub = u"b"_qs,
                    .time = u"08:30"_qs,
                    .gender = u"Manlik"_qs,
                    .age = u""_qs,
                    .event = u"100m"_qs,
                    .level = u"Finaal"_qs,
                    .place = u"A"_qs,
                    .record = u"12.5"_qs,
                    .year = u"2019"_qs,
                    .name = u"Jan"_qs,
                    .surname = u"Smit"_qs,
                    .team = u"Tuks"_qs,
                    .table = u"7 "_qs},
        ExchangeRow{.number = u""_qs, .event = u"800m"_qs, .table = u"123"_qs},
    };
    ASSERT_EQ(exportWorkbook(path, rows, false).status, ExportResult::Status::Written);
    sheets::Reader r;
    ASSERT_TRUE(r.open(path));
    EXPECT_EQ(r.text(u"I2"_qs), u"Afrikaans"_qs);
    QStringList row6, row7;
    // The fifteen columns A to O are the whole width of an item row.
    for (int c = 1; c <= 15; ++c) {
        row6 << r.text(6, c);
        row7 << r.text(7, c);
    }
    // Number cells take the leading number, so "12a" is stored as 12, and the empty age becomes 0.
    // Column H holds the key built from event name and number.
    EXPECT_EQ(
        row6,
        (QStringList{u"12"_qs, u"b"_qs, u"A"_qs, u"08:30"_qs, u"Finaal"_qs, u"Manlik"_qs, u"0"_qs, u"100m - 0007"_qs,
                     u"100m"_qs, u"12.5"_qs, u"Jan"_qs, u"Smit"_qs, u"2019"_qs, u"Tuks"_qs, u"7"_qs}));
    EXPECT_EQ(row7[0], u"0"_qs);
    EXPECT_EQ(row7[7], u"800m - 0123"_qs);
    EXPECT_EQ(r.text(8, 1), QString());

    // An existing file stays until replacing is agreed; a row without a number writes nothing.
    EXPECT_EQ(exportWorkbook(path, {}, false).status, ExportResult::Status::Exists);
    // The file is opened again after each export, so the checks see what is on the disk now.
    ASSERT_TRUE(r.open(path));
    EXPECT_EQ(r.text(6, 9), u"100m"_qs);
    // Replacing is allowed here, yet the second row has only a blank for its event number. The
    // export stops, names row 2, and the earlier workbook must still be in place.
    const ExportResult bad = exportWorkbook(path, {rows[0], ExchangeRow{.table = u" "_qs}}, true);
    EXPECT_EQ(bad.status, ExportResult::Status::NoEventNumber);
    EXPECT_EQ(bad.row, 2);
    ASSERT_TRUE(r.open(path));
    EXPECT_EQ(r.text(7, 8), u"800m - 0123"_qs);
    // An export without rows is valid: it replaces the file with a sheet that has no items but
    // keeps its fixed cells.
    ASSERT_EQ(exportWorkbook(path, {}, true).status, ExportResult::Status::Written);
    ASSERT_TRUE(r.open(path));
    EXPECT_EQ(r.text(6, 1), QString());
    EXPECT_EQ(r.text(u"I2"_qs), u"Afrikaans"_qs);
    // A place that cannot be written (a file stands where the folder would be): a failure, and no
    // file left behind.
    const QString gone = dir.filePath(u"Meet.xlsx/Meet.xlsx"_qs);
    EXPECT_EQ(exportWorkbook(gone, rows, false).status, ExportResult::Status::WriteFailed);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{u"Meet.xlsx"_qs}));
    // A disk that fills part way: the earlier workbook stays, and the failure says the disk is full.
    ExportResult full;
    {
        // The limit ends with this block, so the checks that follow run without it.
        const dovrin::test::FileSizeLimit limit(4096);
        full = exportWorkbook(path, rows, true);
    }
    EXPECT_EQ(full.status, ExportResult::Status::WriteFailed);
    EXPECT_TRUE(full.diskFull) << full.detail.toStdString();
    // The workbook found is the one without items from before, so the failed export changed
    // nothing.
    ASSERT_TRUE(r.open(path));
    EXPECT_EQ(r.text(u"I2"_qs), u"Afrikaans"_qs);
    EXPECT_EQ(r.text(6, 1), QString());
    // Hidden files are listed too, so a temporary file left by the failed write would show here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{u"Meet.xlsx"_qs}));
}

} // namespace
} // namespace dovrin::programme::testing
