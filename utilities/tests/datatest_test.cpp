#include "utilities/tests/fixture.h"

#include "common/testing/fixtures.h"

using namespace dovrin;
using namespace dovrin::utilities;
using namespace dovrin::utilities::testing;

using Kind = CheckResult::Kind;

namespace {

class Checks : public UtilitiesTest {
protected:
    void SetUp() override { addSmallCatalogue(); }
    int count(int check)
    {
        const CheckResult r = test().test(check);
        EXPECT_EQ(r.kind, Kind::Count) << "check " << check;
        return r.count;
    }
    std::vector<QStringList> rows(int check, Language l = Language::Afrikaans) { return test().list(check, l).rows; }
    void repair(int check) { test().repair(check); }
    int rowsOf(const QString &table) { return int(dump(table, {u"rowid"_qs}).size()); }
    /// Fails every delete from a table once a condition holds, to force a repair to fail part way.
    void failDeletes(const QString &table, const QString &when)
    {
        exec(u"CREATE TRIGGER forced BEFORE DELETE ON "_qs + table + u" WHEN "_qs + when
             + u" BEGIN SELECT RAISE(ABORT, 'forced'); END"_qs);
    }
};

} // namespace

TEST_F(Checks, EmptyMainTablesAreNotApplicable)
{
    const DataTest t = test();
    for (int check : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14})
        EXPECT_EQ(t.test(check).kind, Kind::NotApplicable) << check;
    EXPECT_EQ(t.test(15).kind, Kind::Ok);
    EXPECT_EQ(CheckResult{Kind::NotApplicable}.text(Language::Afrikaans), u"NVT"_qs);
    EXPECT_EQ(CheckResult{Kind::NotApplicable}.text(Language::English), u"NA"_qs);
    EXPECT_EQ((CheckResult{Kind::Old, 0}.total()), 1);
}

TEST_F(Checks, TeamsAndAthletesWithoutEachOther)
{
    build().team(1, u"Alfa"_qs, u"A"_qs).team(2, u"Bravo"_qs, u"B"_qs).relay(2, event(12, false));
    exec(u"INSERT INTO AtlD20 (Nommer, Naam, Afkort) VALUES (NULL, 'Anon', 'N')"_qs);
    const long long kept = build().athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    build().athlete(9, 1, u"Piet"_qs, u"Nel"_qs, u"S"_qs, 13);
    build().entry(9001, event(13, false)).entry(kept, event(12, false));
    exec(
        u"INSERT INTO AtlD30 (Nommer, SpanNo, Span, Naam, Van, SM, Oud) VALUES (2, NULL, '', 'Koos', 'Bos', 'S', 12)"_qs);

    // Bravo runs the relay alone: a team with relay entries is no team without athletes.
    EXPECT_EQ(count(1), 1);
    EXPECT_EQ(rows(1), (std::vector<QStringList>{{u"Anon"_qs, u"N"_qs}}));
    EXPECT_EQ(test().list(1, Language::English).headings, (QStringList{u"Team"_qs, u"Abr"_qs}));
    EXPECT_EQ(count(2), 2);
    EXPECT_EQ(rows(2),
              (std::vector<QStringList>{{u"Koos"_qs, u"Bos"_qs, u"S"_qs, u"12"_qs},
                                        {u"Piet"_qs, u"Nel"_qs, u"S"_qs, u"13"_qs}}));

    repair(1);
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Naam"_qs}), (QStringList{u"Alfa"_qs, u"Bravo"_qs}));
    EXPECT_EQ(rowsOf(u"AtlD28"_qs), 1);
    // The athletes go with their entries: none is left without its athlete.
    EXPECT_EQ(test().deletions(2), (std::vector<Deletion>{{u"AtlD30"_qs, 2}, {u"AtlD37"_qs, 1}}));
    repair(2);
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}), QStringList{u"Jan"_qs});
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs}), QStringList{QString::number(kept)});
    EXPECT_EQ(count(7), 0);
    EXPECT_EQ(count(1), 0);
    EXPECT_EQ(count(2), 0);
}

