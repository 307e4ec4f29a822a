/*
 * Prints two kinds of paper for officials: cards per item and heat, and a timekeeper sheet that
 * lists the track and relay items in one running table. For the cards, one printer object serves
 * the whole document; it takes an item at a time, keeps that item's state in members and picks the
 * layout by event kind. Every card starts with a heading, which also makes the page break,
 * followed by its tables and an optional closing part. The sheet builds its table row by row and
 * prints it whenever a page is full. Both wrap their output in the same document start and end,
 * which also set and clear the export file.
 */
#include "entries/domain/officialcards.h"

#include "common/core/ages.h"
#include "common/core/eventkinds.h"
#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/docs/logo.h"
#include "common/docs/printcontrol.h"
#include "common/docs/units.h"

#include <algorithm>
#include <cmath>

namespace dovrin::entries {

using cards::CardEntrant;
using cards::LaneField;
using cards::OrderField;
using cards::signedNumber;

RecordTable loadRecordTable(db::Database &meeting)
{
    RecordTable table;
    db::Recordset rs(meeting, db::Query(db::table::AtlD60).orderedBy(db::col::Tnom).orderedBy(db::col::Verw));
    for (; !rs.eof(); rs.moveNext()) {
        const QPair<int, int> key(int(rs.integer(db::col::Verw)), int(rs.integer(db::col::Tnom)));
        // The first row read for a set and event wins; later duplicates are ignored. The key
        // order, set before event, must match the lookups in the card heading and the timekeeper
        // sheet.
        if (!table.contains(key))
            table.insert(key, rs.number(db::col::Rek));
    }
    return table;
}

QString cardRoundText(Level level, Language l)
{
    // The officials' cards number the levels their own way: the quarter-final reads "Uitdun", the heat
    // "Rondte 4", and the multi-events go by their event count (the B competition's 5 reads "5 Kamp").
    switch (level) {
    case Level::FinalOnTime: return tr(l, u"Finaal, Tyd Plasing", u"Final, Time Placing");
    case Level::SemiFinal: return tr(l, u"Semi-Finaal", u"Semi-Final");
    case Level::QuarterFinal: return tr(l, u"Uitdun", u"Heat");
    case Level::Heat: return tr(l, u"Rondte ", u"Round ") + signedNumber(storedLevel(level));
    case Level::B: return tr(l, u"5 Kamp", u"Pentathlon");
    case Level::Pentathlon: return tr(l, u"7 Kamp", u"Heptathlon");
    case Level::Heptathlon: return tr(l, u"8 Kamp", u"Octathlon");
    case Level::Decathlon: return tr(l, u"10 Kamp", u"Decathlon");
    default: return tr(l, u"Finaal", u"Final");
    }
}

QString cardGenderAgeText(const QString &gender, int age, Language l)
{
    if (gender == u"S"_qs) {
        // The boundary between boys and men here is the cards' own age constant, while the female
        // side below uses the senior age.
        if (age < kCardMenAge)
            return tr(l, u"Seuns - ", u"Boys - ") + signedNumber(age);
        // The open age is a code and not a real age, so it prints without a number.
        return age == kOpenAgeCode ? tr(l, u"Mans", u"Men") : tr(l, u"Mans - ", u"Men - ") + signedNumber(age);
    }
    // Every gender other than "S" ends up here and reads as female.
    if (age < kSeniorAge)
        return tr(l, u"Dogters - ", u"Girls - ") + signedNumber(age);
    return age == kOpenAgeCode ? tr(l, u"Vroue", u"Women") : tr(l, u"Vroue - ", u"Women - ") + signedNumber(age);
}

namespace {

// A relay team has no vest: its card's number column shows the team's number.
std::vector<CardEntrant> cardEntrants(const std::vector<DrawEntrant> &entrants, bool relay)
{
    // The number column falls back to the vest when a relay team has no positive team number.
    std::vector<CardEntrant> out;
    out.reserve(entrants.size());
    for (const DrawEntrant &e : entrants)
        out.push_back({e.name, e.surname, e.team, relay && e.teamNumber > 0 ? QString::number(e.teamNumber) : e.vest,
                       e.heat, e.lane});
    return out;
}

// Track is whatever is neither relay nor field, the same split that item() makes with its final
// else.
bool isTrack(EventKind kind) { return !isRelayKind(kind) && !isFieldKind(kind); }

// The heats that get a card each; a blank card is a marked item's only card.
int cardHeats(const CardItem &ci, const OfficialCardOptions &o) { return o.blank && ci.marked ? 1 : ci.heatCount; }

// Prints the cards of one document. item() loads the state of an item into the members, and the
// private methods read it from there, so none of them may run before item() has set it. Only the
// started flag carries over from one item to the next.
class CardPrinter {
public:
    CardPrinter(docs::PrintControl &printer, const CardMeeting &meeting, const OfficialCardOptions &options)
        : m_printer(printer), m_meeting(meeting), m_o(options)
    {
        // These settings are the same for every card of the run, so they are copied once; the
        // per-item state is set in item().
        m_card.language = options.language;
        m_card.wording = cards::Wording::DrawTab;
        m_card.namesFirst = options.namesFirst;
        m_card.resultArea = options.resultArea;
        m_card.certify = options.certify;
        m_card.fontSize = options.fontSize;
    }

