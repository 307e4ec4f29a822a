/*
 * Checks team workbooks as real files on disk: what comes out of .xlsx and .xls, which files are
 * refused, and whether a written workbook comes back unchanged. A file is made or copied,
 * readWorkbookFile turns it into cells, and readTeamWorkbook turns the cells into a TeamWorkbook
 * or nothing. The round trip goes one step further and imports the result into the meeting's
 * tables. Rows, columns and sheets count from 1, and the sheets have a fixed order: a cover, the
 * team, the relays, the boys and the girls.
 */
#include "entries/tests/fixture.h"

#include "common/meet/sheetevents.h"
#include "entries/domain/workbookexport.h"
#include "entries/domain/workbookfile.h"
#include "entries/domain/workbookimport.h"
#include "common/sheets/reader.h"
#include "common/sheets/writer.h"

#include <QFile>
#include <QMap>

using namespace dovrin;
using namespace dovrin::entries;
using namespace dovrin::entries::testing;

namespace {

/// The cells of data/team.xls, written again as .xlsx by our writer.
QString writeTeamXlsx(const QString &path)
{
    // addSheet starts the sheet that the following cells go to, so the order of these calls is the
    // layout. The arguments are row, column and value, so (5, 3) is cell C5.
    sheets::Writer w(path);
    w.addSheet(u"Inleiding"_qs);
    w.setText(1, 1, u"Spaninskrywings"_qs);
    w.addSheet(u"Span"_qs);
    w.setText(5, 3, u"Hoërskool Noord"_qs);
    w.setText(6, 3, u"HSN"_qs);
    w.setText(7, 3, u"Mev. Venter"_qs);
    // A phone number held in a numeric cell must come back as the plain digits 123456789.
    w.setNumber(12, 3, 123456789);
    w.addSheet(u"Aflosse"_qs);
    w.setNumber(5, 3, 14);
    w.setText(5, 4, u"x"_qs);
    w.setText(5, 6, u"x"_qs);
    w.addSheet(u"Seuns"_qs);
    w.setNumber(3, 2, 12);
    w.setText(3, 3, u"Jan"_qs);
    w.setText(3, 4, u"Botha"_qs);
    w.setNumber(3, 6, 12.5);
    w.setText(3, 22, u"x"_qs);
    w.setNumber(4, 2, 13);
    w.setText(4, 3, u"Piet"_qs);
    w.setText(4, 4, u"Nel"_qs);
    // A spreadsheet time is a fraction of a day, so 125 seconds is 125 / 86400. The reader has to
    // give the time back, not the fraction.
    w.setNumber(4, 11, 125.0 / 86400, u"mm:ss"_qs);
    w.addSheet(u"Dogters"_qs);
    // The girl's age is a text cell while the boys' ages are numbers; both kinds are to be read.
    w.setText(3, 2, u"12"_qs);
    w.setText(3, 3, u"Anna"_qs);
    w.setText(3, 6, u"x"_qs);
    EXPECT_TRUE(w.save()) << w.error().toStdString();
    return path;
}

// Flattens a workbook into lines, so that one list comparison covers both files and a failure
// prints the text that differs. Fields left out here, such as the ID, are not compared.
QStringList described(const TeamWorkbook &b)
{
    QStringList out{b.team.Naam, b.team.Afkort, b.team.Bestuurder, b.team.Tel};
    for (const WorkbookRelayRow &r : b.relays)
        out << u"relay %1 %2%3 %4"_qs.arg(r.age).arg(r.boys).arg(r.girls).arg(r.cells.join(u','));
    for (const auto *list : {&b.boys, &b.girls})
        for (const WorkbookAthlete &a : *list)
            out << a.age + u' ' + a.Naam + u' ' + a.Van + u' ' + a.events.join(u',');
    return out;
}

} // namespace

