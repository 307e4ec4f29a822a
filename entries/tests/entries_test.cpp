/*
 * Runs the entries functions against a meeting database that each fixture test fills for itself,
 * and compares the stored tables as text. The usual path seeds rows, calls load() so that m_data
 * is current, builds grid lines with eligibleLines, lays the stored rows over them with
 * applyStoredRows, changes lines through toggleLine or by typing into pb, and saves. That order
 * matters: stored rows need a line to land on, and the state of the lines tells the save what to
 * insert, update or delete. Some tests open a second connection to the same file and write between
 * the read and the save. The text and vest number tests work on plain values and need no database.
 */
#include "entries/tests/fixture.h"

#include "entries/domain/athletes.h"
#include "entries/domain/entrylines.h"
#include "entries/domain/eventtext.h"
#include "entries/domain/fields.h"
#include "entries/domain/relays.h"
#include "common/core/athlete.h"
#include "entries/domain/teams.h"

#include <QRegularExpression>

using namespace dovrin;
using namespace dovrin::entries;
using namespace dovrin::entries::testing;

namespace {

constexpr Language Af = Language::Afrikaans;
constexpr Language En = Language::English;

// Keeps the order of the lines, so comparing the result with a list checks the sorting as well as
// which events are offered.
QStringList descriptions(const std::vector<EntryLine> &lines)
{
    QStringList out;
    for (const EntryLine &l : lines)
        out << l.description;
    return out;
}

// The pointer leads into the caller's vector, so a tick made through it changes the line that is
// saved later, and it holds until that vector is resized. It is null when the event has no line,
// and the tests dereference it at once, so they ask for events they know to be offered.
EntryLine *lineFor(std::vector<EntryLine> &lines, int tnom)
{
    for (EntryLine &l : lines)
        if (l.Tnom == tnom)
            return &l;
    return nullptr;
}

// Makes the row a user would have typed for a new athlete. The cells must stand in the order that
// the Col constants index, and numbers go in as text because the grid holds text. The default row
// id of -1 makes saveAthlete add a record instead of updating one.
AthleteGridRow gridRow(const QString &name, const QString &surname, const QString &letter, int age, int team,
                       int running, long long rowId = -1)
{
    return {{name, surname, letter, QString::number(age), QString(), QString::number(team), QString::number(running),
             QString::number(rowId), u"0501015800081"_qs}};
}

} // namespace

// Covers the conversions that need no database: gender letters, whole-number cells, age groups and
// best performances.
TEST(EntryText, GenderLettersAgeGroupsAndBestPerformances)
{
    // The field sm is the gender code as stored; af and en are the letters shown for it. Ages 19
    // and 20 lie on either side of the change from boy and girl to man and woman. The letter M
    // shows a man in both languages while the code M is female, so a letter has to be converted
    // before it is stored or compared with a code.
    struct Letter {
        const char16_t *sm;
        int age;
        const char16_t *af, *en;
    } letters[] = {{u"S", 19, u"S", u"B"}, {u"S", 20, u"M", u"M"}, {u"M", 19, u"D", u"G"}, {u"M", 20, u"V", u"W"}};
    for (const Letter &l : letters) {
        EXPECT_EQ(genderLetter(QString::fromUtf16(l.sm), l.age, Af), QString::fromUtf16(l.af));
        EXPECT_EQ(genderLetter(QString::fromUtf16(l.sm), l.age, En), QString::fromUtf16(l.en));
        EXPECT_EQ(genderCodeOfLetter(QString::fromUtf16(l.af), Af), QString::fromUtf16(l.sm));
        EXPECT_EQ(genderCodeOfLetter(QString::fromUtf16(l.en), En), QString::fromUtf16(l.sm));
        // Translating needs no age because the letter already tells junior from senior: Afrikaans
        // S becomes B, and M stays M.
        EXPECT_EQ(letterIn(QString::fromUtf16(l.af), Af, En), QString::fromUtf16(l.en));
        EXPECT_EQ(letterIn(QString::fromUtf16(l.en), En, Af), QString::fromUtf16(l.af));
        EXPECT_EQ(letterIn(QString::fromUtf16(l.en), En, En), QString::fromUtf16(l.en));
    }
    // A letter outside the known set comes back as it was.
    EXPECT_EQ(letterIn(u"X"_qs, Af, En), u"X"_qs);

    // A number cell reads its leading number, half to even; one no int can hold reads as 0.
    const struct {
        const char16_t *text;
        int whole;
    } numbers[] = {{u"12.5", 12},
                   {u"13.5", 14},
                   {u" 7abc", 7},
                   {u"abc", 0},
                   {u"-3.5", -4},
                   {u"", 0},
                   {u"2000000000", 2000000000},
                   {u"2000000001", 0},
                   {u"-2000000001", 0}};
    // 12.5 lies midway and goes to the even 12, 13.5 goes to 14 and -3.5 to -4. The accepted range
    // ends at 2000000000, so 2000000001 and its negative both read as 0.
    for (const auto &n : numbers)
        EXPECT_EQ(wholeNumber(QString::fromUtf16(n.text)), n.whole) << QString::fromUtf16(n.text).toStdString();
    // B is the English letter for a boy, but under Afrikaans it is not a male letter and so gives
    // the female code. The language passed must be the one the letter was written in.
    EXPECT_EQ(genderCodeOfLetter(u"B"_qs, Af), u"M"_qs); // any other letter is female
    EXPECT_EQ(genderCodeOfLetter(QString(), En), u"M"_qs);

    // Older ages are rounded down to a five-year group, 33 to 30 and 27 to 25, while 12 remains
    // its own group.
    EXPECT_EQ(entryAgeGroup(33), 30);
    EXPECT_EQ(entryAgeGroup(25), 25);
    EXPECT_EQ(entryAgeGroup(27), 25);
    EXPECT_EQ(entryAgeGroup(12), 12);

    // The text is kept as PB1 and its value goes to PB2, with colons read in base 60: 2:05:30 is
    // 2*3600 + 5*60 + 30 = 7530. Four parts count from 216000 down, and a fifth part is ignored.
    // The two characters 58 count as no performance and give the fallback text with 0, while the
    // same digits after a blank are kept and read as 58.
    struct Pb {
        QString text;
        QString pb1;
        double pb2;
    } pbs[] = {
        {u"12.45"_qs, u"12.45"_qs, 12.45},
        {u"1:58.3"_qs, u"1:58.3"_qs, 118.3},
        {u"2:05:30"_qs, u"2:05:30"_qs, 7530},
        {u"5.62"_qs, u"5.62"_qs, 5.62},
        {u"1:02.5"_qs, u"1:02.5"_qs, 62.5},
        {u"58"_qs, u"-"_qs, 0},
        {u""_qs, u"-"_qs, 0},
        {u" 58"_qs, u" 58"_qs, 58},
        {u"1:00:00:01"_qs, u"1:00:00:01"_qs, 216001},
        {u"1:2:3:4:5"_qs, u"1:2:3:4:5"_qs, 216000 + 7200 + 180 + 4},
    };
    for (const Pb &p : pbs) {
        const BestPerformance got = parseBestPerformance(p.text, u"-"_qs);
        EXPECT_EQ(got.PB1, p.pb1);
        // Sums such as 60 + 58.3 are not exact in binary, so the value is compared within a
        // tolerance.
        EXPECT_NEAR(got.PB2, p.pb2, 1e-9) << p.text.toStdString();
    }
}

