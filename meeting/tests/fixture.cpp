/*
 * Sets up the small meeting the capture tests share and drives it into states they need. The
 * constructor looks the events up in the catalogue database and fills the meeting database; a test
 * then adds entries or rounds, and calls open() to work on the same folder through a session. dump
 * reads the stored file and not the session, so it shows what was really saved.
 */
#include "meeting/tests/fixture.h"

#include "common/core/numbers.h"
#include "meeting/domain/attempts.h"

namespace dovrin::meeting::testing {

// Finds the catalogue number of an event for S, age 14, by its code; a result that is no number
// comes back as 0.
int CaptureTest::definition(const char *besk) const
{
    auto cat = m_folder.open(u"Kvd11.mdb"_qs);
    return cat
        ->scalar(u"SELECT Nommer FROM AtlD10 WHERE Besk = ? AND SM = 'S' AND Oud = 14"_qs, {QString::fromLatin1(besk)})
        .toInt();
}

CaptureTest::CaptureTest()
{
    m_100m = definition("3");
    m_longJump = definition("42");
    m_relay = definition("19");
    m_shot = definition("46");
    auto cat = m_folder.open(u"Kvd11.mdb"_qs);
    m_std100 = leadingNumber(cat->scalar(u"SELECT Std FROM AtlD10 WHERE Nommer = ?"_qs, {m_100m}).toString());

    m_meeting = m_folder.open(u"Kvd00.mdb"_qs);
    // The scale is emptied first, so that 5, 3 and 1 are the whole of it and the points expected
    // in the tests hold.
    m_meeting->exec(u"DELETE FROM AtlD15"_qs);
    for (double p : {5.0, 3.0, 1.0})
        m_meeting->exec(u"INSERT INTO AtlD15 (Punt) VALUES (?)"_qs, {p});
    test::MeetingBuilder b(*m_meeting);
    b.settings(u"MinGrens"_qs, 6).settings(u"MaxGrens"_qs, 25).settings(u"Aantplk"_qs, 3).settings(u"Geslag"_qs, 1);
    b.settings(u"Opm"_qs, u"Skole"_qs).settings(u"Plek"_qs, u"Noord"_qs).settings(u"Datum"_qs, u"05/03/2024"_qs);
    b.team(1, u"Alpha"_qs, u"ALP"_qs).team(2, u"Beta"_qs, u"BET"_qs);
    // Team and number make the entry number, team * 1000 + number, so this athlete is 1001.
    b.athlete(1, 1, u"Anna"_qs, u"Smit"_qs, u"S"_qs, 14);
    b.athlete(1, 2, u"Ben"_qs, u"Botha"_qs, u"S"_qs, 14);
    b.athlete(2, 1, u"Carl"_qs, u"Cronje"_qs, u"S"_qs, 14);
    b.athlete(2, 2, u"Dirk"_qs, u"Du Toit"_qs, u"S"_qs, 14);
    b.item(1, m_100m).item(2, m_longJump).item(3, m_relay).item(4, m_shot);
    b.recordSet(1, u"Meet"_qs, u"M"_qs).recordSet(2, u"Province"_qs, u"P"_qs);
    b.record(1, m_100m, 11.5, u"Old"_qs).record(2, m_100m, 11.0, u"Older"_qs);
    b.commit();
}

void CaptureTest::enter(long long athlete, int event, int heat, int lane, int level)
{
    // The values follow the column list, with level ahead of heat and lane, and not the order of
    // the parameters. Zero results mark an entry not captured yet.
    m_meeting->exec(
        u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Wind, Tvw, PB1, PB2) "
        "VALUES (?, ?, ?, ?, ?, 0, 0, 0, 0, '', 0, 0, '0', 0)"_qs,
        {athlete, event, level, heat, lane});
}

CaptureSession &CaptureTest::open()
{
    // EXPECT, since an ASSERT cannot leave a function that returns a reference. Calling again
    // reopens the same session object.
    EXPECT_TRUE(m_session.open(m_folder.path()));
    return m_session;
}

QStringList CaptureTest::dump(const QString &table, const QStringList &fields) const
{
    return test::dumpTable(m_folder.file(u"Kvd00.mdb"_qs), table, fields);
}

void CaptureTest::semiFinalAdded()
{
    test::MeetingBuilder b(*m_meeting);
    b.item(5, m_100m, 2);
    b.commit();
}

void CaptureTest::longJumpGroups()
{
    test::MeetingBuilder b(*m_meeting);
    b.item(5, m_longJump, 4);
    b.commit();
    enter(1001, m_longJump, 1, 1, 4);
    enter(1002, m_longJump, 1, 2, 4);
    enter(2001, m_longJump, 2, 1, 4);
    enter(2002, m_longJump, 2, 2, 4);
}

void CaptureTest::captureLongJumpGroups(CaptureSession &s, const std::map<long long, Jumps> &attempts)
{
    // Needs longJumpGroups to have run: without item 5 there is no row to dereference.
    s.loadItemForCapture(*s.findItemByNumber(u"5"_qs));
    const std::map<long long, const char16_t *> best{
        {1001, u"6.50"}, {1002, u"6.20"}, {2001, u"6.40"}, {2002, u"6.20"}};
    for (int group : {1, 2}) {
        s.chooseHeat(group);
        s.enterAllAvailable();
        for (int i = 0; i < int(s.entrants.size()); ++i)
            if (!s.entrants[size_t(i)].hidden) {
                ASSERT_TRUE(s.typePerformance(i, QString::fromUtf16(best.at(s.entrants[size_t(i)].number))));
            }
        s.placeEntrants();
        ASSERT_TRUE(s.saveItemResults().ok());
        // Placing can reorder the entrants, so they are looked up by number again. Rows of the
        // other group stay in the list as hidden and are skipped.
        for (int i = 0; i < int(s.entrants.size()); ++i) {
            const auto jumps = attempts.find(s.entrants[size_t(i)].number);
            if (s.entrants[size_t(i)].hidden || jumps == attempts.end())
                continue;
            FieldAttempts panel(s);
            // The panel counts rows from 1, typePerformance from 0.
            ASSERT_FALSE(panel.loadAttempts(i + 1));
            // The list given must fit the attempts the panel holds.
            for (size_t a = 0; a < jumps->second.size(); ++a)
                panel.attempts[a].mark = QString::fromUtf16(jumps->second[a]);
            ASSERT_TRUE(panel.saveAttempts().ok());
        }
    }
}

} // namespace dovrin::meeting::testing