// With no athlete at all, the athletes' check does not apply, but marked again its repair clears every
// entry row with its attempts; the duplicates' repair still takes only the second row of a pair.
TEST_F(Checks, WithNoAthleteAtAllOnlyTheAthletesRepairClearsTheEntries)
{
    const int lj12 = event(12, false, true);
    build().team(1, u"Een"_qs, u"E"_qs);
    build().entry(1001, lj12, 0, 5.10, 1).entry(1001, lj12, 0).entry(1002, event(12, false), 0, 12.5, 1);
    exec(u"INSERT INTO AtlD31 (Tnom, Vlak, Nommer, Poging, Pres, Wind, Opm) VALUES (?, 0, 1001, 1, '5.10', 0, '')"_qs,
         {lj12});
    EXPECT_EQ(test().test(2).kind, Kind::NotApplicable);
    EXPECT_EQ(test().deletions(3), (std::vector<Deletion>{{u"AtlD37"_qs, 1}}));
    EXPECT_EQ(test().deletions(2), (std::vector<Deletion>{{u"AtlD37"_qs, 3}, {u"AtlD31"_qs, 1}}));
    repair(3);
    EXPECT_EQ(rowsOf(u"AtlD37"_qs), 2);
    EXPECT_EQ(rowsOf(u"AtlD31"_qs), 1);
    repair(2);
    EXPECT_EQ(rowsOf(u"AtlD37"_qs), 0);
    EXPECT_EQ(rowsOf(u"AtlD31"_qs), 0);
    EXPECT_EQ(rowsOf(u"AtlD20"_qs), 1);
}

