/*
 * Prints stored event results again, as tables that share pages, as one form per page, or as a
 * short first-place list. ResultIndex reads the entry, relay, athlete and team tables once and
 * turns their rows into text cells plus numeric sort keys. The three reprint functions at the end
 * pick programme rows by level, number, tick, event type or age, then run them through a Reprint.
 * There collect fills and sorts the rows, heading builds the captions and heat count from them,
 * and print or printFirstPlace writes them out, so that order must be kept. The cell numbers given
 * in ResultIndex::build are the column numbers used by the layouts further down.
 */
#include "reports/domain/reprints.h"

#include "common/core/ages.h"
#include "common/core/athlete.h"
#include "common/core/eventkinds.h"
#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/db/fields.h"
#include "common/db/recordrows.h"
#include "common/db/schema/names.h"
#include "common/docs/printcontrol.h"
#include "common/docs/table.h"
#include "common/docs/units.h"
#include "reports/domain/numbertext.h"
#include "common/points/performancetext.h"
#include "reports/domain/reportrun.h"

#include <algorithm>
#include <cmath>

namespace dovrin::reports {

namespace {

// A stored value taken as a number as the old comparisons did: empty is no number.
std::optional<double> numberOf(const QVariant &v)
{
    if (db::isBlank(v))
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return d;
}

const Language Af = Language::Afrikaans;

} // namespace

std::vector<ProgrammeItem> readProgrammeItems(const ReportData &data)
{
    // The values bind to the members by position and all five are QVariant, so a swapped column
    // would still compile.
    return db::recordRows<ProgrammeItem>(data.rsProgramme(), [](const db::Recordset &rs) {
        return ProgrammeItem{rs.value(db::col::Nommer), rs.value(db::col::Sub), rs.value(db::col::TabVerw),
                             rs.value(db::col::UFvlak), rs.value(db::col::Wind)};
    });
}

// Keeps row positions and the two recordset pointers instead of copies of the entry rows. The
// recordsets must therefore outlive the index and keep their row order, since build goes back to
// these positions.
ResultIndex::ResultIndex(const ReportData &data) : m_rsEntries(data.rsEntries()), m_rsRelays(data.rsRelayEntries())
{
    const auto group = [](db::Recordset *rs, std::map<Key, std::vector<int>> &into) {
        if (!rs)
            return;
        // Positions are appended in reading order, which is what gives collect its table order
        // within one definition and level.
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            const auto tnom = numberOf(rs->value(db::col::Tnom)), level = numberOf(rs->value(db::col::Uvlak));
            if (tnom && level) // else it matches no item
                into[{*tnom, *level}].push_back(rs->absolutePosition());
        }
    };
    group(m_rsEntries, m_entries);
    group(m_rsRelays, m_relays);
    if (db::Recordset *rs = data.rsAthletes())
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            // Keyed by team and running number, the same pair build derives from an entry's
            // athlete number. emplace leaves an existing key alone, so the first of several rows
            // with one pair is kept.
            const auto team = numberOf(rs->value(db::col::SpanNo)), running = numberOf(rs->value(db::col::Nommer));
            if (team && running)
                m_athletes.emplace(std::pair(*team, *running),
                                   Athlete{rs->text(db::col::Naam), rs->text(db::col::Van), rs->value(db::col::Bnom)});
        }
    // As with the athletes, the first row of a repeated team number wins, and a row without a
    // number is left out.
    if (db::Recordset *rs = data.rsTeams())
        for (rs->moveFirst(); !rs->eof(); rs->moveNext())
            if (const auto n = numberOf(rs->value(db::col::Nommer)))
                m_teams.emplace(*n, Team{rs->text(db::col::Naam), rs->text(db::col::Afkort)});
}

// Although const, this fills m_collected and, through build, moves the cursors of the entry
// recordsets. A caller that is walking one of those recordsets would lose its place.
std::vector<ResultRow> ResultIndex::collect(const ProgrammeItem &item, EventKind kind) const
{
    const auto tabverw = numberOf(item.Tabverw), level = numberOf(item.UFvlak);
    if (!tabverw || !level)
        return {};
    // The kind is part of the key because it decides both which table is read and how the
    // performance is written.
    const auto key = std::tuple(*tabverw, *level, kind);
    auto cached = m_collected.find(key);
    if (cached == m_collected.end())
        cached = m_collected.emplace(key, build(*tabverw, *level, kind)).first;
    // A copy, because items with the same definition and level share the cached rows while cell 6
    // holds the wind of this one item. The caller can also sort its copy without disturbing the
    // cache.
    std::vector<ResultRow> out = cached->second;
    const QString itemWind = cellText(item.Wind);
    for (ResultRow &row : out)
        row.cells[6] = itemWind;
    return out;
}

