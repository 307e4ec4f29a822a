/*
 * Turns Mega groups, teams and score rows into the strings their grids show, and takes a typed
 * group cell back into its MegaGroup. Headings and cells match by position alone, so a column that
 * is added or moved must change in both lists and in the column enum. Nothing here keeps state.
 */
#include "reports/ui/megagrids.h"

#include "common/core/numbers.h"
#include "reports/domain/numbertext.h"

namespace dovrin::reports {

namespace {

QString markText(bool marked) { return marked ? u"x"_qs : QString(); }

} // namespace

QStringList megaGroupHeadings(Language l)
{
    return QStringList{u"No"_qs, u"Min"_qs, tr(l, u"Maks", u"Max")} + megaEventNames(l);
}

QStringList megaTeamHeadings(Language l)
{
    // The empty heading stands over the mark column.
    return {tr(l, u"Span", u"Team"), QString(), tr(l, u"Nommer", u"Number"), tr(l, u"Punte", u"Points"),
            tr(l, u"Afkort", u"Abr")};
}

QStringList megaScoreHeadings(Language l)
{
    if (l == Language::Afrikaans)
        return {u"Span"_qs, u"Groep"_qs, u"Tabel"_qs, u"Prestasie"_qs, u"Besk"_qs, u"Item"_qs, QString(), u"Averw"_qs};
    return {u"Team"_qs, u"Group"_qs, u"Table"_qs, u"Result"_qs, u"Desc"_qs, u"Event"_qs, QString(), u"Position"_qs};
}

QStringList megaGroupCells(const MegaGroup &group, int number)
{
    // A limit that is not set gives an empty cell, which takeTypedGroupCell reads back as not set.
    const auto limit = [](const std::optional<double> &value) { return value ? plainText(*value) : QString(); };
    QStringList cells{plainText(number), limit(group.min), limit(group.max)};
    for (bool marked : group.events)
        cells << markText(marked);
    return cells;
}

QStringList megaTeamCells(const MegaTeam &team)
{
    return {team.name, markText(team.counted), plainText(team.number), plainText(team.total), team.abbreviation};
}

QStringList megaScoreCells(const MegaScoreRow &s)
{
    return {
        s.teamKey,  QString::number(s.group), QString::number(s.points), s.performance, QString::number(s.eventType),
        s.typeName, QString::number(s.rank),  QString::number(s.rowid)};
}

// The way back from megaGroupCells. Typing in column 5 sets events[2], as the events start at
// column 3. The number column, or a column outside the grid, changes nothing.
void takeTypedGroupCell(MegaGroup &group, int column, const QString &text)
{
    const auto limit = [&]() -> std::optional<double> {
        if (text.isEmpty())
            return std::nullopt;
        return leadingNumber(text);
    };
    if (column == GroupMinColumn)
        group.min = limit();
    else if (column == GroupMaxColumn)
        group.max = limit();
    else if (column >= FirstEventColumn && column < kMegaGroupColumns)
        group.events[size_t(column - FirstEventColumn)] = isMegaMark(text);
}

} // namespace dovrin::reports
