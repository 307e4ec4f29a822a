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

namespace dovrin::programme {

std::optional<QString> programmeTime(const QString &typed)
{
    if (QString(typed).remove(u':').trimmed().isEmpty())
        return u"00:00"_qs;
    static const QRegularExpression clock(u"^\\s*(\\d{1,2}):(\\d{2})\\s*$"_qs);
    const auto m = clock.match(typed);
    if (!m.hasMatch() || m.captured(1).toInt() > 23 || m.captured(2).toInt() > 59)
        return std::nullopt;
    return typed;
}

ProgrammeSaveCheck checkProgramme(const ProgrammeRows &rows, Language l)
{
    ProgrammeSaveCheck check;
    for (int r = 0; r < int(rows.size()); ++r) {
        const ProgrammeGridRow &row = rows[size_t(r)];
        ProgrammeRow s;
        s.TabVerw = leadingInt(row[ColTabVerw]);
        if (leadingNumber(row[ColTabVerw]) <= 0) {
            check.withoutEvent.push_back(r + 1);
            continue;
        }
        const int level = levelOfCell(row[ColLevel], l);
        if (level < 0) {
            check.unknownLevel.push_back(r + 1);
            continue;
        }
        s.UFvlak = level;
        const double number = leadingNumber(row[ColNo]);
        s.Nommer = number > 0 ? leadingInt(row[ColNo]) : 1;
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
    }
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
