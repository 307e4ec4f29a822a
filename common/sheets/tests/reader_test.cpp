#include "common/sheets/reader.h"
#include "common/sheets/writer.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <tuple>

namespace dovrin::sheets {
namespace {

const QString CardXls = QStringLiteral(TEST_DATA_DIR "/card.xls");

/// A card as the card writers lay it out, with the kinds of values officials type.
QString writeCard(const QString &file)
{
    Writer w(file);
    w.setNumber(1, 1, 2);
    w.setNumber(2, 1, 17);
    w.setText(5, 19, u"  Verspring  "_qs);
    w.setNumber(7, 17, 12);
    w.setText(13, 7, u"Jan Botha"_qs);
    w.setText(13, 8, u"Hoërskool ; | Sentraal"_qs);
    w.setNumber(13, 22, 5.43);
    w.setNumber(13, 23, -0.4);
    w.setNumber(14, 22, 0.1 + 0.2);
    w.setNumber(15, 1, 1e20);
    w.setNumber(20, 1, 65.37 / 86400, u"mm:ss.00"_qs);
    w.setNumber(20, 2, 3725.5 / 86400, u"[h]:mm:ss.00"_qs);
    w.setNumber(20, 3, 46095, u"dd/mm/yyyy"_qs);
    w.setNumber(20, 4, 46095.5, u"\"Datum: \"d mmm yyyy hh:mm"_qs);
    w.setNumber(20, 5, 7, CellStyle{true});
    w.addSheet(u"Tweede"_qs);
    w.setText(3, 2, u"tweede blad"_qs);
    EXPECT_TRUE(w.save()) << w.error().toStdString();
    return file;
}

/// A copy of a workbook with one part replaced (or added).
QString withPart(const QString &from, const QString &to, const char *part, const QByteArray &content)
{
    QFile::remove(to);
    EXPECT_TRUE(QFile::copy(from, to));
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(to).constData(), 0, &code);
    EXPECT_NE(z, nullptr);
    auto *copy = static_cast<char *>(malloc(size_t(content.size())));
    memcpy(copy, content.constData(), size_t(content.size()));
    zip_source_t *src = zip_source_buffer(z, copy, zip_uint64_t(content.size()), 1);
    EXPECT_GE(zip_file_add(z, part, src, ZIP_FL_OVERWRITE), 0);
    EXPECT_EQ(zip_close(z), 0);
    return to;
}

/// A copy of a workbook whose `part` unpacks to `head`, then `filler` `count` times, then `tail`: made
/// as it is packed, so a part of hundreds of megabytes takes little memory here and little disk.
/// With `statedSize`, the zip's headers state that size for the part instead of the true one.
QString withInflatingPart(const QString &from, const QString &to, const char *part, const QByteArray &head,
                          const QByteArray &filler, qint64 count, const QByteArray &tail, quint32 statedSize = 0)
{
    struct Content {
        QByteArray head, filler, tail;
        qint64 count;
        qint64 at = 0; // bytes given so far
        qint64 size() const { return head.size() + filler.size() * count + tail.size(); }
        /// The piece that holds byte `i`, and where in it that byte stands.
        std::pair<const QByteArray &, qint64> pieceAt(qint64 i) const
        {
            if (i < head.size())
                return {head, i};
            i -= head.size();
            if (i < filler.size() * count)
                return {filler, i % filler.size()};
            return {tail, i - filler.size() * count};
        }
    };
    const auto give = [](void *state, void *data, zip_uint64_t len, zip_source_cmd_t cmd) -> zip_int64_t {
        auto *c = static_cast<Content *>(state);
        switch (cmd) {
        case ZIP_SOURCE_OPEN: c->at = 0; return 0;
        case ZIP_SOURCE_READ: {
            const qint64 n = std::min<qint64>(qint64(len), c->size() - c->at);
            auto *out = static_cast<char *>(data);
            for (qint64 i = 0; i < n;) {
                const auto [piece, from] = c->pieceAt(c->at + i);
                const qint64 k = std::min<qint64>(n - i, piece.size() - from);
                memcpy(out + i, piece.constData() + from, size_t(k));
                i += k;
            }
            c->at += n;
            return n;
        }
        case ZIP_SOURCE_CLOSE: return 0;
        case ZIP_SOURCE_STAT: {
            auto *st = static_cast<zip_stat_t *>(data);
            zip_stat_init(st);
            st->size = zip_uint64_t(c->size());
            st->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_FREE: delete c; return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_FREE, ZIP_SOURCE_ERROR, -1);
        default: return 0; // ZIP_SOURCE_ERROR: no error is ever kept
        }
    };
    QFile::remove(to);
    EXPECT_TRUE(QFile::copy(from, to));
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(to).constData(), 0, &code);
    EXPECT_NE(z, nullptr);
    zip_source_t *src = zip_source_function(z, give, new Content{head, filler, tail, count});
    const zip_int64_t index = zip_file_add(z, part, src, ZIP_FL_OVERWRITE);
    EXPECT_GE(index, 0);
    EXPECT_EQ(zip_set_file_compression(z, zip_uint64_t(index), ZIP_CM_DEFLATE, 1), 0); // the fastest
    EXPECT_EQ(zip_close(z), 0);
    if (statedSize) {
        // The part's uncompressed size in its local header (at 22) and in the central directory (at 24).
        QFile f(to);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        const QByteArray size(reinterpret_cast<const char *>(&statedSize), 4); // little-endian, as the zip's
        int patched = 0;
        for (const auto &[signature, field, name] :
             {std::tuple{"PK\x03\x04", 22, 30}, std::tuple{"PK\x01\x02", 24, 46}})
            for (qsizetype at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 1))
                if (bytes.mid(at + name, qsizetype(strlen(part))) == part) {
                    bytes.replace(at + field, 4, size);
                    ++patched;
                }
        EXPECT_EQ(patched, 2);
        f.seek(0);
        f.write(bytes);
    }
    return to;
}