// Builds the rows for one cache entry. Cell 6 is left empty here, as collect fills it per item. An
// empty result is cached too, so a definition and level without rows is looked up only once.
std::vector<ResultRow> ResultIndex::build(double tabverw, double level, EventKind kind) const
{
    std::vector<ResultRow> out;
    const bool relay = isRelayKind(kind);
    const auto &table = relay ? m_relays : m_entries;
    const auto found = table.find({tabverw, level});
    if (found == table.end())
        return out;
    // A key found in the map proves that its recordset was not null, since the constructor fills
    // each map only from an open one.
    db::Recordset &rs = *(relay ? m_rsRelays : m_rsEntries);
    for (int position : found->second) {
        rs.setAbsolutePosition(position);
        const auto value = [&rs](db::StoredName field) { return rs.value(field); };
        const QVariant tPnt = value(db::col::Tpnt), Plek = value(db::col::Plek), Been = value(db::col::Been);
        const auto number = numberOf(value(db::col::Nommer));
        const auto pres = numberOf(value(db::col::Pres));
        // The status codes 0.2 and 0.3 are above 0, so those rows stay in; a blank or 0
        // performance drops the row.
        if (!number || !pres || *pres <= 0)
            continue;
        // A relay row stores the team number itself, while an individual entry stores an athlete
        // number from which the team is derived.
        const double teamNumber = relay ? *number : teamOfAthlete(*number);
        const auto team = m_teams.find(teamNumber);
        if (team == m_teams.end())
            continue;
        // Cell numbers: 0 table points, 1 place, 2 performance, 3 record mark, 4 Pnt, 5 wind of
        // the row, 6 wind of the item, 7 and 8 names, 9 team abbreviation, 10 Bnom, 11 heat, 12
        // Tvw. Renumbering one means changing resultTableLayout, printForm, firstPlaceLine and the
        // record test in reprintImprovedRecords as well.
        ResultRow row;
        auto &c = row.cells;
        c[0] = cellText(tPnt);
        c[1] = cellText(Plek);
        c[2] = resultPerformanceText(*pres, kind);
        c[3] = cellText(value(db::col::Rk));
        c[4] = cellText(value(db::col::Pnt));
        c[9] = team->second.Afkort;
        c[11] = cellText(Been);
        c[12] = cellText(value(db::col::Tvw));
        if (relay) {
            // A relay has no value for these cells. They hold one blank, not an empty string, and
            // cell 7 takes the team's full name in place of a first name.
            c[5] = c[8] = c[10] = u" "_qs;
            c[7] = team->second.Naam;
        } else {
            const auto athlete = m_athletes.find({teamNumber, runningOfAthlete(*number)});
            if (athlete == m_athletes.end())
                continue;
            c[5] = cellText(value(db::col::Wind));
            c[7] = athlete->second.Naam;
            c[8] = athlete->second.Van;
            c[10] = cellText(athlete->second.Bnom);
        }
        // The sort keys are kept as numbers beside the text cells, because as text a place of 10
        // would come before 9.
        row.points = numberOf(tPnt).value_or(0);
        row.place = numberOf(Plek).value_or(0);
        row.heat = numberOf(Been).value_or(0);
        out.push_back(std::move(row));
    }
    return out;
}

QString resultPerformanceText(double value, EventKind kind)
{
    points::PerformanceFormat f;
    // Result capture stores 0.2 for DNR and 0.3 for DNF.
    f.statusCodes = points::StatusCodes::DnsDnrDnf;
    // A field value from 3600 up is not written plain but takes the same path as a time.
    f.plain = isFieldKind(kind) && value < 3600;
    // Only a relay below 3600 goes without the leading blank: a relay value of 245.3 has none,
    // while one of 3700 does.
    f.blankBeforeTime = !isRelayKind(kind) || value >= 3600;
    return points::formatPerformance(value, f);
}

QString roundCaption(const QVariant &level, Language l)
{
    // A level with a fraction is not cut down to a whole code: 2.5 becomes Level::Final, as a
    // blank level does, and ends in the default caption.
    const auto v = numberOf(level);
    // The reprints' own words: the quarter-final reads "Uitdun" and the heat "Rondte 1".
    switch (v && int(*v) == *v ? levelOf(int(*v)) : Level::Final) {
    case Level::FinalOnTime: return tr(l, u"Finaal, Tydplasing", u"Final, Time placing");
    case Level::SemiFinal: return tr(l, u"Semi-Finaal", u"Semi-Final");
    case Level::QuarterFinal: return tr(l, u"Uitdun", u"Heat");
    case Level::Heat: return tr(l, u"Rondte 1", u"Round 1");
    case Level::B: return tr(l, u"B Kompetisie", u"B Competition");
    case Level::C: return tr(l, u"C Kompetisie", u"C Competition");
    case Level::Pentathlon: return tr(l, u"5 Kamp", u"Pentathlon");
    case Level::Heptathlon: return tr(l, u"7 Kamp", u"Heptathlon");
    case Level::Octathlon: return tr(l, u"8 Kamp", u"Octathlon");
    case Level::Decathlon: return tr(l, u"10 Kamp", u"Decathlon");
    default: return tr(l, u"Finaal", u"Final");
    }
}

