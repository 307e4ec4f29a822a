#include "benchdata.h"

#include "testing/fixtures.h"

dovrin::entries::MeetData &data()
{
    static dovrin::entries::MeetData *d = [] {
        auto *m = new dovrin::entries::MeetData;
        m->OpenMeetData(dovrin::test::largeMeetingFolder().path());
        m->LoadEventDefinitions();
        m->LoadEventTypes();
        m->LoadProgrammeItems();
        m->LoadMeetSettings();
        return m;
    }();
    return *d;
}
