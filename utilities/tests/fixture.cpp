#include "fixture.h"

namespace dovrin::utilities::testing {

UtilitiesTest::UtilitiesTest()
{
    m_meeting = m_folder.open(u"Kvd00.mdb"_qs);
    m_catalogue = m_folder.open(u"Kvd11.mdb"_qs);
    // Each test states the catalogue it needs, whatever the shipped one holds.
    m_catalogue->exec(u"DELETE FROM AtlD10"_qs);
    m_catalogue->exec(u"DELETE FROM AtlD11"_qs);
    auto own = m_folder.open(u"Kvd06.mdb"_qs);
    own->exec(u"DELETE FROM AtlD18"_qs);
    own->exec(u"DELETE FROM AtlD19"_qs);
}

void UtilitiesTest::addType(int nom, const QString &ita, const QString &ite)
{
    m_catalogue->exec(u"INSERT INTO AtlD11 (Nom, Bska, Bske, Ita, Ite, Tipe) VALUES (?, ?, ?, ?, ?, 0)"_qs,
                      {QString::number(nom), ita, ite, ita, ite});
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
