#pragma once

#include "entries/domain/athletes.h"
#include "common/core/language.h"
#include "common/meet/stickersheet.h"
#include "entries/domain/meetdata.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace dovrin::docs {
class PrintControl;
}

namespace dovrin::entries {

/// The athletes of a team in the order of the sticker grid (meet::inAthleteOrder). Throws db::Error.
std::vector<Athlete> readStickerAthletes(db::Database &meeting, int team);

/// "S - 13" ("B - 13" in English), the grid's gender and age.
QString stickerGenderAge(const Athlete &a, Language l);

/// What the sticker lines are built from, read once per sheet.
struct StickerData {
    struct Item {
        int Nommer = 0;
        QString Sub, Tyd;
    };
    QHash<long long, std::vector<int>> events; ///< Tnom of each athlete's entry rows, in Nommer, Tnom, Uvlak order
    QHash<int, Item> items; ///< the first item of each event in programme order
};
StickerData readStickerData(db::Database &meeting);

/// The text lines of one sticker: name (with vest number), ID when asked, team line, then one line
/// per event (with the item number and time when asked). An event entered in several rounds gives
/// one line; an entry whose event has no definition gives none.
QStringList stickerLines(const Athlete &a, const QString &teamLine, const StickerData &data, const MeetData &meet,
                         bool withId, bool withTimes, Language l);

/// The test page's rows: three rows of stickers of dummy name, team and Hoog - 2 event lines, each
/// followed by Bo empty rows.
meet::StickerPage stickerTestRows(const meet::LabelLayout &layout, Language l);

/// The sticker document: the data folder and the sticker name of Paths with ".doc".
QString stickerDocumentPath(const meet::FolderPaths &paths);

/// The test page: three rows of dummy stickers with the layout; no file is written.
void printStickerTestPage(docs::PrintControl &printer, const meet::LabelLayout &layout, Language l);

} // namespace dovrin::entries