// Field attempts carry their entry's athlete, event and level: a repair that deletes an entry row
// deletes the attempts no row left keeps, and one that renumbers an athlete moves them along.
TEST_F(Checks, RepairsLeaveNoAttemptWithoutItsEntry)
{
    const int lj12 = event(12, false, true), lj13 = event(13, false, true);
    const auto attempt = [this](long long athlete, int tnom, int level, int poging, const char *mark) {
        exec(u"INSERT INTO AtlD31 (Tnom, Vlak, Nommer, Poging, Pres, Wind, Opm) VALUES (?, ?, ?, ?, ?, 0, '')"_qs,
             {tnom, level, athlete, poging, QString::fromLatin1(mark)});
    };
    const auto attempts = [this] { return dump(u"AtlD31"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Vlak"_qs, u"Pres"_qs}); };
    const auto key = [](long long n, int tnom, int level, const char *mark) {
        return u"%1|%2|%3|%4"_qs.arg(n).arg(tnom).arg(level).arg(QString::fromLatin1(mark));
    };
    struct Case {
        const char *what;
        int check;
        std::vector<Deletion> deleted;
    };
    // Each case on a meeting of its own: team 1's athlete 1 (12, boy), entered in the long jump of his
    // age at level 4 (twice over for the duplicate), of the next age at level 0 (another age), and in the
    // final of his age without a place in the heat before it (a next level without a result).
    for (const Case &c :
         {Case{"duplicate", 3, {{u"AtlD37"_qs, 1}}}, Case{"other age", 4, {{u"AtlD37"_qs, 1}, {u"AtlD31"_qs, 2}}},
          Case{"next level", 8, {{u"AtlD37"_qs, 1}, {u"AtlD31"_qs, 1}}}}) {
        SCOPED_TRACE(c.what);
        exec(u"DELETE FROM AtlD20"_qs);
        exec(u"DELETE FROM AtlD30"_qs);
        exec(u"DELETE FROM AtlD37"_qs);
        exec(u"DELETE FROM AtlD31"_qs);
        build().team(1, u"Een"_qs, u"E"_qs);
        const long long a = build().athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        build().entry(a, lj12, 4, 5.10, 0).entry(a, lj13, 0, 4.90, 2).entry(a, lj12, 0, 5.30, 1);
        if (c.check == 3)
            build().entry(a, lj12, 4);
        attempt(a, lj12, 4, 1, "5.10");
        attempt(a, lj13, 0, 1, "4.80");
        attempt(a, lj13, 0, 2, "4.90");
        attempt(a, lj12, 0, 1, "5.30");
        QStringList left = attempts();
        EXPECT_EQ(test().deletions(c.check), (std::vector<Deletion>{c.deleted})) << c.what;
        repair(c.check);
        if (c.check == 4)
            left = {key(a, lj12, 4, "5.10"), key(a, lj12, 0, "5.30")};
        if (c.check == 8)
            left.removeAll(key(a, lj12, 0, "5.30"));
        EXPECT_EQ(attempts(), left);
    }

    // Two athletes share number 5; the second (13) takes number 6 and his long jump of 13 with its attempts.
    exec(u"DELETE FROM AtlD30"_qs);
    exec(u"DELETE FROM AtlD37"_qs);
    exec(u"DELETE FROM AtlD31"_qs);
    build().athlete(1, 5, u"Jan"_qs, u"Botha"_qs, u"S"_qs, 12);
    build().athlete(1, 5, u"Piet"_qs, u"Smit"_qs, u"S"_qs, 13);
    build().entry(1005, lj12, 0, 5.0, 1).entry(1005, lj13, 0, 5.5, 1);
    attempt(1005, lj12, 0, 1, "5.00");
    attempt(1005, lj13, 0, 1, "5.50");
    EXPECT_TRUE(test().deletions(14).empty());
    EXPECT_EQ(test().repair(14).rows, 3) << "Piet's row, his entry and its attempt";
    EXPECT_EQ(attempts(), (QStringList{key(1005, lj12, 0, "5.00"), key(1006, lj13, 0, "5.50")}));

    // Piet of team 9, which does not exist, goes with his entry and its attempts; Jan keeps all of his,
    // though Piet's row in AtlD30 has the row number of Jan's long jump of 13 in AtlD37.
    exec(u"DELETE FROM AtlD30"_qs);
    exec(u"DELETE FROM AtlD37"_qs);
    exec(u"DELETE FROM AtlD31"_qs);
    const long long jan = build().athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    const long long piet = build().athlete(9, 1, u"Piet"_qs, u"Nel"_qs, u"S"_qs, 12);
    build().entry(jan, lj12, 0, 5.10, 2).entry(jan, lj13, 0, 4.90, 1).entry(piet, lj12, 0, 5.30, 1);
    ASSERT_EQ(
        dovrin::test::queryRows(m_folder.file(u"Kvd00.mdb"_qs), u"SELECT rowid FROM AtlD30 WHERE Naam = 'Piet'"_qs),
        dovrin::test::queryRows(m_folder.file(u"Kvd00.mdb"_qs),
                                u"SELECT rowid FROM AtlD37 WHERE Nommer = %1 AND Tnom = %2"_qs.arg(jan).arg(lj13)));
    attempt(jan, lj12, 0, 1, "5.10");
    attempt(jan, lj13, 0, 1, "4.90");
    attempt(piet, lj12, 0, 1, "5.20");
    attempt(piet, lj12, 0, 2, "5.30");
    EXPECT_EQ(test().deletions(2), (std::vector<Deletion>{{u"AtlD30"_qs, 1}, {u"AtlD37"_qs, 1}, {u"AtlD31"_qs, 2}}));
    repair(2);
    EXPECT_EQ(attempts(), (QStringList{key(jan, lj12, 0, "5.10"), key(jan, lj13, 0, "4.90")}));
}

TEST_F(Checks, DuplicateEntriesKeepTheRowWithAResult)
{
    build().team(5, u"Vyf"_qs, u"V"_qs);
    const long long a = build().athlete(5, 7, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    const int e = event(12, false);
    build().entry(a, e, 4).entry(a, e, 4).entry(a, e, 4, 12.5, 2).entry(a, e, 0).entry(5008, e, 4);
    // Rows whose level is empty never repeat one another.
    exec(
        u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Pres, Plek) VALUES (5009, 7, NULL, 0, 0), (5009, 7, NULL, 0, 0)"_qs);

    EXPECT_EQ(count(3), 2);
    const std::vector<QStringList> expected(2, QStringList{u"Jan"_qs, u"Smit"_qs, u"S"_qs, u"12"_qs, u"100m o12"_qs});
    EXPECT_EQ(rows(3), expected);
    repair(3);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Uvlak"_qs, u"Pres"_qs}),
              (QStringList{u"5007|4|12.5"_qs, u"5007|0|0.0"_qs, u"5008|4|0.0"_qs, u"5009|<null>|0.0"_qs,
                           u"5009|<null>|0.0"_qs}));
    EXPECT_EQ(count(3), 0);
}

TEST_F(Checks, EntriesOfAnotherAgeOrGender)
{
    build().team(3, u"Drie"_qs, u"D"_qs);
    const long long boy = build().athlete(3, 12, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 14);
    build().entry(boy, event(14, false)).entry(boy, event(15, false)).entry(boy, 0);
    const long long girl = build().athlete(3, 13, u"Sara"_qs, u"Nel"_qs, u"M"_qs, 12);
    build().entry(girl, event(12, false)).entry(girl, event(12, false, true)).entry(girl, event(12, true));
    exec(u"INSERT INTO AtlD30 (Nommer, SpanNo, Span, Naam, Van, SM, Oud) VALUES (14, 3, '', 'X', 'Y', NULL, NULL)"_qs);
    build().entry(3014, event(13, true));

    EXPECT_EQ(count(4), 1);
    EXPECT_EQ(rows(4, Language::English),
              (std::vector<QStringList>{{u"Jan"_qs, u"Smit"_qs, u"S"_qs, u"14"_qs, u"100m"_qs, u"S"_qs, u"15"_qs}}));
    EXPECT_EQ(count(5), 2);
    EXPECT_EQ(rows(5).size(), 2u);
    EXPECT_EQ(rows(5)[1][4], u"Verspring"_qs);
    EXPECT_EQ(test().list(5, Language::English).headings.last(), u"OAge"_qs);

    repair(4);
    repair(5);
    EXPECT_EQ(
        dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs}),
        (QStringList{u"3012|"_qs + QString::number(event(14, false)), u"3012|0"_qs,
                     u"3013|"_qs + QString::number(event(12, true)), u"3014|"_qs + QString::number(event(13, true))}));
    EXPECT_EQ(count(4), 0);
    EXPECT_EQ(count(5), 0);
}

