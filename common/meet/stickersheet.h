#pragma once

#include "common/meet/stickerlayout.h"
#include "common/docs/table.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace dovrin::docs {
class PrintControl;
}

namespace dovrin::meet {

/// The columns of a sticker table, all left-aligned: an empty first column `Links` wide, then for
/// each of the N stickers an empty gap `Regs` wide and the sticker `Wydte` wide.
QList<docs::Column> stickerColumns(const LabelLayout &layout);

/// One page of a sticker table: rows of 1 + 2N cells.
using StickerPage = std::vector<QStringList>;

/// A table row with `text` in each of the N sticker columns (the first column and the gaps empty).
QStringList sameOnEachSticker(int perRow, const QString &text);

/// Lays stickers (one list of lines each) out in rows of N and pages. A row of stickers takes
/// Hoog + Onder table rows and one empty row (lines beyond those are not printed); a page holds
/// Bladsy / N rows of stickers, a real number, and at least one. An unfinished last row takes Hoog
/// rows, its missing stickers blank.
std::vector<StickerPage> layStickers(const std::vector<QStringList> &stickers, const LabelLayout &layout);

/// One box of the layout's schematic, in twips of a frame 4095 by 2850: 200 twips a cm across,
/// 75 twips a text line down.
struct PreviewBox {
    bool visible = false;
    QRect geometry;
};
/// Boxes 0 to 2 are the first row of stickers, 3 to 5 the second.
std::array<PreviewBox, 6> stickerPreviewBoxes(const LabelLayout &layout);

/// Builds the sticker sheet on `printer` with the (corrected) layout and saves it as `exportFile`.
void printStickers(docs::PrintControl &printer, const std::vector<QStringList> &stickers, const LabelLayout &layout,
                   const QString &exportFile);

/// A test page of the caller's sample rows on the sheet's margins, columns and font; no file is written.
void printStickerTestPage(docs::PrintControl &printer, const LabelLayout &layout, const StickerPage &rows);

} // namespace dovrin::meet
