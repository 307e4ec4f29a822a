#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QXmlStreamReader>

// A workbook written by the suite, read back without the suite's own reader, so a test of a
// writer does not lean on the code under test.
namespace dovrin::test {

/// One part of a workbook's zip, read with unzip.
inline QByteArray workbookPart(const QString &file, const QString &part)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, part});
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

/// The cells of the first worksheet by name ("A1" -> text), numbers as written, strings resolved.
inline QMap<QString, QString> readCells(const QString &file)
{
    QStringList shared;
    QXmlStreamReader s(workbookPart(file, QStringLiteral("xl/sharedStrings.xml")));
    QString current;
    bool inSi = false;
    while (!s.atEnd()) {
        s.readNext();
        if (s.isStartElement() && s.name() == u"si")
            inSi = true, current.clear();
        else if (s.isStartElement() && s.name() == u"t" && inSi)
            current += s.readElementText();
        else if (s.isEndElement() && s.name() == u"si")
            inSi = false, shared << current;
    }
    QMap<QString, QString> cells;
    QXmlStreamReader x(workbookPart(file, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref, type;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"c") {
            ref = x.attributes().value(QStringLiteral("r")).toString();
            type = x.attributes().value(QStringLiteral("t")).toString();
        } else if (x.isStartElement() && x.name() == u"v") {
            const QString v = x.readElementText();
            cells.insert(ref, type == u"s" ? shared.value(v.toInt()) : v);
        }
    }
    return cells;
}

/// The widths a worksheet (1 the first) gives its columns, by column counted from 1, as the file holds them.
inline QMap<int, double> columnWidths(const QString &file, int sheet)
{
    QMap<int, double> widths;
    QXmlStreamReader x(workbookPart(file, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet)));
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"col") {
            const auto a = x.attributes();
            const double width = a.value(QStringLiteral("width")).toDouble();
            for (int c = a.value(QStringLiteral("min")).toInt(); c <= a.value(QStringLiteral("max")).toInt(); ++c)
                widths.insert(c, width);
        }
    }
    return widths;
}

/// The font a cell's style gives it: bold, italic and its colour ("FFFF0000"), or nothing for a cell
/// without a style of its own.
struct CellFont {
    bool bold = false, italic = false;
    QString colour;
};

inline CellFont cellFont(const QString &file, int sheetNumber, const QString &cell)
{
    const QByteArray sheet = workbookPart(file, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheetNumber));
    const QByteArray styles = workbookPart(file, QStringLiteral("xl/styles.xml"));
    const int at = sheet.indexOf("r=\"" + cell.toUtf8() + "\"");
    if (at < 0)
        return {};
    const int s = sheet.indexOf("s=\"", at);
    const int end = sheet.indexOf('>', at);
    if (s < 0 || s > end)
        return {};
    const int styleIndex = sheet.mid(s + 3, sheet.indexOf('"', s + 3) - s - 3).toInt();
    // The cell formats (cellXfs) name a font; the fonts list says bold, italic and colour.
    QXmlStreamReader r(styles);
    QList<CellFont> fonts;
    QList<int> xfFonts;
    bool inFonts = false, inXfs = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"fonts")
            inFonts = true;
        else if (r.isEndElement() && r.name() == u"fonts")
            inFonts = false;
        else if (r.isStartElement() && r.name() == u"cellXfs")
            inXfs = true;
        else if (r.isEndElement() && r.name() == u"cellXfs")
            inXfs = false;
        else if (inFonts && r.isStartElement() && r.name() == u"font")
            fonts.append(CellFont{});
        else if (inFonts && r.isStartElement() && r.name() == u"b")
            fonts.last().bold = true;
        else if (inFonts && r.isStartElement() && r.name() == u"i")
            fonts.last().italic = true;
        else if (inFonts && r.isStartElement() && r.name() == u"color")
            fonts.last().colour = r.attributes().value(QStringLiteral("rgb")).toString();
        else if (inXfs && r.isStartElement() && r.name() == u"xf")
            xfFonts.append(r.attributes().value(QStringLiteral("fontId")).toInt());
    }
    if (styleIndex >= xfFonts.size() || xfFonts[styleIndex] >= fonts.size())
        return {};
    return fonts[xfFonts[styleIndex]];
}

/// Whether the cell's style is italic and red (the style index of the cell refers to a red italic font).
inline bool italicRed(const QString &file, const QString &cell)
{
    const CellFont font = cellFont(file, 1, cell);
    return font.italic && font.colour.endsWith(u"FF0000");
}

} // namespace dovrin::test