    void item(const CardItem &ci)
    {
        // A pointer into the caller's item, used by every method below, so the item must stay
        // alive until this call returns.
        m_item = &ci.item;
        m_laneLines = ci.laneLines;
        m_positions = ci.positions;
        // This count drives the loops and also the "1 of 3" text in the headings, so a marked
        // blank item reads "1 of 1" whatever its draw says.
        m_heats = cardHeats(ci, m_o);
        m_title = t(u"DEELNAME VOLGORDE", u"PARTICIPATION ORDER");
        // Blank cards take the first nine rows of a copy; the list on screen stays as it is.
        const EventKind kind = ci.item.kind;
        const bool relay = isRelayKind(kind);
        // The limit is taken on a copy: with 14 entrants a blank card gets rows 1 to 9, with 6 it
        // gets all 6.
        if (m_o.blank)
            m_entrants =
                cardEntrants(std::vector<DrawEntrant>(ci.entrants.begin(),
                                                      ci.entrants.begin() + std::min<size_t>(ci.entrants.size(), 9)),
                             relay);
        else
            m_entrants = cardEntrants(ci.entrants, relay);
        if (relay) {
            m_title = t(u"BAANLOTING", u"LANE DRAW");
            for (int h = 1; h <= m_heats; ++h)
                relayCard(h);
        } else if (isFieldKind(kind)) {
            // Vertical jumps need a grid of narrow boxes instead of six attempts, and the test
            // looks at the event's names as well as its kind.
            const bool jump = isVerticalJump(kind, EventNames::of(ci.item.text, ci.item.shortName));
            for (int h = 1; h <= m_heats; ++h) {
                if (jump)
                    verticalJumpCard(h);
                else
                    fieldCard(h);
            }
        } else {
            m_title = t(u"BAANLOTING", u"LANE DRAW");
            // Combined printing makes one card even with no heats, whereas the loop below then
            // prints nothing.
            if (m_o.combine)
                trackCard(0);
            else
                for (int h = 1; h <= m_heats; ++h)
                    trackCard(h);
        }
    }

private:
    QString t(const char16_t *af, const char16_t *en) const { return tr(m_o.language, af, en); }
    bool english() const { return m_o.language == Language::English; }
    bool timed() const { return isTimedKind(m_item->kind); }

