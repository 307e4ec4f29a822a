#include "fixture.h"

namespace dovrin::utilities::testing {

UtilitiesTest::UtilitiesTest()
{
    m_meeting = m_folder.open(u"Kvd00.mdb"_qs);
    m_catalogue = m_folder.open(u"Kvd11.mdb"_qs);
    test::clearCatalogues(m_folder);
}

void UtilitiesTest::addType(int nom, const QString &ita, const QString &ite)
{
    test::addEventType(*m_catalogue, nom, ita, ite);
}

void UtilitiesTest::addDefinition(int nommer, int besk, const QString &sm, int oud, const QString &nota)
{
    m_catalogue->exec(u"INSERT INTO AtlD10 (Nommer, Besk, Oud, SM, Tipe, Nota, Amp) VALUES (?, ?, ?, ?, 0, ?, 'J')"_qs,
                      {nommer, QString::number(besk), oud, sm, nota});
}

void UtilitiesTest::addSmallCatalogue()
{
    addType(1, u"100m"_qs, u"100m"_qs);
    addType(7, u"Verspring"_qs, u"Long Jump"_qs);
    for (int age = 12; age <= 15; ++age)
        for (bool girl : {false, true}) {
            addDefinition(event(age, girl), 1, girl ? u"M"_qs : u"S"_qs, age, u"o"_qs + QString::number(age));
            addDefinition(event(age, girl, true), 7, girl ? u"M"_qs : u"S"_qs, age, u"o"_qs + QString::number(age));
        }
}

UtilityData &UtilitiesTest::load()
{
    EXPECT_TRUE(m_data.activate(m_folder.path(), QDate(2024, 3, 15)));
    return m_data;
}

QStringList UtilitiesTest::dump(const QString &table, const QStringList &fields) const
{
    return test::dumpTable(m_folder.file(u"Kvd00.mdb"_qs), table, fields);
}

} // namespace dovrin::utilities::testing
