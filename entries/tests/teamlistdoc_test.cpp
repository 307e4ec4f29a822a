#include "entries/tests/fixture.h"

#include "common/core/paths.h"
#include "common/docs/printcontrol.h"
#include "entries/domain/teamlistdoc.h"

#include <QFile>

using namespace dovrin;
using namespace dovrin::entries;
using namespace dovrin::entries::testing;

namespace {

/// Items, results and relays of two teams: Alpha (1) with a boy of 12, a girl of 19 and one of 12
/// without entries, Beta (2) with a boy. Events: 1 100m S12, 2 long jump S12, 3 relay S12, 4 100m M12, 6 relay M12,
/// 20 100m M19 (track), 30 an event off the catalogue.
class TeamListDoc : public EntriesTest {
protected:
    TeamListDoc()
    {
        addSmallCatalogue();
        addDefinition(20, 1, u"M"_qs, 19, 1);
        fill();
        meeting().exec(u"UPDATE AtlD37 SET Tpnt = 400 + rowid, Been = 2, Baan = 5"_qs);
        meeting().exec(u"UPDATE AtlD30 SET Bnom = '17' WHERE Nommer = 1 AND SpanNo = 1"_qs);
        meeting().exec(u"UPDATE AtlD20 SET Epos = ' bestuur@alpha.za ' WHERE Nommer = 1"_qs);
        load();
        data = readTeamListData(m_data);
    }

    void fill()
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs).team(2, u"Beta"_qs, u"B"_qs);
        b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.athlete(1, 2, u"Anna"_qs, u"Botha"_qs, u"M"_qs, 19);
        b.athlete(2, 1, u"Piet"_qs, u"Nel"_qs, u"S"_qs, 12);
        b.athlete(1, 40, u"Bea"_qs, u"Aardt"_qs, u"M"_qs, 12); // listed first, without entries
        b.item(5, 1, 0, u"09:00"_qs).item(12, 1, 4, u"08:00"_qs).item(123, 2, 0, u"10:30"_qs);
        b.item(7, 20, 0, u"11:00"_qs).item(8, 3, 0, u"12:00"_qs);
        b.entry(1001, 1, 0, 12.5, 2); // final: silver
        b.entry(1001, 1, 4, 12.7, 1); // heat: no medal
        b.entry(1001, 2, 0, 5.3, 1); // field: gold
        b.entry(1001, 30, 0, 65.3, 4); // no definition: track form, no age or name
        b.entry(1002, 20, 0, 0.5, 0); // DQ
        b.entry(1002, 4, 0, 0, 0); // no result
        b.entry(2001, 1, 0, 3723.45, 3);
        b.relay(1, 6, 0, 52.1).relay(1, 3, 0, 0).relay(1, 3, 2, 50.0);
        b.commit();
    }

    QStringList rows(const TeamListOptions &o, int team = 1, const QString &filter = u" "_qs,
                     Language l = Language::Afrikaans)
    {
        const Team &t = data.teams[team == 1 ? 0 : 1];
        QStringList out;
        for (const TeamListRow &r : gatherTeamList(data, t, o, filter, l).rows)
            out << QStringList(r.begin(), r.end()).join(u'|');
        return out;
    }

    TeamListData data;
};

} // namespace

