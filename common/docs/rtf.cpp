#include "common/docs/rtf.h"

#include <QBuffer>
#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace dovrin::docs {

namespace {

int tw(double twips) { return int(std::lround(twips)); }

QByteArray encoded(const QImage &image, const char *format, int quality)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return data;
}

quint32 crc32(const QByteArray &data)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xffffffffu;
    for (const char b : data)
        c = table[(c ^ quint8(b)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

/// A palette PNG at the fewest bits a pixel its colours need: a logo of a few colours takes 4 bits,
/// where the usual writer takes 8.
QByteArray packedPalettePng(const QImage &indexed)
{
    const int bits = indexed.colorCount() <= 2 ? 1 : indexed.colorCount() <= 4 ? 2 : indexed.colorCount() <= 16 ? 4 : 8;
    const int w = indexed.width(), h = indexed.height(), rowBytes = (w * bits + 7) / 8;
    QByteArray raw(qsizetype(rowBytes + 1) * h, 0); // each row: filter "none", then the packed indexes
    for (int y = 0; y < h; ++y) {
        const uchar *line = indexed.constScanLine(y);
        char *out = raw.data() + qsizetype(rowBytes + 1) * y + 1;
        for (int x = 0; x < w; ++x)
            out[x * bits / 8] = char(out[x * bits / 8] | (line[x] << (8 - bits - x * bits % 8)));
    }
    const auto bigEndian = [](QByteArray &to, quint32 v) {
        to += char(v >> 24);
        to += char(v >> 16);
        to += char(v >> 8);
        to += char(v);
    };
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    const auto chunk = [&](const char *type, const QByteArray &body) {
        const QByteArray typed = type + body;
        bigEndian(png, quint32(body.size()));
        png += typed;
        bigEndian(png, crc32(typed));
    };
    QByteArray header;
    bigEndian(header, quint32(w));
    bigEndian(header, quint32(h));
    header += QByteArray(1, char(bits)) + QByteArray("\x03\0\0\0", 4); // palette; deflate, no interlace
    chunk("IHDR", header);
    QByteArray palette;
    for (const QRgb c : indexed.colorTable())
        palette.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    chunk("PLTE", palette);
    chunk("IDAT", qCompress(raw, 9).mid(4)); // a zlib stream after the length qCompress puts first
    chunk("IEND", {});
    return png;
}

/// The picture in the smallest of the forms both Word and LibreOffice read: a palette PNG, lossless,
/// for a picture of few colours such as a logo (the last shades of its edges merged); a full-colour
/// PNG or a JPEG for a photograph. Every page that shows the picture carries its own copy.
std::pair<QByteArray, QByteArray> compactPicture(const QImage &image)
{
    if (image.hasAlphaChannel())
        return {"pngblip", encoded(image, "PNG", 0)};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QImage indexed = rgb.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QByteArray palette = encoded(indexed, "PNG", 0);
    if (indexed.colorCount() <= 16) {
        const QByteArray packed = packedPalettePng(indexed);
        if (packed.size() < palette.size())
            palette = packed;
    }
    const QByteArray jpeg = encoded(rgb, "JPEG", 85);
    if (jpeg.size() < palette.size() / 2)
        return {"jpegblip", jpeg};
    return {"pngblip", palette};
}

const char *alignment(Align a) { return a == Align::Right ? "\\qr" : a == Align::Centre ? "\\qc" : "\\ql"; }

class RtfWriter {
public:
    explicit RtfWriter(const Document &doc) : m_doc(doc) { }
    QByteArray write();

private:
    int fontIndex(const QString &name);
    int colourIndex(const QColor &colour);
    QByteArray charFormat(const FontSpec &f);
    /// The control words that turn `from` into `to`, ending in a blank.
    QByteArray fontChange(const FontSpec &from, const FontSpec &to);
    QByteArray escaped(const QString &text) const;
    void header();
    void paragraph(const FlowParagraph &p);
    void table(const FlowTable &t);
    void shape(const PageItem &item);
    struct Picture {
        QSize pixels;
        QByteArray blip; ///< "pngblip" or "jpegblip"
        QByteArray data; ///< the encoded bytes, after \bin and their count
    };
    /// A picture for a box of `size` twips, encoded once however often it is drawn.
    const Picture &picture(const QImage &image, const QSizeF &size);
    /// A tiny paragraph holding the shapes drawn so far and a pending page break.
    void anchor(bool force);
    QByteArray paragraphStart();

    const Document &m_doc;
    QStringList m_fonts;
    QList<QColor> m_colours;
    QByteArray m_out;
    QByteArray m_shapes;
    bool m_pageBreak = false;
    int m_shapeId = 0;
    /// Encoded pictures by image and size, kept for every document of the process: the logo heads
    /// every result sheet, and encoding it took most of the time of writing one.
    static QHash<QPair<qint64, QSize>, Picture> &pictures();
};

int RtfWriter::fontIndex(const QString &name)
{
    const QString n = name.trimmed().isEmpty() ? QStringLiteral("Arial") : name.trimmed();
    qsizetype i = m_fonts.indexOf(n);
    if (i < 0) {
        m_fonts.append(n);
        i = m_fonts.size() - 1;
    }
    return int(i);
}

int RtfWriter::colourIndex(const QColor &colour)
{
    qsizetype i = m_colours.indexOf(colour.toRgb());
    if (i < 0) {
        m_colours.append(colour.toRgb());
        i = m_colours.size() - 1;
    }
    return int(i) + 1; // index 0 is the automatic colour
}

QByteArray RtfWriter::charFormat(const FontSpec &f)
{
    QByteArray out = "\\f" + QByteArray::number(fontIndex(f.name)) + "\\fs"
        + QByteArray::number(std::max(2L, std::lround(f.size * 2)));
    if (f.bold)
        out += "\\b";
    if (f.italic)
        out += "\\i";
    if (f.underline)
        out += "\\ul";
    return out + ' ';
}

QByteArray RtfWriter::fontChange(const FontSpec &from, const FontSpec &to)
{
    QByteArray out;
    if (to.name.trimmed() != from.name.trimmed())
        out += "\\f" + QByteArray::number(fontIndex(to.name));
    if (to.size != from.size)
        out += "\\fs" + QByteArray::number(std::max(2L, std::lround(to.size * 2)));
    if (to.bold != from.bold)
        out += to.bold ? "\\b" : "\\b0";
    if (to.italic != from.italic)
        out += to.italic ? "\\i" : "\\i0";
    if (to.underline != from.underline)
        out += to.underline ? "\\ul" : "\\ul0";
    return out + ' ';
}

QByteArray RtfWriter::escaped(const QString &text) const
{
    QByteArray out;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += char(c);
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c == u'\n') {
            out += "\\line ";
        } else if (c == u'\r') {
            continue;
        } else if (c >= 32 && c < 127) {
            out += char(c);
        } else {
            out += "\\u" + QByteArray::number(int(qint16(c))) + '?';
        }
    }
    return out;
}

