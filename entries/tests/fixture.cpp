#include "fixture.h"

namespace dovrin::entries::testing {

EntriesTest::EntriesTest()
{
    m_meeting = m_folder.open(u"Kvd00.mdb"_qs);
    m_catalogue = m_folder.open(u"Kvd11.mdb"_qs);
    test::clearCatalogues(m_folder);
}

void EntriesTest::addType(int nom, const QString &bska, const QString &bske)
{
    test::addEventType(*m_catalogue, nom, bska, bske);
}

void EntriesTest::addDefinition(int nommer, int besk, const QString &sm, int oud, int tipe, const QString &nota)
{
    m_catalogue->exec(u"INSERT INTO AtlD10 (Nommer, Besk, Oud, SM, Tipe, Nota, Amp) VALUES (?, ?, ?, ?, ?, ?, 'J')"_qs,
                      {nommer, QString::number(besk), oud, sm, tipe, nota});
}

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
    int n = 1;
    for (int age : {12, 13})
        for (const QString &sm : {u"S"_qs, u"M"_qs}) {
            addDefinition(n++, 1, sm, age, 1);
            addDefinition(n++, 7, sm, age, 7);
            addDefinition(n++, 42, sm, age, 3);
        }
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

QStringList EntriesTest::dump(const QString &table, const QStringList &fields) const
{
    return test::dumpTable(m_folder.file(u"Kvd00.mdb"_qs), table, fields);
}

} // namespace dovrin::entries::testing
