/*
 * Checks the numbering, saving, editing and deleting of teams against a real meeting database. The
 * tests seed rows with MeetingBuilder or SQL, call the domain functions, and compare the table
 * with dump(), which gives each row as its fields joined by a bar. An input built from scratch
 * adds a team. An input made by teamInputFrom from a loaded team edits that team's row, and it
 * must be made before another program's change if the test is to see a clash.
 */
#include "entries/tests/fixture.h"

#include "entries/domain/relays.h"
#include "entries/domain/teams.h"

using namespace dovrin;
using namespace dovrin::entries;
using namespace dovrin::entries::testing;

using Teams = EntriesTest;

namespace {

/// A new team as typed.
TeamInput input(const QString &name, const QString &abbreviation, const QString &handicap = u"1"_qs)
{
    // Nothing here ties the input to a stored row, so saveTeam treats it as a new team and chooses
    // its number itself.
    TeamInput t;
    t.name = name;
    t.abbreviation = abbreviation;
    t.handicap = handicap;
    return t;
}

} // namespace

TEST_F(Teams, NumbersFromOneAboveTheHighest)
{
    EXPECT_EQ(nextTeamNumber(loadTeams(meeting())), 1);
    // The gap between 2 and 7 is not filled: the next number is 7 + 1 = 8.
    test::MeetingBuilder(meeting()).team(1, u"B"_qs, u"B"_qs).team(2, u"C"_qs, u"C"_qs).team(7, u"A"_qs, u"A"_qs);
    auto teams = loadTeams(meeting());
    EXPECT_EQ(nextTeamNumber(teams), 8);
    ASSERT_EQ(teams.size(), 3u);
    EXPECT_EQ(teams.front().Naam, u"A"_qs); // name order
    // With 7 gone the highest number is 2, so the next is 3. The number of a deleted team can
    // therefore come into use again.
    deleteTeam(meeting(), 7);
    EXPECT_EQ(nextTeamNumber(loadTeams(meeting())), 3);
}

TEST_F(Teams, SavesTrimmedAndCutNamesAndTheDetailsAsTyped)
{
    // The name is trimmed first and then cut to 25 characters, which ends it at "Riebeec"; the
    // abbreviation is cut to 6. The handicap "1,5" is stored as 1.0 because the number ends at the
    // comma.
    TeamInput t = input(u"  Hoërskool Jan van Riebeeck en Seuns  "_qs, u" ABCDEFGH "_qs, u"1,5"_qs);
    // The details are not trimmed, so these spaces must come back in the dump.
    t.Kleure = u" Blou "_qs;
    t.Bestuurder = u"Mnr. Botha"_qs;
    EXPECT_EQ(saveTeam(meeting(), t, nullptr).result, TeamSaveResult::Saved);
    EXPECT_EQ(dump(u"AtlD20"_qs,
                   {u"Nommer"_qs, u"Naam"_qs, u"Afkort"_qs, u"SM"_qs, u"Vrgee"_qs, u"Kleure"_qs, u"Bestuurder"_qs}),
              QStringList{u"1|Hoërskool Jan van Riebeec|ABCDEF|S|1.0| Blou |Mnr. Botha"_qs});

    // Saved again: the same row is edited, and letters for the factor store 0, shown as 1.
    t = teamInputFrom(loadTeams(meeting()).front());
    t.name = u"Grey"_qs;
    t.handicap = u"abc"_qs;
    EXPECT_EQ(saveTeam(meeting(), t, nullptr).result, TeamSaveResult::Saved);
    const auto teams = loadTeams(meeting());
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_EQ(teams[0].Vrgee, 0);
    EXPECT_EQ(teams[0].handicapText(), u"1"_qs);
}

TEST_F(Teams, AStoredTeamWithoutANumberIsNotSaved)
{
    test::MeetingBuilder(meeting()).team(0, u"Nul"_qs, u"N"_qs);
    TeamInput t = teamInputFrom(loadTeams(meeting()).front());
    // The input does point at a stored row, so the refusal below comes from the number 0 and not
    // from a row that could not be found.
    ASSERT_GT(t.rowId, 0);
    t.name = u"Grey"_qs;
    EXPECT_EQ(saveTeam(meeting(), t, nullptr).result, TeamSaveResult::NoTeam);
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Nommer"_qs, u"Naam"_qs}), QStringList{u"0|Nul"_qs});
}