TEST(TeamListRules, GenderFilterAndGenderAgeCodes)
{
    TeamListOptions o;
    EXPECT_EQ(teamListGenderFilter(o, QString()), u" "_qs);
    o = {.male = true, .female = false, .both = true};
    EXPECT_EQ(teamListGenderFilter(o, QString()), u" "_qs);
    o = {.male = true, .female = true, .both = false};
    EXPECT_EQ(teamListGenderFilter(o, QString()), u"M"_qs); // the later box wins: women only
    o = {.male = false, .female = false, .both = false};
    EXPECT_EQ(teamListGenderFilter(o, u"S"_qs), u"S"_qs); // none ticked keeps the last run's
    EXPECT_EQ(teamListGenderFilter(o, QString()), QString());

    EXPECT_EQ(genderAgeCode(u"S"_qs, 18, Language::Afrikaans), u"S"_qs);
    EXPECT_EQ(genderAgeCode(u"S"_qs, 19, Language::Afrikaans), u"M"_qs);
    EXPECT_EQ(genderAgeCode(u"M"_qs, 18, Language::Afrikaans), u"D"_qs);
    EXPECT_EQ(genderAgeCode(u"M"_qs, 19, Language::Afrikaans), u"V"_qs);
    EXPECT_EQ(genderAgeCode(u"S"_qs, 18, Language::English), u"B"_qs);
    EXPECT_EQ(genderAgeCode(u"M"_qs, 18, Language::English), u"G"_qs);
    EXPECT_EQ(genderAgeCode(u"M"_qs, 19, Language::English), u"W"_qs);
}

TEST_F(TeamListDoc, RowsCarryResultsCodesItemsAndRelaysAfterTheAthletes)
{
    TeamListOptions o; // order 4: gender letter, event age high to low, surname, name
    EXPECT_EQ(rows(o),
              (QStringList{
                  // equal on gender, age and name: the higher table points first
                  u"1|Smit|Jan|17|S|12| 123 - Verspring (10:30)|5.30|1|403"_qs,
                  u"1|Smit|Jan|17|S|12|   5 - 100m (09:00)|12.50|2|401"_qs,
                  u"1|Smit|Jan|17|S||     - |1:05.30|4|404"_qs, // no definition, no item: track form
                  u"2|Botha|Anna||V|19|   7 - 100m (11:00)| |DQ|"_qs,
                  u"2|Botha|Anna||V|12|     - 100m| | |"_qs, // no item: no number, no time
                  u"1| |Aflosse| |S|12|4x100m| | |"_qs,
                  u"1| |Aflosse| |D|12|4x100m|52.10|0|0"_qs,
              }));

    // Hours, draw information and the table-points column of rows without a result.
    o.drawInfo = true;
    o.tableScores = true;
    o.itemTimes = false;
    const QStringList beta = rows(o, 2);
    EXPECT_EQ(beta, QStringList{u"1|Nel|Piet||S|12|   5 - 100m (2,5)|1:02:03.45|3|407"_qs});
    EXPECT_EQ(rows(o)[4], u"2|Botha|Anna||V|12|     - 100m (2,5)| | |406"_qs);
    // Fields left empty on file show empty, not as nought.
    meeting().exec(u"UPDATE AtlD37 SET Been = NULL, Baan = NULL, Tpnt = NULL WHERE Nommer = 2001"_qs);
    data = readTeamListData(m_data);
    EXPECT_EQ(rows(o, 2), QStringList{u"1|Nel|Piet||S|12|   5 - 100m (,)|1:02:03.45|3|"_qs});
}

TEST_F(TeamListDoc, FiltersLeaveRowsOutButMedalsCountEveryFinal)
{
    struct Case {
        const char *what;
        TeamListOptions o;
        QString filter;
        int rowCount;
        QString item; ///< one of the rows
    };
    const Case cases[] = {
        {"heats listed with a star", {.includeHeats = true}, u" "_qs, 9, u"  12 - 100m* (08:00)"_qs},
        {"empty place box keeps only unplaced and relays", {.allPlaces = false}, u" "_qs, 4, u"     - 100m"_qs},
        {"places up to 2", {.allPlaces = false, .placeLimit = u"2"_qs}, u" "_qs, 6, u"   5 - 100m (09:00)"_qs},
        {"without unplaced rows", {.unplaced = false}, u" "_qs, 5, u"   5 - 100m (09:00)"_qs},
        {"women only leave out the boys and the men's relays", {}, u"M"_qs, 3, u"   7 - 100m (11:00)"_qs},
        {"men only", {}, u"S"_qs, 4, u"   5 - 100m (09:00)"_qs},
        {"an empty filter keeps no relay", {}, QString(), 5, u"   5 - 100m (09:00)"_qs},
    };
    for (const Case &c : cases) {
        const TeamListTeam t = gatherTeamList(data, data.teams[0], c.o, c.filter, Language::Afrikaans);
        ASSERT_EQ(int(t.rows.size()), c.rowCount) << c.what;
        EXPECT_TRUE(std::any_of(t.rows.begin(), t.rows.end(), [&](const TeamListRow &r) { return r[6] == c.item; }))
            << c.what;
        if (c.filter != u"M"_qs) {
            EXPECT_EQ(t.medals.gold, 1) << c.what; // the heat's first place is no medal
            EXPECT_EQ(t.medals.silver, 1) << c.what;
        }
    }
    // The boy's medals do not count in a women-only list.
    EXPECT_EQ(gatherTeamList(data, data.teams[0], {}, u"M"_qs, Language::Afrikaans).medals.total(), 0);
    const TeamListTeam heats =
        gatherTeamList(data, data.teams[0], {.includeHeats = true}, u"M"_qs, Language::Afrikaans);
    for (const TeamListRow &r : heats.rows)
        EXPECT_NE(r[4], u"S"_qs) << r[6].toStdString();
}

