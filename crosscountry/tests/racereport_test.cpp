/*
 * Checks the printed race report by its pages, texts, pictures and exported document. A small
 * field of athletes is read into finisher data and ranked in one way, and Report prints it with a
 * fixed title, date and team list. The pages are then compared as text, with columns parted by
 * bars. Printing does not rank: the ranking passed to it only chooses the layout, so both steps
 * must be given the same one.
 */
#include "crosscountry/domain/racereport.h"
#include "common/testing/fixtures.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::crosscountry;

namespace {

QVector<AgeGroup> groups()
{
    return {AgeGroup{10, 12, u"M"_qs, 3, 1, u"2km"_qs}, AgeGroup{10, 12, u"V"_qs, 2, 2, u"1.5km"_qs}};
}

// The surname is V and the number, so 1002 is V1002 and each printed row can be traced to its
// athlete.
Athlete athlete(const char *nr, double oud, const char *ges, int span, const char *klaar, const char *naam = "N")
{
    Athlete a;
    a.nommer = QString::fromLatin1(nr);
    a.naam = QString::fromLatin1(naam);
    a.van = u"V"_qs + a.nommer;
    a.oud = oud;
    a.ges = QString::fromLatin1(ges);
    a.span = span;
    a.klaar = QString::fromLatin1(klaar);
    return a;
}

// The start is 00:00:00, so each finish reading is also the running time. 1002 and 2002 tie at
// 00:09:00 across the genders. The name "A|B;C" holds characters that could pass for separators
// and must be printed unchanged.
FinisherData race(Language l)
{
    const QVector<Athlete> athletes{
        athlete("1001", 11, "M", 1, "00:10:00"), athlete("1002", 11, "M", 1, "00:09:00", "A|B;C"),
        athlete("2001", 11, "M", 2, "00:09:30"), athlete("2002", 11, "V", 2, "00:09:00"),
        athlete("2003", 11, "V", 5, "00:11:00"), // team 5 is not in the team list
    };
    return readFinishers(athletes, groups(), GroupStarts({u"00:00:00"_qs}), 0, l);
}

// The same language has to be passed here and to the print, because the finisher data is read in a
// language too.
FinisherData ranked(Ranking r, Language l = Language::Afrikaans)
{
    FinisherData d = race(l);
    rankFinishers(d, r, groups());
    return d;
}

// Each Report has a program folder and printer of its own, so an exported document found there
// comes from this print.
struct Report {
    test::TempProgramFolder folder;
    docs::PrintControl printer;
    docs::ExportResult exported;

    void print(const FinisherData &d, std::optional<Ranking> ranking, bool points, Language l)
    {
        RaceReportContext c;
        c.title = {u"2026/05/04"_qs, u"Skole Landloop"_qs, {}};
        c.groupLabels = {u"M 10-12"_qs, u"V 10-12"_qs};
        c.groups = groups();
        c.teams = {Team{1, u"Grey"_qs, u"GR"_qs, 1}, Team{2, u"Eunice"_qs, u"EU"_qs, 2}};
        // Only the Afrikaans context gets a logo, so the picture counts show whether the report
        // adds one by itself.
        if (l == Language::Afrikaans)
            c.logo = QImage(30, 30, QImage::Format_RGB32);
        c.folder = folder.path();
        c.today = QDate(2026, 5, 4);
        c.language = l;
        exported = printRaceReport(printer, d, ranking, points, c);
    }
    /// The race ranked by `ranking` and printed so.
    void printRanked(Ranking ranking, bool points, Language l = Language::Afrikaans)
    {
        print(ranked(ranking, l), ranking, points, l);
    }
    int pages() const { return printer.document()->pageCount(); }
    QString page(int i) const { return printer.document()->pageText(i); }
    // Counts the picture items on page i; holds_alternative adds 1 for a picture and 0 for other
    // items.
    int pictures(int i) const
    {
        int n = 0;
        for (const docs::PageItem &item : printer.document()->pages[i].items)
            n += std::holds_alternative<docs::PictureItem>(item);
        return n;
    }
};

} // namespace

