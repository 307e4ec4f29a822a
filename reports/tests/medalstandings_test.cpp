// The medal standings: places counted per team, the event choices, weights and the table.
#include "reports/tests/fixture.h"

#include "common/core/levels.h"
#include "common/docs/printcontrol.h"
#include "reports/domain/medalstandings.h"
#include "reports/domain/reportrun.h"

#include <variant>

using namespace dovrin;
using namespace dovrin::reports;
using namespace dovrin::reports::testing;

namespace {

// Writes one relay result straight into AtlD28, with `team` as Nommer and `uvlak` as the round.
// The place goes in as text, so a test can store it with a leading blank. The row reaches a count
// only after the caller loads the report data again.
void placedRelay(db::Database &meeting, int team, int tnom, int uvlak, const QString &plek)
{
    meeting.exec(u"INSERT INTO AtlD28 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Tvw, PB1, PB2) "
                 "VALUES (?, ?, ?, 0, 0, 50, ?, 0, 0, '', 0, '0', 0)"_qs,
                 {team, tnom, uvlak, plek});
}

/// Every place 1 to 10 of a team's athletes, then of its relays: "ALF 1 0 ... / 0 1 ...".
QString allPlaces(const MedalTeam &t)
{
    QString s = t.Afkort;
    for (int n : t.individual)
        s += u' ' + QString::number(n);
    s += u" /"_qs;
    // A team may carry no relay counts at all. The text then ends at the slash, which keeps "no
    // relays" apart from ten zeros.
    if (t.relays)
        for (int n : *t.relays)
            s += u' ' + QString::number(n);
    return s;
}

} // namespace

// Shared meeting for the medal tests: three teams whose athletes and relays hold places in rounds
// that count and rounds that don't. A test changes m_options and counts again at once, because
// counts() and table() work from m_data on each call. A test that changes the meeting's rows must
// call load(m_data) first, or it still sees the old ones.
class MedalStandingsTest : public ReportsTest {
protected:
    MedalStandingsTest()
    {
        addType(43, u"HS"_qs, u"HJ"_qs);
        addDefinition(110, 43, u"S"_qs, 13);
        addDefinition(301, 17, u"S"_qs, 13);
        // Has to follow addDefinition for 110, since an UPDATE touches only rows that already
        // exist. Type 7 is what lets code HS into box 10, the high jump choice used below.
        m_catalogue->exec(u"UPDATE AtlD10 SET Tipe = 7 WHERE Nommer IN (103, 110)"_qs);
        {
            test::MeetingBuilder b(*m_meeting);
            b.team(1, u"Alfa"_qs, u"ALF"_qs).team(2, u"Bravo"_qs, u"BRA"_qs).team(3, u"Charlie"_qs, u"CHA"_qs);
            const long long jan = b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 13);
            const long long mia = b.athlete(1, 2, u"Mia"_qs, u"Smit"_qs, u"M"_qs, 13);
            const long long piet = b.athlete(2, 1, u"Piet"_qs, u"Bos"_qs, u"S"_qs, 19);
            // Two golds of one final's kind, a fourth place, and rows that never count.
            b.entry(jan, 101, 0, 12.0, 1).entry(mia, 102, 0, 13.0, 1).entry(jan, 110, 0, 1.5, 4);
            // Rounds 4 and 5 are not finals, so Jan's second and Mia's third must stay out of
            // Alfa's "2 0 0 1".
            b.entry(jan, 101, 4, 12.5, 2).entry(mia, 104, 5, 4.0, 3);
            // Round 1 counts as a final just as round 0 does, which gives Bravo its silver. The
            // eleventh place lies past the last one counted.
            b.entry(piet, 103, 1, 6.0, 2).entry(piet, 105, 0, 11.0, 11);
            // The round 4 item of 101 stands before its round 0 item on purpose: the choice by
            // programme looks at the first item of an event.
            b.item(1, 101, 4).item(2, 101, 0).item(3, 103, 1);
        }
        relay(1, 301, 0, u"3"_qs);
        // The leading blank must not matter: this still counts as Bravo's relay gold.
        relay(2, 301, 0, u" 1"_qs);
        // Round 4 again, so this second place never shows in Bravo's "1 0 0".
        relay(2, 301, 4, u"2"_qs);
        load(m_data);
        m_options = startOptions(Language::Afrikaans);
        // Must come after load, because it reads the settings out of m_data.
        applyActivationValues(m_options, m_data.settings(), 3, 3);
    }
    void relay(int team, int tnom, int uvlak, const QString &plek) { placedRelay(*m_meeting, team, tnom, uvlak, plek); }
    /// "ALF 2 0 0 1 / 0 0 1" per team: places 1 to 4 of the athletes, 1 to 3 of the relays.
    QStringList counts()
    {
        QStringList out;
        for (const MedalTeam &t : countMedals(m_data, m_options, Language::Afrikaans)) {
            QString s = t.Afkort;
            for (int k = 0; k < 4; ++k)
                s += u' ' + QString::number(t.individual[size_t(k)]);
            s += u" /"_qs;
            // A dash stands for a team without relay counts, so that case can't pass for three
            // zeros.
            for (int k = 0; k < 3; ++k)
                s += t.relays ? u' ' + QString::number((*t.relays)[size_t(k)]) : u" -"_qs;
            out << s;
        }
        return out;
    }
    // Prints the standings with a fresh run state and returns the first table in the document's
    // flow. If nothing in the flow is a table, the result is a default one, and the row checks
    // fail on that.
    docs::Table table(Language l)
    {
        RunState state;
        const auto doc = printed(printMedalStandings, m_data, m_options, state, l);
        for (const docs::FlowBlock &b : doc->flow)
            if (const auto *t = std::get_if<docs::FlowTable>(&b))
                return t->table;
        return {};
    }
    static QStringList row(const docs::Table &t, int r)
    {
        QStringList out;
        for (int c = 0; c < t.columnCount(); ++c)
            out << t.text(r, c);
        return out;
    }

    ReportData m_data;
    ReportOptions m_options;
};