TEST_F(Checks, EntriesOffTheProgrammeOrWithoutAnAthlete)
{
    build().team(1, u"Een"_qs, u"E"_qs);
    const long long a = build().athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    const int on = event(12, false), off = event(12, false, true);
    build().entry(a, on).entry(a, off).entry(999, on).entry(2001, 77);
    EXPECT_EQ(count(6), 0); // no programme: nothing counts
    build().item(1, on).item(2, 777);

    EXPECT_EQ(count(6), 2);
    EXPECT_EQ(rows(6), (std::vector<QStringList>{{u"Jan"_qs, u"Smit"_qs, u"S"_qs, u"12"_qs, u"Verspring o12"_qs}}));
    EXPECT_EQ(count(7), 2);
    EXPECT_EQ(rows(7, Language::English),
              (std::vector<QStringList>{{u"100m o12"_qs, u"S"_qs, u"12"_qs}, {QString(), QString(), QString()}}));
    repair(6);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs}), (QStringList{u"1001"_qs, u"999"_qs}));
    repair(7);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs}), QStringList{u"1001"_qs});
}

TEST_F(Checks, AFractionInAnEntryNumberNamesNoAthlete)
{
    build().team(1, u"Een"_qs, u"E"_qs);
    const long long a = build().athlete(1, 3, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    const int on = event(12, false);
    build().item(1, on).entry(a, on);
    exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak) VALUES (1003.5, %1, 0)"_qs.arg(on));
    EXPECT_EQ(count(7), 1);
    // Nor is it the athlete's entry in another age group or of the other gender.
    exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak) VALUES (1003.5, %1, 0)"_qs.arg(event(14, true)));
    EXPECT_EQ(count(4), 0);
    EXPECT_EQ(count(5), 0);
}