QString sexCaption(const EventDefRow &d, Language l)
{
    if (!d.present)
        return {};
    // A blank age counts as 0.
    const double age = db::numberOr(d.age(), 0);
    // signedText puts a blank before a positive number, so 13 gives "Seuns " + " 13" + "Jaar",
    // with two blanks in the middle. The open age code prints the bare word and drops this part.
    const QString years = signedText(age) + tr(l, u"Jaar", u"Years");
    if (d.SM == u"S"_qs)
        return age < kSeniorAge   ? tr(l, u"Seuns ", u"Boys ") + years
            : age == kOpenAgeCode ? tr(l, u"Mans", u"Men")
                                  : tr(l, u"Mans ", u"Men ") + years;
    // Reached for any SM other than "S", a blank one included.
    return age < kSeniorAge   ? tr(l, u"Dogters ", u"Girls ") + years
        : age == kOpenAgeCode ? tr(l, u"Vroue", u"Women")
                              : tr(l, u"Vroue ", u"Women ") + years;
}

QString eventHeading(const ProgrammeItem &item, const QString &eventName, const QString &sexCaption,
                     const QString &roundCaption, Language l, bool shortWord)
{
    const QString word = shortWord ? tr(l, u"Item ", u"Event ") : tr(l, u"Uitslag Item ", u"Result Event ");
    // With number 12 and suffix "A" the short form reads "Item  12A - ", the second blank coming
    // from signedText. A blank number prints as 0. The line feed at the end is relied on by
    // printFirstPlace, which appends text straight after the heading.
    return word + signedText(db::numberOr(item.Nommer, 0)) + db::blankOr(item.Sub, QString()).trimmed() + u" - "_qs
        + eventName + u' ' + sexCaption + u"  ("_qs + roundCaption + u")\n"_qs;
}

bool levelChosen(const QVariant &level, int rounds, bool multiEvents)
{
    // The page's rounds: finals (either kind, and the own competitions), the rounds before a final, all.
    enum { Finals = 0, RoundsBeforeFinal = 1, All = 2 };
    const auto v = numberOf(level);
    // The tests run in order and the last one can take back a yes. A B competition with rounds 0
    // is accepted by the first test, then dropped if the multi-event box is clear. The box never
    // adds a level by itself; it only stops that removal.
    bool chosen = false;
    if (rounds == Finals && v && (isFinalCode(*v) || isPastRoundsCode(*v)))
        chosen = true;
    if (rounds == RoundsBeforeFinal && v && isEarlierRoundCode(*v))
        chosen = true;
    if (rounds == All)
        chosen = true;
    // B and C competitions and the multi-events come with the multi-event box alone.
    if (!multiEvents && v && isPastRoundsCode(*v))
        chosen = false;
    return chosen;
}

// Slots 19 to 21 override the page option; any other slot number falls through to it. Option 4
// yields None here, because it belongs to reprintImprovedRecords.
ItemChoice itemChoiceForSlot(int slot, int eventsOption)
{
    switch (slot) {
    case 19: return ItemChoice::All;
    case 20: return ItemChoice::Range;
    case 21: return ItemChoice::Selected;
    default: break;
    }
    switch (eventsOption) {
    case 0: return ItemChoice::All;
    case 1: return ItemChoice::Range;
    case 2: return ItemChoice::Selected;
    default: return ItemChoice::None;
    }
}

// Returns indexes into items, not copies, so the result is valid only for the same unchanged list.
std::vector<int> chosenItems(const std::vector<ProgrammeItem> &items, ItemChoice choice, const ReportOptions &o)
{
    std::vector<int> out;
    const int rounds = o.reprints.rounds;
    const bool multi = o.reprints.multiEvents;
    const double first = leadingNumber(o.reprints.seriesFrom), last = leadingNumber(o.reprints.seriesTo);
    const std::vector<bool> &ticked = o.programmeSelection[0];
    for (size_t k = 0; k < items.size(); ++k) {
        bool candidate = false;
        switch (choice) {
        case ItemChoice::All: candidate = true; break;
        case ItemChoice::Range: {
            const auto n = numberOf(items[k].Nommer);
            // Both ends count: 5 to 8 includes items 5 and 8. An item without a number is never in
            // a range, and a start above the end selects nothing.
            candidate = n && *n >= first && *n <= last;
            break;
        }
        // Ticks are matched to items by position, so the selection must be in programme order. It
        // may be shorter than the programme; items beyond its end count as not ticked.
        case ItemChoice::Selected: candidate = k < ticked.size() && ticked[k]; break;
        case ItemChoice::None: break;
        }
        // The level test applies to hand-ticked items as well, so a ticked heat is left out while
        // only finals are wanted.
        if (candidate && levelChosen(items[k].UFvlak, rounds, multi))
            out.push_back(int(k));
    }
    return out;
}

// The order matters beyond the printed table: printFirstPlace takes the first fitting row as the
// best, and reprintImprovedRecords looks only at the front row.
void sortResults(std::vector<ResultRow> &rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const ResultRow &a, const ResultRow &b) {
        if (a.points != b.points)
            return a.points > b.points;
        // An unplaced row has place 0 and would otherwise come before place 1. With equal points,
        // places 2, 0, 1 come out as 1, 2, 0.
        const bool pa = a.place > 0, pb = b.place > 0;
        if (pa != pb)
            return pa;
        return a.place < b.place;
    });
}

