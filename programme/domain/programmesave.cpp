/*
 * Turns the edited programme grid into AtlD40 rows in two separate steps. checkProgramme converts
 * the grid row by row, collects the numbers of the rows it has to refuse, and writes nothing.
 * writeProgramme then replaces the whole table with the converted rows and tests nothing itself,
 * so the caller has to look at canSave() in between. Rows without an event do not block a save;
 * they are simply absent from what is written.
 */
#include "programme/domain/programmesave.h"

#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/db/database.h"
#include "common/db/fields.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/db/stores/tablerows.h"
#include "common/db/tablerewrite.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace dovrin::programme {

std::optional<QString> programmeTime(const QString &typed)
{
    if (QString(typed).remove(u':').trimmed().isEmpty())
        return u"00:00"_qs;
    // Blanks around the time are accepted and returned with it, so " 9:05" comes back unchanged;
    // "9:5" fails because the minutes need two digits.
    static const QRegularExpression clock(u"^\\s*(\\d{1,2}):(\\d{2})\\s*$"_qs);
    const auto m = clock.match(typed);
    if (!m.hasMatch() || m.captured(1).toInt() > 23 || m.captured(2).toInt() > 59)
        return std::nullopt;
    return typed;
}

ProgrammeSaveCheck checkProgramme(const ProgrammeRows &rows, Language l)
{
    // A row is reported for the first test it fails and then skipped: one with both an unknown
    // level and a bad time shows up in unknownLevel alone until the level is corrected.
    ProgrammeSaveCheck check;
    std::vector<int> storedRow; // the grid row of each stored row
    for (int r = 0; r < int(rows.size()); ++r) {
        const ProgrammeGridRow &row = rows[size_t(r)];
        ProgrammeRow s;
        s.TabVerw = leadingInt(row[ColTabVerw]);
        if (leadingNumber(row[ColTabVerw]) <= 0) {
            check.withoutEvent.push_back(r + 1);
            continue;
        }
        const std::optional<Level> level = levelOfCell(row[ColLevel], l);
        if (!level) {
            check.unknownLevel.push_back(r + 1);
            continue;
        }
        s.UFvlak = storedLevel(*level);
        // An empty number is stored as 1; anything else must be the whole number it reads as.
        const QString typedNumber = row[ColNo].trimmed();
        bool read = false;
        const double number = typedNumber.toDouble(&read);
        if (!typedNumber.isEmpty()
            && (!read || number != std::floor(number) || number < 0 || number > kMostItemNumber)) {
            check.badNumber.push_back(r + 1);
            continue;
        }
        // A typed 0 also becomes 1, so a row with 0 and a row with no number clash below when they
        // share day and sub.
        s.Nommer = number > 0 ? int(number) : 1;
        s.Sub = row[ColSub].isEmpty() ? u" "_qs : db::cutToLength(row[ColSub], 1);
        const std::optional<QString> time = programmeTime(row[ColTime]);
        if (!time) {
            check.badTime.push_back(r + 1);
            continue;
        }
        s.Tyd = *time;
        s.HE = row[ColHE] == u"H" ? u"H"_qs : u"E"_qs;
        s.Invoer = row[ColInvoer];
        s.Punt = db::cutToLength(row[ColWhere], 3).leftJustified(3, u' ');
        s.Wind = leadingNumber(row[ColWind]);
        // An empty day would store day 0, which no day list shows.
        const int day = leadingInt(row[ColDay]);
        s.Draws = row[ColDay].trimmed().isEmpty() || day <= 0 ? 1 : day;
        check.rows.push_back(std::move(s));
        // Runs parallel to check.rows, because skipped rows shift the positions: if grid row 2 is
        // refused, check.rows[1] is grid row 3.
        storedRow.push_back(r + 1);
    }
    // The pairs as they would be stored (an empty sub is stored as a blank), day by day: a programme
    // of several days may start its numbers again each day.
    std::map<std::tuple<int, int, QString>, std::vector<int>> byPair;
    for (size_t i = 0; i < check.rows.size(); ++i)
        byPair[{check.rows[i].Draws, check.rows[i].Nommer, check.rows[i].Sub.trimmed()}].push_back(storedRow[i]);
    for (auto &[pair, rows] : byPair)
        if (rows.size() > 1)
            check.sameNumber.push_back(std::move(rows));
    // The map yields the clashes by day and number; sorting puts them in grid order, so rows {4,
    // 6} come before {7, 8} whatever their numbers are.
    std::sort(check.sameNumber.begin(), check.sameNumber.end());
    return check;
}

int storedProgrammeCount(db::Database &meeting) { return int(db::rowCount(meeting, db::table::AtlD40)); }

void writeProgramme(db::Database &meeting, const std::vector<ProgrammeRow> &rows)
{
    db::rewriteTable(meeting, db::table::AtlD40, qsizetype(rows.size()), [&](db::Recordset &rs, qsizetype i) {
        const ProgrammeRow &s = rows[size_t(i)];
        rs.setValue(db::col::TabVerw, s.TabVerw);
        rs.setValue(db::col::UFvlak, s.UFvlak);
        rs.setValue(db::col::Nommer, s.Nommer);
        rs.setValue(db::col::Tyd, s.Tyd);
        rs.setValue(db::col::Punt, s.Punt);
        rs.setValue(db::col::Sub, s.Sub);
        rs.setValue(db::col::Invoer, s.Invoer);
        rs.setValue(db::col::HE, s.HE);
        rs.setValue(db::col::Wind, s.Wind);
        rs.setValue(db::col::Draws, s.Draws);
    });
}

} // namespace dovrin::programme
