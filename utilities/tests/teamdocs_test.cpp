/*
 * Checks the file names and the text of the team list and the team notices. The fixture holds a
 * context, the teams of the meeting and a selection of athletes; a test fills the selection with
 * add(), prints through the PrintControl and reads the resulting document back as lines, with
 * table cells joined by "|". The documents are also saved in a temporary folder, where the tests
 * look for them by name.
 */
#include "utilities/tests/fixture.h"
#include "utilities/tests/teamfixture.h"

#include "common/testing/doclines.h"
#include "utilities/domain/teamdocs.h"

#include <QFile>
#include <QTemporaryDir>

namespace dovrin::utilities {
namespace {

// The typed text counts only when it is longer than three characters, measured before trimming: "
// AB " has four and gives AB, while ABC falls back. Path parts, forbidden and control characters,
// and blanks and dots at the ends are then dropped. The fallback is cleaned the same way, and
// NewTeam stands in when nothing is left.
TEST(TeamDocs, FileBases)
{
    // One literal is split after \x7f because the hex escape would otherwise take in the C and D
    // that follow.
    const struct {
        const char16_t *typed, *fallback, *base;
    } cases[] = {
        {u"ABCD", u"Nuwe", u"ABCD"},
        {u"ABC", u"Nuwe", u"Nuwe"},
        {u" AB ", u"Nuwe", u"AB"},
        {u"ABC", u"", u"NewTeam"},
        {u"../ab", u"Nuwe", u"ab"},
        {u"a:b*c?/", u"Nuwe", u"abc"},
        {u"  ..  ", u"", u"NewTeam"},
        {u"ABC", u"..\\x", u"x"},
        {u"A\tB\nC", u"", u"ABC"},
        {u"AB CD", u"", u"AB CD"},
        {u"AB\x7f"
         u"CD",
         u"", u"ABCD"},
        {u"ABCD .", u"", u"ABCD"},
        {u". ABCD", u"", u"ABCD"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(teamListFileBase(QString::fromUtf16(c.typed), QString::fromUtf16(c.fallback)),
                  QString::fromUtf16(c.base))
            << QString::fromUtf16(c.typed).toStdString();
}

class TeamDocsTest : public ::testing::Test {
protected:
    TeamDocsTest()
    {
        c = testing::districtTeamContext(dir.path());
        // Used as the file name when the typed abbreviation is too short for one.
        c.newTeamAbbrDefault = u"NuweSpan"_qs;
        // Two teams share the abbreviation ALF, so that the notices have to settle on one name for
        // it.
        rows.teams = {{1, u"ALF"_qs, u"Alfa Hoër"_qs}, {2, u"BRA"_qs, u"Bravo"_qs}, {3, u"ALF"_qs, u"Zulu"_qs}};
    }
    // Puts the same row into all three lists of the selection; a test that needs them in different
    // orders rearranges one afterwards.
    void add(const QString &team, const QString &van, const QString &event, int age = 13)
    {
        TeamRow r = testing::winnerRow(team, van, event, age, u"1:05.30"_qs);
        // The number is taken before the row is added, so the first athlete is 1000, the next
        // 1001, and none repeats within a selection.
        r.athlete = 1000 + int(sel.team.size());
        sel.team.push_back(r);
        sel.names.push_back(r);
        sel.span.push_back(r);
    }
    QTemporaryDir dir;
    TeamDocContext c;
    MeetRows rows;
    TeamSelection sel;
    // Holds the document printed last; each print replaces the one before, so lines are read right
    // after printing.
    docs::PrintControl printer;
};

TEST_F(TeamDocsTest, TeamListInEitherOrder)
{
    add(u"BRA"_qs, u"Botha"_qs, u"100m S-13"_qs);
    add(u"ALF"_qs, u"Smit"_qs, u"verspring S-13"_qs);
    // Now the two lists differ: team has Botha first, names has Smit first. Order 1 prints the
    // former, order 2 the latter.
    std::swap(sel.names[0], sel.names[1]);
    EXPECT_TRUE(printTeamList(printer, c, sel, 1).ok());
    EXPECT_TRUE(QFile::exists(dir.filePath(u"DIST.Doc"_qs)));
    const QStringList lines = test::flowLines(*printer.document());
    EXPECT_EQ(
        lines,
        (QStringList{u"KV Vizedevu                  Datum: 15/03/2024   09:05"_qs, u"Lys vir span: Distrik (DIST)"_qs,
                     u"Item|Geslag|Oud|Plek|Prest.|Naam|Van|Span"_qs, u"100m S-13|M|13|1|1:05.30|Jan|Botha|BRA"_qs,
                     u"verspring S-13|M|13|1|1:05.30|Jan|Smit|ALF"_qs}));
    c.language = Language::English;
    // Two characters are too few for a file name, so the file becomes NuweSpan.Doc while the
    // heading still shows DI.
    c.newAbbreviation = u"DI"_qs;
    printTeamList(printer, c, sel, 2);
    EXPECT_TRUE(QFile::exists(dir.filePath(u"NuweSpan.Doc"_qs)));
    const QStringList en = test::flowLines(*printer.document());
    EXPECT_EQ(en[1], u"List for team: Distrik (DI)"_qs);
    EXPECT_EQ(en[3], u"verspring S-13|M|13|1|1:05.30|Jan|Smit|ALF"_qs);
    // Boxes left as they start name the team as its workbook does, in both languages.
    c.newName = c.newAbbreviation = u" "_qs;
    printTeamList(printer, c, sel, 1);
    EXPECT_EQ(test::flowLines(*printer.document())[1], u"List for team: New Team (New)"_qs);
    c.language = Language::Afrikaans;
    printTeamList(printer, c, sel, 1);
    EXPECT_EQ(test::flowLines(*printer.document())[1], u"Lys vir span: Nuwe Span (Nuut)"_qs);
}

TEST_F(TeamDocsTest, NoticesPerSourceTeamWithContinuationPages)
{
    // The surnames run from Van10 to Van36; with two digits throughout, sorting them as text keeps
    // the order in which they were added.
    for (int i = 0; i < 27; ++i)
        add(u"ALF"_qs, u"Van"_qs + QString::number(i + 10), u"100m S-13"_qs);
    // XX is not among the teams in rows, so no name can be found for it.
    add(u"XX"_qs, u"Weg"_qs, u"100m S-13"_qs);
    EXPECT_TRUE(printTeamNotices(printer, c, sel, rows).ok());
    EXPECT_TRUE(QFile::exists(dir.filePath(u"Spanlys.doc"_qs)));
    const QStringList lines = test::flowLines(*printer.document());
    const QString caption = u"Geslag|Oud|Van|Naam|Item|Plek|Prest."_qs;
    // First team: heading with the first name in name order, 26 rows, then a continuation with the 27th.
    EXPECT_EQ(lines[1], u"Lys vir span: Alfa Hoër (ALF)"_qs);
    EXPECT_EQ(lines[2], u"Atlete wat gekies is vir die Distrik (DIST) span"_qs);
    EXPECT_EQ(lines[3], caption);
    EXPECT_EQ(lines[4], u"M|13|Van10|Jan|100m S-13|1| 1:05.30"_qs) << "the performance begins with a blank";
    EXPECT_EQ(lines[30], u"<page>"_qs);
    EXPECT_EQ(lines[31], u"Lys vir span: Alfa Hoër (ALF) vervolg"_qs);
    EXPECT_EQ(lines[32], caption);
    EXPECT_EQ(lines[33], u"M|13|Van36|Jan|100m S-13|1| 1:05.30"_qs);
    // An unknown team: its own page, an empty name.
    EXPECT_EQ(lines[34], u"<page>"_qs);
    // The two blanks are the ones on either side of the empty name.
    EXPECT_EQ(lines[36], u"Lys vir span:  (XX)"_qs);

    // Exactly 26: the continuation page holds the caption row alone.
    sel = {};
    for (int i = 0; i < 26; ++i)
        add(u"BRA"_qs, u"V"_qs, u"100m S-13"_qs);
    printTeamNotices(printer, c, sel, rows);
    const QStringList full = test::flowLines(*printer.document());
    // The break follows the 26th row at once, without waiting for a 27th.
    EXPECT_EQ(full.mid(full.size() - 3), (QStringList{u"<page>"_qs, u"Lys vir span: Bravo (BRA) vervolg"_qs, caption}));
}

TEST_F(TeamDocsTest, NoChosenAthletes)
{
    // Without athletes there is no team to write to, so the notices consist of the heading line
    // alone, while the list below still prints its caption row.
    printTeamNotices(printer, c, sel, rows);
    EXPECT_EQ(test::flowLines(*printer.document()),
              QStringList{u"KV Vizedevu                  Datum: 15/03/2024   09:05"_qs});
    printTeamList(printer, c, sel, 1);
    EXPECT_EQ(test::flowLines(*printer.document()).last(), u"Item|Geslag|Oud|Plek|Prest.|Naam|Van|Span"_qs);
}

} // namespace
} // namespace dovrin::utilities
