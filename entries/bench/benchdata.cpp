#include "entries/bench/benchdata.h"

#include "common/testing/fixtures.h"
#include "common/testing/meetingbuilder.h"

dovrin::entries::MeetData &data()
{
    static dovrin::entries::MeetData *d = [] {
        auto *m = new dovrin::entries::MeetData;
        m->openMeetData(dovrin::test::largeMeetingFolder().path());
        m->loadEventDefinitions();
        m->loadEventTypes();
        m->loadProgrammeItems();
        m->loadMeetSettings();
        return m;
    }();
    return *d;
}