using Entries = EntriesTest;

// Checks which catalogue events become lines: the athlete's gender and age group, the age limits,
// the programme filter and the separate rule for relays.
TEST_F(Entries, OffersTheAthletesGroupWithinTheAgeLimitsAndEveryRelay)
{
    addSmallCatalogue();
    addDefinition(20, 1, u"S"_qs, 30, 1); // a masters group
    addDefinition(21, 1, u"S"_qs, 16, 1);
    addDefinition(22, 99, u"S"_qs, 12, 1); // no such event type
    addDefinition(23, 1, u"S"_qs, 12, 1, u" Hekkies "_qs);
    addDefinition(24, 42, u"M"_qs, 16, 4);
    // An upper limit of 27 still lets group 30 through below, while the limit of 16 set later does
    // not. The item puts event 2 on the programme.
    test::MeetingBuilder(meeting()).settings(u"MinGrens"_qs, 12).settings(u"MaxGrens"_qs, 27).item(1, 2);
    load();

    // The three values are gender code, age group and whether to show programme events alone.
    // Event 22 gets no line because its type 99 does not exist, and event 21 is for another age.
    // The text of event 23 is trimmed; where an event has no such text, two blanks remain before
    // the group.
    const auto boys12 = eligibleLines(m_data, EntryGridKind::Athlete, {u"S"_qs, 12, false}, Af);
    // Catalogue order: age, gender, event-type number.
    EXPECT_EQ(descriptions(boys12), (QStringList{u"100m  S-12"_qs, u"100m Hekkies S-12"_qs, u"Verspring  S-12"_qs}));
    EXPECT_TRUE(boys12[2].onProgramme);
    // The third cell carries the programme sign the grid shows.
    EXPECT_EQ(boys12[2].cells()[2], u"P"_qs);

    EXPECT_EQ(descriptions(eligibleLines(m_data, EntryGridKind::Athlete, {u"M"_qs, 13, false}, En)),
              (QStringList{u"100m  G-13"_qs, u"Long Jump  G-13"_qs}));
    // The caller must turn the age into its group first: 33 itself matches no definition, but
    // group 30 matches event 20.
    EXPECT_EQ(eligibleLines(m_data, EntryGridKind::Athlete, {u"S"_qs, entryAgeGroup(33), false}, Af).size(), 1u);
    // With no gender chosen, or an age that has no definitions, an athlete is offered nothing, not
    // the whole catalogue.
    EXPECT_TRUE(eligibleLines(m_data, EntryGridKind::Athlete, {u" "_qs, 12, false}, Af).empty());
    EXPECT_TRUE(eligibleLines(m_data, EntryGridKind::Athlete, {u"S"_qs, 5, false}, Af).empty());
    // With the filter on, two of the three lines for boys of 12 drop out and the long jump, event
    // 2, remains.
    EXPECT_EQ(eligibleLines(m_data, EntryGridKind::Athlete, {u"S"_qs, 12, true}, Af).size(), 1u);

    // Relays of both genders and every group within the limits, whoever is chosen.
    const auto relays = eligibleLines(m_data, EntryGridKind::Relay, {}, Af);
    // Within an age, D comes before S because the sort uses the stored codes, M before S, and not
    // the letters shown.
    EXPECT_EQ(descriptions(relays),
              (QStringList{u"4x100m  D-12"_qs, u"4x100m  S-12"_qs, u"4x100m  D-13"_qs, u"4x100m  S-13"_qs,
                           u"4x100m  D-16"_qs}));

    // The upper limit is itself an age offered; the groups above it are not.
    test::MeetingBuilder(meeting()).settings(u"MaxGrens"_qs, 16);
    // m_data still holds the old limit until it is loaded again.
    load();
    EXPECT_EQ(descriptions(eligibleLines(m_data, EntryGridKind::Athlete, {u"S"_qs, 16, false}, Af)),
              QStringList{u"100m  S-16"_qs});
    EXPECT_TRUE(eligibleLines(m_data, EntryGridKind::Athlete, {u"S"_qs, entryAgeGroup(33), false}, Af).empty());
    EXPECT_EQ(eligibleLines(m_data, EntryGridKind::Relay, {}, Af).back().description, u"4x100m  D-16"_qs);
}

// A line shows one stored row although an event may have several rounds, so its result mark has to
// be gathered from all the rows.
TEST_F(Entries, AResultInAnyRoundOfTheEventMarksItsLine)
{
    addSmallCatalogue();
    test::MeetingBuilder(meeting()).item(2, 2, 4).item(3, 2, 0).entry(5012, 2, 0).entry(5012, 2, 4).commit();
    load();
    // The rows are read final first, heats after: the line shows the heats row.
    const struct {
        // The round whose row gets the result. No row has level -1, so in that case the update
        // changes nothing and the event stays without a result.
        int level;
        bool marked;
    } cases[] = {{-1, false}, {0, true}, {4, true}};
    for (const auto &c : cases) {
        // Clears the result of the previous case, so that one round at most has a result in each
        // pass.
        meeting().exec(u"UPDATE AtlD37 SET Pres = 0, Plek = 0"_qs);
        meeting().exec(u"UPDATE AtlD37 SET Pres = 5.1, Plek = 1 WHERE Uvlak = %1"_qs.arg(c.level));
        auto lines = eligibleLines(m_data, EntryGridKind::Athlete, {u"S"_qs, 12, false}, Af);
        applyStoredRows(lines, entryRowsOf(meeting(), EntryTable::Athletes, 5012), EntryGridKind::Athlete, Af);
        const EntryLine &jump = *lineFor(lines, 2);
        EXPECT_EQ(entryLevel(jump.row), Level::Heat);
        // With the result at level 0 the line still shows the heats row at level 4, yet it must be
        // marked. Looking at the shown row alone would miss it.
        EXPECT_EQ(jump.resultMark, c.marked) << "result at level " << c.level;
    }
}