    void heading(const QString &title, int heat)
    {
        // The first card uses the page the document starts on; each later heading begins a new
        // page. So a method that decides not to print must return before calling this.
        if (m_started)
            m_printer.newPage();
        m_started = true;
        cards::CardHeading h;
        h.title = title;
        h.meeting = m_meeting.settings.Opm;
        h.date = m_meeting.settings.dayDate(m_item->day);
        h.venue = m_meeting.settings.Plek;
        h.itemNumber = m_item->number;
        const QString g = cardGenderAgeText(m_item->gender, m_item->age, m_o.language);
        // The bracketed part appears only when the item has such a text, so that no empty brackets
        // are printed.
        h.itemLine = m_item->punt.trimmed().isEmpty() ? m_item->text + u"   "_qs + g
                                                      : m_item->text + u"  ("_qs + m_item->punt + u")   "_qs + g;
        h.time = m_item->time;
        h.round = cardRoundText(m_item->level, m_o.language);
        h.heat = signedNumber(heat) + t(u" van ", u" of ") + signedNumber(m_heats);
        for (const RecordSetRow &set : m_meeting.sets) {
            // Each record set gets a line even when it holds no record for this event; it then
            // reads "None". Whether the value is shown as a time depends on the event kind.
            const auto found = m_meeting.records.constFind({set.Verw, m_item->event});
            h.records.push_back(
                {set.Naam + u"  "_qs,
                 found == m_meeting.records.cend() ? t(u"Geen", u"None") : cards::headingRecordText(*found, timed())});
        }
        h.ownLogo = m_o.ownLogo;
        cards::printCardHeading(m_printer, h, m_card);
    }

    void table(const docs::Table &table)
    {
        // Set before each table because the heading printed before it may have used another size;
        // it also stays in force for the result area that follows.
        m_printer.setFontSize(m_o.fontSize);
        m_printer.addTable(table);
        m_printer.text(u"\n"_qs);
    }

    /// What closes a card below its tables: the result area and the certification, each when asked for.
    /// The area prints in the font size the tables above it left.
    void closeCard(const QString &resultsTitle, const docs::Table &resultArea)
    {
        if (m_o.resultArea) {
            m_printer.text(resultsTitle + u"\n"_qs);
            m_printer.text(u"\n"_qs);
            m_printer.addTable(resultArea);
            m_printer.text(u"\n"_qs);
        }
        if (m_o.certify)
            cards::printCertification(m_printer, m_card);
    }

    cards::LaneLayout trackLayout() const
    {
        // The width string, the heading string and the field list run in parallel: the nth entry
        // of each describes the same column. A column added, removed or moved in one must change
        // in the other two, in both languages and in both orders.
        if (!m_o.namesFirst)
            return {u">1.4cm|<1.4cm|^2.5cm|^1.4cm|^1.4cm|^1.4cm|<3.4cm|<3.4cm|<2cm"_qs,
                    t(u"Baan|Nom|Prestasie|Rek|Wind|Plek|Naam|Van|Span",
                      u"Track|Num|Perform|Rec|Wind|Plce|Name|Surname|Team"),
                    {LaneField::Lane, LaneField::Number, LaneField::Performance, LaneField::Record, LaneField::Wind,
                     LaneField::Place, LaneField::Name, LaneField::Surname, LaneField::Team}};
        // The same nine columns with the name block moved to the front; the widths move along with
        // it, so the total stays 18.3 cm.
        return {
            u"<3.4cm|<3.4cm|<2cm|>1.4cm|<1.4cm|^2.5cm|^1.4cm|^1.4cm|^1.4cm"_qs,
            t(u"Naam|Van|Span|Baan|Nom|Prestasie|Rek|Wind|Plek", u"Name|Surname|Team|Lane|Num|Perform|Rec|Wind|Place"),
            {LaneField::Name, LaneField::Surname, LaneField::Team, LaneField::Lane, LaneField::Number,
             LaneField::Performance, LaneField::Record, LaneField::Wind, LaneField::Place}};
    }

