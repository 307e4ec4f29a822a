/*
 * Lays out the team workbook's five sheets in a fixed order (instructions, team, relays, boys,
 * girls) and puts the finished file in place of the target. writeTeamWorkbook chooses a temporary
 * name and calls write, which fills the sheets through one Writer, with writeAthleteSheet called
 * twice for the last two. The sheets are found again by position, so the addSheet calls must keep
 * the order of kTeamSheet to kGirlsSheet in the header. Headings come from the event list, matched
 * by type number to the sheet event tables for boys and girls.
 */
#include "common/meet/teamworkbook.h"

#include "common/meet/sheetevents.h"
#include "common/sheets/writer.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>

#include <filesystem>

namespace dovrin::meet {

namespace {

struct Texts {
    Language language;
    QString operator()(const char16_t *af, const char16_t *en) const { return dovrin::tr(language, af, en); }
};

/// The event type a table column stands for at any age, 0 for none.
int columnType(int c)
{
    // The boys' table is searched before the girls', from row 1 down, and the first non-zero type
    // wins. A column whose event is missing at the youngest ages, or for boys altogether, still
    // finds its type this way.
    for (const SheetEvents *t : {&sheetEventsBoys(), &sheetEventsGirls()})
        for (int r = 1; r < SheetEvents::kRows; ++r)
            if (t->at(r, c) != 0)
                return t->at(r, c);
    return 0;
}

void writeTypeHeadings(sheets::Writer &w, const QHash<int, const EventType *> &types, Language l, int column,
                       int tableColumn)
{
    const sheets::CellStyle bold{true};
    // QHash::value gives a null pointer for a type number that is not in the hash, and both
    // heading cells of that column then stay unwritten.
    const EventType *type = types.value(columnType(tableColumn));
    if (!type)
        return;
    w.setText(1, column, l == Language::English ? type->Ite : type->Ita, bold);
    w.setText(2, column, l == Language::English ? type->Bske : type->Bska, bold);
}

void writeAthleteSheet(sheets::Writer &w, const QHash<int, const EventType *> &types, Language l, bool boys,
                       const std::vector<ExportAthlete> *athletes)
{
    const Texts t{l};
    const sheets::CellStyle bold{true};
    w.addSheet(boys ? t(u"Seuns", u"Boys") : t(u"Dogters", u"Girls"));
    w.setText(1, 1, boys ? t(u"Seuns en mans", u"Boys and men") : t(u"Dogters en vroue", u"Girls and women"), bold);
    const QString heads[] = {t(u"Borsnommer", u"Vest no."), t(u"Ouderdom", u"Age"), t(u"Naam", u"Name"),
                             t(u"Van", u"Surname"), t(u"ID-nommer", u"ID number")};
    const double widths[] = {12, 10, 16, 18, 15};
    for (int c = 1; c <= 5; ++c) {
        w.setColumnWidth(c, widths[c - 1]);
        w.setText(2, c, heads[c - 1], bold);
    }
    for (int col = kFirstEventColumn; col <= kLastAthleteEventColumn; ++col) {
        w.setTextColumn(col, 9);
        writeTypeHeadings(w, types, l, col, tableColumnOfAthleteSheet(col));
    }
    // The titles and event headings are already written here, so a workbook without a team still
    // has complete, empty athlete sheets.
    if (!athletes)
        return;
    int row = kFirstAthleteRow;
    for (const ExportAthlete &a : *athletes) {
        // The age is written for an athlete even when it is 0. The instructions sheet says the
        // list ends at the first empty age, so a skipped cell here would cut off the athletes
        // below it.
        w.setNumber(row, 2, a.Oud);
        w.setText(row, 3, a.Naam);
        w.setText(row, 4, a.Van);
        w.setText(row, 5, a.ID);
        if (!a.number.isEmpty())
            w.setText(row, 1, a.number);
        for (const auto &[c, mark] : a.marks)
            if (athleteSheetColumn(c) != 0)
                w.setText(row, athleteSheetColumn(c), mark);
        ++row;
    }
}

bool write(const QString &path, const std::vector<EventType> &typeList, Language l, const ExportTeam *team,
           QString *error, bool *diskFull)
{
    const Texts t{l};
    const sheets::CellStyle bold{true};
    // The hash keeps pointers into typeList, which must therefore outlive it. When two entries
    // share a Nom, the first one in the list gives the headings.
    QHash<int, const EventType *> types;
    for (const EventType &e : typeList)
        if (!types.contains(e.Nom))
            types.insert(e.Nom, &e);

    sheets::Writer w(path);
    w.addSheet(t(u"Inleiding", u"Instructions"));
    w.setColumnWidth(1, 100);
    // These texts name cells and columns that the code below fixes: C5 for the team name, D and E
    // for the relay marks, row 3 and column B for the athletes. A change of layout has to be made
    // here too, in both languages.
    const QString lines[] = {
        t(u"Spaninskrywings", u"Team entries"),
        QString(),
        t(u"Blad 2: die span se besonderhede; die spannaam (C5) moet ingevul wees.",
          u"Sheet 2: the team's particulars; the team name (C5) must be filled in."),
        t(u"Blad 3: aflosse; merk 'n ouderdom in kolom D vir seuns en E vir dogters en tik x (of 'n beste prestasie) onder elke aflos.",
          u"Sheet 3: relays; mark an age in column D for boys and E for girls and type x (or a best performance) under each relay."),
        t(u"Blaaie 4 en 5: seuns en dogters, een atleet per ry vanaf ry 3, die ouderdom in kolom B; die lys eindig by die eerste leë ouderdom.",
          u"Sheets 4 and 5: boys and girls, one athlete a row from row 3, the age in column B; the list ends at the first empty age."),
        t(u"Tik x onder elke item van die atleet, of die beste prestasie (12.45, 1:05.20).",
          u"Type x under each event of the athlete, or the best performance (12.45, 1:05.20)."),
        t(u"Moenie blaaie byvoeg, skuif of uitvee nie: hulle word volgens hul plek gelees.",
          u"Do not add, move or delete sheets: they are read by their position."),
    };
    for (int r = 0; r < int(std::size(lines)); ++r)
        w.setText(r + 1, 1, lines[r], r == 0 ? bold : sheets::CellStyle{});

    w.addSheet(t(u"Span", u"Team"));
    w.setColumnWidth(2, 22);
    w.setColumnWidth(3, 40);
    w.setText(2, 2, t(u"Span se besonderhede", u"Team particulars"), bold);
    // Label i lands on row 5 + i, so the order of this array decides the rows from 5 (team name)
    // to 15 (e-mail).
    const QString labels[] = {t(u"Spannaam", u"Team name"),
                              t(u"Afkorting (6)", u"Abbreviation (6)"),
                              t(u"Bestuurder", u"Manager"),
                              t(u"Adres 1", u"Address 1"),
                              t(u"Adres 2", u"Address 2"),
                              t(u"Dorp", u"Town"),
                              t(u"Poskode", u"Postal code"),
                              t(u"Telefoon", u"Telephone"),
                              t(u"Faks", u"Fax"),
                              t(u"Selfoon", u"Cell phone"),
                              t(u"E-pos", u"E-mail")};
    for (int i = 0; i < 11; ++i)
        w.setText(5 + i, 2, labels[i], bold);
    // The rows must agree with the labels above: the telephone is label 7, hence row 12, and the
    // fax label 8, hence row 13. ExportTeam has no address, town, postal code, cell phone or
    // e-mail, so those cells stay blank.
    if (team) {
        w.setText(5, 3, team->Naam);
        w.setText(6, 3, team->Afkort);
        w.setText(7, 3, team->Bestuurder);
        w.setText(12, 3, team->Tel);
        w.setText(13, 3, team->Fax);
    }

    w.addSheet(t(u"Aflosse", u"Relays"));
    w.setText(1, 1, t(u"Aflosse", u"Relays"), bold);
    w.setColumnWidth(3, 10);
    w.setText(2, 3, t(u"Ouderdom", u"Age"), bold);
    w.setText(2, 4, t(u"Seuns", u"Boys"), bold);
    w.setText(2, 5, t(u"Dogters", u"Girls"), bold);
    for (int c = 4; c <= 5; ++c)
        w.setTextColumn(c, 8);
    for (int col = kFirstEventColumn; col <= kLastRelayEventColumn; ++col) {
        w.setTextColumn(col, 10);
        writeTypeHeadings(w, types, l, col, tableColumnOfRelaySheet(col));
    }
    // Sheet row 3 takes table row 1 and sheet row 22 takes table row 20. Column 0 of the table
    // holds the age, and the boys' table supplies it for both the boys' and the girls' mark
    // columns.
    for (int row = kFirstRelayRow; row <= kLastRelayRow; ++row)
        w.setNumber(row, 3, sheetEventsBoys().at(row - kFirstRelayRow + 1, 0));

    writeAthleteSheet(w, types, l, true, team ? &team->boys : nullptr);
    writeAthleteSheet(w, types, l, false, team ? &team->girls : nullptr);
    // No call before this one is checked; a failure shows when the workbook is saved, and the
    // writer then gives the reason in the language asked for.
    if (!w.save()) {
        if (error)
            *error = w.failure().reason(l);
        if (diskFull)
            *diskFull = w.failure().diskFull;
        return false;
    }
    return true;
}

} // namespace

bool writeTeamWorkbook(const QString &path, const std::vector<EventType> &types, Language language,
                       const ExportTeam *team, QString *error, bool *diskFull)
{
    // Cleared before anything can fail, so the caller never reads a stale value; write is the one
    // place that changes it afterwards.
    if (diskFull)
        *diskFull = false;
    const QFileInfo target(path);
    QString temporary;
    {
        // The temporary file sits in the target's own folder so that the rename at the end stays
        // within one file system.
        QTemporaryFile f(target.absolutePath() + u"/.workbook-XXXXXX.xlsx"_qs);
        if (!f.open()) {
            if (error)
                *error = f.errorString();
            return false;
        }
        // QTemporaryFile has its final name once it is open, and the name must be copied before
        // the end of this block deletes the file.
        temporary = f.fileName();
    } // removed here; the writer makes it again
    if (!write(temporary, types, language, team, error, diskFull)) {
        QFile::remove(temporary);
        return false;
    }
    std::error_code e;
    // This rename replaces an existing target, which QFile::rename refuses to do. The overload
    // with an error code reports a failure without throwing.
    std::filesystem::rename(QFile::encodeName(temporary).toStdString(),
                            QFile::encodeName(target.absoluteFilePath()).toStdString(), e);
    if (e) {
        QFile::remove(temporary);
        if (error)
            *error = QString::fromStdString(e.message());
        return false;
    }
    return true;
}

} // namespace dovrin::meet
