#include "fixture.h"

namespace dovrin::programme::testing {

ProgrammeTest::ProgrammeTest()
{
    addType(1, u"100m"_qs, u"100m"_qs);
    addType(2, u"800m"_qs, u"800m"_qs);
    addType(7, u"Verspring"_qs, u"Long Jump"_qs);
    addDefinitions(1, {12, 13}, {{1, 1}, {2, 2}, {7, 7}});
}

ProgrammeData &ProgrammeTest::load()
{
    m_data.OpenMeetData(m_folder.path());
    m_data.LoadMeetSettings(QDate(2024, 3, 15));
    return m_data;
}

} // namespace dovrin::programme::testing
