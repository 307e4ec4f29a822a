#pragma once

#include "common/db/database.h"
#include "common/db/recordset.h"
#include "common/db/error.h"
#include "common/db/stores/recordstore.h"
#include "common/meet/events.h"
#include "common/meet/folderpaths.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace dovrin::meet {

/// One programme item (AtlD40); read, blank fields take their defaults.
struct ProgrammeRow {
    int TabVerw = 0; ///< the event definition
    int UFvlak = 0; ///< the level
    int Nommer = 1;
    QString Tyd = QStringLiteral("00:00");
    QString Punt;
    QString Sub;
    QString Invoer; ///< as stored, so a save after a reload writes what it read (" " stays " ")
    QString HE = QStringLiteral("E");
    double Wind = 0;
    int Draws = 1;
    int position = 0; ///< 0-based place in the order read; not stored
    bool operator==(const ProgrammeRow &) const = default;
};
/// The current row of a programme recordset.
ProgrammeRow readProgrammeRow(const db::Recordset &rs);

/// The meeting settings the entries and programme programs use, ages decoded to years.
struct EntrySettings {
    QString Plek;
    QString Opm;
    QDate Datum;
    QString Datum2, Datum3; ///< as stored
    int Dae = 1;
    int MinGrens = 6;
    int MaxGrens = 25;
    double AtItems = 4;

    /// "Opm, Plek - Datum", the meeting line of the main form.
    QString meetingLine() const;
    /// The date of a programme item's day (AtlD40 Draws) as "dd/MM/yyyy"; a stored text that is no
    /// date is given as stored.
    QString dayDate(int day) const;
};

using db::records::RecordSetRow;

/// Which file of the opening failed.
enum class DataFile { Programs, Meeting, Catalogue, OwnCatalogue, StickerLayout, Paths };

struct OpenProblem {
    DataFile file;
    db::Error error;
};

/// The meeting data of one run of a module program: the open files and the reference tables read
/// from them. Reading it never writes anything.
class MeetData {
public:
    /// Opens the meeting file named by the pointer row of Prog and the reference files of the program
    /// folder, then reads the folder paths. A file that cannot be opened is listed in problems() and
    /// the rest goes on; without a meeting file hasMeeting() is false.
    void openMeetData(const QString &programFolder);

    void loadFolderPaths();
    void loadMeetSettings(const QDate &today = QDate::currentDate());
    void loadEventDefinitions();
    void loadEventTypes();
    void loadProgrammeItems();
    void loadActiveRecordSets();

    /// The kind of the first definition with that number; none without one.
    std::optional<EventKind> lookupEventKind(int definitionNumber) const;

    /// The first event type whose Nom equals the definition's Besk; null without one.
    const EventType *typeOf(const EventDefinition &def) const;

    bool hasMeeting() const { return m_meeting != nullptr; }
    db::Database &meeting() const { return *m_meeting; }
    /// Kvd10.mdb with the sticker layout; null when it could not be opened.
    db::Database *stickerLayoutFile() const { return m_stickerLayout.get(); }
    const QString &programFolder() const { return m_programFolder; }
    const QString &meetingFile() const { return m_meetingFile; }
    const std::vector<OpenProblem> &problems() const { return m_problems; }

    const meet::FolderPaths &folderPaths() const { return m_paths; }
    const EntrySettings &settings() const { return m_settings; }
    const std::vector<EventDefinition> &definitions() const { return m_definitions; }
    const std::vector<EventType> &types() const { return m_types; }
    const std::vector<ProgrammeRow> &programme() const { return m_programme; }
    const std::vector<RecordSetRow> &activeRecordSets() const { return m_activeRecordSets; }
    /// A B or C competition or a combined event stands on the programme.
    bool hasCombinedEvents() const { return m_hasCombinedEvents; }

    /// For tests: settings as if read.
    void setSettings(const EntrySettings &s) { m_settings = s; }

private:
    void note(DataFile file, const db::Error &e) { m_problems.push_back({file, e}); }
    /// Calls `row` for every row of the query; a failure is noted and ends the reading.
    void readRows(db::Database *file, db::Query query, DataFile which,
                  const std::function<void(const db::Recordset &)> &row);

    QString m_programFolder;
    QString m_meetingFile;
    std::unique_ptr<db::Database> m_meeting;
    std::unique_ptr<db::Database> m_catalogue;
    std::unique_ptr<db::Database> m_ownCatalogue;
    std::unique_ptr<db::Database> m_stickerLayout;
    std::vector<OpenProblem> m_problems;

    meet::FolderPaths m_paths;
    EntrySettings m_settings;
    std::vector<EventDefinition> m_definitions;
    std::vector<EventType> m_types;
    QHash<int, int> m_typeIndex; // Nom -> first index
    std::vector<ProgrammeRow> m_programme;
    std::vector<RecordSetRow> m_activeRecordSets;
    bool m_hasCombinedEvents = false;
};

} // namespace dovrin::meet
