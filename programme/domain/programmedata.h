#pragma once

#include "programme/domain/catalogue.h"
#include "common/meet/meetdata.h"
#include "common/meet/meetsettings.h"

#include <QDate>

namespace dovrin::programme {

/// The open files and reference tables of one run of the programme program.
class ProgrammeData {
public:
    /// Opens the meeting file of the pointer and the catalogue, own-catalogue and paths files, and
    /// reads the catalogue. Problems are listed, the rest goes on.
    void openMeetData(const QString &programFolder);
    /// Reads AtlD00: lowest age 5, highest 25 and one day when empty; dates default from `today`.
    void loadMeetSettings(const QDate &today = QDate::currentDate());

    bool hasMeeting() const { return m_meet.hasMeeting(); }
    db::Database &meeting() const { return m_meet.meeting(); }
    const meet::MeetData &meet() const { return m_meet; }
    const meet::MeetSettings &settings() const { return m_settings; }
    const Catalogue &catalogue() const { return m_catalogue; }
    const meet::FolderPaths &folderPaths() const { return m_meet.folderPaths(); }
    const QString &programFolder() const { return m_meet.programFolder(); }

private:
    meet::MeetData m_meet;
    meet::MeetSettings m_settings;
    Catalogue m_catalogue;
};

} // namespace dovrin::programme
