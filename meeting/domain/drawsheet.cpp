/*
 * Prints the draw for the round that follows the one being captured: one card per heat and, when
 * asked, a results summary with the qualifiers marked. The free functions give the sheet its
 * caption, its file path and its round wording, while printDrawSheet sets up the page and drives a
 * SheetPrinter between the start and end of the document. The printer object copies the drawn
 * slots once, picks a card layout from the kind of event, and passes every card the same entrant
 * list with its heat number. Cards come first and the summary last, each card opening with a
 * shared heading.
 */
#include "meeting/domain/drawsheet.h"

#include "common/core/ages.h"
#include "common/core/dates.h"
#include "common/core/eventkinds.h"
#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/core/paths.h"
#include "common/docs/logo.h"
#include "common/docs/printcontrol.h"
#include "common/docs/units.h"
#include "common/meet/groupcaption.h"

#include <algorithm>

namespace dovrin::meeting {

using cards::LaneField;
using cards::OrderField;
using cards::signedNumber;

// Takes the level just captured, not the level of the round being named: LevelQuarterFinal gives
// "Semi-Final". The heading falls back on it only when the programme holds no later round. Levels
// without a case of their own read as the final.
QString nextRoundText(int level, Language l)
{
    // The round after the loaded level, in this sheet's own words: a heat's still reads "Uitdun".

    switch (level) {
    case LevelQuarterFinal: return tr(l, u"Semi-Finaal", u"Semi-Final");
    case LevelHeat: return tr(l, u"Uitdun", u"Heat");
    case LevelB: return tr(l, u"Rondte", u"Round"); // nothing tells which round it is
    // The combined events give the name of the event in place of a round, since the heading has no
    // other wording for them.
    case LevelPentathlon: return tr(l, u"5 Kamp", u"Pentathlon");
    case LevelHeptathlon: return tr(l, u"7 Kamp", u"Heptathlon");
    case LevelOctathlon: return tr(l, u"8 Kamp", u"Octathlon");
    case LevelDecathlon: return tr(l, u"10 Kamp", u"Decathlon");
    default: return tr(l, u"Finaal", u"Final");
    }
}

QString nextRoundGenderAgeText(const QString &gender, int age, Language l)
{
    return meet::groupCaption(gender, age, l);
}

// Names the sheet after the later round where the programme has one, otherwise after the current
// item. The result is empty when no item is selected, a case drawSheetPath has to cope with when
// it is given this caption.
QString drawSheetCaption(const CaptureSession &session, Language l)
{
    const ItemListRow *item = session.currentItem();
    if (!item)
        return {};
    const ItemListRow *later = nextRoundOf(session.items, *item);
    return session.itemCaption(later ? *later : *item, l);
}

// Turns the caption into a file name in the document folder. A caption that yields no usable name
// becomes "Loting" or "Draw", so the path does not end up pointing at a directory.
QString drawSheetPath(const meet::FolderPaths &paths, const QString &caption, Language l)
{
    QString name = fileNameFrom(caption.trimmed());
    // A name of dots alone would name the folder or its parent.
    if (name.isEmpty() || std::all_of(name.begin(), name.end(), [](QChar c) { return c == u'.'; }))
        name = tr(l, u"Loting", u"Draw");
    return paths.documentPath(name);
}

namespace {

constexpr double kPrinterMinimumMargin = docs::cm(0.5);
// The next round's draw summary's own cut-off: boys and girls up to 20, men and women from 21.
constexpr int kDrawSummaryJuniorsBelow = 21;

// Holds references to the printer, session, next round and options, so all four must outlive it;
// printDrawSheet keeps it as a local for that reason. Only the entrants, the card options and the
// event names are copied, so they stay as they were at construction.
class SheetPrinter {
public:
    SheetPrinter(docs::PrintControl &printer, const CaptureSession &session, const NextRound &next,
                 const DrawSheetOptions &options)
        : m_printer(printer), m_s(session), m_next(next), m_o(options)
    {
        m_card.language = options.language;
        m_card.wording = cards::Wording::NextRound;
        m_card.resultArea = options.resultArea;
        m_card.certify = options.certify;
        m_card.fontSize = options.fontSize;
        const ItemDefinition *def = session.currentDefinition();
        const ItemListRow *item = session.currentItem();
        // Without a definition the names are derived from the item's text, or from an empty string
        // when there is no item. They matter beyond display: they decide between the vertical jump
        // card and the field card, and whether a wind sheet is due.
        m_names = def ? def->names() : EventNames::of(item ? itemText(*item) : QString(), {});
        // A slot without a heat or lane gets 0. Cards are numbered from heat 1, so 0 stands apart
        // from any heat that is printed.
        for (const DrawSlot &slot : next.draw)
            m_entrants.push_back(
                {slot.firstName, slot.surname, slot.team, slot.vest, slot.heat.value_or(0), slot.lane.value_or(0)});
    }