QByteArray RtfWriter::paragraphStart()
{
    QByteArray out = "\\pard\\plain";
    if (m_pageBreak) {
        out += "\\pagebb";
        m_pageBreak = false;
    }
    return out;
}

void RtfWriter::anchor(bool force)
{
    if (m_shapes.isEmpty() && !(force && m_pageBreak))
        return;
    m_out += paragraphStart() + "\\fs2 " + m_shapes + "\\par\n";
    m_shapes.clear();
}

void RtfWriter::header()
{
    const PageHeader &h = m_doc.header;
    if (h.text.isEmpty())
        return;
    const double width = m_doc.pageSize.width() - m_doc.margins.left - m_doc.margins.right;
    m_out += "{\\header ";
    QString text = h.text;
    text.remove(u'\r');
    for (const QString &line : text.split(u'\n')) {
        m_out += "\\pard\\plain\\tqc\\tx" + QByteArray::number(tw(width / 2)) + "\\tqr\\tx"
            + QByteArray::number(tw(width)) + ' ' + charFormat(h.font);
        const QStringList parts = line.split(u'|');
        for (int i = 0; i < std::min<int>(3, parts.size()); ++i) {
            if (i > 0)
                m_out += "\\tab ";
            const QStringList chunks = parts[i].split(u"%d"_qs);
            for (int k = 0; k < chunks.size(); ++k) {
                if (k > 0)
                    m_out += "{\\field{\\*\\fldinst PAGE }{\\fldrslt 1}}";
                m_out += escaped(chunks[k]);
            }
        }
        m_out += "\\par\n";
    }
    m_out += "}\n";
}

