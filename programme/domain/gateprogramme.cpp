/*
 * Builds the gate programme as one text cell per programme row and prints the cells as a table.
 * Each cell holds the event title, the records if asked for, the entrants, and numbered blank
 * lines for the results. gateProgrammeCells puts these parts together from data read beforehand,
 * and printGateProgramme sends them through the print control. The kind of title last written is
 * carried from row to row, because it decides the language of the next title and of the heat
 * label, so rows must be formatted in order.
 */
#include "programme/domain/gateprogramme.h"

#include "common/core/ages.h"
#include "common/core/athlete.h"
#include "common/core/dates.h"
#include "common/core/eventkinds.h"
#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/docs/printcontrol.h"
#include "common/docs/table.h"
#include "common/meet/recordtext.h"

#include <algorithm>

namespace dovrin::programme {

namespace {

const QString CRLF = u"\r\n"_qs;
const QString TAB = u"\t"_qs;

QString blanks(int n) { return QString(std::max(0, n), u' '); }

// The open age is tested before the young one, so its code never yields a boys' or girls' title,
// and the age itself is left out. The alternative form is in Afrikaans whatever l is.
QString genderAgeTitle(bool male, const QString &age, double years, bool alternative, Language l)
{
    const bool open = years == kOpenAgeCode, young = years < kSeniorAge;
    if (alternative) {
        if (male)
            return open ? u"Mans       "_qs : (young ? u"Seuns - "_qs : u"Mans - "_qs) + age + blanks(5);
        return open ? u"Vroue     "_qs : young ? u"Dogters - "_qs + age + blanks(2) : u"Vroue - "_qs + age;
    }
    if (male)
        return open ? tr(l, u"Mans        ", u"Men        ")
                    : (young ? tr(l, u"Seuns - ", u"Boys - ") : tr(l, u"Mans - ", u"Men - ")) + age + blanks(4);
    return open ? tr(l, u"Vroulik     ", u"Women     ")
                : (young ? tr(l, u"Dogters - ", u"Girls - ") : tr(l, u"Vroue - ", u"Women - ")) + age;
}

QString alternativeLevel(const QString &level)
{
    static const QHash<QString, QString> names{
        {u"Final"_qs, u"Finaal"_qs},
        {u"Final TP"_qs, u"Finaal TP"_qs},
        {u"Semi-Final"_qs, u"Semi-Finaal"_qs},
        {u"Quarter-Final"_qs, u"Kwart-eind"_qs},
        {u"Heat"_qs, u"Uitdun"_qs},
        {u"B Competition"_qs, u"B Kompetisie"_qs},
        {u"C Competition"_qs, u"C Kompetisie"_qs},
        {u"Pentathlon"_qs, u"5 kamp"_qs},
        {u"Heptathlon"_qs, u"7 kamp"_qs},
        {u"Octathlon"_qs, u"8 kamp"_qs},
        {u"Decathlon"_qs, u"10 kamp"_qs},
    };
    // A level without an entry is returned as it came, so an Afrikaans name passes through
    // unchanged.
    return names.value(level, level);
}

QString cell(const ProgrammeGridRow &row, int col) { return row.value(col).trimmed(); }

} // namespace

// last is both read and written. With alternativeLanguage set, a title is alternative only right
// after a normal one, so a document starting at None runs normal, alternative, normal,
// alternative. Without it, each title is normal.
QString formatEventTitle(const ProgrammeGridRow &row, Language l, bool alternativeLanguage, TitleKind &last)
{
    QString t =
        tr(l, u"Item  ", u"Event  ") + cell(row, ColNo) + cell(row, ColSub) + u"  "_qs + TAB + cell(row, ColTime);
    const bool alternative = alternativeLanguage && last == TitleKind::Normal;
    const bool male = cell(row, ColGender) == tr(l, u"Manlik", u"Male");
    const QString age = cell(row, ColAge);
    t += TAB + genderAgeTitle(male, age, leadingNumber(age), alternative, l) + TAB;
    QString name = cell(row, alternative ? ColItem2 : ColItem);
    // Names under 10 characters are filled to 35 and those from 10 to 29 to 30, so "100m" gets 31
    // blanks and a name of 12 characters gets 18. Longer names stay as they are.
    if (name.size() < 10)
        name += blanks(35 - int(name.size()));
    else if (name.size() < 30)
        name += blanks(30 - int(name.size()));
    const QString level = cell(row, ColLevel);
    t += name + TAB + cell(row, ColWhere) + TAB + (alternative ? alternativeLevel(level) : level);
    last = alternative ? TitleKind::Alternative : TitleKind::Normal;
    return t;
}

QString heatLabel(TitleKind title, Language l)
{
    return l == Language::English && title != TitleKind::Alternative ? u"Heat :"_qs : u"Lopie :"_qs;
}

QString formatEventRecords(const RecordIndex &records, const std::vector<RecordSetRow> &sets, int tnom, EventKind kind,
                           bool allData, RecordDate date, Language l)
{
    QString out;
    const int n = int(sets.size());
    for (int k = 1; k <= n; ++k) {
        const RecordSetRow &set = sets[size_t(k - 1)];
        const std::vector<StoredRecord> &rows = records.matching(tnom, set.Verw);
        // Rows with a blank Rek are passed over, so a set shows its first record that has a value,
        // or nothing.
        const auto found = std::find_if(rows.begin(), rows.end(), [](const StoredRecord &r) { return bool(r.Rek); });
        if (found == rows.end())
            continue;
        const StoredRecord &r = *found;
        // A value of 0.01 marks a new event and is not a performance, so neither the set's name
        // nor a holder is printed for it.
        if (*r.Rek == 0.01) {
            out += tr(l, u" Nuwe item", u" New Event");
            continue;
        }
        out += set.Naam + u" - "_qs + meet::recordValueText(*r.Rek, kind) + u"   "_qs;
        if (!allData)
            continue;
        out +=
            (r.Naam + u" "_qs + r.Van).trimmed() + u"  "_qs + r.Span.trimmed() + u"  "_qs + r.Plek.trimmed() + u"  "_qs;
        const bool notLast = k < n;
        switch (date) {
        case RecordDate::None:
            if (notLast)
                out += CRLF + blanks(18);
            break;
        case RecordDate::Full: {
            const QDate d = parseStoredDate(r.Datum);
            // A date that cannot be parsed is printed as stored instead of being lost.
            out += d.isValid() ? d.toString(u"dd/MM/yyyy"_qs) : r.Datum.trimmed();
            if (notLast)
                out += CRLF + blanks(14);
            break;
        }
        case RecordDate::Year:
            out += r.Jaar;
            if (notLast)
                out += CRLF + blanks(16);
            break;
        }
    }
    return out;
}

QString addResultLines(int places)
{
    const auto line = [](int from) {
        QStringList three;
        for (int p = from; p < from + 3; ++p)
            three << QString::number(p) + u" "_qs + QString(18, u'_');
        return three.join(TAB);
    };
    // Places come in threes, so the count is rounded up to 3, 6 or 9: 5 places give two lines and
    // 8 give three. Nine is the most, however many are asked for.
    if (places <= 3)
        return CRLF + CRLF + line(1) + CRLF + u"   "_qs;
    QString out = CRLF + line(1) + CRLF + CRLF + line(4);
    if (places > 6)
        out += CRLF + CRLF + line(7);
    return out + CRLF + u"   "_qs;
}

namespace {

QString entrantText(const Entrant &e, bool relayEvent, const GateData &data, bool initials)
{
    if (relayEvent) {
        const auto team = data.teams.constFind(e.Nommer);
        // An unknown team still gives the three blanks that part one entrant from the next.
        if (team == data.teams.cend())
            return u"   "_qs;
        return team->Naam.trimmed() + u" ("_qs + team->Afkort.trimmed() + u")   "_qs;
    }
    // The entry holds one combined number, while athletes are keyed by team and running number, so
    // it is split first. If the athlete is unknown, the team's short name is still printed when
    // the team is known.
    const int teamNumber = teamOfAthlete(e.Nommer);
    QString out;
    const auto athlete = data.athletes.constFind({teamNumber, runningOfAthlete(e.Nommer)});
    if (athlete != data.athletes.cend()) {
        const QString first = athlete->Naam.trimmed();
        out += (initials ? first.left(1) : first) + u" "_qs + athlete->Van.trimmed();
    }
    const auto team = data.teams.constFind(teamNumber);
    if (team != data.teams.cend())
        out += u" ("_qs + team->Afkort.trimmed() + u")"_qs;
    return out + u"   "_qs;
}

} // namespace

QStringList gateProgrammeCells(const ProgrammeRows &rows, const GateData &data, const ProgrammeRecords &records,
                               const GateProgrammeOptions &o, Language l)
{
    const bool withRecords = o.records != RecordsOption::None && !records.sets.empty();
    TitleKind last = TitleKind::None; // every document starts with a normal title
    QStringList cells;
    cells.reserve(qsizetype(rows.size()));
    int r = 0;
    for (const ProgrammeGridRow &row : rows) {
        if (o.progress)
            o.progress(++r);
        // This call also updates last, which heatLabel reads further down, so the heat label
        // follows the language of this row's title.
        QString text = formatEventTitle(row, l, o.alternativeLanguage, last);
        const int tnom = int(leadingNumber(row.value(ColTabVerw)));
        const EventKind kind = records.kindOf(tnom);
        if (withRecords)
            text += CRLF + CRLF + tr(l, u"Rekord(s): ", u"Record(s): ")
                + formatEventRecords(records.records, records.sets, tnom, kind, o.records == RecordsOption::AllData,
                                     o.recordDate, l);
        const std::optional<Level> level = levelOfCell(row.value(ColLevel), l);
        const bool relayEvent = isRelayKind(kind);
        static const std::vector<Entrant> none;
        // A level cell that names no level gives an empty list, and the row still gets its title
        // and result lines. Both choices are const lvalues, so no list is copied here.
        const std::vector<Entrant> &entrants = !level ? none : data.entrants(relayEvent, tnom, *level);

        if (!o.drawOrder) {
            text += CRLF;
            if (o.includeNames)
                for (const Entrant &e : entrants)
                    text += entrantText(e, relayEvent, data, o.initials);
            text += addResultLines(o.places);
            cells << text;
            continue;
        }

        // Sort a copy, as the list belongs to the shared gate data. Heat counts before lane: heat
        // 1, lane 8 is 108 and comes before heat 2, lane 3 with 203. The stable sort keeps equal
        // places in their order by Nommer.
        std::vector<Entrant> drawn = entrants;
        std::stable_sort(drawn.begin(), drawn.end(), [](const Entrant &a, const Entrant &b) {
            return 100LL * a.Been + a.Baan < 100LL * b.Been + b.Baan;
        });
        const bool field = isFieldKind(kind);
        const QString label = heatLabel(last, l);
        const auto heading = [&](int heat) { return CRLF + label + u" "_qs + QString::number(heat) + CRLF; };
        // After the sort the last entrant has the highest heat, so one look at it tells whether a
        // heading is needed. Field events get none.
        if (!drawn.empty() && drawn.back().Been > 1 && !field)
            text += heading(drawn.front().Been);
        else
            text += CRLF + CRLF;
        int heat = drawn.empty() ? 0 : drawn.front().Been;
        for (const Entrant &e : drawn) {
            // A change of heat closes the previous one with its own result lines before the new
            // heading. With heats 1, 1, 2 that happens once, and the lines after the loop close
            // heat 2.
            if (e.Been != heat && !field) {
                text += addResultLines(o.places);
                heat = e.Been;
                text += heading(heat);
            }
            text += entrantText(e, relayEvent, data, o.initials);
        }
        text += addResultLines(o.places);
        cells << text;
    }
    return cells;
}

docs::ExportResult printGateProgramme(docs::PrintControl &printer, const ProgrammeRows &rows, const GateData &data,
                                      const ProgrammeRecords &records, const GateProgrammeOptions &options,
                                      const QString &documentPath, Language l)
{
    docs::Table table(docs::Table::parseFormat(u"<18cm"_qs));
    // Each programme row becomes one table row with a single cell, all built before the document
    // is started.
    for (const QString &cell : gateProgrammeCells(rows, data, records, options, l))
        table.addRow({cell});
    printer.setExportFile(documentPath);
    printer.setFontSize(options.fontSize);
    printer.setLeftMargin(800);
    printer.setOrientation(docs::Orientation::Portrait);
    printer.startDocument();
    printer.addTable(table);
    const docs::ExportResult result = printer.endDocument();
    // Clear the export path on the caller's print control, so that a later document does not go to
    // this file.
    printer.setExportFile({});
    return result;
}

} // namespace dovrin::programme
