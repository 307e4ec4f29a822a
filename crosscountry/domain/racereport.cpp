/*
 * Prints the race results as one document, in the order the finishers are given, with tables by
 * total, gender or group place, or a medal table. printRaceReport drives the run and Report
 * supplies the page heads, headings, rows and tables. A page begins with pageHead and is closed by
 * sectionEnd, which addTable calls after placing its table. For group results with points, three
 * more pages sum the points by team. Nothing is sorted here, so the finishers must arrive already
 * ordered by section and place.
 */
#include "crosscountry/domain/racereport.h"

#include "common/core/numbers.h"
#include "common/docs/table.h"

#include <QDir>

namespace dovrin::crosscountry {

QString raceReportFileName(Language language)
{
    return language == Language::Afrikaans ? u"Pad.doc"_qs : u"Road.doc"_qs;
}

namespace {

// The column formats and the headings in both languages are lists split by "|". Their lengths must
// agree with each other and with the number of cells in the rows added to the table.
struct Layout {
    const char16_t *format;
    const char16_t *afr;
    const char16_t *eng;
};

const Layout kTotal{u">1.5cm|^1.1cm|<2.5cm|<2.8cm|^2.2cm|^2.2cm|^2.2cm|^2.2cm",
                    u"Nom|Pos|Naam|Van|Ges-Oud|Span|Tyd|Groep", u"Num|Pos|Name|Surname|Gen-Age|Team|Time|Group"};
const Layout kGender{u">1.5cm|^1.1cm|<2.5cm|<2.8cm|^2.0cm|^2.1cm|^2.1cm|^2.1cm|^1.8cm",
                     u"Nom|Pos|Naam|Van|Ges-Oud|Span|Tyd|Groep|Totaal",
                     u"Num|Pos|Name|Surname|Gen-Age|Team|Time|Group|Total"};
const Layout kGroupPlaces{u">1.5cm|^1.1cm|<2.5cm|<2.8cm|^2.0cm|^2.1cm|^2.1cm|^1.8cm|^1.8cm",
                          u"Nom|Pos|Naam|Van|Ges-Oud|Span|Tyd|Geslag|Totaal",
                          u"Num|Pos|Name|Surname|Gen-Age|Team|Time|Gender|Total"};
// The points column is the tenth, so several others are narrower than in kGroupPlaces; the widths
// add up to 18.4 cm against 17.7 cm there.
const Layout kGroupPoints{u">1.4cm|^1.1cm|<2.4cm|<2.8cm|^1.7cm|^2.1cm|^2.1cm|^1.6cm|^1.7cm|^1.5cm",
                          u"Nom|Pos|Naam|Van|Ges-O|Span|Tyd|Geslag|Totaal|Punte",
                          u"Num|Pos|Name|Surname|Gen-A|Team|Time|Gender|Total|Score"};
const Layout kMedals{u"<5.5cm|^2.5cm|^2.5cm|^2.5cm|^2.5cm", u"Span|Goud|Silwer|Brons|Totaal",
                     u"Team|Gold|Silver|Bronze|Total"};
const Layout kByGroup{u"<2.5cm|^2.5cm|<5.5cm|^2.5cm", u"Groep|Geslag|Span|Punte", u"Group|Gender|Team|Score"};
const Layout kByGender{u"^2.5cm|<5.5cm|^2.5cm", u"Geslag|Span|Punte", u"Gender|Team|Score"};
const Layout kTeamTotal{u"<5.5cm|^2.5cm", u"Span|Punte", u"Team|Score"};

// Drops needless decimals: 3.0 gives "3" and 2.5 stays "2.5".
QString number(double v) { return QString::number(v, 'g', 15); }

// Builds the parts of the report for one printer and one context. It keeps references to both, so
// they must outlive it.
class Report {
public:
    Report(docs::PrintControl &printer, const RaceReportContext &c)
        : m_printer(printer), m_c(c), m_afr(c.language == Language::Afrikaans)
    { }

    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(m_c.language, af, en); }

    // Pages after the first start with a page break, while the first gets an extra line break
    // below the logo. An empty title still takes up one line.
    void pageHead(bool first)
    {
        if (!first)
            m_printer.newPage();
        drawRaceLogo(m_printer, m_c.logo);
        if (first)
            m_printer.text(u"\n"_qs);
        const QString title = m_c.title.text();
        m_printer.text(title.isEmpty() ? u"\n"_qs : title + u"\n\n"_qs);
    }

    void heading(const QString &text) { m_printer.text(text + u'\n'); }

    void sectionEnd() { closeRaceText(m_printer, m_c.today); }

