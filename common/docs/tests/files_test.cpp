#include "common/docs/tests/docs_testing.h"

#include "common/docs/logo.h"
#include "common/docs/render.h"
#include "common/docs/rtf.h"
#include "common/testing/filesizelimit.h"
#include "common/testing/holdsall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace dovrin::docs;
using dovrin::WriteFailure;
using dovrin::docs::testing::onPath;
using dovrin::docs::testing::pdfPages;
using dovrin::docs::testing::run;
using dovrin::test::holdsAll;

namespace {

// Text extraction may drop or add blanks between words placed apart: compare without them.
QString squeezed(QString s) { return s.remove(u' ').remove(u'\n'); }

// A document with what builders use: logos, a page header, fonts, text, a table with user text
// holding "|" and ";", a cell-by-cell table with spans, background and no borders, a page break.
void buildSample(PrintControl &pc)
{
    pc.setPageHeader(u"| - %d -\n2020 - 2023 TVW Tabel"_qs);
    pc.startDocument();
    pc.drawPicture(suiteLogo(dovrin::Language::Afrikaans), QRectF(cm(14), cm(0.1), cm(3), cm(3)));
    pc.paragraph(u"\n"_qs);
    pc.setFontName(u"Times New Roman"_qs);
    pc.setFontSize(14);
    pc.setBold(true);
    pc.paragraph(u"Uitslae van die byeenkoms"_qs);
    pc.setFont(FontSpec{});
    pc.text(u"Datum: 01/03/2024\nPlek: Reënpark\n"_qs);

    Table results(Table::parseFormat(u"<4.0cm|<3cm|>1.5cm"_qs));
    results.addRow({u"Naam"_qs, u"Span"_qs, u"Punte"_qs});
    results.setHeaderRows(1);
    results.setBold({0, 0, 0, 2}, true);
    results.addRow({u"Smit | Jones"_qs, u"Noord; Suid"_qs, u"12"_qs});
    results.addRow({u"{Braces} \\ back"_qs, u"Oos"_qs, u"7"_qs});
    pc.addTable(results);

    pc.newPage();
    Table card(Table::parseFormat(u"<1700|<4000|<1100"_qs), 2);
    card.setBorders(TableBorders::None);
    card.setSpan(0, 0, 1, 2);
    card.setText(0, 0, u"BAANLOTING"_qs);
    card.setAlign({0, 0, 0, 0}, Align::Centre);
    card.setText(1, 0, u"ITEM:  "_qs);
    card.setText(1, 1, u"100m Seuns - 14"_qs);
    card.setBackground({1, 2, 1, 2}, QColor(192, 255, 192));
    pc.addTable(card);
    pc.drawBox(QRectF(cm(2), cm(20), cm(5), cm(2)));
    pc.setPosition({cm(12), cm(20)});
    pc.text(u"Handtekening"_qs);
    pc.drawLine(QLineF(cm(2), cm(23), cm(12), cm(23)));
    pc.endDocument();
}

TEST(Files, RtfEscapesTextAndKeepsTheDocumentsParts)
{
    PrintControl pc;
    buildSample(pc);
    const QByteArray rtf = toRtf(*pc.document());
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("Smit | Jones"));
    EXPECT_TRUE(rtf.contains("\\{Braces\\} \\\\ back"));
    EXPECT_TRUE(rtf.contains("Re\\u235?npark"));
    EXPECT_TRUE(rtf.contains("\\trhdr")); // the header row repeats
    EXPECT_TRUE(rtf.contains("{\\field{\\*\\fldinst PAGE }")); // page number in the header
    EXPECT_TRUE(rtf.contains("\\pngblip"));
    EXPECT_TRUE(rtf.contains("Times New Roman;"));
}