    cards::LaneLayout relayLayout() const
    {
        // A relay has no separate surname, so one 6.8 cm column takes the room of the two 3.4 cm
        // name columns of the track card and the total width stays equal.
        if (!m_o.namesFirst)
            return {u">1.4cm|<1.4cm|^2.5cm|^1.4cm|^1.4cm|^1.4cm|<6.8cm|<2cm"_qs,
                    t(u"Baan|Nom|Prestasie|Rek|Wind|Plek|Span|Afk", u"Lane|Num|Perform.|Rec|Wind|Place|Team|Abr"),
                    {LaneField::Lane, LaneField::Number, LaneField::Performance, LaneField::Record, LaneField::Wind,
                     LaneField::Place, LaneField::Name, LaneField::Team}};
        return {u"<6.8cm|<2cm|>1.4cm|<1.4cm|^2.5cm|^1.4cm|^1.4cm|^1.4cm"_qs,
                t(u"Span|Afk|Baan|Nom|Prestasie|Rek|Wind|Plek", u"Team|Abr|Lane|Num|Perform|Rec|Wind|Place"),
                {LaneField::Name, LaneField::Team, LaneField::Lane, LaneField::Number, LaneField::Performance,
                 LaneField::Record, LaneField::Wind, LaneField::Place}};
    }

    QString heatLine(int heat) const
    {
        return t(u"Lopie ", u"Heat ") + signedNumber(heat) + t(u" van ", u" of ") + signedNumber(m_heats) + u'\n';
    }

    /// heat 0: every heat on one card.
    void trackCard(int heat)
    {
        const cards::LaneLayout layout = trackLayout();
        // A combined card has no heat of its own, so its heading names heat 1 and the tables after
        // the first get their own heat line.
        heading(m_title, heat == 0 ? 1 : heat);
        if (heat > 0) {
            table(cards::laneTable(layout, cards::runningLanes(m_entrants, heat, m_laneLines)));
        } else if (m_heats == 0) {
            // Without heats the combined card still gets an empty lane table to be filled in by
            // hand.
            table(cards::laneTable(layout, {}));
        } else {
            for (int h = 1; h <= m_heats; ++h) {
                // The first heat is already named in the heading.
                if (h > 1)
                    m_printer.text(heatLine(h));
                table(cards::laneTable(layout, cards::runningLanes(m_entrants, h, m_laneLines)));
            }
        }
        closeCard(t(u"Uitslae", u"Results"), cards::laneResultArea(layout, 8));
        // The counter follows its own track card, with the same heat argument, so both are
        // combined or split alike.
        if (m_o.lapCounter && isDistanceRace(m_item->kind))
            lapCounter(heat);
    }

    /// heat 0: one table per heat, as the track card combined them.
    void lapCounter(int heat)
    {
        // The number of laps is taken from the item's text. Below 3 no counter is printed, and the
        // return comes before the heading, so no page is started for it.
        const int laps = cards::lapCount(m_item->text);
        if (laps < 3)
            return;
        heading(t(u"Rondte teller", u"Round counter"), heat == 0 ? 1 : heat);
        const QString head = t(u"Nom|Naam|Van|Span", u"Num|Name|Surname|Team");
        if (heat > 0) {
            table(cards::lapCounterTable(m_entrants, heat, laps, head));
            return;
        }
        // At least one table is printed, since a combined card can exist for an item without
        // heats.
        for (int h = 1; h <= std::max(1, m_heats); ++h) {
            if (h > 1)
                m_printer.text(heatLine(h));
            table(cards::lapCounterTable(m_entrants, h, laps, head));
        }
    }

    void relayCard(int heat)
    {
        const cards::LaneLayout layout = relayLayout();
        heading(m_title, heat);
        table(cards::laneTable(layout, cards::runningLanes(m_entrants, heat, m_laneLines)));
        // Relay cards follow the track card's pattern but are never combined and have no lap
        // counter.
        closeCard(t(u"Uitslae", u"Results"), cards::laneResultArea(layout, 9));
    }

