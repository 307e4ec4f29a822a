#pragma once

#include "common/db/database.h"
#include "common/db/recordset.h"
#include "common/points/performancereader.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace dovrin::entries {

/// Entry rows of athletes live in AtlD37, those of relay teams in AtlD28 (same layout, no Wind).
enum class EntryTable { Athletes, Relays };
QString tableName(EntryTable t);

/// One entry row; a row holds a result when Pres is above 0.
struct EntryRow {
    long long rowId = 0;
    long long Nommer = 0; ///< athlete number, or the team number of a relay row
    int Tnom = 0;
    int Uvlak = 0;
    double Been = 0, Baan = 0, Pres = 0, Plek = 0, Pnt = 0, Tpnt = 0, Wind = 0;
    /// Record symbols as stored (fresh rows hold "0" or a blank); "0" is what a line with no stored row shows.
    QString Rk = QStringLiteral("0");
    QVariant Tvw;
    QString PB1;
    double PB2 = 0;

    /// Null, 0 and negative performances are no result.
    bool hasResult() const { return Pres > 0; }
    bool drawn() const { return Been != 0 || Baan != 0; }
    /// A best performance other than the texts for none.
    bool hasBestPerformance() const { return PB2 != 0 || (PB1.trimmed() != u"0"_qs && !PB1.trimmed().isEmpty()); }
};

/// Reads the current row of an AtlD37 or AtlD28 recordset.
EntryRow readEntryRow(const db::Recordset &rs);

/// The rows of one athlete (AtlD37) or one team (AtlD28), in the order Tnom, Uvlak, stored order.
std::vector<EntryRow> entryRowsOf(db::Database &meeting, EntryTable table, long long nommer);

/// The best performance of an entry grid as PB1 (the text) and PB2 (seconds or metres).
struct BestPerformance {
    QString PB1;
    double PB2 = 0;
};
/// A text of at most two characters is none (`noneText`, 0); otherwise the text and its value by
/// `reading`, for the entry grids the parts between colons (at most three) as base-60 digits:
/// "1:58.3" gives 118.3, "12.45" gives 12.45. Best performances keep this reading of leading
/// numbers ("1:02,5" is 62), not the typed reader's refusals.
BestPerformance parseBestPerformance(const QString &text, const QString &noneText,
                                     points::TextReading reading = points::TextReading::Colons);

/// The one writer of fresh entry rows: round `uvlak`, no draw, no result, record marks `rk`, and the
/// best performance given or none ("0", 0).
void addFreshEntryRow(db::Recordset &rs, EntryTable table, long long nommer, int tnom, int uvlak, const QString &rk,
                      const BestPerformance *pb);

} // namespace dovrin::entries