/// The bytes of one part of a workbook.
QByteArray partOf(const QString &file, const char *part)
{
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &code);
    EXPECT_NE(z, nullptr);
    QByteArray bytes;
    if (zip_file_t *f = zip_fopen(z, part, 0)) {
        char buffer[4096];
        for (zip_int64_t n; (n = zip_fread(f, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, qsizetype(n));
        zip_fclose(f);
    }
    zip_close(z);
    return bytes;
}

/// The most memory the process has held so far, in megabytes.
qint64 peakMemoryMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) / 1024;
}

/// A file of these bytes in the folder.
QString fileWith(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

TEST(SheetsReader, ReadsWhatTheWriterWrote)
{
    QTemporaryDir dir;
    Reader r;
    ASSERT_TRUE(r.open(writeCard(dir.filePath(u"Kaart.xlsx"_qs)))) << r.error().toStdString();
    EXPECT_EQ(r.sheetCount(), 2);
    EXPECT_EQ(r.text(1, 1), u"2"_qs);
    EXPECT_EQ(r.text(u"A2"_qs), u"17"_qs);
    EXPECT_EQ(r.text(u"S5"_qs), u"  Verspring  "_qs); // blanks kept: the caller trims what it must
    EXPECT_EQ(r.text(u"H13"_qs), u"Hoërskool ; | Sentraal"_qs);
    EXPECT_EQ(r.text(u"V13"_qs), u"5.43"_qs);
    EXPECT_EQ(r.text(u"W13"_qs), u"-0.4"_qs);
    EXPECT_EQ(r.text(u"V14"_qs), u"0.3"_qs);
    EXPECT_EQ(r.text(u"A15"_qs), u"100000000000000000000"_qs);
    EXPECT_EQ(r.text(u"A20"_qs), u"1:05.37"_qs);
    EXPECT_EQ(r.text(u"B20"_qs), u"1:02:05.50"_qs);
    EXPECT_EQ(r.text(u"C20"_qs), u"14/03/2026"_qs);
    EXPECT_EQ(r.text(u"D20"_qs), u"14/03/2026 12:00:00"_qs);
    EXPECT_EQ(r.text(u"E20"_qs), u"7"_qs); // a style without a number format leaves the number alone
    EXPECT_EQ(r.text(u"B1"_qs), QString());
    EXPECT_EQ(r.text(70000, 3), QString());
    EXPECT_EQ(r.lastRow(), 20);
    EXPECT_EQ(r.lastColumn(), 23);

    ASSERT_TRUE(r.selectSheet(2));
    EXPECT_EQ(r.sheetNames().value(1), u"Tweede"_qs);
    EXPECT_EQ(r.text(u"B3"_qs), u"tweede blad"_qs);
    EXPECT_EQ(r.text(u"A1"_qs), QString());
    EXPECT_FALSE(r.selectSheet(3));
    EXPECT_EQ(r.errorCode(), Reader::Error::NoSuchSheet);
    EXPECT_TRUE(r.selectSheet(1));
    EXPECT_EQ(r.text(u"A1"_qs), u"2"_qs);
}

// Spreadsheet programs other than ours write true/false cells, ISO dates, inline and formula
// texts, the 1904 date system and number formats of every kind: each reads as the program shows it.
TEST(SheetsReader, CellsOtherProgramsWriteReadAsTheyShow)
{
    QTemporaryDir dir;
    const QString card = writeCard(dir.filePath(u"Kaart.xlsx"_qs));
    const QByteArray formats[] = {
        "mm:ss.00", // 1: a time
        "dd/mm/yyyy", // 2: a date
        "0.0\\d", // 3: an escaped letter is no day
        "mmm", // 4: a month alone
        "[Red]0.00;[Blue]-0.00", // 5: a colour, then a second section that is not read
        "0.0_d", // 6: a space as wide as the letter
        "0[d", // 7: a bracket never closed
        "&quot;Datum: &quot;d mmm yyyy hh:mm", // 8: a date and time
    };
    QByteArray numFmts, xfs = "<xf numFmtId=\"0\"/>";
    for (int i = 0; i < int(std::size(formats)); ++i) {
        numFmts += "<numFmt numFmtId=\"" + QByteArray::number(164 + i) + "\" formatCode=\"" + formats[i] + "\"/>";
        xfs += "<xf numFmtId=\"" + QByteArray::number(164 + i) + "\" applyNumberFormat=\"1\"/>";
    }
    for (int builtIn : {14, 22, 20, 47}) // 9..12: date, date and time, time, time
        xfs += "<xf numFmtId=\"" + QByteArray::number(builtIn) + "\" applyNumberFormat=\"1\"/>";
    const QByteArray styles =
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><numFmts>" + numFmts
        + "</numFmts><cellXfs>" + xfs + "</cellXfs></styleSheet>";
    const QByteArray sheet =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
        "<row r=\"1\"><c r=\"A1\" t=\"b\"><v>1</v></c><c r=\"B1\" t=\"b\"><v> 0 </v></c>"
        "<c r=\"C1\" t=\"b\"><v></v></c></row>"
        "<row r=\"2\"><c r=\"A2\" t=\"d\"><v>2026-03-14T00:00:00</v></c>"
        "<c r=\"B2\" t=\"d\"><v>2026-03-14T09:30:00</v></c><c r=\"C2\" t=\"d\"><v>gister</v></c></row>"
        "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><r><t>Jan </t></r><r><t>Botha</t></r>"
        "<rPh sb=\"0\" eb=\"3\"><t>yan</t></rPh></is></c>"
        "<c r=\"B3\" t=\"str\"><f>A1&amp;\"x\"</f><v>12.45</v></c><c r=\"C3\" t=\"e\"><v>#N/A</v></c></row>"
        "<row r=\"4\"><c r=\"A4\" s=\"1\"><v>0.0007565972222222223</v></c><c r=\"B4\" s=\"2\"><v>46095</v></c>"
        "<c r=\"C4\" s=\"3\"><v>5.5</v></c><c r=\"D4\" s=\"4\"><v>46095</v></c><c r=\"E4\" s=\"5\"><v>-5.43</v></c>"
        "<c r=\"F4\" s=\"6\"><v>7</v></c><c r=\"G4\" s=\"7\"><v>8</v></c><c r=\"H4\" s=\"8\"><v>46095.75</v></c>"
        "<c r=\"I4\" s=\"9\"><v>46095</v></c><c r=\"J4\" s=\"10\"><v>46095.5</v></c>"
        "<c r=\"K4\" s=\"11\"><v>0.5</v></c><c r=\"L4\" s=\"12\"><v>0.0007565972222222223</v></c>"
        "<c r=\"M4\" s=\"99\"><v>46095</v></c><c r=\"N4\" s=\"2\"><v>laat</v></c></row>"
        "</sheetData></worksheet>";
    QString file = withPart(card, dir.filePath(u"Ander.xlsx"_qs), "xl/styles.xml", styles);
    file = withPart(file, dir.filePath(u"Ander2.xlsx"_qs), "xl/worksheets/sheet1.xml", sheet);
    const QStringList shown = {
        u"A1 TRUE"_qs,    u"B1 FALSE"_qs,     u"C1 "_qs,      u"A2 14/03/2026"_qs, u"B2 14/03/2026 09:30:00"_qs,
        u"C2 gister"_qs,  u"A3 Jan Botha"_qs, u"B3 12.45"_qs, u"C3 #N/A"_qs,       u"A4 1:05.37"_qs,
        u"C4 5.5"_qs,     u"E4 -5.43"_qs,     u"F4 7"_qs,     u"G4 8"_qs,          u"K4 12:00:00.00"_qs,
        u"L4 1:05.37"_qs, u"M4 46095"_qs,     u"N4 laat"_qs};
    const auto read = [](const QString &path, const QStringList &cells) {
        Reader r;
        EXPECT_TRUE(r.open(path)) << r.error().toStdString();
        QStringList out;
        for (const QString &c : cells)
            out << c + u' ' + r.text(c);
        return out.join(u'|').toStdString();
    };
    const QStringList dates = {u"B4"_qs, u"D4"_qs, u"H4"_qs, u"I4"_qs, u"J4"_qs};
    QStringList cells;
    for (const QString &s : shown)
        cells << s.section(u' ', 0, 0);
    EXPECT_EQ(read(file, cells), shown.join(u'|').toStdString());
    EXPECT_EQ(read(file, dates),
              "B4 14/03/2026|D4 14/03/2026|H4 14/03/2026 18:00:00|I4 14/03/2026|J4 14/03/2026 12:00:00");

    // The same serials in a workbook that counts from 1904 fall four years and a day later.
    QByteArray book = partOf(card, "xl/workbook.xml");
    book.replace("<workbookPr ", "<workbookPr date1904=\"1\" ");
    file = withPart(file, dir.filePath(u"Ander1904.xlsx"_qs), "xl/workbook.xml", book);
    EXPECT_EQ(read(file, dates),
              "B4 15/03/2030|D4 15/03/2030|H4 15/03/2030 18:00:00|I4 15/03/2030|J4 15/03/2030 12:00:00");
    EXPECT_EQ(read(file, {u"A4"_qs}), "A4 1:05.37"); // a time is no date
}

TEST(SheetsReader, ReadsALegacyWorkbook)
{
    Reader r;
    ASSERT_TRUE(r.open(CardXls)) << r.error().toStdString();
    EXPECT_EQ(r.sheetNames(), (QStringList{u"Kaart"_qs, u"Tweede"_qs}));
    EXPECT_EQ(r.text(u"A1"_qs), u"2"_qs);
    EXPECT_EQ(r.text(u"A2"_qs), u"17"_qs);
    EXPECT_EQ(r.text(u"S5"_qs), u"  Verspring  "_qs);
    EXPECT_EQ(r.text(u"Q7"_qs), u"12"_qs);
    EXPECT_EQ(r.text(u"K9"_qs), u"14"_qs);
    EXPECT_EQ(r.text(u"A13"_qs), u"3001"_qs);
    EXPECT_EQ(r.text(u"H13"_qs), u"Hoërskool Sentraal"_qs);
    EXPECT_EQ(r.text(u"V13"_qs), u"5.43"_qs);
    EXPECT_EQ(r.text(u"W13"_qs), u"-0.4"_qs);
    EXPECT_EQ(r.text(u"X14"_qs), u"2"_qs);
    EXPECT_EQ(r.text(u"X15"_qs), QString());
    EXPECT_EQ(r.text(u"G17"_qs), u"Nuwe Atleet"_qs);
    EXPECT_EQ(r.text(u"A20"_qs), u"1:05.00"_qs);
    EXPECT_EQ(r.text(u"B20"_qs), u"14/03/2026"_qs);
    EXPECT_EQ(r.text(u"C20"_qs), u"1234567"_qs);
    EXPECT_EQ(r.text(u"D20"_qs), u"0.3"_qs);
    ASSERT_TRUE(r.selectSheet(2));
    EXPECT_EQ(r.text(u"B3"_qs), u"tweede blad"_qs);
}

// The names in a compound file's directory go without case: some writers spell the stream "WORKBOOK".
TEST(SheetsReader, ALegacyWorkbookStreamIsFoundWhateverItsCase)
{
    QFile xls(CardXls);
    ASSERT_TRUE(xls.open(QIODevice::ReadOnly));
    QByteArray bytes = xls.readAll();
    const QByteArray name = QByteArray::fromRawData(reinterpret_cast<const char *>(u"Workbook"), 16);
    const qsizetype entry = bytes.indexOf(name);
    ASSERT_GT(entry, 0);
    bytes.replace(entry, 16, QByteArray::fromRawData(reinterpret_cast<const char *>(u"WORKBOOK"), 16));
    QTemporaryDir dir;
    Reader r;
    ASSERT_TRUE(r.open(fileWith(dir, "upper.xls", bytes))) << r.error().toStdString();
    EXPECT_EQ(r.sheetNames(), (QStringList{u"Kaart"_qs, u"Tweede"_qs}));
    EXPECT_EQ(r.text(u"H13"_qs), u"Hoërskool Sentraal"_qs);
}

// One workbook saved by a spreadsheet program in both formats (LibreOffice Calc: team.fods saved as
// team.xlsx, and that saved as team.xls, as Calc keeps text results of formulas only then):
// numbers, times typed to the hundredth, a date, formulas giving a number, a time, a text and an
// error, and a team workbook's five sheets with its team name (C5) from a formula.
const QString SameXlsx = QStringLiteral(TEST_DATA_DIR "/team.xlsx");
const QString SameXls = QStringLiteral(TEST_DATA_DIR "/team.xls");

TEST(SheetsReader, BothFormatsOfOneWorkbookReadAlike)
{
    Reader xlsx, xls;
    ASSERT_TRUE(xlsx.open(SameXlsx)) << xlsx.error().toStdString();
    ASSERT_TRUE(xls.open(SameXls)) << xls.error().toStdString();
    ASSERT_EQ(xls.sheetNames(), xlsx.sheetNames());
    EXPECT_EQ(xlsx.sheetNames(), (QStringList{u"Allerlei"_qs, u"Span"_qs, u"Aflos"_qs, u"Seuns"_qs, u"Dogters"_qs}));
    for (int sheet = 1; sheet <= xlsx.sheetCount(); ++sheet) {
        ASSERT_TRUE(xlsx.selectSheet(sheet));
        ASSERT_TRUE(xls.selectSheet(sheet));
        EXPECT_EQ(xls.lastRow(), xlsx.lastRow()) << sheet;
        EXPECT_EQ(xls.lastColumn(), xlsx.lastColumn()) << sheet;
        for (int r = 1; r <= std::max(xlsx.lastRow(), xls.lastRow()); ++r)
            for (int c = 1; c <= std::max(xlsx.lastColumn(), xls.lastColumn()); ++c)
                EXPECT_EQ(xls.text(r, c), xlsx.text(r, c)) << "sheet " << sheet << " row " << r << " column " << c;
    }

    // What a person typed, in either format.
    for (Reader *r : {&xlsx, &xls}) {
        ASSERT_TRUE(r->selectSheet(1));
        EXPECT_EQ((QStringList{r->text(u"A1"_qs), r->text(u"B1"_qs), r->text(u"C1"_qs), r->text(u"D1"_qs),
                               r->text(u"E1"_qs)}),
                  (QStringList{u"17"_qs, u"5.43"_qs, u"-0.4"_qs, u"1234567"_qs, u"0.3"_qs}));
        EXPECT_EQ((QStringList{r->text(u"A2"_qs), r->text(u"B2"_qs), r->text(u"C2"_qs), r->text(u"D2"_qs)}),
                  (QStringList{u"2:05.30"_qs, u"1:05.37"_qs, u"1:02:05.50"_qs, u"14/03/2026"_qs}));
        EXPECT_EQ((QStringList{r->text(u"E2"_qs), r->text(u"F2"_qs), r->text(u"E3"_qs), r->text(u"F3"_qs)}),
                  (QStringList{u"3:10.67"_qs, u"34"_qs, u"Oos 17"_qs, u"#DIV/0!"_qs}));
        EXPECT_EQ(r->text(u"A3"_qs), u"Hoërskool Sentraal ; | ê"_qs);
        EXPECT_EQ(r->text(u"D3"_qs), u"  Verspring  "_qs);
        ASSERT_TRUE(r->selectSheet(2));
        EXPECT_EQ(r->text(u"C5"_qs), u"Hoërskool Oos"_qs);
        ASSERT_TRUE(r->selectSheet(4));
        EXPECT_EQ(r->text(u"G3"_qs), u"2:05.30"_qs);
    }
}

TEST(SheetsReader, TheContentDecidesNotTheName)
{
    QTemporaryDir dir;
    const QString xlsxNamedXls = dir.filePath(u"a.xls"_qs);
    writeCard(xlsxNamedXls);
    const QString xlsNamedXlsx = dir.filePath(u"b.xlsx"_qs);
    ASSERT_TRUE(QFile::copy(CardXls, xlsNamedXlsx));
    Reader r;
    ASSERT_TRUE(r.open(xlsxNamedXls)) << r.error().toStdString();
    EXPECT_EQ(r.text(u"A20"_qs), u"1:05.37"_qs);
    ASSERT_TRUE(r.open(xlsNamedXlsx)) << r.error().toStdString();
    EXPECT_EQ(r.text(u"A13"_qs), u"3001"_qs);
}

TEST(SheetsReader, DamagedAndForeignFilesGiveAnError)
{
    QTemporaryDir dir;
    const QString good = writeCard(dir.filePath(u"good.xlsx"_qs));
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    const QByteArray goodBytes = goodFile.readAll();
    QFile xlsFile(CardXls);
    ASSERT_TRUE(xlsFile.open(QIODevice::ReadOnly));
    QByteArray xlsBytes = xlsFile.readAll();

    const auto file = [&](const char *name, const QByteArray &bytes) { return fileWith(dir, name, bytes); };
    // The sheet size a legacy file states: rows and columns patched up to the format's most.
    QByteArray huge = xlsBytes;
    const int dims = huge.indexOf(QByteArray::fromHex("00020e00"));
    ASSERT_GT(dims, 0);
    const QByteArray most = QByteArray::fromHex("0000000000000100"
                                                "0000"
                                                "0001");
    huge.replace(dims + 4, most.size(), most);

    const QByteArray sheetHead =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    // Far more cells than any workbook of the suite: refused while the sheet is read.
    QByteArray manyCells = sheetHead;
    for (int r = 1; r <= 2600; ++r) {
        manyCells += "<row r=\"" + QByteArray::number(r) + "\">";
        for (int c = 0; c < 100; ++c)
            manyCells += "<c><v>1</v></c>";
        manyCells += "</row>";
    }
    manyCells += "</sheetData></worksheet>";
    const struct {
        const char *what;
        QString path;
        Reader::Error error;
    } cases[] = {
        {"missing", dir.filePath(u"none.xlsx"_qs), Reader::Error::CannotOpen},
        {"a folder", dir.path(), Reader::Error::CannotOpen},
        {"empty", file("empty.xlsx", {}), Reader::Error::NotAWorkbook},
        {"text", file("text.xls", "Naam;Span\nJan;Oos\n"), Reader::Error::NotAWorkbook},
        {"a database", file("Kvd00.xls", "SQLite format 3\0"), Reader::Error::NotAWorkbook},
        {"cut xlsx", file("cut.xlsx", goodBytes.left(goodBytes.size() / 2)), Reader::Error::Damaged},
        {"cut xls", file("cut.xls", xlsBytes.left(1200)), Reader::Error::Damaged},
        {"xls too large", file("huge.xls", huge), Reader::Error::TooLarge},
        {"zip without workbook", withPart(good, dir.filePath(u"nobook.xlsx"_qs), "xl/workbook.xml", "<nothing/>"),
         Reader::Error::NotAWorkbook},
        {"row beyond the format",
         withPart(good, dir.filePath(u"rows.xlsx"_qs), "xl/worksheets/sheet1.xml",
                  sheetHead + "<row r=\"2000000\"><c r=\"A2000000\"><v>1</v></c></row></sheetData></worksheet>"),
         Reader::Error::Damaged},
        {"column beyond the format",
         withPart(good, dir.filePath(u"cols.xlsx"_qs), "xl/worksheets/sheet1.xml",
                  sheetHead + "<row r=\"1\"><c r=\"ZZZZ1\"><v>1</v></c></row></sheetData></worksheet>"),
         Reader::Error::Damaged},
        {"missing string",
         withPart(good, dir.filePath(u"sst.xlsx"_qs), "xl/worksheets/sheet1.xml",
                  sheetHead + "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>99999</v></c></row></sheetData></worksheet>"),
         Reader::Error::Damaged},
        {"broken xml", withPart(good, dir.filePath(u"xml.xlsx"_qs), "xl/worksheets/sheet1.xml", sheetHead + "<row"),
         Reader::Error::Damaged},
        {"more rows than a workbook of ours",
         withPart(good, dir.filePath(u"rows2.xlsx"_qs), "xl/worksheets/sheet1.xml",
                  sheetHead + "<row r=\"70000\"><c r=\"A70000\"><v>1</v></c></row></sheetData></worksheet>"),
         Reader::Error::TooLarge},
        {"more cells than a workbook of ours",
         withPart(good, dir.filePath(u"cells.xlsx"_qs), "xl/worksheets/sheet1.xml", manyCells),
         Reader::Error::TooLarge},
    };
    for (const auto &c : cases) {
        Reader r;
        EXPECT_FALSE(r.open(c.path)) << c.what;
        EXPECT_EQ(r.errorCode(), c.error) << c.what << ": " << r.error().toStdString();
        EXPECT_EQ(r.sheetCount(), 0) << c.what;
        EXPECT_EQ(r.text(1, 1), QString()) << c.what;
    }

    // A failed open leaves nothing of the workbook read before.
    Reader r;
    ASSERT_TRUE(r.open(good));
    EXPECT_FALSE(r.open(cases[3].path));
    EXPECT_EQ(r.text(u"A1"_qs), QString());
}

// A part that inflates past its limit is refused while it is unpacked, and never held whole; a part
// read whole is refused too when the zip states a small size for it.
TEST(SheetsReader, APartInflatingPastItsLimitIsRefusedWithinTheMemoryBound)
{
    QTemporaryDir dir;
    const QString good = writeCard(dir.filePath(u"good.xlsx"_qs));
    // Comments of 4 KB: each is one token, so only the count of unpacked bytes can stop them.
    const QByteArray comment = "<!--" + QByteArray(4 * 1024 - 7, 'x') + "-->";
    const QByteArray sheetHead =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    const QByteArray sheetTail = "</sheetData></worksheet>";
    const QByteArray bookHead = "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    const qint64 pastSheet = Reader::MaxPartBytes / comment.size() + 2;
    const qint64 pastWholePart = 16LL * 1024 * 1024 / comment.size() + 2; // the workbook part is read whole
    const struct {
        const char *what;
        QString path;
    } cases[] = {
        {"a worksheet",
         withInflatingPart(good, dir.filePath(u"sheet.xlsx"_qs), "xl/worksheets/sheet1.xml", sheetHead, comment,
                           pastSheet, sheetTail)},
        {"the workbook part",
         withInflatingPart(good, dir.filePath(u"book.xlsx"_qs), "xl/workbook.xml", bookHead, comment, pastWholePart,
                           "</workbook>")},
        {"the workbook part stating a small size",
         withInflatingPart(good, dir.filePath(u"booklie.xlsx"_qs), "xl/workbook.xml", bookHead, comment, pastWholePart,
                           "</workbook>", 4096)},
    };
    const qint64 before = peakMemoryMegabytes();
    for (const auto &c : cases) {
        EXPECT_LT(QFileInfo(c.path).size(), 2 * 1024 * 1024) << c.what;
        Reader r;
        EXPECT_FALSE(r.open(c.path)) << c.what;
        EXPECT_EQ(r.errorCode(), Reader::Error::FileTooLarge) << c.what << ": " << r.error().toStdString();
    }
    EXPECT_LT(peakMemoryMegabytes() - before, 64);
}

// Millions of short shared strings fit in a small file: they are refused as too many strings, not as
// too many rows or cells, and before they take the memory, whether the part states their count or not.
TEST(SheetsReader, MillionsOfSharedStringsAreRefusedAsSuchWithinTheMemoryBound)
{
    QTemporaryDir dir;
    const QString good = writeCard(dir.filePath(u"good.xlsx"_qs));
    const QByteArray oneCell = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                               "<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row></sheetData></worksheet>";
    const QByteArray item = "<si><t>x</t></si>";
    const auto strings = [&](const char *name, const QByteArray &sst, qint64 count) {
        const QString once = dir.filePath(QString::fromLatin1(name) + u"-sheet.xlsx"_qs);
        withPart(good, once, "xl/worksheets/sheet1.xml", oneCell);
        return withInflatingPart(once, dir.filePath(QString::fromLatin1(name)), "xl/sharedStrings.xml",
                                 "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"" + sst + ">",
                                 item, count, "</sst>");
    };
    const qint64 most = Reader::MaxSharedStrings;
    const struct {
        const char *what;
        QString path;
        Reader::Error error;
    } cases[] = {
        {"five million, counted", strings("counted.xlsx", "", 5'000'000), Reader::Error::TooManyStrings},
        {"five million, stated", strings("stated.xlsx", " uniqueCount=\"5000000\"", 5'000'000),
         Reader::Error::TooManyStrings},
        {"stated fewer than there are", strings("lie.xlsx", " uniqueCount=\"1\"", most + 1),
         Reader::Error::TooManyStrings},
        // The stated count alone refuses it, before a string is read.
        {"stated one more than the most", strings("over.xlsx", " uniqueCount=\"250001\"", 1),
         Reader::Error::TooManyStrings},
        {"the most", strings("most.xlsx", " uniqueCount=\"250000\"", most), Reader::Error::None},
    };
    const qint64 before = peakMemoryMegabytes();
    for (const auto &c : cases) {
        EXPECT_LT(QFileInfo(c.path).size(), 2 * 1024 * 1024) << c.what;
        Reader r;
        EXPECT_EQ(r.open(c.path), c.error == Reader::Error::None) << c.what;
        EXPECT_EQ(r.errorCode(), c.error) << c.what << ": " << r.error().toStdString();
        if (c.error == Reader::Error::None) {
            EXPECT_EQ(r.text(1, 1), u"x"_qs) << c.what;
        }
    }
    EXPECT_LT(peakMemoryMegabytes() - before, 64);
}

// Text within a cell, the tags and elements within one another have limits of their own, each
// refused with its own reason, not as too many rows or cells; an .xls older than Excel 97 (in a
// compound file or a plain BIFF2 to BIFF4 stream) is asked for again as .xlsx; a password is named.
TEST(SheetsReader, RunawayTextNestingAndOlderVersionsAreRefused)
{
    QTemporaryDir dir;
    const QString good = writeCard(dir.filePath(u"good.xlsx"_qs));
    const QByteArray head =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData><row r=\"1\">";
    const QByteArray tail = "</row></sheetData></worksheet>";
    const auto inlineCell = [](const QByteArray &ref, const QByteArray &text) {
        return "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
    };
    const auto sheet = [&](const char *name, const QByteArray &cells) {
        return withPart(good, dir.filePath(QString::fromLatin1(name)), "xl/worksheets/sheet1.xml", head + cells + tail);
    };
    const QByteArray longest(Reader::MaxCellCharacters, 'A');
    // Rows of the longest cells, together past what a sheet may hold.
    QByteArray rows;
    for (int r = 2; (r - 2) * longest.size() <= Reader::MaxStringCharacters; ++r)
        rows +=
            "<row r=\"" + QByteArray::number(r) + "\">" + inlineCell("A" + QByteArray::number(r), longest) + "</row>";
    const QByteArray nested = QByteArray("<c r=\"A1\" t=\"inlineStr\"><is>") + QByteArray("<r>").repeated(5000) + "x"
        + QByteArray("</r>").repeated(5000) + "</is></c>";
    QFile xls(CardXls);
    ASSERT_TRUE(xls.open(QIODevice::ReadOnly));
    QByteArray older = xls.readAll();
    const qsizetype bof = older.indexOf(QByteArray::fromHex("0908100000060500"));
    ASSERT_GT(bof, 0);
    older[bof + 5] = 0x05; // a workbook stream of Excel 95
    // The record after the workbook's BOF made a FILEPASS: the workbook is encrypted.
    QByteArray protectedXls = older;
    protectedXls[bof + 5] = 0x06;
    protectedXls[bof + 20] = 0x2F;
    protectedXls[bof + 21] = 0x00;
    // A compound file with an encrypted package in place of a workbook stream, as a protected .xlsx is.
    QByteArray protectedXlsx = protectedXls;
    const QByteArray workbookName = QByteArray::fromRawData(reinterpret_cast<const char *>(u"Workbook"), 18);
    const qsizetype entry = protectedXlsx.indexOf(workbookName);
    ASSERT_GT(entry, 0);
    protectedXlsx.replace(entry, 34, QByteArray::fromRawData(reinterpret_cast<const char *>(u"EncryptedPackage"), 34));
    protectedXlsx[entry + 0x40] = 34;
    const auto plainBiff = [](quint8 version) {
        return QByteArray::fromHex("09") + char(version)
            + QByteArray::fromHex("0600"
                                  "000010000000")
            + QByteArray(64, '\0');
    };
    const QByteArray hugeAttribute = "<c r=\"A1\" s=\"" + QByteArray(2 * 1024 * 1024, '1') + "\"><v>1</v></c>";

    const auto file = [&](const char *name, const QByteArray &bytes) { return fileWith(dir, name, bytes); };
    const struct {
        const char *what;
        QString path;
        Reader::Error error;
    } cases[] = {
        {"the longest cell", sheet("longest.xlsx", inlineCell("A1", longest)), Reader::Error::None},
        {"one letter more", sheet("longer.xlsx", inlineCell("A1", longest + "A")), Reader::Error::TextTooLong},
        {"a runaway cell", sheet("runaway.xlsx", inlineCell("A1", QByteArray(8 * 1024 * 1024, 'A'))),
         Reader::Error::TextTooLong},
        {"a huge attribute", sheet("attribute.xlsx", hugeAttribute), Reader::Error::TagTooLarge},
        {"a runaway shared string",
         withPart(good, dir.filePath(u"sst.xlsx"_qs), "xl/sharedStrings.xml",
                  "<sst><si><t>" + QByteArray(Reader::MaxCellCharacters + 1, 'B') + "</t></si></sst>"),
         Reader::Error::TextTooLong},
        {"many long cells", sheet("many.xlsx", "</row>" + rows + "<row r=\"999\">"), Reader::Error::TextTooLong},
        {"a deep nest in a cell", sheet("nest.xlsx", nested), Reader::Error::TooDeep},
        {"a deep nest in the workbook part",
         withPart(good, dir.filePath(u"book.xlsx"_qs), "xl/workbook.xml",
                  "<workbook>" + QByteArray("<x>").repeated(5000) + QByteArray("</x>").repeated(5000) + "</workbook>"),
         Reader::Error::TooDeep},
        {"an older .xls", file("older.xls", older), Reader::Error::OlderFormat},
        {"a BIFF2 worksheet", file("biff2.xls", plainBiff(0x00)), Reader::Error::OlderFormat},
        {"a BIFF3 worksheet", file("biff3.xls", plainBiff(0x02)), Reader::Error::OlderFormat},
        {"a BIFF4 worksheet", file("biff4.xls", plainBiff(0x04)), Reader::Error::OlderFormat},
        {"a password-protected .xls", file("protected.xls", protectedXls), Reader::Error::Encrypted},
        {"a password-protected .xlsx", file("protected.xlsx", protectedXlsx), Reader::Error::Encrypted},
    };
    for (const auto &c : cases) {
        Reader r;
        EXPECT_EQ(r.open(c.path), c.error == Reader::Error::None) << c.what;
        EXPECT_EQ(r.errorCode(), c.error) << c.what << ": " << r.error().toStdString();
    }
    Reader r;
    ASSERT_TRUE(r.open(dir.filePath(u"longest.xlsx"_qs)));
    EXPECT_EQ(r.text(1, 1).size(), Reader::MaxCellCharacters);
}

TEST(SheetsReader, NumberTimeAndCellNameTexts)
{
    const struct {
        double value;
        const char16_t *text;
    } numbers[] = {{5.0, u"5"},
                   {5.43, u"5.43"},
                   {-0.4, u"-0.4"},
                   {0.1 + 0.2, u"0.3"},
                   {1e-7, u"0.0000001"},
                   {-0.0, u"0"},
                   {12.345678901234567, u"12.3456789012346"},
                   {1e20, u"100000000000000000000"}};
    for (const auto &n : numbers)
        EXPECT_EQ(numberText(n.value), QString::fromUtf16(n.text)) << n.value;

    const struct {
        double seconds;
        const char16_t *text;
    } times[] = {{65.37, u"1:05.37"},       {9.5, u"0:09.50"},       {59.999, u"1:00.00"},
                 {3599.996, u"1:00:00.00"}, {3725.5, u"1:02:05.50"}, {90000, u"25:00:00.00"}};
    for (const auto &t : times)
        EXPECT_EQ(timeText(t.seconds / 86400), QString::fromUtf16(t.text)) << t.seconds;

    EXPECT_EQ(cellPosition(u"AD5"_qs), std::make_pair(5, 30));
    EXPECT_EQ(cellPosition(u"a1"_qs), std::make_pair(1, 1));
    EXPECT_EQ(cellPosition(u"XFD1048576"_qs), std::make_pair(1048576, 16384));
    for (const char16_t *bad : {u"A0", u"XFE1", u"A1048577", u"1A", u"A", u"", u"AAAA1", u"A1B", u"A-1"})
        EXPECT_EQ(cellPosition(QString::fromUtf16(bad)), std::make_pair(0, 0)) << QString::fromUtf16(bad).toStdString();
}

} // namespace
} // namespace dovrin::sheets