TEST_F(TeamListDoc, OnlyAPlaceInAFinalIsAMedalNotInAnotherRoundCompetitionOrMultiEvent)
{
    // Piet holds bronze in the 100m final; his other places are won at every other kind of level.
    test::MeetingBuilder b(meeting());
    b.item(21, 2, 1, u"13:00"_qs).entry(2001, 2, 1, 5.1, 2); // final on time: silver
    b.item(22, 1, 3, u"13:30"_qs).entry(2001, 1, 3, 12.8, 1); // quarter-final
    b.item(23, 1, 5, u"14:00"_qs).entry(2001, 1, 5, 12.9, 1); // B competition
    b.item(24, 1, 6, u"14:30"_qs).entry(2001, 1, 6, 13.0, 2); // C competition
    b.item(25, 2, 7, u"15:00"_qs).entry(2001, 2, 7, 2500, 1); // pentathlon
    b.commit();
    load();
    data = readTeamListData(m_data);
    const TeamListTeam beta = gatherTeamList(data, data.teams[1], {.includeHeats = true}, u" "_qs, Language::English);
    EXPECT_EQ(beta.medals.gold, 0);
    EXPECT_EQ(beta.medals.silver, 1);
    EXPECT_EQ(beta.medals.bronze, 1);
}

TEST_F(TeamListDoc, EachRowNamesTheItemOfItsOwnRound)
{
    // The final was made first (item 5), its heats later (item 12): each row keeps its own item.
    const QStringList jan = rows({.order = 5, .includeHeats = true}).filter(u"|Jan|"_qs);
    EXPECT_TRUE(jan.contains(u"1|Smit|Jan|17|S|12|   5 - 100m (09:00)|12.50|2|401"_qs))
        << jan.join(u'\n').toStdString();
    EXPECT_TRUE(jan.contains(u"1|Smit|Jan|17|S|12|  12 - 100m* (08:00)|12.70|1|402"_qs))
        << jan.join(u'\n').toStdString();

    // Piet is entered but not drawn yet: he is listed under the heats the draw puts him in, and his
    // entry of the B competition (a separate competition) under its own item.
    meeting().exec(u"UPDATE AtlD37 SET Been = 0, Baan = 0, Pres = 0, Plek = 0 WHERE Nommer = 2001"_qs);
    test::MeetingBuilder(meeting()).item(20, 1, 5, u"13:00"_qs).entry(2001, 1, 5).commit();
    data = readTeamListData(m_data);
    EXPECT_EQ(rows({.order = 5, .includeHeats = true}, 2),
              (QStringList{u"1|Nel|Piet||S|12|  12 - 100m (08:00)| | |"_qs,
                           u"1|Nel|Piet||S|12|  20 - 100m* (13:00)| | |"_qs}));

    // Heats numbered before their final, as a renumbered programme has them.
    meeting().exec(u"UPDATE AtlD40 SET Nommer = 3, Tyd = '08:30' WHERE Nommer = 12"_qs);
    meeting().exec(u"UPDATE AtlD40 SET Nommer = 14 WHERE Nommer = 5"_qs);
    data = readTeamListData(m_data);
    const QStringList renumbered = rows({.order = 5, .includeHeats = true}).filter(u"|Jan|"_qs);
    EXPECT_TRUE(renumbered.contains(u"1|Smit|Jan|17|S|12|  14 - 100m (09:00)|12.50|2|401"_qs))
        << renumbered.join(u'\n').toStdString();
    EXPECT_TRUE(renumbered.contains(u"1|Smit|Jan|17|S|12|   3 - 100m* (08:30)|12.70|1|402"_qs))
        << renumbered.join(u'\n').toStdString();
    EXPECT_EQ(rows({.order = 5}, 2), QStringList{u"1|Nel|Piet||S|12|   3 - 100m (08:30)| | |"_qs});

    // Once drawn into the heats, his row names them as its own round.
    meeting().exec(u"UPDATE AtlD37 SET Uvlak = 4, Been = 1, Baan = 3 WHERE Nommer = 2001 AND Uvlak = 0"_qs);
    data = readTeamListData(m_data);
    EXPECT_EQ(rows({.order = 5, .includeHeats = true, .itemTimes = false}, 2).value(0),
              u"1|Nel|Piet||S|12|   3 - 100m*| | |"_qs);
}

