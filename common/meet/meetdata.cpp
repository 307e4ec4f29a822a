/*
 * Loads one meeting and the reference files of the program folder into memory, adding each
 * db::Error to one problem list instead of passing it on. openMeetData comes first, because the
 * load methods work on what it opens. loadEventDefinitions must precede loadProgrammeItems, which
 * marks the loaded definitions that stand on the programme; typeOf finds nothing until
 * loadEventTypes has run. Official catalogue rows are loaded before own ones, and lookups take the
 * first match.
 */
#include "common/meet/meetdata.h"

#include "common/core/ages.h"
#include "common/core/dates.h"
#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/db/initialiser.h"
#include "common/db/meetingfile.h"
#include "common/db/fields.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/db/schema/schema.h"
#include "common/meet/catalogue.h"
#include "common/meet/events.h"

namespace dovrin::meet {

QString EntrySettings::meetingLine() const
{
    return Opm + u", "_qs + Plek + u" - "_qs + Datum.toString(u"dd/MM/yyyy"_qs);
}

QString EntrySettings::dayDate(int day) const
{
    // Datum is held as a QDate but Datum2 and Datum3 as stored text, so Datum goes back to its
    // stored form and the parse below serves all three.
    const QString stored = itemDayDate(Dae, day, storedDate(Datum), Datum2, Datum3);
    const QDate d = parseStoredDate(stored);
    return d.isValid() ? d.toString(u"dd/MM/yyyy"_qs) : stored;
}

void MeetData::openMeetData(const QString &programFolder)
{
    // Everything from an earlier call is dropped first, so a failed open cannot leave the previous
    // meeting or catalogue in use. Settings, definitions and the other lists keep their contents
    // until their own load methods run.
    m_problems.clear();
    m_meeting.reset();
    m_catalogue.reset();
    m_ownCatalogue.reset();
    m_stickerLayout.reset();
    m_programFolder = programFolder;

    // Without the pointer the current meeting is unknown: the base file could be another meeting.
    m_meetingFile.clear();
    try {
        m_meetingFile = db::resolveMeetingFile(programFolder);
        m_meeting = db::openChecked(m_meetingFile, schema::meetingFile());
    } catch (const db::Error &e) {
        // A name that is still empty means the pointer was not resolved, so the problem belongs to
        // Programs. Once the name is set, the opening itself failed; meetingFile() then still
        // names the file although hasMeeting() is false.
        note(m_meetingFile.isEmpty() ? DataFile::Programs : DataFile::Meeting, e);
    }
    const auto openReference = [&](std::unique_ptr<db::Database> &slot, const char *name, DataFile file) {
        try {
            slot = db::openInFolder(programFolder, QLatin1String(name));
        } catch (const db::Error &e) {
            // The slot stays null after a failure, and readRows passes over a null file.
            note(file, e);
        }
    };
    openReference(m_catalogue, "Kvd11.mdb", DataFile::Catalogue);
    openReference(m_ownCatalogue, "Kvd06.mdb", DataFile::OwnCatalogue);
    openReference(m_stickerLayout, "Kvd10.mdb", DataFile::StickerLayout);
    loadFolderPaths();
}

void MeetData::loadFolderPaths()
{
    try {
        m_paths = meet::readFolderPaths(m_programFolder, meet::PathDefaults::Modules);
    } catch (const db::Error &e) {
        // Paths of a previously opened program folder must not outlive a failed read.
        m_paths = {};
        note(DataFile::Paths, e);
    }
}

void MeetData::loadMeetSettings(const QDate &today)
{
    EntrySettings s;
    // Today's date stands in until the record gives a Datum that parses, so Datum is usable even
    // without a meeting or a record.
    s.Datum = today;
    if (!m_meeting) {
        m_settings = s;
        return;
    }
    try {
        db::Recordset rs(*m_meeting, db::Query(db::table::AtlD00));
        if (!rs.eof()) {
            s.Plek = db::blankOr(rs.value(db::col::Plek), QString()).trimmed();
            s.Opm = db::blankOr(rs.value(db::col::Opm), QString()).trimmed();
            const QDate d = parseStoredDate(rs.text(db::col::Datum));
            if (d.isValid())
                s.Datum = d;
            s.Datum2 = rs.text(db::col::Datum2);
            s.Datum3 = rs.text(db::col::Datum3);
            s.Dae = int(db::numberOr(rs.value(db::col::Dae), 1));
            // The defaults are age codes too, so they pass through ageForCode just like stored
            // values.
            s.MinGrens = ageForCode(int(db::numberOr(rs.value(db::col::MinGrens), 6)));
            s.MaxGrens = ageForCode(int(db::numberOr(rs.value(db::col::MaxGrens), kOpenAgeCode)));
            s.AtItems = db::numberOr(rs.value(db::col::AtItems), 4);
        }
    } catch (const db::Error &e) {
        // Fields read before the failure are kept and the rest stay at their defaults; m_settings
        // is replaced either way.
        note(DataFile::Meeting, e);
    }
    m_settings = s;
}

void MeetData::readRows(db::Database *file, db::Query query, DataFile which,
                        const std::function<void(const db::Recordset &)> &row)
{
    // The failed opening has already been noted, so a missing file adds no second problem for
    // every list read from it.
    if (!file)
        return;
    try {
        db::Recordset rs(*file, std::move(query));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            row(rs);
    } catch (const db::Error &e) {
        note(which, e);
    }
}

void MeetData::loadEventDefinitions()
{
    m_definitions.clear();
    const auto definition = [this](const db::Recordset &rs) { m_definitions.push_back(meet::readEventDefinition(rs)); };
    readRows(m_catalogue.get(), meet::officialDefinitionsInListOrder(), DataFile::Catalogue, definition);
    readRows(m_ownCatalogue.get(), db::Query(db::table::AtlD19), DataFile::OwnCatalogue, definition);
}

void MeetData::loadEventTypes()
{
    m_types.clear();
    m_typeIndex.clear();
    const auto type = [this](const db::Recordset &rs) {
        EventType t = meet::readEventType(rs);
        // Only the first type with a given Nom is indexed; later ones are still listed in m_types.
        // The index holds positions rather than pointers, because the vector may move its elements
        // as it grows.
        if (!m_typeIndex.contains(t.Nom))
            m_typeIndex.insert(t.Nom, int(m_types.size()));
        m_types.push_back(std::move(t));
    };
    readRows(m_catalogue.get(), db::Query(db::table::AtlD11).orderedBy(db::col::Nom), DataFile::Catalogue, type);
    readRows(m_ownCatalogue.get(), db::Query(db::table::AtlD18), DataFile::OwnCatalogue, type);
}

const EventType *MeetData::typeOf(const EventDefinition &def) const
{
    const auto it = m_typeIndex.constFind(def.Besk);
    // The pointer leads into m_types, so it must not be kept across another loadEventTypes.
    return it == m_typeIndex.constEnd() ? nullptr : &m_types[size_t(*it)];
}

ProgrammeRow readProgrammeRow(const db::Recordset &rs)
{
    ProgrammeRow row;
    row.TabVerw = int(db::numberOr(rs.value(db::col::TabVerw), 0));
    row.UFvlak = int(db::numberOr(rs.value(db::col::UFvlak), 0));
    row.Nommer = int(db::numberOr(rs.value(db::col::Nommer), 1));
    row.Sub = db::blankOr(rs.value(db::col::Sub), QString());
    row.Tyd = db::blankOr(rs.value(db::col::Tyd), u"00:00"_qs);
    row.HE = db::blankOr(rs.value(db::col::HE), u"E"_qs);
    row.Invoer = rs.value(db::col::Invoer).toString();
    row.Punt = db::blankOr(rs.value(db::col::Punt), QString());
    row.Wind = db::numberOr(rs.value(db::col::Wind), 0);
    row.Draws = int(db::numberOr(rs.value(db::col::Draws), 1));
    // The place counts within the caller's query, so the same item can have another position under
    // another sort order.
    row.position = rs.absolutePosition();
    return row;
}

void MeetData::loadProgrammeItems()
{
    m_programme.clear();
    m_hasCombinedEvents = false;
    if (!m_meeting)
        return;
    // Filled from the back, so that a repeated number ends at its lowest index: with number 12 at
    // indexes 4 and 0, index 4 is inserted first and then overwritten by 0. This agrees with
    // lookupEventKind, which stops at the first match.
    QHash<int, int> firstDefinition;
    for (int i = int(m_definitions.size()) - 1; i >= 0; --i)
        firstDefinition.insert(m_definitions[size_t(i)].Nommer, i);
    try {
        db::Recordset rs(*m_meeting, db::Query(db::table::AtlD40).orderedBy(db::col::Nommer).orderedBy(db::col::Sub));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            ProgrammeRow row = readProgrammeRow(rs);
            // An item whose definition is not loaded marks nothing but still joins the programme.
            const auto it = firstDefinition.constFind(row.TabVerw);
            if (it != firstDefinition.constEnd())
                m_definitions[size_t(*it)].OnProgramme = true;
            if (isPastRoundsCode(row.UFvlak))
                m_hasCombinedEvents = true;
            m_programme.push_back(std::move(row));
        }
    } catch (const db::Error &e) {
        note(DataFile::Meeting, e);
    }
}

void MeetData::loadActiveRecordSets()
{
    m_activeRecordSets.clear();
    if (!m_meeting)
        return;
    try {
        // If this read throws, nothing is assigned and the list stays empty as cleared above.
        m_activeRecordSets = db::records::readActiveRecordSets(*m_meeting);
        // The draws' timekeeper sheets have room for twenty sets.
        if (m_activeRecordSets.size() > 20)
            m_activeRecordSets.resize(20);
    } catch (const db::Error &e) {
        note(DataFile::Meeting, e);
    }
}

std::optional<EventKind> MeetData::lookupEventKind(int definitionNumber) const
{
    for (const EventDefinition &d : m_definitions)
        if (d.Nommer == definitionNumber)
            return d.kind();
    return std::nullopt;
}

} // namespace dovrin::meet
