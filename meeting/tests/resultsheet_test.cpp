/*
 * Checks how an item's results reach paper. The plain functions that give column layouts,
 * captions, dates and file names are tried on tables of cases; the result sheet and the official
 * form are printed from a capture session over the fixture's database. Rows for the meeting go in
 * before the session is opened, then an item is loaded and, where it matters, a heat and a wind
 * reading are set, because both papers follow what the session shows at that moment. A layout's
 * headings also index the cells of the sheet's rows. Printed output is read back from the print
 * control's document, as dumped text or as page items with coordinates.
 */
#include "meeting/tests/fixture.h"

#include "common/docs/document.h"
#include "common/docs/printcontrol.h"
#include "meeting/domain/resultsheet.h"
#include "common/testing/holdsall.h"

#include <QFile>
#include <QTemporaryDir>

namespace dovrin::meeting::testing {

TEST(ResultTableLayout, ColumnsForEveryCombinationInBothLanguages)
{
    // In a format, each column is an optional alignment sign and a width, and its heading stands
    // at the same index. Nommers "N" drops the number column, while an empty value keeps it. Of
    // the TabPnt values tried, "P" alone gives a points column. Tabel 1 adds TVW, 2 adds IAAF, 3
    // adds both, and 0 or the out-of-range 7 adds neither. For example kind 7, "VS", empty
    // Nommers, "P" and Tabel 3 give all twelve columns, with LP moved behind Uitslag because
    // numbers are printed.
    const struct {
        const char *what;
        Language l;
        int type;
        const char16_t *shortName;
        const char16_t *nommers, *tabPnt;
        int tabel;
        const char16_t *format, *headings;
    } cases[] = {
        {"kind 8, no numbers, no points", Language::Afrikaans, 8, u"GS", u"N", u"T", 0,
         u"1.1cm|^0.8cm|<3.5cm|<3.5cm|<1.9cm|>2.3cm|^1.3cm", u"Pos|LP|Naam|Van|Span|Uitslag|Rek"},
        {"no numbers, points", Language::Afrikaans, 1, u"100m", u"N", u"P", 0,
         u"1.1cm|^0.8cm|<3.5cm|<3.5cm|<1.9cm|>2.3cm|^1.4cm|^1.3cm", u"Pos|LP|Naam|Van|Span|Uitslag|Punt|Rek"},
        {"kind 7 with wind and points: the place right-aligned", Language::Afrikaans, 7, u"VS", u"N", u"P", 0,
         u">1.1cm|^0.8cm|<3.5cm|<3.5cm|<1.9cm|>2.3cm|^1.4cm|^1.4cm|^1.3cm",
         u"Pos|LP|Naam|Van|Span|Uitslag|Wind|Punt|Rek"},
        {"high jump has no wind", Language::Afrikaans, 7, u"HS", u"N", u"P", 0,
         u"1.1cm|^0.8cm|<3.5cm|<3.5cm|<1.9cm|>2.3cm|^1.4cm|^1.3cm", u"Pos|LP|Naam|Van|Span|Uitslag|Punt|Rek"},
        {"numbers, wind, points, the first table", Language::Afrikaans, 7, u"VS", u"Y", u"P", 1,
         u">1.1cm|>1.4cm|<3.5cm|<3.5cm|<1.9cm|>2.3cm|^0.8cm|^1.4cm|^1.4cm|>1.5cm|^1.3cm",
         u"Pos|No|Naam|Van|Span|Uitslag|LP|Wind|Punt|TVW|Rek"},
        {"empty Nommers prints numbers, twelve columns", Language::Afrikaans, 7, u"VS", u"", u"P", 3,
         u">1.1cm|>1.4cm|<3.5cm|<3.5cm|<1.9cm|>2.3cm|^0.8cm|^1.4cm|^1.4cm|>1.5cm|>1.5cm|^1.3cm",
         u"Pos|No|Naam|Van|Span|Uitslag|LP|Wind|Punt|TVW|IAAF|Rek"},
        {"relay with numbers, points, both tables", Language::Afrikaans, 3, u"4x100", u"Y", u"P", 3,
         u">1.1cm|^0.8cm|>1.4cm|<5.0cm|<2.0cm|>2.3cm|^1.4cm|>1.5cm|>1.5cm|^1.3cm",
         u"Pos|LP|No|Span|Afk|Uitslag|Punt|TVW|IAAF|Rek"},
        {"relay without numbers, a Tabel outside 0..3", Language::Afrikaans, 4, u"4x100", u"N", u"A", 7,
         u">1.1cm|^0.8cm|<5.0cm|<2.0cm|>2.3cm|^1.3cm", u"Pos|LP|Span|Afk|Uitslag|Rek"},
        {"English track item", Language::English, 1, u"100m", u"Y", u"P", 1,
         u">1.1cm|>1.4cm|<3.5cm|<3.5cm|<1.9cm|>2.3cm|^1.4cm|>1.5cm|^1.3cm",
         u"Pos|No|Name|Surname|Team|Result|Point|TVW|Rec"},
        {"English relay without numbers", Language::English, 3, u"4x100", u"N", u"P", 0,
         u">1.1cm|<5.0cm|<2.0cm|>2.3cm|^1.4cm|^1.3cm", u"Pos|Team|Abr|Result|Point|Rec"},
        {"English long jump has wind", Language::English, 7, u"LJ", u"N", u"N", 2,
         u">1.1cm|<3.5cm|<3.5cm|<1.9cm|>2.3cm|^1.4cm|>1.5cm|^1.3cm", u"Pos|Name|Surname|Team|Result|Wind|IAAF|Rec"},
        {"English high jump has none", Language::English, 7, u"HJ", u"N", u"N", 0,
         u">1.1cm|<3.5cm|<3.5cm|<1.9cm|>2.3cm|^1.3cm", u"Pos|Name|Surname|Team|Result|Rec"},
    };
    for (const auto &c : cases) {
        // Settings start afresh for every case, so no value from one combination carries over to
        // the next.
        meet::MeetSettings s = unreadMeetSettingsForCapture();
        s.Nommers = QString::fromUtf16(c.nommers);
        s.TabPnt = QString::fromUtf16(c.tabPnt);
        s.Tabel = c.tabel;
        // The short name takes part in the choice as well as the kind: VS and LJ get a wind
        // column, HS and HJ do not, though all four are kind 7.
        const ResultTableLayout layout =
            resultTableLayout(eventKind(c.type), EventNames::of({}, QString::fromUtf16(c.shortName)), s, c.l);
        EXPECT_EQ(layout.format, QString::fromUtf16(c.format)) << c.what;
        EXPECT_EQ(layout.headings.join(u'|'), QString::fromUtf16(c.headings)) << c.what;
        // Each heading needs one source to fill its cell; a missing or extra one would put the
        // values under the wrong headings.
        EXPECT_EQ(layout.sources.size(), size_t(layout.headings.size())) << c.what;
    }
}

TEST(ResultSheetTexts, GroupCaptionsDatesRoundsAndFileNames)
{
    const auto caption = [](const char16_t *g, int age, Language l, GroupCaptionStyle st) {
        return resultGroupCaption(QString::fromUtf16(g), age, l, st);
    };
    using enum GroupCaptionStyle;
    // The age at which the adult word starts depends on language and style. The Afrikaans sheet
    // still has Seuns at 19 and changes at 20, while the English sheet and the Afrikaans form
    // already use the adult word at 19. On the sheet, 25 becomes the Senior caption and loses its
    // number; on the form, 24 still shows it.
    EXPECT_EQ(caption(u"S", 13, Language::Afrikaans, Sheet), u"Seuns - 13"_qs);
    EXPECT_EQ(caption(u"S", 19, Language::Afrikaans, Sheet), u"Seuns - 19"_qs);
    EXPECT_EQ(caption(u"S", 20, Language::Afrikaans, Sheet), u"Mans - 20"_qs);
    EXPECT_EQ(caption(u"M", 25, Language::Afrikaans, Sheet), u"Senior Vroue"_qs);
    EXPECT_EQ(caption(u"M", 19, Language::English, Sheet), u"Women - 19"_qs);
    EXPECT_EQ(caption(u"M", 18, Language::English, Sheet), u"Girls - 18"_qs);
    EXPECT_EQ(caption(u"S", 25, Language::English, Sheet), u"Senior Men"_qs);
    EXPECT_EQ(caption(u"S", 19, Language::Afrikaans, Form), u"Mans - 19"_qs);
    EXPECT_EQ(caption(u"M", 18, Language::Afrikaans, Form), u"Dogters - 18"_qs);
    EXPECT_EQ(caption(u"S", 24, Language::English, Form), u"Men - 24"_qs);

    meet::MeetSettings s = unreadMeetSettingsForCapture();
    s.Datum = u"01/03/2026"_qs, s.Datum2 = u"02/03/2026"_qs, s.Datum3 = u"03/03/2026"_qs;
    // Dae is the number of days of the meeting and the second argument is the item's day. A
    // one-day meeting gives its only date even to an item on day 3. With more days the item's day
    // picks the date, and a day without a date field, such as 4 or 0, gives an empty text.
    s.Dae = 1;
    EXPECT_EQ(resultItemDate(s, 3), s.Datum);
    s.Dae = 3;
    EXPECT_EQ(resultItemDate(s, 2), s.Datum2);
    EXPECT_EQ(resultItemDate(s, 3), s.Datum3);
    s.Dae = 4;
    EXPECT_EQ(resultItemDate(s, 4), QString());
    EXPECT_EQ(resultItemDate(s, 0), QString());

    // Levels 3 and 4 share the heat caption, and levels from 8 up fall back to the same caption as
    // level 0, so an unlisted level still prints a round.
    const struct {
        int level;
        const char16_t *af, *en;
    } rounds[] = {{0, u"Finaal", u"Final"},
                  {1, u"Finaal, Tydplasing", u"Final, Time placing"},
                  {2, u"Semi-Finaal", u"Semi-Final"},
                  {3, u"Uitdun", u"Heat"},
                  {4, u"Uitdun", u"Heat"},
                  {5, u"B Kompetisie", u"B Competition"},
                  {6, u"C Kompetisie", u"C Competition"},
                  {7, u"Veelkamp", u"Multi Event"},
                  {8, u"Finaal", u"Final"},
                  {9, u"Finaal", u"Final"},
                  {10, u"Finaal", u"Final"}};
    for (const auto &r : rounds) {
        EXPECT_EQ(resultFormRoundCaption(levelOf(r.level), Language::Afrikaans), QString::fromUtf16(r.af)) << r.level;
        EXPECT_EQ(resultFormRoundCaption(levelOf(r.level), Language::English), QString::fromUtf16(r.en)) << r.level;
    }

    // The caption is trimmed and the folder's closing slash is not doubled, so both spellings of
    // the folder lead to the same kind of path.
    EXPECT_EQ(resultSheetFile(u"/data/"_qs, u"  12-S14-VS-Finaal "_qs, Language::Afrikaans),
              u"/data/12-S14-VS-Finaal.doc"_qs);
    // Characters refused in a file name each become an underscore, while inner spaces stay: "4/a:
    // 100m?" turns into "4_a_ 100m_".
    EXPECT_EQ(resultSheetFile(u"/data"_qs, u"4/a: 100m?"_qs, Language::Afrikaans), u"/data/4_a_ 100m_.doc"_qs);
    // With its slashes replaced, a caption that looks like a path remains one file name directly
    // under the data folder.
    EXPECT_EQ(resultSheetFile(u"/data"_qs, u"../../etc/x"_qs, Language::English), u"/data/.._.._etc_x.doc"_qs);
    // A caption that is blank after trimming, or is just two dots, gives no usable name, so the
    // sheet takes the language's own word for a result.
    EXPECT_EQ(resultSheetFile(u"/data"_qs, u"  "_qs, Language::Afrikaans), u"/data/Uitslag.doc"_qs);
    EXPECT_EQ(resultSheetFile(u"/data"_qs, u".."_qs, Language::English), u"/data/Result.doc"_qs);
}

// Adds a long jump in two heats to the capture fixture: 1001 and 2001 in heat 1, placed first and
// second, and 1002 in heat 2 with a performance but no place. Because the rows are written in the
// constructor, they are there before a test calls open(), and a test can still change them by SQL
// before that call.
class ResultSheetTest : public CaptureTest {
protected:
    ResultSheetTest()
    {
        enter(1001, m_longJump, 1, 1);
        enter(2001, m_longJump, 1, 2);
        enter(1002, m_longJump, 2, 1);
        m_meeting->exec(u"UPDATE AtlD37 SET Pres = 5.5, Plek = 1 WHERE Nommer = 1001"_qs);
        m_meeting->exec(u"UPDATE AtlD37 SET Pres = 5.1, Plek = 2 WHERE Nommer = 2001"_qs);
        m_meeting->exec(u"UPDATE AtlD37 SET Pres = 4.9, Plek = 0 WHERE Nommer = 1002"_qs);
        // Attempts are stored one row each, with the mark as text so that a foul "X" fits beside a
        // distance. Athlete 2001 gets no attempts at all, which the detail must cope with.
        const QString insert =
            u"INSERT INTO AtlD31 (Tnom, Vlak, Nommer, Poging, Pres, Wind, Opm) VALUES (?, 0, ?, ?, ?, ?, ?)"_qs;
        m_meeting->exec(insert, {m_longJump, 1001, 1, u"5.50"_qs, 0, QString()});
        m_meeting->exec(insert, {m_longJump, 1001, 2, u"X"_qs, 1.2, QString()});
        m_meeting->exec(insert, {m_longJump, 1001, 3, u"5.10"_qs, 0, u"oortree"_qs});
        // Attempt 9 lies beyond the six attempts a detail row has cells for, so its 9.99 must not
        // turn up in the printout.
        m_meeting->exec(insert, {m_longJump, 1001, 9, u"9.99"_qs, 0, QString()});
        m_meeting->exec(insert, {m_longJump, 1002, 1, u"4.90"_qs, 0, QString()});
    }
    // The print time is fixed so that the printed footer can be compared literally. The programme
    // folder is where a test puts the own logo, and the data folder receives the saved document.
    // The caption's outer spaces and slash exercise the file name rules: it is saved as
    // "2-S14-VS_Finaal.doc".
    ResultPrintOptions options(Language l)
    {
        ResultPrintOptions o;
        o.language = l;
        o.detail = true;
        o.itemCaption = u" 2-S14-VS/Finaal "_qs;
        o.programFolder = m_folder.path();
        o.dataFolder = m_dir.path();
        o.printed = QDateTime(QDate(2026, 3, 14), QTime(9, 5));
        return o;
    }
    // Each test gets its own temporary directory, removed with the fixture, so a file found in it
    // was written by that test.
    QTemporaryDir m_dir;
};

TEST_F(ResultSheetTest, SheetOfOneHeatWithTheDetailOfEveryAthlete)
{
    CaptureSession &s = open();
    // These settings are changed in the open session only; the layout built further down uses the
    // same ones, so its columns agree with the printed sheet.
    s.data.settings.Nommers = u"N"_qs;
    s.data.settings.TabPnt = u"P"_qs;
    s.data.settings.Tabel = 0;
    s.loadItemForCapture(2);
    ASSERT_EQ(s.heatCount, 2);
    s.chooseHeat(1);
    s.windBox = u"-1.5"_qs;
    FieldAttempts a(s);
    // Typed in the panel and not stored: the printout leaves it alone.
    ASSERT_FALSE(a.loadAttempts(1));
    // This mark is a sentinel: printing and detailRows both read the stored attempts, and neither
    // may overwrite what stands in the panel.
    a.attempts[0].mark = u"typed"_qs;

    putOwnLogo(m_folder.path());
    docs::PrintControl printer;
    ResultPrintOptions withoutLogo = options(Language::Afrikaans);
    withoutLogo.ownLogo = false;
    ASSERT_FALSE(printItemResult(printer, s, a, withoutLogo));
    EXPECT_EQ(std::count_if(printer.document()->pages.at(0).items.begin(), printer.document()->pages.at(0).items.end(),
                            [](const docs::PageItem &i) { return std::holds_alternative<docs::PictureItem>(i); }),
              1)
        << "the suite's logo only";
    ASSERT_FALSE(printItemResult(printer, s, a, options(Language::Afrikaans)));
    expectLogos(*printer.document(), 2.0);
    const QString text = printer.document()->dump();
    EXPECT_TRUE(
        test::holdsAll(text,
                       {u"Skole      Noord      05/03/2024", u"Item: 2    (Seuns - 14)   ", u"Lopie 1 van  2",
                        u"Wind: -1.5", u"Pos | LP | Naam | Van | Span | Uitslag | Wind | Punt | Rek", u"Volle uitslag.",
                        u"Gedruk: 14/03/2026   09:05", u"Aangekondig: _________________________  Tyd: _______"}));

    // The table holds heat 1 only; the detail every athlete, hidden heats too, from the stored rows.
    const ResultTableLayout layout =
        resultTableLayout(EventKind::Jumps, EventNames::of({}, u"VS"_qs), s.data.settings, Language::Afrikaans);
    // Heat 1 is chosen, so 1002 is hidden and two of the three athletes remain in the table.
    EXPECT_EQ(resultTableRows(s, layout).size(), 2u);
    std::vector<QStringList> detail;
    ASSERT_FALSE(a.detailRows(detail));
    QStringList joined;
    for (const QStringList &r : detail)
        joined << r.join(u'|');
    // Five rows come from three athletes: 1001 has marks, a wind row and a remark row, while 2001
    // and 1002 have one row each. The wind and remark rows appear only where there is something to
    // show, so the zero winds of 1002 add none.
    ASSERT_EQ(joined.size(), 5) << joined.join(u'\n').toStdString();
    EXPECT_TRUE(joined[0].endsWith(u"|5.50|X|5.10|0|0|0"_qs)) << joined[0].toStdString();
    // The extra rows leave the first two cells blank and put their label in the third, so their
    // six values line up under the attempts. Attempts without wind print "0", but attempts without
    // a remark stay empty.
    EXPECT_EQ(joined[1], u" | |Wind|0|1.2|0|0|0|0"_qs);
    EXPECT_EQ(joined[2], u" | |Opm|||oortree|||"_qs);
    EXPECT_TRUE(joined[4].endsWith(u"|4.90|0|0|0|0|0"_qs)) << joined[4].toStdString(); // the hidden heat's athlete

    EXPECT_EQ(a.attempts[0].mark, u"typed"_qs);
    EXPECT_TRUE(a.shown);
    // Saved under the item caption, the refused character replaced.
    EXPECT_TRUE(QFile::exists(m_dir.filePath(u"2-S14-VS_Finaal.doc"_qs)));
    EXPECT_TRUE(printer.exportFile().isEmpty());

    // Every heat shown: the sheet names no heat and holds the athletes of both.
    s.chooseHeat(0);
    ASSERT_FALSE(printItemResult(printer, s, a, options(Language::Afrikaans)));
    EXPECT_FALSE(printer.document()->dump().contains(u"Lopie"_qs)) << printer.document()->dump().toStdString();
    EXPECT_EQ(resultTableRows(s, layout).size(), 3u);

    // Attempts that cannot be read: the error comes back and the sheet prints without the detail.
    m_meeting->exec(u"DROP TABLE AtlD31"_qs);
    // The result is an error or nothing, so here true means the failure was reported. The sheet
    // must still have been printed, which the table headings in the new document prove.
    EXPECT_TRUE(printItemResult(printer, s, a, options(Language::Afrikaans)));
    const QString withoutDetail = printer.document()->dump();
    EXPECT_TRUE(withoutDetail.contains(u"Pos | LP | Naam | Van | Span | Uitslag | Wind | Punt | Rek"_qs));
    EXPECT_FALSE(withoutDetail.contains(u"Volle uitslag."_qs)) << withoutDetail.toStdString();
}

// With both tables chosen, each row's stored table points stand under "TVW" and its curve points under
// "IAAF", the two never read from each other.
TEST_F(ResultSheetTest, BothTablesPrintEachRowsOwnPointsUnderTheirHeadings)
{
    // The database names and the headings cross over: Tpnt is printed under TVW and the column
    // named Tvw under IAAF. The four different values make any swap show up, so 1001 must give 812
    // and 640 in that order.
    m_meeting->exec(u"UPDATE AtlD37 SET Tpnt = 812, Tvw = 640 WHERE Nommer = 1001"_qs);
    m_meeting->exec(u"UPDATE AtlD37 SET Tpnt = 705, Tvw = 590 WHERE Nommer = 2001"_qs);
    CaptureSession &s = open();
    s.data.settings.Tabel = 3;
    s.loadItemForCapture(2);
    s.chooseHeat(1);
    const ResultTableLayout layout =
        resultTableLayout(EventKind::Jumps, EventNames::of({}, u"VS"_qs), s.data.settings, Language::Afrikaans);
    const qsizetype table = layout.headings.indexOf(u"TVW"_qs), curve = layout.headings.indexOf(u"IAAF"_qs);
    // indexOf gives -1 for a missing heading, so the test stops here before that value can be used
    // to index a row.
    ASSERT_GE(table, 0);
    ASSERT_GE(curve, 0);
    const std::vector<QStringList> rows = resultTableRows(s, layout);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ((QStringList{rows[0][table], rows[0][curve], rows[1][table], rows[1][curve]}),
              (QStringList{u"812"_qs, u"640"_qs, u"705"_qs, u"590"_qs}));
}

TEST_F(ResultSheetTest, EnglishSheetWithoutDetailOnATrackItem)
{
    enter(1001, m_100m, 1, 1);
    CaptureSession &s = open();
    s.loadItemForCapture(1);
    s.windBox = u"0.0"_qs;
    FieldAttempts a(s);
    docs::PrintControl printer;
    ResultPrintOptions o = options(Language::English);
    // Without a caption the file name falls back to the English word, which is why "Result.doc" is
    // looked for below.
    o.itemCaption.clear();
    ASSERT_FALSE(printItemResult(printer, s, a, o));
    const QString text = printer.document()->dump();
    EXPECT_TRUE(test::holdsAll(
        text, {u"Event: 1    (Boys - 14)   ", u"Current record(s): Meet (M) - ", u"  ;  Province (P) - "}));
    // A wind reading of 0.0 prints no wind line, and an item with a single heat names no heat.
    EXPECT_FALSE(text.contains(u"Wind: "_qs));
    EXPECT_FALSE(text.contains(u"Heat "_qs));
    // The options do ask for the detail, but a track item has no field attempts to list, so the
    // section and its title are left out.
    EXPECT_FALSE(text.contains(u"Detail results."_qs));
    EXPECT_TRUE(text.contains(u"Printed: 14/03/2026   09:05"_qs));
    EXPECT_TRUE(QFile::exists(m_dir.filePath(u"Result.doc"_qs)));
    // The sheet's lines start 500 twips in from the page's edge.
    QList<double> starts;
    for (const auto &item : printer.document()->pages.at(0).items)
        if (const auto *ti = std::get_if<docs::TextItem>(&item); ti && ti->text.startsWith(u"Event: 1"_qs))
            starts << ti->origin.x();
    // Comparing the whole list checks two things at once: the line starts at 500 and it occurs
    // exactly once on the page.
    EXPECT_EQ(starts, QList<double>{500});
}

TEST_F(ResultSheetTest, EveryPaperPrintsTheStoredRecordOfEachSet)
{
    // Stored before the run and never typed in it: the long jump has a record in the second set only.
    m_meeting->exec(u"INSERT INTO AtlD60 (Verw, Tnom, Rek, Naam, Van) VALUES (2, ?, 6.2, 'Ver', 'Springer')"_qs,
                    {m_longJump});
    CaptureSession &s = open();
    const struct {
        int item;
        Language l;
        const char16_t *line;
        const char16_t *first, *second;
    } cases[] = {
        {1, Language::Afrikaans, u"Huidige rekord(s): Meet (M) - 11.50  ;  Province (P) - 11.00", u"11.50", u"11.00"},
        {1, Language::English, u"Current record(s): Meet (M) - 11.50  ;  Province (P) - 11.00", u"11.50", u"11.00"},
        {2, Language::Afrikaans, u"Huidige rekord(s): Meet (M) - Geen  ;  Province (P) - 6.20", u"Geen", u"6.20"},
        {2, Language::English, u"Current record(s): Meet (M) - None  ;  Province (P) - 6.20", u"None", u"6.20"},
    };
    // Both papers are printed from the same loaded item in either language. The long jump has no
    // row in the first set, which shows as "Geen" or "None", and its stored 6.2 in the second set
    // is shown with two decimals.
    for (const auto &c : cases) {
        s.loadItemForCapture(c.item);
        s.chooseHeat(0);
        FieldAttempts a(s);
        docs::PrintControl sheet;
        ASSERT_FALSE(printItemResult(sheet, s, a, options(c.l)));
        const QString text = sheet.document()->dump();
        EXPECT_TRUE(text.contains(QString::fromUtf16(c.line))) << c.item << text.toStdString();

        docs::PrintControl form;
        printResultForm(form, s, options(c.l));
        QStringList written;
        // The form writes its record values at x 9500, outside any table. A negative cell index
        // marks such free text, so this filter leaves out the results in the table's cells.
        for (const auto &item : form.document()->pages[0].items)
            if (const auto *ti = std::get_if<docs::TextItem>(&item); ti && ti->cell < 0 && ti->origin.x() == 9500)
                written << ti->text;
        EXPECT_EQ(written, (QStringList{QString::fromUtf16(c.first), QString::fromUtf16(c.second)})) << c.item;
    }
}

TEST_F(ResultSheetTest, SpecialResultsFollowThePlacedRowsOnEveryPaper)
{
    // Stored by an older writer without points; the file gives them in order of performance, so
    // the DQ (0.5) comes first.
    enter(1001, m_100m, 1, 1);
    enter(1002, m_100m, 1, 2);
    enter(2001, m_100m, 1, 3);
    enter(2002, m_100m, 1, 4);
    // A performance of 0.5 stands for a disqualification and prints as DQ. As a plain number it
    // would sort ahead of 11.8 and 12.0, so both papers have to move it behind the placed rows
    // themselves.
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 0.5 WHERE Nommer = 1001 AND Tnom = ?"_qs, {m_100m});
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 12.0, Plek = 2 WHERE Nommer = 1002 AND Tnom = ?"_qs, {m_100m});
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 11.8, Plek = 1 WHERE Nommer = 2001 AND Tnom = ?"_qs, {m_100m});
    CaptureSession &s = open();
    // Athlete 2002 is given no performance and moves between heat 1 and heat 2. The expected three
    // rows are the same both times: an entry without a result gets no row, whether its heat is
    // shown or hidden.
    for (const bool twoHeats : {false, true}) {
        // Printed straight after the load; with two heats the load shows the first.
        m_meeting->exec(u"UPDATE AtlD37 SET Been = ? WHERE Nommer = 2002 AND Tnom = ?"_qs, {twoHeats ? 2 : 1, m_100m});
        s.loadItemForCapture(1);
        ASSERT_EQ(s.heatCount, twoHeats ? 2 : 1);
        const ResultTableLayout layout =
            resultTableLayout(EventKind::Sprint, EventNames::of(u"100m"_qs, {}), s.data.settings, Language::Afrikaans);
        QStringList sheet, form;
        for (const QStringList &row : resultTableRows(s, layout))
            sheet << row[0] + u' ' + row[layout.headings.indexOf(u"Uitslag"_qs)];
        for (const QStringList &row : resultFormRows(s))
            form << row[4] + u' ' + row[1];
        // The expected texts differ by one space because the sheet leaves the place of an unplaced
        // row empty, while the form puts a single blank in that cell.
        EXPECT_EQ(sheet, (QStringList{u"1 11.80"_qs, u"2 12.00"_qs, u" DQ"_qs})) << twoHeats;
        EXPECT_EQ(form, (QStringList{u"1 11.80"_qs, u"2 12.00"_qs, u"  DQ"_qs})) << twoHeats;
    }
}

TEST_F(ResultSheetTest, OfficialFormPositionsPlaceAndWindRules)
{
    CaptureSession &s = open();
    s.loadItemForCapture(2);
    s.chooseHeat(0);
    s.windBox = u"1.2"_qs;
    // Cells follow the form's headings, counted from 0: 1 is the result, 3 the wind, 4 the place
    // and 6 the surname.
    const std::vector<QStringList> rows = resultFormRows(s);
    ASSERT_EQ(rows.size(), 3u);
    // A reading typed in the wind box belongs to the heat, so it is written once, on the first
    // row, and the other rows get a blank.
    EXPECT_EQ(rows[0][3], u"1.2"_qs);
    EXPECT_EQ(rows[1][3], u" "_qs);
    EXPECT_EQ(rows[2][3], u" "_qs);
    int blanks = 0;
    for (const QStringList &r : rows)
        blanks += r[4] == u" "_qs ? 1 : 0;
    EXPECT_EQ(blanks, 1); // the row without a place

    // With "0" in the wind box there is no heat reading to print, so each row falls back to the
    // athlete's own wind, as the loop below confirms. Choosing heat 2 leaves only 1002 visible.
    s.windBox = u"0"_qs;
    s.chooseHeat(2);
    const std::vector<QStringList> heat2 = resultFormRows(s);
    ASSERT_EQ(heat2.size(), 1u);
    EXPECT_EQ(heat2[0][6], u"Botha"_qs);
    // The loop counts rows from 1, while entrants and entryText count from 0, hence r - 1 in both
    // places. Only one entrant is visible, so comparing with the first form row is enough.
    for (int r = 1; r < int(s.entrants.size()) + 1; ++r)
        if (!s.entrants[size_t(r - 1)].hidden) {
            EXPECT_EQ(heat2[0][3], entryText(s, r - 1, EntrantText::Wind)); // each row its own wind
        }

    putOwnLogo(m_folder.path());
    docs::PrintControl printer;
    printResultForm(printer, s, options(Language::Afrikaans));
    const auto doc = printer.document();
    expectLogos(*doc, 4.0);
    ASSERT_EQ(doc->pageCount(), 1);
    // Finds the first text outside the table that matches exactly. A text that is not there gives
    // -1 for both coordinates, which no expected position comes near, so the checks below fail for
    // it.
    const auto textAt = [&](const QString &t) -> QPointF {
        for (const auto &item : doc->pages[0].items)
            if (const auto *ti = std::get_if<docs::TextItem>(&item); ti && ti->text == t && ti->cell < 0)
                return ti->origin;
        return {-1, -1};
    };
    // Each text where the form puts it, in twips from the page's corner; a text stands on its baseline,
    // one ascent of the form's one type below.
    const struct {
        QString text;
        double x, y;
    } placed[] = {
        {u"UITSLAG VORM"_qs, 4800, 1400},
        {u"Finaal"_qs, 1000, 1800},
        {u"REKORDS"_qs, 9000, 2600},
        {u"Byeenkoms:"_qs, 1200, 2950},
        {u"Skole"_qs, 2500, 2950},
        {u"Baan:"_qs, 1200, 3470},
        {u"Noord"_qs, 2500, 3470},
        {u"Datum:"_qs, 1200, 4050},
        {u"05/03/2024"_qs, 2500, 4050},
        {u"Item:"_qs, 1200, 4600},
        {u"Seuns - 14   "_qs + s.currentDefinition()->Afr + u"    "_qs + s.currentDefinition()->Nota, 2500, 4600},
        {u"Item no:"_qs, 1200, 5100},
        {u"2"_qs, 2500, 5100},
        {u"Meet"_qs, 7500, 2950},
        {u"Province"_qs, 7500, 3250},
        {u"Lopie 2 van  2"_qs, 1200, 5600},
    };
    // The ascent is measured on the title: its baseline less the 1400 twips where the form puts
    // it. Every other text is then checked against that same offset. If the title were missing,
    // this would be -1 - 1400 = -1401 and the next check would fail.
    const double ascent = textAt(placed[0].text).y() - placed[0].y;
    EXPECT_GT(ascent, 0);
    for (const auto &p : placed) {
        EXPECT_NEAR(textAt(p.text).x(), p.x, 0.5) << p.text.toStdString();
        EXPECT_NEAR(textAt(p.text).y() - ascent, p.y, 0.5) << p.text.toStdString();
    }
    const QString text = doc->dump();
    EXPECT_TRUE(text.contains(u"Lopie 2 van  2"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"No | Uitslag | Rek | Wind | Pos | Naam | Van | Span | Tabel"_qs)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Wind: "_qs));

    // The English form's title is English throughout.
    printResultForm(printer, s, options(Language::English));
    // The same control is printed to again, so its document now holds the English form only, and
    // leftover Afrikaans words can be searched for in it.
    const QString english = printer.document()->dump();
    EXPECT_TRUE(english.contains(u"RESULT FORM"_qs)) << english.toStdString();
    EXPECT_FALSE(english.contains(u"VORM"_qs));
    for (const char16_t *caption : {u"Meeting:", u"Track:", u"Date:", u"Event:", u"Event no:", u"RECORDS"})
        EXPECT_TRUE(english.contains(QString::fromUtf16(caption))) << QString::fromUtf16(caption).toStdString();
    EXPECT_FALSE(english.contains(u"Byeenkoms:"_qs));
}

} // namespace dovrin::meeting::testing