TEST_F(MedalStandingsTest, AFractionInTheEntryNumberNamesNoAthlete)
{
    const QStringList before = counts();
    // A first place in round 0 of an event that counts. If the number were cut down to 1001 and
    // matched to an athlete, a gold would be added and the two counts would differ.
    m_meeting->exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Pres, Plek) VALUES (1001.5, 101, 0, 12.0, 1)"_qs);
    load(m_data);
    EXPECT_EQ(counts(), before);
}

TEST_F(MedalStandingsTest, CountsFinalPlacesByEventChoice)
{
    EXPECT_EQ(counts(), (QStringList{u"ALF 2 0 0 1 / 0 0 1"_qs, u"BRA 0 1 0 0 / 1 0 0"_qs, u"CHA 0 0 0 0 / 0 0 0"_qs}));

    // Choice 2 goes by event group. With no group ticked nothing counts, yet the teams stay in the
    // list with zeros.
    m_options.medals.events = 2;
    m_options.eventGroups = {};
    EXPECT_EQ(counts()[0], u"ALF 0 0 0 0 / 0 0 0"_qs);
    m_options.eventGroups[0] = true; // the sprints
    m_options.eventGroups[10] = true; // high jump by its code
    // Jan's 101 and Mia's 102 come in through box 0 and the fourth place in 110 through box 10.
    // The relay bronze drops out, as neither box takes relays.
    EXPECT_EQ(counts()[0], u"ALF 2 0 0 1 / 0 0 0"_qs);
    m_options.eventGroups = {};
    // Box 19 is the relays: the athletes' places vanish and both relay medals return.
    m_options.eventGroups[19] = true;
    EXPECT_EQ(counts(), (QStringList{u"ALF 0 0 0 0 / 0 0 1"_qs, u"BRA 0 0 0 0 / 1 0 0"_qs, u"CHA 0 0 0 0 / 0 0 0"_qs}));

    // The first programme item of an event decides: the unselected heat of 101 shuts it out.
    m_options.medals.events = 1;
    // Item 1, the round 4 of 101, is off while items 2 and 3 are on. Events 102, 110 and 301 have
    // no programme item and count nothing, so just Bravo's silver in 103 is left. Box 19 is still
    // ticked, but this choice doesn't consult the groups.
    m_options.programmeSelection[2] = {false, true, true};
    EXPECT_EQ(counts(), (QStringList{u"ALF 0 0 0 0 / 0 0 0"_qs, u"BRA 0 1 0 0 / 0 0 0"_qs, u"CHA 0 0 0 0 / 0 0 0"_qs}));

    // Choice 0 takes every event again, whatever the groups and the programme selection still
    // hold, so Bravo gets back its relay gold.
    m_options.medals.events = 0;
    m_options.medals.allTeams = false;
    // Only the second team is ticked. Unlike an unchosen event, which leaves zeros, an unchosen
    // team leaves the list altogether.
    m_options.teamSelection[3] = {false, true, false};
    EXPECT_EQ(counts(), (QStringList{u"BRA 0 1 0 0 / 1 0 0"_qs}));
}