    std::vector<cards::OrderColumn> placeColumns(const QString &performance) const
    {
        // Nine widths and nine headings, matched by position. The field list is empty because this
        // table is for results written by hand and takes nothing from the entrants.
        return cards::orderColumns({1000, 1620, 900, 840, 750, 1500, 2000, 1000, 890},
                                   {t(u"Nommer", u"Number"), performance, t(u"Rek", u"Rec"), u"Wind"_qs,
                                    t(u"Plk", u"Plc"), t(u"Naam", u"Name"), t(u"Van", u"Surname"), t(u"Span", u"Team"),
                                    t(u"Tabel", u"Table")},
                                   {});
    }

    void attemptsTable(const std::vector<cards::OrderColumn> &columns, int heat, int boxesFrom)
    {
        m_printer.setFontSize(m_o.fontSize);
        m_printer.addTable(cards::orderTable(columns, m_entrants, heat, m_positions, boxesFrom));
        m_printer.text(u"\n"_qs);
        // Back to 10 so that the result area under field tables prints in this size; under lane
        // tables it keeps the chosen size.
        m_printer.setFontSize(10);
    }

    void verticalJumpCard(int heat)
    {
        heading(m_title, heat);
        std::vector<double> widths;
        QStringList heads;
        std::vector<OrderField> fields;
        // Adds width, heading and field together, which keeps the three lists equally long while
        // the column order varies.
        const auto add = [&](double w, const QString &h, OrderField f) {
            widths.push_back(w);
            heads << h;
            fields.push_back(f);
        };
        const auto names = [&] {
            add(1500, t(u"Naam", u"Name"), OrderField::Name);
            add(1600, t(u"Van", u"Surname"), OrderField::Surname);
            add(950, t(u"Span", u"Team"), OrderField::Team);
        };
        if (m_o.namesFirst)
            names();
        add(400, QString(), OrderField::Position);
        add(800, u"No."_qs, OrderField::Number);
        // The column of the first box, counted from 1. With names first, five columns come before
        // it and this is 6; otherwise only two do and it is 3. It has to be read after the number
        // column is added and before the boxes are.
        const int boxesFrom = int(widths.size()) + 1;
        // 27 unnamed boxes of equal width; no entrant field is tied to them, so they stay empty
        // for the officials.
        for (int c = 0; c < 27; ++c)
            add(200, QString(), OrderField::None);
        // The name block is added exactly once, either before the boxes or here.
        if (!m_o.namesFirst)
            names();
        attemptsTable(cards::orderColumns(widths, heads, fields), heat, boxesFrom);
        closeCard(english() ? (m_o.namesFirst ? u"Result"_qs : u"Results"_qs) : u"Uitslag"_qs,
                  cards::placeResultArea(
                      placeColumns(english() ? (m_o.namesFirst ? u"Performance"_qs : u"Perform"_qs) : u"Prestasie"_qs),
                      4, 4));
    }