void RtfWriter::paragraph(const FlowParagraph &p)
{
    anchor(false);
    QByteArray out = paragraphStart();
    if (p.positioned) {
        out += "\\phpg\\pvpg\\posx" + QByteArray::number(tw(p.position.x())) + "\\posy"
            + QByteArray::number(tw(p.position.y())) + "\\absw" + QByteArray::number(tw(std::max(p.width, 200.0)))
            + "\\dxfrtext0\\dfrmtxtx0\\dfrmtxty0";
    } else {
        // The first line starts where it was written; lines that wrap start at the margin.
        const double margin = p.indent < 0 ? p.indent : 0;
        if (margin != 0)
            out += "\\li" + QByteArray::number(tw(margin));
        if (p.indent > 0)
            out += "\\fi" + QByteArray::number(tw(p.indent));
        if (p.spaceBefore > 0)
            out += "\\sb" + QByteArray::number(tw(p.spaceBefore));
    }
    if (p.rightIndent != 0)
        out += "\\ri" + QByteArray::number(tw(p.rightIndent));
    out += charFormat(p.endFont);
    for (const FlowRun &r : p.runs)
        out += '{' + charFormat(r.font) + escaped(r.text) + '}';
    m_out += out + "\\par\n";
}

void RtfWriter::table(const FlowTable &ft)
{
    anchor(false);
    const Table &t = ft.table;
    const int rows = t.rowCount();
    const int cols = t.columnCount();
    if (m_pageBreak || ft.spaceBefore > 0) {
        QByteArray spacer = paragraphStart();
        if (ft.spaceBefore > 0)
            spacer += "\\sb" + QByteArray::number(tw(std::max(0.0, ft.spaceBefore - 20)));
        m_out += spacer + "\\fs2\\par\n";
    }
    if (rows == 0 || cols == 0)
        return;
    std::vector<double> edge(cols + 1, ft.indent);
    for (int c = 0; c < cols; ++c)
        edge[c + 1] = edge[c] + t.columns()[c].width;
    // Which cell covers each cell: itself, or the spanning cell it lies under.
    std::vector<std::vector<std::pair<int, int>>> anchorOf(rows, std::vector<std::pair<int, int>>(cols, {-1, -1}));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (anchorOf[r][c].first >= 0)
                continue;
            const Table::Cell &cell = t.cell(r, c);
            for (int rr = r; rr < std::min(rows, r + cell.rowSpan); ++rr)
                for (int cc = c; cc < std::min(cols, c + cell.colSpan); ++cc)
                    if (anchorOf[rr][cc].first < 0)
                        anchorOf[rr][cc] = {r, c};
        }
    const QByteArray border = ft.borders == TableBorders::Grid
        ? QByteArray(
            "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10")
        : QByteArray();
    const auto cellFont = [&](const Table::Cell &cell) {
        FontSpec f = ft.font;
        if (cell.bold)
            f.bold = *cell.bold;
        if (cell.fontSize)
            f.size = *cell.fontSize;
        return f;
    };
    const FontSpec base = ft.font;
    // A row that repeats the row before's definition leaves it out, and cell paragraphs keep the
    // alignment and font of the cell before; a change of alignment alone needs no new paragraph
    // definition. Without this a long table took about 80 KB a page.
    QByteArray lastDef;
    Align paragraphAlign = Align::Left;
    // The cell paragraphs take the font most of the row's texts have (a result sheet's 10 points in
    // a table of 12), so that a text needs no group of its own: LibreOffice keeps every grouped text
    // as a formatted run, which for a report of half a million cells took a good share of its time
    // and memory.
    FontSpec paragraphFont = base;
    const auto mostUsedFont = [&](int r) {
        std::vector<std::pair<FontSpec, int>> counts;
        for (int c = 0; c < cols; ++c) {
            const auto [ar, ac] = anchorOf[r][c];
            if (ar != r || ac != c || t.cell(r, c).text.isEmpty())
                continue;
            const FontSpec f = cellFont(t.cell(r, c));
            const auto known = std::find_if(counts.begin(), counts.end(), [&](const auto &p) { return p.first == f; });
            if (known == counts.end())
                counts.emplace_back(f, 1);
            else
                ++known->second;
        }
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](const auto &a, const auto &b) { return a.second < b.second; });
        return most == counts.end() ? base : most->first;
    };
    // A control word ("\cell", "\qr") needs the blank that ends it only before text.
    bool wordEnded = false;
    const auto put = [&](const QByteArray &s) {
        if (s.isEmpty())
            return;
        if (wordEnded && s[0] != '\\' && s[0] != '{')
            m_out += ' ';
        wordEnded = false;
        m_out += s;
    };
    for (int r = 0; r < rows; ++r) {
        // \trgaph alone gives the cells their side padding in Word and LibreOffice alike.
        QByteArray def = "\\trowd\\trgaph60\\trleft" + QByteArray::number(tw(ft.indent));
        if (t.rowHeight() > 0)
            def += "\\trrh" + QByteArray::number(tw(t.rowHeight()));
        if (r < t.headerRows())
            def += "\\trhdr";
        for (int c = 0; c < cols;) {
            const auto [ar, ac] = anchorOf[r][c];
            const Table::Cell &anchorCell = t.cell(ar, ac);
            const int right = std::min(cols, ac + anchorCell.colSpan);
            if (ar < r)
                def += "\\clvmrg";
            else if (anchorCell.rowSpan > 1)
                def += "\\clvmgf";
            def += "\\clvertalc" + border;
            if (anchorCell.background.isValid())
                def += "\\clcbpat" + QByteArray::number(colourIndex(anchorCell.background));
            def += "\\cellx" + QByteArray::number(tw(edge[right]));
            c = std::max(right, c + 1);
        }
        if (def != lastDef) {
            lastDef = def;
            const auto [ar, ac] = anchorOf[r][0];
            paragraphAlign = t.alignOf(ar, ac);
            paragraphFont = mostUsedFont(r);
            m_out += def + "\n\\pard\\plain\\intbl" + alignment(paragraphAlign) + charFormat(paragraphFont);
        }
        for (int c = 0; c < cols;) {
            const auto [ar, ac] = anchorOf[r][c];
            const Table::Cell &anchorCell = t.cell(ar, ac);
            bool empty = true;
            if (ar == r) {
                const Align a = t.alignOf(ar, ac);
                if (a != paragraphAlign) {
                    put(alignment(a));
                    wordEnded = true;
                    paragraphAlign = a;
                }
                const FontSpec f = cellFont(anchorCell);
                const QByteArray text = escaped(anchorCell.text);
                empty = text.isEmpty();
                if (f == paragraphFont)
                    put(text);
                else if (!empty)
                    put('{' + fontChange(paragraphFont, f) + text + '}');
            }
            // An empty cell keeps the table's font, which gives its row the height of a line of it.
            if (empty && paragraphFont != base) {
                put('{' + fontChange(paragraphFont, base) + "\\cell}");
                wordEnded = false;
            } else {
                put("\\cell");
                wordEnded = true;
            }
            c = std::max(std::min(cols, ac + anchorCell.colSpan), c + 1);
        }
        put("\\row\n");
    }
}

