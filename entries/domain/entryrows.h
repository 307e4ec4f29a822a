#pragma once

#include "common/core/levels.h"
#include "common/db/database.h"
#include "common/db/recordset.h"
#include "common/meet/entryrow.h"
#include "common/points/performancereader.h"

#include <QString>

#include <cmath>
#include <vector>

namespace dovrin::entries {

/// Entry rows of athletes live in AtlD37, those of relay teams in AtlD28 (same layout, no Wind).
enum class EntryTable { Athletes, Relays };
QString tableName(EntryTable t);

using meet::EntryRow;
using meet::readEntryRow;

// The entries program reads a row's numbers as its grids show them: a text that is not wholly a
// number as 0, the athlete number, event and level rounded to the nearest whole number.
inline long long entryNumber(const EntryRow &r) { return std::llround(r.Nommer.strictValue()); }
inline int entryEvent(const EntryRow &r) { return int(std::llround(r.Tnom.strictValue())); }
inline Level entryLevel(const EntryRow &r) { return levelOf(int(std::llround(r.Uvlak.strictValue()))); }
/// Null, 0 and negative performances are no result.
inline bool hasResult(const EntryRow &r) { return r.Pres.strictValue() > 0; }
inline bool isDrawn(const EntryRow &r) { return r.Been.strictValue() != 0 || r.Baan.strictValue() != 0; }
/// A best performance other than the texts for none.
inline bool hasBestPerformance(const EntryRow &r)
{
    return r.PB2.strictValue() != 0 || (r.PB1.trimmed() != u"0"_qs && !r.PB1.trimmed().isEmpty());
}
/// What a grid line without a stored row carries: zeros, and "0" for the record symbols.
EntryRow unstoredEntryRow();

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

/// The one writer of fresh entry rows: round `level`, no draw, no result, record marks `rk`, and the
/// best performance given or none ("0", 0).
void addFreshEntryRow(db::Recordset &rs, EntryTable table, long long nommer, int tnom, Level level, const QString &rk,
                      const BestPerformance *pb);

} // namespace dovrin::entries
