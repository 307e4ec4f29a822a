/*
 * Reads five of a meeting's tables into memory and derives four lists from them: entrants per
 * item, short rests, wrong entry counts and entries whose event no item uses. The functions that
 * derive them work on that snapshot and not on the database, so it must be read again after
 * deleteUnavailableEntries changes the file. Entries lead to athletes and teams through the
 * lookups that index() builds. Three of the lists can also be printed, through one shared routine
 * that filters rows and breaks pages.
 */
#include "entries/domain/analysis.h"

#include "entries/domain/eventtext.h"
#include "entries/domain/meetdata.h"

#include "common/core/athlete.h"
#include "common/core/numbers.h"
#include "common/db/stores/entrystore.h"
#include "common/db/stores/programmestore.h"
#include "common/db/stores/teamstore.h"
#include "common/docs/logo.h"
#include "common/docs/printcontrol.h"

#include <QSet>

#include <algorithm>

namespace dovrin::entries {

const AnalysisData::Athlete *AnalysisData::athlete(long long entryNumber) const
{
    // The pointer goes into `athletes`, so it dies when that vector changes, and a lookup finds
    // nothing until index() has run.
    const auto it = m_athleteIndex.constFind(entryNumber);
    return it == m_athleteIndex.cend() ? nullptr : &athletes[size_t(*it)];
}

const AnalysisData::Team *AnalysisData::team(int number) const
{
    const auto it = m_teamIndex.constFind(number);
    return it == m_teamIndex.cend() ? nullptr : &teams[size_t(*it)];
}

// Positions are stored rather than pointers, so a copied AnalysisData keeps working lookups. The
// first row with a number wins and later duplicates are passed over. Call it again after either
// vector changes, or a lookup may return the wrong row.
void AnalysisData::index()
{
    m_athleteIndex.clear();
    m_teamIndex.clear();
    for (int i = 0; i < int(athletes.size()); ++i)
        if (!m_athleteIndex.contains(athleteNumber(athletes[size_t(i)].SpanNo, athletes[size_t(i)].Nommer)))
            m_athleteIndex.insert(athleteNumber(athletes[size_t(i)].SpanNo, athletes[size_t(i)].Nommer), i);
    for (int i = 0; i < int(teams.size()); ++i)
        if (!m_teamIndex.contains(teams[size_t(i)].Nommer))
            m_teamIndex.insert(teams[size_t(i)].Nommer, i);
}

AnalysisData readAnalysisData(db::Database &meeting)
{
    AnalysisData d;
    readAnalysisData(meeting, d, {});
    return d;
}

bool readAnalysisData(db::Database &meeting, AnalysisData &d, const std::function<bool(int)> &tableRead)
{
    // A reused object starts empty, so a read stopped halfway holds only tables from this meeting
    // and no old lookups.
    d = {};
    // `tableRead` is tested first because calling an empty std::function throws; without one the
    // read cannot be stopped.
    const auto goOn = [&](int tables) { return !tableRead || tableRead(tables); };
    d.entries = db::entries::heatRows(meeting, db::entries::EntryTable::Athletes);
    if (!goOn(1))
        return false;
    d.relayEntries = db::entries::heatRows(meeting, db::entries::EntryTable::Relays);
    if (!goOn(2))
        return false;
    d.athletes = db::teams::listedAthletes(meeting);
    if (!goOn(3))
        return false;
    d.teams = db::teams::teamNames(meeting);
    if (!goOn(4))
        return false;
    d.programme = db::programme::itemEvents(meeting);
    // The lookups are built before the last report, so they exist even when that call says stop.
    // After an earlier stop they are empty, and athlete() and team() return null.
    d.index();
    return goOn(kAnalysisTables);
}

std::vector<ItemCount> countEntriesPerItem(const std::vector<DrawProgrammeItem> &items, const AnalysisData &data,
                                           const meet::LaneCounts &lanes)
{
    // `heat` is the highest heat number seen, not a count of heats, and stays 0 while no row has
    // one above 0.
    struct Tally {
        int count = 0;
        int heat = 0;
    };
    // One pass over each table in place of a scan per item.
    const auto tally = [](const std::vector<AnalysisData::Entry> &rows) {
        QHash<int, Tally> t;
        for (const auto &e : rows) {
            Tally &x = t[e.Tnom];
            ++x.count;
            x.heat = std::max(x.heat, e.Been);
        }
        return t;
    };
    const QHash<int, Tally> single = tally(data.entries);
    const QHash<int, Tally> relays = tally(data.relayEntries);

    std::vector<ItemCount> out;
    out.reserve(items.size());
    for (const DrawProgrammeItem &it : items) {
        const bool relay = isRelayKind(it.kind);
        // An event nobody entered has no tally, and value() then gives zeros. Items that share an
        // event number get the same figures.
        const Tally t = (relay ? relays : single).value(it.event);
        out.push_back({it.genderAge + u' ' + it.text, it.time, it.roundCode, t.count,
                       meet::laneCount(lanes, it.kind, it.text), t.heat, it.number});
    }
    return out;
}

// With a minimum of 4 and counts 3 and 4, the marked view shows the first row unfilled and hides
// the second. The other view shows both, fills the first and leaves the second's fill alone.
void markThinItems(std::vector<RowMark> &marks, const std::vector<int> &counts, int minimum, bool onlyMarked)
{
    for (size_t i = 0; i < marks.size() && i < counts.size(); ++i) {
        const bool thin = counts[i] < minimum;
        if (onlyMarked) {
            marks[i].hidden = !thin;
            if (thin)
                marks[i].filled = false;
        } else {
            marks[i].hidden = false;
            if (thin)
                marks[i].filled = true;
        }
    }
}

void remarkThinItems(std::vector<RowMark> &marks, const std::vector<int> &counts, int minimum, bool onlyMarked)
{
    // The fill is reset first because markThinItems does not clear it from a row that is no longer
    // thin: when the minimum drops from 5 to 3, a row with 4 entrants must lose its fill.
    for (size_t i = 0; i < marks.size() && i < counts.size(); ++i)
        marks[i].filled = counts[i] < minimum;
    markThinItems(marks, counts, minimum, onlyMarked);
}

// "9:05" gives 9 * 60 + 5 = 545. Without a colon just the first two characters count, as hours, so
// "14" gives 840.
int minutesOfTime(const QString &time)
{
    const qsizetype colon = time.indexOf(u':');
    if (colon < 0)
        return leadingInt(time.left(2)) * 60;
    return leadingInt(time.left(colon)) * 60 + leadingInt(time.mid(colon + 1, 2));
}

namespace {

/// Text order without regard to case, then with it.
int compareText(const QString &a, const QString &b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c : QString::compare(a, b, Qt::CaseSensitive);
}

} // namespace

// Groups the entries by athlete, turns each into its programme item and compares the items in
// pairs. An entry stands for the first item of its event, so the times of later items of that
// event play no part.
std::vector<RestRow> findShortRestPeriods(const std::vector<DrawProgrammeItem> &items, const AnalysisData &data,
                                          int limit)
{
    QHash<int, int> firstItem; // Tabverw -> first item-list row
    for (int i = 0; i < int(items.size()); ++i)
        if (!firstItem.contains(items[size_t(i)].event))
            firstItem.insert(items[size_t(i)].event, i);
    // The entry rows of each athlete in file order, as a query per athlete would give them.
    QHash<long long, std::vector<int>> byAthlete;
    {
        // The entries arrive sorted by athlete and event, so rowid order has to be restored; it
        // decides which item of a pair becomes item1. `data` is const, so pointers are sorted
        // instead of the rows.
        std::vector<const AnalysisData::Entry *> inFileOrder;
        inFileOrder.reserve(data.entries.size());
        for (const auto &e : data.entries)
            inFileOrder.push_back(&e);
        std::sort(inFileOrder.begin(), inFileOrder.end(), [](auto *a, auto *b) { return a->rowid < b->rowid; });
        for (const auto *e : inFileOrder)
            byAthlete[e->Nommer].push_back(e->Tnom);
    }

    std::vector<RestRow> rows;
    for (const auto &a : data.athletes) {
        const auto entries = byAthlete.constFind(athleteNumber(a.SpanNo, a.Nommer));
        if (entries == byAthlete.cend() || entries->size() < 2)
            continue;
        std::vector<const DrawProgrammeItem *> matched;
        // Entries for an event that is not in `items` have no time and are skipped, which is why
        // the size is checked again below.
        for (int tnom : *entries)
            if (const auto it = firstItem.constFind(tnom); it != firstItem.cend())
                matched.push_back(&items[size_t(*it)]);
        if (matched.size() < 2)
            continue;
        const QString name = a.Naam + u' ' + a.Van;
        const auto *team = data.team(a.SpanNo);
        const QString abbreviation = team ? team->Afkort : QString();
        // `s` starts after `r`, so a pair of positions is met once: three matched items give three
        // pairs.
        for (size_t r = 0; r < matched.size(); ++r)
            for (size_t s = r + 1; s < matched.size(); ++s) {
                // Times 9:30 and 10:15 are 570 and 615 minutes, a rest of 45, which a limit of 45
                // still lists. The absolute value is needed because entry order need not follow
                // the clock.
                const int rest = std::abs(minutesOfTime(matched[r]->time) - minutesOfTime(matched[s]->time));
                if (rest <= limit)
                    rows.push_back({rest, name, abbreviation, matched[r]->text, matched[r]->time, matched[s]->text,
                                    matched[s]->time, matched[r]->genderAge});
            }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const RestRow &x, const RestRow &y) {
        if (x.rest != y.rest)
            return x.rest < y.rest;
        return compareText(x.athlete, y.athlete) > 0;
    });
    const auto same = [](const RestRow &x, const RestRow &y) {
        return x.athlete == y.athlete && x.team == y.team && x.item1 == y.item1 && x.item2 == y.item2;
    };
    // std::unique drops only neighbours, so it depends on the sort above. Two entry rows for one
    // event can produce such repeats. Times and genderAge are not compared; the first row is kept.
    rows.erase(std::unique(rows.begin(), rows.end(), same), rows.end());
    return rows;
}

