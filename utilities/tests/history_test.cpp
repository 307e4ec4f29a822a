/*
 * Checks how the history register reads, writes and words its data, how meeting results are taken
 * into it, and how the lists of officials are kept and printed. The text and date rules run as
 * tables of cases through free functions, with no file. The register and officials tests work on a
 * database in the fixture's folder: they write through the program's own calls or plain SQL, then
 * mostly compare a dump of the stored table, so a wrong row shows even where the program's own
 * reading would hide it. The import tests join the two sides, from meeting tables through the
 * counted results to stored register rows.
 */
#include "utilities/tests/fixture.h"

#include "common/docs/document.h"
#include "common/points/performancereader.h"
#include "utilities/domain/history.h"
#include "utilities/domain/historyimport.h"
#include "utilities/domain/officials.h"

using namespace dovrin;
using namespace dovrin::utilities;
using namespace dovrin::utilities::testing;

// The suffix depends on sex, age and language. Up to 19 it carries a boy's or girl's letter, from
// 20 a man's or woman's, and at 25 the number gives way to a word. The stored "M" is a girl, while
// the "M" in " (M-20)" stands for a man, so the two must not be mixed up.
TEST(HistoryText, EventSuffixesInBothLanguages)
{
    struct Case {
        const char *sm;
        int oud;
        const char16_t *af, *en;
    } cases[] = {
        {"S", 13, u" (S-13)", u" (B-13)"}, {"S", 19, u" (S-19)", u" (B-19)"},  {"S", 20, u" (M-20)", u" (M-20)"},
        {"S", 25, u" (Mans)", u" (Men)"},  {"S", 21, u" (M-21)", u" (M-21)"},  {"M", 19, u" (D-19)", u" (G-19)"},
        {"M", 20, u" (V-20)", u" (F-20)"}, {"M", 25, u" (Vrlk)", u" (Fmale)"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(historyEventSuffix(QString::fromLatin1(c.sm), c.oud, Language::Afrikaans), QString::fromUtf16(c.af));
        EXPECT_EQ(historyEventSuffix(QString::fromLatin1(c.sm), c.oud, Language::English), QString::fromUtf16(c.en));
    }
}

TEST(HistoryText, PerformanceText)
{
    // For kinds 2, 5 and 9 a value strictly above 60 is split into minutes, and strictly above
    // 3600 into hours: 60 stays "60.00", 3600 is "60:00.00", and 3725.5 = 3600 + 2 x 60 + 5.5
    // gives "1:02:05.50". Kinds 1, 7 and 8 keep the plain number whatever its size.
    struct Case {
        double pres;
        int tipe;
        const char16_t *text;
    } cases[] = {
        {59.99, 2, u"59.99"},    {60, 2, u"60.00"},          {60.5, 2, u"1:00.50"}, {119.6, 5, u"1:59.60"},
        {3600, 9, u"60:00.00"},  {3725.5, 2, u"1:02:05.50"}, {65.4, 7, u"65.40"},   {75, 8, u"75.00"},
        {3725.5, 1, u"3725.50"}, {3725.5, 7, u"3725.50"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatPerformanceText(c.pres, eventKind(c.tipe)), QString::fromUtf16(c.text))
            << c.pres << " kind " << c.tipe;
}

TEST(HistoryText, TypedPerformance)
{
    // The last separator starts the fraction, whichever sign it is. With one separator "1:05" is
    // 1.05, with two "1;05;23" is 60 + 5.23 = 65.23, and with three "1:02:03.45" is 3600 + 120 +
    // 3.45. A fifth part is ignored, and empty text or letters give 0.
    struct Case {
        const char16_t *typed;
        double stored;
    } cases[] = {
        {u"12", 12},         {u"12.5", 12.5},     {u"12,34", 12.34},        {u"1:05", 1.05},
        {u"1:05.23", 65.23}, {u"1;05;23", 65.23}, {u"1:02:03.45", 3723.45}, {u"", 0},
        {u" 10.9 ", 10.9},   {u"1.234", 1.234},   {u"2:05.3", 125.3},       {u"1:02:03.45.99", 3723.45},
        {u"abc", 0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(points::readPerformance(QString::fromUtf16(c.typed), points::TextReading::SeparatorsFraction).value,
                    c.stored, 1e-9)
            << QString::fromUtf16(c.typed).toStdString();
}

TEST(HistoryText, DatesAreDayMonthYearTextWhateverTheLocale)
{
    EXPECT_EQ(readGridDate(u"2024/03/05"_qs), QDate(2024, 3, 5));
    EXPECT_EQ(readGridDate(u"05/03/2024"_qs), QDate(2024, 3, 5));
    EXPECT_FALSE(readGridDate(u"gister"_qs).isValid());
    EXPECT_EQ(registerDateText(QDate(2024, 3, 5)), u"05/03/2024"_qs);
    EXPECT_EQ(registerDateText({}), QString());
    // Older files: an ISO text or a day number.
    EXPECT_EQ(readRegisterDate(u"05/03/2024"_qs), QDate(2024, 3, 5));
    EXPECT_EQ(readRegisterDate(u"2024-03-05"_qs), QDate(2024, 3, 5));
    // Day numbers count from 30 December 1899, so 1 is 31 December 1899 and 45356 is 5 March 2024.
    // They may come as a whole or a floating number; 0 means no date.
    EXPECT_EQ(readRegisterDate(QVariant(45356.0)), QDate(2024, 3, 5));
    EXPECT_EQ(readRegisterDate(QVariant(45356)), QDate(2024, 3, 5));
    EXPECT_EQ(readRegisterDate(QVariant(1.0)), QDate(1899, 12, 31));
    EXPECT_FALSE(readRegisterDate(QVariant(0.0)).isValid());
    EXPECT_FALSE(readRegisterDate(QVariant()).isValid());
    EXPECT_FALSE(readRegisterDate(u"  "_qs).isValid());
    // The text the grids show, typed into the file by another program.
    EXPECT_EQ(readRegisterDate(u" 2024/03/05 "_qs), QDate(2024, 3, 5));
}

// A test on an open history register. The members are initialised in the order they are declared,
// so m_file has to stay above m_reg, which is built from the database it points to.
class Register : public UtilitiesTest {
protected:
    Register() : m_file(m_folder.open(u"Kvd02.mdb"_qs)), m_reg(*m_file) { }
    // Reads the rows by the file's path and not through m_reg. Each row is one text with its
    // fields joined by "|", and a field without a value reads "<null>".
    QStringList athletesOnFile() const
    {
        return test::dumpTable(m_folder.file(u"Kvd02.mdb"_qs), u"AtlD65"_qs,
                               {u"Verw"_qs, u"Van"_qs, u"Naam"_qs, u"GDatum"_qs});
    }
    QStringList resultsOnFile() const
    {
        return test::dumpTable(
            m_folder.file(u"Kvd02.mdb"_qs), u"AtlD66"_qs,
            {u"aVerw"_qs, u"ItVerw"_qs, u"Datum"_qs, u"Plek"_qs, u"Pres"_qs, u"Baan"_qs, u"Span"_qs, u"Tabel"_qs});
    }
    // Only the item and the performance vary; date, place, meeting, team and points are fixed.
    // Stored for athlete 3, result(121, 12.4) therefore dumps as
    // "3|121|15/03/2024|1|12.4|Skole|ABC|0.0".
    static HistoryResult result(long long item, double pres)
    {
        return {item, QDate(2024, 3, 15), 1, pres, u"Skole"_qs, u"ABC"_qs, 0};
    }
    std::unique_ptr<db::Database> m_file;
    HistoryRegister m_reg;
};

// The register lists its athletes by surname whatever the case, then by name, and an athlete's results
// in the order they were saved, not by item.
TEST_F(Register, AthletesBySurnameAndNameResultsAsSaved)
{
    // The numbers run opposite to the expected list, 4, 3, 2, 1, so an order by number or by
    // saving fails. "du Plessis" has to fall between Botha and Smit; a comparison that minds case
    // would put it after Smit.
    m_reg.saveHistoryAthlete({1, u"Smit"_qs, u"Koos"_qs, QString()}, {});
    m_reg.saveHistoryAthlete({2, u"du Plessis"_qs, u"Anna"_qs, QString()}, {});
    m_reg.saveHistoryAthlete({3, u"Botha"_qs, u"Piet"_qs, QString()}, {result(131, 5.1), result(121, 12.5)});
    m_reg.saveHistoryAthlete({4, u"Botha"_qs, u"Anna"_qs, QString()}, {});
    QStringList athletes;
    for (const HistoryAthlete &a : m_reg.athletes())
        athletes << QString::number(a.Verw);
    EXPECT_EQ(athletes, (QStringList{u"4"_qs, u"3"_qs, u"2"_qs, u"1"_qs}));
    QStringList items;
    for (const HistoryResult &r : m_reg.results(3))
        items << QString::number(r.ItVerw);
    EXPECT_EQ(items, (QStringList{u"131"_qs, u"121"_qs}));
}

TEST_F(Register, SaveEditsTheStoredRowAndReplacesItsResults)
{
    // The names carry spaces that must be gone once stored. The second save drops item 131 and
    // changes the name and date; the third repeats it unchanged and must add neither a second
    // athlete nor a second result.
    m_reg.saveHistoryAthlete({3, u" Botha "_qs, u"Jan "_qs, u"01/01/2010"_qs}, {result(121, 12.5), result(131, 5.1)});
    m_reg.saveHistoryAthlete({3, u"Botha"_qs, u"Johan"_qs, u"02/01/2010"_qs}, {result(121, 12.4)});
    m_reg.saveHistoryAthlete({3, u"Botha"_qs, u"Johan"_qs, u"02/01/2010"_qs}, {result(121, 12.4)});
    EXPECT_EQ(athletesOnFile(), QStringList{u"3|Botha|Johan|02/01/2010"_qs});
    EXPECT_EQ(resultsOnFile(), QStringList{u"3|121|15/03/2024|1|12.4|Skole|ABC|0.0"_qs});
    m_reg.saveHistoryAthlete({4, u"Adams"_qs, u"Piet"_qs, QString()}, {});
    EXPECT_EQ(athletesOnFile().size(), 2);
    const auto list = m_reg.athletes();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Van, u"Adams"_qs);
    EXPECT_EQ(m_reg.results(3).at(0).Datum, QDate(2024, 3, 15));
}

TEST_F(Register, DeleteTakesEveryRowOfTheNumberJoinMovesResults)
{
    // Number 1 is given to two athlete rows on purpose: the delete goes by number and has to take
    // both, along with the results. In the join the first number is the keeper, so 2 takes the
    // results of 3 and the row of 3 goes.
    m_file->exec(
        u"INSERT INTO AtlD65 (Verw, Van, Naam) VALUES (1, 'A', 'a'), (1, 'A2', 'a'), (2, 'B', 'b'), (3, 'C', 'c')"_qs);
    m_reg.addResults(1, {result(1, 1)});
    m_reg.addResults(2, {result(2, 2)});
    m_reg.addResults(3, {result(3, 3), result(4, 4)});
    m_reg.deleteAthlete(1);
    m_reg.joinHistoryNames(2, 3);
    EXPECT_EQ(athletesOnFile(), QStringList{u"2|B|b|<null>"_qs});
    // Fields 0 and 1 of a dumped row are the owner and the item. Items 3 and 4 now stand under
    // owner 2, and item 1 went with its athlete.
    QStringList owners;
    for (const QString &r : resultsOnFile())
        owners << r.section(u'|', 0, 1);
    EXPECT_EQ(owners, (QStringList{u"2|2"_qs, u"2|3"_qs, u"2|4"_qs}));
}

TEST_F(Register, NewReferencesPassBothTheFileAndTheGrid)
{
    EXPECT_EQ(m_reg.nextReference(), 1);
    // The highest number, 7, is not in the last row, so the next reference must come from the
    // maximum. The argument is the highest number a grid already holds, and the larger of the two
    // counts: 11 gives 12, and 9 against the file's 7 gives 10. That 10 is then stored, so the
    // last call gives 11.
    m_file->exec(u"INSERT INTO AtlD65 (Verw, Van, Naam) VALUES (3, 'A', 'a'), (7, 'B', 'b'), (5, 'C', 'c')"_qs);
    EXPECT_EQ(m_reg.nextReference(), 8);
    EXPECT_EQ(m_reg.nextReference(11), 12);
    EXPECT_EQ(m_reg.registerAthlete(u"D"_qs, u"d"_qs, u"01/01/2011"_qs, {result(1, 1)}, 9), 10);
    EXPECT_EQ(m_reg.registerAthlete(u"E"_qs, u"e"_qs, u"01/01/2011"_qs, {}), 11);
}

TEST_F(Register, AFailedWriteLeavesTheFileAsItWas)
{
    m_reg.saveHistoryAthlete({1, u"A"_qs, u"a"_qs, {}}, {result(1, 1)});
    // The trigger refuses item 99 only. In the first save item 2 is accepted before 99 fails, and
    // SQLite's ABORT undoes just the failing statement, so the file matches its former state only
    // if athlete and results are written in one transaction that is rolled back.
    m_file->exec(
        u"CREATE TRIGGER stop BEFORE INSERT ON AtlD66 WHEN NEW.ItVerw = 99 BEGIN SELECT RAISE(ABORT, 'stop'); END"_qs);
    const QStringList before = athletesOnFile() + resultsOnFile();
    EXPECT_THROW(m_reg.saveHistoryAthlete({1, u"Z"_qs, u"z"_qs, {}}, {result(2, 2), result(99, 1)}), db::Error);
    EXPECT_THROW(m_reg.registerAthlete(u"N"_qs, u"n"_qs, {}, {result(99, 1)}), db::Error);
    EXPECT_EQ(athletesOnFile() + resultsOnFile(), before);
}

TEST(HistoryImport, CountedResultsAndTheirTexts)
{
    // Levels 0, 1, 5 and 10 count for the history; 2, 4 and a missing level do not, and neither
    // does a performance of 0.5. The text joins the formatted performance, a letter for the round
    // and the place, which is 2 in each case. A null text marks a case whose wording is not
    // checked.
    struct Case {
        QVariant level;
        double pres;
        bool counts;
        const char16_t *text;
    } cases[] = {
        {0, 12.34, true, u"12.34 (F2)"},     {1, 12.34, true, u"12.34 (F2)"}, {2, 12.34, false, u"12.34 (U2)"},
        {4, 12.34, false, u"12.34 (U2)"},    {5, 12.34, true, u"12.34 (V2)"}, {10, 125.3, true, u"2:05.30 (V2)"},
        {QVariant(), 12.34, false, nullptr}, {0, 0.5, false, nullptr},
    };
    for (const Case &c : cases) {
        const MeetingResult r{101, c.level, c.pres, 2, 0};
        EXPECT_EQ(isHistoryResult(r), c.counts) << c.level.toString().toStdString();
        if (c.text) {
            EXPECT_EQ(meetingResultText(r, EventKind::Distance), QString::fromUtf16(c.text));
        }
    }
    // The meeting knows an age and no birth date, so the import stores 1 January of the meeting's
    // year less the age: 2010 - 13 = 1997.
    EXPECT_EQ(importedBirthDate(QDate(2010, 5, 1), 13), u"01/01/1997"_qs);
}

TEST_F(Register, ImportTakesCountedResultsOfTheTeamsAthlete)
{
    build().team(4, u"Noord"_qs, u"NRD"_qs);
    exec(
        u"INSERT INTO AtlD30 (Spanno, Nommer, Naam, Van, SM, Oud) VALUES (4, 2, 'Jan', 'Botha', 'S', 13), (4, 1, 'Ann', 'Botha', 'M', 12)"_qs);
    // An athlete's number in the results is the team's number times 1000 plus the number within
    // the team: 4002 is athlete 2 of team 4. The rows are stored out of order, with performances
    // of 0 and 0.5 among them.
    exec(
        u"INSERT INTO AtlD37 (Nommer, Tnom, UVlak, Pres, Plek, Tpnt) VALUES "
        "(4002, 131, 4, 12.9, 1, 0), (4002, 131, 0, 12.5, 2, 410), (4002, 141, 5, 5.1, 1, 300), (4002, 151, 0, 0, 0, 0), "
        "(4002, 161, 0, 0.5, 1, 0), (4001, 125, 0, 13.1, 1, 0), "
        "(4001, 111, 4, 13.4, 1, 0)"_qs);
    MeetingHistorySource source(meeting());
    const auto athletes = source.athletes(4);
    ASSERT_EQ(athletes.size(), 2u);
    EXPECT_EQ(athletes[0].Naam, u"Ann"_qs); // girls' "M" before boys' "S"
    const auto shown = source.results(4, 2);
    // Neither the row without a performance nor one of half a unit or less is listed; an event's final
    // comes before its heat, whichever was stored first.
    QStringList jan;
    for (const MeetingResult &r : shown)
        jan << QString::number(r.Tnom) + u'/' + r.UVlak.toString();
    EXPECT_EQ(jan, (QStringList{u"131/0"_qs, u"131/4"_qs, u"141/5"_qs}));
    // By event, then by round: the heat of a lower-numbered event before a later event's final.
    QStringList ann;
    for (const MeetingResult &r : source.results(4, 1))
        ann << QString::number(r.Tnom) + u'/' + r.UVlak.toString();
    EXPECT_EQ(ann, (QStringList{u"111/4"_qs, u"125/0"_qs}));
    // Listing and taking are two steps with different filters. The shown list still has the heat
    // 131/4; this call drops it, so of three shown results two reach the register, each with the
    // meeting's date and name and the team's abbreviation.
    const auto taken = historyResultsFrom(shown, QDate(2024, 3, 15), u"Skole"_qs, source.teamAbbreviation(4));
    const long long verw =
        m_reg.registerAthlete(u"Botha"_qs, u"Jan"_qs, importedBirthDate(QDate(2024, 3, 15), 13), taken);
    EXPECT_EQ(athletesOnFile(), QStringList{QString::number(verw) + u"|Botha|Jan|01/01/2011"_qs});
    EXPECT_EQ(
        resultsOnFile(),
        (QStringList{u"1|131|15/03/2024|2|12.5|Skole|NRD|410.0"_qs, u"1|141|15/03/2024|1|5.1|Skole|NRD|300.0"_qs}));
    const auto found = source.findAthlete(u"Botha"_qs, u"Jan"_qs);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->first, 4);
    EXPECT_EQ(found->second.Nommer, 2);
    // Finding a name minds the case, unlike the order of the lists: "botha" does not find "Botha".
    EXPECT_FALSE(source.findAthlete(u"botha"_qs, u"Jan"_qs));
    // Two teams stored with one number: the first in name order, whatever the case, is the athlete's.
    exec(u"INSERT INTO AtlD20 (Nommer, Naam, Afkort) VALUES (4, 'alfa', 'ALF')"_qs);
    EXPECT_EQ(source.teamAbbreviation(4), u"ALF"_qs);
}

// The lists the import offers read as the official looks for a name, stored in whatever order: teams
// by name whatever the case, a team's girls before its boys, each by surname (whatever the case), name
// and age; a name found belongs to the athlete first in those lists.
TEST_F(Register, TeamsAthletesAndAFoundNameFollowTheListOrderWhateverOrderTheyWereStoredIn)
{
    test::MeetingBuilder b = build();
    b.team(4, u"Noord"_qs, u"NRD"_qs).team(6, u"Beta"_qs, u"BET"_qs).team(5, u"alfa"_qs, u"ALF"_qs);
    b.athlete(4, 1, u"Jan"_qs, u"Venter"_qs, u"S"_qs, 14);
    b.athlete(4, 2, u"Jan"_qs, u"Venter"_qs, u"S"_qs, 12);
    b.athlete(4, 3, u"Koos"_qs, u"Smit"_qs, u"S"_qs, 13);
    b.athlete(4, 4, u"Koos"_qs, u"du Toit"_qs, u"S"_qs, 13);
    b.athlete(4, 5, u"Adam"_qs, u"Botha"_qs, u"S"_qs, 13);
    b.athlete(4, 6, u"Zelda"_qs, u"Botha"_qs, u"M"_qs, 14);
    b.athlete(4, 7, u"Chris"_qs, u"Botha"_qs, u"S"_qs, 11);
    b.athlete(6, 1, u"Chris"_qs, u"Botha"_qs, u"M"_qs, 12);
    b.athlete(5, 1, u"Chris"_qs, u"Botha"_qs, u"S"_qs, 11);
    b.athlete(5, 2, u"Chris"_qs, u"Botha"_qs, u"M"_qs, 15);
    MeetingHistorySource source(meeting());
    QStringList teams;
    for (const auto &[naam, nommer] : source.teams())
        teams << naam + u' ' + QString::number(nommer);
    EXPECT_EQ(teams, (QStringList{u"alfa 5"_qs, u"Beta 6"_qs, u"Noord 4"_qs}));
    QStringList athletes;
    for (const MeetingAthlete &a : source.athletes(4))
        athletes << QString::number(a.Nommer);
    EXPECT_EQ(athletes, (QStringList{u"6"_qs, u"5"_qs, u"7"_qs, u"4"_qs, u"3"_qs, u"2"_qs, u"1"_qs}));
    // Four athletes are called Chris Botha, in teams alfa, Beta and Noord. Team alfa comes first
    // by name, and within it the girl, number 2, comes before the boy, number 1, although she is
    // older and was stored later.
    const auto found = source.findAthlete(u"Botha"_qs, u"Chris"_qs);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->first, 5);
    EXPECT_EQ(found->second.Nommer, 2);
}

class Officials : public UtilitiesTest {
protected:
    Officials() : m_file(m_folder.open(u"Kvd01.mdb"_qs)) { }
    std::unique_ptr<db::Database> m_file;
};

TEST_F(Officials, SaveKeepsPageOrderAndReloadsTheSame)
{
    m_file->exec(u"DELETE FROM AtlD80"_qs);
    // TB is the page an official stands on. The 7 lies outside the four pages, so that row moves
    // to page 0 and is stored with TB 0 at the next save.
    m_file->exec(
        u"INSERT INTO AtlD80 (Pos, Posisie, Naam, TB) VALUES ('x', 'Odd', '', 7), ('Beheer', 'Baan', 'Piet', 2)"_qs);
    auto pages = officialPages(readOfficials(*m_file, u"AtlD80"_qs));
    ASSERT_EQ(pages[0].size(), 1u); // a page outside 0..3 is kept on page 0
    pages[3].push_back({u"Omroeper"_qs, u"Mikrofoon"_qs, u"Sannie"_qs});
    // An official with no text at all is still a row: it is stored and read back, so page 2 holds
    // two rows afterwards.
    pages[2].push_back({});
    saveOfficials(*m_file, pages);
    EXPECT_EQ(
        test::dumpTable(m_folder.file(u"Kvd01.mdb"_qs), u"AtlD80"_qs, {u"Pos"_qs, u"Posisie"_qs, u"Naam"_qs, u"TB"_qs}),
        (QStringList{u"x|Odd||0"_qs, u"Beheer|Baan|Piet|2"_qs, u"|||2"_qs, u"Omroeper|Mikrofoon|Sannie|3"_qs}));
    EXPECT_EQ(officialPages(readOfficials(*m_file, u"AtlD80"_qs))[2].size(), 2u);
    saveOfficials(*m_file, {});
    EXPECT_TRUE(readOfficials(*m_file, u"AtlD80"_qs).empty());
}

TEST_F(Officials, ATemplateShipsWithTheFile)
{
    const auto pages = officialPages(readOfficials(*m_file, u"AtlD81"_qs));
    ASSERT_EQ(pages.size(), 4u);
    const auto posts = [&](int page) {
        QStringList names;
        for (const OfficialRow &row : pages[size_t(page)])
            names << row.Pos;
        return names;
    };
    EXPECT_EQ(posts(0), (QStringList{u"Voorsitter"_qs, u"Sekretaris"_qs, u"Tesourier"_qs, u"Skeidsregter"_qs}));
    EXPECT_EQ(posts(1), (QStringList{u"Eerstehulp"_qs, u"Omroeper"_qs, u"Verversings"_qs, u"Terreine"_qs}));
    EXPECT_EQ(posts(2), (QStringList{u"Beginner"_qs, u"Tydhouer"_qs, u"Baanbeampte"_qs, u"Veldbeampte"_qs}));
    EXPECT_EQ(posts(3), (QStringList{u"Byeenkomsbestuurder"_qs, u"Rekenaar"_qs, u"Uitslae"_qs, u"Pryse"_qs}));
}

TEST_F(Officials, PrintTakesRowsWithANameThirtyFiveToAPage)
{
    // The third field means different things. On page 0 the second field holds the person's name
    // and the third a remark, so Jan is printed with the third one empty. On the other pages the
    // third field is the name, and a row without it is left out.
    std::vector<OfficialRow> rows;
    rows.push_back({u"Voorsitter"_qs, u"Jan"_qs, u""_qs, 0}); // manager without a remark: printed
    rows.push_back({u"Sekretaris"_qs, u""_qs, u"net 'n opmerking"_qs, 0}); // no name: left out
    rows.push_back({u"Tydhouer"_qs, u"Hoof"_qs, u""_qs, 1}); // no name: left out
    // The loop adds 34 named rows, which with Jan makes 35, exactly one full page. The row added
    // later is the 36th and is the first to stand on page 2.
    for (int i = 1; i < 35; ++i)
        rows.push_back({u"Beampte"_qs, u"Baan"_qs, u"Naam "_qs + QString::number(i), 3});
    docs::PrintControl printer;
    printOfficials(printer, rows, m_folder.path(), m_folder.path(), Language::Afrikaans);
    ASSERT_EQ(printer.document()->pages.size(), 2u); // exactly 35: a second page with only its header
    EXPECT_TRUE(printer.document()->pageText(0).contains(u"Voorsitter | Jan"_qs));
    EXPECT_FALSE(printer.document()->pageText(0).contains(u"Sekretaris"_qs));
    EXPECT_FALSE(printer.document()->pageText(0).contains(u"Tydhouer"_qs));
    EXPECT_FALSE(printer.document()->pageText(1).contains(u"Naam"_qs));
    EXPECT_TRUE(QFile::exists(m_folder.path() + u"Beamptes.doc"_qs));
    rows.push_back({u"Laaste"_qs, u"x"_qs, u"Naam 36"_qs, 2});
    printOfficials(printer, rows, m_folder.path(), m_folder.path(), Language::English);
    EXPECT_TRUE(printer.document()->pageText(1).contains(u"Laaste | x | Naam 36"_qs));
    EXPECT_TRUE(QFile::exists(m_folder.path() + u"Officials.doc"_qs));
}
