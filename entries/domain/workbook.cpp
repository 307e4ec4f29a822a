#include "entries/domain/workbook.h"

#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/meet/sheetevents.h"

#include <algorithm>
#include <cmath>

namespace dovrin::entries {

namespace {

/// The last row a worksheet can have.
constexpr int kLastSheetRow = 1048576;

} // namespace

QString MemoryWorkbook::text(int sheet, int row, int col) const
{
    const auto it = m_cells.find({sheet, row, col});
    return it == m_cells.end() ? QString() : it->second;
}

double WorkbookAthlete::Oud() const { return leadingNumber(age); }

int WorkbookAthlete::eventCount() const
{
    return int(std::count_if(events.begin(), events.end(), [](const QString &s) { return !s.isEmpty(); }));
}

std::optional<TeamWorkbook> readTeamWorkbook(const WorkbookCells &cells)
{
    if (cells.sheetCount() < kGirlsSheet)
        return std::nullopt;
    const auto team = [&](int row) { return cells.text(kTeamSheet, row, 3); };
    TeamWorkbook book;
    // A name of blanks alone would store a team nobody can pick.
    book.team.Naam = team(5).trimmed();
    if (book.team.Naam.isEmpty())
        return std::nullopt;
    // Stored and matched by the same six characters, so that a second import finds the team.
    book.team.Afkort = team(6).trimmed().left(6);
    book.team.Bestuurder = team(7).left(25);
    book.team.Adres1 = team(8).left(25);
    book.team.Adres2 = team(9).left(25);
    book.team.Plek = team(10).left(25);
    book.team.Pkode = team(11).left(4);
    book.team.Tel = team(12).left(15);
    book.team.Fax = team(13).left(25);
    book.team.Self = team(14).left(15);
    book.team.Epos = team(15).left(50);

    for (int r = kFirstRelayRow; r <= kLastRelayRow; ++r) {
        WorkbookRelayRow row;
        row.row = r;
        row.boys = !cells.text(kRelaySheet, r, 4).isEmpty();
        row.girls = !cells.text(kRelaySheet, r, 5).isEmpty();
        if (!row.boys && !row.girls)
            continue;
        row.age = cells.text(kRelaySheet, r, 3);
        for (int c = meet::kFirstEventColumn; c <= meet::kLastRelayEventColumn; ++c)
            row.cells << cells.text(kRelaySheet, r, c);
        book.relays.push_back(std::move(row));
    }

    for (const int sheet : {kBoysSheet, kGirlsSheet}) {
        std::vector<WorkbookAthlete> &list = sheet == kBoysSheet ? book.boys : book.girls;
        for (int r = kFirstAthleteRow; r <= kLastAthleteRow; ++r) {
            WorkbookAthlete a;
            a.age = cells.text(sheet, r, 2);
            if (a.age.isEmpty())
                break;
            a.row = r;
            a.Bnom = cells.text(sheet, r, 1);
            a.Naam = cells.text(sheet, r, 3);
            a.Van = cells.text(sheet, r, 4);
            a.ID = cells.text(sheet, r, 5);
            for (int c = meet::kFirstEventColumn; c <= meet::kLastAthleteEventColumn; ++c)
                a.events << cells.text(sheet, r, c);
            list.push_back(std::move(a));
        }
        // A list running past the last row read is counted, so that the user hears what was left.
        int &notRead = sheet == kBoysSheet ? book.boysNotRead : book.girlsNotRead;
        if (list.size() == size_t(kLastAthleteRow - kFirstAthleteRow + 1))
            for (int r = kLastAthleteRow + 1; r <= kLastSheetRow && !cells.text(sheet, r, 2).isEmpty(); ++r)
                ++notRead;
    }
    return book;
}

WorkbookSummary summaryOf(const TeamWorkbook &book)
{
    return {book.team.Naam,         book.team.Afkort, int(book.boys.size()),
            int(book.girls.size()), book.boysNotRead, book.girlsNotRead};
}

std::vector<EntryTestRow> testWorkbookEntries(const TeamWorkbook &book, Language language)
{
    const bool english = language == Language::English;
    std::vector<EntryTestRow> rows;
    for (const bool boys : {true, false})
        for (const WorkbookAthlete &a : boys ? book.boys : book.girls)
            rows.push_back({boys ? (english ? u"B"_qs : u"S"_qs) : (english ? u"G"_qs : u"M"_qs), a.Oud(), a.Naam,
                            a.Van, a.eventCount()});
    std::stable_sort(rows.begin(), rows.end(),
                     [](const EntryTestRow &a, const EntryTestRow &b) { return a.events > b.events; });
    return rows;
}

BestPerformance workbookBestPerformance(const QString &cell)
{
    return parseBestPerformance(cell, u"0"_qs, points::TextReading::ColonsFourAsMinutes);
}

namespace {

QString key(const QString &sm, double age, int type)
{
    return sm + u'|' + QString::number(age) + u'|' + QString::number(type);
}

} // namespace

WorkbookEvents::WorkbookEvents(const std::vector<EventDefinition> &definitions,
                               const std::vector<ProgrammeRow> &programme)
    : m_definitions(definitions)
{
    for (size_t i = 0; i < definitions.size(); ++i)
        m_byKey[key(definitions[i].SM, definitions[i].Oud, definitions[i].Besk)].push_back(int(i));
    for (const ProgrammeRow &item : programme)
        if (const Level round = levelOf(item.UFvlak); !isPastRoundsCode(item.UFvlak)) {
            Level &level = m_level[item.TabVerw];
            level = std::max(level, round);
        }
}

std::vector<const EventDefinition *> WorkbookEvents::lookUp(const QString &sm, double age, int type) const
{
    std::vector<const EventDefinition *> found;
    // A column without an event for this age enters nothing (not the definitions of type 0).
    if (type == 0)
        return found;
    for (const int i : m_byKey.value(key(sm, age, type)))
        found.push_back(&m_definitions[size_t(i)]);
    return found;
}

namespace {

int tableType(const QString &sm, double age, int tableColumn)
{
    if (tableColumn == 0 || age != std::floor(age))
        return 0;
    const meet::SheetEvents &table = sm == u"S"_qs ? meet::sheetEventsBoys() : meet::sheetEventsGirls();
    const int row = table.rowForAge(int(age));
    return row < 0 ? 0 : table.at(row, tableColumn);
}

} // namespace

std::vector<const EventDefinition *> WorkbookEvents::athleteCell(const QString &sm, double age, int sheetColumn) const
{
    const double band = workbookAgeBand(age);
    return lookUp(sm, band, tableType(sm, band, meet::tableColumnOfAthleteSheet(sheetColumn)));
}

std::vector<const EventDefinition *> WorkbookEvents::relayCell(const QString &sm, double age, int sheetColumn) const
{
    return lookUp(sm, age, tableType(sm, age, meet::tableColumnOfRelaySheet(sheetColumn)));
}

Level WorkbookEvents::entryLevel(int definition) const { return m_level.value(definition, Level::Final); }

} // namespace dovrin::entries