namespace {

const meet::EventDefinition *definitionOf(const std::vector<meet::EventDefinition> &defs, int nommer)
{
    const auto it = std::find_if(defs.begin(), defs.end(), [nommer](const auto &d) { return d.Nommer == nommer; });
    return it == defs.end() ? nullptr : &*it;
}

const meet::EventType *typeOf(const std::vector<meet::EventType> &types, int nom)
{
    const auto it = std::find_if(types.begin(), types.end(), [nom](const auto &t) { return t.Nom == nom; });
    return it == types.end() ? nullptr : &*it;
}

} // namespace

// Compares the number of entrants with `expected` for each team and programme event, and lists too
// many as well as too few. A team that entered nobody counts as 0 and is listed unless 0 is
// expected.
std::vector<EntryCountRow> findEntryCountErrors(const AnalysisData &data,
                                                const std::vector<meet::EventDefinition> &definitions,
                                                const std::vector<meet::EventType> &types, int expected,
                                                Language language)
{
    const bool english = language == Language::English;
    // Names of each team's entrants per event, in entry order, from one pass over the entries.
    QHash<QPair<int, int>, QStringList> names;
    for (const auto &e : data.entries) {
        // The team comes from the entry number itself: 12034 is 12 * 1000 + 34, so team 12. This
        // works even when the athlete has no row, and the number then stands in for the name.
        const int team = teamOfAthlete(e.Nommer);
        const auto *a = data.athlete(e.Nommer);
        names[{team, e.Tnom}].append(a ? a->Naam + u", "_qs + a->Van : QString::number(e.Nommer));
    }
    std::vector<EntryCountRow> rows;
    for (const auto &team : data.teams) {
        // The programme can name an event several times; the set limits it to one row per team.
        QSet<int> listed;
        for (int tabverw : data.programme) {
            if (listed.contains(tabverw))
                continue;
            const QStringList entrants = names.value({team.Nommer, tabverw});
            if (entrants.size() == expected)
                continue;
            listed.insert(tabverw);
            EntryCountRow row{team.Afkort, QString::number(tabverw)};
            const auto *def = definitionOf(definitions, tabverw);
            // With no definition or type these three cells are left out, so the names start at the
            // third cell instead of the sixth.
            if (const auto *type = def ? typeOf(types, def->Besk) : nullptr) {
                const bool male = def->SM == u"S";
                row << (english ? type->Bske : type->Bska)
                    << (english ? (male ? u"B"_qs : u"G"_qs) : (male ? u"S"_qs : u"D"_qs)) << QString::number(def->Oud);
            }
            row << entrants << QString::number(entrants.size());
            rows.push_back(row);
        }
    }
    return rows;
}

