/*
 * Gives the tests a small event catalogue and activates their data anew on every load.
 */
#include "utilities/tests/fixture.h"

namespace dovrin::utilities::testing {

void UtilitiesTest::addSmallCatalogue()
{
    addType(1, u"100m"_qs, u"100m"_qs);
    addType(7, u"Verspring"_qs, u"Long Jump"_qs);
    for (int age = 12; age <= 15; ++age)
        for (bool girl : {false, true}) {
            // A girl of 13 gets 100 + 130 + 5 = 235, and 236 for long jump.
            addDefinition(event(age, girl), 1, girl ? u"M"_qs : u"S"_qs, age, u"o"_qs + QString::number(age));
            addDefinition(event(age, girl, true), 7, girl ? u"M"_qs : u"S"_qs, age, u"o"_qs + QString::number(age));
        }
}

UtilityData &UtilitiesTest::load()
{
    // Failure here fails the test without stopping it.
    EXPECT_TRUE(m_data.activate(m_folder.path(), QDate(2024, 3, 15)));
    return m_data;
}

} // namespace dovrin::utilities::testing