// Gives the highest heat number, not how many different heats occur: rows from heats 1 and 3 give
// 3. The printing loops therefore have to cope with numbers that have no rows.
int heatCount(const std::vector<ResultRow> &rows)
{
    double count = 0;
    for (const ResultRow &r : rows)
        if (r.heat > count)
            count = std::round(r.heat);
    return int(count);
}

bool inPlaceRange(const ResultRow &row, const ReportOptions &o)
{
    if (o.reprints.allPlaces)
        return true;
    // Both ends count. An unplaced row has place 0, so a range of 1 to 3 leaves it out.
    return row.place >= leadingNumber(o.reprints.placeFrom) && row.place <= leadingNumber(o.reprints.placeTo);
}

TableLayout resultTableLayout(const TableChoice &c, Language l)
{
    TableLayout t;
    QStringList formats, afrikaans;
    // Grows header, column numbers and format together so they stay the same length. The Afrikaans
    // words are gathered whatever the language, because they form the lookup key for the
    // exceptions below.
    const auto add = [&](const char16_t *af, const char16_t *en, int column, const char16_t *format) {
        afrikaans << QString::fromUtf16(af);
        t.header << tr(l, af, en);
        t.columns.push_back(column);
        formats << QString::fromUtf16(format);
    };
    add(u"Pos", u"Pos", 1, u">1.3cm");
    if (c.numbers)
        add(u"No", u"No", 10, u">1.4cm");
    // Cell 7 is the team's name for a relay and the athlete's first name otherwise. The
    // abbreviation in cell 9 therefore goes under "Afk" for a relay but under "Span" for an
    // individual event.
    if (c.relay) {
        add(u"Span", u"Team", 7, u"<3.5cm");
        add(u"Afk", u"Abr", 9, u"<3.5cm");
    } else {
        add(u"Naam", u"Name", 7, u"<3.5cm");
        add(u"Van", u"Surname", 8, u"<3.5cm");
        add(u"Span", u"Team", 9, u"<1.9cm");
    }
    add(u"Uitslag", u"Result", 2, u">2.3cm");
    // Uses cell 5, the wind stored with the athlete's own row; the wind of the item is printed by
    // windLine.
    if (!c.relay && c.wind)
        add(u"Wind", u"Wind", 5, u"^1.4cm");
    if (c.placePoints)
        add(u"Punt", u"Point", 4, u"^1.4cm");
    // The heading TVW stands over cell 0, read from Tpnt, while the Tvw field is cell 12 and goes
    // under IAAF.
    if (c.asa)
        add(u"TVW", u"TVW", 0, u">1.5cm");
    if (c.iaaf)
        add(u"IAAF", u"IAAF", 12, u">1.4cm");
    add(u"Rek", u"Rec", 3, u"^1.3cm");
    t.format = formats.join(u'|');

    if (c.perHeat && !c.relay) {
        // The per-heat tables of these layouts align one points column otherwise.
        static const std::map<QString, QString> exceptions{
            {u"Pos|Naam|Van|Span|Uitslag|Wind|Punt|TVW|IAAF|Rek"_qs,
             u">1.3cm|<3.5cm|<3.5cm|<1.9cm|>2.3cm|^1.4cm|^1.4cm|^1.5cm|>1.4cm|^1.3cm"_qs},
            {u"Pos|Naam|Van|Span|Uitslag|Punt|TVW|IAAF|Rek"_qs,
             u">1.3cm|<3.5cm|<3.5cm|<1.9cm|>2.3cm|^1.4cm|>1.5cm|^1.4cm|^1.3cm"_qs},
            {u"Pos|Naam|Van|Span|Uitslag|Wind|TVW|IAAF|Rek"_qs,
             u">1.3cm|<3.5cm|<3.5cm|<1.9cm|>2.3cm|^1.4cm|>1.5cm|^1.4cm|^1.3cm"_qs},
            {u"Pos|Naam|Van|Span|Uitslag|TVW|IAAF|Rek"_qs,
             u">1.3cm|<3.5cm|<3.5cm|<1.9cm|>2.3cm|>1.5cm|^1.4cm|^1.3cm"_qs},
            {u"Pos|Naam|Van|Span|Uitslag|Punt|TVW|Rek"_qs,
             u">1.3cm|<3.5cm|<3.5cm|<1.9cm|>2.3cm|^1.4cm|^1.5cm|^1.3cm"_qs},
            {u"Pos|Naam|Van|Span|Uitslag|Wind|TVW|Rek"_qs,
             u">1.3cm|<3.5cm|<3.5cm|<1.9cm|>2.3cm|^1.4cm|^1.5cm|^1.3cm"_qs},
            {u"Pos|Naam|Van|Span|Uitslag|Punt|IAAF|Rek"_qs,
             u">1.3cm|<3.5cm|<3.5cm|<1.9cm|>2.3cm|^1.4cm|^1.4cm|^1.3cm"_qs},
            {u"Pos|Naam|Van|Span|Uitslag|Wind|IAAF|Rek"_qs,
             u">1.3cm|<3.5cm|<3.5cm|<1.9cm|>2.3cm|^1.4cm|^1.4cm|^1.3cm"_qs},
            {u"Pos|Naam|Van|Span|Uitslag|Wind|Punt|Rek"_qs,
             u">1.3cm|<3.5cm|<3.5cm|<1.9cm|>2.3cm|^1.4cm|>1.4cm|^1.3cm"_qs},
            {u"Pos|No|Naam|Van|Span|Uitslag|Wind|Punt|Rek"_qs,
             u">1.3cm|>1.4cm|<3.5cm|<3.5cm|<1.9cm|>2.3cm|^1.4cm|>1.4cm|^1.3cm"_qs},
        };
        // Only an exact match of the joined Afrikaans headings counts, so a changed word or column
        // order above needs the same change in the keys. For
        // Pos|Naam|Van|Span|Uitslag|Wind|Punt|Rek the Punt column becomes ">1.4cm" instead of
        // "^1.4cm". A replacement must keep the number of columns, as header and column list stay
        // as built.
        const auto found = exceptions.find(afrikaans.join(u'|'));
        if (found != exceptions.end())
            t.format = found->second;
    }
    return t;
}

