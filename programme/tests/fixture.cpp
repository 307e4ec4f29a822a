#include "fixture.h"

namespace dovrin::programme::testing {

ProgrammeTest::ProgrammeTest()
{
    m_meeting = m_folder.open(u"Kvd00.mdb"_qs);
    m_catalogue = m_folder.open(u"Kvd11.mdb"_qs);
    test::clearCatalogues(m_folder);
    addType(1, u"100m"_qs, u"100m"_qs);
    addType(2, u"800m"_qs, u"800m"_qs);
    addType(7, u"Verspring"_qs, u"Long Jump"_qs);
    int n = 1;
    for (int age : {12, 13})
        for (const QString &sm : {u"S"_qs, u"M"_qs}) {
            addDefinition(n++, 1, sm, age, 1);
            addDefinition(n++, 2, sm, age, 2);
            addDefinition(n++, 7, sm, age, 7);
        }
}

void ProgrammeTest::addType(int nom, const QString &bska, const QString &bske)
{
    test::addEventType(*m_catalogue, nom, bska, bske);
}

void ProgrammeTest::addDefinition(int nommer, int besk, const QString &sm, int oud, int tipe, const QString &nota,
                                  const QString &amp)
{
    m_catalogue->exec(u"INSERT INTO AtlD10 (Nommer, Besk, Oud, SM, Tipe, Nota, Amp) VALUES (?, ?, ?, ?, ?, ?, ?)"_qs,
                      {nommer, QString::number(besk), oud, sm, tipe, nota, amp});
}

ProgrammeData &ProgrammeTest::load()
{
    m_data.OpenMeetData(m_folder.path());
    m_data.LoadMeetSettings(QDate(2024, 3, 15));
    return m_data;
}

QStringList ProgrammeTest::dump(const QString &table, const QStringList &fields) const
{
    return test::dumpTable(m_folder.file(u"Kvd00.mdb"_qs), table, fields);
}

} // namespace dovrin::programme::testing