TEST(RaceReport, GenderGivesOnePagePerGenderWithItsHeadingLogoAndFile)
{
    Report r;
    r.printRanked(Ranking::Gender, false);
    ASSERT_EQ(r.pages(), 2) << r.printer.document()->dump().toStdString();
    EXPECT_TRUE(r.page(0).contains(u"Skole Landloop - 2026/05/04\nGeslag, totale posisies: Manlik.\n"
                                   u"Nom | Pos | Naam | Van | Ges-Oud | Span | Tyd | Groep | Totaal\n"
                                   u"1002 | 1 | A|B;C | V1002 | M - 11 | GR | 00:09:00 | M 10-12"_qs))
        << r.page(0).toStdString();
    EXPECT_TRUE(r.page(1).contains(u"Geslag, totale posisies: Vroulik."_qs));
    // Team 5 has no entry in the team list: the finisher is still ranked and printed, with the
    // team column blank.
    EXPECT_TRUE(r.page(1).contains(u"2003 | 2 | N | V2003 | V - 11 |  | 00:11:00"_qs)) << r.page(1).toStdString();
    EXPECT_TRUE(r.page(1).endsWith(u"Dovrin Sport - 2026-05-04"_qs));
    EXPECT_EQ(r.pictures(0), 1);
    EXPECT_EQ(r.pictures(1), 1);
    EXPECT_EQ(r.printer.document()->margins.left, 600); // the file's page too, not only the pages after the first
    EXPECT_EQ(r.printer.document()->margins.top, 720);
    EXPECT_TRUE(r.exported.ok());
    EXPECT_TRUE(QFile::exists(r.folder.file(u"Pad.doc"_qs))); // in the program folder
    EXPECT_TRUE(r.printer.exportFile().isEmpty());
}

TEST(RaceReport, GroupPagesAndThePointSystemsThreeStandings)
{
    Report places;
    places.printRanked(Ranking::Group, false);
    ASSERT_EQ(places.pages(), 2);
    EXPECT_TRUE(places.page(0).contains(u"Groep posisies: Manlik - M 10-12 (2km).\n"
                                        u"Nom | Pos | Naam | Van | Ges-Oud | Span | Tyd | Geslag | Totaal\n"_qs))
        << places.page(0).toStdString();
    EXPECT_TRUE(places.page(1).contains(u"Groep posisies: Vroulik - V 10-12 (1.5km)."_qs));

    Report points;
    points.printRanked(Ranking::Group, true);
    // Two group pages, then the standings by group, by gender and over all.
    ASSERT_EQ(points.pages(), 5);
    EXPECT_TRUE(points.page(0).contains(u"Ges-O | Span | Tyd | Geslag | Totaal | Punte\n1002 | 1 |"_qs));
    // Only the group ranking was run, so the places by gender and over all are blank and not 0.
    // The winner gets the group's full 3 points.
    EXPECT_TRUE(points.page(0).contains(u"| 00:09:00 |  |  | 3\n"_qs)) << points.page(0).toStdString();
    // The points fall by one per place. Among the boys 1002, 2001 and 1001 get 3, 2 and 1, so Grey
    // has 3 + 1 = 4 and Eunice 2. Among the girls 2002 gets 2 and 2003, without a listed team,
    // gets 1. Eunice's 2 + 2 = 4 then equals Grey in the total.
    EXPECT_TRUE(points.page(2).contains(u"Puntestand - Groepe.\nGroep | Geslag | Span | Punte\n"
                                        u"M 10-12 | M | Grey | 4\nM 10-12 | M | Eunice | 2\nV 10-12 | V | Eunice | 2\n"
                                        u"V 10-12 | V |  | 1"_qs))
        << points.page(2).toStdString();
    EXPECT_TRUE(points.page(3).contains(u"Puntestand - Geslagte.\nGeslag | Span | Punte\nM | Grey | 4"_qs));
    EXPECT_TRUE(points.page(4).contains(u"Totale Puntestand.\nSpan | Punte\nGrey | 4\nEunice | 4\n | 1"_qs))
        << points.page(4).toStdString();
}