QString recordText(const QVariant &record, EventKind kind)
{
    const auto v = numberOf(record);
    if (!v)
        return {};
    // Differs from resultPerformanceText: no status codes are set, a field value is plain whatever
    // its size, and relays get the leading blank too.
    points::PerformanceFormat f;
    f.plain = isFieldKind(kind);
    f.blankBeforeTime = true;
    return points::formatPerformance(*v, f);
}

std::vector<std::array<QString, 5>> recordsBlock(const ReportData &data, const ProgrammeItem &item, EventKind kind,
                                                 const QString &eventName, const QString &sexCaption,
                                                 const QString &roundCaption, Language l)
{
    const ReportSettings &s = data.settings();
    // Columns 0 and 1 describe the meeting and the item, 3 and 4 hold the records, and column 2
    // stays empty as a gap. Row 0 carries the title of the record half.
    std::vector<std::array<QString, 5>> block(5);
    block[0] = {tr(l, u"Byeenkoms", u"Meeting"), s.Opm, {}, tr(l, u"           REKORDS", u"           RECORDS"), {}};
    block[1][0] = tr(l, u"Baan", u"Track");
    block[1][1] = s.Plek;
    block[2][0] = tr(l, u"Datum", u"Date");
    block[2][1] = s.Datum.toString(u"dd/MM/yyyy"_qs);
    block[3][0] = tr(l, u"Item", u"Event");
    block[3][1] = eventName + u"  "_qs + sexCaption;
    block[4][0] = tr(l, u"Item no", u"Event no");
    block[4][1] = signedText(db::numberOr(item.Nommer, 0)) + db::blankOr(item.Sub, QString()).trimmed()
        + u"           ("_qs + roundCaption + u')';

    db::Recordset *sets = data.rsRecordSets();
    db::Recordset *records = data.rsRecords();
    // Without record sets the meeting half is still returned, with the record cells below the
    // title left empty.
    if (!sets)
        return block;
    // Checked for a value before the search, because two empty optionals compare equal and a blank
    // Tnom would then match a blank Tabverw.
    const auto tabverw = numberOf(item.Tabverw);
    // Starts below the title row, so four active sets fit beside the meeting cells; a fifth adds a
    // row whose left half is empty.
    size_t r = 1;
    for (sets->moveFirst(); !sets->eof(); sets->moveNext()) {
        if (db::numberOr(sets->value(db::col::Aktief), 0) != 1)
            continue;
        const QVariant verw = sets->value(db::col::Verw);
        // Stays when no record matches. A matching record with a blank value replaces it with an
        // empty text.
        QString text = tr(l, u"Geen", u"None");
        if (records && tabverw)
            for (records->moveFirst(); !records->eof(); records->moveNext())
                if (numberOf(records->value(db::col::Tnom)) == tabverw
                    && numberOf(records->value(db::col::Verw)) == numberOf(verw)) {
                    // The first match in table order wins.
                    text = recordText(records->value(db::col::Rek), kind);
                    break;
                }
        // Every active set gets its row, however many there are.
        if (r >= block.size())
            block.emplace_back();
        block[r][3] = sets->text(db::col::Naam);
        block[r][4] = text;
        ++r;
    }
    return block;
}

namespace {

/// The shared state of one reprint slot.
struct Reprint {
    // Held by reference, so the context must outlive the run.
    ReportContext &ctx;
    ResultIndex index;
    std::vector<ProgrammeItem> items;
    // Estimated lines used on the current page. printTable and printFirstPlace start a new page
    // when it would pass 50; printForm does not use it, as it ends its own page.
    int PageLineCount = 0;
    EventKind CurEventType{}; ///< the item's kind
    EventNames eventNames; ///< the type's names, which tell a high jump from a long jump
    // roundCaption and eventName are set by collect, the other two by heading, which builds
    // eventHeading from the rest.
    QString sexCaption, eventHeading, roundCaption, eventName;
    // Set by heading, so it still belongs to the previous item until heading has run.
    int HeatCount = 0;
    // Null until the first collect. heading and printForm use it without a test.
    const EventDefRow *definition = nullptr;
    // Sorted by collect. body hands out pointers into this vector, so it must not change while a
    // table is being built.
    std::vector<ResultRow> rows;

