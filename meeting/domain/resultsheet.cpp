/*
 * Prints the results of the loaded item in two shapes: a result sheet that is also given an export
 * file, and a result form with its particulars at fixed page positions. For the sheet,
 * resultTableLayout picks the columns from the item type and meeting settings, and resultTableRows
 * fills them by asking the session for each column's source. The form has one fixed column table,
 * which resultFormRows fills with its own rules for place and wind. Both printing functions store
 * the item's type in the session before they build their rows, leave out hidden entrants, and
 * print nothing when no item or definition is loaded.
 */
#include "meeting/domain/resultsheet.h"

#include "common/core/ages.h"
#include "common/core/dates.h"
#include "common/core/eventkinds.h"
#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/core/paths.h"
#include "common/docs/logo.h"
#include "common/docs/printcontrol.h"
#include "common/docs/table.h"
#include "common/docs/units.h"

namespace dovrin::meeting {

namespace {

// Gives a number that is not negative a blank where the minus would stand: 3 becomes a blank and
// 3. Captions that end in a dash rely on that blank as their spacing.
QString signedNumber(int n) { return n < 0 ? QString::number(n) : u' ' + QString::number(n); }

// An item with one heat needs no heat line, and a current heat of 0 or less means that no single
// heat is selected.
bool heatShown(const CaptureSession &session) { return session.heatCount > 1 && session.currentHeat > 0; }

// "Lopie 2 van 3": the heat whose results the paper shows.
QString heatLine(const CaptureSession &session, Language l)
{
    return tr(l, u"Lopie ", u"Heat ") + QString::number(session.currentHeat) + tr(l, u" van ", u" of ")
        + signedNumber(session.heatCount) + u'\n';
}

// The wind typed for the item, where one was, then a blank line.
void printWindLine(docs::PrintControl &printer, const CaptureSession &session)
{
    // Goes by the number at the start of the box, so a wind of 0 prints no wind line. The blank
    // line after it is printed either way.
    if (leadingNumber(session.windBox) != 0) {
        printer.text(u"\n"_qs);
        printer.text(u"Wind: "_qs + session.windBox + u'\n');
    }
    printer.text(u"\n"_qs);
}

// One column of the sheet: `format` is its alignment sign and width for Table::parseFormat, and
// `source` tells entrantText which value fills the cells under the heading.
struct ColumnSpec {
    const char16_t *format;
    const char16_t *af;
    const char16_t *en;
    EntrantText source;
};

const ColumnSpec Pos{u">1.1cm", u"Pos", u"Pos", EntrantText::Place};
const ColumnSpec Lp{u"^0.8cm", u"LP", u"LP", EntrantText::Heat};
const ColumnSpec No{u">1.4cm", u"No", u"No", EntrantText::VestNumber};
const ColumnSpec FirstName{u"<3.5cm", u"Naam", u"Name", EntrantText::FirstName};
const ColumnSpec Surname{u"<3.5cm", u"Van", u"Surname", EntrantText::Surname};
const ColumnSpec Team{u"<1.9cm", u"Span", u"Team", EntrantText::Team};
// On a relay row the first-name value is the team's name and the team value its abbreviation, so
// these two columns replace the three for athletes.
const ColumnSpec RelayTeam{u"<5.0cm", u"Span", u"Team", EntrantText::FirstName};
const ColumnSpec RelayAbbreviation{u"<2.0cm", u"Afk", u"Abr", EntrantText::Team};
const ColumnSpec Result{u">2.3cm", u"Uitslag", u"Result", EntrantText::Performance};
const ColumnSpec Wind{u"^1.4cm", u"Wind", u"Wind", EntrantText::Wind};
const ColumnSpec Points{u"^1.4cm", u"Punt", u"Point", EntrantText::PlacePoints};
// The first table's points go by the table's name as the setup, the capture grid and the standings give it.
const ColumnSpec FirstTable{u">1.5cm", u"TVW", u"TVW", EntrantText::TablePoints};
const ColumnSpec Iaaf{u">1.5cm", u"IAAF", u"IAAF", EntrantText::CurvePoints};
const ColumnSpec Rec{u"^1.3cm", u"Rek", u"Rec", EntrantText::RecordMarks};

/// Lines of the heading shared by the sheet in both languages.
void writeHeading(docs::PrintControl &printer, const CaptureSession &session, const ItemListRow &item,
                  const ItemDefinition &def, Language l)
{
    const meet::MeetSettings &s = session.data.settings;
    printer.text(s.Opm + u"      "_qs + s.Plek + u"      "_qs + resultItemDate(s, item.Draws) + u"\n\n"_qs);
    const QString title = (l == Language::English ? def.Eng : def.Afr) + u"    "_qs + def.Nota;
    printer.text(tr(l, u"Item: ", u"Event: ") + item.number + u"    ("_qs
                 + resultGroupCaption(def.Ges, def.Oud, l, GroupCaptionStyle::Sheet) + u")   "_qs + title + u'\n');
    // The line is left out altogether when the item has no records, and the separator goes in
    // front of each record but the first.
    if (const std::vector<ItemRecord> records = session.itemRecords(l); !records.empty()) {
        QString line = tr(l, u"Huidige rekord(s): ", u"Current record(s): ");
        for (size_t i = 0; i < records.size(); ++i) {
            const ItemRecord &r = records[i];
            if (i > 0)
                line += u"  ;  "_qs;
            line += r.Naam + u" ("_qs + r.Simb + u") - "_qs + r.shown;
        }
        printer.text(line + u'\n');
    }
    if (heatShown(session)) {
        printer.text(u"\n"_qs);
        printer.text(heatLine(session, l));
    }
    printWindLine(printer, session);
}

struct FormColumn {
    const char16_t *af, *en;
    double cm;
    EntrantText source;
    int alignCode; // 0: the default
};
constexpr int kFormColumns = 9;
// resultFormRows reaches Wind and Pos by their positions 3 and 4, so a column added or moved
// before them means changing those indexes too. kFormColumns must also follow the number of
// entries, as the loops run over the whole array.
const FormColumn FormColumns[kFormColumns] = {
    {u"No", u"No", 1, EntrantText::VestNumber, 7},
    {u"Uitslag", u"Result", 2.2, EntrantText::Performance, 8},
    {u"Rek", u"Rec", 1, EntrantText::RecordMarks, 0},
    {u"Wind", u"Wind", 1.5, EntrantText::Wind, 8},
    {u"Pos", u"Pos", 1, EntrantText::Place, 7},
    {u"Naam", u"Name", 3.5, EntrantText::FirstName, 0},
    {u"Van", u"Surname", 3.5, EntrantText::Surname, 0},
    {u"Span", u"Team", 2, EntrantText::Team, 0},
    {u"Tabel", u"Table", 1.5, EntrantText::TablePoints, 8},
};

} // namespace

ResultTableLayout resultTableLayout(EventKind itemType, const EventNames &names, const meet::MeetSettings &s,
                                    Language l)
{
    const bool relay = isRelayKind(itemType);
    const bool numbers = s.Nommers.trimmed() != u"N";
    const bool wind = !relay && takesAthleteWind(itemType, names);
    const bool points = s.TabPnt.trimmed() == u"P";
    // 1 shows the first table's points, 2 the IAAF points, 3 both and 0 neither; a value outside 0
    // to 3 is treated as 0.
    const int tabel = s.Tabel >= 0 && s.Tabel <= 3 ? s.Tabel : 0;
    const bool asa = tabel == 1 || tabel == 3;
    const bool iaaf = tabel == 2 || tabel == 3;
    const bool afrikaans = l != Language::English;

    std::vector<const ColumnSpec *> cols{&Pos};
    // The Afrikaans sheet carries the LP column once. Relays and sheets without numbers have it
    // here, straight after the place; the opposite condition further down puts it after the
    // result.
    if (afrikaans && (relay || !numbers))
        cols.push_back(&Lp);
    if (numbers)
        cols.push_back(&No);
    if (relay)
        cols.insert(cols.end(), {&RelayTeam, &RelayAbbreviation});
    else
        cols.insert(cols.end(), {&FirstName, &Surname, &Team});
    cols.push_back(&Result);
    if (afrikaans && !relay && numbers)
        cols.push_back(&Lp);
    if (wind)
        cols.push_back(&Wind);
    if (points)
        cols.push_back(&Points);
    if (asa)
        cols.push_back(&FirstTable);
    if (iaaf)
        cols.push_back(&Iaaf);
    cols.push_back(&Rec);

    ResultTableLayout layout;
    QStringList formats;
    // Formats, headings and sources grow in the same loop, so position n means the same column in
    // all three. resultTableRows depends on this to put its cells under the right heading.
    for (const ColumnSpec *c : cols) {
        formats << QString::fromUtf16(c->format);
        layout.headings << QString::fromUtf16(afrikaans ? c->af : c->en);
        layout.sources.push_back(c->source);
    }
    // The Afrikaans sheet leaves the place column of individual items without numbers at the
    // default alignment, but for the one combination of wind and points without table points.
    if (afrikaans && !relay && !numbers && !(wind && points && !asa && !iaaf))
        formats[0] = u"1.1cm"_qs;
    layout.format = formats.join(u'|');
    return layout;
}

QString resultGroupCaption(const QString &gender, int age, Language l, GroupCaptionStyle style)
{
    // Gender code "M" is the women's group here, and any other text gives the men's words.
    const bool female = gender.trimmed() == u"M";
    if (age == kOpenAgeCode)
        return female ? tr(l, u"Senior Vroue", u"Senior Women") : tr(l, u"Senior Mans", u"Senior Men");
    // Only the Afrikaans sheet uses its own age limit for boys and girls. The form, and the sheet
    // in English, go by kSeniorAge, so the same age group can be captioned differently on the two
    // papers.
    const bool young =
        style == GroupCaptionStyle::Sheet && l != Language::English ? age < kAfrikaansSheetSeniorAge : age < kSeniorAge;
    const QString words = female ? (young ? tr(l, u"Dogters -", u"Girls -") : tr(l, u"Vroue -", u"Women -"))
                                 : (young ? tr(l, u"Seuns -", u"Boys -") : tr(l, u"Mans -", u"Men -"));
    // The words end in a dash and signedNumber brings the blank: "Vroue -" and 40 give "Vroue -
    // 40".
    return words + signedNumber(age);
}

QString resultItemDate(const meet::MeetSettings &s, int day)
{
    return itemDayDate(s.Dae, day, s.Datum, s.Datum2, s.Datum3);
}

QString resultFormRoundCaption(Level level, Language l)
{
    // This form's own words: a quarter-final reads "Uitdun" as a heat does, and only the pentathlon
    // reads "Veelkamp"; the other multi-events read as a final.
    switch (level) {
    case Level::FinalOnTime: return tr(l, u"Finaal, Tydplasing", u"Final, Time placing");
    case Level::SemiFinal: return tr(l, u"Semi-Finaal", u"Semi-Final");
    case Level::QuarterFinal:
    case Level::Heat: return tr(l, u"Uitdun", u"Heat");
    case Level::B: return tr(l, u"B Kompetisie", u"B Competition");
    case Level::C: return tr(l, u"C Kompetisie", u"C Competition");
    case Level::Pentathlon: return tr(l, u"Veelkamp", u"Multi Event");
    default: return tr(l, u"Finaal", u"Final");
    }
}

QString resultSheetFile(const QString &dataFolder, const QString &itemCaption, Language l)
{
    QString name = fileNameFrom(itemCaption.trimmed());
    // A caption that leaves no usable name falls back to the plain word, so the file is not called
    // by its extension alone.
    if (name.isEmpty() || name == u"." || name == u"..")
        name = tr(l, u"Uitslag", u"Result");
    return joinPath(dataFolder, name + u".doc"_qs);
}

std::vector<QStringList> resultTableRows(const CaptureSession &session, const ResultTableLayout &layout)
{
    std::vector<QStringList> rows;
    for (const Entrant &e : session.entrants) {
        if (e.hidden)
            continue;
        QStringList cells;
        for (EntrantText source : layout.sources)
            cells << session.entrantText(e, source);
        rows.push_back(cells);
    }
    return rows;
}

std::vector<QStringList> resultFormRows(const CaptureSession &session)
{
    std::vector<QStringList> rows;
    // When the wind box holds a wind, it replaces the entrants' own wind values in the whole
    // column; otherwise those stay as entrantText gives them.
    const bool heatWind = leadingNumber(session.windBox) != 0;
    for (const Entrant &e : session.entrants) {
        if (e.hidden)
            continue;
        QStringList cells;
        for (const FormColumn &c : FormColumns)
            cells << session.entrantText(e, c.source);
        // Place rule: no place prints as a blank.
        if (leadingNumber(cells[4]) < 1)
            cells[4] = u" "_qs;
        // Wind rule: the heat's wind stands once, on the first row.
        if (heatWind)
            cells[3] = rows.empty() ? session.windBox : u" "_qs;
        // Added only after the wind rule has run, since that rule knows the first row by `rows`
        // still being empty. Hidden entrants never get this far, so the wind stands on the first
        // row printed.
        rows.push_back(cells);
    }
    return rows;
}

// A failure to read the attempts does not stop the sheet: it is printed without the detail part
// and the error is returned at the end. An empty return therefore means that no error occurred,
// not that something was printed, as it also covers the case of no loaded item.
std::optional<db::Error> printItemResult(docs::PrintControl &printer, CaptureSession &session,
                                         const FieldAttempts &attempts, const ResultPrintOptions &o)
{
    const ItemListRow *item = session.currentItem();
    const ItemDefinition *def = session.currentDefinition();
    if (!item || !def)
        return std::nullopt;
    const Language l = o.language;
    // Set before the layout and the rows are built, and left in the session afterwards.
    session.itemType = def->kind();

    // Read before the document starts, so that a failure leaves no half-written file.
    std::vector<QStringList> detail;
    std::optional<db::Error> failure;
    const bool withDetail = o.detail && isFieldKind(session.itemType);

    if (withDetail)
        failure = attempts.detailRows(detail);

    // The export file is named before the document starts and cleared after it ends, so that a
    // later document on the same printer does not go to this item's file.
    printer.setExportFile(resultSheetFile(o.dataFolder, o.itemCaption, l));
    printer.setOrientation(docs::Orientation::Portrait);
    printer.setFont({});
    printer.startDocument();
    printer.setLeftMargin(500);
    if (o.ownLogo)
        printer.drawPicture(docs::ownLogoFile(o.programFolder),
                            QRectF(docs::cm(2.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
    printer.drawPicture(docs::suiteLogo(l), QRectF(docs::cm(14.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
    printer.text(u"\n"_qs);
    printer.text(u"\n"_qs);
    writeHeading(printer, session, *item, *def, l);

    const ResultTableLayout layout = resultTableLayout(session.itemType, def->names(), session.data.settings, l);
    docs::Table table(docs::Table::parseFormat(layout.format));
    table.addRow(layout.headings);
    table.setHeaderRows(1);
    for (const QStringList &row : resultTableRows(session, layout))
        table.addRow(row);
    // The range starts at row 1, so the heading row keeps its own size. It needs the final row
    // count and so has to follow the last addRow.
    table.setFontSize({1, 0, table.rowCount() - 1, table.columnCount() - 1}, 9);
    printer.addTable(table);

    if (withDetail && !failure) {
        printer.text(u"\n"_qs);
        printer.text(u"\n"_qs);
        printer.text(tr(l, u"Volle uitslag.\n", u"Detail results.\n"));
        printer.text(u"\n"_qs);
        // The format and both heading texts have nine parts each, for place, athlete, team and six
        // attempts; the rows from detailRows have to follow the same order.
        printer.addTable(attemptsTable(u"^1.4cm|<4.5cm|<1.4cm|>1.6cm|>1.6cm|>1.6cm|>1.6cm|>1.6cm|>1.6cm"_qs,
                                       l == Language::English
                                           ? u"Plce|Athlete|Team|Perfm 1|Perf 2|Perf 3|Perf 4|Perf 5|Perf 6"_qs
                                           : u"Plek|Atleet|Span|Pres 1|Pres 2|Pres 3|Pres 4|Pres 5|Pres 6"_qs,
                                       detail));
        printer.text(u"\n"_qs);
        printer.text(u"\n"_qs);
    }

    printer.text(u"\n"_qs);
    printer.text(tr(l, u"    Gedruk: ", u"    Printed: ") + o.printed.toString(u"dd/MM/yyyy   HH:mm"_qs) + u'\n');
    printer.text(u"\n"_qs);
    printer.text(tr(l, u"    Aangekondig: _________________________  Tyd: _______\n",
                    u"    Announced: _________________________  Time: ______\n"));
    printer.endDocument();
    printer.setExportFile({});
    return failure;
}

// Places its texts by coordinates, so a longer text does not push the next one down; only the part
// from the heat line on runs as ordinary text. It stores both level and type in the session, where
// the sheet sets the type alone.
void printResultForm(docs::PrintControl &printer, CaptureSession &session, const ResultPrintOptions &o)
{
    const ItemListRow *item = session.currentItem();
    const ItemDefinition *def = session.currentDefinition();
    if (!item || !def)
        return;
    const Language l = o.language;
    const meet::MeetSettings &s = session.data.settings;
    session.currentLevel = levelOf(item->UVlak);
    session.itemType = def->kind();

    // The form goes without an export file, so a name left on the printer is cleared before the
    // document starts.
    printer.setExportFile({});
    printer.setOrientation(docs::Orientation::Portrait);
    printer.setFont({});
    printer.startDocument();
    printer.setLeftMargin(1200);
    printer.setBold(true);
    printer.drawPicture(docs::ownLogoFile(o.programFolder),
                        QRectF(docs::cm(4.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
    printer.drawPicture(docs::suiteLogo(l), QRectF(docs::cm(14.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
    const auto at = [&printer](double x, double y, const QString &text) {
        printer.setPosition({x, y});
        printer.text(text);
    };
    at(4800, 1400, tr(l, u"UITSLAG VORM", u"RESULT FORM"));
    at(1000, 1800, resultFormRoundCaption(levelOf(item->UVlak), l));
    at(9000, 2600, tr(l, u"REKORDS", u"RECORDS"));
    const QString itemLine = resultGroupCaption(def->Ges, def->Oud, l, GroupCaptionStyle::Form) + u"   "_qs + def->Afr
        + u"    "_qs + def->Nota;
    const std::pair<QString, QString> particulars[] = {
        {tr(l, u"Byeenkoms:", u"Meeting:"), s.Opm},
        {tr(l, u"Baan:", u"Track:"), s.Plek},
        {tr(l, u"Datum:", u"Date:"), resultItemDate(s, item->Draws)},
        {tr(l, u"Item:", u"Event:"), itemLine},
        {tr(l, u"Item no:", u"Event no:"), item->number},
    };
    // These heights pair with the particulars by index; a sixth entry needs a height here and a
    // higher loop limit.
    const double particularY[] = {2950, 3470, 4050, 4600, 5100};
    for (int i = 0; i < 5; ++i) {
        at(1200, particularY[i], particulars[i].first);
        at(2500, particularY[i], particulars[i].second);
    }
    const std::vector<ItemRecord> records = session.itemRecords(l);
    // Records stand in their own block on the right, 300 units apart: the first at 2950, the
    // second at 3250, the third at 3550.
    for (size_t r = 0; r < records.size(); ++r) {
        at(7500, 2950 + 300.0 * double(r), records[r].Naam);
        at(9500, 2950 + 300.0 * double(r), records[r].shown);
    }

    // The last position was beside the records or particulars, so it is set back to the left,
    // below them, before the heat, wind and table follow.
    printer.setPosition({1200, 5600});
    if (heatShown(session))
        printer.text(heatLine(session, l));
    printWindLine(printer, session);

    docs::Table table;
    table.setColumnCount(kFormColumns);
    for (int c = 0; c < kFormColumns; ++c) {
        table.setColumnWidth(c, docs::cm(FormColumns[c].cm));
        // Code 0 leaves a column at the default alignment. The heading row is given its own
        // alignment further down, over what is set here.
        table.setColumnAlign(c, docs::alignmentForCode(FormColumns[c].alignCode));
    }
    QStringList headings;
    for (const FormColumn &c : FormColumns)
        headings << QString::fromUtf16(l == Language::English ? c.en : c.af);
    table.addRow(headings);
    table.setHeaderRows(1);
    for (const QStringList &row : resultFormRows(session))
        table.addRow(row);
    // Taken once the rows are in, so that the font size covers the whole table, headings included.
    // With no shown entrants it is 0, and the range is the heading row alone.
    const int last = table.rowCount() - 1;
    table.setBold({0, 0, 0, kFormColumns - 1}, true);
    table.setAlign({0, 0, 0, kFormColumns - 1}, docs::alignmentForCode(7));
    table.setFontSize({0, 0, last, kFormColumns - 1}, 9);
    printer.addTable(table);
    printer.endDocument();
}

} // namespace dovrin::meeting