// The table counts places up to the tenth, of athletes and relays alike; an eleventh counts nowhere.
TEST_F(MedalStandingsTest, PlacesCountUpToTheTenth)
{
    const long long koos = test::MeetingBuilder(*m_meeting).athlete(3, 1, u"Koos"_qs, u"Nel"_qs, u"S"_qs, 13);
    test::MeetingBuilder(*m_meeting).entry(koos, 101, 0, 13.5, 10).entry(koos, 110, 0, 1.2, 9);
    relay(3, 301, 0, u"10"_qs);
    // Round 1 is a final's round for the athletes above, so the row is meant to fall out by its
    // place.
    relay(3, 301, 1, u"11"_qs);
    load(m_data);
    const std::vector<MedalTeam> teams = countMedals(m_data, m_options, Language::Afrikaans);
    // Stops the test here if a team is missing, because the lines below index into the vector.
    ASSERT_EQ(teams.size(), 3u);
    EXPECT_EQ(allPlaces(teams[1]), u"BRA 0 1 0 0 0 0 0 0 0 0 / 1 0 0 0 0 0 0 0 0 0"_qs); // Piet's eleventh
    EXPECT_EQ(allPlaces(teams[2]), u"CHA 0 0 0 0 0 0 0 0 1 1 / 0 0 0 0 0 0 0 0 0 1"_qs);
}

// A row whose round was never set is no final's place, of an athlete or of a relay.
TEST_F(MedalStandingsTest, APlaceWithoutARoundCountsNowhere)
{
    const long long koos = test::MeetingBuilder(*m_meeting).athlete(3, 1, u"Koos"_qs, u"Nel"_qs, u"S"_qs, 13);
    // A NULL round read as 0 would pass for a final and give Charlie a gold. The relay row below
    // sets the same trap.
    m_meeting->exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Pres, Plek) VALUES (?, 101, NULL, 12.0, 1)"_qs, {koos});
    m_meeting->exec(u"INSERT INTO AtlD28 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Tvw, PB1, PB2) "
                    "VALUES (3, 301, NULL, 0, 0, 50, '1', 0, 0, '', 0, '0', 0)"_qs);
    // A proper final for the same athlete. Its silver shows that Koos is being counted, so the
    // missing gold is down to the round alone.
    test::MeetingBuilder(*m_meeting).entry(koos, 102, 0, 13.5, 2);
    load(m_data);
    EXPECT_EQ(counts()[2], u"CHA 0 1 0 0 / 0 0 0"_qs);
}

TEST_F(MedalStandingsTest, TheHeadingSpeaksTheFormsLanguage)
{
    // m_options was started in Afrikaans for both passes, so the English heading can come only
    // from the language handed to the print call. The heading must open a line, not merely occur
    // somewhere in the text.
    for (const auto &[l, heading] :
         {std::pair{Language::Afrikaans, u"Stand van medaljes"}, std::pair{Language::English, u"Medal standings"}}) {
        RunState state;
        const QString text = printed(printMedalStandings, m_data, m_options, state, l)->dump();
        EXPECT_TRUE(text.startsWith(QString::fromUtf16(heading)) || text.contains(u'\n' + QString::fromUtf16(heading)))
            << text.left(200).toStdString();
    }
}