TEST_F(TeamListDoc, AthletesAlikeInGenderNameAndAgeKeepTheirStoredOrder)
{
    // Entered twice under two numbers, the second time in capitals: nothing parts the rows but the
    // order the athletes were stored in.
    test::MeetingBuilder b(meeting());
    b.entry(b.athlete(1, 6, u"Kobus"_qs, u"Venter"_qs, u"S"_qs, 12), 2);
    b.entry(b.athlete(1, 5, u"KOBUS"_qs, u"VENTER"_qs, u"S"_qs, 12), 2);
    b.commit();
    data = readTeamListData(m_data);
    for (const int order : {2, 5}) {
        const QStringList venters = rows({.order = order}).filter(u"venter"_qs, Qt::CaseInsensitive);
        EXPECT_EQ(venters,
                  (QStringList{u"6|Venter|Kobus||S|12| 123 - Verspring (10:30)| | |"_qs,
                               u"5|VENTER|KOBUS||S|12| 123 - Verspring (10:30)| | |"_qs}))
            << "order " << order;
    }
}

// A 400m final made first (item 1, 10:00) and its heats added after (item 2, 09:00): before the
// draw the list names the item the draw will put the athletes in, a straight final when they fit
// in one heat of its eight lanes, whatever round they were entered at.
TEST_F(EntriesTest, BeforeTheDrawTheListNamesTheStraightFinalTheDrawWillUse)
{
    addType(3, u"400m"_qs, u"400m"_qs);
    addDefinition(40, 3, u"S"_qs, 13, 1);
    const struct {
        int level, athletes;
        bool includeHeats;
        const char16_t *item; ///< empty: no row
    } cases[] = {
        {0, 6, false, u"   1 - 400m (10:00)"},
        {4, 6, false, u"   1 - 400m (10:00)"},
        {4, 6, true, u"   1 - 400m (10:00)"},
        {0, 9, false, u"   2 - 400m (09:00)"},
        {4, 9, false, u""},
        {4, 9, true, u"   2 - 400m* (09:00)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.level << " " << c.athletes << " " << c.includeHeats);
        for (const char *table : {"AtlD20", "AtlD30", "AtlD37", "AtlD40"})
            meeting().exec(u"DELETE FROM "_qs + QString::fromLatin1(table));
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs).team(2, u"Beta"_qs, u"B"_qs);
        b.item(1, 40, 0, u"10:00"_qs).item(2, 40, 4, u"09:00"_qs);
        for (int i = 0; i < c.athletes; ++i) {
            const long long who = b.athlete(1 + i % 2, 1 + i / 2, u"Atleet%1"_qs.arg(i), u"Van"_qs, u"S"_qs, 13);
            b.entry(who, 40, c.level);
        }
        b.commit();
        load();
        const TeamListData data = readTeamListData(m_data);
        TeamListOptions o;
        o.includeHeats = c.includeHeats;
        QStringList items;
        for (const TeamListRow &r : gatherTeamList(data, data.teams[0], o, u" "_qs, Language::Afrikaans).rows)
            items << r[6];
        const QString item = QString::fromUtf16(c.item);
        const int alpha = (c.athletes + 1) / 2;
        EXPECT_EQ(items, item.isEmpty() ? QStringList() : QStringList(alpha, item));
    }
}