TEST(WorkbookFile, XlsxAndXlsReadAlike)
{
    test::TempProgramFolder folder(false);
    const QString xlsx = writeTeamXlsx(folder.path() + u"/team.xlsx"_qs);
    // The .xls under a name that says otherwise: the content decides.
    const QString xls = folder.path() + u"/team.xlsx.bak"_qs;
    ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_DATA_DIR "/team.xls"), xls));
    std::optional<TeamWorkbook> a, b;
    // Each path is paired with the address of the optional it fills, so both files go through the
    // same steps. A failing ASSERT ends the whole test, which keeps the dereferences after the
    // loop valid.
    for (const auto &[path, book] : {std::pair{xlsx, &a}, std::pair{xls, &b}}) {
        QString error;
        const auto cells = readWorkbookFile(path, &error);
        ASSERT_TRUE(cells) << error.toStdString();
        *book = readTeamWorkbook(*cells);
        ASSERT_TRUE(*book);
    }
    EXPECT_EQ(described(*a), described(*b));
    EXPECT_EQ(a->team.Tel, u"123456789"_qs);
    EXPECT_EQ(a->boys[0].events[0], u"12.5"_qs);
    // A best performance typed as a time keeps its value.
    const QString time = a->boys[1].events[11 - meet::kFirstEventColumn];
    EXPECT_EQ(time, u"2:05.00"_qs);
    EXPECT_DOUBLE_EQ(workbookBestPerformance(time).PB2, 125);
    EXPECT_EQ(summaryOf(*b).boys, 2);
    EXPECT_EQ(summaryOf(*b).girls, 1);
}