    // Returns before printing when there is no current item, because heading() and lapCounter()
    // dereference that item unchecked. Any new caller of those methods must make the same check.
    void cards()
    {
        const ItemListRow *item = m_s.currentItem();
        if (!item)
            return;
        m_title = t(u"DEELNAME VOLGORDE", u"PARTICIPATION ORDER");
        // The layout follows the kind held by the next round, not one looked up from the current
        // item.
        const EventKind kind = m_next.cardItemType;
        // Track is the starting value, so an event that is neither a relay nor a field event gets
        // the lane card. The relay test comes first and settles the matter for relays.
        enum { Track, Relay, Vertical, Field } card = Track;
        if (isRelayKind(kind))
            card = Relay;
        else if (isFieldKind(kind))
            card = isVerticalJump(kind, m_names) ? Vertical : Field;
        if (card == Track || card == Relay)
            m_title = t(u"BAANLOTING", u"LANE DRAW");
        for (int heat = 1; heat <= m_next.nextHeatCount; ++heat) {
            switch (card) {
            case Track: laneCard(heat, false); break;
            case Relay: laneCard(heat, true); break;
            case Vertical: verticalJumpCard(heat); break;
            case Field: fieldCard(heat); break;
            }
        }
    }

    // Always opens a new page, so the summary never shares one with the last card. Unlike cards()
    // it tolerates a missing item: the number, group and event name are then blank and the table
    // is still printed.
    void results()
    {
        const ItemListRow *item = m_s.currentItem();
        m_printer.newPage();
        if (!m_o.ownLogo.isEmpty())
            m_printer.drawPicture(m_o.ownLogo, QRectF(docs::cm(4.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
        m_printer.drawPicture(docs::suiteLogo(m_o.language),
                              QRectF(docs::cm(14.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
        const meet::MeetSettings &settings = m_s.data.settings;
        m_printer.text(u"\n\n"_qs + settings.Opm + u"      "_qs + settings.Plek + u"      \n\n"_qs);
        QString itemText, group;
        // Tabel is an index into the item definitions. A value outside the list leaves the group
        // and the event text empty, so the line shows empty brackets.
        if (item && item->Tabel >= 0 && item->Tabel < int(m_s.itemDefinitions.size())) {
            const ItemDefinition &d = m_s.itemDefinitions[size_t(item->Tabel)];
            itemText = u"    "_qs + d.Eng + d.Nota;
            // "M" is the code for female here; any other value gets the men's or boys' wording.
            const bool female = d.Ges == u"M"_qs;
            // The open age is tested before the comparison with the junior limit, so its code is
            // worded as Senior and not printed as an age.
            if (d.Oud == kOpenAgeCode)
                group = female ? t(u"Senior Vroue", u"Senior Women") : t(u"Senior Mans", u"Senior Men");
            else if (d.Oud < kDrawSummaryJuniorsBelow)
                group = (female ? t(u"Dogters -", u"Girls -") : t(u"Seuns -", u"Boys -")) + signedNumber(d.Oud);
            else
                group = (female ? t(u"Vroue -", u"Women -") : t(u"Mans -", u"Men -")) + signedNumber(d.Oud);
        }
        m_printer.text(u"\n"_qs + t(u"Item: ", u"Event: ") + (item ? item->number : QString()) + u"    ("_qs + group
                       + u")   "_qs + itemText + u"\n\n"_qs);

        docs::Table table = docs::Table::fromFormat(u"^1.1cm|^1.1cm|<5.0cm|^2.0cm|^3.0cm|^1.5cm|^2.5cm"_qs,
                                                    t(u"Lopie|Pos|Naam en (baan)|Span|Prestasie|TVW|Kwalifiseer",
                                                      u"Heat|Pos|Name and (lane)|Team|Performance|TVW|Qualify"));
        table.setHeaderRows(1);
        const std::vector<QualifierMark> &marks = m_next.qualifiers;
        // Bounds the search by the number of marks, the number of result rows and 200, whichever
        // is least: 12 marks against 30 rows searches 12, and 250 marks against 240 rows searches
        // 200.
        const size_t searched = std::min<size_t>({marks.size(), m_next.results.size(), 200});
        // Rows keep the order of the round's results. A mark is matched on the athlete text, the
        // first match wins, and a row without one shows a blank in the last column.
        for (const RoundResult &row : m_next.results) {
            QString mark = u" "_qs;
            for (size_t j = 0; j < searched; ++j)
                if (marks[j].athlete == row.athlete) {
                    mark = marks[j].mark;
                    break;
                }
            table.addRow({QString::number(row.heat), QString::number(row.place), row.athlete, row.team, row.performance,
                          numberText(row.tablePoints), mark});
        }
        m_printer.addTable(table);
        m_printer.text(u"\n"_qs
                       + t(u"  K - Kwalifiseer deur posisie;  k - Kwalifiseer deur volgende beste prestasie.",
                           u"  Q - Qualify by position;  q - Qualify on next best performance.")
                       + u'\n');
    }

private:
    QString t(const char16_t *af, const char16_t *en) const { return tr(m_o.language, af, en); }
    bool english() const { return m_o.language == Language::English; }

    // Gives an empty text for a row whose Tabel is outside the definitions, so callers can use the
    // result without checking the index themselves.
    QString itemText(const ItemListRow &row) const
    {
        return row.Tabel >= 0 && row.Tabel < int(m_s.itemDefinitions.size())
            ? itemName(m_s.itemDefinitions[size_t(row.Tabel)], m_o.language)
            : QString();
    }

    // Needs a current item. Besides the heat cards it serves the round counter and the wind sheet,
    // which is why the title is passed in and not read from m_title.
    void heading(const QString &title, int heat)
    {
        const ItemListRow *item = m_s.currentItem();
        const meet::MeetSettings &settings = m_s.data.settings;
        // The round the draw is for; without one on the programme the current row stands in and
        // the date is left open.
        const ItemListRow *later = nextRoundOf(m_s.items, *item);
        const ItemListRow &round = later ? *later : *item;
        cards::CardHeading h;
        h.title = title;
        h.meeting = settings.Opm;
        if (later)
            h.date = itemDayDate(settings.Dae, later->Draws, settings.Datum, settings.Datum2, settings.Datum3);
        h.venue = settings.Plek;
        h.itemNumber = round.number;
        // The event name comes from the round being drawn, but gender and age come from the
        // current item.
        h.itemLine = itemText(round) + u"   "_qs + nextRoundGenderAgeText(item->Ges, item->Oud, m_o.language);
        h.time = round.Tyd;
        // The two functions read their level differently. drawnRoundText names the level it is
        // given, so LevelQuarterFinal reads "Quarter-Final"; nextRoundText names the round after
        // it, so the same level reads "Semi-Final". Swapping them would print the wrong round.
        h.round = later ? drawnRoundText(later->UVlak) : nextRoundText(m_s.currentLevel, m_o.language);
        h.heat = signedNumber(heat) + t(u" van ", u" of ") + signedNumber(m_next.nextHeatCount);
        for (const ItemRecord &r : m_s.itemRecords(m_o.language))
            h.records.push_back({r.Naam, r.shown});
        // With exactly one record set active, the round's own Naam and Jaar follow the item's
        // records as one more line.
        if (m_s.activeRecordSets == 1)
            h.records.push_back({round.Naam, round.Jaar});
        h.ownLogo = m_o.ownLogo;
        cards::printCardHeading(m_printer, h, m_card);
    }

    QString drawnRoundText(int level) const
    {
        switch (level) {
        case LevelSemiFinal: return t(u"Semi-Finaal", u"Semi-Final");
        case LevelQuarterFinal: return t(u"Kwart-Finaal", u"Quarter-Final");
        case LevelHeat: return t(u"Uitdun", u"Heat");
        default: return t(u"Finaal", u"Final");
        }
    }

    // Each heat's card starts a page of its own, under the item's heading.
    void startCard(int heat)
    {
        // Heat 1 uses the page the document opened with; a break here for it would leave a blank
        // page in front.
        if (heat > 1)
            m_printer.newPage();
        heading(m_title, heat);
    }

    // Serves athletes and relays with one flow. The column formats, captions and fields of a
    // layout are parallel lists, eight entries for a relay and nine for athletes, so a column must
    // be added or moved in all three. In a relay the entrant's name fills the team column and the
    // team field fills the abbreviation.
    void laneCard(int heat, bool relay)
    {
        startCard(heat);
        const cards::LaneLayout layout = relay
            ? cards::LaneLayout{u">1.4cm|<1.4cm|^2.5cm|^1.4cm|^1.4cm|^1.4cm|<6.8cm|<2cm"_qs,
                                t(u"Baan|Nom|Prestasie|Rek|Wind|Plek|Span|Afk",
                                  u"Track|No|Result|Rec|Wind|Place|Team|Abr"),
                                {LaneField::Lane, LaneField::Number, LaneField::Performance, LaneField::Record,
                                 LaneField::Wind, LaneField::Place, LaneField::Name, LaneField::Team}}
            : cards::LaneLayout{u">1.4cm|<1.4cm|<3.4cm|<3.4cm|<2cm|^2.5cm|^1.4cm|^1.4cm|^1.4cm"_qs,
                                t(u"Baan|Nom|Naam|Van|Span|Prestasie|Rek|Wind|Plek",
                                  u"Track|No|Name|Surname|Team|Results|Rec|Wind|Place"),
                                {LaneField::Lane, LaneField::Number, LaneField::Name, LaneField::Surname,
                                 LaneField::Team, LaneField::Performance, LaneField::Record, LaneField::Wind,
                                 LaneField::Place}};
        const auto lines =
            relay ? cards::runningLanes(m_entrants, heat, m_next.laneCount) : cards::drawnLanes(m_entrants, heat);
        table(cards::laneTable(layout, lines));
        if (m_o.resultArea) {
            m_printer.text(t(u"Uitslae", u"Results") + u"\n\n"_qs);
            table(cards::laneResultArea(layout, relay ? 9 : 8));
        }
        if (m_o.certify)
            cards::printCertification(m_printer, m_card);
        // The round counter is limited to individual distance races and comes after the
        // certification, so it ends the heat's card.
        if (!relay && m_o.lapCounter && isDistanceRace(m_next.cardItemType))
            lapCounter(heat);
    }

    void lapCounter(int heat)
    {
        const ItemListRow *item = m_s.currentItem();
        // The distance is read from the start of the event name and divided by 400, dropping the
        // fraction: 1500 gives 3 laps and a counter, while 800 gives 2 and none.
        const int laps = int(leadingNumber(itemText(*item)) / 400);
        if (laps < 3)
            return;
        heading(t(u"Rondte teller", u"Round counter"), heat); // follows its lane card on the same page
        m_printer.addTable(
            cards::lapCounterTable(m_entrants, heat, laps, t(u"Nom|Naam|Van|Span", u"Nom|Name|Surname|Team")));
        m_printer.text(u"\n"_qs);
    }

    // Sets the chosen font size before each table, so the table does not depend on the size left
    // by whatever was printed before it.
    void table(const docs::Table &table)
    {
        m_printer.setFontSize(m_o.fontSize);
        m_printer.addTable(table);
        m_printer.text(u"\n"_qs);
    }

    // The blank place table the official fills in below a field or vertical jump card.
    void placeResultArea(const QString &caption)
    {
        m_printer.text(caption);
        m_printer.addTable(cards::placeResultArea(resultColumns(), 7, 4));
        m_printer.text(u"\n"_qs);
    }

    // Nine widths matched by nine captions, with no entrant fields: the empty list leaves the
    // columns unbound, as they are to be filled in by hand.
    std::vector<cards::OrderColumn> resultColumns() const
    {
        return cards::orderColumns({1000, 1500, 2000, 1000, 1620, 900, 840, 750, 890},
                                   {t(u"Nommer", u"Number"), t(u"Naam", u"Name"), t(u"Van", u"Surname"),
                                    t(u"Span", u"Team"), t(u"Prestasie", u"Result"), t(u"Rek", u"Rec"), u"Wind"_qs,
                                    t(u"Plk", u"Plc"), t(u"Tabel", u"Table")},
                                   {});
    }

    void verticalJumpCard(int heat)
    {
        startCard(heat);
        // Read after the heading has printed, so the size put back later is the one the heading
        // left, not the one from before the card.
        const double size = m_printer.font().size;
        m_printer.setFontSize(10);
        std::vector<double> w{400, 800, 1500, 1600, 950};
        // Adds 27 narrow columns to the five named ones, 32 in all. Their widths come to 5400
        // beside 5250 for the named columns, 10650 together, so widening one group means narrowing
        // the other to keep the table's width. Only the first five have captions and fields; the
        // rest stay blank for writing in.
        w.insert(w.end(), 27, 200);
        const auto columns = cards::orderColumns(
            w, {QString(), u"No."_qs, t(u"Naam", u"Name"), t(u"Van", u"Surname"), t(u"Span", u"Team")},
            {OrderField::Position, OrderField::Number, OrderField::Name, OrderField::Surname, OrderField::Team});
        m_printer.addTable(cards::orderTable(columns, m_entrants, heat, m_next.laneCount, 6));
        m_printer.text(u"\n"_qs);
        if (m_o.resultArea)
            placeResultArea(english() ? u"Result\n\n"_qs : u"\n\nUitslag\n\n"_qs);
        // Ends the card's own size of 10 before the certification, so later pages do not inherit
        // it.
        m_printer.setFontSize(size);
        if (m_o.certify)
            cards::printCertification(m_printer, m_card);
    }

    // The attempts table has 14 columns, but only the first five are bound to entrant data. The
    // attempts, the best after three, the best after six and the place are left blank for the
    // officials.
    void fieldCard(int heat)
    {
        startCard(heat);
        const double size = m_printer.font().size;
        m_printer.setFontSize(10);
        const QString best = t(u"Beste", u"Best");
        const auto attempts = cards::orderColumns(
            {400, 700, 1500, 1600, 800, 600, 600, 600, 690, 600, 600, 600, 690, 600},
            {QString(), u"No."_qs, t(u"Naam", u"Name"), t(u"Van", u"Surname"), t(u"Span", u"Team"), u"1"_qs, u"2"_qs,
             u"3"_qs, best, u"4"_qs, u"5"_qs, u"6"_qs, best, t(u"Plk", u"Plc")},
            {OrderField::Position, OrderField::Number, OrderField::Name, OrderField::Surname, OrderField::Team});
        m_printer.addTable(cards::orderTable(attempts, m_entrants, heat, m_next.laneCount));
        m_printer.text(u"\n"_qs);
        if (m_o.resultArea)
            placeResultArea(t(u"Uitslae", u"Result") + u"\n\n"_qs);
        if (m_o.certify)
            cards::printCertification(m_printer, m_card);
        // The wind sheet needs both the option and an event whose wind is taken per athlete. It is
        // printed within the heat's turn, so each heat's sheet directly follows its card.
        if (m_o.wind && takesAthleteWind(m_next.cardItemType, m_names)) {

            m_printer.newPage();
            // The title is passed directly and m_title is left alone, so the next heat's card
            // still carries the participation title.
            heading(t(u"Windmeter kaart", u"Windmeter Sheet"), heat);
            // Fields are matched to columns by position. The names stand at the right here, so
            // nine None entries fill the places between the number and the name; dropping one
            // would shift the names into a wind column.
            const auto wind = cards::orderColumns(
                {400, 800, 610, 610, 610, 610, 610, 610, 610, 610, 600, 1500, 1600, 800},
                {QString(), u"No."_qs, u"1"_qs, u"2"_qs, u"3"_qs, QString(), u"4"_qs, u"5"_qs, u"6"_qs, QString(),
                 QString(), t(u"Naam", u"Name"), t(u"Van", u"Surname"), t(u"Span", u"Team")},
                {OrderField::Position, OrderField::Number, OrderField::None, OrderField::None, OrderField::None,
                 OrderField::None, OrderField::None, OrderField::None, OrderField::None, OrderField::None,
                 OrderField::None, OrderField::Name, OrderField::Surname, OrderField::Team});
            m_printer.addTable(cards::orderTable(wind, m_entrants, heat, m_next.laneCount));
            m_printer.text(u"\n"_qs);
        }
        // Restored only after the wind sheet, so that its table is covered by the size of 10 as
        // well.
        m_printer.setFontSize(size);
    }

    docs::PrintControl &m_printer;
    const CaptureSession &m_s;
    const NextRound &m_next;
    EventNames m_names; ///< the event's names, which tell its card and its wind gauge
    const DrawSheetOptions &m_o;
    cards::CardOptions m_card;
    std::vector<cards::CardEntrant> m_entrants;
    // Set by cards() before its loop and read by startCard(), so a card method must not be called
    // ahead of that.
    QString m_title;
};

} // namespace

// The export file and margins are set before the document starts, so that they apply from its
// first page. The heat cards are printed in any case; the results summary depends on the option.
void printDrawSheet(docs::PrintControl &printer, const CaptureSession &session, const NextRound &next,
                    const DrawSheetOptions &options, const QString &exportFile)
{
    printer.setExportFile(exportFile);
    printer.setLeftMargin(500);
    // The right and bottom margins as small as printers allow; the top one keeps the cards' headings
    // clear of the logos, which stand 3 cm tall at the top of the page.
    printer.setRightMargin(kPrinterMinimumMargin);
    printer.setBottomMargin(kPrinterMinimumMargin);
    printer.setTopMargin(docs::cm(2.54));
    printer.startDocument();
    SheetPrinter sheet(printer, session, next, options);
    sheet.cards();
    if (options.results)
        sheet.results();
    printer.endDocument();
    // Clears the export file once the document has ended, so the next document on the same printer
    // does not go to this sheet's file. The margins are left as set here.
    printer.setExportFile({});
}

} // namespace dovrin::meeting