std::vector<UnavailableEntry> findUnavailableEntries(const std::vector<DrawProgrammeItem> &items,
                                                     const AnalysisData &data,
                                                     const std::vector<meet::EventDefinition> &definitions,
                                                     const std::vector<meet::EventType> &types, Language language)
{
    QSet<int> onProgramme;
    for (const auto &it : items)
        onProgramme.insert(it.event);
    std::vector<UnavailableEntry> rows;
    for (const auto &e : data.entries) {
        // Numbers up to 999 carry no team, since an athlete's number is the team times 1000 plus a
        // running number.
        if (onProgramme.contains(e.Tnom) || e.Nommer <= 999)
            continue;
        const auto *def = definitionOf(definitions, e.Tnom);
        const auto *type = def ? typeOf(types, def->Besk) : nullptr;
        const auto *athlete = data.athlete(e.Nommer);
        const auto *team = data.team(teamOfAthlete(e.Nommer));
        // An entry that cannot be fully described is left out. `type` is null whenever `def` is,
        // so testing it also covers the use of `def` below.
        if (!type || !athlete || !team)
            continue;
        rows.push_back({(language == Language::English ? type->Bske : type->Bska) + u' ' + def->Nota,
                        def->SM + u" - "_qs + u' ' + QString::number(def->Oud), athlete->Naam + u' ' + athlete->Van,
                        team->Afkort, e.Nommer, e.Tnom, e.rowid});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const UnavailableEntry &a, const UnavailableEntry &b) {
        const int c = compareText(a.item, b.item);
        return c != 0 ? c < 0 : compareText(a.genderAge, b.genderAge) < 0;
    });
    return rows;
}