// Follows the lines from filling through ticking to a change of language, with the event counter
// checked along the way.
TEST_F(Entries, FillCarriesStoredRowsAndTogglingCountsProgrammeEvents)
{
    addSmallCatalogue();
    addDefinition(30, 1, u"S"_qs, 12, 1, u"B"_qs); // not on the programme
    {
        // The builder has its own block so that it is finished before the SQL below updates the
        // rows it made.
        test::MeetingBuilder b(meeting());
        b.settings(u"AtItems"_qs, 1).item(1, 1).item(2, 2, 4).item(3, 2, 0);
        // Athlete 5012 is number 12 of team 5: 5 * 1000 + 12. The row for 6001 belongs to another
        // athlete and must not reach these lines.
        b.entry(5012, 1, 0, 12.45, 2).entry(5012, 2, 4).entry(5012, 2, 0).entry(5012, 99).entry(6001, 1);
    }
    meeting().exec(u"UPDATE AtlD37 SET PB1 = '1:58.3', PB2 = 118.3 WHERE Uvlak = 0 AND Tnom = 2"_qs);
    load();
    auto lines = eligibleLines(m_data, EntryGridKind::Athlete, {u"S"_qs, 12, false}, Af);
    ASSERT_EQ(lines.size(), 3u);
    const int count =
        applyStoredRows(lines, entryRowsOf(meeting(), EntryTable::Athletes, 5012), EntryGridKind::Athlete, Af);
    EXPECT_EQ(count, 3); // both rounds of event 2 count; event 99 is not offered
    // The warning appears when the count exceeds the maximum: 3 against 1 warns, 1 against 1 does
    // not. A negative count is shown as it is.
    EXPECT_EQ(counterText(count, 1, Af), u"Items: 3 - Oorskry die maksimum!"_qs);
    EXPECT_EQ(counterText(1, 1, En), u"Events: 1"_qs);
    EXPECT_EQ(counterText(-1, 4, Af), u"Items: -1"_qs);

    EntryLine &sprint = *lineFor(lines, 1);
    EXPECT_TRUE(sprint.ticked);
    EXPECT_TRUE(sprint.resultMark);
    EXPECT_EQ(sprint.pb, u" "_qs); // none, Afrikaans
    EXPECT_EQ(sprint.cells()[3], u"12.45"_qs);
    // The refusal is reported through changed, so a caller can leave its counter and display
    // alone.
    EXPECT_FALSE(toggleLine(sprint).changed); // a result cannot be unticked

    EntryLine &jump = *lineFor(lines, 2);
    EXPECT_EQ(entryLevel(jump.row), Level::Heat); // the later row of the event (order Tnom, Uvlak) is shown
    EXPECT_EQ(jump.storedRows, 2);
    EXPECT_EQ(jump.mark, MarkStored);

    EntryLine &other = *lineFor(lines, 30);
    // The counter is for programme events, so this tick moves it by 0, and the mark stays MarkNone
    // although the line is ticked.
    EXPECT_EQ(toggleLine(other).countChange, 0); // off the programme: ticked but not counted
    EXPECT_TRUE(other.ticked);
    EXPECT_EQ(other.mark, MarkNone);
    const auto untick = toggleLine(jump);
    // The line put 2 stored rows into the count when it was filled, but a toggle changes the count
    // by 1, since it works on the line and not on its rows.
    EXPECT_EQ(untick.countChange, -1);
    EXPECT_EQ(jump.mark, MarkUnticked);
    // Unticking also clears the best performance, so ticking again does not bring the old text
    // back. The mark then becomes MarkTicked, not MarkStored.
    EXPECT_TRUE(jump.pb.isEmpty());
    const auto tick = toggleLine(jump);
    EXPECT_EQ(tick.countChange, 1);
    EXPECT_EQ(jump.mark, MarkTicked);

    // The English screen shows "0" for no best performance.
    auto english = eligibleLines(m_data, EntryGridKind::Athlete, {u"S"_qs, 12, false}, En);
    applyStoredRows(english, entryRowsOf(meeting(), EntryTable::Athletes, 5012), EntryGridKind::Athlete, En);
    EXPECT_EQ(lineFor(english, 1)->pb, u"0"_qs);
    // Works on the lines in place, so ticks survive the switch. The blank that stands for no best
    // performance in Afrikaans has to become 0, and the letter S has to become B.
    retranslateLines(lines, m_data, EntryGridKind::Athlete, Af, En);
    EXPECT_EQ(lineFor(lines, 1)->pb, u"0"_qs);
    EXPECT_EQ(lineFor(lines, 1)->description, u"100m  B-12"_qs);
}

