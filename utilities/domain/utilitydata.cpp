/*
 * Opens the meeting file and its reference files, reads settings and catalogues from them into
 * memory, and answers event lookups from that memory. activate is the whole path: openMeetData
 * opens and checks the files, then the loaders fill m_settings, m_events and m_recordSets. The
 * loaders work on the handles the opening leaves behind, and a null handle gives them defaults or
 * fewer rows, not an error. A db::Error in either half ends up in m_problem with m_meeting closed,
 * so isOpen() is false after a failed activation.
 */
#include "utilities/domain/utilitydata.h"

#include "common/core/ages.h"
#include "common/core/dates.h"
#include "common/core/paths.h"
#include "common/db/fields.h"
#include "common/db/requiredtables.h"
#include "common/db/meetingfile.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/meet/catalogue.h"
#include "common/meet/folderpaths.h"
#include "common/meet/meetsettings.h"

namespace dovrin::utilities {

// Both separators stay when Opm or Plek is empty.
QString UtilitySettings::caption() const
{
    return Opm + u", "_qs + Plek + u" - "_qs + Datum.toString(u"dd/MM/yyyy"_qs);
}

std::optional<double> storedNumber(const QVariant &v)
{
    if (!v.isValid())
        return std::nullopt;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

namespace {

/// Each key's first row: the catalogue row that decides where both catalogues hold a number.
template <typename Key, typename Row, typename Field>
QHash<Key, int> firstRows(const std::vector<Row> &rows, Field Row::*key)
{
    QHash<Key, int> index;
    // QHash::insert replaces the value of a key it already holds, so without the contains test the
    // last row would win. Keys 7, 9, 7 give 7 -> 0 and 9 -> 1.
    for (int i = 0; i < int(rows.size()); ++i)
        if (!index.contains(rows[size_t(i)].*key))
            index.insert(rows[size_t(i)].*key, i);
    return index;
}

} // namespace

// The index holds positions in m_defs, so the two must change together. Pointers that definition()
// handed out earlier no longer hold after this call.
void EventTables::setDefinitions(std::vector<EventDefinition> defs)
{
    m_defs = std::move(defs);
    m_defIndex = firstRows<long long>(m_defs, &EventDefinition::Nommer);
}

void EventTables::setTypes(std::vector<EventType> types)
{
    m_types = std::move(types);
    m_typeIndex = firstRows<int>(m_types, &EventType::Nom);
}

const EventDefinition *EventTables::definition(long long nommer) const
{
    const auto it = m_defIndex.constFind(nommer);
    return it == m_defIndex.constEnd() ? nullptr : &m_defs[size_t(*it)];
}

const EventType *EventTables::type(int nom) const
{
    const auto it = m_typeIndex.constFind(nom);
    return it == m_typeIndex.constEnd() ? nullptr : &m_types[size_t(*it)];
}

std::optional<QString> EventTables::eventText(long long nommer, bool english) const
{
    const EventDefinition *d = definition(nommer);
    // The null test on d keeps Besk from being read for an unknown number; an unknown type then
    // ends the same way, without text.
    const EventType *t = d ? type(d->Besk) : nullptr;
    if (!t)
        return std::nullopt;
    return (english ? t->Ite : t->Ita) + u' ' + d->Nota;
}

void UtilityData::requireTables(const db::Database &db, std::initializer_list<db::StoredName> tables)
{
    QStringList names;
    for (const db::StoredName table : tables)
        names << table;
    // The qualifier is needed: a bare requireTables would find this member function. The parameter
    // db does not hide the namespace, as only namespaces and types count before "::".
    db::requireTables(db, names);
}

// m_programFolder must be set before the call. The handle stays local until its tables are proved,
// so a missing table throws without leaving a file open.
std::unique_ptr<db::Database> UtilityData::openReference(const QString &name,
                                                         std::initializer_list<db::StoredName> tables)
{
    auto db = db::openInFolder(m_programFolder, name);
    requireTables(*db, tables);
    return db;
}

void UtilityData::readFolders(db::Database &paths)
{
    const meet::FolderPaths p = meet::readFolderPaths(paths, m_programFolder, meet::PathDefaults::None);
    // An empty folder in Paths falls back to the suite's own folder of that kind.
    m_importFolder = withClosingSeparator(p.importFolder());
    m_dataFolder = withClosingSeparator(p.dataFolder());
    m_newTeamAbbrDefault = p.xNTeam;
}

// Drops the handles of the former activation first, so nothing of another folder is mixed in. The
// settings, catalogues and record sets loaded earlier stay until their loaders run again. The
// order of opening decides which failure is reported when several files are missing.
bool UtilityData::openMeetData(const QString &programFolder)
{
    m_problem.reset();
    m_meeting.reset();
    m_events10.reset();
    m_events19.reset();
    m_officials.reset();
    m_history.reset();
    m_programFolder = withClosingSeparator(programFolder);
    m_activeDataPath.clear();
    try {
        auto paths = openReference(u"Kvd07.mdb"_qs, {db::table::Paths});
        m_events19 = openReference(u"Kvd06.mdb"_qs, {db::table::AtlD18, db::table::AtlD19});
        auto officials = openReference(u"Kvd01.mdb"_qs, {db::table::AtlD80, db::table::AtlD81});
        m_events10 = openReference(u"Kvd11.mdb"_qs, {db::table::AtlD10, db::table::AtlD11});
        auto history = openReference(u"Kvd02.mdb"_qs, {db::table::AtlD65, db::table::AtlD66});
        auto programs = openReference(u"Kvd03.mdb"_qs, {db::table::Prog});

        // The pointer row must be there: without it the program cannot know which meeting is current.
        bool pointerRow = false;
        db::Recordset prog(*programs, db::Query(db::table::Prog).orderedBy(db::col::Orde));
        for (prog.moveFirst(); !prog.eof(); prog.moveNext())
            if (prog.integer(db::col::Orde) == db::kMeetingPointerOrde)
                pointerRow = true;
        if (!pointerRow)
            throw db::Error(db::ErrorKind::NoCurrentRecord, programs->path(), db::table::Prog,
                            u"no row with Orde 13"_qs);
        // Set before the file is opened, so after a failure there activeDataPath() still names the
        // meeting that was meant.
        m_activeDataPath = db::resolveMeetingFile(*programs, m_programFolder);

        auto meeting = db::Database::open(m_activeDataPath);
        // AtlD31 is left out: its absence is what the format check reports.
        db::requireLayout(*meeting, schema::meetingFile(),
                          {db::table::AtlD00, db::table::AtlD20, db::table::AtlD28, db::table::AtlD30,
                           db::table::AtlD37, db::table::AtlD40, db::table::AtlD60, db::table::AtlD61});
        // The attempts are read by the data test and carried by a split: a damaged page is named now.
        if (meeting->hasTable(db::table::AtlD31))
            db::requireReadable(*meeting, {db::table::AtlD31});
        readFolders(*paths);
        // The meeting, officials and history handles move into the members only after every check
        // has passed; paths and programs close at the end of the block.
        m_meeting = std::move(meeting);
        m_officials = std::move(officials);
        m_history = std::move(history);
    } catch (const db::Error &e) {
        m_problem = e;
        m_meeting.reset();
        return false;
    }
    return true;
}

// Without an open meeting, or with an empty AtlD00, the defaults of UtilitySettings and today
// stand. Only the first row is read.
void UtilityData::loadMeetSettings(const QDate &today)
{
    UtilitySettings s;
    s.Datum = today;
    if (m_meeting) {
        db::Recordset rs(*m_meeting, db::Query(db::table::AtlD00));
        if (!rs.eof()) {
            meet::MeetSettingsDefaults defaults;
            defaults.empty.MinGrens = 6;
            defaults.empty.MaxGrens = kOpenAgeCode;
            defaults.reset.MinGrens = 6;
            defaults.reset.MaxGrens = kOpenAgeCode;
            const meet::MeetSettings m = meet::loadMeetSettings(rs, today, defaults).settings;
            s.Plek = m.Plek;
            s.Opm = m.Opm;
            s.MinGrens = m.MinGrens;
            s.MaxGrens = m.MaxGrens;
            // Day/month/year text whatever the locale; an unreadable date keeps today.
            const QDate d = parseStoredDate(db::blankOr(rs.value(db::col::Datum), QString()).trimmed());
            if (d.isValid())
                s.Datum = d;
        }
    }
    // Assigned in one go at the end, so an error while reading leaves the former settings whole.
    m_settings = s;
}

// The reading order is the precedence: a number held by both AtlD10 and AtlD19 is answered from
// AtlD10. Call it while m_events19 is open; after activate has closed that file, a new call would
// leave the AtlD10 rows alone.
void UtilityData::loadEventDefinitions()
{
    std::vector<EventDefinition> defs;
    const auto read = [&](db::Database *file, db::Query q) {
        if (!file)
            return;
        db::Recordset rs(*file, std::move(q));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            defs.push_back(meet::readEventDefinition(rs));
    };
    read(m_events10.get(), meet::officialDefinitionsInListOrder());
    read(m_events19.get(), db::Query(db::table::AtlD19));
    m_events.setDefinitions(std::move(defs));
}

void UtilityData::loadEventTypes()
{
    std::vector<EventType> types;
    const auto read = [&](db::Database *file, const QString &table) {
        if (!file)
            return;
        db::Recordset rs(*file, db::Query(table));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            types.push_back(meet::readEventType(rs));
    };
    read(m_events10.get(), db::table::AtlD11);
    read(m_events19.get(), db::table::AtlD18);
    m_events.setTypes(std::move(types));
}

void UtilityData::loadRecordSets()
{
    // Cleared before the test for a meeting, so the sets of a former meeting never outlive it.
    m_recordSets.clear();
    if (!m_meeting)
        return;
    m_recordSets = db::records::readRecordSets(*m_meeting, db::records::SetOrder::Stored);
}

// openMeetData keeps its own failure; the catch here does the same for errors the loaders throw.
// The settings come first, but only the closing of m_events19 depends on the order: both catalogue
// loaders must have run.
bool UtilityData::activate(const QString &programFolder, const QDate &today)
{
    if (!openMeetData(programFolder))
        return false;
    try {
        loadMeetSettings(today);
        loadEventDefinitions();
        loadEventTypes();
        loadRecordSets();
        // The own catalogue is closed once loaded, as every activation does.
        m_events19.reset();
    } catch (const db::Error &e) {
        m_problem = e;
        m_meeting.reset();
        return false;
    }
    return true;
}

} // namespace dovrin::utilities
