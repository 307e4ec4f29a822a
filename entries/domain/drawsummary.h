#pragma once

#include "common/core/language.h"
#include "entries/domain/draw.h"

#include <QDateTime>

#include <functional>
#include <vector>

namespace dovrin::docs {
class PrintControl;
}

namespace dovrin::entries {

/// One marked item with its entrants as stored.
struct DrawnItem {
    DrawProgrammeItem item;
    std::vector<DrawEntrant> entrants;
};

/// Whether the summary lists the item: someone in its round has a heat.
bool inDrawSummary(const DrawnItem &drawn);

/// "Finaal", "Uitdun", "Rondte  4" ...: the round of a heading; unknown levels are finals.
QString summaryRoundText(Level level, Language l);
/// "Seuns -  12", "Mans", "Vroue -  30" ...: any gender but "S" is female.
QString summaryGenderAgeText(const QString &gender, int age, Language l);

/// The short listing of the stored draw: per item and heat a heading and a table of the lanes (the
/// order of competition for field items). Every drawn entrant is listed, also where a lane is used
/// twice or an order lies beyond the heat's size. Saved as `exportFile` when one is given.
void printDrawSummary(docs::PrintControl &printer, const std::vector<DrawnItem> &items, const QString &programFolder,
                      const QString &exportFile, Language l, const QDateTime &now, double cardFontSize = 8,
                      bool ownLogo = true);

/// The sheet of the wind gauge official: one line per heat of every sprint item (kind 1, at most 200 m)
/// in list order, the item's data on its first heat's line, the wind column empty. The heats of an item
/// are the highest stored heat of its own round. `items` are all programme items with their entrants.
void printWindGaugeSheet(docs::PrintControl &printer, const std::vector<DrawnItem> &items, const EntrySettings &meeting,
                         const QString &programFolder, const QString &exportFile, Language l, const QDateTime &now,
                         double cardFontSize = 8, bool ownLogo = true);
/// Whether an item belongs on the wind gauge sheet.
bool onWindGaugeSheet(const DrawProgrammeItem &item);

} // namespace dovrin::entries