// One save updates, deletes, inserts and leaves rows alone, and the full dump shows that none of
// these touches the wrong row.
TEST_F(Entries, SavingAnAthleteKeepsResultsHiddenRoundsAndUnshownEvents)
{
    addSmallCatalogue();
    addType(9, u"200m"_qs, u"200m"_qs);
    addDefinition(41, 9, u"S"_qs, 12, 1);
    {
        test::MeetingBuilder b(meeting());
        b.item(1, 1, 4).item(2, 1, 0).item(3, 2).item(4, 41);
        b.athlete(5, 12, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.entry(5012, 1, 4, 12.45, 2); // heat with a result
        b.entry(5012, 1, 0); // final, not yet run
        b.entry(5012, 2, 0); // long jump, to be unticked
        b.entry(5012, 7, 0); // an event of age 13: not offered any more
    }
    // Puts distinct values in the columns the entries grid does not edit, so that a heat row
    // written afresh instead of updated would show in the dump.
    meeting().exec(u"UPDATE AtlD37 SET Been = 1, Baan = 3, Wind = 1.2, Tvw = 640, Rk = 'S' WHERE Uvlak = 4"_qs);
    load();
    auto lines = eligibleLines(m_data, EntryGridKind::Athlete, {u"S"_qs, 12, false}, Af);
    applyStoredRows(lines, entryRowsOf(meeting(), EntryTable::Athletes, 5012), EntryGridKind::Athlete, Af);
    toggleLine(*lineFor(lines, 2)); // untick long jump
    toggleLine(*lineFor(lines, 41)); // tick 200m
    // Typed after the tick, in the order a user works.
    lineFor(lines, 41)->pb = u"2:05:30"_qs;
    lineFor(lines, 1)->pb = u"12.1"_qs; // typed beside the event: written to the row the line shows

    const auto athletes = loadTeamAthletes(meeting(), 5);
    // The language is passed because the cells hold the letter shown, which must be turned back
    // into the stored code.
    const SavedAthlete saved = saveAthlete(meeting(), {athleteCells(athletes[0], Af)}, &lines, Af);
    EXPECT_EQ(saved.rowId, athletes[0].rowId);
    EXPECT_EQ(saved.genderCode, u"S"_qs);

    const QStringList fields{u"Nommer"_qs, u"Tnom"_qs, u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs, u"Pres"_qs,
                             u"Plek"_qs,   u"Wind"_qs, u"Tvw"_qs,   u"Rk"_qs,   u"PB1"_qs,  u"PB2"_qs};
    // The heat keeps its lane, result and wind and takes only 12.1 as its best performance. The
    // final is not the row its line shows, so it is untouched. Event 2 is gone, event 7 stays
    // because no line speaks for it, and event 41 is new with 2:05:30 stored as 7530 seconds. Its
    // Tvw is null, where the seeded rows have 0.
    EXPECT_EQ(
        dump(u"AtlD37"_qs, fields),
        (QStringList{u"5012|1|4|1|3|12.45|2|1.2|640.0|S|12.1|12.1"_qs, u"5012|1|0|0|0|0.0|0|0.0|0.0||0|0.0"_qs,
                     u"5012|7|0|0|0|0.0|0|0.0|0.0||0|0.0"_qs, u"5012|41|0|0|0|0.0|0|0.0|<null>|0|2:05:30|7530.0"_qs}));

    // Saved again without changes, nothing moves.
    auto again = eligibleLines(m_data, EntryGridKind::Athlete, {u"S"_qs, 12, false}, Af);
    applyStoredRows(again, entryRowsOf(meeting(), EntryTable::Athletes, 5012), EntryGridKind::Athlete, Af);
    const QStringList before = dump(u"AtlD37"_qs, fields);
    saveAthlete(meeting(), {athleteCells(loadTeamAthletes(meeting(), 5)[0], Af)}, &again, Af);
    EXPECT_EQ(dump(u"AtlD37"_qs, fields), before);
}

// The second save must update the record made by the first and not add another athlete or another
// entry.
TEST_F(Entries, SavingANewAthleteTwiceKeepsOneRecord)
{
    addSmallCatalogue();
    load();
    // The star is a display sign after the surname and must not be stored. V is the Afrikaans
    // letter for a woman, so the code becomes M. Running number 4 is merely what the grid offered.
    AthleteGridRow row = gridRow(u"Anna"_qs, u"Smit*"_qs, u"V"_qs, 21, 3, 4);
    auto lines = eligibleLines(m_data, EntryGridKind::Athlete, {u"M"_qs, 12, false}, Af);
    toggleLine(lines[0]);
    const SavedAthlete first = saveAthlete(meeting(), row, &lines, Af);
    EXPECT_GT(first.rowId, 0);
    EXPECT_EQ(first.running, 1); // the team's first on file, whatever the grid offered
    EXPECT_EQ(first.genderCode, u"M"_qs);
    // The grid has to take over the row id and running number that the save returns. With the row
    // id still at -1, the next save would count as another new athlete.
    row.cells[ColRecord] = QString::number(first.rowId);
    row.cells[ColRunning] = QString::number(first.running);
    row.cells[ColName] = u"Annatjie"_qs;
    // The same lines go in again, and the event ticked before must still have a single row
    // afterwards.
    saveAthlete(meeting(), row, &lines, Af);
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Nommer"_qs, u"SpanNo"_qs, u"Naam"_qs, u"Van"_qs, u"SM"_qs, u"Oud"_qs, u"ID"_qs}),
              QStringList{u"1|3|Annatjie|Smit|M|21|0501015800081"_qs});
    // The entry number 3001 is built from the running number given by the save, 3 * 1000 + 1, not
    // from the 4 in the grid. The blank PB1 is the Afrikaans text for none.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Rk"_qs, u"PB1"_qs}), QStringList{u"3001|4|0| "_qs});
}

// The running number is settled against the file at save time, because the number a grid offers
// may have been taken since.
TEST_F(Entries, TwoProgramsAddingAthletesToOneTeamGetTheirOwnNumbersAndEntries)
{
    addSmallCatalogue();
    test::MeetingBuilder(meeting()).team(5, u"Grey"_qs, u"GR"_qs).athlete(5, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    load();
    auto other = m_folder.open(u"Kvd00.mdb"_qs);
    // Both windows listed running number 1 and offer 2 to their new athlete.
    auto linesA = eligibleLines(m_data, EntryGridKind::Athlete, {u"S"_qs, 12, false}, Af);
    // Copied before any tick, so each window has its own choice: event 1 in the first, event 2 in
    // the second.
    auto linesB = linesA;
    toggleLine(linesA[0]);
    toggleLine(linesB[1]);
    const SavedAthlete a = saveAthlete(meeting(), gridRow(u"Anna"_qs, u"Botha"_qs, u"S"_qs, 12, 5, 2), &linesA, Af);
    const SavedAthlete b = saveAthlete(*other, gridRow(u"Ben"_qs, u"Botha"_qs, u"S"_qs, 12, 5, 2), &linesB, Af);
    EXPECT_EQ(a.running, 2);
    // The first save took 2, so the second finds 2 as the highest on file and gets 3. Its entry
    // must follow as 5003; under the offered 2 it would have landed on Anna's number, 5002.
    EXPECT_EQ(b.running, 3);
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Nommer"_qs, u"Naam"_qs}), (QStringList{u"1|Jan"_qs, u"2|Anna"_qs, u"3|Ben"_qs}));
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs}), (QStringList{u"5002|1"_qs, u"5003|2"_qs}));
}