// The same for a 4x100m relay: its final made first (item 1), its heats after (item 2); the teams fit
// in one heat of eight lanes or take nine.
TEST_F(EntriesTest, BeforeTheDrawARelayIsListedAsTheStraightFinalTheDrawWillUse)
{
    addType(42, u"4x100m"_qs, u"4x100m"_qs);
    addDefinition(50, 42, u"S"_qs, 13, 3);
    const struct {
        int level, teams;
        bool includeHeats;
        const char16_t *name; ///< empty: no row
    } cases[] = {
        {4, 2, false, u"4x100m"}, {4, 2, true, u"4x100m"}, {0, 2, false, u"4x100m"},
        {0, 9, false, u"4x100m"}, {4, 9, false, u""},      {4, 9, true, u"4x100m*"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.level << " " << c.teams << " " << c.includeHeats);
        for (const char *table : {"AtlD20", "AtlD28", "AtlD40"})
            meeting().exec(u"DELETE FROM "_qs + QString::fromLatin1(table));
        test::MeetingBuilder b(meeting());
        b.item(1, 50, 0, u"10:00"_qs).item(2, 50, 4, u"09:00"_qs);
        for (int t = 1; t <= c.teams; ++t)
            b.team(t, u"Span%1"_qs.arg(t), u"S%1"_qs.arg(t)).relay(t, 50, c.level);
        b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 13);
        b.commit();
        load();
        const TeamListData data = readTeamListData(m_data);
        TeamListOptions o;
        o.includeHeats = c.includeHeats;
        QStringList names;
        for (const TeamListRow &r : gatherTeamList(data, data.teams[0], o, u" "_qs, Language::Afrikaans).rows)
            names << r[6];
        const QString name = QString::fromUtf16(c.name);
        EXPECT_EQ(names, name.isEmpty() ? QStringList() : QStringList{name});
    }
}

TEST(TeamListRules, SixOrdersAndEqualRowsKeepTheirOrder)
{
    const auto row = [](const char16_t *van, const char16_t *naam, const char16_t *code, const char16_t *age,
                        const char16_t *item, const char16_t *points) {
        TeamListRow r;
        r[1] = QString::fromUtf16(van);
        r[2] = QString::fromUtf16(naam);
        r[4] = QString::fromUtf16(code);
        r[5] = QString::fromUtf16(age);
        r[6] = QString::fromUtf16(item);
        r[9] = QString::fromUtf16(points);
        return r;
    };
    const std::vector<TeamListRow> base{
        row(u"Smit", u"Jan", u"S", u"12", u"  12 - 100m", u"500"),
        row(u"botha", u"Anna", u"V", u"19", u"   5 - 100m", u""),
        row(u"Botha", u"Anna", u"D", u"13", u" 123 - Hoog", u"700"),
        row(u"Nel", u"Piet", u"S", u"13", u"   7 - Ver", u"600"),
    };
    struct Case {
        int order;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0, {2, 3, 0, 1}}, // empty points count as 0
        {1, {2, 3, 0, 1}}, {2, {2, 1, 3, 0}}, // case does not part the Bothas; the higher points first
        {3, {2, 3, 0, 1}}, {4, {2, 3, 0, 1}}, {5, {1, 3, 0, 2}}, // right-aligned item numbers sort as numbers
    };
    for (const Case &c : cases) {
        std::vector<TeamListRow> rows = base;
        orderTeamListRows(rows, c.order);
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i][6], base[size_t(c.expected[i])][6]) << "order " << c.order << " row " << i;
    }
    std::vector<TeamListRow> same{row(u"A", u"B", u"S", u"12", u"x", u"1"), row(u"A", u"B", u"S", u"12", u"y", u"1")};
    orderTeamListRows(same, 3);
    EXPECT_EQ(same[0][6], u"x"_qs);
}

