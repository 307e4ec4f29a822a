/*
 * Opens one run's files and builds the catalogue, which needs the definitions and types loaded
 * first; the settings fall back to default-constructed ones without a meeting or after a database
 * error.
 */
#include "programme/domain/programmedata.h"

#include "common/db/error.h"

namespace dovrin::programme {

void ProgrammeData::openMeetData(const QString &programFolder)
{
    m_meet.openMeetData(programFolder);
    m_meet.loadEventDefinitions();
    m_meet.loadEventTypes();
    m_catalogue = Catalogue(m_meet.definitions(), m_meet.types());
}

void ProgrammeData::loadMeetSettings(const QDate &today)
{
    if (!m_meet.hasMeeting()) {
        m_settings = {};
        return;
    }
    try {
        m_settings = meet::loadMeetSettings(m_meet.meeting(), today).settings;
    } catch (const db::Error &) {
        m_settings = {};
    }
}

} // namespace dovrin::programme
