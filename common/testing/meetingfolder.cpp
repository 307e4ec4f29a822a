/*
 * Sets up a program folder for tests and fills its event catalogue through one long-lived
 * connection, while dumps read the meeting file over a separate one.
 */
#include "common/testing/meetingfolder.h"

namespace dovrin::test {

// The folder member is declared first, so it exists before the databases are opened in it and
// outlives them when the object goes.
MeetingFolder::MeetingFolder() : m_meeting(m_folder.open(u"Kvd00.mdb"_qs)), m_catalogue(m_folder.open(u"Kvd11.mdb"_qs))
{
    clearCatalogues(m_folder);
}

void MeetingFolder::addType(int nom, const QString &bska, const QString &bske)
{
    addEventType(*m_catalogue, nom, bska, bske);
}

void MeetingFolder::addDefinition(int nommer, int besk, const QString &sm, int oud, int tipe, const QString &nota,
                                  const QString &amp)
{
    m_catalogue->exec(u"INSERT INTO AtlD10 (Nommer, Besk, Oud, SM, Tipe, Nota, Amp) VALUES (?, ?, ?, ?, ?, ?, ?)"_qs,
                      {nommer, QString::number(besk), oud, sm, tipe, nota, amp});
}

void MeetingFolder::addDefinitions(int first, std::initializer_list<int> ages, std::initializer_list<Event> events)
{
    // From 1, ages {9, 10} and one event give S 9, M 9, S 10 and M 10 the numbers 1 to 4.
    int n = first;
    for (int age : ages)
        for (const QString &sm : {u"S"_qs, u"M"_qs})
            for (const Event &e : events)
                addDefinition(n++, e.besk, sm, age, e.tipe);
}

QStringList MeetingFolder::dump(const QString &table, const QStringList &fields) const
{
    return dumpTable(m_folder.file(u"Kvd00.mdb"_qs), table, fields);
}

} // namespace dovrin::test
