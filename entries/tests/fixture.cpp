/*
 * Fills the temporary meeting with the catalogue, teams, athletes and entries the tests start
 * from, then either loads it into MeetData through load or reads the stored rows back from the
 * file, as levelsOf does to sum up an event by level.
 */
#include "entries/tests/fixture.h"

namespace dovrin::entries::testing {

void EntriesTest::addTwoTeamsOfBoys(test::MeetingBuilder &b, int perTeam)
{
    b.team(1, u"Alfa"_qs, u"ALF"_qs).team(2, u"Beta"_qs, u"BET"_qs);
    for (int i = 1; i <= perTeam; ++i) {
        b.athlete(1, i, u"A%1"_qs.arg(i), u"Alfa"_qs, u"S"_qs, 12);
        b.athlete(2, i, u"B%1"_qs.arg(i), u"Beta"_qs, u"S"_qs, 12);
    }
}

void EntriesTest::addTwentySprinters(test::MeetingBuilder &b)
{
    addTwoTeamsOfBoys(b, 10);
    // Entries go by 1000 times the team plus the athlete's number, so 1001 and 2001 are the first
    // boys of the two teams.
    for (int i = 1; i <= 10; ++i)
        b.entry(1000 + i, 1).entry(2000 + i, 1);
    b.entry(1001, 2).entry(2001, 2);
}

std::map<int, std::pair<int, int>> EntriesTest::levelsOf(int event) const
{
    std::map<int, std::pair<int, int>> levels;
    for (const QString &line : dump(u"AtlD37"_qs, {u"Tnom"_qs, u"Uvlak"_qs, u"Been"_qs})) {
        const QStringList f = line.split(u'|');
        if (f[0].toInt() != event)
            continue;
        // The first row of a level makes its pair as {0, 0}; rows with heats 0, 2 and 1 then end
        // as {3, 2}.
        auto &[rows, heats] = levels[f[1].toInt()];
        ++rows;
        heats = std::max(heats, f[2].toInt());
    }
    return levels;
}

void EntriesTest::addSmallCatalogue()
{
    addType(1, u"100m"_qs, u"100m"_qs);
    addType(7, u"Verspring"_qs, u"Long Jump"_qs);
    addType(42, u"4x100m"_qs, u"4x100m"_qs);
    addDefinitions(1, {12, 13}, {{1, 1}, {7, 7}, {42, 3}});
}

MeetData &EntriesTest::load()
{
    m_data.openMeetData(m_folder.path());
    m_data.loadEventDefinitions();
    m_data.loadEventTypes();
    m_data.loadProgrammeItems();
    m_data.loadMeetSettings(QDate(2024, 3, 15));
    return m_data;
}

DrawEntrant entrant(const QString &name, int heat, int lane, Level level)
{
    DrawEntrant e;
    e.name = name;
    e.surname = u"V"_qs + name;
    e.team = u"T"_qs;
    e.vest = u"7"_qs;
    e.heat = heat;
    e.lane = lane;
    e.level = level;
    return e;
}

} // namespace dovrin::entries::testing