TEST_F(TeamListDoc, DocumentHeadingsNotesMedalsAndThirtyRowPages)
{
    {
        test::MeetingBuilder b(meeting());
        for (int i = 3; i <= 26; ++i) {
            b.athlete(1, i, u"Atleet"_qs, u"Van"_qs + QString::number(i), u"S"_qs, 12);
            b.entry(1000 + i, 2, 0, 4.0, 0);
        }
        b.commit();
    }
    data = readTeamListData(m_data);
    const QString file = teamListDocumentPath(m_data.folderPaths(), Language::Afrikaans);
    EXPECT_TRUE(file.endsWith(u"/Spanlys.doc"_qs));
    docs::PrintControl printer;
    std::vector<QString> heard;
    // With these options Alpha has exactly 30 rows: a second page with only the continuation
    // heading, a header-only table and the medal line.
    TeamListOptions o{.allTeams = true,
                      .allPlaces = false,
                      .placeLimit = u"3"_qs,
                      .includeHeats = true,
                      .unplaced = false,
                      .tableScores = true};
    ASSERT_TRUE(printTeamList(printer, data, {}, o, u" "_qs, m_folder.path(), file, Language::Afrikaans,
                              [&](const Team &t) { heard.push_back(t.Naam); }));
    EXPECT_EQ(heard, (std::vector<QString>{u"Alpha"_qs, u"Beta"_qs}));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(printer.exportFile().isEmpty());
    ASSERT_EQ(printer.pageCount(), 3) << printer.document()->dump().toStdString();
    const QString alpha = printer.document()->pageText(0);
    for (const QString &line : {u"Spanverslag vir:  Alpha (A)"_qs, u"Slegs plasings tot 3 ingesluit"_qs,
                                u"Items gemerk met * is uitdunne."_qs, u"Items sonder uitslae is weggelaat."_qs,
                                u"No | Naam | Van | Ges | Oud | Item | Uitslag | Plek | TVW"_qs,
                                u"17 | Jan | Smit | S | 12 |   12 - 100m* (08:00) | 12.70 | 1 | 402"_qs})
        EXPECT_TRUE(alpha.contains(line)) << line.toStdString() << "\n" << alpha.toStdString();
    EXPECT_EQ(alpha.count(u" | 12 | "_qs) + alpha.count(u" | 19 | "_qs), 30);
    EXPECT_FALSE(alpha.contains(u"Medaljes"_qs));
    EXPECT_EQ(printer.document()->pageText(1).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{u"Spanverslag vir:  Alpha (A)  Bladsy  2"_qs,
                           u"No | Naam | Van | Ges | Oud | Item | Uitslag | Plek | TVW"_qs,
                           u"Medaljes (Sonder Aflosse) - Goud:  1   Silwer:  1    Brons:  0"_qs}));
    const QString beta = printer.document()->pageText(2);
    EXPECT_TRUE(beta.startsWith(u"Spanverslag vir:  Beta (B)"_qs)) << beta.toStdString();
    EXPECT_TRUE(beta.contains(u"Brons:  1"_qs));

    // 33 rows: 30 on the first page, 3 after the continuation heading; eight columns without table points.
    o = {.includeHeats = true};
    ASSERT_TRUE(printTeamList(printer, data, {1}, o, u" "_qs, m_folder.path(), {}, Language::English));
    ASSERT_EQ(printer.pageCount(), 2) << printer.document()->dump().toStdString();
    EXPECT_FALSE(printer.document()->pageText(0).contains(u"Medals"_qs));
    EXPECT_FALSE(printer.document()->pageText(0).contains(u"Beta"_qs));
    const QStringList second = printer.document()->pageText(1).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(second.size(), 6) << second.join(u'\n').toStdString();
    EXPECT_EQ(second[0], u"Team report for:  Alpha (A)  Page  2"_qs);
    EXPECT_EQ(second[1], u"No | Name | Surname | Gen | Age | Event | Result | Place"_qs);
    EXPECT_TRUE(second[4].contains(u"Relays"_qs));
    EXPECT_EQ(second[5], u"Medals (Without relays) - Gold:  1   Silver:  1    Bronze:  0"_qs);
}