QHash<QPair<qint64, QSize>, RtfWriter::Picture> &RtfWriter::pictures()
{
    static QHash<QPair<qint64, QSize>, Picture> kept;
    return kept;
}

const RtfWriter::Picture &RtfWriter::picture(const QImage &image, const QSizeF &size)
{
    // At most 200 dots an inch of the box, sharp on paper for a logo of 3 cm: more only makes the
    // file larger (a big Own.bmp on every page), LibreOffice scales a picture of more than 300 down
    // again for every page it prints it on, and it holds every copy's pixels in memory (the logo of
    // a report of a thousand pages took a tenth of the memory of opening it at 300).
    constexpr double dotsPerTwip = 200.0 / 1440.0;
    // Of the box as written, in whole twips, for that is what the word processor measures.
    const QSize most(std::max(1, int(tw(size.width()) * dotsPerTwip)),
                     std::max(1, int(tw(size.height()) * dotsPerTwip)));
    const QSize pixels = image.width() <= most.width() && image.height() <= most.height()
        ? image.size()
        : image.size().scaled(most, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const QPair<qint64, QSize> key(image.cacheKey(), pixels);
    QHash<QPair<qint64, QSize>, Picture> &known = pictures();
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;

    // A picture of few colours (the suite's logo) keeps them: the shades smooth scaling blends at
    // its edges would make it several times the size.
    const bool fewColours = image.format() == QImage::Format_Indexed8 && image.colorCount() <= 16;
    const QImage scaled = pixels == image.size()
        ? image
        : image.scaled(pixels, Qt::IgnoreAspectRatio, fewColours ? Qt::FastTransformation : Qt::SmoothTransformation);
    const auto [blip, data] = compactPicture(scaled);
    // As bytes, not hex digits: half the size for every copy.
    Picture pic{scaled.size(), blip, "\\bin" + QByteArray::number(data.size()) + ' ' + data};
    if (known.size() >= 32)
        known.clear();
    return *known.insert(key, pic);
}

void RtfWriter::shape(const PageItem &item)
{
    QRectF box;
    QByteArray props;
    const auto prop = [](const char *name, const QByteArray &value) {
        return QByteArray("{\\sp{\\sn ") + name + "}{\\sv " + value + "}}";
    };
    // Shape line widths are in EMU: 635 to the twip.
    if (const auto *p = std::get_if<PictureItem>(&item)) {
        box = p->rect;
        const Picture &pic = picture(p->image, box.size());
        props += prop("shapeType", "75") + prop("fLine", "0");
        props += prop("pib",
                      "{\\pict\\" + pic.blip + "\\picw" + QByteArray::number(pic.pixels.width()) + "\\pich"
                          + QByteArray::number(pic.pixels.height()) + "\\picwgoal" + QByteArray::number(tw(box.width()))
                          + "\\pichgoal" + QByteArray::number(tw(box.height())) + pic.data + '}');
    } else if (const auto *l = std::get_if<LineItem>(&item)) {
        box = QRectF(l->line.p1(), l->line.p2()).normalized();
        props += prop("shapeType", "20") + prop("lineWidth", QByteArray::number(tw(l->penWidth * 635)));
        if ((l->line.dx() < 0) != (l->line.dy() < 0) && l->line.dx() != 0 && l->line.dy() != 0)
            props += prop("fFlipV", "1");
    } else if (const auto *b = std::get_if<BoxItem>(&item)) {
        box = b->rect.normalized();
        props += prop("shapeType", "1");
        props += b->penWidth > 0 ? prop("lineWidth", QByteArray::number(tw(b->penWidth * 635))) : prop("fLine", "0");
        if (b->fill.isValid()) {
            const QColor c = b->fill.toRgb();
            props += prop("fFilled", "1")
                + prop("fillColor", QByteArray::number(c.red() + c.green() * 256 + c.blue() * 65536));
        } else {
            props += prop("fFilled", "0");
        }
    }
    // The preview draws a picture before the text that follows it; in front, a logo's white
    // border would hide the title line below it.
    const bool behindText = std::holds_alternative<PictureItem>(item);
    if (behindText)
        props += prop("fBehindDocument", "1");
    props += prop("posrelh", "1") + prop("posrelv", "1") + prop("fLayoutInCell", "1");
    m_shapes += "{\\shp{\\*\\shpinst\\shpleft" + QByteArray::number(tw(box.left())) + "\\shptop"
        + QByteArray::number(tw(box.top())) + "\\shpright" + QByteArray::number(tw(box.right())) + "\\shpbottom"
        + QByteArray::number(tw(box.bottom()))
        + "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt"
        + (behindText ? "1" : "0") + "\\shpz" + QByteArray::number(m_shapeId++) + '\n' + props + "}}\n";
}

QByteArray RtfWriter::write()
{
    fontIndex(QStringLiteral("Arial")); // the default font, f0
    header();
    for (const FlowBlock &b : m_doc.flow) {
        if (const auto *p = std::get_if<FlowParagraph>(&b)) {
            paragraph(*p);
        } else if (const auto *t = std::get_if<FlowTable>(&b)) {
            table(*t);
        } else if (std::holds_alternative<FlowPageBreak>(b)) {
            anchor(false);
            if (m_pageBreak) // two breaks in a row: an empty page between
                anchor(true);
            m_pageBreak = true;
        } else if (const auto *s = std::get_if<FlowShape>(&b)) {
            shape(s->item);
        }
    }
    anchor(true);

    const bool landscape = m_doc.orientation == Orientation::Landscape;
    const QByteArray w = QByteArray::number(tw(m_doc.pageSize.width()));
    const QByteArray h = QByteArray::number(tw(m_doc.pageSize.height()));
    const Margins &m = m_doc.margins;
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < m_fonts.size(); ++i) {
        const QString &name = m_fonts[i];
        const char *family = name.contains(u"Times"_qs, Qt::CaseInsensitive) ? "\\froman"
            : name.contains(u"Courier"_qs, Qt::CaseInsensitive)              ? "\\fmodern"
                                                                             : "\\fswiss";
        out += "{\\f" + QByteArray::number(i) + family + "\\fcharset0 " + escaped(name) + ";}";
    }
    out += "}\n{\\colortbl;";
    for (const QColor &c : m_colours)
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
            + QByteArray::number(c.blue()) + ';';
    out += "}\n\\paperw" + w + "\\paperh" + h + "\\margl" + QByteArray::number(tw(m.left)) + "\\margr"
        + QByteArray::number(tw(m.right)) + "\\margt" + QByteArray::number(tw(m.top)) + "\\margb"
        + QByteArray::number(tw(m.bottom)) + (landscape ? "\\landscape" : "") + "\\viewkind1\n\\sectd\\pgwsxn" + w
        + "\\pghsxn" + h + (landscape ? "\\lndscpsxn" : "") + "\\headery" + QByteArray::number(400) + '\n';
    return out + m_out + "}\n";
}

} // namespace

QByteArray toRtf(const Document &document) { return RtfWriter(document).write(); }

WriteFailure writeRtf(const Document &document, const QString &path) { return writeWholeFile(path, toRtf(document)); }

} // namespace dovrin::docs
