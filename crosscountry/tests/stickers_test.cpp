/*
 * Checks the two builders behind race stickers: the athlete rows with their printed lines, and the
 * test page with the words Naam, Span and Geslag. The first test keeps one athlete of team 2
 * beside two of team 5, so filtering shows in the result. The second takes its sizes from a table
 * of cases and works out from them where each block of lines starts.
 */
#include "crosscountry/domain/stickers.h"
#include "common/testing/stickerpages.h"

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::crosscountry;

TEST(RaceStickers, GridRowsAndLinesOfATeamsAthletes)
{
    const QVector<Athlete> all{{7, u"4"_qs, u"Piet"_qs, u"Vos"_qs, 13, u"M"_qs, 2},
                               {8, u"23"_qs, u"Jan"_qs, u"Smit"_qs, 12, u"M"_qs, 5},
                               {9, u"24"_qs, u"Ann"_qs, u"Nel"_qs, 11, u"V"_qs, 5}};
    const QVector<StickerAthleteRow> rows = stickerAthleteRows(all, 5);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].name, u"Jan Smit"_qs);
    // The rows translate the stored gender, M to S and V to D, while raceStickerLines() below
    // keeps the code as it is stored.
    EXPECT_EQ(rows[0].genderAge, u"S - 12"_qs);
    // Team 5 and athlete 23 give 5 * 1000 + 23 = 5023.
    EXPECT_EQ(rows[0].number, 5023);
    EXPECT_EQ(rows[0].position, 1); // among all athletes, not the team's
    EXPECT_EQ(rows[0].id, 8);
    EXPECT_EQ(rows[1].genderAge, u"D - 11"_qs);
    EXPECT_EQ(rows[1].number, 5024);

    Team team;
    team.naam = u"Grey"_qs;
    team.afkort = u"GRY"_qs;
    team.nommer = 5;
    EXPECT_EQ(raceStickerLines(all[1], team), (QStringList{u"23 - Jan Smit"_qs, u"Grey (GRY)"_qs, u"M - 12"_qs}));
    // The stored gender code in both forms; a team gone meanwhile leaves its line empty.
    EXPECT_EQ(raceStickerLines(all[2], std::nullopt), (QStringList{u"24 - Ann Nel"_qs, QString(), u"V - 11"_qs}));
}

TEST(RaceStickers, TestPageRowsAreHoogPlusOnderLinesAndAtLeastFour)
{
    // linesPerRow is hoog + onder but at least 4: 10 + 2 gives 12, while 5 - 3 gives 2 and so 4.
    // cells is 2n + 1 with n at least 1, so 3 gives 7 and 0 gives 3.
    struct Case {
        double n, hoog, onder;
        int linesPerRow, cells;
    };
    const Case cases[] = {
        {1, 5, 0, 5, 3},
        {3, 5, 0, 5, 7},
        {2, 5, -3, 4, 5}, // fewer than four lines still shows the three words and a blank
        {2, 10, 2, 12, 5},
        // A row typed as no stickers still shows one.
        {0, 5, 0, 5, 3},
    };
    for (const Case &c : cases) {
        const meet::StickerPage rows = raceStickerTestRows(test::stickerLayout(c.n, c.hoog, c.onder, 24));
        ASSERT_EQ(int(rows.size()), 3 * c.linesPerRow) << c.hoog << ' ' << c.onder;
        for (int r = 0; r < 3; ++r) {
            const auto &first = rows[size_t(r * c.linesPerRow)];
            EXPECT_EQ(first.size(), c.cells);
            EXPECT_EQ(first.last(), u"Naam"_qs);
            EXPECT_EQ(rows[size_t(r * c.linesPerRow + 1)].last(), u"Span"_qs);
            EXPECT_EQ(rows[size_t(r * c.linesPerRow + 2)].last(), u"Geslag"_qs);
            EXPECT_EQ(rows[size_t(r * c.linesPerRow + c.linesPerRow - 1)].join(QString()), QString());
        }
    }
}
