#include "stickers.h"

#include "db/recordset.h"
#include "docs/printcontrol.h"
#include "docs/units.h"
#include "teamlistdoc.h"

#include <algorithm>
#include <cmath>

namespace dovrin::entries {

std::vector<StickerAthlete> readStickerAthletes(db::Database &meeting, int team)
{
    std::vector<StickerAthlete> out;
    db::Recordset rs(meeting, db::Query(u"AtlD30"_qs)
                                  .whereEq(u"SpanNo"_qs, team)
                                  .orderedBy(u"Span"_qs)
                                  .orderedBy(u"SM"_qs)
                                  .orderedBy(u"Van"_qs)
                                  .orderedBy(u"Naam"_qs)
                                  .orderedBy(u"Oud"_qs));
    for (; !rs.eof(); rs.moveNext()) {
        StickerAthlete a;
        a.number = team * 1000LL + rs.integer(u"Nommer"_qs);
        a.Naam = rs.text(u"Naam"_qs);
        a.Van = rs.text(u"Van"_qs);
        a.Bnom = rs.text(u"Bnom"_qs);
        a.ID = rs.text(u"ID"_qs);
        a.SM = rs.text(u"SM"_qs);
        a.Oud = int(rs.integer(u"Oud"_qs));
        a.rowId = rs.rowId();
        out.push_back(a);
    }
    return out;
}

QString stickerGenderAge(const StickerAthlete &a, Language l)
{
    const QString letter = a.SM == u"S"_qs ? tr(l, u"S - ", u"B - ") : tr(l, u"D - ", u"G - ");
    return letter + QString::number(a.Oud);
}

StickerData readStickerData(db::Database &meeting)
{
    StickerData d;
    {
        db::Recordset rs(meeting,
                         db::Query(u"AtlD37"_qs).orderedBy(u"Nommer"_qs).orderedBy(u"Tnom"_qs).orderedBy(u"Uvlak"_qs));
        for (; !rs.eof(); rs.moveNext())
            d.events[rs.integer(u"Nommer"_qs)].push_back(int(rs.integer(u"Tnom"_qs)));
    }
    db::Recordset rs(meeting, db::Query(u"AtlD40"_qs).orderedBy(u"Nommer"_qs).orderedBy(u"Sub"_qs));
    for (; !rs.eof(); rs.moveNext()) {
        const int tabverw = int(rs.integer(u"TabVerw"_qs));
        if (!d.items.contains(tabverw))
            d.items.insert(tabverw, {int(rs.integer(u"Nommer"_qs)), rs.text(u"Sub"_qs), rs.text(u"Tyd"_qs)});
    }
    return d;
}

QStringList stickerLines(const StickerAthlete &a, const QString &teamLine, const StickerData &data,
                         const MeetData &meet, bool withId, bool withTimes, Language l)
{
    QStringList lines{a.Naam + u' ' + a.Van + (a.Bnom.isEmpty() ? QString() : u" ("_qs + a.Bnom + u')')};
    if (withId)
        lines << a.ID;
    lines << teamLine;
    QStringList untimed; // an event entered in several rounds gives one line, timed or not
    const auto events = data.events.constFind(a.number);
    if (events == data.events.cend())
        return lines;
    for (int tnom : *events) {
        const auto def = std::find_if(meet.definitions().begin(), meet.definitions().end(),
                                      [tnom](const EventDefinition &d) { return d.Nommer == tnom; });
        if (def == meet.definitions().end())
            continue;
        const EventType *type = meet.typeOf(*def);
        const QString name = type ? (l == Language::Afrikaans ? type->Ita : type->Ite) : QString();
        const QString line =
            name + u" ("_qs + genderAgeCode(def->SM, def->Oud, l) + u'-' + QString::number(def->Oud) + u')';
        if (untimed.contains(line))
            continue;
        untimed << line;
        const auto item = data.items.constFind(tnom);
        if (withTimes && item != data.items.cend())
            lines << QString::number(item->Nommer) + item->Sub.trimmed() + u" - "_qs + line + u" - "_qs + item->Tyd;
        else
            lines << line;
    }
    return lines;
}

QList<docs::Column> stickerColumns(const meet::LabelLayout &layout)
{
    using meet::LayoutRow;
    QList<docs::Column> columns{{docs::cm(layout[meet::Links]), docs::Align::Left}};
    for (int i = 0; i < layout.perRow(); ++i)
        columns << docs::Column{docs::cm(layout[meet::Regs]), docs::Align::Left}
                << docs::Column{docs::cm(layout[meet::Wydte]), docs::Align::Left};
    return columns;
}

namespace {

/// One table row of a row of stickers: the first column and each gap empty.
QStringList tableRow(const std::vector<QStringList> &row, int line, int perRow)
{
    QStringList cells{QString()};
    for (int c = 0; c < perRow; ++c)
        cells << QString() << (c < int(row.size()) && line < row[size_t(c)].size() ? row[size_t(c)][line] : QString());
    return cells;
}

QStringList emptyRow(int perRow) { return QStringList(1 + 2 * perRow); }

} // namespace

std::vector<StickerPage> layStickers(const std::vector<QStringList> &stickers, const meet::LabelLayout &layout)
{
    const int n = std::max(1, layout.perRow());
    const double rowsPerPage = layout[meet::Bladsy] / n;
    const int rowLines = std::max(0, layout.lines() + layout.between());
    std::vector<StickerPage> pages(1);
    int rowsOnPage = 0;
    // A row of stickers that would pass the page's count starts the next page, the last one too.
    const auto place = [&](const std::vector<QStringList> &row, int lines, bool gap) {
        if (++rowsOnPage > rowsPerPage) {
            pages.emplace_back();
            rowsOnPage = 1;
        }
        for (int l = 0; l < lines; ++l)
            pages.back().push_back(tableRow(row, l, n));
        if (gap)
            pages.back().push_back(emptyRow(n));
    };
    std::vector<QStringList> row;
    for (const QStringList &sticker : stickers) {
        row.push_back(sticker);
        if (int(row.size()) == n) {
            place(row, rowLines, true);
            row.clear();
        }
    }
    if (!row.empty())
        place(row, std::max(0, layout.lines()), false);
    return pages;
}

StickerPage stickerTestRows(const meet::LabelLayout &layout, Language l)
{
    const int n = std::max(1, layout.perRow());
    const auto all = [n](const QString &text) {
        QStringList cells{QString()};
        for (int c = 0; c < n; ++c)
            cells << QString() << text;
        return cells;
    };
    StickerPage rows;
    for (int r = 0; r < 3; ++r) {
        rows.push_back(all(tr(l, u"Naam", u"Name")));
        rows.push_back(all(tr(l, u"Span", u"Team")));
        for (int line = 3; line <= layout.lines(); ++line)
            rows.push_back(all(tr(l, u"Item", u"Event")));
        for (int b = 0; b < int(layout[meet::Bo]); ++b)
            rows.push_back(emptyRow(n));
    }
    return rows;
}

std::array<PreviewBox, 6> stickerPreviewBoxes(const meet::LabelLayout &layout)
{
    using namespace meet;
    const int n = layout.perRow();
    const int width = int(std::lround(200 * layout[Wydte])), height = int(std::lround(75 * layout[Hoog]));
    const int tops[2] = {int(std::lround(400 + 75 * layout[Bo])),
                         int(std::lround(400 + 75 * (layout[Bo] + layout[Hoog] + layout[Onder])))};
    std::array<PreviewBox, 6> boxes;
    for (int i = 0; i < 6; ++i) {
        const int column = i % 3;
        const int left = int(std::lround(200 * layout[Links] + column * (width + 200 * layout[Regs])));
        boxes[size_t(i)] = {column == 0 || column < n, QRect(left, tops[i / 3], width, height)};
    }
    return boxes;
}

QString stickerDocumentPath(const meet::FolderPaths &paths)
{
    return paths.documentPath(paths.Stick.trimmed().isEmpty() ? u"Stick"_qs : paths.Stick.trimmed());
}

namespace {

void addStickerTable(docs::PrintControl &vsp, const QList<docs::Column> &columns, const StickerPage &rows)
{
    docs::Table t(columns);
    t.setBorders(docs::TableBorders::None);
    for (const QStringList &r : rows)
        t.addRow(r);
    vsp.addTable(t);
}

void startStickerDocument(docs::PrintControl &vsp, const meet::LabelLayout &layout, const QString &exportFile)
{
    vsp.setExportFile(exportFile);
    vsp.setOrientation(docs::Orientation::Portrait);
    vsp.setLeftMargin(0);
    vsp.setTopMargin(500 * layout[meet::Bo]);
    // The layout's own rows a page decide where a sheet ends, down to its edge.
    vsp.setBottomMargin(0);
    vsp.startDocument();
    vsp.setFontSize(layout[meet::Font]);
}

} // namespace

void PrintStickers(docs::PrintControl &vsp, const std::vector<QStringList> &stickers,
                   const meet::LabelLayout &layout, const QString &exportFile)
{
    startStickerDocument(vsp, layout, exportFile);
    const QList<docs::Column> columns = stickerColumns(layout);
    bool first = true;
    for (const StickerPage &page : layStickers(stickers, layout)) {
        if (!first)
            vsp.newPage();
        first = false;
        addStickerTable(vsp, columns, page);
    }
    vsp.endDocument();
    vsp.setExportFile({});
}

void PrintStickerTestPage(docs::PrintControl &vsp, const meet::LabelLayout &layout, Language l)
{
    startStickerDocument(vsp, layout, {});
    addStickerTable(vsp, stickerColumns(layout), stickerTestRows(layout, l));
    vsp.endDocument();
}

} // namespace dovrin::entries
