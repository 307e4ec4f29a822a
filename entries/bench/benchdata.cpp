/*
 * Opens the large test meeting on first use and shares that one loaded copy, with a row counter
 * that queries the same file.
 */
#include "entries/bench/benchdata.h"

#include "common/testing/fixtures.h"
#include "common/testing/meetingbuilder.h"

dovrin::entries::MeetData &data()
{
    // Built by the first call and never deleted, so references stay valid until the process ends.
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

long long rowsOnFile(std::initializer_list<const char *> tables)
{
    long long rows = 0;
    for (const char *table : tables)
        rows += dovrin::test::queryRows(data().meeting().path(), u"SELECT COUNT(*) FROM "_qs + QLatin1String(table))
                    .value(0)
                    .toLongLong();
    return rows;
}
