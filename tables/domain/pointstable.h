#pragma once

#include "common/db/database.h"
#include "common/points/valuetext.h"

#include <QString>
#include <QVariant>

#include <array>
#include <vector>

namespace dovrin::tables {

/// Columns of one points-table row: the definition's fields, the unscrambled coefficients and the
/// joined event-type fields.
enum PointsColumn : int {
    PtNommer = 0,
    PtTipe = 1,
    PtSM = 2,
    PtOud = 3,
    PtBesk = 4,
    PtNota = 5,
    PtAmp = 6,
    PtStd = 7,
    PtCrv = 8, ///< KA
    PtTop = 9, ///< KB
    PtBot = 10, ///< KC
    PtB = 11, ///< KD
    PtT = 12, ///< Reg of the definition (official rows only)
    PtIte = 13,
    PtIta = 14,
    PtBske = 15,
    PtBska = 16,
    PtHandReg = 17, ///< Reg of the event type: the hand-timing adjustment
    PtH1000 = 18, ///< H1000m; H1100m .. H2000m follow up to column 28
    kPointsColumns = 29,
};

/// One row of `PointsTable`. A column that got no value holds an invalid QVariant (an empty cell).
struct PointsTableRow {
    std::array<QVariant, kPointsColumns> col;
};

using PointsTable = std::vector<PointsTableRow>;

/// The catalogue as the tables program lists it: every definition of AtlD10 in the order Oud, SM,
/// Besk with its event type (AtlD11) joined, then every definition of AtlD19 in stored order.
/// A definition numbered 0 (or without a number) is passed over; there is no row limit.
PointsTable loadTableRows(db::Database &events, db::Database &ownEvents);

using points::cellText;

/// The fields H1000m .. H2000m.
QStringList altitudeFieldNames();

} // namespace dovrin::tables
