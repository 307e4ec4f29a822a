#pragma once

#include "common/docs/fonts.h"
#include "common/docs/table.h"

#include "common/core/filewrite.h"

#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

namespace dovrin::docs {

enum class Orientation { Portrait = 0, Landscape = 1 };

/// Page margins in twips.
struct Margins {
    double left = 1440;
    double top = 1440;
    double right = 1440;
    double bottom = 1440;
};

// ---- A laid-out page: what is drawn where, in twips from the page's top left corner. ----

/// One run of text on one line. `origin` is the start of its baseline. `line` numbers the
/// printed lines of the document (a line of text, a table row); `cell` is the column of a
/// table cell, -1 for running text.
struct TextItem {
    QPointF origin;
    QString text;
    FontSpec font;
    double width = 0;
    int line = 0;
    int cell = -1;
};
struct LineItem {
    QLineF line;
    double penWidth = 10;
};
/// A rectangle; a pen width of 0 draws no frame, an invalid fill no fill.
struct BoxItem {
    QRectF rect;
    double penWidth = 10;
    QColor fill;
};
/// A picture already fitted into its box.
struct PictureItem {
    QRectF rect;
    QImage image;
};
using PageItem = std::variant<TextItem, LineItem, BoxItem, PictureItem>;

struct Page {
    std::vector<PageItem> items;
};

// ---- The document as it was written, for the word-processor file. ----

struct FlowRun {
    QString text;
    FontSpec font;
};
/// One paragraph: the text up to a line end. Positions are relative to the first left margin.
struct FlowParagraph {
    std::vector<FlowRun> runs;
    FontSpec endFont; ///< gives an empty paragraph its height
    double indent = 0; ///< left edge from the document's left margin
    double rightIndent = 0;
    double spaceBefore = 0;
    bool positioned = false; ///< written at `position` on its page, out of the flow
    QPointF position;
    double width = 0; ///< of a positioned paragraph
};
struct FlowTable {
    Table table;
    FontSpec font;
    TableBorders borders = TableBorders::Grid;
    double indent = 0;
    double spaceBefore = 0;
};
struct FlowPageBreak { };
/// A picture, line or box at a place on the page it was drawn on.
struct FlowShape {
    PageItem item;
};
using FlowBlock = std::variant<FlowParagraph, FlowTable, FlowPageBreak, FlowShape>;

/// The page header: lines of "left|centre|right", "%d" standing for the page number.
struct PageHeader {
    QString text;
    FontSpec font;
};

/// What became of the word-processor file when the document ended.
enum class ExportError {
    None, ///< written, or no file was asked for
    FolderNotCreated, ///< its folder was missing and could not be made
    FileNotWritten, ///< the folder is there but the file could not be written (locked, read-only, disk full)
};
struct ExportResult {
    ExportError error = ExportError::None;
    QString path; ///< the file asked for; empty when none
    WriteFailure failure; ///< why FileNotWritten
    bool ok() const { return error == ExportError::None; }
};

/// A finished (or growing) document: its pages as laid out, and what was written, in order,
/// for the word-processor file. Made by PrintControl.
struct Document {
    Orientation orientation = Orientation::Portrait;
    QSizeF pageSize; ///< twips
    Margins margins; ///< as the document started
    PageHeader header; ///< the last one in force; empty text: none
    std::vector<Page> pages;
    std::vector<FlowBlock> flow;
    ExportResult exported; ///< set when the document ends

    int pageCount() const { return int(pages.size()); }
    /// Texts whose tops lie this close (twips) stand on one line for pageText().
    static constexpr double SameLine = 40;
    /// The text of one page (from 0) in reading order, top to bottom: one line per printed line,
    /// the cells of a table row and texts placed side by side joined by " | ", empty lines left out.
    QString pageText(int page) const;
    /// Every page's text, each under a line "--- page N ---".
    QString dump() const;
};

/// A4, the paper of every document.
QSizeF paperSize(Orientation orientation);

} // namespace dovrin::docs
