/*
 * Reads a team workbook into memory and stores it in a race file. readTeamWorkbook touches no
 * database, storedTeamFor tells beforehand which stored team an import would take, and
 * importTeamAthletes does the writing. Both lookups walk the same team list and let the last match
 * win, so the team announced is the team replaced.
 */
#include "crosscountry/domain/workbookimport.h"

#include "common/core/numbers.h"
#include "common/sheets/reader.h"

#include <algorithm>

namespace dovrin::crosscountry {

std::optional<TeamWorkbook> readTeamWorkbook(const QString &path, QString *error, sheets::Reader::Error *code)
{
    sheets::Reader reader;
    // Must run while `reader` still holds the failure, since message and kind come from there.
    const auto failed = [&]() -> std::optional<TeamWorkbook> {
        if (error)
            *error = reader.error();
        if (code)
            *code = reader.errorCode();
        return std::nullopt;
    };
    if (!reader.open(path))
        return failed();
    TeamWorkbook book;
    book.naam = reader.text(5, 3);
    // An empty name is a result and not a failure: `error` and `code` stay untouched and hasTeam
    // stays false.
    if (book.naam.isEmpty())
        return book;
    book.hasTeam = true;
    book.afkort = reader.text(6, 3);
    for (int sheet : {kRaceMaleSheet, kRaceFemaleSheet}) {
        if (!reader.selectSheet(sheet))
            return failed();
        const QString ges = sheet == kRaceMaleSheet ? u"M"_qs : u"V"_qs;
        int count = 0;
        // A sheet with 40 used rows is read to row 40, one with 5000 to row 1000.
        const int last = std::min(kRaceLastAthleteRow, reader.lastRow());
        // An empty age ends the sheet.
        for (int r = kRaceFirstAthleteRow; r <= last && !reader.text(r, 2).isEmpty(); ++r, ++count)
            book.athletes.push_back({reader.text(r, 1), ges, reader.text(r, 2), reader.text(r, 3), reader.text(r, 4)});
        (sheet == kRaceMaleSheet ? book.males : book.females) = count;
    }
    return book;
}

StoredTeam storedTeamFor(RaceFile &file, const QString &afkort)
{
    db::Database &db = file.database();
    StoredTeam team;
    int number = 0;
    for (const db::race::TeamKey &k : db::race::teamKeys(db))
        if (k.afkort == afkort) {
            team.found = true;
            number = k.nommer.toInt();
            team.naam = k.naam;
        }
    if (team.found)
        team.athletes = db::race::athleteCountOfTeam(db, number);
    return team;
}

TeamImport importTeamAthletes(RaceFile &file, const TeamWorkbook &book)
{
    db::Database &db = file.database();
    // Opened before the old athletes are removed, so a failure while saving the new ones cannot
    // leave the team emptied.
    db::Transaction tx(db);
    TeamImport result;
    bool found = false;
    for (const db::race::TeamKey &k : db::race::teamKeys(db))
        if (k.afkort == book.afkort) {
            found = true;
            result.team = k.nommer.toInt();
        }
    if (found) {
        db::race::removeAthletesOfTeam(db, result.team);
    } else {
        result.team = db::race::nextTeamNumber(db);
        db::race::addTeam(db, book.naam, book.afkort, result.team);
        result.added = true;
    }
    QVector<Athlete> rows;
    rows.reserve(book.athletes.size());
    for (const WorkbookAthlete &w : book.athletes) {
        Athlete a;
        a.nommer = w.nommer;
        a.naam = w.naam;
        a.van = w.van;
        a.oud = leadingNumber(w.oud);
        a.ges = w.ges;
        // The team number comes from the race file, never from the workbook.
        a.span = result.team;
        rows.push_back(a);
    }
    file.saveAthletes(rows);
    tx.commit();
    result.athletes = int(rows.size());
    return result;
}

} // namespace dovrin::crosscountry
