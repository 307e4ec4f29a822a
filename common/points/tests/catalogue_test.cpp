// The shipped catalogue: every definition's curve, and the type numbers other programs rely on.
#include "common/core/numbers.h"
#include "common/db/recordset.h"
#include "common/points/coefficient.h"
#include "common/points/tvwcalc.h"
#include "common/testing/fixtures.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include <cmath>

using namespace dovrin;
using namespace dovrin::points;

namespace {

struct Type {
    QString bska, bske, ita, ite;
    int tipe = 0;
    double hand = 0;
    double h2000 = 0;
};

class ShippedCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto db = folder.open(u"Kvd11.mdb"_qs);
        for (db::Recordset rs(*db, db::Query(u"AtlD11"_qs)); !rs.eof(); rs.moveNext())
            types.insert(rs.text(u"Nom"_qs).toInt(),
                         Type{rs.text(u"Bska"_qs), rs.text(u"Bske"_qs), rs.text(u"Ita"_qs), rs.text(u"Ite"_qs),
                              int(rs.integer(u"Tipe"_qs)), rs.number(u"Reg"_qs), rs.number(u"H2000m"_qs)});
    }
    test::TempProgramFolder folder;
    QHash<int, Type> types;
};

TvwCalc calcOf(const db::Recordset &rs)
{
    const auto coefficient = [&](const char16_t *field) {
        return leadingNumber(descrambleCoefficient(rs.text(QString::fromUtf16(field))));
    };
    TvwCalc c;
    c.kind = eventKind(int(rs.integer(u"Tipe"_qs)));
    c.standard = coefficient(u"Std");
    c.crv = coefficient(u"KA");
    c.top = coefficient(u"KB");
    c.bot = coefficient(u"KC");
    c.b = coefficient(u"KD");
    c.t = rs.number(u"Reg"_qs);
    return c;
}

} // namespace

TEST_F(ShippedCatalogue, EveryDefinitionScoresNineHundredAtItsReferenceAndRisesWithBetterPerformances)
{
    auto db = folder.open(u"Kvd11.mdb"_qs);
    db::Recordset rs(*db, db::Query(u"AtlD10"_qs));
    ASSERT_GT(rs.recordCount(), 1000);
    QSet<long long> numbers;
    for (; !rs.eof(); rs.moveNext()) {
        const QString what = rs.text(u"SM"_qs) + rs.text(u"Oud"_qs) + u" type "_qs + rs.text(u"Besk"_qs);
        SCOPED_TRACE(what.toStdString());
        const long long number = rs.integer(u"Nommer"_qs);
        EXPECT_TRUE(number > 0 && number < 3000); // 3000 and above is the programme's special range
        EXPECT_FALSE(numbers.contains(number));
        numbers.insert(number);
        EXPECT_EQ(rs.text(u"Amp"_qs), u"J"_qs);
        const int age = int(rs.integer(u"Oud"_qs));
        EXPECT_TRUE((age >= 6 && age <= 25) || (age >= 30 && age <= 90 && age % 5 == 0)) << age;
        ASSERT_TRUE(types.contains(rs.text(u"Besk"_qs).toInt()));
        EXPECT_EQ(types[rs.text(u"Besk"_qs).toInt()].tipe, rs.integer(u"Tipe"_qs));

        const TvwCalc c = calcOf(rs);
        const bool field = isFieldKind(c.kind);
        EXPECT_EQ(pointsForPerformance(c, c.standard), 900);
        EXPECT_DOUBLE_EQ(performanceForPoints(c, 900), c.standard);

        // From 0 to 1200 points the performances exist and get better; scoring them back gives
        // points that never fall as the performance improves.
        double lastPerformance = 0, lastPoints = -1e9;
        for (int n = 0; n <= 1200; n += 5) {
            const double p = performanceForPoints(c, n);
            ASSERT_TRUE(std::isfinite(p) && p > 0) << n;
            if (n > 0) {
                EXPECT_TRUE(field ? p >= lastPerformance : p <= lastPerformance) << n;
            }
            const auto score = [&](double performance) { return pointsForPerformance(c, performance); };
            const double back = score(p);
            ASSERT_TRUE(std::isfinite(back));
            EXPECT_GE(back, lastPoints) << n;
            // Back within what one hundredth either way is worth (high jumps of the young: many points).
            EXPECT_LE(std::fabs(back - n), std::fabs(score(p + 0.01) - score(p - 0.01)) + 2) << n;
            lastPerformance = p;
            lastPoints = back;
        }
    }
}