    docs::Table table(const Layout &l) const
    {
        return docs::Table::fromFormat(QString::fromUtf16(l.format), QString::fromUtf16(m_afr ? l.afr : l.eng));
    }

    // Closes the page's text as well, so a caller must not call sectionEnd again after it; more
    // output needs a new pageHead.
    void addTable(const docs::Table &table)
    {
        m_printer.addTable(table);
        sectionEnd();
    }

    // Compares by value, so a team number stored as text still finds its team. The pointer leads
    // into the context's own list; it is null when no team has the number, and teamName and
    // abbreviation then give an empty text.
    const Team *team(const QString &span) const
    {
        const double n = leadingNumber(span);
        for (const Team &t : m_c.teams)
            if (t.nommer == n)
                return &t;
        return nullptr;
    }
    QString teamName(const QString &span) const
    {
        const Team *t = team(span);
        return t ? t->naam : QString();
    }
    QString abbreviation(const QString &span) const
    {
        const Team *t = team(span);
        return t ? t->afkort : QString();
    }

    // Nom counts from 1 and the labels from 0, so "3" reads label 2; a number outside the list
    // gives an empty text. This relies on the labels standing in Nom order, whereas distance
    // searches the groups for the Nom itself.
    QString groupText(const QString &groep) const
    {
        const double n = leadingNumber(groep);
        return n >= 1 && n <= m_c.groupLabels.size() ? m_c.groupLabels[int(n) - 1] : QString();
    }
    QString distance(const QString &groep) const
    {
        const double n = leadingNumber(groep);
        for (const AgeGroup &g : m_c.groups)
            if (g.nom == n)
                return g.afstand;
        return {};
    }
    // Any value other than "M" takes the female word.
    QString genderWord(const QString &ges) const
    {
        return ges == u"M" ? t(u"Manlik", u"Male") : t(u"Vroulik", u"Female");
    }

    /// The heading of a results section that starts with `first` (null: no finisher to take it from).
    QString resultsHeading(Ranking ranking, const Finisher *first) const
    {
        switch (ranking) {
        case Ranking::Total: return t(u"Totale posisies.", u"Total positions.");
        case Ranking::Medals: return t(u"Stand van medaljes.", u"Medal Positions.");
        case Ranking::Gender:
            if (!first)
                return {};
            return t(u"Geslag, totale posisies: ", u"Gender, total positions: ") + genderWord(first->ges) + u'.';
        case Ranking::Group:
            // With no finisher there is no gender, group or distance to name, so the heading is
            // empty and printRaceReport leaves it out.
            if (!first)
                return {};
            if (!first->hasGroup())
                return t(u"Atlete sonder ouderdomsgroep: hul ouderdom pas by geen groep nie.",
                         u"Finishers without an age group: their age fits no group.");
            return t(u"Groep posisies: ", u"Group positions: ") + genderWord(first->ges) + u" - "_qs
                + groupText(first->groep) + u" ("_qs + distance(first->groep) + u")."_qs;
        }
        return {};
    }

    // Seven cells are common to all rankings, and the switch adds the rest: one for Total, two for
    // Gender, and two or, with points, three for Group. That makes 8, 9, 9 or 10 cells, as many as
    // the columns of the layout chosen in printRaceReport, so the two choices must change
    // together.
    QStringList resultRow(const Finisher &f, Ranking ranking, bool pointSystem) const
    {
        const QString &place = ranking == Ranking::Total ? f.tot : ranking == Ranking::Gender ? f.gesPlace : f.grp;
        // A finisher outside every age group has no place in a group.
        const QString shownPlace =
            ranking == Ranking::Group && !f.hasGroup() ? QString() : number(leadingNumber(place));
        QStringList cells{f.nommer, shownPlace, f.naam, f.van, f.ges + u" - "_qs + f.oud, abbreviation(f.span), f.tyd};
        switch (ranking) {
        case Ranking::Total: cells << groupText(f.groep); break;
        case Ranking::Gender: cells << groupText(f.groep) << f.tot; break;
        default:
            cells << f.gesPlace << f.tot;
            if (pointSystem)
                cells << f.punte;
            break;
        }
        return cells;
    }

private:
    docs::PrintControl &m_printer;
    const RaceReportContext &m_c;
    bool m_afr;
};

// The place that counts in a ranking; printRaceReport looks for a 1 in it to find where a section
// begins.
const QString &placeOf(const Finisher &f, Ranking ranking)
{
    return ranking == Ranking::Total ? f.tot : ranking == Ranking::Gender ? f.gesPlace : f.grp;
}

} // namespace