    explicit Reprint(ReportContext &c) : ctx(c), index(c.data), items(readProgrammeItems(c.data)) { }

    Language lang() const { return ctx.language; }
    const ReportOptions &o() const { return ctx.options; }

    /// Steps 1 to 6 of the per-event sequence; false when the item has no rows.
    bool collect(const ProgrammeItem &item)
    {
        // When this returns false the members are a mix of this item and the one before it, so the
        // caller must skip heading and printing.
        const EventDefRow &d = ctx.data.definition(int(db::numberOr(item.Tabverw, -1)));
        definition = &d;
        const meet::EventType *type = ctx.data.eventType(d.Besk);
        // Must be known before the rows are collected, since it decides between the relay and the
        // entry table.
        CurEventType = d.kind();
        eventNames = d.present && type ? type->names() : EventNames{};
        // The member of the same name hides the free function, hence the namespace prefix here and
        // in heading.
        roundCaption = reports::roundCaption(item.UFvlak, lang());
        rows = index.collect(item, CurEventType);
        if (rows.empty())
            return false;
        sortResults(rows);
        // Without a definition or event type the name is empty, but the rows are still printed.
        eventName = d.present && type ? (lang() == Af ? type->Ita : type->Ite) : QString();
        return true;
    }
    /// Steps 7 to 9.
    void heading(const ProgrammeItem &item, bool shortWord)
    {
        sexCaption = reports::sexCaption(*definition, lang());
        eventHeading = reports::eventHeading(item, eventName, sexCaption, roundCaption, lang(), shortWord);
        HeatCount = heatCount(rows);
    }
    /// Step 10.
    void print(const ProgrammeItem &item)
    {
        // Format 1 lets several events share a page; any other value prints the form, one event to
        // a page.
        if (ctx.data.settings().ResFmt == 1)
            printTable(item);
        else
            printForm(item);
    }

    void windLine(const ProgrammeItem &item)
    {
        // A wind of exactly 0 prints no line, the same as a blank one.
        const auto wind = numberOf(item.Wind);
        if (wind && *wind != 0)
            ctx.printer.paragraph(u"Wind: "_qs + cellText(item.Wind) + u'\n');
    }

    QString heatLine(int h, bool english) const
    {
        // signedText brings its own blank, so heat 2 of 3 reads "Heat  2 of  3".
        return (english ? u"Heat "_qs : u"Lopie "_qs) + signedText(h) + (english ? u" of "_qs : u" van "_qs)
            + signedText(HeatCount) + u'\n';
    }

    /// The rows printed: those of a heat (0: every heat) within the place range.
    std::vector<const ResultRow *> body(int heat) const
    {
        std::vector<const ResultRow *> out;
        for (const ResultRow &r : rows)
            if ((heat == 0 || r.heat == heat) && inPlaceRange(r, o()))
                out.push_back(&r);
        return out;
    }
    // Ignores the place range, so a heat whose rows all fall outside it still gets its heat line
    // and a table with only the header row.
    bool hasHeat(int h) const
    {
        return std::any_of(rows.begin(), rows.end(), [h](const ResultRow &r) { return r.heat == h; });
    }

    docs::Table table(const QString &format, const QStringList &header, const std::vector<int> &columns,
                      const std::vector<const ResultRow *> &body) const
    {
        // Cell by cell, so a "|" or ";" in a name prints as typed.
        docs::Table t(docs::Table::parseFormat(format));
        t.addRow(header);
        t.setHeaderRows(1);
        for (const ResultRow *r : body) {
            QStringList cells;
            for (int c : columns)
                cells << r->cells[size_t(c)];
            t.addRow(cells);
        }
        // The region reads first row, first column, last row, last column; here it is the header
        // row alone.
        t.setBold({0, 0, 0, t.columnCount() - 1}, true);
        // With no body rows the region would start at row 1 and end at row 0, so the size is set
        // only when there is a body.
        if (t.rowCount() > 1)
            t.setFontSize({1, 0, t.rowCount() - 1, t.columnCount() - 1}, 10);
        return t;
    }

    void printTable(const ProgrammeItem &item)
    {
        docs::PrintControl &printer = ctx.printer;
        const int n = int(rows.size());
        // Counts the collected rows plus 4 before anything is printed, so the break comes ahead of
        // the heading. With 30 lines used, 12 rows give 46 and fit; 10 more rows give 60, so a new
        // page starts and the count restarts at 10.
        PageLineCount += n + 4;
        if (PageLineCount > 50) {
            printer.newPage();
            drawDocumentHeader(ctx, 1);
            PageLineCount = n;
        }
        printer.setBold(true);
        printer.paragraph(eventHeading);
        windLine(item);
        printer.setBold(false);

        const ReportSettings &s = ctx.data.settings();
        // Filled by position with seven bools, so the order must follow the members of
        // TableChoice; a swap would compile. The last value must agree with the test on HeatCount
        // below.
        TableChoice choice{isRelayKind(CurEventType),
                           s.Nommers != u"N"_qs,
                           s.TabPnt == u"P"_qs,
                           o().reprints.asaPoints,
                           o().reprints.iaafPoints,
                           takesAthleteWind(CurEventType, eventNames),
                           HeatCount >= 2};
        const TableLayout layout = resultTableLayout(choice, lang());
        if (HeatCount <= 1) {
            // Heat 0 asks for rows of any heat, so rows without a heat number and rows of heat 1
            // share the one table.
            printer.addTable(table(layout.format, layout.header, layout.columns, body(0)));
        } else {
            for (int h = 1; h <= HeatCount; ++h) {
                if (!hasHeat(h))
                    continue;
                printer.paragraph(heatLine(h, lang() != Af));
                printer.addTable(table(layout.format, layout.header, layout.columns, body(h)));
                printer.paragraph(u"\n"_qs);
            }
        }
        printer.paragraph(u"\n"_qs);
    }

