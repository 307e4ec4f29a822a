/*
 * Tests how team contacts in AtlD20 are read and saved while another program edits the same rows,
 * and how a selection list is mailed to each marked team. The contact tests pass a save both the
 * contacts as shown and as edited, then compare the stored rows. The mail tests build a selection
 * by hand and run it through mailTeamLists, which writes a list file per team below a temporary
 * folder and gives it to a fake hand-off. That fake keeps the command lines in calls, and the
 * tests check these, the attached files and the summary text.
 */
#include "utilities/tests/fixture.h"
#include "utilities/tests/teamfixture.h"

#include "common/testing/doclines.h"
#include "common/testing/filesizelimit.h"
#include "utilities/domain/teammail.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace dovrin;
using namespace dovrin::utilities;
using namespace dovrin::utilities::testing;

namespace {

// Team numbers run against the name order: Bravo is Nommer 1 but index 1 of the contacts read,
// Alfa is Nommer 2 but index 0. The rows also cover the three states of an address: filled, blanks
// alone and Null.
class ContactsTest : public UtilitiesTest {
protected:
    ContactsTest()
    {
        build()
            .team(1, u"Bravo"_qs, u"BRA"_qs)
            .team(2, u"Alfa"_qs, u"ALF"_qs)
            .team(3, u"Charlie"_qs, u"CHA"_qs)
            .commit();
        exec(u"UPDATE AtlD20 SET Bestuurder = 'Mnr Botha', Tel = '012', Epos = 'b@x.za' WHERE Nommer = 1"_qs);
        exec(u"UPDATE AtlD20 SET Bestuurder = NULL, Tel = NULL, Epos = '   ' WHERE Nommer = 2"_qs);
        exec(u"UPDATE AtlD20 SET Bestuurder = 'Me Cele', Tel = NULL, Epos = NULL WHERE Nommer = 3"_qs);
    }
    // Rows come back in Nommer order, fields joined by "|" and Null written as <null>, so a test
    // can tell a Null from an emptied field.
    QStringList stored() const
    {
        return dump(u"AtlD20"_qs, {u"Nommer"_qs, u"Naam"_qs, u"Afkort"_qs, u"Bestuurder"_qs, u"Tel"_qs, u"Epos"_qs});
    }
};

TEST_F(ContactsTest, ReadInNameOrderAndMarkedOnlyWithAnAddress)
{
    const auto teams = readTeamContacts(meeting());
    ASSERT_EQ(teams.size(), 3u);
    EXPECT_EQ(teams[0].Naam, u"Alfa"_qs);
    EXPECT_EQ(teams[0].Bestuurder, QString()); // Null shows empty
    EXPECT_FALSE(teams[0].markedAtOpening()) << "blanks alone are no address";
    EXPECT_EQ(teams[1].Epos, u"b@x.za"_qs);
    EXPECT_TRUE(teams[1].markedAtOpening());
    // Charlie's Epos is Null, the other way to have no address besides Alfa's blanks.
    EXPECT_FALSE(teams[2].markedAtOpening());
}

TEST_F(ContactsTest, SavesOnlyChangedContactFieldsAndLeavesNullsAndOtherProgramsWork)
{
    // The save compares edited with shown to find what the user changed, so shown has to stay as
    // it was read.
    const auto shown = readTeamContacts(meeting());
    auto edited = shown;
    edited[1].Tel = u"021 555"_qs; // Bravo
    edited[2].Bestuurder = QString(); // Charlie's manager emptied
    edited[1].Naam = u"Anders"_qs; // never written
    edited[1].Afkort = u"AND"_qs;
    // Another program changes a field we did not touch.
    exec(u"UPDATE AtlD20 SET Epos = 'nuut@x.za' WHERE Nommer = 1"_qs);

    // Bravo's Epos on file no longer matches shown, but the user did not edit it, so it is no
    // conflict and the other program's value stays.
    const ContactsSave r = saveTeamContacts(meeting(), shown, edited);
    EXPECT_TRUE(r.saved);
    EXPECT_TRUE(r.conflicts.empty());
    // Nulls shown as empty and left as they were stay Null; an emptied field is "".
    EXPECT_EQ(stored(),
              (QStringList{u"1|Bravo|BRA|Mnr Botha|021 555|nuut@x.za"_qs, u"2|Alfa|ALF|<null>|<null>|   "_qs,
                           u"3|Charlie|CHA||<null>|<null>"_qs}));
}

TEST_F(ContactsTest, AConflictWritesNothingUntilAnsweredAndAGoneTeamSparesTheOthers)
{
    const auto shown = readTeamContacts(meeting());
    auto edited = shown;
    // Alfa's edit clashes with nothing. It is here to show that a conflict in Bravo holds it back
    // as well.
    edited[0].Epos = u"alfa@x.za"_qs;
    edited[1].Tel = u"021"_qs;
    // Tel now has three values: 012 as shown, 044 on file and 021 as edited. That makes it a
    // conflict.
    exec(u"UPDATE AtlD20 SET Tel = '044' WHERE Nommer = 1"_qs);
    const QStringList before = stored();

    ContactsSave r = saveTeamContacts(meeting(), shown, edited);
    EXPECT_FALSE(r.saved);
    ASSERT_EQ(r.conflicts.size(), 1u);
    EXPECT_EQ(r.conflicts[0].field, u"Tel"_qs);
    EXPECT_EQ(r.conflicts[0].onFile.toString(), u"044"_qs);
    EXPECT_EQ(r.conflictTeams, std::vector<int>{1});
    EXPECT_EQ(stored(), before) << "rolled back whole, Alfa's address too";

    // The same shown and edited lists go in again, now with an answer. Bravo keeps 044 from the
    // file, and Alfa's address, held back before, is written.
    r = saveTeamContacts(meeting(), shown, edited, db::OnConflict::KeepTheirs);
    EXPECT_TRUE(r.saved);
    EXPECT_EQ(stored()[0], u"1|Bravo|BRA|Mnr Botha|044|b@x.za"_qs);
    EXPECT_EQ(stored()[1], u"2|Alfa|ALF|<null>|<null>|alfa@x.za"_qs);

    // Alfa's row disappears while the edited list still holds a new address for it.
    exec(u"DELETE FROM AtlD20 WHERE Nommer = 2"_qs);
    edited[0].Epos = u"weer@x.za"_qs;
    edited[2].Tel = u"031"_qs;
    r = saveTeamContacts(meeting(), shown, edited, db::OnConflict::Overwrite);
    EXPECT_TRUE(r.saved);
    // goneTeams holds positions in the list passed in, not team numbers: Alfa is Nommer 2 but
    // index 0. Its missing row does not undo the save, so Bravo gets 021 over 044 and Charlie gets
    // 031.
    EXPECT_EQ(r.goneTeams, std::vector<int>{0});
    EXPECT_EQ(stored(), (QStringList{u"1|Bravo|BRA|Mnr Botha|021|b@x.za"_qs, u"3|Charlie|CHA|Me Cele|031|<null>"_qs}));
}

// One hand-off as the fake received it; no program is started.
struct Call {
    QString program;
    QStringList arguments;
};

class TeamMailTest : public ::testing::Test {
protected:
    TeamMailTest()
    {
        c = districtTeamContext(data.path());
        // The rows differ in team and surname alone, so those two show whose list a row landed in.
        // BRA has two athletes, and DEL is left out for the case of a team without any.
        for (const auto &[team, van] : {std::pair{u"ALF"_qs, u"Smit"_qs},
                                        {u"BRA"_qs, u"Botha"_qs},
                                        {u"BRA"_qs, u"Bosman"_qs},
                                        {u"CHA"_qs, u"Cele"_qs}})
            sel.span.push_back(winnerRow(team, van, u"100m S-13"_qs, 13, u"12.30"_qs));
    }
    // The call is recorded before result is asked, so a hand-off that reports failure still counts
    // in calls. The returned object holds this and must not be used after the fixture is gone.
    office::MailHandOff fake(std::function<bool()> result = [] { return true; })
    {
        return office::MailHandOff([this, result](const QString &p, const QStringList &a) {
            calls.push_back({p, a});
            return result();
        });
    }
    // The path is the argument right after --attach, which must be present.
    QString attachment(const Call &call) const { return call.arguments[call.arguments.indexOf(u"--attach"_qs) + 1]; }