// Checks single boxes against an event's type, description number and code. Descriptions 61 and 62
// go to box 18 whatever the code, even with type 1. The code " lj" matches despite its blank and
// small letters, but the same code under type 8 is refused by box 11. A 150m is past box 0 and
// falls in box 1.
TEST(MedalGroups, WalksAndSpecialFieldEvents)
{
    EventDefRow d;
    d.present = true;
    meet::EventType type;
    const struct {
        int tipe, besk;
        const char16_t *code;
        int box;
        bool admits;
    } cases[] = {{9, 30, u"3000m", 8, true},  {10, 30, u"20km", 8, true}, {10, 30, u"20km", 18, false},
                 {8, 61, u"Gewig", 18, true}, {1, 62, u"x", 18, true},    {1, 1, u"150m", 1, true},
                 {1, 1, u"150m", 0, false},   {7, 42, u" lj", 11, true},  {8, 42, u"LJ", 11, false},
                 {7, 43, u"HS", 11, false},   {8, 45, u"PV", 17, true}};
    for (const auto &c : cases) {
        d.Tipe = c.tipe;
        d.Besk = c.besk;
        type.Bska = QString::fromUtf16(c.code);
        EXPECT_EQ(medalGroupAdmits(c.box, d, &type, Language::Afrikaans), c.admits) << c.box << " " << c.tipe;
    }
    // An event without a type row is a legal question, and the answer is no.
    EXPECT_FALSE(medalGroupAdmits(0, d, nullptr, Language::Afrikaans));
}

// Asks all twenty boxes about each event and compares the full list, so an event that slips into a
// second box fails as surely as one that is missed. For type 1, 100m is still box 0, 101m is
// already box 1 and 300m is box 2. A code without a distance, "Sprint", lands in box 0, and type 3
// finds no box.
TEST(MedalGroups, EachBoxTakesItsDistancesUpToItsBound)
{
    EventDefRow d;
    d.present = true;
    meet::EventType type;
    const struct {
        int tipe;
        const char16_t *code;
        std::vector<int> boxes; // every box of 0..19 that admits it
    } cases[] = {
        {1, u"100m", {0}},  {1, u"101m", {1}},  {1, u"200m", {1}},   {1, u"300m", {2}},  {2, u"100m", {3}},
        {2, u"1000m", {3}}, {2, u"1500m", {4}}, {2, u"2000m", {4}},  {2, u"3000m", {5}}, {5, u"110mH", {6}},
        {5, u"80mH", {6}},  {5, u"400mH", {7}}, {6, u"2000m", {9}},  {9, u"5km", {8}},   {7, u"DS", {12}},
        {8, u"DG", {13}},   {8, u"SG", {14}},   {8, u"GS", {15}},    {8, u"HG", {16}},   {7, u"DG", {}},
        {7, u"HS", {10}},   {3, u"400m", {}},   {1, u"Sprint", {0}},
    };
    for (const auto &c : cases) {
        d.Tipe = c.tipe;
        // Keeps clear of descriptions 61 and 62, which would put any of these events in box 18 as
        // well.
        d.Besk = 90;
        type.Bska = QString::fromUtf16(c.code);
        std::vector<int> admitted;
        for (int box = 0; box < 20; ++box)
            if (medalGroupAdmits(box, d, &type, Language::Afrikaans))
                admitted.push_back(box);
        EXPECT_EQ(admitted, c.boxes) << c.tipe << " " << type.Bska.toStdString();
    }
}