    void printForm(const ProgrammeItem &item)
    {
        docs::PrintControl &printer = ctx.printer;
        const Language l = lang();
        using docs::cm;
        const auto block = recordsBlock(ctx.data, item, CurEventType, eventName + u"  "_qs + definition->Nota,
                                        sexCaption, roundCaption, l);
        docs::Table records({{cm(2.5), docs::Align::Left},
                             {cm(7.5), docs::Align::Centre},
                             {cm(0.5), docs::Align::Left},
                             {cm(4.5), docs::Align::Left},
                             {cm(2.5), docs::Align::Centre}});
        for (const auto &row : block)
            records.addRow(QStringList(row.begin(), row.end()));
        // Lets the title in row 0 run across both record columns.
        records.setSpan(0, 3, 1, 2);
        records.setBorders(docs::TableBorders::None);
        printer.addTable(records);
        printer.paragraph(u"\n"_qs);

        const bool relay = isRelayKind(CurEventType);
        const QString format = u">1cm|>2.2cm|1cm|^1.5cm|^1cm|<3.5cm|<3.5cm|<2cm|>1.5cm"_qs;
        // The relay words have an empty entry between "Span" and "Afk". split keeps it, so both
        // variants give nine headings, and the blank one stands over cell 8, which holds only a
        // blank for a relay. That is why one format and one column list serve both.
        const QStringList header =
            (relay ? tr(l, u"No|Uitslag|Rek|Wind|Pos|Span||Afk|Tabel", u"No|Result|Rec|Wind|Pos|Team||Abr|Table")
                   : tr(l, u"No|Uitslag|Rek|Wind|Pos|Naam|Van|Span|Tabel",
                        u"No|Result|Rec|Wind|Pos|Name|Surname|Team|Table"))
                .split(u'|');
        const std::vector<int> columns{10, 2, 3, 5, 1, 7, 8, 9, 0};
        if (HeatCount <= 1) {
            printer.addTable(table(format, header, columns, body(0)));
        } else {
            for (int h = 1; h <= HeatCount; ++h) {
                // Both forms print this line with "of".
                printer.paragraph(u"Lopie "_qs + signedText(h) + u" of "_qs + signedText(HeatCount) + u'\n');
                printer.paragraph(u"\n"_qs);
                // The heat line is already out at this point, so unlike printTable the form names
                // a heat that has no rows.
                if (!hasHeat(h))
                    continue;
                printer.addTable(table(format, header, columns, body(h)));
                printer.paragraph(u"\n"_qs);
            }
        }
        // Ends the page after the event, so the next form starts on a fresh one with its header
        // already drawn.
        printer.newPage();
        drawDocumentHeader(ctx);
    }

    /// The line of a row in the first-place list.
    QString firstPlaceLine(const ResultRow &r) const
    {
        const auto &c = r.cells;
        QStringList parts{c[1], c[10], c[7]};
        // For a relay cell 8 holds only a blank, so it is left out of the line.
        if (!isRelayKind(CurEventType))
            parts << c[8];
        parts << c[9] << c[2];
        if (o().reprints.asaPoints)
            parts << c[0];
        if (o().reprints.iaafPoints)
            parts << c[12];
        parts << c[3];
        return parts.join(u' ');
    }

    void printFirstPlace(const ProgrammeItem &item)
    {
        docs::PrintControl &printer = ctx.printer;
        // Counts 3 lines per event, however many heats it prints. Sixteen events reach 48; the
        // seventeenth would make 51, so it opens a new page and the count restarts at 2.
        PageLineCount += 3;
        if (PageLineCount > 50) {
            printer.newPage();
            drawDocumentHeader(ctx, 1);
            PageLineCount = 2;
        }
        printer.setBold(true);
        windLine(item);
        printer.setBold(false);
        if (HeatCount <= 1) {
            // The rows are sorted, so the first one inside the place range is the best. If none
            // fits, the heading is printed alone.
            const auto best =
                std::find_if(rows.begin(), rows.end(), [&](const ResultRow &r) { return inPlaceRange(r, o()); });
            // The heading ends with a line feed, so the line follows on its own line.
            printer.paragraph(best == rows.end() ? eventHeading : eventHeading + firstPlaceLine(*best));
            printer.paragraph(u"\n"_qs);
        } else {
            bool first = true;
            for (int h = 1; h <= HeatCount; ++h) {
                const auto best =
                    std::find_if(rows.begin(), rows.end(), [h](const ResultRow &r) { return r.heat == h; });
                if (best == rows.end())
                    continue;
                // The heading goes with the first heat that has rows, which need not be heat 1;
                // hence the flag instead of a test on h.
                printer.paragraph((first ? eventHeading : QString()) + heatLine(h, lang() != Af));
                first = false;
                printer.paragraph(firstPlaceLine(*best));
                printer.paragraph(u"\n"_qs);
            }
        }
        printer.paragraph(u"\n"_qs);
    }

