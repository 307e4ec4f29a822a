/*
 * Prints two documents about a selected team: the list of the whole team, and a set of notices
 * with one for each group of rows from a source team. Both set the export name and page shape,
 * start the document, draw the logos and date line, add their tables, then end the document and
 * clear the export name. The team list's file name comes from typed text, so it goes through the
 * name cleaner first. Long notices are broken into pages here, row by row.
 */
#include "utilities/domain/teamdocs.h"

#include "common/core/paths.h"
#include "common/docs/logo.h"
#include "common/docs/table.h"
#include "common/docs/units.h"
#include "utilities/domain/teamworkbook.h"

namespace dovrin::utilities {

namespace {
constexpr int kRowsPerNoticePage = 26;

docs::Table table(const QString &format, const QStringList &header)
{
    docs::Table t(docs::Table::parseFormat(format));
    t.addRow(header);
    t.setHeaderRows(1);
    return t;
}

// The captions of a table travel as one translated text split at "|", so both languages need as
// many parts as the format has columns: seven for the notice, eight for the team list.
QStringList captions(Language l, const char16_t *af, const char16_t *en) { return tr(l, af, en).split(u'|'); }

void noticeTable(docs::PrintControl &printer, Language l, const std::vector<QStringList> &rows)
{
    auto t = table(u"<1.7cm|<1.5cm|<4.5cm|<4.5cm|<3.5cm|<1.5cm|<3.0cm"_qs,
                   captions(l, u"Geslag|Oud|Van|Naam|Item|Plek|Prest.", u"Gender|Age|Surname|Name|Event|Plce|Perfm."));
    for (const auto &r : rows)
        t.addRow(r);
    printer.addTable(t);
}
} // namespace

QString safeFileBase(const QString &typed, const QString &fallback)
{
    QString out;
    for (QChar ch : typed) {
        if (ch.unicode() < 32 || ch.unicode() == 127 || QStringView(u"/\\:*?\"<>|").contains(ch))
            continue;
        out += ch;
    }
    // Runs after the characters above are gone, because ".:." only then becomes "..". One round
    // turns "...." into ".." and only the next makes it ".", hence the loop.
    while (out.contains(u".."_qs))
        out.replace(u".."_qs, u"."_qs);
    out = out.trimmed();
    // A name of dots alone, or ending in a dot or blank, is refused on some file systems; one
    // starting with a dot is hidden from the file lists.
    while (out.endsWith(u'.') || out.endsWith(u' '))
        out.chop(1);
    while (out.startsWith(u'.') || out.startsWith(u' '))
        out.remove(0, 1);
    // Input such as "..." or "?*" ends up empty here and takes the fallback, which is returned as
    // given, without cleaning.
    if (out.isEmpty())
        return fallback;
    return out;
}

QString teamListFileBase(const QString &typedAbbreviation, const QString &newTeamAbbrDefault)
{
    const QString fallback = u"NewTeam"_qs;
    // The length is that of the text as typed: "A?B?" counts as four and gives "AB", while "ABC"
    // is too short and gives the default. The default is cleaned as well, with NewTeam behind it.
    if (typedAbbreviation.size() >= 4)
        return safeFileBase(typedAbbreviation, safeFileBase(newTeamAbbrDefault, fallback));
    return safeFileBase(newTeamAbbrDefault, fallback);
}

void printLogoHeader(docs::PrintControl &printer, const TeamDocContext &c, double leftCm)
{
    const double top = docs::cm(0.1), side = docs::cm(3.0);
    if (!c.logoFile.isEmpty())
        printer.drawPicture(c.logoFile, QRectF(docs::cm(leftCm), top, side, side));
    printer.drawPicture(docs::suiteLogo(c.language), QRectF(docs::cm(18.0), top, side, side));
    printer.paragraph(u"\n"_qs);
    printer.paragraph(u"\n"_qs);
}

void printDateLine(docs::PrintControl &printer, const TeamDocContext &c)
{
    const QString lead =
        tr(c.language, u"KV Vizedevu                  Datum: ", u"RA Varodudir                  Date: ");
    printer.paragraph(lead + c.now.toString(u"dd/MM/yyyy   HH:mm"_qs) + u'\n');
    printer.paragraph(u"\n"_qs);
}

void printSourceTeamNotice(docs::PrintControl &printer, const TeamDocContext &c, const QString &teamName,
                           const QString &abbreviation, const std::vector<TeamRow> &rows)
{
    const Language l = c.language;
    // The closing bracket is left off so that the first page can end the heading with ")" and
    // later pages with ") continued".
    const QString heading = tr(l, u"Lys vir span: ", u"Team list for: ") + teamName + u" ("_qs + abbreviation;
    printer.setBold(true);
    printer.paragraph(heading + u")\n\n"_qs);
    const NewTeamName named = newTeamName(c.newName, c.newAbbreviation, l);
    printer.paragraph(tr(l, u"Atlete wat gekies is vir die ", u"Athletes selected for the ") + named.Naam + u" ("_qs
                      + named.Afkort + tr(l, u") span", u") team") + u'\n');
    printer.setBold(false);
    printer.paragraph(u"\n"_qs);
    std::vector<QStringList> gathered;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto cells = rows[i].spanCells();
        // Cells 1 to 7 fill the seven columns, so spanCells has to yield at least eight; cell 0 is
        // not printed.
        gathered.push_back({cells[1], cells[2], cells[3], cells[4], cells[5], cells[6], u' ' + cells[7]});
        // Each full page is added as a table with its own heading row. With 30 rows, 26 go on the
        // first page and four on the second, below the logos and the continued heading.
        if ((i + 1) % kRowsPerNoticePage == 0) {
            noticeTable(printer, l, gathered);
            gathered.clear();
            printer.newPage();
            printLogoHeader(printer, c, 4.0);
            printer.setBold(true);
            printer.paragraph(heading + tr(l, u") vervolg", u") continued") + u"\n\n"_qs);
            printer.setBold(false);
        }
    }
    noticeTable(printer, l, gathered);
}

