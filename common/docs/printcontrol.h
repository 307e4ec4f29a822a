#pragma once

#include "common/docs/document.h"
#include "common/docs/table.h"
#include "common/docs/units.h"

#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

namespace dovrin::docs {

/// The print control on which every document of the suite is built, one operation after the
/// other, and laid out as it is built: text flows and breaks onto new pages, a table longer than
/// the rest of the page continues on the next with its header rows repeated, pictures, lines and
/// boxes stand where they are put. Positions and sizes are twips (see units.h: cm(), measure()).
///
/// Settings (orientation, margins, font, page header, table borders, export file) stay from one
/// document to the next, as builders expect. A program keeps one PrintControl (the preview form
/// owns it) and shows its document() in the preview form when the document has ended.
///
///     pc.setExportFile(joinPath(dataFolder, "Tabel.doc"));
///     pc.setOrientation(Orientation::Portrait);
///     pc.startDocument();
///     pc.setFontSize(12); pc.setBold(true); pc.text("Title\n"); pc.setBold(false);
///     pc.addTable(table);
///     pc.endDocument();          // writes Tabel.doc
///     pc.setExportFile({});
class PrintControl {
public:
    PrintControl();

    // ---- Settings, kept between documents ----

    /// The word-processor (.doc, written as RTF) file of the next document; written when it ends,
    /// replacing a file of that name; a missing folder is made. Empty: no file. A relative path
    /// is taken in the program folder.
    void setExportFile(const QString &path) { m_exportFile = path; }
    QString exportFile() const { return m_exportFile; }
    /// Set before startDocument; holds for the whole document.
    void setOrientation(Orientation orientation) { m_orientation = orientation; }
    Orientation orientation() const { return m_orientation; }
    /// Left and right margins hold from the next line, top and bottom from the next page.
    void setMargins(const Margins &margins) { m_margins = margins; }
    void setLeftMargin(double twips) { m_margins.left = twips; }
    void setTopMargin(double twips) { m_margins.top = twips; }
    void setRightMargin(double twips) { m_margins.right = twips; }
    void setBottomMargin(double twips) { m_margins.bottom = twips; }
    Margins margins() const { return m_margins; }

    /// The font of the text and tables that follow. Names are the Windows faces ("Arial",
    /// "Times New Roman"); see fonts.h for what is drawn.
    void setFont(const FontSpec &font) { m_font = font; }
    void setFontName(const QString &name) { m_font.name = name; }
    void setFontSize(double points) { m_font.size = points; }
    void setBold(bool on) { m_font.bold = on; }
    void setItalic(bool on) { m_font.italic = on; }
    void setUnderline(bool on) { m_font.underline = on; }
    const FontSpec &font() const { return m_font; }

    /// A header on every page, drawn when a page is done (so also on the page being written): lines split by "\n", each
    /// "left|centre|right"
    /// ("| - %d -" puts the page number in the centre); "%d" is the page number. Empty: none.
    void setPageHeader(const QString &text) { m_header.text = text; }
    void setHeaderFont(const FontSpec &font) { m_header.font = font; }
    const PageHeader &pageHeader() const { return m_header; }

    /// Borders of the tables that follow and set none of their own.
    void setTableBorders(TableBorders borders) { m_tableBorders = borders; }
    TableBorders tableBorders() const { return m_tableBorders; }

    // ---- Building ----

    /// Discards the document so far and begins a new, empty one at the top of page 1.
    void startDocument();
    /// Ends the document and writes the export file when one is set. The result is also kept in
    /// document()->exported, so the preview can report a failure and still show the pages.
    ExportResult endDocument();
    /// Writes the ended document to the export file set now, as endDocument does: for a caller
    /// that decides after the end whether the document is worth a file.
    ExportResult exportDocument();
    /// True between startDocument and endDocument; output outside is ignored.
    bool isOpen() const { return m_open; }

    /// Ends the current page: what follows starts at the top of the next one.
    void newPage();
    /// Writes text at the current position in the current font; "\n" (or "\r\n") ends the line
    /// and the next starts at the left margin. Nothing is added after the text. Long lines wrap
    /// at blanks; a line that would cross the bottom margin goes to a new page.
    void text(const QString &text);
    /// The text as a paragraph: written, then the line is ended unless the text ended it
    /// ("\n" alone leaves one empty line; "" too).
    void paragraph(const QString &text);
    /// Lays out a table at the current position, below what is there.
    void addTable(const Table &table);

    /// Draws a picture fitted into a box on the current page, keeping its aspect ratio and
    /// centred in the box; the position where text continues does not move. A null picture
    /// draws nothing.
    void drawPicture(const QImage &picture, const QRectF &box);
    /// As above from a picture file; a missing or unreadable file draws nothing.
    void drawPicture(const QString &file, const QRectF &box);
    void drawLine(const QLineF &line, double penWidth = 10);
    /// A frame with a pen width (0: no frame) and an optional fill colour.
    void drawBox(const QRectF &box, double penWidth = 10, const QColor &fill = {});

    /// The current position: x where the next text goes, y the top of the current line, both
    /// from the page's top left corner.
    QPointF position() const { return {m_x, m_y}; }
    /// Moves the position on the current page; the line written so far stays where it is.
    void setPosition(const QPointF &position);
    void setX(double x) { setPosition({x, m_y}); }
    void setY(double y) { setPosition({m_x, y}); }

    /// Twips between the left and right margins: the room of a line. Only while a document is open.
    double lineWidth() const { return rightLimit() - leftLimit(); }

    /// The page being written, from 1.
    int currentPage() const { return m_page + 1; }
    int pageCount() const { return m_doc ? m_doc->pageCount() : 0; }
    /// The document being built or last ended; stays alive while a preview holds it.
    std::shared_ptr<const Document> document() const { return m_doc; }

    /// Twips of padding inside table cells.
    static constexpr double CellPadX = 60;
    static constexpr double CellPadY = 15;
    static constexpr double HeaderTop = 400;

private:
    struct Pending {
        TextItem item;
        double ascent = 0;
        double lineSpacing = 0;
    };

    bool acceptsOutput() const;
    Page &page() { return m_doc->pages[m_page]; }
    double leftLimit() const { return m_margins.left; }
    double rightLimit() const;
    double bottomLimit() const;
    void addPage(bool asked);
    void drawHeader();
    double headerBottom() const;
    void placeRun(const QString &run);
    void emitRun(const QString &text);
    /// Puts the pending line on the page; `advance` moves below it.
    void flushLine(bool advance);
    void endLine();
    void beginParagraph();
    void closeParagraph();
    void addShape(PageItem item);

    std::shared_ptr<Document> m_doc;
    bool m_open = false;

    QString m_exportFile;
    Orientation m_orientation = Orientation::Portrait;
    Margins m_margins;
    FontSpec m_font;
    PageHeader m_header;
    TableBorders m_tableBorders = TableBorders::Grid;

    int m_page = 0;
    double m_x = 0;
    double m_y = 0;
    double m_bodyTop = 0;
    double m_pageBottom = 0; ///< the bottom limit of the current page, fixed when it was made
    int m_nextLine = 0; ///< numbers printed lines for the text dump
    std::vector<Pending> m_pending;

    FlowParagraph m_para;
    bool m_paraOpen = false;
    QPointF m_paraStart;
    int m_paraPage = 0;
    double m_flowY = 0; ///< below the last text in the flow of the word-processor file
    int m_flowPage = 0;
    int m_placedPage = -1; ///< the page on which text was put at a position
};

} // namespace dovrin::docs