TEST(Files, RtfOfALongTableStaysCompact)
{
    // A points table: 53 rows of twelve centred cells, the points columns bold.
    Table t(
        Table::parseFormat(u"^1.5cm|^1.1cm|^1.4cm|^1.5cm|^1.1cm|^1.4cm|^1.5cm|^1.1cm|^1.4cm|^1.5cm|^1.1cm|^1.4cm"_qs));
    for (int r = 0; r < 53; ++r) {
        QStringList cells;
        for (int c = 0; c < 12; ++c)
            cells << (c % 3 == 0 ? u" "_qs + QString::number(1000 - 5 * r) : u"12.34"_qs);
        t.addRow(cells);
    }
    t.setHeaderRows(1);
    for (int c = 0; c < 12; c += 3)
        t.setBold({0, c, 52, c}, true);
    PrintControl pc;
    pc.startDocument();
    pc.addTable(t);
    pc.endDocument();
    const QByteArray rtf = toRtf(*pc.document());
    EXPECT_LT(rtf.size(), 12000); // was about 80 KB
    EXPECT_EQ(rtf.count("\\row"), 53);
    EXPECT_EQ(rtf.count("\\cell") - rtf.count("\\cellx"), 53 * 12);
    EXPECT_EQ(rtf.count("\\trowd"), 2); // the header row's definition, then the body's once
    EXPECT_TRUE(rtf.contains("{\\b  1000}\\cell 12.34\\cell "));
}

TEST(Files, RtfCellTextsStartRightAfterTheirControlWords)
{
    // A bold row with its first cell empty: that cell keeps the table's font, and the name after it
    // is written as typed, without a blank the word processor would show.
    Table t(Table::parseFormat(u"<2cm|<3cm|<3cm"_qs));
    t.addRow({QString(), u"Jan"_qs, u"Smit"_qs});
    t.setBold({0, 0, 0, 2}, true);
    PrintControl pc;
    pc.startDocument();
    pc.addTable(t);
    pc.endDocument();
    const QByteArray rtf = toRtf(*pc.document());
    EXPECT_TRUE(rtf.contains("\\cell}Jan\\cell Smit\\cell")) << rtf.mid(rtf.indexOf("\\intbl"), 120).toStdString();

    // A cell aligned otherwise than the row: its alignment word ends before the text.
    Table times(Table::parseFormat(u"<3cm|>2cm"_qs));
    times.addRow({u"Piet"_qs, u"12.34"_qs});
    PrintControl other;
    other.startDocument();
    other.addTable(times);
    other.endDocument();
    const QByteArray aligned = toRtf(*other.document());
    EXPECT_TRUE(aligned.contains("Piet\\cell\\qr 12.34\\cell"))
        << aligned.mid(aligned.indexOf("\\intbl"), 120).toStdString();
}

TEST(Files, RtfCellsInTheirOwnSizeKeepTheTablesRowHeight)
{
    // A result sheet: 12-point table, 10-point results, the last column empty.
    Table t(Table::parseFormat(u"<2cm|>2cm|^1cm"_qs));
    t.addRow({u"Naam"_qs, u"Uitslag"_qs, u"Rek"_qs});
    for (int r = 0; r < 20; ++r)
        t.addRow({u"Atleet %1"_qs.arg(r), u"10.%1"_qs.arg(r, 2, 10, QChar(u'0')), QString()});
    t.setHeaderRows(1);
    t.setBold({0, 0, 0, 2}, true);
    t.setFontSize({1, 0, 20, 2}, 10);
    PrintControl pc;
    pc.startDocument();
    pc.setFontSize(12);
    pc.addTable(t);
    pc.endDocument();
    const QByteArray rtf = toRtf(*pc.document());
    // The texts in the paragraph's own 10 points, the empty cell's end in the table's 12, which
    // gives each row its height in either word processor.
    EXPECT_TRUE(rtf.contains("\\fs20 Atleet 0\\cell\\qr 10.00\\cell\\qc{\\fs24 \\cell}\\row")) << rtf.toStdString();
    EXPECT_EQ(rtf.count("{\\fs24 \\cell}"), 20);
    EXPECT_FALSE(rtf.contains("{\\fs20"));
    EXPECT_TRUE(rtf.contains("\\fs24\\b Naam\\cell"));
}

