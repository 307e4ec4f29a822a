#pragma once

#include "common/core/eventkinds.h"
#include "common/core/language.h"
#include "common/db/database.h"
#include "common/db/error.h"
#include "common/db/schema/names.h"
#include "common/db/stores/entrystore.h"
#include "common/db/stores/recordstore.h"
#include "common/meet/folderpaths.h"
#include "common/meet/meetdata.h"
#include "common/meet/meetsettings.h"
#include "common/points/tvwcalc.h"

#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace dovrin::meeting {

using db::entries::kEntryRound;

/// The meeting settings as the meeting program takes them: fields as stored, read from their leading
/// digits, no defaults (an empty record or field gives 0 or an empty text). The fields capture does
/// not read stay 0 or empty.
meet::MeetSettings meetSettingsForCapture(const db::Recordset &rs);
/// The settings before any are read: every field 0 or empty.
meet::MeetSettings unreadMeetSettingsForCapture();

/// The age codes an item's athletes must lie within; none where the limit is not stored.
struct AgeCodeLimits {
    std::optional<int> lowest, highest;
};

/// The stored age limits as age codes: the lower limit above 5 is lowered by one; above 25 a
/// code stands for five years (26 gives 30, 27 gives 35).
std::optional<int> mapLowerAgeLimit(std::optional<int> stored);
std::optional<int> mapUpperAgeLimit(std::optional<int> stored);

/// Place points of places 0..20; place 0 and places without a row of AtlD15 give 0.
using PlacePointsTable = std::array<double, 21>;

/// One event definition of the official or own catalogue with its type row, the item-definition
/// grid's row: its own type, as it joins the definition's row (meet::EventDefinition) with its type,
/// its points curve and its records.
struct ItemDefinition {
    int Nommer = 0;
    int Tipe = 0;
    QString Ges; ///< "S" or "M"
    int Oud = 0;
    QString Besk, Nota, Afr, Eng, KortA, KortE;
    std::array<QString, 7> Rek; ///< records of the active record sets as stored; empty for none
    /// The points curve: the type's hand-timing correction, the definition's Std and, for the official
    /// catalogue only, its coefficients. Kind and timing are the caller's.
    points::TvwCalc curve;
    QString Naam, Jaar; ///< holder and year of the last set with a record
    bool official = true;
    EventKind kind() const { return eventKind(Tipe); }
    EventNames names() const { return {Afr, Eng, KortA, KortE}; }
};

/// An active record set and the loaded item's record in it.
struct ItemRecordSet : db::records::RecordSetRow {
    QString typed; ///< as typed with "Wysig" until the item is loaded again; empty otherwise
    int column = 0; ///< 0..6: which Rek of ItemDefinition holds this set's records
    std::optional<double> record; ///< none when the set holds no record for the item
};

/// Which file a problem of the opener concerns: the module programs' own (capture opens no sticker layout).
using meet::DataFile;
using meet::OpenProblem;

/// The files and reference data result capture works on for one run: the meeting file, the settings,
/// place points, folder paths and the event definitions of both catalogues.
class CaptureData {
public:
    /// Opens the meeting file named by the pointer (no other file stands in for it), the
    /// catalogues and Paths, reads the settings and place points. Problems are listed; capture
    /// is possible only when hasMeeting().
    QString openMeetData(const QString &programFolder);

    bool hasMeeting() const { return m_meeting != nullptr; }
    db::Database &meeting() const { return *m_meeting; }
    const QString &activeDataPath() const { return m_activeDataPath; }
    const QString &programFolder() const { return m_programFolder; }
    const std::vector<OpenProblem> &problems() const { return m_problems; }

    meet::MeetSettings settings = unreadMeetSettingsForCapture();
    /// The stored age limits as age codes (mapLowerAgeLimit, mapUpperAgeLimit).
    AgeCodeLimits ageLimits;
    PlacePointsTable PlacePoints{};
    meet::FolderPaths FolderPaths;

    /// The event definitions of the official catalogue and then the own one, each with its type, before
    /// the meeting's age limits and records: records and holder are left empty.
    std::vector<ItemDefinition> definitions;

private:
    void note(DataFile f, const db::Error &e) { m_problems.push_back({f, e}); }
    void readCatalogue(const QString &fileName, DataFile which, db::StoredName defTable, db::StoredName typeTable,
                       bool official);
    void readSettings();

    QString m_programFolder;
    QString m_activeDataPath;
    std::unique_ptr<db::Database> m_meeting;
    std::vector<OpenProblem> m_problems;
};

/// The tables result capture needs in the meeting file.
QStringList requiredMeetingTables();

} // namespace dovrin::meeting