    std::vector<cards::OrderColumn> fieldColumns(bool wind) const
    {
        const QString best = t(u"Beste", u"Best");
        const QString surname = t(u"Van", u"Surname");
        const std::vector<double> names{1500, 1600, 800};
        const QStringList nameHeads{t(u"Naam", u"Name"), surname, t(u"Span", u"Team")};
        const std::vector<OrderField> nameFields{OrderField::Name, OrderField::Surname, OrderField::Team};
        std::vector<double> marks;
        QStringList markHeads;
        // Three sets of nine mark columns. The plain card has a best column after attempts 3 and 6
        // and a place at the end. The wind card leaves the headings of its spare columns blank,
        // and where those fall depends on the name order.
        if (!wind) {
            marks = {600, 600, 600, 690, 600, 600, 600, 690, 600};
            markHeads = {u"1"_qs, u"2"_qs, u"3"_qs, best, u"4"_qs, u"5"_qs, u"6"_qs, best, t(u"Plk", u"Plc")};
        } else if (!m_o.namesFirst) {
            marks = {610, 610, 610, 610, 610, 610, 610, 610, 600};
            markHeads = {u"1"_qs, u"2"_qs, u"3"_qs, QString(), u"4"_qs, u"5"_qs, u"6"_qs, QString(), QString()};
        } else {
            marks = {610, 610, 610, 610, 610, 610, 610, 610, 600};
            markHeads = {u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs, QString(), QString(), QString()};
        }
        std::vector<double> widths;
        QStringList heads;
        std::vector<OrderField> fields;
        const auto append = [&](const std::vector<double> &w, const QStringList &h, const std::vector<OrderField> &f) {
            widths.insert(widths.end(), w.begin(), w.end());
            heads << h;
            // A field list shorter than the widths is filled up with None, so the mark columns can
            // be passed with an empty list and still match the widths one to one.
            for (size_t i = 0; i < w.size(); ++i)
                fields.push_back(i < f.size() ? f[i] : OrderField::None);
        };
        // The wind card's number column is 100 wider and its nine mark columns together 100
        // narrower (5480 against 5580), so both cards come to the same total of 10580.
        const double numberWidth = wind ? 800 : 700;
        if (m_o.namesFirst) {
            append(names, nameHeads, nameFields);
            append({400, numberWidth}, {QString(), u"No."_qs}, {OrderField::Position, OrderField::Number});
            append(marks, markHeads, {});
        } else {
            append({400, numberWidth}, {QString(), u"No."_qs}, {OrderField::Position, OrderField::Number});
            append(marks, markHeads, {});
            append(names, nameHeads, nameFields);
        }
        return cards::orderColumns(widths, heads, fields);
    }

    void fieldCard(int heat)
    {
        heading(m_title, heat);
        attemptsTable(fieldColumns(false), heat, 0);
        closeCard(t(u"Uitslae", u"Results"), cards::placeResultArea(placeColumns(t(u"Prestasie", u"Perform")), 4, 4));
        // The wind card needs both the option and an event that takes a wind reading for each
        // athlete; otherwise the field card is the last page of this heat.
        if (!m_o.wind || !takesAthleteWind(m_item->kind, EventNames::of(m_item->text, m_item->shortName)))
            return;
        // A second heading starts a separate page for the wind readings. It repeats the heat and
        // its order but has no result area or certification.
        heading(t(u"Windmeter kaart", u"Windmeter"), heat);
        m_title = t(u"DEELNAME VOLGORDE", u"ORDER OF DRAW");
        m_printer.addTable(cards::orderTable(fieldColumns(true), m_entrants, heat, m_positions));
        m_printer.text(u"\n"_qs);
    }