TEST_F(Checks, NextLevelWithoutAPlaceBefore)
{
    build().team(1, u"Een"_qs, u"E"_qs);
    const long long a = build().athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    const int e = event(12, false);
    build().entry(a, e, 0, 11.9, 1).entry(a, e, 2, 12.1, 0).entry(a, e, 4, 12.3, 0);
    const long long b = build().athlete(1, 2, u"Piet"_qs, u"Nel"_qs, u"S"_qs, 12);
    build().entry(b, e, 0).entry(b, e, 4, 12.0, 3);
    exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Pres, Plek) VALUES (1003, ?, 0, 0, 0), (1003, ?, 4, 0, NULL)"_qs,
         {e, e});

    EXPECT_EQ(count(8), 2);
    EXPECT_EQ(rows(8).front(),
              (QStringList{u"Jan"_qs, u"Smit"_qs, u"S"_qs, u"12"_qs, u"100m o12"_qs, u"11.9"_qs, u"12.1"_qs}));
    repair(8);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Uvlak"_qs}),
              (QStringList{u"1001|4"_qs, u"1002|0"_qs, u"1002|4"_qs, u"1003|0"_qs, u"1003|4"_qs}));
}

TEST_F(Checks, ProgrammeItems)
{
    const int e = event(12, false), relay = 900, lonely = event(13, false);
    build().team(1, u"Een"_qs, u"E"_qs).relay(1, relay);
    build().entry(1001, e, 4);
    // A relay item with relay entries is entered; deleting it would lose them.
    build().item(1, e, 4, u"09:00"_qs).item(2, relay).item(3, lonely, 2, u"10:00"_qs).item(4, 2999).item(5, 3000);
    EXPECT_EQ(count(9), 3);
    EXPECT_EQ(rows(9).front(), (QStringList{u"3"_qs, u" "_qs, u"100m o13"_qs}));
    EXPECT_EQ(count(10), 1);
    EXPECT_EQ(rows(10), (std::vector<QStringList>{{u"5"_qs, u" "_qs}}));
    repair(10);
    EXPECT_EQ(count(10), 0);
    repair(9);
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Nommer"_qs}), (QStringList{u"1"_qs, u"2"_qs}));
}

TEST_F(Checks, RelayEntriesAloneMakeTheEmptyFinalStandOut)
{
    const int relayA = 900, relayB = 901, relayC = 902, empty = event(13, false);
    build().team(1, u"Een"_qs, u"E"_qs).relay(1, relayA).relay(1, relayB, 0, 50.1).relay(1, relayC);
    build().item(1, relayA).item(2, relayB).item(3, relayC).item(4, empty, 0, u"10:00"_qs);
    EXPECT_EQ(count(9), 1);
    EXPECT_EQ(rows(9), (std::vector<QStringList>{{u"4"_qs, u" "_qs, u"100m o13"_qs}}));
    repair(9);
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Nommer"_qs}), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs}));
}