TEST_F(Teams, EveryDetailIsStoredInItsOwnFieldOnAddAndOnEdit)
{
    // Each detail typed differently, so that one stored in another's field shows.
    const struct {
        // A pointer to the member lets one loop fill, read back and change each box beside the
        // column it belongs to.
        QString TeamInput::*box;
        QString field, added, edited;
    } details[] = {
        {&TeamInput::Kleure, u"Kleure"_qs, u"Blou"_qs, u"Groen"_qs},
        {&TeamInput::Plek, u"Plek"_qs, u"Bloemfontein"_qs, u"Welkom"_qs},
        {&TeamInput::Adres1, u"Adres1"_qs, u"Posbus 12"_qs, u"Posbus 40"_qs},
        {&TeamInput::Adres2, u"Adres2"_qs, u"Brandwag"_qs, u"Dagbreek"_qs},
        {&TeamInput::Pkode, u"Pkode"_qs, u"9301"_qs, u"9460"_qs},
        {&TeamInput::Tel, u"Tel"_qs, u"051 123"_qs, u"057 352"_qs},
        {&TeamInput::Self, u"Self"_qs, u"082 555"_qs, u"083 777"_qs},
        {&TeamInput::Bestuurder, u"Bestuurder"_qs, u"Mnr. Botha"_qs, u"Mev. Nel"_qs},
        {&TeamInput::Epos, u"Epos"_qs, u"sport@grey.za"_qs, u"atletiek@grey.za"_qs},
        {&TeamInput::Fax, u"Fax"_qs, u"051 124"_qs, u"057 353"_qs},
    };
    // The three lists grow in the same order, so the joined values line up with the columns that
    // dump() is asked for.
    QStringList fields, added, edited;
    TeamInput t = input(u"Grey"_qs, u"GR"_qs);
    for (const auto &d : details) {
        fields << d.field;
        added << d.added;
        edited << d.edited;
        t.*d.box = d.added;
    }
    ASSERT_EQ(saveTeam(meeting(), t, nullptr).result, TeamSaveResult::Saved);
    EXPECT_EQ(dump(u"AtlD20"_qs, fields), QStringList{added.join(u'|')});

    // Every box changed on the screen of the stored team.
    t = teamInputFrom(loadTeams(meeting()).front());
    for (const auto &d : details) {
        // Loading is checked by itself here. Two fields swapped both on loading and on saving
        // would otherwise cancel out and go unseen.
        EXPECT_EQ(t.*d.box, d.added) << d.field.toStdString();
        t.*d.box = d.edited;
    }
    ASSERT_EQ(saveTeam(meeting(), t, nullptr).result, TeamSaveResult::Saved);
    EXPECT_EQ(dump(u"AtlD20"_qs, fields), QStringList{edited.join(u'|')});
}

TEST_F(Teams, RefusesEmptyOrBlankNames)
{
    struct Case {
        QString name, abbreviation;
        TeamSaveResult result;
    } cases[] = {
        {u""_qs, u"A"_qs, TeamSaveResult::NoName},
        {u"   "_qs, u"A"_qs, TeamSaveResult::NoName},
        {u"Grey"_qs, u""_qs, TeamSaveResult::NoAbbreviation},
        {u"Grey"_qs, u"  "_qs, TeamSaveResult::NoAbbreviation},
    };
    for (const Case &c : cases)
        EXPECT_EQ(saveTeam(meeting(), input(c.name, c.abbreviation), nullptr).result, c.result);
    // A refused save must not leave a half-filled row behind.
    EXPECT_TRUE(dump(u"AtlD20"_qs, {u"Nommer"_qs}).isEmpty());
}

TEST_F(Teams, TwoProgramsAddingTeamsAtOnceGetTheirOwnNumbers)
{
    test::MeetingBuilder(meeting()).team(3, u"Alpha"_qs, u"A"_qs);
    // A second connection to the same file stands for the other program.
    auto other = m_folder.open(u"Kvd00.mdb"_qs);
    // Both loaded the list with team 3 only; each adds a team.
    const TeamSave ours = saveTeam(meeting(), input(u"Bravo"_qs, u"B"_qs), nullptr);
    // The number is taken from the table at the time of saving: ours finds 3 as the highest and
    // gets 4, theirs then finds 4 and gets 5.
    const TeamSave theirs = saveTeam(*other, input(u"Charlie"_qs, u"C"_qs), nullptr);
    EXPECT_EQ(ours.Nommer, 4);
    EXPECT_EQ(theirs.Nommer, 5);
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Nommer"_qs, u"Naam"_qs}),
              (QStringList{u"3|Alpha"_qs, u"4|Bravo"_qs, u"5|Charlie"_qs}));
}