TEST(WorkbookFile, DamagedAndHostileFilesAreNoTeamWorkbook)
{
    test::TempProgramFolder folder(false);
    const QString dir = folder.path();
    test::writeFile(dir + u"/leeg.xlsx"_qs, {});
    test::writeFile(dir + u"/teks.xls"_qs, "Naam;Van\nJan;Botha\n");
    // The ZIP signature that opens an .xlsx, followed by bytes that are no archive: known by its
    // start, then found damaged.
    test::writeFile(dir + u"/stomp.xlsx"_qs, QByteArray("PK\x03\x04", 4) + QByteArray(40, '\x7f'));
    QByteArray ole("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    test::writeFile(dir + u"/stomp.xls"_qs, ole + QByteArray(600, '\xff'));
    {
        // A workbook without the five sheets can be read as cells but is no team workbook. The
        // inner block ends the writer before the file is read.
        sheets::Writer one(dir + u"/een.xlsx"_qs);
        one.setText(5, 3, u"Noord"_qs);
        ASSERT_TRUE(one.save());
    }
    // geen.xlsx is never written, so it stands for a missing file.
    for (const char16_t *name : {u"leeg.xlsx", u"teks.xls", u"stomp.xlsx", u"stomp.xls", u"een.xlsx", u"geen.xlsx"}) {
        const auto cells = readWorkbookFile(dir + u'/' + QString::fromUtf16(name));
        // A file may fall at either stage, the reader or the layout check; && stops before the
        // cells are dereferenced when there are none.
        EXPECT_FALSE(cells && readTeamWorkbook(*cells)) << QString::fromUtf16(name).toStdString();
    }
    // A file that cannot be read says why, in words and as a code.
    const struct {
        const char16_t *name;
        sheets::Reader::Error code;
    } refused[] = {{u"stomp.xlsx", sheets::Reader::Error::Damaged},
                   {u"teks.xls", sheets::Reader::Error::NotAWorkbook},
                   {u"geen.xlsx", sheets::Reader::Error::CannotOpen}};
    for (const auto &r : refused) {
        QString error;
        // The code starts as None and the message empty, so a refusal that fills in neither fails
        // the checks below.
        sheets::Reader::Error code = sheets::Reader::Error::None;
        EXPECT_FALSE(readWorkbookFile(dir + u'/' + QString::fromUtf16(r.name), &error, &code));
        EXPECT_EQ(code, r.code) << QString::fromUtf16(r.name).toStdString();
        EXPECT_FALSE(error.isEmpty()) << QString::fromUtf16(r.name).toStdString();
    }

    // A cell far out on an athlete sheet, within the reader's limits: the layout's cells are read and
    // nothing else. (Beyond the limits the workbook is refused as too large: the reader's tests.)
    const QString far = dir + u"/ver.xlsx"_qs;
    {
        sheets::Writer w(far);
        // Five sheets make the layout complete: C5 is the name on the team's sheet, B3 an age on
        // the athlete sheets. The loop ends with the girls' sheet current, so the far cell lands
        // there.
        for (int s = 1; s <= 5; ++s) {
            w.addSheet();
            w.setText(5, 3, u"Noord"_qs);
            w.setText(3, 2, u"12"_qs);
        }
        w.setText(60000, 16000, u"x"_qs);
        ASSERT_TRUE(w.save());
    }
    const auto cells = readWorkbookFile(far);
    ASSERT_TRUE(cells);
    const auto book = readTeamWorkbook(*cells);
    ASSERT_TRUE(book);
    EXPECT_EQ(summaryOf(*book).girls, 1);
}

using WorkbookRoundTrip = EntriesTest;

TEST_F(WorkbookRoundTrip, ExportThenImportIntoAnEmptyMeetingGivesTheSameAthletesAndEntries)
{
    addType(1, u"100m"_qs, u"100m"_qs);
    addType(4, u"150m"_qs, u"150m"_qs);
    addType(42, u"VS"_qs, u"LJ"_qs);
    addType(57, u"8x100m"_qs, u"8x100m"_qs);
    addType(63, u"1609m"_qs, u"1609m"_qs);
    // Definitions run in fives: boys of 14 get 1 to 5, of 20 get 6 to 10, of 35 get 11 to 15, and
    // girls go on from 16. Each five follows the order of the types, so 22 is the 150m for girls
    // of 20.
    int n = 1;
    for (const QString &sm : {u"S"_qs, u"M"_qs})
        for (int age : {14, 20, 35})
            for (int type : {1, 4, 42, 57, 63})
                addDefinition(n++, type, sm, age);
    {
        test::MeetingBuilder b(meeting());
        b.team(7, u"Noord"_qs, u"NRD"_qs).team(8, u"Suid"_qs, u"SUI"_qs);
        b.athlete(7, 1, u"Jan"_qs, u"Botha"_qs, u"S"_qs, 14);
        b.athlete(7, 2, u"Anna"_qs, u"Nel"_qs, u"M"_qs, 20);
        // He is 37 but enters the events for 35, so the trip also shows that his own age survives.
        b.athlete(7, 3, u"Oom"_qs, u"Smit"_qs, u"S"_qs, 37);
        b.athlete(7, 4, u"Leeg"_qs, u"Sonder"_qs, u"M"_qs, 14);
        b.athlete(8, 1, u"Ander"_qs, u"Span"_qs, u"S"_qs, 14);
        // Jan: 100m, 150m, long jump, 8x100m (BA) and 1609m (BF); Anna: 150m, 1609m; Oom (35): 100m, 1609m.
        for (int d : {1, 2, 3, 4, 5})
            b.entry(7001, d);
        // An athlete's number is team * 1000 + running number: 7002 is the second athlete of team
        // 7.
        b.entry(7002, 22).entry(7002, 25).entry(7003, 11).entry(7003, 15).entry(8001, 1);
    }
    MeetData &data = load();
    const QString path = m_folder.path() + u"/Noord.xlsx"_qs;
    const ExportTeam team = loadExportTeam(meeting(), data.definitions(), 7, u"Noord"_qs, u"NRD"_qs);
    ASSERT_TRUE(writeTeamWorkbook(path, data.types(), Language::English, &team));

    // The cells as the reader sees them: marks in F (100m), I (150m), V (long jump), BA and BF.
    sheets::Reader r;
    ASSERT_TRUE(r.open(path));
    ASSERT_EQ(r.sheetCount(), 5);
    ASSERT_TRUE(r.selectSheet(2));
    EXPECT_EQ(r.text(u"C5"_qs) + r.text(u"C6"_qs), u"NoordNRD"_qs);
    ASSERT_TRUE(r.selectSheet(4));
    EXPECT_EQ(r.text(u"B3"_qs) + r.text(u"C3"_qs) + r.text(u"D3"_qs), u"14JanBotha"_qs);
    QStringList marked;
    for (int c = 1; c <= 70; ++c)
        if (r.text(3, c) == u"x"_qs)
            marked << sheets::cellName(3, c);
    EXPECT_EQ(marked, (QStringList{u"F3"_qs, u"I3"_qs, u"V3"_qs, u"BA3"_qs, u"BF3"_qs}));
    EXPECT_EQ(r.text(u"F2"_qs), u"100m"_qs);

    // Collects a team's athletes with the definitions they entered. The key leaves out team and
    // running number, which the import may give anew, and the definitions are sorted so that their
    // order does not matter. Athletes with the same name, sex and age would share a key, so the
    // test data must keep them apart.
    const auto athletes = [this](int team) {
        QMap<QString, QStringList> out;
        for (const QString &a :
             dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs, u"Naam"_qs, u"Van"_qs, u"SM"_qs, u"Oud"_qs})) {
            const QStringList f = a.split(u'|');
            if (f[0].toInt() != team)
                continue;
            QStringList events;
            for (const QString &e : dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs}))
                if (e.section(u'|', 0, 0).toLongLong() == team * 1000LL + f[1].toInt())
                    events << e.section(u'|', 1, 1);
            events.sort();
            out.insert(f.mid(2).join(u' '), events);
        }
        return out;
    };
    const QMap<QString, QStringList> before = athletes(7);
    // Two empty maps would also compare equal; this shows that the first one is filled.
    EXPECT_EQ(before.value(u"Jan Botha S 14"_qs).size(), 5);

    // Empties teams, athletes, entries and relays. The definitions and the programme were loaded
    // into data earlier and still serve the import.
    for (const char16_t *table : {u"AtlD20", u"AtlD30", u"AtlD37", u"AtlD28"})
        meeting().exec(u"DELETE FROM "_qs + QString::fromUtf16(table));
    const auto cells = readWorkbookFile(path);
    ASSERT_TRUE(cells);
    const auto book = readTeamWorkbook(*cells);
    ASSERT_TRUE(book);
    const ImportResult result = importTeamWorkbook(meeting(), WorkbookEvents(data.definitions(), data.programme()),
                                                   *book, ImportMethod::Replace);
    EXPECT_EQ(result.team, 1);
    EXPECT_EQ(athletes(1), before);
}