// A new athlete takes running number 999 at most: 1000 would be the next team's first athlete.
TEST_F(Entries, ANewAthleteTakesRunningNumber999AndOneMoreIsRefused)
{
    addSmallCatalogue();
    test::MeetingBuilder(meeting()).team(5, u"Grey"_qs, u"GR"_qs).athlete(5, 998, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    load();
    auto lines = eligibleLines(m_data, EntryGridKind::Athlete, {u"S"_qs, 12, false}, Af);
    toggleLine(lines[0]);
    const SavedAthlete last = saveAthlete(meeting(), gridRow(u"Anna"_qs, u"Botha"_qs, u"S"_qs, 12, 5, 999), &lines, Af);
    EXPECT_EQ(last.status, SavedAthlete::Status::Saved);
    EXPECT_EQ(last.running, 999);
    const SavedAthlete over = saveAthlete(meeting(), gridRow(u"Ben"_qs, u"Botha"_qs, u"S"_qs, 12, 5, 1000), &lines, Af);
    // Refused as a whole: neither the athlete nor the ticked event is written, as the dumps below
    // show.
    EXPECT_EQ(over.status, SavedAthlete::Status::TeamFull);
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Nommer"_qs, u"Naam"_qs}), (QStringList{u"998|Jan"_qs, u"999|Anna"_qs}));
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs}), QStringList{u"5999"_qs});
}

// The age is checked before anything is written, whether the athlete is new or stored and whether
// or not the loaded record is passed for comparison.
TEST_F(Entries, AnAgeNoAthleteCanHaveIsRefusedAndNothingIsWritten)
{
    addSmallCatalogue();
    test::MeetingBuilder(meeting()).team(5, u"Grey"_qs, u"GR"_qs).athlete(5, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    load();
    const Athlete loaded = loadTeamAthletes(meeting(), 5).front();
    auto lines = eligibleLines(m_data, EntryGridKind::Athlete, {u"S"_qs, 12, false}, Af);
    toggleLine(lines[0]);
    // Two ages outside the accepted range, one that is not wholly a number, and none at all.
    for (const QString &age : {u"95"_qs, u"4"_qs, u"12a"_qs, QString()}) {
        AthleteGridRow stored{athleteCells(loaded, Af)};
        // The name is changed too, so a save that wrote the other cells and skipped the age would
        // show in the dump.
        stored.cells[ColName] = u"Jannie"_qs;
        stored.cells[ColAge] = age;
        AthleteGridRow fresh = gridRow(u"Anna"_qs, u"Botha"_qs, u"S"_qs, 12, 5, 2);
        fresh.cells[ColAge] = age;
        EXPECT_EQ(saveAthlete(meeting(), stored, &lines, Af, {}, &loaded).status, SavedAthlete::Status::AgeRefused);
        EXPECT_EQ(saveAthlete(meeting(), stored, &lines, Af).status, SavedAthlete::Status::AgeRefused);
        EXPECT_EQ(saveAthlete(meeting(), fresh, &lines, Af).status, SavedAthlete::Status::AgeRefused);
    }
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Nommer"_qs, u"Naam"_qs, u"Oud"_qs}), QStringList{u"1|Jan|12"_qs});
    EXPECT_TRUE(dump(u"AtlD37"_qs, {u"Nommer"_qs}).isEmpty());
}

// Both athletes have running number 1, so the row id tells them apart, and the team must match as
// well. Row ids 0 and -1 belong to rows not yet stored and find nothing.
TEST_F(Entries, AStoredAthleteIsReadBackOnlyInItsOwnTeam)
{
    {
        test::MeetingBuilder b(meeting());
        b.athlete(5, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.athlete(6, 1, u"Piet"_qs, u"Nel"_qs, u"S"_qs, 13);
    }
    const long long jan = loadTeamAthletes(meeting(), 5).front().rowId;
    const long long piet = loadTeamAthletes(meeting(), 6).front().rowId;
    const std::optional<Athlete> found = storedAthlete(meeting(), 5, jan);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->rowId, jan);
    EXPECT_EQ(athleteCells(*found, Af)[ColName], u"Jan"_qs);
    EXPECT_FALSE(storedAthlete(meeting(), 5, piet));
    EXPECT_FALSE(storedAthlete(meeting(), 6, jan));
    EXPECT_FALSE(storedAthlete(meeting(), 5, 0));
    EXPECT_FALSE(storedAthlete(meeting(), 5, -1));
}

// The record as loaded is the base for comparison: a cell that differs from it was changed by the
// user, and a file value that differs from it was changed by someone else.
TEST_F(Entries, SavingAnAthleteWritesOnlyTheCellsTheUserChanged)
{
    test::MeetingBuilder(meeting()).athlete(5, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    const Athlete loaded = loadTeamAthletes(meeting(), 5).front();
    // Written through a second connection after the load, so the grid row still says Jan.
    m_folder.open(u"Kvd00.mdb"_qs)->exec(u"UPDATE AtlD30 SET Naam = 'Johannes', Bnom = '77'"_qs);

    AthleteGridRow row{athleteCells(loaded, Af)};
    row.cells[ColAge] = u"13"_qs;
    // Passing null for the lines leaves the entries alone. The age went from 12 to 13 and is
    // written; the name still equals the loaded Jan, so the stale value does not overwrite
    // Johannes.
    EXPECT_EQ(saveAthlete(meeting(), row, nullptr, Af, {}, &loaded).status, SavedAthlete::Status::Saved);
    const QStringList fields{u"Naam"_qs, u"Bnom"_qs, u"Oud"_qs};
    EXPECT_EQ(dump(u"AtlD30"_qs, fields), QStringList{u"Johannes|77|13"_qs}); // their corrections stay

    row.cells[ColName] = u"Jannie"_qs;
    // Now both sides have changed the name, Jan to Jannie here and Jan to Johannes on file. The
    // save stops, returns the value on file so that the user can choose, and writes nothing.
    const SavedAthlete clash = saveAthlete(meeting(), row, nullptr, Af, {}, &loaded);
    ASSERT_EQ(clash.status, SavedAthlete::Status::Conflicts);
    EXPECT_EQ(clash.conflicts.front().onFile.toString(), u"Johannes"_qs);
    EXPECT_EQ(dump(u"AtlD30"_qs, fields), QStringList{u"Johannes|77|13"_qs});
}

TEST_F(Entries, AthleteNumberingFollowsTheHighestRunningNumber)
{
    {
        test::MeetingBuilder b(meeting());
        b.athlete(7, 1, u"A"_qs, u"A"_qs, u"S"_qs, 12);
        b.athlete(7, 5, u"B"_qs, u"B"_qs, u"M"_qs, 19);
        b.athlete(7, 2, u"C"_qs, u"C"_qs, u"M"_qs, 20);
    }
    // A filled Span is what puts the star after the surname in the cells below.
    meeting().exec(u"UPDATE AtlD30 SET Span = '8001' WHERE Nommer = 5"_qs);
    const auto athletes = loadTeamAthletes(meeting(), 7);
    // One above the highest, 5, although 3 and 4 are free. Gaps are not filled.
    EXPECT_EQ(nextRunningNumber(athletes), 6);
    EXPECT_EQ(athleteNumber(7, nextRunningNumber(athletes)), 7006);
    EXPECT_EQ(nextRunningNumber({}), 1);
    // Order SM, Van, Naam, Oud; letters by age.
    QStringList shown;
    for (const Athlete &a : athletes)
        shown << athleteCells(a, En).mid(0, 4).join(u'/');
    // Code M sorts before S, so both females come first, then by surname. At 19 the code M shows
    // as G and at 20 as W.
    EXPECT_EQ(shown, (QStringList{u"B/B*/G/19"_qs, u"C/C/W/20"_qs, u"A/A/B/12"_qs}));
}

// The grid shows a stored number rounded to a whole one, and a text that is not wholly a number as 0.
TEST_F(Entries, AthleteCellsReadOddStoredNumbersAsWholeNumbers)
{
    // Raw SQL gives text, fractions, blanks and a null in columns that normally hold whole
    // numbers.
    meeting().exec(u"INSERT INTO AtlD30 (SpanNo, Nommer, Naam, Oud) VALUES "
                   "(7, 2.6, 'A', '12abc'), (7.4, NULL, 'B', 13.5), ('8', ' 4 ', 'C', '14')"_qs);
    QStringList shown;
    for (const Athlete &a : readAthletes(meeting(), db::Query(u"AtlD30"_qs))) {
        const QStringList cells = athleteCells(a, En);
        shown << QStringList{cells[ColName], cells[ColAge], cells[ColTeam], cells[ColRunning]}.join(u'/');
        // The athlete's number must come from the same rounding as the cells, or entries would be
        // looked up under another number than the grid shows: 2.6 in team 7 gives 3 and so 7003.
        EXPECT_EQ(a.number(), athleteNumber(cells[ColTeam].toInt(), cells[ColRunning].toInt()));
    }
    EXPECT_EQ(shown, (QStringList{u"A/0/7/3"_qs, u"B/14/7/0"_qs, u"C/14/8/4"_qs}));
}

// Deleting looks at the stored rows and not at a grid, so a result in an event that no grid offers
// still blocks it.
TEST_F(Entries, DeletingAnAthleteChecksEveryStoredRowForResults)
{
    addSmallCatalogue();
    {
        test::MeetingBuilder b(meeting());
        b.athlete(5, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.athlete(5, 2, u"Piet"_qs, u"Smit"_qs, u"S"_qs, 13);
        b.athlete(6, 1, u"Piet"_qs, u"Smit"_qs, u"S"_qs, 14);
        b.entry(5001, 99, 0, 11.2); // a result in an event no grid shows
        b.entry(5002, 1).entry(5002, 2);
    }
    // Piet of team 5 is linked to his record in team 6.
    meeting().exec(u"UPDATE AtlD30 SET Span = '5002' WHERE SpanNo = 6"_qs);
    // The link is held on both records, each naming the other's number, so deleting one must also
    // empty the Span of the other.
    meeting().exec(u"UPDATE AtlD30 SET Span = '6001' WHERE SpanNo = 5 AND Nommer = 2"_qs);
    meeting().exec(u"INSERT INTO AtlD31 (Tnom, Vlak, Nommer, Poging, Pres) VALUES (2, 0, 5002, 1, 'X'), "
                   u"(2, 0, 5001, 1, '5.10')"_qs);
    const auto athletes = loadTeamAthletes(meeting(), 5);
    // Refused before anything is removed: all three athletes are still there.
    EXPECT_EQ(deleteAthlete(meeting(), 5001, athletes[0].rowId), DeleteAthleteResult::HasResults);
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Nommer"_qs}).size(), 3);

    EXPECT_EQ(deleteAthlete(meeting(), 5002, athletes[1].rowId), DeleteAthleteResult::Deleted);
    // The record in team 6 stays, with its link to 5002 cleared.
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs, u"Span"_qs}), (QStringList{u"5|1|"_qs, u"6|1|"_qs}));
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs}), QStringList{u"5001"_qs});
    EXPECT_EQ(dump(u"AtlD31"_qs, {u"Nommer"_qs}), QStringList{u"5001"_qs}); // the attempts went with the athlete
    // A row never stored: only its entry rows, if any, go.
    EXPECT_EQ(deleteAthlete(meeting(), 5009, 0), DeleteAthleteResult::Deleted);
}