    /// Steps 1 to 3 of a reprint's run; false when the programme is empty.
    bool start()
    {
        // Returning before startReportSection means an empty programme starts no section.
        if (items.empty())
            return false;
        PageLineCount = 0;
        startReportSection(ctx);
        return true;
    }
};

} // namespace

void reprintEventList(ReportContext &ctx)
{
    Reprint run(ctx);
    if (!run.start())
        return;
    const ItemChoice choice = itemChoiceForSlot(ctx.state.Slot, ctx.options.reprints.events);
    const std::vector<int> chosen = chosenItems(run.items, choice, ctx.options);
    const int count = int(run.items.size());
    for (int k : chosen) {
        // Progress follows the item's position in the programme, not the number printed, so it can
        // jump; the call after the loop brings it to the end.
        ctx.setProgress(k + 1, count);
        const ProgrammeItem &item = run.items[size_t(k)];
        if (!run.collect(item))
            continue;
        run.heading(item, false);
        run.print(item);
    }
    ctx.setProgress(count, count);
}

void reprintEventGroups(ReportContext &ctx)
{
    Reprint run(ctx);
    if (!run.start())
        return;
    // The loop below tests ctx.state.filter, so the filter has to be applied first.
    ctx.applyFilter(20);
    const ReportOptions &o = ctx.options;
    const ReportSettings &s = ctx.data.settings();
    const bool allAges = o.reprints.allAges;
    // Both limits count: 13 to 15 takes in ages 13 and 15. With all ages chosen the limits come
    // from the settings and still apply.
    const double from = allAges ? s.MinGrens : leadingNumber(o.reprints.ageFrom);
    const double to = allAges ? s.MaxGrens : leadingNumber(o.reprints.ageTo);
    const int rounds = o.reprints.rounds;
    const bool multi = o.reprints.multiEvents;

    // The items of each event type in programme order, types ascending.
    std::map<int, std::vector<int>> byType;
    for (size_t k = 0; k < run.items.size(); ++k) {
        const ProgrammeItem &item = run.items[k];
        if (!levelChosen(item.UFvlak, rounds, multi))
            continue;
        const auto tabverw = numberOf(item.Tabverw);
        if (!tabverw)
            continue;
        const EventDefRow &d = ctx.data.definition(int(*tabverw));
        // An item without its definition or event type has no group to print in.
        if (!d.present || !ctx.data.eventType(d.Besk) || d.Besk < 0 || d.Besk > 64 || !ctx.state.filter.passes(d.Besk))
            continue;
        // A blank age counts as 0, so such an item prints only when the lower limit is 0 or less.
        const double age = db::numberOr(d.age(), 0);
        if (age >= from && age <= to)
            byType[d.Besk].push_back(int(k));
    }
    for (const auto &[type, items] : byType) {
        // The type number itself serves as progress; the loop above admits only types from 0 to
        // 64, which is why 64 is the end.
        ctx.setProgress(type, 64);
        for (int k : items) {
            const ProgrammeItem &item = run.items[size_t(k)];
            if (!run.collect(item))
                continue;
            run.heading(item, false);
            run.print(item);
        }
    }
    ctx.setProgress(64, 64);
}

void reprintImprovedRecords(ReportContext &ctx)
{
    Reprint run(ctx);
    if (!run.start())
        return;
    // Value 0 prints the whole event; any other prints only the first-place lines, under the short
    // heading.
    const bool fullEvent = ctx.options.reprints.recordsShown == 0;
    // Slot 23 prints what its name says; called on its own, only while "Rekords Verbeter" is chosen.
    const bool wanted = ctx.state.Slot == 23 || (ctx.state.Slot == 0 && ctx.options.reprints.events == 4);
    // None leaves the list empty, so the report section is started but no event is printed. With
    // All, the rounds and multi-event options still filter the items.
    const ItemChoice choice = wanted ? ItemChoice::All : ItemChoice::None;
    const std::vector<int> chosen = chosenItems(run.items, choice, ctx.options);
    const int count = int(run.items.size());
    for (int k : chosen) {
        ctx.setProgress(k + 1, count);
        const ProgrammeItem &item = run.items[size_t(k)];
        // collect has to come first: only when it returns true is there a front row to read. An
        // event counts as improved when its top row after sorting has a record mark; a mark
        // further down does not bring it in.
        if (!run.collect(item) || run.rows.front().cells[3].isEmpty())
            continue;
        run.heading(item, !fullEvent);
        if (fullEvent)
            run.print(item);
        else
            run.printFirstPlace(item);
    }
    ctx.setProgress(count, count);
}

} // namespace dovrin::reports
