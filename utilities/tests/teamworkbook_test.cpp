/*
 * Checks newTeamWorkbook, which turns TeamRow rows and the text of NewTeamBoxes into a team of
 * boys and girls, a file base name and a count of the marks it left out. The helpers row and boxes
 * build the input, and the tests compare the returned workbook with literal values. They cover
 * default names, blank contact boxes, the merging of an athlete's rows and the place where the
 * source team's abbreviation appears. The tests share no state, so their order does not matter.
 */
#include "utilities/domain/teamworkbook.h"

#include <gtest/gtest.h>

namespace dovrin::utilities {
namespace {

// Van, ID and abbreviation are the same for each row, and SourceTeamShown repeats them in its
// table, so a change here must be made there too. Rows given the same position stand for one
// athlete.
TeamRow row(const char16_t *gender, int age, int type, int position, const char16_t *naam,
            const char16_t *performance = u"12.40")
{
    TeamRow r;
    r.gender = QString::fromUtf16(gender);
    r.age = age;
    r.besk = type;
    r.athletePosition = position;
    r.Naam = QString::fromUtf16(naam);
    r.Van = u"Smit"_qs;
    r.ID = u"0501"_qs;
    r.abbreviation = u"ALF"_qs;
    r.performance = QString::fromUtf16(performance);
    return r;
}

NewTeamBoxes boxes(const QString &naam, const QString &afkort)
{
    NewTeamBoxes b;
    b.Naam = naam;
    b.Afkort = afkort;
    return b;
}

TEST(TeamWorkbook, DefaultsAndFileNames)
{
    // Blank text takes the default of the language; other text stays in the team as typed. The
    // file base is cut down further: " D " gives "D", "../x" loses its folder part and gives "x",
    // and ".." leaves no name, so it falls back to "New".
    const struct {
        const char16_t *naam, *afkort;
        Language l;
        const char16_t *outNaam, *outAfkort, *base;
    } cases[] = {
        {u" ", u" ", Language::Afrikaans, u"Nuwe Span", u"Nuut", u"Nuut"},
        {u" ", u" ", Language::English, u"New Team", u"New", u"New"},
        {u"Distrik", u" D ", Language::Afrikaans, u"Distrik", u" D ", u"D"},
        {u"Di", u"DS", Language::Afrikaans, u"Di", u"DS", u"DS"},
        {u"Distrik", u"../x", Language::Afrikaans, u"Distrik", u"../x", u"x"},
        {u"Distrik", u"..", Language::English, u"Distrik", u"..", u"New"},
        {u"   ", u"DIST", Language::Afrikaans, u"Nuwe Span", u"DIST", u"DIST"},
        {u"", u"DIST", Language::English, u"New Team", u"DIST", u"DIST"},
    };
    for (const auto &c : cases) {
        const NewTeamWorkbook w = newTeamWorkbook({}, boxes(QString::fromUtf16(c.naam), QString::fromUtf16(c.afkort)),
                                                  SourceShown::None, false, c.l);
        EXPECT_EQ(w.team.Naam, QString::fromUtf16(c.outNaam));
        EXPECT_EQ(w.team.Afkort, QString::fromUtf16(c.outAfkort));
        EXPECT_EQ(w.fileBase, QString::fromUtf16(c.base));
        // An empty row list still gives a complete team, just without athletes.
        EXPECT_TRUE(w.team.boys.empty() && w.team.girls.empty());
    }
}

TEST(TeamWorkbook, ContactBoxesLeftBlankStayEmpty)
{
    NewTeamBoxes b = boxes(u"Distrik"_qs, u"DIST"_qs);
    b.Bestuurder = b.Tel = b.Fax = u" "_qs; // as the boxes start
    NewTeamWorkbook w = newTeamWorkbook({}, b, SourceShown::None, false, Language::Afrikaans);
    // A null and an empty QString compare equal, so either passes here.
    EXPECT_EQ((QStringList{w.team.Bestuurder, w.team.Tel, w.team.Fax}), (QStringList{QString(), QString(), QString()}));
    b.Bestuurder = u"Mnr Botha"_qs;
    // Outer spaces survive when the box holds real text. Fax still has the single space from above
    // and must stay empty.
    b.Tel = u" 021 555 "_qs;
    w = newTeamWorkbook({}, b, SourceShown::None, false, Language::Afrikaans);
    EXPECT_EQ((QStringList{w.team.Bestuurder, w.team.Tel, w.team.Fax}),
              (QStringList{u"Mnr Botha"_qs, u" 021 555 "_qs, QString()}));
}

TEST(TeamWorkbook, EachAthleteHasOneRowWithAllItsMarks)
{
    // Jan (key 0) runs 100m and 200m; Ann is a girl; Piet (32) stands in the row of 30; Klein (5)
    // has no row; Koos 8 has a relay type (column 51, not on the athlete sheets); Gert's type 57
    // lands in table column 62.
    const std::vector<TeamRow> names = {
        row(u"M", 13, 1, 0, u"Jan"),  row(u"M", 13, 2, 0, u"Jan", u"25.10"), row(u"V", 13, 1, 4, u"Ann"),
        row(u"M", 32, 1, 5, u"Piet"), row(u"M", 8, 17, 6, u"Koos"),          row(u"M", 14, 57, 7, u"Gert"),
        row(u"M", 5, 1, 8, u"Klein"),
    };
    // With true as the fourth argument the marks are the performances; the call for byEvent passes
    // false and expects "x" in their place.
    const NewTeamWorkbook byName =
        newTeamWorkbook(names, boxes(u"Distrik"_qs, u"DIST"_qs), SourceShown::None, true, Language::Afrikaans);
    // ASSERT ends the test on a wrong size, because the indexes below would otherwise read past
    // the end.
    ASSERT_EQ(byName.team.boys.size(), 5u);
    // Jan's two rows share position 0 and become one athlete with keys 1 and 2. The athletes stand
    // in order of first appearance: Jan, Piet, Koos, Gert, Klein.
    EXPECT_EQ(byName.team.boys[0].marks, (std::map<int, QString>{{1, u"12.40"_qs}, {2, u"25.10"_qs}}));
    EXPECT_EQ(byName.team.boys[1].marks, (std::map<int, QString>{{1, u"12.40"_qs}}));
    EXPECT_EQ(byName.team.boys[1].Oud, 32);
    EXPECT_TRUE(byName.team.boys[2].marks.empty());
    EXPECT_EQ(byName.team.boys[3].marks, (std::map<int, QString>{{62, u"12.40"_qs}}));
    EXPECT_TRUE(byName.team.boys[4].marks.empty());
    // One mark is Koos's relay, the other is Klein's, whose age has no row. Both athletes stay in
    // the list with empty marks.
    EXPECT_EQ(byName.marksLeftOut, 2);
    ASSERT_EQ(byName.team.girls.size(), 1u);
    EXPECT_EQ(byName.team.girls[0].marks, (std::map<int, QString>{{1, u"12.40"_qs}}));

    // In event order an athlete's rows lie apart; the import would make an athlete of every sheet row.
    const std::vector<TeamRow> events = {row(u"M", 13, 1, 0, u"Jan"), row(u"M", 13, 1, 5, u"Piet"),
                                         row(u"V", 13, 1, 4, u"Ann"), row(u"M", 13, 2, 0, u"Jan", u"25.10"),
                                         row(u"M", 13, 2, 5, u"Piet", u"26.00")};
    const NewTeamWorkbook byEvent =
        newTeamWorkbook(events, boxes(u"Distrik"_qs, u"DIST"_qs), SourceShown::None, false, Language::Afrikaans);
    // Four boys' rows give two boys: Jan's and Piet's rows are joined by position although others
    // stand between them.
    ASSERT_EQ(byEvent.team.boys.size(), 2u);
    EXPECT_EQ(byEvent.team.boys[0].Naam, u"Jan"_qs);
    EXPECT_EQ(byEvent.team.boys[0].marks, (std::map<int, QString>{{1, u"x"_qs}, {2, u"x"_qs}}));
    EXPECT_EQ(byEvent.team.boys[1].Naam, u"Piet"_qs);
    EXPECT_EQ(byEvent.team.boys[1].marks, (std::map<int, QString>{{1, u"x"_qs}, {2, u"x"_qs}}));
    EXPECT_EQ(byEvent.team.girls.size(), 1u);
}

TEST(TeamWorkbook, SourceTeamShown)
{
    // ALF goes to one place at most: the number, or in brackets after the name, surname or ID. All
    // four fields are compared, so a case also fails when the abbreviation turns up in a second
    // place.
    const struct {
        SourceShown shown;
        const char16_t *number, *naam, *van, *id;
    } cases[] = {
        {SourceShown::None, u"", u"Jan", u"Smit", u"0501"},
        {SourceShown::Number, u"ALF", u"Jan", u"Smit", u"0501"},
        {SourceShown::AfterName, u"", u"Jan (ALF)", u"Smit", u"0501"},
        {SourceShown::AfterSurname, u"", u"Jan", u"Smit (ALF)", u"0501"},
        {SourceShown::AfterID, u"", u"Jan", u"Smit", u"0501 (ALF)"},
    };
    for (const auto &c : cases) {
        const NewTeamWorkbook w = newTeamWorkbook({row(u"M", 13, 1, 0, u"Jan")}, boxes(u"Distrik"_qs, u"DIST"_qs),
                                                  c.shown, false, Language::Afrikaans);
        ASSERT_EQ(w.team.boys.size(), 1u);
        const meet::ExportAthlete &a = w.team.boys[0];
        EXPECT_EQ(a.number, QString::fromUtf16(c.number));
        EXPECT_EQ(a.Naam, QString::fromUtf16(c.naam));
        EXPECT_EQ(a.Van, QString::fromUtf16(c.van));
        EXPECT_EQ(a.ID, QString::fromUtf16(c.id));
    }
}

} // namespace
} // namespace dovrin::utilities
