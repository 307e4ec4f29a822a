#pragma once

#include "common/core/eventkinds.h"
#include "common/db/recordset.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace dovrin::meet {

/// The meeting settings record (AtlD00), one member per field with the field's name.
struct MeetSettings {
    QString Plek; ///< venue
    QString Opm; ///< meeting name
    QString HdElek; ///< "H" hand or "E" electronic timing
    QString TabPnt; ///< "T" table points, "P" points system, "A", "N" no points
    QString Aflos;
    QString Nommers; ///< "Y" athlete numbers used
    int MinGrens = 5; ///< age codes
    int MaxGrens = 25;
    int Plaas = 0; ///< placing method into the next round
    int Hoogte = 0; ///< altitude band
    int Agp = 1; ///< report age groups
    int Aantplk = 1; ///< scoring places
    QString Datum; ///< stored text; when empty, today's date as stored text
    QString Datum2;
    QString Datum3;
    double AtItems = 4;
    QVariant SItems; ///< may be without a value
    QVariant MItems;
    double GItems = 0;
    int ResFmt = 1; ///< 0 "ASA", 1 "Standaard"
    double Geslag = 1; ///< records updated during the meeting
    int Dae = 1; ///< days, 1..4
    int Tabel = 1;
    int Metode = 0; ///< 0: best performances used in draws
    QDate Day4Date; ///< not stored

    /// "Opm, Plek - Datum", the caption of the meeting label.
    QString caption() const { return Opm + u", "_qs + Plek + u" - "_qs + Datum; }
};

/// The altitude band of AtlD00.Hoogte as every program takes it: a stored band outside 0..11 is
/// sea level (0), never the nearest band.
int altitudeBand(double stored);

/// Values for empty fields and for the reset after a failed read. The settings program's are the
/// defaults here; other programs pass their own where their rules differ.
struct MeetSettingsDefaults {
    MeetSettings empty; ///< taken for an empty field
    MeetSettings reset; ///< taken from the failing field on
    /// The settings program keeps ages, report groups and the result layout in range; the
    /// reports program takes them as stored.
    bool clampRanges = true;
    MeetSettingsDefaults();
};

/// Result of a load: the settings, and whether every field was read (false after the reset).
struct LoadedSettings {
    MeetSettings settings;
    bool complete = true;
    int failedStep = -1;
    /// The three dates and Day4Date took their reset values (a failure at or before the dates).
    bool datesReset() const { return !complete && failedStep <= kLastDateStep; }
    static constexpr int kLastDateStep = 14;
};

/// Reads the record the recordset stands on, applying the defaults and clamps; a field that is
/// missing or cannot be read resets it and every later field. `today` fixes the date defaults.
LoadedSettings loadMeetSettings(const db::Recordset &rs, const QDate &today = QDate::currentDate(),
                                const MeetSettingsDefaults &defaults = {});
/// Reads the first AtlD00 record of a meeting file.
LoadedSettings loadMeetSettings(db::Database &meeting, const QDate &today = QDate::currentDate(),
                                const MeetSettingsDefaults &defaults = {});

/// Writes every stored member into the record the recordset stands on, unchanged.
void writeMeetSettings(db::Recordset &rs, const MeetSettings &s);
/// The stored members by field name, as writeMeetSettings writes them.
QVariantHash meetSettingsFields(const MeetSettings &s);

/// The lane counts record (AtlD95).
struct LaneCounts {
    QVariant B100, B200, B300, B400, H110, H200, H300, H400;
    double Bmid = 0;
    double Veld = 0;
};
LaneCounts loadLaneCounts(const db::Recordset &rs);
void writeLaneCounts(db::Recordset &rs, const LaneCounts &l);
/// The lane counts by field name, as writeLaneCounts writes them.
QVariantHash laneCountsFields(const LaneCounts &l);

/// The heat size of a kind without a lane band.
constexpr int kLanesWithoutBand = 100;
/// The lanes of a heat of an event: by its kind, and for sprints and hurdles by the distance its name
/// begins with (up to 100, 200, 300 m, or longer); an empty count gives 0.
int laneCount(const LaneCounts &lanes, EventKind kind, const QString &eventName);

} // namespace dovrin::meet