// A relay without a line in the grid passed to saveTeam is left alone; a missing line is not the
// same as an unticked one.
TEST_F(Entries, TeamSaveWritesOnlyTheRelaysItsGridShows)
{
    addSmallCatalogue();
    {
        test::MeetingBuilder b(meeting());
        b.team(4, u"Grey"_qs, u"GR"_qs).item(1, 3).item(2, 6).item(3, 12);
        b.relay(4, 3, 4, 52.3); // heat run, with a result
        b.relay(4, 3, 0); // final
        b.relay(4, 6, 0); // to be unticked
        b.relay(4, 12, 0);
        b.relay(4, 9, 0); // not on the programme, so not in the grid below
    }
    meeting().exec(u"UPDATE AtlD28 SET Tvw = 12 WHERE Uvlak = 4"_qs);
    load();
    // Only programme relays shown; relay 9 is not among them and stays as stored.
    auto lines = eligibleLines(m_data, EntryGridKind::Relay, {u""_qs, 0, true}, Af);
    ASSERT_EQ(lines.size(), 3u);
    applyStoredRows(lines, entryRowsOf(meeting(), EntryTable::Relays, 4), EntryGridKind::Relay, Af);
    // For relays the text for none is 0 in Afrikaans too, unlike the blank used for athletes.
    EXPECT_EQ(lineFor(lines, 6)->pb, u"0"_qs);
    toggleLine(*lineFor(lines, 6)); // unticked: its row goes
    lineFor(lines, 12)->pb = u"52.34"_qs; // a best performance typed beside a stored relay

    TeamInput t = teamInputFrom(loadTeams(meeting()).front());
    ASSERT_EQ(saveTeam(meeting(), t, &lines).result, TeamSaveResult::Saved);
    // Both rounds of relay 3 survive with their values, relay 6 is gone, relay 12 has the typed
    // time in both columns, and relay 9 is as it was.
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Uvlak"_qs, u"Pres"_qs, u"Tvw"_qs, u"PB1"_qs, u"PB2"_qs}),
              (QStringList{u"4|3|4|52.3|12.0|0|0.0"_qs, u"4|3|0|0.0|0.0|0|0.0"_qs, u"4|12|0|0.0|0.0|52.34|52.34"_qs,
                           u"4|9|0|0.0|0.0|0|0.0"_qs}));

    // A new team: two relays ticked and one with only a best performance typed; fresh rows carry Rk "0".
    auto fresh = eligibleLines(m_data, EntryGridKind::Relay, {}, Af);
    toggleLine(*lineFor(fresh, 3));
    toggleLine(*lineFor(fresh, 6));
    // Typing a performance enters the relay without a tick. The text 52 is itself too short to
    // count as a performance, so the row is added with PB1 as 0.
    lineFor(fresh, 9)->pb = u"52"_qs;
    lineFor(fresh, 12)->pb = u" "_qs; // a stray blank enters nothing
    t = TeamInput{};
    t.name = u"Bees"_qs;
    t.abbreviation = u"BS"_qs;
    // The new team takes the number after 4, and its relay rows are stored under that number.
    EXPECT_EQ(saveTeam(meeting(), t, &fresh).Nommer, 5);
    // The first team's rows are in the same table, so the list is narrowed to those starting with
    // team 5. They stand in catalogue order, girls of 12 before boys, and not in the order of
    // ticking.
    EXPECT_EQ(test::dumpTable(m_folder.file(u"Kvd00.mdb"_qs), u"AtlD28"_qs,
                              {u"Nommer"_qs, u"Tnom"_qs, u"Uvlak"_qs, u"Rk"_qs, u"PB1"_qs})
                  .filter(QRegularExpression(u"^5\\|"_qs)),
              (QStringList{u"5|6|0|0|0"_qs, u"5|3|0|0|0"_qs, u"5|9|0|0|0"_qs}));
}

