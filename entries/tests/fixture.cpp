#include "fixture.h"

namespace dovrin::entries::testing {

void EntriesTest::addTwoTeamsOfBoys(test::MeetingBuilder &b, int perTeam)
{
    b.team(1, u"Alfa"_qs, u"ALF"_qs).team(2, u"Beta"_qs, u"BET"_qs);
    for (int i = 1; i <= perTeam; ++i) {
        b.athlete(1, i, u"A%1"_qs.arg(i), u"Alfa"_qs, u"S"_qs, 12);
        b.athlete(2, i, u"B%1"_qs.arg(i), u"Beta"_qs, u"S"_qs, 12);
    }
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
    m_data.OpenMeetData(m_folder.path());
    m_data.LoadEventDefinitions();
    m_data.LoadEventTypes();
    m_data.LoadProgrammeItems();
    m_data.LoadMeetSettings(QDate(2024, 3, 15));
    return m_data;
}

DrawEntrant entrant(const QString &name, int heat, int lane, int level)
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