int deleteUnavailableEntries(db::Database &meeting, const std::vector<long long> &rowids)
{
    if (rowids.empty())
        return 0;
    db::Transaction tx(meeting);
    int deleted = 0;
    // The removals share one transaction, and the commit comes only after the last one, so an
    // exception on the way keeps the rows.
    for (long long id : rowids)
        deleted += db::entries::removeEntry(meeting, id);
    tx.commit();
    return deleted;
}

namespace {

/// How one list prints: the page, the table and the title above it.
struct ListLayout {
    docs::Orientation orientation;
    QString format;
    QStringList header;
    QString title;
    QString extraLine = {}; ///< below the first page's title only

    bool landscape() const { return orientation == docs::Orientation::Landscape; }
    /// Where the suite's logo stands: at the right of the page.
    double rightLogoCm() const { return landscape() ? 22.0 : 15.0; }
    int perPage() const { return landscape() ? 26 : 36; }
};

/// A list of pages, each with the logos, the date line and the title above its table; a page is full
/// at `perPage` rows, and the table of the last page is printed even when it has no rows.
class PagedList {
public:
    PagedList(docs::PrintControl &printer, const ListPrint &p, const ListLayout &layout)
        : m_printer(printer), m_p(p), m_layout(layout),
          m_continuedTitle(layout.title + tr(p.language, u" (Vervolg)", u" (Continued)"))
    { }