// The other writer of team workbooks, the utilities program's new team: manager, phones, a number
// in column A and best performances as marks reach the import; a relay column does not.
TEST(WorkbookFile, ANewTeamsCellsReachTheImport)
{
    test::TempProgramFolder folder;
    meet::ExportTeam team;
    team.Naam = u"Distrik"_qs;
    team.Afkort = u"DIST"_qs;
    team.Bestuurder = u"Oom Piet"_qs;
    team.Tel = u"012 345"_qs;
    team.Fax = u"012 346"_qs;
    meet::ExportAthlete a;
    a.number = u"ALF"_qs;
    a.Oud = 14;
    a.Naam = u"Jan (ALF)"_qs;
    a.Van = u"Botha"_qs;
    a.ID = u"0905155800085"_qs;
    // Each mark pairs a column of the event table with the cell's text; 48 is the relay column
    // that must be missing from the result.
    a.marks = {{1, u"1:04.11"_qs}, {4, u"x"_qs}, {48, u"x"_qs}, {62, u"12.10"_qs}};
    team.boys.push_back(a);
    const QString path = folder.path() + u"/DIST.xlsx"_qs;
    ASSERT_TRUE(meet::writeTeamWorkbook(path, {}, Language::Afrikaans, &team));

    const auto cells = readWorkbookFile(path);
    ASSERT_TRUE(cells);
    const auto book = readTeamWorkbook(*cells);
    ASSERT_TRUE(book);
    EXPECT_EQ((QStringList{book->team.Naam, book->team.Afkort, book->team.Bestuurder, book->team.Tel, book->team.Fax}),
              (QStringList{u"Distrik"_qs, u"DIST"_qs, u"Oom Piet"_qs, u"012 345"_qs, u"012 346"_qs}));
    ASSERT_EQ(book->boys.size(), 1u);
    const WorkbookAthlete &b = book->boys[0];
    EXPECT_EQ((QStringList{b.Bnom, b.age, b.Naam, b.Van, b.ID}),
              (QStringList{u"ALF"_qs, u"14"_qs, u"Jan (ALF)"_qs, u"Botha"_qs, u"0905155800085"_qs}));
    QStringList filled;
    // Turns a position in events back into the table column used in marks, so that input and
    // result can be compared.
    for (int i = 0; i < b.events.size(); ++i)
        if (!b.events[i].isEmpty())
            filled << QString::number(meet::tableColumnOfAthleteSheet(meet::kFirstEventColumn + i)) + u'='
                    + b.events[i];
    EXPECT_EQ(filled, (QStringList{u"1=1:04.11"_qs, u"4=x"_qs, u"62=12.10"_qs}));
    EXPECT_DOUBLE_EQ(workbookBestPerformance(b.events[0]).PB2, 64.11);
    EXPECT_TRUE(book->girls.empty());
}