TEST_F(Checks, HeatsWithoutAFinal)
{
    // As the programme is built: the finals first, the rounds added after them with higher numbers,
    // and last a final put in by hand in a gap of the numbers.
    const int a = event(12, false), b = event(13, false), c = event(14, false), d = event(15, false),
              e = event(12, true);
    build()
        .item(9, a, 0, u"09:00"_qs)
        .item(10, b, 1, u"09:30"_qs) // final on time placing
        .item(14, a, 2, u"10:00"_qs)
        .item(15, b, 4, u"10:30"_qs)
        .item(16, c, 4, u"11:00"_qs) // heats are rounds too
        .item(17, d, 3, u"11:30"_qs, 2)
        .item(18, d, 2, u"12:00"_qs, 3)
        .item(11, event(13, true), 5, u"12:20"_qs) // a B competition and a pentathlon lead to no final
        .item(13, event(14, true, true), 7, u"12:40"_qs)
        .item(12, e, 0, u"13:00"_qs);
    // The rounds' draw settings differ, so that the final shows whose it took.
    exec(u"UPDATE AtlD40 SET Tracks = 6, Athletes = 12, Places = 3, Times = 0 WHERE Nommer = 16"_qs);
    exec(u"UPDATE AtlD40 SET Tracks = 8, Athletes = 24, Places = 2, Times = 2 WHERE Nommer = 17"_qs);
    exec(u"UPDATE AtlD40 SET Tracks = 8, Athletes = 16, Places = 4, Times = 0 WHERE Nommer = 18"_qs);
    EXPECT_EQ(count(12), 3);
    QStringList listed;
    for (const QStringList &row : rows(12, Language::English))
        listed << row.front();
    EXPECT_EQ(listed, (QStringList{u"16"_qs, u"17"_qs, u"18"_qs}));

    const RepairReport report = test().repair(12);
    EXPECT_EQ(count(12), 0);
    // One final per event, numbered after the highest item, at the time of the last stored item.
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Nommer"_qs, u"TabVerw"_qs, u"UFvlak"_qs, u"Tyd"_qs, u"HE"_qs}).mid(10),
              (QStringList{u"19|"_qs + QString::number(c) + u"|0|13:00|E"_qs,
                           u"20|"_qs + QString::number(d) + u"|0|13:00|E"_qs}));
    // Each on the day of its event's last round, with a blank sub-item and that round's draw setting:
    // a programme of several days prints it after its rounds.
    EXPECT_EQ(dump(u"AtlD40"_qs,
                   {u"Nommer"_qs, u"Sub"_qs, u"Draws"_qs, u"Tracks"_qs, u"Athletes"_qs, u"Places"_qs, u"Times"_qs})
                  .mid(10),
              (QStringList{u"19| |1|6|12|3|0"_qs, u"20| |3|8|16|4|0"_qs}));
    ASSERT_EQ(report.added.size(), 2u);
    EXPECT_EQ(report.added[1].Nommer, 20);
    EXPECT_EQ(report.added[1].TabVerw, d);
    // Adding items to the programme is never preset.
    EXPECT_FALSE(DataTest::rowTexts(12).markAf);
    EXPECT_FALSE(DataTest::rowTexts(12).markEn);
}

TEST_F(Checks, RecordSetsControlDataAndFormat)
{
    build()
        .recordSet(1, u"Skole"_qs, u"S"_qs)
        .recordSet(2, u"Provinsie"_qs, u"P"_qs)
        .recordSet(3, u"Oud"_qs, u"O"_qs, false);
    build().record(2, 1, 10.5, u"Jan"_qs);
    EXPECT_EQ(count(11), 1);
    EXPECT_EQ(rows(11, Language::English),
              (std::vector<QStringList>{{u"Skole"_qs, u"S"_qs, u"Yes"_qs, u"0"_qs},
                                        {u"Provinsie"_qs, u"P"_qs, u"Yes"_qs, u"1"_qs},
                                        {u"Oud"_qs, u"O"_qs, u"No"_qs, u"0"_qs}}));
    repair(11);
    EXPECT_EQ(test().test(11).kind, Kind::Ok);

    build().settings(u"Aantplk"_qs, 2).settings(u"Agp"_qs, 0);
    EXPECT_EQ(count(13), 2);
    EXPECT_EQ(rows(13), (std::vector<QStringList>{{u"Aantal plekpunte < 3"_qs}, {u"Aantal Groepe < 1"_qs}}));
    repair(13);
    EXPECT_EQ(dump(u"AtlD00"_qs, {u"Aantplk"_qs, u"Agp"_qs}), QStringList{u"3|1"_qs});
    EXPECT_EQ(test().test(13).kind, Kind::Ok);
    // Without a record nothing can be stored, and the check keeps saying so.
    exec(u"DELETE FROM AtlD00"_qs);
    repair(13);
    EXPECT_EQ(count(13), 2);

    exec(u"DROP TABLE AtlD31"_qs);
    meeting().forgetLayout();
    EXPECT_EQ(test().test(15).kind, Kind::Old);
}