// The lines are a snapshot, so a save that trusted them would delete a result stored after they
// were read.
TEST_F(Entries, AnUntickedEntryThatAnotherProgramGaveAResultIsKept)
{
    addSmallCatalogue();
    {
        test::MeetingBuilder b(meeting());
        b.item(1, 1).item(2, 2).item(3, 3);
        b.team(4, u"Grey"_qs, u"GR"_qs).athlete(4, 12, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.entry(4012, 1).entry(4012, 2);
        b.relay(4, 3, 0);
    }
    load();
    auto athleteLines = eligibleLines(m_data, EntryGridKind::Athlete, {u"S"_qs, 12, false}, Af);
    applyStoredRows(athleteLines, entryRowsOf(meeting(), EntryTable::Athletes, 4012), EntryGridKind::Athlete, Af);
    auto relayLines = eligibleLines(m_data, EntryGridKind::Relay, {}, Af);
    applyStoredRows(relayLines, entryRowsOf(meeting(), EntryTable::Relays, 4), EntryGridKind::Relay, Af);
    // Makes sure that the unticking below is accepted, since toggleLine refuses a line with a
    // result.
    ASSERT_FALSE(lineFor(athleteLines, 2)->hasResult());
    ASSERT_FALSE(lineFor(relayLines, 3)->hasResult());
    toggleLine(*lineFor(athleteLines, 1));
    toggleLine(*lineFor(athleteLines, 2));
    toggleLine(*lineFor(relayLines, 3));

    // The meeting program stores the long jump and the relay after the grids were read.
    auto other = m_folder.open(u"Kvd00.mdb"_qs);
    other->exec(u"UPDATE AtlD37 SET Pres = 5.1, Plek = 1 WHERE Nommer = 4012 AND Tnom = 2"_qs);
    other->exec(u"UPDATE AtlD28 SET Pres = 52.3, Plek = 2 WHERE Nommer = 4 AND Tnom = 3"_qs);

    // The long jump line still says that it has no result; the stored row has to be looked at
    // again before it is deleted.
    saveAthlete(meeting(), {athleteCells(loadTeamAthletes(meeting(), 4)[0], Af)}, &athleteLines, Af);
    ASSERT_EQ(saveTeam(meeting(), teamInputFrom(loadTeams(meeting()).front()), &relayLines).result,
              TeamSaveResult::Saved);
    // The 100m, still without a result, goes; the rows with results stay as stored.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Pres"_qs, u"Plek"_qs}), QStringList{u"4012|2|5.1|1"_qs});
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Pres"_qs, u"Plek"_qs}), QStringList{u"4|3|52.3|2"_qs});
}

TEST_F(Entries, RegisterAllRelaysAddsOnlyWhatIsMissing)
{
    addSmallCatalogue();
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"A"_qs, u"A"_qs).team(2, u"B"_qs, u"B"_qs).team(3, u"C"_qs, u"C"_qs);
        b.item(1, 3).item(2, 6);
        b.relay(2, 3, 0, 49.8); // drawn and run: kept
    }
    meeting().exec(u"UPDATE AtlD28 SET Been = 2, Baan = 5"_qs);
    load();
    const auto lines = eligibleLines(m_data, EntryGridKind::Relay, {}, Af);
    // Three teams times two programme relays make 6 rows. Team 2 already has relay 3, so 5 are
    // added. The other relays among the lines are off the programme and are skipped.
    EXPECT_EQ(registerAllRelays(meeting(), {1, 2, 3}, lines), 5);
    const QStringList rows = dump(
        u"AtlD28"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Been"_qs, u"Baan"_qs, u"Pres"_qs, u"Rk"_qs, u"PB1"_qs, u"PB2"_qs});
    EXPECT_EQ(rows.size(), 6);
    EXPECT_EQ(rows.first(), u"2|3|2|5|49.8||0|0.0"_qs);
    // A registered relay carries no best performance the way every other fresh row does.
    EXPECT_TRUE(rows.contains(u"1|6|0|0|0.0| |0|0.0"_qs));
    // Running it again finds every row present and adds none, so repeating the action does no
    // harm.
    EXPECT_EQ(registerAllRelays(meeting(), {1, 2, 3}, lines), 0);

    // No relay on the programme: nothing is added, nothing deleted.
    auto none = lines;
    for (EntryLine &l : none)
        l.onProgramme = false;
    EXPECT_EQ(registerAllRelays(meeting(), {1, 2, 3}, none), 0);
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs}).size(), 6);
}