docs::ExportResult printTeamList(docs::PrintControl &printer, const TeamDocContext &c, const TeamSelection &team,
                                 int order)
{
    const Language l = c.language;
    printer.setExportFile(
        joinPath(c.dataFolder, teamListFileBase(c.newAbbreviation, c.newTeamAbbrDefault) + u".Doc"_qs));
    printer.setOrientation(docs::Orientation::Landscape);
    printer.setLeftMargin(200);
    printer.startDocument();
    printLogoHeader(printer, c, 4.0);
    printDateLine(printer, c);
    printer.setBold(true);
    const NewTeamName named = newTeamName(c.newName, c.newAbbreviation, l);
    printer.paragraph(tr(l, u"Lys vir span: ", u"List for team: ") + named.Naam + u" ("_qs + named.Afkort + u")\n"_qs);
    printer.setBold(false);
    printer.paragraph(u"\n"_qs);
    auto t = table(
        u"<3.5cm|<1.7cm|<1.6cm|<1.6cm|<3.5cm|<4.5cm|<4.5cm|<2.5cm"_qs,
        captions(l, u"Item|Geslag|Oud|Plek|Prest.|Naam|Van|Span", u"Event|Gender|Age|Place|Perfm.|Name|Surname|Team"));
    // An order of 1 prints the rows of team.team, any other value those of team.names.
    for (const auto &r : order == 1 ? team.team : team.names)
        t.addRow({r.caption, r.gender, QString::number(r.age), QString::number(r.place), r.performance, r.Naam, r.Van,
                  r.abbreviation});
    printer.addTable(t);
    const auto result = printer.endDocument();
    printer.setExportFile({});
    return result;
}

std::vector<std::pair<QString, std::vector<TeamRow>>> sourceTeamGroups(const TeamSelection &team)
{
    std::vector<std::pair<QString, std::vector<TeamRow>>> groups;
    for (const auto &r : team.span) {
        // Only neighbouring rows join a group: abbreviations A, A, B, A give three groups and so
        // two notices for A. To get one notice per team, team.span has to hold each team's rows
        // together.
        if (groups.empty() || groups.back().first != r.abbreviation)
            groups.push_back({r.abbreviation, {}});
        groups.back().second.push_back(r);
    }
    return groups;
}

docs::ExportResult printTeamNotices(docs::PrintControl &printer, const TeamDocContext &c, const TeamSelection &team,
                                    const MeetRows &rows)
{
    printer.setExportFile(joinPath(c.dataFolder, tr(c.language, u"Spanlys.doc", u"TeamList.doc")));
    printer.setOrientation(docs::Orientation::Landscape);
    printer.startDocument();
    printLogoHeader(printer, c, 2.0);
    printDateLine(printer, c);
    bool first = true;
    for (const auto &[abbreviation, group] : sourceTeamGroups(team)) {
        if (!first) {
            printer.newPage();
            printLogoHeader(printer, c, 4.0);
            printDateLine(printer, c);
        }
        first = false;
        // The name stays empty when no team has this abbreviation; if several do, the first one
        // counts.
        QString name;
        for (const auto &t : rows.teams)
            if (t.Afkort == abbreviation) {
                name = t.Naam;
                break;
            }
        printSourceTeamNotice(printer, c, name, abbreviation, group);
    }
    const auto result = printer.endDocument();
    printer.setExportFile({});
    return result;
}

} // namespace dovrin::utilities