TEST_F(MedalStandingsTest, PrintsPlacesWeightsAndTotals)
{
    const docs::Table plain = table(Language::Afrikaans);
    EXPECT_EQ(row(plain, 0), (QStringList{u"Span"_qs, u"Tipe"_qs, u"Goud"_qs, u"Silwer"_qs, u"Brons"_qs}));
    EXPECT_EQ(row(plain, 1), (QStringList{u"Alfa"_qs, u"Atlete"_qs, u"2"_qs, u"0"_qs, u"0"_qs}));
    EXPECT_EQ(row(plain, 2), (QStringList{u"ALF   (2)"_qs, u"Aflosse"_qs, u"0"_qs, u"0"_qs, u"1"_qs}));
    // One heading row and two rows for each of the three teams: the name with the athletes, then
    // the code with the number of athletes and the relays.
    EXPECT_EQ(plain.rowCount(), 7);

    // The half is dropped: 4.5 gives four place columns and no fifth, although a weight is set for
    // the fifth place too.
    m_options.medals.places = u"4.5"_qs;
    m_options.medals.placeWeights[0] = u"3"_qs;
    m_options.medals.placeWeights[3] = u"2"_qs;
    m_options.medals.placeWeights[4] = u"7"_qs;
    const docs::Table weighted = table(Language::English);
    EXPECT_EQ(row(weighted, 0),
              (QStringList{u"Team"_qs, u"Type"_qs, u"Gold"_qs, u"Silver"_qs, u"Bronze"_qs, u"4e"_qs, u"Total"_qs}));
    for (int c = 0; c < weighted.columnCount(); ++c)
        EXPECT_TRUE(weighted.cell(0, c).bold) << c;
    // A heading stands whole in its column, in the preview and in the word processor ("Bronze", not "Bronz/e").
    docs::FontSpec heading;
    // Measured in bold because the heading cells are bold, as just checked; a plain measure would
    // come out too narrow. The cell padding counts on both sides.
    heading.size = 12;
    heading.bold = true;
    for (int c = 0; c < weighted.columnCount(); ++c)
        EXPECT_GE(weighted.columns()[c].width,
                  docs::textWidth(heading, weighted.text(0, c)) + 2 * docs::PrintControl::CellPadX)
            << weighted.text(0, c).toStdString();
    // Alfa: 2 golds x 3 + a fourth x 2 + a relay bronze x 1.
    EXPECT_EQ(row(weighted, 2),
              (QStringList{u"ALF   (2)"_qs, u"Relays"_qs, u"0"_qs, u"0"_qs, u"1"_qs, u"0"_qs, u"9"_qs}));
    // 1 x 1 + 1 x 3 = 4; the silver's weight was left at 1.
    EXPECT_EQ(row(weighted, 4).last(), u"4"_qs); // a silver and a relay gold x 3

    m_options.medals.perAthlete = true;
    const docs::Table divided = table(Language::Afrikaans);
    // Alfa's 9 points over its 2 athletes, printed with three decimals.
    EXPECT_EQ(row(divided, 2).last(), u"4.500"_qs);
    // Charlie has no athletes, so there is nothing to divide by; the total must print as 0.000.
    EXPECT_EQ(row(divided, 6),
              (QStringList{u"CHA   (0)"_qs, u"Aflosse"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0.000"_qs}));

    m_options.medals.places = u"10"_qs;
    m_options.medals.perAthlete = false;
    // With every weight at 1 and no division per athlete the total column goes away: two leading
    // columns and ten places make the 12 expected below.
    for (int k = 0; k < 10; ++k)
        m_options.medals.placeWeights[size_t(k)] = u"1"_qs;
    // Emptying the relay table makes the relay cells blank instead of "0". The load after it is
    // needed, or m_data would still hold the old relays.
    m_meeting->exec(u"DELETE FROM AtlD28"_qs);
    load(m_data);
    const docs::Table ten = table(Language::Afrikaans);
    EXPECT_EQ(ten.columnCount(), 12);
    EXPECT_EQ(ten.text(0, 11), u"10e"_qs);
    EXPECT_EQ(ten.text(2, 2), QString()); // no relay row in the meeting
}

// The companion of the 4.5 case: at exactly 4 the fourth place has both its column and its share
// of the total. Left out of the sum, Alfa's total would be 7 instead of 9.
TEST_F(MedalStandingsTest, AWholeNumberOfPlacesCountsTheLastOfThemInTheTotal)
{
    m_options.medals.places = u"4"_qs;
    m_options.medals.placeWeights[0] = u"3"_qs;
    m_options.medals.placeWeights[3] = u"2"_qs;
    const docs::Table weighted = table(Language::Afrikaans);
    // Skips the team, type and three medal columns to reach the fourth place and the total.
    EXPECT_EQ(row(weighted, 0).mid(5), (QStringList{u"4e"_qs, u"Totaal"_qs}));
    // Alfa: 2 golds x 3 + its fourth place x 2 + a relay bronze x 1.
    EXPECT_EQ(row(weighted, 1).mid(2, 4), (QStringList{u"2"_qs, u"0"_qs, u"0"_qs, u"1"_qs}));
    EXPECT_EQ(row(weighted, 2).last(), u"9"_qs);
}

// A day as the programme builds it: the generator's finals first, the rounds added after them with
// higher item numbers, and beside them a B competition and a multi-event item of the same event.
// Each round leaves a different place, so a round counted by mistake shows where it lands.
TEST_F(ReportsTest, MedalsCountOnlyFinalsOfEveryRoundAndCompetition)
{
    {
        test::MeetingBuilder b(*m_meeting);
        b.team(1, u"Alfa"_qs, u"ALF"_qs).team(2, u"Bravo"_qs, u"BRA"_qs);
        const long long jan = b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 13);
        const long long mia = b.athlete(1, 2, u"Mia"_qs, u"Smit"_qs, u"M"_qs, 13);
        const long long piet = b.athlete(2, 1, u"Piet"_qs, u"Bos"_qs, u"S"_qs, 13);
        b.item(1, 101, storedLevel(Level::Final))
            .item(2, 102, storedLevel(Level::FinalOnTime))
            .item(3, 301, storedLevel(Level::Final));
        b.item(4, 101, storedLevel(Level::Heat))
            .item(5, 101, storedLevel(Level::QuarterFinal))
            .item(6, 101, storedLevel(Level::SemiFinal));
        b.item(7, 101, storedLevel(Level::B))
            .item(8, 101, storedLevel(Level::Pentathlon))
            .item(9, 301, storedLevel(Level::Heat))
            .item(10, 301, storedLevel(Level::SemiFinal));
        // Jan's second and Mia's first are the two athletes' places Alfa may show, one from each
        // kind of final.
        b.entry(jan, 101, storedLevel(Level::Final), 12.4, 2).entry(mia, 102, storedLevel(Level::FinalOnTime), 13.1, 1);
        b.entry(jan, 101, storedLevel(Level::SemiFinal), 12.2, 3)
            .entry(jan, 101, storedLevel(Level::QuarterFinal), 12.3, 4);
        b.entry(jan, 101, storedLevel(Level::Heat), 12.5, 5)
            .entry(jan, 101, storedLevel(Level::B), 12.6, 6)
            .entry(jan, 101, storedLevel(Level::Pentathlon), 12.7, 7);
        // Bravo's gold comes from the final; places 8 and 9 would give away the semi-final and the
        // heat.
        b.entry(piet, 101, storedLevel(Level::Final), 12.1, 1)
            .entry(piet, 101, storedLevel(Level::SemiFinal), 12.0, 8)
            .entry(piet, 101, storedLevel(Level::Heat), 12.0, 9);
    }
    addDefinition(301, 17, u"S"_qs, 13);
    placedRelay(*m_meeting, 1, 301, storedLevel(Level::Final), u"2"_qs);
    // A win in the semi-final is the sharpest check here: counted by mistake, it would give Alfa a
    // relay gold beside its silver.
    placedRelay(*m_meeting, 1, 301, storedLevel(Level::SemiFinal), u"1"_qs);
    placedRelay(*m_meeting, 1, 301, storedLevel(Level::Heat), u"3"_qs);
    placedRelay(*m_meeting, 1, 301, storedLevel(Level::B), u"4"_qs);
    placedRelay(*m_meeting, 2, 301, storedLevel(Level::Final), u"1"_qs);
    placedRelay(*m_meeting, 2, 301, storedLevel(Level::SemiFinal), u"5"_qs);
    // A girls' relay run as a final on time.
    addDefinition(302, 17, u"M"_qs, 13);
    test::MeetingBuilder(*m_meeting).item(11, 302, storedLevel(Level::FinalOnTime));
    placedRelay(*m_meeting, 2, 302, storedLevel(Level::FinalOnTime), u"3"_qs);
    ReportData data;
    // Definitions, items and results must all be in place by now, as the count below works from
    // this loaded data.
    load(data);
    ReportOptions options = startOptions(Language::Afrikaans);
    applyActivationValues(options, data.settings(), 3, 3);

    QStringList places;
    for (const MedalTeam &t : countMedals(data, options, Language::Afrikaans))
        places << allPlaces(t);
    // Alfa has Mia's gold, Jan's silver and the relay silver. Bravo has Piet's gold, with a relay
    // gold from 301 and a bronze from 302. Any other non-zero figure points to the round that was
    // let in.
    EXPECT_EQ(places,
              (QStringList{u"ALF 1 1 0 0 0 0 0 0 0 0 / 0 1 0 0 0 0 0 0 0 0"_qs,
                           u"BRA 1 0 0 0 0 0 0 0 0 0 / 1 0 1 0 0 0 0 0 0 0"_qs}));
}
