#include "meeting/domain/meetdata.h"
#include "common/testing/meetingfolder.h"

#include <gtest/gtest.h>

namespace dovrin::meeting::testing {
namespace {

// Both catalogues name their event type "5", with other names: each definition must take its own
// catalogue's type, and only the official one reads a points curve.
TEST(MeetDataCatalogues, EachDefinitionTakesTheTypeAndCurveOfItsOwnCatalogue)
{
    test::MeetingFolder f;
    db::Database &official = f.catalogue();
    official.exec(u"INSERT INTO AtlD11 (Nom, Ita, Ite, Bska, Bske, Reg) VALUES ('5', '200m', '200 metres', '200A', "
                  u"'200E', 0.24)"_qs);
    official.exec(u"INSERT INTO AtlD10 (Nommer, Besk, Oud, SM, Tipe, Std, Reg, KA, KB, KC, KD) "
                  u"VALUES (7, '5', 14, 'S', 1, '23.2', 28, '1.81', '400', '300', '20'), "
                  u"(8, '77', 14, 'S', 2, '99', 5, '1', '1', '1', '1')"_qs);
    const auto own = f.m_folder.open(u"Kvd06.mdb"_qs);
    own->exec(u"INSERT INTO AtlD18 (Nom, Ita, Ite, Bska, Bske, Reg) VALUES ('5', 'Eie 200m', 'Own 200m', 'E200', "
              u"'O200', 0.14)"_qs);
    own->exec(u"INSERT INTO AtlD19 (Nommer, Besk, Oud, SM, Tipe, Std, Reg, KA, KB, KC, KD) "
              u"VALUES (901, '5', 13, 'M', 1, '25.5 s', 30, '9', '9', '9', '9')"_qs);

    CaptureData data;
    data.openMeetData(f.m_folder.path());
    ASSERT_TRUE(data.problems().empty());
    ASSERT_EQ(data.definitions.size(), 3u); // the official catalogue first
    const ItemDefinition &sprint = data.definitions[0], &untyped = data.definitions[1],
                         &ownSprint = data.definitions[2];

    EXPECT_EQ(sprint.Nommer, 7);
    EXPECT_TRUE(sprint.official);
    EXPECT_EQ(QStringList({sprint.Afr, sprint.Eng, sprint.KortA, sprint.KortE, sprint.Ges}),
              QStringList({u"200m"_qs, u"200 metres"_qs, u"200A"_qs, u"200E"_qs, u"S"_qs}));
    const points::TvwCalc &curve = sprint.curve;
    EXPECT_EQ(
        std::vector<double>({curve.handAdjustment, curve.standard, curve.crv, curve.top, curve.bot, curve.b, curve.t}),
        std::vector<double>({0.24, 23.2, 1.81, 400, 300, 20, 28}));

    EXPECT_EQ(untyped.Nommer, 8); // a type the catalogue lacks leaves the names empty
    EXPECT_TRUE(untyped.Afr.isEmpty() && untyped.KortE.isEmpty());
    EXPECT_EQ(untyped.curve.handAdjustment, 0);

    EXPECT_EQ(ownSprint.Nommer, 901);
    EXPECT_FALSE(ownSprint.official);
    EXPECT_EQ(QStringList({ownSprint.Afr, ownSprint.Eng, ownSprint.KortA, ownSprint.KortE, ownSprint.Ges}),
              QStringList({u"Eie 200m"_qs, u"Own 200m"_qs, u"E200"_qs, u"O200"_qs, u"M"_qs}));
    EXPECT_EQ(ownSprint.Oud, 13);
    const points::TvwCalc &ownCurve = ownSprint.curve;
    EXPECT_EQ(std::vector<double>({ownCurve.handAdjustment, ownCurve.standard, ownCurve.crv, ownCurve.b, ownCurve.t}),
              std::vector<double>({0.14, 25.5, 0, 0, 0}));
}

// Capture takes the settings as stored, unlike the settings program: leading digits, no defaults,
// and an age limit left empty is no limit.
TEST(MeetDataSettings, AreReadAsStoredWithoutDefaults)
{
    test::MeetingFolder f;
    f.meeting().exec(u"UPDATE AtlD00 SET MinGrens = NULL, MaxGrens = 27, Geslag = '1.2', Aantplk = NULL, "
                     u"Dae = '3 dae', Tabel = NULL, ResFmt = 0, Hoogte = 14, Datum = NULL, Opm = 'Interhoer', "
                     u"Plek = 'Stad'"_qs);
    CaptureData data;
    data.openMeetData(f.m_folder.path());
    ASSERT_TRUE(data.hasMeeting());
    EXPECT_FALSE(data.ageLimits.lowest);
    EXPECT_EQ(data.ageLimits.highest, 35);
    const meet::MeetSettings &s = data.settings;
    EXPECT_EQ(s.Geslag, 1); // a whole number: records are updated
    EXPECT_EQ(s.Aantplk, 0);
    EXPECT_EQ(s.Dae, 3);
    EXPECT_EQ(s.Tabel, 0);
    EXPECT_EQ(s.ResFmt, 0);
    EXPECT_EQ(s.Hoogte, 14);
    EXPECT_EQ(s.Datum, QString());
    EXPECT_EQ(s.caption(), u"Interhoer, Stad - "_qs);
}

} // namespace
} // namespace dovrin::meeting::testing