TEST_F(Checks, DuplicateNumbersGetFreeNumbersOfTheirTeam)
{
    build().team(5, u"Vyf"_qs, u"V"_qs).team(6, u"Ses"_qs, u"S"_qs);
    build().athlete(5, 7, u"Jan"_qs, u"Botha"_qs, u"S"_qs, 12);
    build().athlete(5, 7, u"Piet"_qs, u"Smit"_qs, u"S"_qs, 13);
    build().athlete(5, 3, u"Anna"_qs, u"Botha"_qs, u"M"_qs, 12);
    build().athlete(5, 3, u"Sara"_qs, u"Smit"_qs, u"M"_qs, 12);
    build().athlete(5, 12, u"Koos"_qs, u"Nel"_qs, u"S"_qs, 12);
    build().entry(5007, event(12, false)).entry(5007, event(13, false)).entry(5003, event(12, true));
    // Team 6 has 999 taken: the renumbered athlete takes the lowest free number instead.
    build().athlete(6, 999, u"A"_qs, u"A"_qs, u"S"_qs, 12);
    build().athlete(6, 1, u"B"_qs, u"B"_qs, u"S"_qs, 12);
    build().athlete(6, 1, u"C"_qs, u"C"_qs, u"S"_qs, 12);

    EXPECT_EQ(count(14), 3);
    EXPECT_EQ(rows(14).front(), (QStringList{u"Anna, Botha (M-12)"_qs, u"Sara, Smit (M-12)"_qs, u"Vyf"_qs}));
    repair(14);
    EXPECT_EQ(count(14), 0);
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs, u"Nommer"_qs}),
              (QStringList{u"Jan|7"_qs, u"Piet|14"_qs, u"Anna|3"_qs, u"Sara|13"_qs, u"Koos|12"_qs, u"A|999"_qs,
                           u"B|1"_qs, u"C|2"_qs}));
    // Entries follow the athlete their event fits; a shared event stays with the first.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs}), (QStringList{u"5007"_qs, u"5014"_qs, u"5013"_qs}));
}

TEST_F(Checks, AFailedRepairLeavesTheFileAsItWas)
{
    build().team(1, u"A"_qs, u"A"_qs).team(2, u"B"_qs, u"B"_qs).team(3, u"C"_qs, u"C"_qs);
    failDeletes(u"AtlD20"_qs, u"OLD.Nommer = 3"_qs);
    EXPECT_THROW(repair(1), db::Error);
    EXPECT_EQ(rowsOf(u"AtlD20"_qs), 3);
    // A test that cannot read its table says so instead of a count.
    exec(u"DROP TABLE AtlD20"_qs);
    meeting().forgetLayout();
    EXPECT_EQ(DataTest(meeting(), m_data.events()).test(1).kind, Kind::Failed);
}

TEST_F(Checks, RemovalOfAllResults)
{
    build().team(1, u"A"_qs, u"A"_qs).entry(1001, 5, 0, 11.3, 1).relay(1, 9, 0, 50.1).item(1, 5);
    exec(u"UPDATE AtlD37 SET Been = 2, Baan = 5, Pnt = 8, Rk = 'S', Tpnt = 700, Wind = 1.2"_qs);
    exec(u"UPDATE AtlD40 SET Invoer = 'X'"_qs);
    removeAllResults(meeting());
    removeAllResults(meeting());
    EXPECT_EQ(dump(u"AtlD37"_qs,
                   {u"Been"_qs, u"Baan"_qs, u"Pres"_qs, u"Plek"_qs, u"Pnt"_qs, u"Tpnt"_qs, u"Wind"_qs, u"Rk"_qs}),
              QStringList{u"2|5|0.0|0|0.0|0.0|0.0| "_qs});
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Pres"_qs, u"Rk"_qs}), QStringList{u"0.0| "_qs});
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Invoer"_qs}), QStringList{u" "_qs});

    exec(u"UPDATE AtlD37 SET Pres = 9"_qs);
    exec(u"CREATE TRIGGER forced BEFORE UPDATE ON AtlD40 BEGIN SELECT RAISE(ABORT, 'forced'); END"_qs);
    EXPECT_THROW(removeAllResults(meeting()), db::Error);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Pres"_qs}), QStringList{u"9.0"_qs});
}
