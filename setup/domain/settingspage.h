#pragma once

#include "common/db/schema/names.h"
#include "common/db/writes.h"
#include "setup/domain/meetingdata.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace dovrin::db {
class Database;
}

namespace dovrin::setup {

constexpr int kDateRows = 4;
constexpr int kGroupRows = 8;
constexpr int kPointRows = 16;
constexpr int kLaneBoxes = 10;
constexpr int kFewestPlaces = 3; ///< the first two place options cannot be chosen
constexpr int kMostPlacesStored = 14;

/// The lane boxes in page order: B100, B200, B300, B400, H110, H200, H300, H400, Bmid, Veld.
extern const std::array<db::StoredName, kLaneBoxes> kLaneFields;

/// One date row of the page: day 1..31, month 1..12, year.
struct DateRow {
    int day = 1;
    int month = 1;
    int year = 2000;
    QDate date() const { return QDate(year, month, day); }
};

/// What the settings page holds, as its controls give it: list entries as their positions, boxes as typed.
struct SettingsPageValues {
    QString plek, opm;
    int daysEntry = 0; ///< index in the day-count box: days - 1
    std::array<DateRow, kDateRows> dates;
    bool asaFormat = false; ///< the result first, then the names
    int minEntry = 0; ///< age code - 5
    int maxEntry = 20;
    int plaasEntry = 0;
    int hoogteEntry = 0;
    int tabPntEntry = 0;
    int nommersEntry = 0;
    int bpEntry = 0;
    QString atItems;
    bool handTiming = false;
    bool recordsUpdate = true;
    std::array<QString, kLaneBoxes> lanes;
    int reportGroupCount = 1;
    QStringList groupMin, groupMax; ///< boxes of the group rows; loading fills only the stored rows
    int scoringPlaceCount = kFewestPlaces;
    QStringList points; ///< boxes of the place rows; loading fills only the stored rows
};

/// The page filled from the stored settings. `day4` is the remembered fourth day (invalid when none);
/// dates that cannot be read show `today`.
SettingsPageValues pageFromStored(const StoredSettings &stored, const QDate &day4, const QDate &today);

/// The years offered in a date row: two before the current year to three after it, and the row's own
/// year where it lies outside them, in ascending order.
QList<int> yearList(int currentYear, int rowYear);

/// A number as the page shows it in a box ("12", "7.5"); empty for no value.
QString numberText(const QVariant &value);

/// Entries of the lists that map to stored letters.
int tabPntEntry(const QString &tabPnt);
QString tabPntFromEntry(int entry);
int nommersEntry(const QString &nommers);

/// What a save would store.
struct SettingsToStore {
    meet::MeetSettings settings; ///< with Day4Date
    meet::LaneCounts lanes;
    meet::ReportGroups groups;
    meet::PlacePoints points;
};

/// The most events per athlete the box takes.
inline constexpr int kMostEventsPerAthlete = 99;

/// Why a page cannot be saved; nothing is written then.
enum class SaveRefusal {
    None,
    InvalidDate, ///< a shown date row names a day its month does not have
    AtItemsNotNumber ///< the events-per-athlete box holds no number from 0 to kMostEventsPerAthlete
};

struct SaveCheck {
    SaveRefusal refusal = SaveRefusal::None;
    int dateRow = -1; ///< the refused row
    SettingsToStore values;
};

/// Turns the page into the stored settings with every mapping and clamp. `day4Before` is kept when the
/// fourth row holds no valid date and is not needed.
SaveCheck settingsFromPage(const SettingsPageValues &page, const QDate &day4Before);

/// What a save found: fields that another program changed too (nothing was written then, unless the
/// save was told to keep theirs or overwrite).
struct StoreOutcome {
    std::vector<db::FieldConflict> conflicts;
    QStringList tables; ///< the tables holding them
    bool saved = true;
    /// What was written: the meeting settings (AtlD00), the lanes (AtlD95), the report groups
    /// (AtlD14), the place points (AtlD15). None of them when nothing had changed.
    bool settingsWritten = false, lanesWritten = false, groupsWritten = false, pointsWritten = false;
};

/// Writes, in one transaction, the fields of AtlD00 and AtlD95 that differ from `loaded` after checking
/// that the file still holds the loaded values there, and AtlD14 and AtlD15 when their lists changed:
/// all of it or, after a db::Error or with conflicts to report, nothing.
StoreOutcome storeSettings(db::Database &meeting, const SettingsToStore &values, const LoadedRecords &loaded,
                           db::OnConflict onConflict = db::OnConflict::Report);

} // namespace dovrin::setup