TEST(Files, RtfPicturesAreSmallAndLieBehindTheText)
{
    // A large own logo on every page, as the cards print it.
    QImage photo(2400, 1600, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    PrintControl pc;
    pc.startDocument();
    for (int page = 0; page < 3; ++page) {
        if (page > 0)
            pc.newPage();
        pc.drawPicture(photo, QRectF(cm(12), cm(0.1), cm(3), cm(3)));
        pc.paragraph(u"\nTitel"_qs);
    }
    pc.endDocument();
    const QByteArray rtf = toRtf(*pc.document());
    EXPECT_EQ(rtf.count("\\pngblip"), 3); // once per use
    // At most 200 dots an inch of its box of 3 by 2 cm (236 by 157 pixels), keeping the aspect ratio.
    EXPECT_TRUE(rtf.contains("\\picw235\\pich157\\picwgoal1701\\pichgoal1134")) << rtf.left(2000).toStdString();
    EXPECT_LT(rtf.size(), 3 * 2 * 300 * 1024);
    // Drawn before the text, as the preview draws it, so a logo's white edge never hides a title.
    EXPECT_EQ(rtf.count("\\shpfblwtxt1"), 3);
    EXPECT_EQ(rtf.count("{\\sn fBehindDocument}{\\sv 1}"), 3);
}

TEST(Files, RtfPictureOfALongThinRuleKeepsARowOfPixels)
{
    // A rule drawn as a picture, far wider than high: scaled down, it keeps a row, never none.
    QImage rule(4000, 4, QImage::Format_RGB32);
    rule.fill(qRgb(0, 0, 160));
    PrintControl pc;
    pc.startDocument();
    pc.drawPicture(rule, QRectF(cm(2), cm(5), cm(3), cm(3)));
    pc.endDocument();
    const QByteArray rtf = toRtf(*pc.document());
    EXPECT_TRUE(rtf.contains("\\picw236\\pich1\\")) << rtf.mid(rtf.indexOf("\\pict"), 80).toStdString();
    const qsizetype at = rtf.indexOf("\\bin");
    ASSERT_GE(at, 0);
    const qsizetype blank = rtf.indexOf(' ', at);
    const QImage back = QImage::fromData(rtf.mid(blank + 1, rtf.mid(at + 4, blank - at - 4).toInt()));
    ASSERT_EQ(back.size(), QSize(236, 1));
    EXPECT_EQ(back.pixel(100, 0) | 0xff000000u, qRgb(0, 0, 160));
}

TEST(Files, RtfPictureOfFewColoursKeepsEveryPixel)
{
    // Five colours, packed at 4 bits a pixel; an odd width ends each row inside a byte.
    const QRgb colours[] = {qRgb(255, 255, 255), qRgb(0, 128, 0), qRgb(200, 0, 0), qRgb(0, 0, 160), qRgb(230, 200, 0)};
    QImage logo(37, 11, QImage::Format_RGB32);
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            logo.setPixel(x, y, colours[(x * 3 + y * 7 + x * y) % 5]);
    PrintControl pc;
    pc.startDocument();
    pc.drawPicture(logo, QRectF(cm(1), cm(1), 38 * 1440.0 / 200, 12 * 1440.0 / 200)); // room for every pixel
    pc.endDocument();
    const QByteArray rtf = toRtf(*pc.document());
    const qsizetype at = rtf.indexOf("\\bin");
    ASSERT_GE(at, 0);
    const qsizetype blank = rtf.indexOf(' ', at);
    const QByteArray data = rtf.mid(blank + 1, rtf.mid(at + 4, blank - at - 4).toInt());
    EXPECT_EQ(data.at(24), 4) << "bits a pixel";
    const QImage back = QImage::fromData(data, "PNG").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(back.size(), logo.size());
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            ASSERT_EQ(back.pixel(x, y), logo.pixel(x, y)) << x << "," << y;
}

TEST(Files, RtfLogoIsAtMost200DotsAnInchInItsOwnColours)
{
    // The suite's logo is drawn at 360 pixels; its 3 cm box holds 236 at 200 dots an inch.
    const QImage logo = suiteLogo(dovrin::Language::English);
    PrintControl pc;
    pc.startDocument();
    pc.drawPicture(logo, QRectF(cm(12), cm(0.1), cm(3), cm(3)));
    pc.endDocument();
    const QByteArray rtf = toRtf(*pc.document());
    EXPECT_TRUE(rtf.contains("\\picw236\\pich236\\picwgoal1701\\pichgoal1701"));
    const qsizetype at = rtf.indexOf("\\bin");
    ASSERT_GE(at, 0);
    const qsizetype blank = rtf.indexOf(' ', at);
    const QByteArray data = rtf.mid(blank + 1, rtf.mid(at + 4, blank - at - 4).toInt());
    EXPECT_EQ(data.at(24), 4) << "bits a pixel";
    const QImage back = QImage::fromData(data, "PNG");
    ASSERT_EQ(back.size(), QSize(236, 236));
    const QList<QRgb> own = logo.colorTable();
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x)
            ASSERT_TRUE(own.contains(back.pixel(x, y) | 0xff000000u)) << x << "," << y;
}

