#pragma once

#include "core/language.h"
#include "meet/stickerlayout.h"
#include "meetdata.h"
#include "docs/table.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace dovrin::docs {
class PrintControl;
}

namespace dovrin::entries {

/// An athlete of the sticker grid (flxAplk).
struct StickerAthlete {
    long long number = 0; ///< team * 1000 + Nommer
    QString Naam, Van, Bnom, ID, SM;
    int Oud = 0;
    long long rowId = 0;
};

/// The athletes of a team in the order of the sticker grid: by SM, Van, Naam, Oud. Throws db::Error.
std::vector<StickerAthlete> readStickerAthletes(db::Database &meeting, int team);

/// "S - 13" ("B - 13" in English), the grid's gender and age.
QString stickerGenderAge(const StickerAthlete &a, Language l);

/// What the sticker lines are built from, read once per sheet.
struct StickerData {
    struct Item {
        int Nommer = 0;
        QString Sub, Tyd;
    };
    QHash<long long, std::vector<int>> events; ///< Tnom of each athlete's entry rows, in Nommer, Tnom, Uvlak order
    QHash<int, Item> items;                    ///< the first item of each event in programme order
};
StickerData readStickerData(db::Database &meeting);

/// The text lines of one sticker: name (with vest number), ID when asked, team line, then one line
/// per event (with the item number and time when asked). An event entered in several rounds gives
/// one line; an entry whose event has no definition gives none.
QStringList stickerLines(const StickerAthlete &a, const QString &teamLine, const StickerData &data,
                         const MeetData &meet, bool withId, bool withTimes, Language l);

/// The columns of a sticker table, all left-aligned: an empty first column `Links` wide, then for
/// each of the N stickers an empty gap `Regs` wide and the sticker `Wydte` wide.
QList<docs::Column> stickerColumns(const meet::LabelLayout &layout);

/// One page of a sticker table: rows of 1 + 2N cells.
using StickerPage = std::vector<QStringList>;

/// Lays stickers (one list of lines each) out in rows of N and pages. A row of stickers takes
/// Hoog + Onder table rows and one empty row (lines beyond those are not printed); a page holds
/// Bladsy / N rows of stickers, a real number. An unfinished last row takes Hoog rows, its missing
/// stickers blank.
std::vector<StickerPage> layStickers(const std::vector<QStringList> &stickers, const meet::LabelLayout &layout);

/// The test page's rows: three rows of stickers of dummy name, team and Hoog - 2 event lines, each
/// followed by Bo empty rows.
StickerPage stickerTestRows(const meet::LabelLayout &layout, Language l);

/// One box of the layout's schematic, in twips of a frame 4095 by 2850: 200 twips a cm across,
/// 75 twips a text line down.
struct PreviewBox {
    bool visible = false;
    QRect geometry;
};
/// Boxes 0 to 2 are the first row of stickers, 3 to 5 the second.
std::array<PreviewBox, 6> stickerPreviewBoxes(const meet::LabelLayout &layout);

/// The sticker document: the data folder and the sticker name of Paths with ".doc".
QString stickerDocumentPath(const meet::FolderPaths &paths);

/// Builds the sticker sheet on `vsp` with the (corrected) layout and saves it as `exportFile`.
void PrintStickers(docs::PrintControl &vsp, const std::vector<QStringList> &stickers,
                   const meet::LabelLayout &layout, const QString &exportFile);

/// The test page: three rows of dummy stickers with the layout; no file is written.
void PrintStickerTestPage(docs::PrintControl &vsp, const meet::LabelLayout &layout, Language l);

} // namespace dovrin::entries