TEST_F(Teams, ASaveWritesOnlyWhatTheUserChangedAndAsksAboutTheirChanges)
{
    test::MeetingBuilder(meeting()).team(1, u"Alpha"_qs, u"A"_qs);
    meeting().exec(u"UPDATE AtlD20 SET Kleure = 'Rooi', Bestuurder = 'Mev. Nel'"_qs);
    // The input keeps the values as loaded, here Rooi and Mev. Nel. Saving compares these with
    // what was typed and with what is on file, and so can tell who changed what.
    TeamInput ours = teamInputFrom(loadTeams(meeting()).front());
    // Meanwhile another program corrects the colours and the manager.
    auto other = m_folder.open(u"Kvd00.mdb"_qs);
    other->exec(u"UPDATE AtlD20 SET Kleure = 'Blou', Bestuurder = 'Mnr. Botha'"_qs);

    ours.Tel = u"051 123"_qs;
    ours.Kleure = u"Groen"_qs; // changed by both: nothing is written until the user chooses
    const QStringList fields{u"Kleure"_qs, u"Bestuurder"_qs, u"Tel"_qs};
    // With no choice given, a clash holds back the whole save: the telephone stays null too,
    // although nobody else touched it.
    const TeamSave clash = saveTeam(meeting(), ours, nullptr);
    ASSERT_EQ(clash.result, TeamSaveResult::Conflicts);
    ASSERT_EQ(clash.conflicts.size(), 1u);
    EXPECT_EQ(clash.conflicts[0].field, u"Kleure"_qs);
    EXPECT_EQ(clash.conflicts[0].onFile.toString(), u"Blou"_qs);
    EXPECT_EQ(dump(u"AtlD20"_qs, fields), QStringList{u"Blou|Mnr. Botha|<null>"_qs});

    // Keeping theirs writes only the telephone; the manager, which only they changed, stays theirs.
    EXPECT_EQ(saveTeam(meeting(), ours, nullptr, db::OnConflict::KeepTheirs).result, TeamSaveResult::Saved);
    EXPECT_EQ(dump(u"AtlD20"_qs, fields), QStringList{u"Blou|Mnr. Botha|051 123"_qs});
    // The same input is used again without reloading. Overwrite settles only the clash: the colour
    // becomes Groen, but the manager was not edited here and stays Mnr. Botha.
    EXPECT_EQ(saveTeam(meeting(), ours, nullptr, db::OnConflict::Overwrite).result, TeamSaveResult::Saved);
    EXPECT_EQ(dump(u"AtlD20"_qs, fields), QStringList{u"Groen|Mnr. Botha|051 123"_qs});
}

TEST_F(Teams, DeleteTakesAthletesEntriesAndRelaysOfThatTeamOnly)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(6, u"Six"_qs, u"6"_qs).team(7, u"Seven"_qs, u"7"_qs).team(8, u"Eight"_qs, u"8"_qs);
        b.athlete(7, 1, u"A"_qs, u"A"_qs, u"S"_qs, 12);
        b.athlete(7, 2, u"B"_qs, u"B"_qs, u"M"_qs, 12);
        b.athlete(6, 1, u"C"_qs, u"C"_qs, u"S"_qs, 12);
        b.athlete(8, 1, u"D"_qs, u"D"_qs, u"S"_qs, 12);
        // An entry's number is the team number times 1000 plus the athlete's, so team 7 owns 7000
        // to 7999. Both ends of that range are entered, with 6999 and 8000 just outside it. 7000
        // and 7999 have no athlete row and must go all the same.
        b.entry(6999, 1).entry(7000, 1).entry(7001, 1, 0, 12.5, 1).entry(7999, 2).entry(8000, 1).entry(8001, 1);
        b.relay(7, 3).relay(6, 3).relay(8, 3);
    }

    deleteTeam(meeting(), 7);
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Nommer"_qs}), (QStringList{u"6"_qs, u"8"_qs}));
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"SpanNo"_qs}), (QStringList{u"6"_qs, u"8"_qs}));
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs}), (QStringList{u"6999"_qs, u"8000"_qs, u"8001"_qs}));
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs}), (QStringList{u"6"_qs, u"8"_qs}));
}