// Finishers whose age fits no group are listed apart under their own heading, not in the last group's list.
TEST(RaceReport, FinishersWithoutAGroupAreListedApart)
{
    for (const Language l : {Language::Afrikaans, Language::English}) {
        // The groups cover ages 10 to 12, so the runners of 30 and 9 fit neither. 3001 is the
        // fastest of the four and would lead a list that took it in.
        QVector<Athlete> athletes{athlete("1001", 11, "M", 1, "00:10:00"), athlete("3001", 30, "M", 1, "00:08:00"),
                                  athlete("2002", 11, "V", 2, "00:09:00"), athlete("3002", 9, "V", 2, "00:12:00")};
        FinisherData d = readFinishers(athletes, groups(), GroupStarts({u"00:00:00"_qs}), 0, l);
        rankFinishers(d, Ranking::Group, groups());
        Report r;
        r.print(d, Ranking::Group, true, l);
        ASSERT_GE(r.pages(), 3) << r.printer.document()->dump().toStdString();
        const bool afr = l == Language::Afrikaans;
        EXPECT_FALSE(r.page(1).contains(u"3001"_qs)) << r.page(1).toStdString();
        EXPECT_TRUE(r.page(2).contains(afr ? u"Atlete sonder ouderdomsgroep: hul ouderdom pas by geen groep nie."_qs
                                           : u"Finishers without an age group: their age fits no group."_qs))
            << r.page(2).toStdString();
        // The place column is blank for a finisher without a group.
        EXPECT_TRUE(r.page(2).contains(u"3001 |  | N | V3001"_qs)) << r.page(2).toStdString();
        EXPECT_TRUE(r.page(2).contains(u"3002 |  | N | V3002"_qs));
        EXPECT_FALSE(r.page(2).contains(u"2002"_qs));
    }
}

TEST(RaceReport, EnglishTotalIsOneSectionWithoutLogo)
{
    Report r;
    r.printRanked(Ranking::Total, false, Language::English);
    ASSERT_EQ(r.pages(), 1);
    EXPECT_EQ(r.pictures(0), 0);
    EXPECT_TRUE(r.page(0).contains(u"Total positions.\nNum | Pos | Name | Surname | Gen-Age | Team | Time | Group\n"
                                   u"1002 | 1 |"_qs));
    // 2002 ties with 1002 at 00:09:00 and still gets a place of its own, 2. The stored V is
    // printed as F in English.
    EXPECT_TRUE(r.page(0).contains(u"2002 | 2 | N | V2002 | F - 11 | EU | 00:09:00"_qs)) << r.page(0).toStdString();
    EXPECT_TRUE(QFile::exists(r.folder.file(u"Road.doc"_qs)));
}

TEST(RaceReport, MedalsListTeamNameAndAbbreviation)
{
    Report r;
    r.printRanked(Ranking::Medals, false);
    ASSERT_EQ(r.pages(), 1);
    // The boys' medals go to Grey, Eunice and Grey, and the girls' gold to Eunice. The girls'
    // silver went to the runner of the unlisted team, whose row keeps its medal under an empty
    // name and abbreviation.
    EXPECT_TRUE(r.page(0).contains(u"Stand van medaljes.\nSpan | Goud | Silwer | Brons | Totaal\n"
                                   u"Eunice (EU) | 1 | 1 | 0 | 2\nGrey (GR) | 1 | 0 | 1 | 2\n () | 0 | 1 | 0 | 1"_qs))
        << r.page(0).toStdString();
}

TEST(RaceReport, UnrankedNoOptionAndNoFinishers)
{
    // Read but not ranked: one section, every place 0.
    Report unranked;
    unranked.print(race(Language::Afrikaans), Ranking::Total, false, Language::Afrikaans);
    ASSERT_EQ(unranked.pages(), 1);
    // One match for each of the five finishers.
    EXPECT_EQ(unranked.page(0).count(u" | 0 | "_qs), 5);

    Report none;
    none.print(ranked(Ranking::Total), std::nullopt, false, Language::Afrikaans);
    ASSERT_EQ(none.pages(), 1);
    // Without a ranking the page holds just the title and the footer.
    EXPECT_EQ(none.page(0), u"Skole Landloop - 2026/05/04\nDovrin Sport - 2026-05-04"_qs);

    for (Ranking ranking : {Ranking::Gender, Ranking::Group, Ranking::Medals}) {
        Report empty;
        empty.print({}, ranking, true, Language::English);
        EXPECT_TRUE(empty.page(0).contains(u"Skole Landloop - 2026/05/04\n"_qs));
        EXPECT_TRUE(empty.page(0).contains(u"Dovrin Sport - 2026-05-04"_qs));
        // With nobody in it the group report has one page in place of the two group pages, and the
        // three standings still follow: 1 + 3 = 4.
        EXPECT_EQ(empty.pages(), ranking == Ranking::Group ? 4 : 1);
    }
}