// One set of lines is applied to several teams, so it is not filled from the stored rows of any of
// them. What goes and what stays is worked out team by team.
TEST_F(Entries, SaveAllTeamRelaysCountsFirstAndKeepsWorkedRowsUnlessTold)
{
    addSmallCatalogue();
    {
        test::MeetingBuilder b(meeting());
        b.relay(1, 3, 0, 50.1); // a result: stays
        b.relay(1, 6); // plain: goes
        b.relay(2, 6); // drawn: goes only when told
        b.relay(2, 12); // has a best performance: goes only when told
        b.relay(3, 6); // a team not marked
    }
    meeting().exec(u"UPDATE AtlD28 SET Been = 1, Baan = 4 WHERE Nommer = 2 AND Tnom = 6"_qs);
    meeting().exec(u"UPDATE AtlD28 SET PB1 = '51.2', PB2 = 51.2 WHERE Tnom = 12"_qs);
    meeting().exec(u"UPDATE AtlD28 SET Pres = NULL WHERE Nommer = 1 AND Tnom = 6"_qs); // Null is no result
    load();
    auto lines = eligibleLines(m_data, EntryGridKind::Relay, {}, Af);
    // Relay 9 is the single ticked line, so the marked teams' other relays are all up for removal.
    toggleLine(*lineFor(lines, 9));

    // Relay 9 is missing in both teams, which gives 2 added. Relay 6 of team 1 is the plain row
    // removed; the drawn relay 6 and the relay 12 with a best performance, both of team 2, count
    // as worked. Relay 3 of team 1 has a result and is in neither count.
    const AllTeamRelaysPlan plan = planAllTeamRelays(meeting(), {1, 2}, lines);
    EXPECT_EQ(plan.teams, 2);
    EXPECT_EQ(plan.added, 2);
    EXPECT_EQ(plan.removed, 1);
    EXPECT_EQ(plan.removedWorked, 2);
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs}).size(), 5); // counting writes nothing

    const QStringList fields{u"Nommer"_qs, u"Tnom"_qs, u"PB1"_qs};
    // Keep spares the two worked rows, so just relay 6 of team 1 goes.
    saveAllTeamRelays(meeting(), {1, 2}, lines, DrawnRelayRows::Keep);
    EXPECT_EQ(dump(u"AtlD28"_qs, fields),
              (QStringList{u"1|3|0"_qs, u"2|6|0"_qs, u"2|12|51.2"_qs, u"3|6|0"_qs, u"1|9|0"_qs, u"2|9|0"_qs}));
    // Remove takes the two worked rows as well. The result stays even now, and relay 9 is not
    // added twice.
    saveAllTeamRelays(meeting(), {1, 2}, lines, DrawnRelayRows::Remove);
    EXPECT_EQ(dump(u"AtlD28"_qs, fields), (QStringList{u"1|3|0"_qs, u"3|6|0"_qs, u"1|9|0"_qs, u"2|9|0"_qs}));
}

// Changing gender or age can leave entries in events of the old group. entriesNotFitting lists
// them for the caller, and saveAthlete deletes the rows it is told to, except those with results.
TEST_F(Entries, ACorrectedGenderOrAgeDropsTheOldGroupsEntriesWithoutResults)
{
    addSmallCatalogue();
    addType(70, u"Vyfkamp"_qs, u"Pentathlon"_qs);
    addDefinition(101, 70, u"S"_qs, 13);
    {
        test::MeetingBuilder b(meeting());
        b.athlete(5, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.entry(5001, 1).entry(5001, 2, 0, 5.2).entry(5001, 99).entry(5001, 101, 7);
    }
    load();
    // Events 1 and 2 are of boys of 12; 7 and 8 of boys of 13; 99 is in no catalogue.
    auto misfits = entriesNotFitting(meeting(), m_data, 5001, u"S"_qs, 13, Af);
    ASSERT_EQ(misfits.size(), 2u);
    EXPECT_EQ(misfits[0].description, u"100m  S-12"_qs);
    EXPECT_FALSE(misfits[0].result);
    EXPECT_TRUE(misfits[1].result);
    // For a girl none of the three boys' events fits, whatever the age.
    EXPECT_EQ(entriesNotFitting(meeting(), m_data, 5001, u"M"_qs, 12, Af).size(), 3u);
    EXPECT_EQ(entriesNotFitting(meeting(), m_data, 5001, u"S"_qs, 12, Af).size(), 1u); // the pentathlon of 13

    // Saved at 13 with the rows to drop: the one with a result stays whatever is asked.
    AthleteGridRow row{athleteCells(loadTeamAthletes(meeting(), 5)[0], Af)};
    row.cells[ColAge] = u"13"_qs;
    // Both row ids are passed, although the second has a result, to show that the save checks this
    // itself.
    saveAthlete(meeting(), row, nullptr, Af, {misfits[0].rowId, misfits[1].rowId});
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Tnom"_qs}), (QStringList{u"2"_qs, u"99"_qs, u"101"_qs}));
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Oud"_qs}), QStringList{u"13"_qs});
}

// Vest numbers are compared within a team by value where they are numbers and as text otherwise.
TEST(VestNumbers, AnotherAthleteOfTheTeamWearingTheNumberIsFound)
{
    // Fills just the three fields this check needs.
    const auto athlete = [](long long rowId, const char16_t *vest, const char16_t *name) {
        Athlete a;
        a.rowId = rowId;
        a.Bnom = QString::fromUtf16(vest);
        a.Naam = QString::fromUtf16(name);
        return a;
    };
    const std::vector<Athlete> team{athlete(1, u"101", u"Jan"), athlete(2, u" 102 ", u"Piet"),
                                    athlete(3, u"", u"Kobus"), athlete(4, u"A7", u"Sarel")};
    struct Case {
        QString vest;
        // The athlete being edited, who is left out of the search so that an unchanged number is
        // no clash with himself; 0 stands for one not yet stored.
        long long rowId;
        QString other; ///< empty: none
    };
    const Case cases[] = {
        {u"102"_qs, 0, u"Piet"_qs}, // a new athlete
        {u"102.0"_qs, 9, u"Piet"_qs}, // the same number written otherwise
        {u"102"_qs, 2, QString()}, // Piet himself
        {u"103"_qs, 0, QString()},    {u" "_qs, 0, QString()}, // no number: Kobus's empty one is no clash
        {u"A7"_qs, 0, u"Sarel"_qs},
    };
    for (const Case &c : cases) {
        const std::optional<Athlete> other = otherAthleteWithVest(team, c.vest, c.rowId);
        // No match is turned into an empty name, which is clear because every athlete in the list
        // has a name.
        EXPECT_EQ(other ? other->Naam : QString(), c.other) << c.vest.toStdString();
    }
}