TEST(Files, WordProcessorOpensTheSavedDocument)
{
    if (!onPath(u"libreoffice"_qs) || !onPath(u"pdftotext"_qs))
        GTEST_SKIP() << "libreoffice or pdftotext is not installed";
    QTemporaryDir tmp;
    PrintControl pc;
    pc.setExportFile(tmp.filePath(u"Uitslae.doc"_qs));
    buildSample(pc);
    ASSERT_TRUE(pc.document()->exported.ok());

    // A profile of its own, so a running office or a parallel test does not get in the way.
    const QString profile = QUrl::fromLocalFile(tmp.filePath(u"profile"_qs)).toString();
    run(u"libreoffice"_qs,
        {u"-env:UserInstallation="_qs + profile, u"--headless"_qs, u"--convert-to"_qs, u"pdf"_qs, u"--outdir"_qs,
         tmp.path(), tmp.filePath(u"Uitslae.doc"_qs)},
        180000);
    const QStringList pages = pdfPages(tmp.filePath(u"Uitslae.pdf"_qs));
    ASSERT_EQ(pages.size(), 2);
    const QString first = squeezed(pages[0]);
    for (const char16_t *text : {u"- 1 -", u"2020 - 2023 TVW Tabel", u"Uitslae van die byeenkoms", u"Plek: Reënpark",
                                 u"Naam", u"Smit | Jones", u"Noord; Suid", u"{Braces} \\ back"})
        EXPECT_TRUE(first.contains(squeezed(QString::fromUtf16(text))))
            << QString::fromUtf16(text).toStdString() << "\n"
            << first.toStdString();
    const QString second = squeezed(pages[1]);
    for (const char16_t *text : {u"- 2 -", u"BAANLOTING", u"ITEM:", u"100m Seuns - 14", u"Handtekening"})
        EXPECT_TRUE(second.contains(squeezed(QString::fromUtf16(text))))
            << QString::fromUtf16(text).toStdString() << "\n"
            << second.toStdString();
}

TEST(Files, PdfHoldsEveryPageWithItsText)
{
    if (!onPath(u"pdftotext"_qs))
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir tmp;
    PrintControl pc;
    buildSample(pc);
    const QString pdf = tmp.filePath(u"Uitslae.pdf"_qs);
    ASSERT_TRUE(writePdf(*pc.document(), pdf));
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    const QString first = squeezed(pages[0]);
    const QString second = squeezed(pages[1]);
    EXPECT_TRUE(holdsAll(first, {u"-1-", u"Uitslaevandiebyeenkoms", u"Smit|Jones", u"Reënpark"}));
    EXPECT_TRUE(holdsAll(second, {u"-2-", u"100mSeuns-14", u"Handtekening"}));
    EXPECT_FALSE(second.contains(u"Smit"_qs));
}

} // namespace

// A disk that fills part way (nothing free, or a few kilobytes) never replaces a good file with a
// cut one, leaves nothing half-written beside it, and says the disk is full.
TEST(Files, AFullDiskKeepsTheEarlierFileAndSaysSo)
{
    const QByteArray earlier = "{\\rtf1 the earlier document}" + QByteArray(6000, 'x');
    for (const rlim_t room : {rlim_t(0), rlim_t(4096)}) {
        for (const bool pdf : {false, true}) {
            SCOPED_TRACE(std::to_string(room) + (pdf ? " pdf" : " doc"));
            QTemporaryDir tmp;
            const QString path = tmp.filePath(pdf ? u"Uitslae.pdf"_qs : u"Uitslae.doc"_qs);
            {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(earlier);
            }
            PrintControl pc;
            buildSample(pc);
            WriteFailure failure;
            {
                const dovrin::test::FileSizeLimit full(room);
                if (pdf) {
                    EXPECT_FALSE(writePdf(*pc.document(), path, {}, &failure));
                } else {
                    pc.setExportFile(path);
                    buildSample(pc);
                    const ExportResult &r = pc.document()->exported;
                    EXPECT_EQ(r.error, ExportError::FileNotWritten);
                    failure = r.failure;
                }
            }
            EXPECT_TRUE(failure.diskFull) << failure.system.toStdString();
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), earlier);
            EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
        }
    }
}
