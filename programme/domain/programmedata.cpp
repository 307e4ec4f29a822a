#include "programmedata.h"

#include "db/error.h"

namespace dovrin::programme {

void ProgrammeData::OpenMeetData(const QString &programFolder)
{
    m_meet.OpenMeetData(programFolder);
    m_meet.LoadEventDefinitions();
    m_meet.LoadEventTypes();
    m_catalogue = Catalogue(m_meet.definitions(), m_meet.types());
}

void ProgrammeData::LoadMeetSettings(const QDate &today)
{
    if (!m_meet.hasMeeting()) {
        m_settings = {};
        return;
    }
    try {
        m_settings = meet::LoadMeetSettings(m_meet.meeting(), today).settings;
    } catch (const db::Error &) {
        m_settings = {};
    }
}

} // namespace dovrin::programme
