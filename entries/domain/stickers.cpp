/*
 * Builds the text of athlete stickers and the rows of a test page. readStickerData gathers the
 * events of each athlete and the first programme item of each event; stickerLines then looks both
 * up by number for one athlete at a time, without going back to the database. The test page needs
 * just a layout and a language, and its rows are passed on to the printing code in meet.
 */
#include "entries/domain/stickers.h"

#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/meet/athleteorder.h"
#include "entries/domain/teamlistdoc.h"

#include <algorithm>

namespace dovrin::entries {

std::vector<Athlete> readStickerAthletes(db::Database &meeting, int team)
{
    return readAthletes(meeting, meet::inAthleteOrder(db::Query(db::table::AtlD30).whereEq(db::col::SpanNo, team)));
}

QString stickerGenderAge(const Athlete &a, Language l)
{
    // Any gender but "S" takes the girls' letter.
    const QString letter = a.SM == u"S"_qs ? tr(l, u"S - ", u"B - ") : tr(l, u"D - ", u"G - ");
    return letter + QString::number(a.age());
}

StickerData readStickerData(db::Database &meeting)
{
    StickerData d;
    {
        db::Recordset rs(
            meeting,
            db::Query(db::table::AtlD37).orderedBy(db::col::Nommer).orderedBy(db::col::Tnom).orderedBy(db::col::Uvlak));
        for (; !rs.eof(); rs.moveNext())
            d.events[rs.integer(db::col::Nommer)].push_back(int(rs.integer(db::col::Tnom)));
    }
    db::Recordset rs(meeting, db::Query(db::table::AtlD40).orderedBy(db::col::Nommer).orderedBy(db::col::Sub));
    for (; !rs.eof(); rs.moveNext()) {
        const int tabverw = int(rs.integer(db::col::TabVerw));
        // Rows come by item number and Sub, so the first one met for an event is its
        // lowest-numbered item, and later rounds do not replace it.
        if (!d.items.contains(tabverw))
            d.items.insert(tabverw, {int(rs.integer(db::col::Nommer)), rs.text(db::col::Sub), rs.text(db::col::Tyd)});
    }
    return d;
}

QStringList stickerLines(const Athlete &a, const QString &teamLine, const StickerData &data, const MeetData &meet,
                         bool withId, bool withTimes, Language l)
{
    QStringList lines{a.Naam + u' ' + a.Van + (a.Bnom.isEmpty() ? QString() : u" ("_qs + a.Bnom + u')')};
    if (withId)
        lines << a.ID;
    lines << teamLine;
    QStringList untimed; // an event entered in several rounds gives one line, timed or not
    const auto events = data.events.constFind(a.number());
    // An athlete without entries still gets the name and team lines, and the ID when asked.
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
        // The check uses the text without item number and time, which is why a heat and a final of
        // one event, entered as two rows, fold into one line even with times asked.
        if (untimed.contains(line))
            continue;
        untimed << line;
        const auto item = data.items.constFind(tnom);
        // An event with no programme item falls back to the plain line.
        if (withTimes && item != data.items.cend())
            lines << QString::number(item->Nommer) + item->Sub.trimmed() + u" - "_qs + line + u" - "_qs + item->Tyd;
        else
            lines << line;
    }
    return lines;
}

meet::StickerPage stickerTestRows(const meet::LabelLayout &layout, Language l)
{
    // With 3 stickers across, lines() of 4 and Bo of 1, each block is name, team, two event lines
    // and one empty row: 5 rows, 15 in all.
    const int n = std::max(1, layout.perRow());
    meet::StickerPage rows;
    for (int r = 0; r < 3; ++r) {
        rows.push_back(meet::sameOnEachSticker(n, tr(l, u"Naam", u"Name")));
        rows.push_back(meet::sameOnEachSticker(n, tr(l, u"Span", u"Team")));
        for (int line = 3; line <= layout.lines(); ++line)
            rows.push_back(meet::sameOnEachSticker(n, tr(l, u"Item", u"Event")));
        for (int b = 0; b < int(layout[meet::Bo]); ++b)
            rows.push_back(meet::sameOnEachSticker(n, {}));
    }
    return rows;
}

QString stickerDocumentPath(const meet::FolderPaths &paths)
{
    return paths.documentPath(paths.Stick.trimmed().isEmpty() ? u"Stick"_qs : paths.Stick.trimmed());
}

void printStickerTestPage(docs::PrintControl &printer, const meet::LabelLayout &layout, Language l)
{
    meet::printStickerTestPage(printer, layout, stickerTestRows(layout, l));
}

} // namespace dovrin::entries