    QTemporaryDir data, temp;
    TeamDocContext c;
    TeamSelection sel;
    std::vector<Call> calls;
};

TEST_F(TeamMailTest, ListOfOneTeamHoldsOnlyItsOwnBlock)
{
    docs::PrintControl printer;
    // Folder x does not exist yet, so printing has to create it.
    const QString path = QDir(temp.path()).filePath(u"x/Spanlys.doc"_qs);
    EXPECT_TRUE(printTeamMailList(printer, c, path, u"Bravo"_qs, u"BRA"_qs, sel).ok());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(
        test::flowLines(*printer.document()),
        (QStringList{u"KV Vizedevu                  Datum: 15/03/2024   09:05"_qs, u"Lys vir span: Bravo (BRA)"_qs,
                     u"Atlete wat gekies is vir die Distrik (DIST) span"_qs, u"Geslag|Oud|Van|Naam|Item|Plek|Prest."_qs,
                     u"M|13|Botha|Jan|100m S-13|1| 12.30"_qs, u"M|13|Bosman|Jan|100m S-13|1| 12.30"_qs}));
    // A team no athlete came from: its title lines and the header row alone.
    printTeamMailList(printer, c, path, u"Delta"_qs, u"DEL"_qs, sel);
    // mid(3) skips the date, team and district lines. The printer is used a second time, and its
    // document must hold nothing of Bravo's list.
    EXPECT_EQ(test::flowLines(*printer.document()).mid(3), QStringList{u"Geslag|Oud|Van|Naam|Item|Plek|Prest."_qs});
}

TEST_F(TeamMailTest, EachMarkedTeamGetsItsOwnListInOneMailToAllItsAddresses)
{
    // This file has the same name as the mailed lists but lies in the context's data folder, so a
    // list written there would replace its text.
    QFile notices(QDir(data.path()).filePath(u"Spanlys.doc"_qs));
    ASSERT_TRUE(notices.open(QIODevice::WriteOnly));
    notices.write("saved notices");
    notices.close();

    // The four address cases: two good ones with blanks around them, blanks alone, one unusable
    // beside one good, and one that starts with a dash like the options on the same command line.
    const std::vector<TeamMailRow> marked{{u"Alfa"_qs, u"ALF"_qs, u" alfa@x.za ; sport@alfa.za"_qs},
                                          {u"Bravo"_qs, u"BRA"_qs, u"   "_qs},
                                          {u"Charlie"_qs, u"CHA"_qs, u"bestuurder; c@x.za"_qs},
                                          {u"Delta"_qs, u"DEL"_qs, u"-x@y.za"_qs}};
    const TeamMailRun run = mailTeamLists(marked, sel, c, u"Kyk asb. na."_qs, temp.path(), fake());

    ASSERT_EQ(calls.size(), 2u);
    // Seven arguments come first: --utf8, --subject and its text, --body and its text, --attach
    // and its path. The addresses follow from index 7.
    EXPECT_EQ(calls[0].arguments.mid(7), (QStringList{u"alfa@x.za"_qs, u"sport@alfa.za"_qs}));
    EXPECT_EQ(calls[1].arguments.mid(7), QStringList{u"c@x.za"_qs});
    for (const Call &call : calls) {
        EXPECT_EQ(call.program, u"xdg-email"_qs);
        EXPECT_EQ(call.arguments.mid(0, 5),
                  (QStringList{u"--utf8"_qs, u"--subject"_qs, u"Spanlys"_qs, u"--body"_qs, u"Kyk asb. na."_qs}));
        EXPECT_TRUE(attachment(call).startsWith(temp.path()));
        EXPECT_TRUE(attachment(call).endsWith(u"/Spanlys.doc"_qs));
    }
    EXPECT_NE(attachment(calls[0]), attachment(calls[1])) << "each team's list in a file of its own";
    QFile alfa(attachment(calls[0])), charlie(attachment(calls[1]));
    ASSERT_TRUE(alfa.open(QIODevice::ReadOnly));
    ASSERT_TRUE(charlie.open(QIODevice::ReadOnly));
    const QByteArray alfaText = alfa.readAll(), charlieText = charlie.readAll();
    EXPECT_TRUE(alfaText.contains("Smit") && !alfaText.contains("Cele"));
    EXPECT_TRUE(charlieText.contains("Cele") && !charlieText.contains("Smit"));
    ASSERT_TRUE(notices.open(QIODevice::ReadOnly));
    EXPECT_EQ(notices.readAll(), "saved notices") << "the saved notices are never overwritten";

    // Teams are counted, not addresses: three addresses were used for two teams.
    EXPECT_EQ(run.handedOver(), 2);
    using Kind = TeamMailOutcome::Kind;
    // Each marked team has an outcome at its own position, mailed or not, so Charlie is index 2
    // here but index 1 in calls.
    ASSERT_EQ(run.teams.size(), 4u);
    EXPECT_EQ(run.teams[1].kind, Kind::NoAddress);
    EXPECT_EQ(run.teams[2].kind, Kind::HandedOver);
    EXPECT_EQ(run.teams[2].refused, QStringList{u"bestuurder"_qs});
    EXPECT_EQ(run.teams[3].kind, Kind::NoAddress);
    // A team that got no mail is listed apart from one that got it at some of its addresses;
    // Charlie counts as handed over and is still named for the refused part.
    EXPECT_EQ(teamMailSummary(Language::Afrikaans, run),
              u"Die lyste van 2 spanne is aan die e-posprogram oorhandig.\r\n\r\nGeen e-pos vir:\r\n"
              u"Bravo (BRA): geen e-posadres nie\r\n"
              u"Delta (DEL): geen bruikbare e-posadres nie (\"-x@y.za\")\r\n\r\n"
              u"Nie aan elke adres nie:\r\nCharlie (CHA): \"bestuurder\" is nie gebruik nie"_qs);
}

TEST_F(TeamMailTest, OneTeamFailingDoesNotStopTheOthers)
{
    // Team 1's list cannot be written (a folder stands where its file goes); team 2's mail
    // program does not start; team 3 goes through.
    ASSERT_TRUE(QDir(temp.path()).mkpath(u"1/Spanlys.doc"_qs));
    int n = 0;
    const std::vector<TeamMailRow> marked{{u"Alfa"_qs, u"ALF"_qs, u"a@x.za"_qs},
                                          {u"Bravo"_qs, u"BRA"_qs, u"b@x.za"_qs},
                                          {u"Charlie"_qs, u"CHA"_qs, u"c@x.za"_qs}};
    // n counts hand-offs, not teams. Alfa's list fails before any hand-off, so Bravo's is call 1
    // and returns false, and Charlie's is call 2 and returns true.
    const TeamMailRun run = mailTeamLists(marked, sel, c, {}, temp.path(), fake([&] { return ++n != 1; }));
    using Kind = TeamMailOutcome::Kind;
    // Lists go into a subfolder numbered from 1 by position, so the folder made at 1/Spanlys.doc
    // blocks Alfa's file and no other.
    EXPECT_EQ(run.teams[0].kind, Kind::DocumentFailed);
    EXPECT_EQ(run.teams[1].kind, Kind::MailFailed);
    EXPECT_EQ(run.teams[2].kind, Kind::HandedOver);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(run.handedOver(), 1);
    const QString en = teamMailSummary(Language::English, run);
    // Only the start is compared, because the reason for the failed write follows the bracket.
    EXPECT_TRUE(en.startsWith(
        u"The list of 1 team was handed to the mail program.\r\n\r\nNo mail for:\r\nAlfa (ALF): the list could not be written ("_qs))
        << en.toStdString();
    EXPECT_TRUE(en.endsWith(u"Bravo (BRA): b@x.za - the mail program (xdg-email) could not be started"_qs))
        << en.toStdString();
}

TEST_F(TeamMailTest, AListNotWrittenOnAFullDiskIsNotMailedAndSaysWhy)
{
    TeamMailRun run;
    {
        // The limit lasts to the end of this block, and run is declared outside it so that the
        // outcome can be checked after the limit is lifted.
        const dovrin::test::FileSizeLimit full(0);
        run = mailTeamLists({{u"Alfa"_qs, u"ALF"_qs, u"a@x.za"_qs}}, sel, c, {}, temp.path(), fake());
    }
    ASSERT_EQ(run.teams.size(), 1u);
    EXPECT_EQ(run.teams[0].kind, TeamMailOutcome::Kind::DocumentFailed);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(teamMailSummary(Language::Afrikaans, run).endsWith(u"Die skyf is vol."_qs))
        << teamMailSummary(Language::Afrikaans, run).toStdString();
}

TEST_F(TeamMailTest, EnglishFormSendsEnglishListsWithItsOwnSubject)
{
    // The context's language decides the subject, the file name and the text of the list alike.
    c.language = Language::English;
    mailTeamLists({{u"Alfa"_qs, u"ALF"_qs, u"a@x.za"_qs}}, sel, c, u"Check"_qs, temp.path(), fake());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments[2], u"Team list"_qs);
    EXPECT_TRUE(attachment(calls[0]).endsWith(u"/TeamList.doc"_qs));
    QFile f(attachment(calls[0]));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Team list for: Alfa (ALF)"));
}

} // namespace