    void head(const QString &title, const QString &extraLine = {})
    {
        const Language l = m_p.language;
        m_printer.drawPicture(docs::ownLogoFile(m_p.programFolder),
                              QRectF(docs::cm(4.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
        m_printer.drawPicture(docs::suiteLogo(l),
                              QRectF(docs::cm(m_layout.rightLogoCm()), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
        m_printer.text(u"\n"_qs);
        m_printer.text(u"\n"_qs);
        m_printer.text(tr(l, u"KV Vizedevu                  Datum: ", u"RA Varodudir                  Date: ")
                       + m_p.now.toString(u"dd/MM/yyyy   HH:mm"_qs) + u'\n');
        m_printer.text(u"\n"_qs);
        m_printer.text(title + u'\n');
        if (!extraLine.isEmpty())
            m_printer.text(extraLine + u'\n');
        m_printer.text(u"\n"_qs);
    }

    void add(const QStringList &row) { m_rows.push_back(row); }
    /// After every row considered, listed or not.
    void checkPage()
    {
        // The page breaks as soon as it is full, not when the next row arrives. In portrait 80
        // rows print as 36, 36 and 8, while exactly 36 leave a second page with the header row
        // alone.
        if (int(m_rows.size()) < m_layout.perPage())
            return;
        flush();
        m_printer.newPage();
        head(m_continuedTitle);
    }
    void flush()
    {
        const QStringList &header = m_layout.header;
        docs::Table table(docs::Table::parseFormat(m_layout.format));
        table.addRow(header);
        table.setHeaderRows(1);
        // Cell by cell: a "|" or ";" in a name prints as typed.
        for (const QStringList &r : m_rows)
            table.addRow(r);
        table.setBold({0, 0, 0, int(header.size()) - 1}, true);
        m_printer.addTable(table);
        m_rows.clear();
    }

private:
    docs::PrintControl &m_printer;
    ListPrint m_p;
    // A reference, so the layout must outlive the list; the callers of printList hold it until
    // printing ends.
    const ListLayout &m_layout;
    QString m_continuedTitle;
    std::vector<QStringList> m_rows;
};

/// The whole list, to the preview only; none when there are no rows. `cells` gives a row's cells, or
/// none to leave the row out.
template <class Row, class Cells>
void printList(docs::PrintControl &printer, const ListPrint &p, const ListLayout &layout, const std::vector<Row> &rows,
               Cells cells)
{
    // Looks at the unfiltered rows, so a list whose rows are all left out by `cells` still prints
    // its title and header row.
    if (rows.empty())
        return;
    printer.setExportFile({});
    printer.setOrientation(layout.orientation);
    printer.startDocument();
    PagedList list(printer, p, layout);
    list.head(layout.title, layout.extraLine);
    for (const Row &r : rows) {
        if (const QStringList c = cells(r); !c.isEmpty())
            list.add(c);
        // A left-out row adds nothing, and after a break the buffer is empty, so this cannot start
        // two pages in a row.
        list.checkPage();
    }
    list.flush();
    printer.endDocument();
}

} // namespace

void printEntryDistribution(docs::PrintControl &printer, const std::vector<ItemCount> &rows, int minimum,
                            const QString &minimumText, bool onlyThin, const ListPrint &p)
{
    const Language l = p.language;
    const ListLayout layout{
        .orientation = docs::Orientation::Portrait,
        .format = u"<1.5cm|<5.5cm|^1.5cm|^1.5cm|^1.5cm|^1.5cm|^1.5cm"_qs,
        .header = tr(l, u"Nom|Item|Tyd|Vlak|Atlete|Bane|Lopies", u"No|Event|Time|Level|Athl's|Lanes|Heats").split(u'|'),
        .title = tr(l, u"Inskrywings ontleding.", u"Entry distributions."),
        .extraLine = onlyThin ? tr(l, u"Slegs items met minder as ", u"Events with less than ") + minimumText
                + tr(l, u" atlete.", u" athletes.")
                              : QString(),
    };
    // The test mirrors markThinItems: with a minimum of 4, an item with 3 athletes prints and one
    // with 4 does not.
    printList(printer, p, layout, rows, [&](const ItemCount &r) {
        if (onlyThin && r.Atlete >= minimum)
            return QStringList();
        return QStringList{r.Nom,
                           r.Item,
                           r.Tyd,
                           r.Vlak,
                           QString::number(r.Atlete),
                           QString::number(r.Bane),
                           QString::number(r.Lopies)};
    });
}

void printUnavailableEntries(docs::PrintControl &printer, const std::vector<UnavailableEntry> &rows, const ListPrint &p)
{
    const Language l = p.language;
    const ListLayout layout{
        .orientation = docs::Orientation::Portrait,
        .format = u"<5.5cm|^1.5cm|<4.5cm|<2.5cm"_qs,
        .header = tr(l, u"Item|G-O|Atleet|Span", u"Event|G-A|Athlete|Team").split(u'|'),
        .title = tr(l, u"Items wat kort ontleding.", u"Unavailable events."),
    };
    printList(printer, p, layout, rows, [](const UnavailableEntry &r) {
        return QStringList{r.item, r.genderAge, r.athlete, r.team};
    });
}

void printShortRestList(docs::PrintControl &printer, const std::vector<RestRow> &rows, const ListPrint &p)
{
    const Language l = p.language;
    // The eight columns add up to 22.6 cm, wider than an A4 page in portrait; the entrants list
    // needs 14.5 cm.
    const ListLayout layout{
        .orientation = docs::Orientation::Landscape,
        .format = u"<4.5cm|^1.5cm|<2.5cm|<4.8cm|^1.5cm|<4.8cm|^1.5cm|^1.5cm"_qs,
        .header = tr(l, u"Atleet|G - O|Span|Item 1|Tyd 1|Item 2|Tyd 2|Rus",
                     u"Athlete|G - A|Team|Event1|Time1|Event2|Time2|Rest")
                      .split(u'|'),
        .title = tr(l, u"Atlete met min rus tussen items.", u"Athletes with short rest periods."),
    };
    printList(printer, p, layout, rows, [](const RestRow &r) {
        return QStringList{r.athlete, r.genderAge, r.team, r.item1, r.time1, r.item2, r.time2, QString::number(r.rest)};
    });
}

} // namespace dovrin::entries