// Without a ranking only the page head is printed. The medal table is filled from `data.teams`,
// all other tables from `data.rows`. `progress` may be empty.
docs::ExportResult printRaceReport(docs::PrintControl &printer, const FinisherData &data,
                                   std::optional<Ranking> ranking, bool pointSystem, const RaceReportContext &context,
                                   const std::function<void(int, int)> &progress)
{
    Report r(printer, context);
    const auto &rows = data.rows;
    const bool standings = ranking == Ranking::Group && pointSystem;
    // Each of the three standings pages counts as one step: 40 finishers give a total of 43, where
    // the rows report 0 to 39, the standings 40 to 42 and the end 43.
    const int total = int(rows.size()) + (standings ? 3 : 0);
    const auto tell = [&](int done) {
        if (progress)
            progress(done, total);
    };

    printer.setExportFile(QDir(context.folder).filePath(raceReportFileName(context.language)));
    setRaceMargins(printer);
    printer.startDocument();
    r.pageHead(true);

    if (ranking == Ranking::Medals) {
        r.heading(r.resultsHeading(*ranking, nullptr));
        docs::Table table = r.table(kMedals);
        for (const MedalRow &m : data.teams)
            table.addRow({r.teamName(m.span) + u" ("_qs + r.abbreviation(m.span) + u')', QString::number(m.gold),
                          QString::number(m.silver), QString::number(m.bronze), QString::number(m.total())});
        r.addTable(table);
    } else if (ranking) {
        // `pointSystem` matters only for the group ranking, where it adds the points column.
        const Layout &layout = *ranking == Ranking::Total ? kTotal
            : *ranking == Ranking::Gender                 ? kGender
            : pointSystem                                 ? kGroupPoints
                                                          : kGroupPlaces;
        // With no finishers the table is still printed, holding only its column headings.
        const QString first = r.resultsHeading(*ranking, rows.isEmpty() ? nullptr : &rows.first());
        if (!first.isEmpty())
            r.heading(first);
        docs::Table table = r.table(layout);
        for (int i = 0; i < rows.size(); ++i) {
            tell(i);
            const Finisher &f = rows[i];
            // Finishers whose age fits no group stand last, listed apart under their own heading.
            const bool apart = *ranking == Ranking::Group && !f.hasGroup() && (i == 0 || rows[i - 1].hasGroup());
            // A place of 1 after the first row opens a new section: places 1, 2, 3, 1, 2 break
            // before the fourth row. Finishers without a group need the separate test, which holds
            // only for the first of them, so the others stay in the same table.
            if (i > 0 && (apart || leadingNumber(placeOf(f, *ranking)) == 1)) {
                r.addTable(table);
                r.pageHead(false);
                r.heading(r.resultsHeading(*ranking, &f));
                // Starts again with an empty table, or the rows already printed would appear once
                // more in the next section.
                table = r.table(layout);
            }
            // Cells go in one by one, so a "|" or ";" typed in a name stays in its cell.
            table.addRow(r.resultRow(f, *ranking, pointSystem));
        }
        r.addTable(table);
    } else {
        // No table follows here to close the page, so it is closed directly.
        r.sectionEnd();
    }

    if (standings) {
        // The order of the entries is the order of the pages, and their number must match the 3
        // added to `total`.
        const struct {
            Standing standing;
            const Layout *layout;
            const char16_t *afr, *eng;
        } passes[] = {{Standing::ByGroup, &kByGroup, u"Puntestand - Groepe.", u"Scores - Groups."},
                      {Standing::ByGender, &kByGender, u"Puntestand - Geslagte.", u"Scores - Genders."},
                      {Standing::Total, &kTeamTotal, u"Totale Puntestand.", u"Total Scores."}};
        int k = 0;
        for (const auto &p : passes) {
            tell(int(rows.size()) + k++);
            r.pageHead(false);
            r.heading(r.t(p.afr, p.eng));
            docs::Table table = r.table(*p.layout);
            for (const TeamPoints &tp : sumTeamPoints(rows, p.standing)) {
                // The cells follow the columns of the pass's layout: group, gender, team and score
                // for ByGroup, the last three for ByGender, and only team and score for Total.
                QStringList cells;
                if (p.standing == Standing::ByGroup)
                    cells << r.groupText(tp.groep);
                if (p.standing != Standing::Total)
                    cells << tp.ges;
                cells << r.teamName(tp.span) << number(tp.punte);
                table.addRow(cells);
            }
            r.addTable(table);
        }
    }
    // Reports the full total at the end, also for a medal table or an empty page, where no single
    // rows were reported.
    tell(total);

    return endRaceDocument(printer);
}

} // namespace dovrin::crosscountry
