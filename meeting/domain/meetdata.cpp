#include "meeting/domain/meetdata.h"

#include "common/core/ages.h"
#include "common/core/numbers.h"
#include "common/core/paths.h"
#include "common/db/initialiser.h"
#include "common/db/meetingfile.h"
#include "common/db/recordset.h"
#include "common/db/requiredtables.h"
#include "common/db/schema/names.h"
#include "common/db/stores/tablerows.h"
#include "common/meet/catalogue.h"
#include "common/meet/events.h"
#include "common/points/coefficient.h"

#include <QHash>

namespace dovrin::meeting {

std::optional<int> mapLowerAgeLimit(std::optional<int> stored)
{
    if (!stored)
        return stored;
    int v = *stored > 5 ? *stored - 1 : *stored;
    return ageForCode(v);
}

std::optional<int> mapUpperAgeLimit(std::optional<int> stored)
{
    if (!stored)
        return stored;
    return ageForCode(*stored);
}

QStringList requiredMeetingTables()
{
    return {db::table::AtlD00, db::table::AtlD15, db::table::AtlD20, db::table::AtlD28,
            db::table::AtlD30, db::table::AtlD31, db::table::AtlD37, db::table::AtlD40,
            db::table::AtlD60, db::table::AtlD61, db::table::AtlD95};
}

QString CaptureData::openMeetData(const QString &programFolder)
{
    m_programFolder = programFolder;
    m_problems.clear();
    m_meeting.reset();
    try {
        m_activeDataPath = db::resolveMeetingFile(programFolder);
    } catch (const db::Error &e) {
        note(DataFile::Programs, e);
        m_activeDataPath = db::baseMeetingFile(programFolder);
    }
    try {
        auto meeting = db::Database::open(m_activeDataPath);
        db::requireLayout(*meeting, schema::meetingFile(), requiredMeetingTables());
        // An item saved inside a larger write keeps the pages it changes for undoing just that item in
        // memory; loading an item reads its rows from all over the file, and kept pages make that cost
        // the same in a meeting several times as large (up to 16 MiB, taken only as pages are read).
        db::keepPagesInMemory(*meeting, 16384);
        m_meeting = std::move(meeting);
    } catch (const db::Error &e) {
        note(DataFile::Meeting, e);
    }

    definitions.clear();
    readCatalogue(u"Kvd11.mdb"_qs, DataFile::Catalogue, db::table::AtlD10, db::table::AtlD11, true);
    readCatalogue(u"Kvd06.mdb"_qs, DataFile::OwnCatalogue, db::table::AtlD19, db::table::AtlD18, false);

    settings = unreadMeetSettingsForCapture();
    ageLimits = {};
    PlacePoints.fill(0);
    if (m_meeting) {
        try {
            readSettings();
            db::Recordset pp(*m_meeting, db::table::AtlD15);
            for (int n = 1; !pp.eof() && n <= 20; pp.moveNext(), ++n)
                PlacePoints[n] = pp.number(db::col::Punt);
        } catch (const db::Error &e) {
            note(DataFile::Meeting, e);
        }
    }
    try {
        FolderPaths = meet::readFolderPaths(programFolder, meet::PathDefaults::Modules);
    } catch (const db::Error &e) {
        note(DataFile::Paths, e);
    }
    // The first write comes after every file passed its check: a message that says nothing was changed
    // holds for the meeting file too.
    if (m_meeting && m_problems.empty()) {
        try {
            // Files made before the entry tables had their lookup indexes get them now, when they can be had.
            // An item reads only its round's rows: found by index, not by reading every round of the event.
            static const QByteArray roundKey = "Tnom, " + QByteArray(kEntryRound);
            const db::LookupIndex round{"AtlD37_round", db::table::AtlD37, roundKey.constData()};
            db::ensureKeyIndexes(*m_meeting, schema::meetingFile(), 250, std::span(&round, 1));
        } catch (const db::Error &e) {
            note(DataFile::Meeting, e);
        }
    }
    return settings.caption();
}

meet::MeetSettings unreadMeetSettingsForCapture()
{
    meet::MeetSettings s;
    s.MinGrens = s.MaxGrens = 0;
    s.Aantplk = s.Agp = s.ResFmt = s.Dae = s.Tabel = 0;
    s.AtItems = s.Geslag = 0;
    return s;
}

namespace {

std::optional<int> storedInt(const db::Recordset &rs, db::StoredName f)
{
    const QVariant v = rs.value(f);
    if (!v.isValid() || v.toString().trimmed().isEmpty())
        return std::nullopt;
    return leadingInt(v.toString());
}

} // namespace

meet::MeetSettings meetSettingsForCapture(const db::Recordset &rs)
{
    meet::MeetSettings s = unreadMeetSettingsForCapture();
    const auto integer = [&](db::StoredName f) { return storedInt(rs, f).value_or(0); };
    const auto text = [&](db::StoredName f) { return rs.text(f); };
    s.MinGrens = integer(db::col::MinGrens);
    s.MaxGrens = integer(db::col::MaxGrens);
    s.Hoogte = integer(db::col::Hoogte);
    s.Aantplk = integer(db::col::Aantplk);
    s.Geslag = integer(db::col::Geslag); // rounded to a whole number, as capture compares it
    s.ResFmt = integer(db::col::ResFmt);
    s.Nommers = text(db::col::Nommers);
    s.TabPnt = text(db::col::TabPnt);
    s.Opm = text(db::col::Opm);
    s.Plek = text(db::col::Plek);
    s.Tabel = integer(db::col::Tabel);
    s.Datum = text(db::col::Datum);
    s.Datum2 = text(db::col::Datum2);
    s.Datum3 = text(db::col::Datum3);
    s.Dae = integer(db::col::Dae);
    return s;
}

void CaptureData::readSettings()
{
    db::Recordset rs(*m_meeting, db::table::AtlD00);
    if (rs.eof())
        return;
    settings = meetSettingsForCapture(rs);
    ageLimits = {mapLowerAgeLimit(storedInt(rs, db::col::MinGrens)),
                 mapUpperAgeLimit(storedInt(rs, db::col::MaxGrens))};
}

void CaptureData::readCatalogue(const QString &fileName, DataFile which, db::StoredName defTable,
                                db::StoredName typeTable, bool official)
{
    try {
        auto file = db::openInFolder(m_programFolder, fileName);
        // A definition takes the first type of its name, in name order.
        QHash<QString, meet::EventType> types;
        db::Recordset t(*file, db::Query(typeTable).orderedBy(db::col::Nom));
        for (; !t.eof(); t.moveNext())
            if (const QString nom = t.text(db::col::Nom); !types.contains(nom)) {
                meet::EventType type = meet::readEventType(t);
                type.Reg = t.number(db::col::Reg); // capture needs the field: a type table without it is a problem
                types.insert(nom, type);
            }
        db::Recordset d(*file,
                        db::Query(defTable).orderedBy(db::col::SM).orderedBy(db::col::Oud).orderedBy(db::col::Besk));
        for (; !d.eof(); d.moveNext()) {
            const meet::EventDefinition def = meet::readEventDefinition(d);
            ItemDefinition r;
            r.official = official;
            r.Nommer = def.Nommer;
            r.Tipe = def.Tipe;
            r.Oud = def.Oud;
            r.Ges = def.SM;
            // The type is found by Besk as stored text, not by its number.
            r.Besk = d.text(db::col::Besk);
            r.Nota = def.Nota;
            if (const auto type = types.constFind(r.Besk); type != types.cend()) {
                r.curve.handAdjustment = type->Reg;
                r.Afr = type->Ita;
                r.Eng = type->Ite;
                r.KortA = type->Bska;
                r.KortE = type->Bske;
            }
            const QString standard = d.text(db::col::Std);
            const double reg = d.number(db::col::Reg);
            if (official) {
                // The official catalogue keeps its curve scrambled; an older file has no curve fields.
                const bool curve = d.hasField(db::col::KA);
                const auto coef = [&](const QString &text) {
                    return leadingNumber(points::descrambleCoefficient(text));
                };
                const auto curveField = [&](const QString &f) { return coef(curve ? d.text(f) : QString()); };
                r.curve.standard = coef(standard);
                r.curve.crv = curveField(db::col::KA);
                r.curve.top = curveField(db::col::KB);
                r.curve.bot = curveField(db::col::KC);
                r.curve.b = curveField(db::col::KD);
                r.curve.t = reg;
            } else {
                r.curve.standard = leadingNumber(standard);
            }
            definitions.push_back(std::move(r));
        }
    } catch (const db::Error &e) {
        note(which, e);
    }
}

} // namespace dovrin::meeting
