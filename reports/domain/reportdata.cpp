/*
 * Opens the databases of one activation, keeps recordsets on their tables and copies settings,
 * paths, event catalogues and programme into plain members that the reports read.
 * openReportDatabases comes first, because the loaders work on the recordsets it leaves behind; a
 * loader whose recordset is null returns and keeps the values already held. Failures to open do
 * not stop the sequence: they are collected as problems, and runEnabled tells from the open
 * handles whether a run is possible. Look-ups then search the loaded vectors in order and take the
 * first match.
 */
#include "reports/domain/reportdata.h"

#include "common/core/dates.h"
#include "common/core/paths.h"
#include "common/db/fields.h"
#include "common/db/meetingfile.h"
#include "common/db/recordrows.h"
#include "common/db/requiredtables.h"
#include "common/db/schema/names.h"
#include "common/meet/athleteorder.h"
#include "common/meet/catalogue.h"
#include "common/meet/events.h"
#include "common/meet/meetsettings.h"
#include "reports/domain/numbertext.h"

#include <QFileInfo>

namespace dovrin::reports {

QString ReportSettings::meetingLine() const { return Opm + u", "_qs + Plek + u" - "_qs + storedDate(Datum); }

bool ReportPaths::documentNameSafe() const { return isSafeFileName(Rep); }

QString ReportPaths::documentFile() const { return documentNameSafe() ? joinPath(Data, Rep + u".doc"_qs) : QString(); }

QString ReportPaths::wordProgramPath() const { return joinPath(Word, WP); }

std::unique_ptr<db::Database> ReportData::openFile(const QString &name, bool silent, bool disablesRun)
{
    try {
        return db::openInFolder(m_programFolder, name);
    } catch (const db::Error &e) {
        note(e, silent, disablesRun);
        return nullptr;
    }
}

std::unique_ptr<db::Recordset> ReportData::openSet(db::Database *file, db::Query query, bool silent, bool disablesRun)
{
    // A file that failed to open was noted at that point, so its tables add no problem of their
    // own.
    if (!file)
        return nullptr;
    try {
        return std::make_unique<db::Recordset>(*file, std::move(query));
    } catch (const db::Error &e) {
        note(e, silent, disablesRun);
        return nullptr;
    }
}

std::unique_ptr<db::Recordset> ReportData::openMegaSet(db::Query query)
{
    if (!m_mega)
        return nullptr;
    try {
        return std::make_unique<db::Recordset>(*m_mega, std::move(query));
    } catch (const db::Error &e) {
        note(e, false, false);
        // The first failure is kept: when AtlD44 and AtlD45 both fail, megaProblem() gives the
        // error from AtlD44.
        if (!m_megaProblem)
            m_megaProblem = e;
        return nullptr;
    }
}

void ReportData::openReportDatabases(const QString &programFolder)
{
    m_programFolder = withClosingSeparator(programFolder);
    m_problems.clear();
    m_meetingFile.clear();
    // m_settings keeps its previous values, so this flag tells whether they were read at this
    // activation.
    m_settingsRead = false;
    // The handles of the last activation go first, so that nothing stays open twice.
    for (auto *rs :
         {&m_rsPaths, &m_rsMeetSettings, &m_rsEventDefinitions, &m_rsEventTypes, &m_rsReportGroups, &m_rsOwnEventTypes,
          &m_rsOwnEventDefinitions, &m_rsTeams, &m_rsRelayEntries, &m_rsAthletes, &m_rsEntries, &m_rsProgramme,
          &m_rsMegaRules, &m_rsMegaGroupItems, &m_rsMegaGroupLimits, &m_rsRecords, &m_rsRecordSets})
        rs->reset();
    // Databases close after the recordsets built on them, which the loop above has already
    // released.
    for (auto *file : {&m_pathsFile, &m_ownCatalogue, &m_meeting, &m_catalogue, &m_mega})
        file->reset();

    m_pathsFile = openFile(u"Kvd07.mdb"_qs, false, false);
    m_ownCatalogue = openFile(u"Kvd06.mdb"_qs, false, true);
    // programs exists only within this if: Kvd03.mdb is needed just to find the path and is
    // released before the meeting file is opened.
    if (auto programs = openFile(u"Kvd03.mdb"_qs, false, true)) {
        try {
            m_meetingFile = db::resolveMeetingFile(*programs, m_programFolder);
        } catch (const db::Error &e) {
            note(e, false, true);
        }
    }
    if (!m_meetingFile.isEmpty()) {
        try {
            m_meeting = db::Database::open(m_meetingFile);
        } catch (const db::Error &e) {
            note(e, false, true);
        }
    }
    // Without the event catalogues every report would name and rank events it cannot tell apart.
    m_catalogue = openFile(u"Kvd11.mdb"_qs, false, true);
    m_megaProblem.reset();
    try {
        m_mega = db::openInFolder(m_programFolder, u"Kvd04.mdb"_qs);
    } catch (const db::Error &e) {
        note(e, false, false);
        m_megaProblem = e;
    }

    // Tables the meeting file lacks are named once, all in one message, not once for each table.
    QStringList missing;
    if (m_meeting) {
        missing = db::missingTables(*m_meeting,
                                    {db::table::AtlD00, db::table::AtlD14, db::table::AtlD20, db::table::AtlD28,
                                     db::table::AtlD30, db::table::AtlD37, db::table::AtlD40});
        if (!missing.isEmpty())
            note(db::tablesMissing(m_meeting->path(), missing), false, true);
        // A table without a field the reports read refuses the file whole: nothing is read or repaired in it.
        QStringList present;
        // AtlD60 and AtlD61 are checked here but are not in the list of required tables above: a
        // file without them passes, while one that holds them without a needed field is refused.
        for (const db::StoredName table :
             {db::table::AtlD00, db::table::AtlD14, db::table::AtlD20, db::table::AtlD28, db::table::AtlD30,
              db::table::AtlD37, db::table::AtlD40, db::table::AtlD60, db::table::AtlD61})
            if (m_meeting->hasTable(table))
                present << table;
        try {
            db::requireLayout(*m_meeting, schema::meetingFile(), present);
        } catch (const db::Error &e) {
            note(e, false, true);
            // Dropping the handle makes each openSet on the meeting file below return null and
            // runEnabled() false. The plain pointer must therefore be taken after this check.
            m_meeting.reset();
        }
    }
    db::Database *meeting = m_meeting.get();
    // A table already named in the message on missing tables is still noted when its recordset
    // fails, but marked silent. With AtlD20 missing, quiet(AtlD20, false) gives true; with it
    // present, false.
    const auto quiet = [&](const QString &table, bool silent) { return silent || missing.contains(table); };
    m_rsPaths = openSet(m_pathsFile.get(), db::Query(db::table::Paths), false, false);
    m_rsMeetSettings = openSet(meeting, db::Query(db::table::AtlD00), quiet(db::table::AtlD00, false), true);
    m_rsEventDefinitions = openSet(m_catalogue.get(), meet::officialDefinitionsInListOrder(), false, true);
    m_rsEventTypes = openSet(m_catalogue.get(), db::Query(db::table::AtlD11), false, true);
    m_rsReportGroups = openSet(meeting, db::Query(db::table::AtlD14), quiet(db::table::AtlD14, false), false);
    m_rsOwnEventTypes = openSet(m_ownCatalogue.get(), db::Query(db::table::AtlD18), false, true);
    m_rsOwnEventDefinitions =
        openSet(m_ownCatalogue.get(),
                db::Query(db::table::AtlD19).orderedBy(db::col::Oud).orderedBy(db::col::SM).orderedBy(db::col::Besk),
                false, true);
    // The order by Naam fixes the position that repairMeetingData puts into a missing
    // abbreviation.
    m_rsTeams =
        openSet(meeting, db::Query(db::table::AtlD20).orderedBy(db::col::Naam), quiet(db::table::AtlD20, false), true);
    m_rsRelayEntries =
        openSet(meeting, db::Query(db::table::AtlD28).orderedBy(db::col::Nommer).orderedBy(db::col::Tnom),
                quiet(db::table::AtlD28, false), false);
    m_rsAthletes = openSet(meeting, meet::inAthleteOrder(), quiet(db::table::AtlD30, false), true);
    m_rsEntries = openSet(meeting, db::Query(db::table::AtlD37).orderedBy(db::col::Nommer).orderedBy(db::col::Tnom),
                          quiet(db::table::AtlD37, false), true);
    m_rsProgramme = openSet(meeting, db::Query(db::table::AtlD40), quiet(db::table::AtlD40, false), true);
    m_rsMegaRules = openMegaSet(db::Query(db::table::AtlD44));
    m_rsMegaGroupItems = openMegaSet(db::Query(db::table::AtlD45).orderedBy(db::col::Groep));
    m_rsMegaGroupLimits = openMegaSet(db::Query(db::table::AtlD46).orderedBy(db::col::Groep));
    // Silent and not disabling: a meeting file may lack the record tables and still be used for a
    // run.
    m_rsRecords = openSet(meeting, db::Query(db::table::AtlD60), true, false);
    m_rsRecordSets = openSet(meeting, db::Query(db::table::AtlD61), true, false);
}

bool ReportData::runEnabled() const
{
    // Judged by the handles, not by the disablesRun flags. Relay entries, report groups, records,
    // paths and the Mega sets are not tested, so they can be null while a run is allowed.
    return m_meeting && m_rsMeetSettings && m_rsTeams && m_rsAthletes && m_rsEntries && m_rsProgramme && m_rsEventTypes
        && m_rsOwnEventTypes && m_rsEventDefinitions && m_rsOwnEventDefinitions;
}

void ReportData::loadFolderPaths()
{
    if (!m_rsPaths)
        return;
    // Built up in a local and stored at the end. A table without rows still gives a full set of
    // defaults: both folders become the program folder, Rep and WP keep the values of the struct.
    ReportPaths p;
    p.Word = m_programFolder;
    p.Data = m_programFolder;
    db::Recordset &rs = *m_rsPaths;
    if (rs.recordCount() > 0) {
        rs.moveFirst();
        // Each empty field takes its own default; the others are read on.
        auto field = [&](db::StoredName name) { return rs.hasField(name) ? rs.value(name) : QVariant(); };
        auto folder = [&](db::StoredName name, QString &member) {
            const QVariant v = field(name);
            if (!db::isBlank(v))
                member = withClosingSeparator(v.toString());
        };
        auto name = [&](db::StoredName fieldName, QString &member) {
            const QVariant v = field(fieldName);
            if (!db::isBlank(v))
                member = v.toString().trimmed();
        };
        folder(db::col::Word, p.Word);
        folder(db::col::Data, p.Data);
        name(db::col::Rep, p.Rep);
        name(db::col::WP, p.WP);
    }
    m_paths = p;
}

void ReportData::loadMeetSettings(const QDate &today)
{
    if (!m_rsMeetSettings || m_rsMeetSettings->recordCount() == 0)
        return;
    m_rsMeetSettings->moveFirst();
    meet::MeetSettingsDefaults defaults;
    defaults.empty.MinGrens = 6;
    defaults.reset.MinGrens = 6;
    // Stored numbers come through as they are, so users of settings() cannot rely on them lying in
    // a range.
    defaults.clampRanges = false;
    const meet::MeetSettings s = meet::loadMeetSettings(*m_rsMeetSettings, today, defaults).settings;
    ReportSettings r;
    r.Plek = s.Plek;
    r.Opm = s.Opm;
    r.TabPnt = s.TabPnt;
    r.Nommers = s.Nommers;
    r.MinGrens = s.MinGrens;
    r.MaxGrens = s.MaxGrens;
    r.Agp = s.Agp;
    r.Datum = parseStoredDate(s.Datum);
    // A stored date that cannot be parsed gives way to today, so Datum is valid whenever today is.
    if (!r.Datum.isValid())
        r.Datum = today;
    r.SItems = db::numberOr(s.SItems, 0);
    r.MItems = db::numberOr(s.MItems, 0);
    r.GItems = s.GItems;
    r.ResFmt = s.ResFmt;
    m_settings = r;
    m_settingsRead = true;
}

namespace {

/// The rows of the shipped catalogue, then the own one's.
template <class Row, class Read> std::vector<Row> catalogueRows(db::Recordset &shipped, db::Recordset &own, Read read)
{
    std::vector<Row> rows;
    rows.reserve(shipped.recordCount() + own.recordCount() + 1);
    // Shipped rows come first, and the look-ups stop at the first match: when both catalogues hold
    // the same number, the shipped row is the one found.
    for (db::Recordset *rs : {&shipped, &own})
        for (rs->moveFirst(); !rs->eof(); rs->moveNext())
            rows.push_back(read(*rs));
    return rows;
}

} // namespace

void ReportData::loadEventTypes()
{
    // Both halves are needed; with one missing the list stays as it was rather than becoming half
    // a catalogue.
    if (!m_rsEventTypes || !m_rsOwnEventTypes)
        return;
    m_types = catalogueRows<meet::EventType>(*m_rsEventTypes, *m_rsOwnEventTypes, &meet::readEventType);
}

void ReportData::loadEventDefinitions()
{
    if (!m_rsEventDefinitions || !m_rsOwnEventDefinitions)
        return;
    m_definitions =
        catalogueRows<EventDefRow>(*m_rsEventDefinitions, *m_rsOwnEventDefinitions, [](const db::Recordset &rs) {
            EventDefRow d{meet::readEventDefinition(rs)};
            // Set on real rows only, which is how callers of definition() can tell a match from
            // the spare entry.
            d.present = true;
            return d;
        });
    // Must stay the last element, since eventDefCount() subtracts it: 40 rows give 41 elements and
    // a count of 40.
    m_definitions.push_back({}); // what a look-up that finds nothing answers with
}

void ReportData::loadProgramme()
{
    // Null means not opened and keeps the last programme; an opened table without rows does clear
    // it.
    if (!m_rsProgramme)
        return;
    // An emptied programme empties the lists too: keeping the last one would list items that are gone.
    m_programme = db::recordRows<ProgrammeRow>(m_rsProgramme.get(), &meet::readProgrammeRow);
}

QString itemKey(const ProgrammeRow &row) { return signedText(row.Nommer) + row.Sub; }

void ReportData::loadAll(const QString &programFolder, const QDate &today)
{
    openReportDatabases(programFolder);
    loadFolderPaths();
    loadMeetSettings(today);
    loadEventTypes();
    loadEventDefinitions();
    loadProgramme();
}

const EventDefRow &ReportData::definition(int nommer) const
{
    // The bound leaves the spare entry out of the search. The vector starts with one and regains
    // one at each load, so back() is valid even before anything was read.
    for (int i = 0; i < eventDefCount(); ++i)
        if (m_definitions[i].Nommer == nommer)
            return m_definitions[i];
    return m_definitions.back();
}

const meet::EventType *ReportData::eventType(int nom) const
{
    // The pointer returned leads into m_types and dangles once loadEventTypes replaces the list.
    for (const meet::EventType &t : m_types)
        if (t.Nom == nom)
            return &t;
    return nullptr;
}

QString shortName(const meet::EventType *type, Language l)
{
    return type ? (l == Language::Afrikaans ? type->Bska : type->Bske) : QString();
}

} // namespace dovrin::reports