TEST_F(ShippedCatalogue, TypeNumbersMeanWhatTheOtherProgramsExpect)
{
    ASSERT_EQ(types.size(), 64);
    for (int nom = 1; nom <= 64; ++nom)
        ASSERT_TRUE(types.contains(nom)) << nom;

    // Relays (the workbook's relay sheet and the report group "Aflosse") are kinds 3 and 4.
    for (int nom : {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 57, 58, 59})
        EXPECT_TRUE(types[nom].tipe == 3 || types[nom].tipe == 4) << nom;
    // Field events are kinds 7 and 8; high jump and pole vault are the vertical jumps of the cards.
    for (int nom : {42, 43, 44, 45, 46, 47, 48, 49, 60, 61, 62})
        EXPECT_TRUE(isFieldKind(eventKind(types[nom].tipe))) << nom;
    EXPECT_EQ(types[43].tipe, 7);
    EXPECT_TRUE(types[43].ita.startsWith(u"Hoog"_qs) && types[43].ite.startsWith(u"High"_qs));
    EXPECT_EQ(types[45].tipe, 8);
    EXPECT_TRUE(types[45].ita.startsWith(u"Paal"_qs) && types[45].ite.startsWith(u"Pole"_qs));
    EXPECT_TRUE(types[45].bska.startsWith(u"PS"_qs));
    // Long and triple jump carry the short names that show the wind column.
    EXPECT_EQ(types[42].bska, u"VS"_qs);
    EXPECT_EQ(types[44].bska, u"DS"_qs);
    EXPECT_EQ(types[42].bske, u"LJ"_qs);
    EXPECT_EQ(types[44].bske, u"TJ"_qs);
    // Report groups by distance: sprints 60-100 m, 150/200 m, hurdles 70-110 m and 150-400 m.
    const auto distance = [&](int nom) { return leadingNumber(types[nom].bska); };
    for (int nom : {1, 2, 3})
        EXPECT_TRUE(distance(nom) >= 60 && distance(nom) <= 100) << nom;
    for (int nom : {28, 29, 30, 31, 32, 33})
        EXPECT_TRUE(distance(nom) >= 70 && distance(nom) <= 110 && types[nom].tipe == 5) << nom;
    for (int nom : {34, 35, 36, 37})
        EXPECT_TRUE(distance(nom) >= 150 && distance(nom) <= 400 && types[nom].tipe == 5) << nom;
    // Track names begin with the distance, in both languages and full names too (lane counts).
    for (auto it = types.cbegin(); it != types.cend(); ++it)
        if (!isFieldKind(eventKind(it->tipe))) {
            EXPECT_GT(leadingNumber(it->bska), 0) << it.key();
            EXPECT_GT(leadingNumber(it->bske), 0) << it.key();
            EXPECT_GT(leadingNumber(it->ita), 0) << it.key();
            EXPECT_GT(leadingNumber(it->ite), 0) << it.key();
        }
    // Hand-timing adjustments where the printed tables have a hand column, none elsewhere.
    EXPECT_DOUBLE_EQ(types[3].hand, 0.24);
    EXPECT_DOUBLE_EQ(types[7].hand, 0.14);
    EXPECT_DOUBLE_EQ(types[12].hand, 0);
    // Altitude adjustments for distance events, none for sprints.
    EXPECT_GT(types[12].h2000, 0);
    EXPECT_EQ(types[3].h2000, 0);
}

TEST_F(ShippedCatalogue, OwnCatalogueHasOwnEventsWithoutPointsTables)
{
    auto db = folder.open(u"Kvd06.mdb"_qs);
    db::Recordset own(*db, db::Query(u"AtlD19"_qs));
    ASSERT_GT(own.recordCount(), 0);
    db::Recordset ownTypes(*db, db::Query(u"AtlD18"_qs));
    QSet<QString> noms;
    for (; !ownTypes.eof(); ownTypes.moveNext())
        noms.insert(ownTypes.text(u"Nom"_qs));
    for (; !own.eof(); own.moveNext()) {
        EXPECT_NE(own.text(u"Amp"_qs), u"J"_qs);
        EXPECT_LT(own.text(u"KA"_qs).size(), 2);
        EXPECT_TRUE(noms.contains(own.text(u"Besk"_qs)));
        EXPECT_FALSE(types.contains(own.text(u"Besk"_qs).toInt()));
        EXPECT_EQ(pointsForPerformance(calcOf(own), 10), 0);
    }
}
