#pragma once

#include "common/core/eventkinds.h"
#include "common/core/language.h"
#include "common/db/database.h"
#include "common/db/error.h"
#include "common/db/recordset.h"
#include "common/meet/events.h"
#include "common/meet/meetdata.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace dovrin::reports {

/// A file or table that could not be opened at an activation.
struct ActivationProblem {
    db::Error error;
    bool silent = false; ///< the record tables fail without a word
    bool disablesRun = false; ///< the meeting file or a table every report needs
};

/// A short name of an event type (Bska, Bske) in `l`; empty without a type.
QString shortName(const meet::EventType *type, Language l);

/// One row of `EventDefTable` (AtlD10 then AtlD19, each by Oud, SM, Besk); its own type for the
/// spare entry a look-up without a match answers with.
struct EventDefRow : meet::EventDefinition {
    bool present = false; ///< false in the spare entry
    /// The age as the reports read it: none in the spare entry.
    QVariant age() const { return present ? QVariant(Oud) : QVariant(); }
};

using meet::ProgrammeRow;
/// The item as the reports name it: the signed programme number followed by the sub-letter, " 12A".
QString itemKey(const ProgrammeRow &row);

/// `MeetSettings` as the reports read them: no value clamped, MinGrens 6 when empty.
struct ReportSettings {
    QString Plek, Opm;
    QString TabPnt = u"T"_qs;
    QString Nommers = u"N"_qs;
    int MinGrens = 6;
    int MaxGrens = 25;
    int Agp = 1;
    QDate Datum;
    double SItems = 0, MItems = 0, GItems = 0;
    int ResFmt = 1;

    /// "Opm, Plek - Datum", the date written as the suite writes dates (dd/mm/yyyy): the computer's
    /// short form would name the month in its own language, not in the form's.
    QString meetingLine() const;
};

/// `FolderPaths` of the reports: every empty field takes its own default.
struct ReportPaths {
    QString Word; ///< folder of the word processor, with its closing separator
    QString Data; ///< folder of the report document, with its closing separator
    QString Rep = u"Report"_qs;
    QString WP = u"Winword.exe"_qs;

    /// Rep names a plain file: no separator, no "..".
    bool documentNameSafe() const;
    /// Data + Rep + ".doc"; empty when Rep is no plain file name.
    QString documentFile() const;
    /// `WordProgramPath`: Word + WP.
    QString wordProgramPath() const;
};

/// The data side of `ModReport`: the files and recordsets of one activation and the tables read
/// from them. Every activation opens everything again, so what other programs wrote is seen.
class ReportData {
public:
    /// Opens the files and recordsets; what cannot be opened is listed in problems() and left
    /// unopened (null), and the rest goes on.
    void openReportDatabases(const QString &programFolder);
    void loadFolderPaths();
    void loadMeetSettings(const QDate &today = QDate::currentDate());
    void loadEventTypes();
    void loadEventDefinitions();
    void loadProgramme();
    /// The six loaders in their order.
    void loadAll(const QString &programFolder, const QDate &today = QDate::currentDate());

    const QString &programFolder() const { return m_programFolder; }
    const QString &meetingFile() const { return m_meetingFile; }
    const std::vector<ActivationProblem> &problems() const { return m_problems; }
    /// Why the Mega rules (Kvd04.mdb) could not be read at the last activation; null when they were.
    const db::Error *megaProblem() const { return m_megaProblem ? &*m_megaProblem : nullptr; }
    /// The folder paths (Kvd07.mdb) were read at the last activation: the report file is where they say.
    bool pathsRead() const { return m_rsPaths != nullptr; }
    /// The meeting file, the event catalogues and the tables every report reads are open.
    bool runEnabled() const;

    db::Database *meeting() const { return m_meeting.get(); }
    db::Recordset *rsTeams() const { return m_rsTeams.get(); }
    db::Recordset *rsAthletes() const { return m_rsAthletes.get(); }
    db::Recordset *rsEntries() const { return m_rsEntries.get(); }
    db::Recordset *rsRelayEntries() const { return m_rsRelayEntries.get(); }
    db::Recordset *rsProgramme() const { return m_rsProgramme.get(); }
    db::Recordset *rsReportGroups() const { return m_rsReportGroups.get(); }
    db::Recordset *rsRecords() const { return m_rsRecords.get(); }
    db::Recordset *rsRecordSets() const { return m_rsRecordSets.get(); }
    db::Recordset *rsMegaRules() const { return m_rsMegaRules.get(); }
    db::Recordset *rsMegaGroupItems() const { return m_rsMegaGroupItems.get(); }
    db::Recordset *rsMegaGroupLimits() const { return m_rsMegaGroupLimits.get(); }

    const ReportPaths &folderPaths() const { return m_paths; }
    const ReportSettings &settings() const { return m_settings; }
    /// The settings were read at the last activation (AtlD00 holds a record).
    bool settingsRead() const { return m_settingsRead; }
    /// The event types, AtlD11 then AtlD18.
    const std::vector<meet::EventType> &eventTypes() const { return m_types; }
    /// The definitions hold their rows and one spare entry after them.
    const std::vector<EventDefRow> &eventDefinitions() const { return m_definitions; }
    /// AtlD40 in stored order.
    const std::vector<ProgrammeRow> &programme() const { return m_programme; }
    int eventTypeCount() const { return int(m_types.size()); }
    int eventDefCount() const { return int(m_definitions.size()) - 1; }
    int programmeCount() const { return int(m_programme.size()); }

    /// The first definition with that Nommer, or the spare entry.
    const EventDefRow &definition(int nommer) const;
    /// The first event type with that Nom; null without one.
    const meet::EventType *eventType(int nom) const;

    /// For tests and generators that need settings without a file.
    void setSettings(const ReportSettings &s) { m_settings = s; }

private:
    std::unique_ptr<db::Database> openFile(const QString &name, bool silent, bool disablesRun);
    std::unique_ptr<db::Recordset> openSet(db::Database *file, db::Query query, bool silent, bool disablesRun);
    void note(const db::Error &e, bool silent, bool disablesRun) { m_problems.push_back({e, silent, disablesRun}); }
    std::unique_ptr<db::Recordset> openMegaSet(db::Query query);

    QString m_programFolder;
    QString m_meetingFile;
    std::vector<ActivationProblem> m_problems;
    std::optional<db::Error> m_megaProblem;

    std::unique_ptr<db::Database> m_pathsFile, m_ownCatalogue, m_meeting, m_catalogue, m_mega;
    std::unique_ptr<db::Recordset> m_rsPaths, m_rsMeetSettings, m_rsEventDefinitions, m_rsEventTypes, m_rsReportGroups,
        m_rsOwnEventTypes, m_rsOwnEventDefinitions, m_rsTeams, m_rsRelayEntries, m_rsAthletes, m_rsEntries,
        m_rsProgramme, m_rsMegaRules, m_rsMegaGroupItems, m_rsMegaGroupLimits, m_rsRecords, m_rsRecordSets;

    ReportPaths m_paths;
    ReportSettings m_settings;
    bool m_settingsRead = false;
    std::vector<meet::EventType> m_types;
    std::vector<EventDefRow> m_definitions{EventDefRow{}};
    std::vector<ProgrammeRow> m_programme;
};

} // namespace dovrin::reports
