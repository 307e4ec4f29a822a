#pragma once

#include "common/db/database.h"
#include "common/db/error.h"
#include "common/db/schema/names.h"
#include "common/db/stores/recordstore.h"
#include "common/meet/events.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace dovrin::utilities {

using meet::EventDefinition;
using meet::EventType;

/// A stored value read as a number; none when it is empty or no number.
std::optional<double> storedNumber(const QVariant &v);

/// The meeting settings the utilities program holds: empty fields take 6 and 25 for the age limits
/// and today for the date.
struct UtilitySettings {
    QString Plek;
    QString Opm;
    QDate Datum;
    int MinGrens = 6;
    int MaxGrens = 25;

    /// "Opm, Plek - Datum", the meeting line of the main form.
    QString caption() const;
};

/// Both catalogues in lookup order: every AtlD10 row in list order, then every AtlD19 row; the
/// first row with a number decides.
class EventTables {
public:
    void setDefinitions(std::vector<EventDefinition> defs);
    void setTypes(std::vector<EventType> types);

    const std::vector<EventDefinition> &definitions() const { return m_defs; }
    const std::vector<EventType> &types() const { return m_types; }
    const EventDefinition *definition(long long nommer) const;
    const EventType *type(int nom) const;
    /// The type's short name in the language followed by the definition's note; empty when the
    /// definition or its type is unknown.
    std::optional<QString> eventText(long long nommer, bool english) const;

private:
    std::vector<EventDefinition> m_defs;
    std::vector<EventType> m_types;
    QHash<long long, int> m_defIndex;
    QHash<int, int> m_typeIndex;
};

using db::records::RecordSetRow;

/// The files of one activation of the utilities program: the meeting file named by the pointer and
/// the reference files of the program folder, with the settings and catalogues read from them.
class UtilityData {
public:
    /// Opens every file and proves the tables the pages read. On the first file, table or pointer
    /// row that is missing it stops and keeps the failure in problem(); nothing is ever created.
    bool openMeetData(const QString &programFolder);
    void loadMeetSettings(const QDate &today = QDate::currentDate());
    void loadEventDefinitions();
    void loadEventTypes();
    void loadRecordSets();
    /// All of the above, as the main form's activation runs them.
    bool activate(const QString &programFolder, const QDate &today = QDate::currentDate());

    const std::optional<db::Error> &problem() const { return m_problem; }
    bool isOpen() const { return m_meeting != nullptr; }
    db::Database &meeting() const { return *m_meeting; }
    /// The officials list (Kvd01.mdb) and the history register (Kvd02.mdb) of the program folder.
    db::Database &officials() const { return *m_officials; }
    db::Database &history() const { return *m_history; }
    const QString &programFolder() const { return m_programFolder; }
    const QString &activeDataPath() const { return m_activeDataPath; }
    /// Import and Data of Paths, each ending in a separator; the suite's folders when empty.
    const QString &importFolder() const { return m_importFolder; }
    const QString &dataFolder() const { return m_dataFolder; }
    /// xNTeam of Paths as stored: the new team's list file when its abbreviation is too short.
    const QString &newTeamAbbrDefault() const { return m_newTeamAbbrDefault; }
    const UtilitySettings &settings() const { return m_settings; }
    const EventTables &events() const { return m_events; }
    const std::vector<RecordSetRow> &recordSets() const { return m_recordSets; }

private:
    std::unique_ptr<db::Database> openReference(const QString &name, std::initializer_list<db::StoredName> tables);
    void requireTables(const db::Database &db, std::initializer_list<db::StoredName> tables);
    void readFolders(db::Database &paths);

    QString m_programFolder;
    QString m_activeDataPath;
    QString m_importFolder;
    QString m_dataFolder;
    QString m_newTeamAbbrDefault;
    std::unique_ptr<db::Database> m_meeting;
    std::unique_ptr<db::Database> m_events10;
    std::unique_ptr<db::Database> m_events19;
    std::unique_ptr<db::Database> m_officials;
    std::unique_ptr<db::Database> m_history;
    std::optional<db::Error> m_problem;
    UtilitySettings m_settings;
    EventTables m_events;
    std::vector<RecordSetRow> m_recordSets;
};

} // namespace dovrin::utilities