    docs::PrintControl &m_printer;
    // Held by reference, like the printer and the options, so all three must outlive this object.
    const CardMeeting &m_meeting;
    const OfficialCardOptions &m_o;
    cards::CardOptions m_card;
    const DrawProgrammeItem *m_item = nullptr;
    std::vector<CardEntrant> m_entrants;
    QString m_title;
    int m_laneLines = 0;
    int m_positions = 0;
    // The count after the blank-card rule, not always the item's own heat count.
    int m_heats = 0;
    bool m_started = false;
};

void startCardDocument(docs::PrintControl &printer, const QString &exportFile)
{
    // The export file is set before the document starts, and endCardDocument clears it once the
    // document has ended, so that a later print does not inherit it.
    printer.setExportFile(exportFile);
    printer.setLeftMargin(500);
    printer.setRightMargin(0);
    printer.setBottomMargin(0);
    printer.startDocument();
}

void endCardDocument(docs::PrintControl &printer)
{
    printer.endDocument();
    printer.setExportFile({});
}

} // namespace

bool hasOfficialCards(const CardItem &item, const OfficialCardOptions &options)
{
    // Agrees with what item() prints: a track item without heats still has a card when heats are
    // combined, while a relay or field item without heats has none unless it is a marked blank
    // one.
    return cardHeats(item, options) > 0 || (options.combine && isTrack(item.item.kind));
}

void printOfficialCards(docs::PrintControl &printer, const std::vector<CardItem> &items, const CardMeeting &meeting,
                        const OfficialCardOptions &options, const QString &exportFile,
                        const std::function<void(int)> &progress)
{
    // The document is opened before the loop and closed after it, so all items share one document
    // and its page breaks.
    startCardDocument(printer, exportFile);
    CardPrinter cards(printer, meeting, options);
    for (size_t i = 0; i < items.size(); ++i) {
        // Called before each item with its index from 0; an empty function is allowed.
        if (progress)
            progress(int(i));
        cards.item(items[i]);
    }
    endCardDocument(printer);
}

QString timekeeperRecordText(double value, EventKind kind)
{
    // A number past the kinds prints as a time too.
    const bool time = isTimedInMinutes(kind) || storedKind(kind) > storedKind(EventKind::WalkHours);
    // Rounded before it is split, so that 59.996 becomes 60 and reads "01:00.00" rather than
    // "60.00".
    double rest = std::round(value * 100.0) / 100.0;
    if (!time)
        return QString::number(rest, 'f', 2);
    QString text;
    bool hours = false;
    // Example: 3725.5 gives "1:" and leaves 125.5, then "02:" and leaves 5.5, then "05.50",
    // together "1:02:05.50".
    if (rest >= 3600) {
        const int h = int(rest / 3600);
        text += QString::number(h) + u':';
        rest -= 3600.0 * h;
        hours = true;
    }
    // After an hour part the minutes are written even when they are zero, so 3605 reads
    // "1:00:05.00".
    if (hours || rest >= 60) {
        const int m = int(rest / 60);
        text += QString::number(m).rightJustified(2, u'0') + u':';
        rest -= 60.0 * m;
    }
    return text + (rest < 10 ? u"0"_qs : QString()) + QString::number(rest, 'f', 2);
}

namespace {

void timekeeperLogos(docs::PrintControl &printer, const TimekeeperOptions &o, const QDateTime &now)
{
    // The club's own logo is optional; the suite's logo is drawn either way, at its own fixed
    // position.
    if (!o.ownLogo.isEmpty())
        printer.drawPicture(o.ownLogo, QRectF(docs::cm(4.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
    printer.drawPicture(docs::suiteLogo(o.language),
                        QRectF(docs::cm(14.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
    printer.text(u"\n\n"_qs);
    printer.text(tr(o.language, u"KV Vizedevu                  Datum: ", u"RA Varodudir                  Date: ")
                 + now.toString(u"dd/MM/yyyy   HH:mm"_qs) + u"\n\n"_qs);
}

} // namespace

void printTimekeeperSheet(docs::PrintControl &printer, const std::vector<CardItem> &items, const CardMeeting &meeting,
                          const TimekeeperOptions &o, const QString &exportFile, const QDateTime &now)
{
    // Returns before the document is started, so an empty list produces no output at all.
    if (items.empty())
        return;
    const Language l = o.language;
    // Kept between 3 and 10 because the table gets one column for each place: 2 becomes 3 and 12
    // becomes 10.
    const int places = std::clamp(leadingInt(o.places), 3, 10);
    const int linesPerPage = leadingInt(o.lines);
    // Decides whether the table has a record column. The format, the heading and the rows below
    // must all follow it, and the first set is read only when it is true.
    const bool withRecord = !meeting.sets.empty();

    startCardDocument(printer, exportFile);
    timekeeperLogos(printer, o, now);
    printer.setFontSize(14);
    printer.setBold(true);
    printer.text(tr(l, u"Tydhouerskaart", u"Timekeeper sheet") + u'\n');
    printer.text(meeting.settings.Opm + u'\n');
    const QString venueLine =
        meeting.settings.Plek + u"     "_qs + meeting.settings.Datum.toString(u"dd/MM/yyyy"_qs) + u'\n';
    printer.text(venueLine);
    if (withRecord)
        printer.text(tr(l, u"Rekordstel in gebruik is: ", u"Record set in use: ") + meeting.sets.front().Naam + u'\n');
    printer.setFontSize(o.fontSize);
    printer.setBold(false);
    printer.text(u"\n"_qs);

    QString format =
        withRecord ? u"<1.3cm|^1.3cm|<1.4cm|<2.0cm|>2.0cm|^1.5cm"_qs : u"<1.3cm|^1.3cm|<1.4cm|<2.0cm|^1.5cm"_qs;
    QString heading = withRecord ? tr(l, u"Nom|Tyd|Ges|Item|Rekord|Lopie", u"No|Time|Gen|Event|Record|Heat")
                                 : tr(l, u"Nom|Tyd|Ges|Item|Lopie", u"No|Time|Gen|Event|Heat");
    // Narrower columns from six places on keep the sheet within its width: 5 places and the three
    // extra columns take 8 x 1.5 = 12 cm, 8 places with them 11 x 1.1 = 12.1 cm.
    const QString placeWidth = places < 6 ? u"|^1.5cm"_qs : u"|^1.1cm"_qs;
    // The three extra columns, headed 1.1 to 1.3, are dropped at 9 and 10 places to make room.
    if (places <= 8)
        for (int w = 1; w <= 3; ++w) {
            format += placeWidth;
            heading += u"|1."_qs + signedNumber(w);
        }
    for (int p = 1; p <= places; ++p) {
        format += placeWidth;
        heading += u'|' + signedNumber(p);
    }

    docs::Table table = docs::Table::fromFormat(format, heading);
    table.setHeaderRows(1);
    // Prints the rows collected so far and starts an empty table with the same columns. It must
    // run before a page break, or the rows would land on the next page.
    const auto flush = [&] {
        printer.setFontSize(o.fontSize);
        printer.addTable(table);
        table = docs::Table::fromFormat(format, heading);
        table.setHeaderRows(1);
    };
    int lineCount = 1;
    // The first page carries the full title without a number, so numbering starts at 2 on the page
    // after it.
    int page = 2;
    for (const CardItem &ci : items) {
        const DrawProgrammeItem &item = ci.item;
        // Field items are left out here and do not count towards the lines of a page.
        if (item.isField())
            continue;

        // The item's own round: entrants of other levels loaded beside it do not add heats.
        int heats = 0;
        for (const DrawEntrant &e : ci.entrants)
            if (e.level == item.level)
                heats = std::max(heats, e.heat);
        // An item with no heats drawn still gets one row.
        heats = std::max(heats, 1);
        lineCount += heats;
        QString record;
        if (withRecord) {
            const auto found = meeting.records.constFind({meeting.sets.front().Verw, item.event});
            if (found != meeting.records.cend())
                record = timekeeperRecordText(*found, item.kind);
        }
        // Tested with the whole item added, so its heats are not split over two pages. With 30
        // lines and a count of 29, an item of 4 heats makes 33; it moves to a new page and the
        // count restarts at 4.
        if (lineCount > linesPerPage) {
            flush();
            lineCount = heats;
            printer.newPage();
            timekeeperLogos(printer, o, now);
            printer.setFontSize(14);
            printer.setBold(true);
            printer.text(tr(l, u"Tydkaart (Bladsy ", u"Time Sheet (Page ") + signedNumber(page) + u")\n"_qs);
            printer.text(meeting.settings.Opm + u'\n');
            printer.text(venueLine);
            printer.setFontSize(o.fontSize);
            printer.setBold(false);
            printer.text(u"\n"_qs);
            ++page;
        }
        for (int h = 1; h <= heats; ++h) {
            QStringList cells;
            // Only the first heat's row carries the item's details; later rows put empty texts in
            // the same four columns so that the heat number stays in its own column.
            if (h == 1)
                cells = {item.number, item.time, item.genderAge, item.shortName};
            else
                cells = {QString(), QString(), QString(), QString()};
            // The record cell exists only when the table has a record column; otherwise the heat
            // number would slip one column.
            if (withRecord)
                cells << (h == 1 ? record : QString());
            cells << QString::number(h);
            table.addRow(cells);
        }
    }
    // Prints the rows left after the last page break.
    flush();
    endCardDocument(printer);
}

} // namespace dovrin::entries
