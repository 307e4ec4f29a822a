#include "utilities/domain/teamworkbook.h"

#include "common/meet/sheetevents.h"
#include "utilities/domain/teamdocs.h"

#include <map>

namespace dovrin::utilities {

namespace {

/// The table column of an event type at an age, 0 when the age has no row or the row no such type.
/// Masters stand in the row of their band, where the import looks them up.
int sheetTableColumn(const meet::SheetEvents &table, int age, int type)
{
    const int r = table.rowForAge(int(meet::workbookAgeBand(age)));
    if (r < 0 || type == 0)
        return 0;
    for (int c = 1; c < meet::SheetEvents::kCols; ++c)
        if (table.at(r, c) == type)
            return c;
    return 0;
}

} // namespace

NewTeamName newTeamName(const QString &typedName, const QString &typedAbbreviation, Language language)
{
    const bool english = language == Language::English;
    const QString defaultName = english ? u"New Team"_qs : u"Nuwe Span"_qs;
    NewTeamName out{typedName, typedAbbreviation};
    // The import refuses a workbook without a team name.
    if (out.Naam.trimmed().isEmpty())
        out.Naam = defaultName;
    if (typedAbbreviation.trimmed().size() <= 1) {
        if (typedName.size() < 3)
            out.Naam = defaultName;
        if (typedAbbreviation.size() < 3)
            out.Afkort = english ? u"New"_qs : u"Nuut"_qs;
    }
    return out;
}

NewTeamWorkbook newTeamWorkbook(const std::vector<TeamRow> &rows, const NewTeamBoxes &boxes, SourceShown shown,
                                bool usePB, Language language)
{
    NewTeamWorkbook out;
    meet::ExportTeam &team = out.team;
    const NewTeamName named = newTeamName(boxes.Naam, boxes.Afkort, language);
    team.Naam = named.Naam;
    team.Afkort = named.Afkort;
    // The boxes start with one blank: a box left so holds nothing for the team sheet.
    team.Bestuurder = boxes.Bestuurder.trimmed().isEmpty() ? QString() : boxes.Bestuurder;
    team.Tel = boxes.Tel.trimmed().isEmpty() ? QString() : boxes.Tel;
    team.Fax = boxes.Fax.trimmed().isEmpty() ? QString() : boxes.Fax;
    const bool english = language == Language::English;
    QString base = boxes.Afkort.trimmed();
    if (base.size() <= 1)
        base = team.Afkort.trimmed();
    out.fileBase = safeFileBase(base, english ? u"New"_qs : u"Nuut"_qs);

    // The import makes one athlete of every sheet row, so an athlete's events share one row in
    // either order; the order only decides which athlete comes first.
    std::map<int, size_t> rowOf[2]; // athlete key -> sheet row, boys and girls
    for (const TeamRow &r : rows) {
        const bool boy = r.gender.startsWith(u'M');
        std::vector<meet::ExportAthlete> &sheet = boy ? team.boys : team.girls;
        auto [at, isNew] = rowOf[boy ? 0 : 1].try_emplace(r.athletePosition, sheet.size());
        if (isNew) {
            const QString source = u" ("_qs + r.abbreviation + u")"_qs;
            meet::ExportAthlete a;
            a.number = shown == SourceShown::Number ? r.abbreviation : QString();
            a.Oud = r.age;
            a.Naam = r.Naam + (shown == SourceShown::AfterName ? source : QString());
            a.Van = r.Van + (shown == SourceShown::AfterSurname ? source : QString());
            a.ID = r.ID + (shown == SourceShown::AfterID ? source : QString());
            sheet.push_back(std::move(a));
        }
        meet::ExportAthlete &athlete = sheet[at->second];
        const int c = sheetTableColumn(boy ? meet::sheetEventsBoys() : meet::sheetEventsGirls(), r.age, r.besk);
        if (meet::athleteSheetColumn(c) == 0) {
            ++out.marksLeftOut;
            continue;
        }
        athlete.marks[c] = usePB ? r.performance : u"x"_qs;
    }
    return out;
}

} // namespace dovrin::utilities