TEST_F(TeamListDoc, NothingHappensWithoutEntriesAndAMissingLogoIsLeftOut)
{
    TeamListData empty = data;
    empty.anyEntry = false;
    docs::PrintControl printer;
    EXPECT_FALSE(printTeamList(printer, empty, {1}, {}, u" "_qs, m_folder.path(), {}, Language::Afrikaans));
    EXPECT_EQ(printer.pageCount(), 0);
    // No team marked: nothing is built, and no document of logos alone replaces the last list.
    const QString file = m_folder.path() + u"Spanlys.doc"_qs;
    EXPECT_FALSE(printTeamList(printer, data, {}, {}, u" "_qs, m_folder.path(), file, Language::Afrikaans));
    EXPECT_EQ(printer.pageCount(), 0);
    EXPECT_FALSE(QFile::exists(file));
}

TEST(TeamListMail, SendIsEnabledOnlyForOneReportedTeamWithAnAddress)
{
    Team t;
    t.Naam = u"Alpha"_qs;
    t.Afkort = u"A"_qs;
    t.Epos = u" bestuur@alpha.za "_qs;
    struct Case {
        bool ticked, allTeams;
        int marked;
        bool enabled;
        QString recipient;
        bool stillTicked;
    };
    const Case cases[] = {
        {true, false, 1, true, u"bestuur@alpha.za"_qs, true},
        {true, false, 2, false, u" "_qs, false},
        {true, true, 1, false, u" "_qs, true}, // all teams: never one manager's list
        {true, true, 0, false, u" "_qs, true},
        {false, false, 1, false, QString(), false},
    };
    for (const Case &c : cases) {
        const TeamListMail m = prepareTeamListMail(t, c.ticked, c.allTeams, c.marked, Language::Afrikaans);
        EXPECT_EQ(m.subject, u"Spanlys vir:  Alpha (A)"_qs);
        EXPECT_EQ(m.sendEnabled, c.enabled) << c.marked << c.allTeams;
        EXPECT_EQ(m.recipient, c.recipient) << c.marked << c.allTeams;
        EXPECT_EQ(m.sendTicked, c.stillTicked) << c.marked << c.allTeams;
        EXPECT_EQ(m.changed, c.ticked);
    }
    t.Epos = u"  "_qs;
    EXPECT_FALSE(prepareTeamListMail(t, true, false, 1, Language::English).sendEnabled);
    EXPECT_EQ(prepareTeamListMail(t, true, false, 1, Language::English).subject, u"Team list for:  Alpha (A)"_qs);
}

TEST(TeamListMail, BuildEmailListJoinsTheMarkedTeamsAddresses)
{
    std::vector<Team> teams(3);
    const char16_t *addresses[] = {u" a@x.za", u"", u"c@z.za "};
    for (int i = 0; i < 3; ++i) {
        teams[size_t(i)].Nommer = i + 1;
        teams[size_t(i)].Epos = QString::fromUtf16(addresses[i]);
    }
    EXPECT_EQ(buildEmailList(teams, {1, 2, 3}), u"a@x.za;c@z.za"_qs);
    EXPECT_EQ(buildEmailList(teams, {3, 1}), u"c@z.za;a@x.za"_qs);
    EXPECT_EQ(buildEmailList(teams, {}), QString());
    EXPECT_EQ(buildEmailList(teams, {2, 9}), QString());
}
