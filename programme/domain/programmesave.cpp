#include "programme/domain/programmesave.h"

#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/db/database.h"
#include "common/db/fields.h"
#include "common/db/recordset.h"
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

int storedProgrammeCount(db::Database &meeting) { return int(db::rowCount(meeting, u"AtlD40"_qs)); }

void writeProgramme(db::Database &meeting, const std::vector<ProgrammeRow> &rows)
{
    db::rewriteTable(meeting, u"AtlD40"_qs, qsizetype(rows.size()), [&](db::Recordset &rs, qsizetype i) {
        const ProgrammeRow &s = rows[size_t(i)];
        rs.setValue(u"TabVerw"_qs, s.TabVerw);
        rs.setValue(u"UFvlak"_qs, s.UFvlak);
        rs.setValue(u"Nommer"_qs, s.Nommer);
        rs.setValue(u"Tyd"_qs, s.Tyd);
        rs.setValue(u"Punt"_qs, s.Punt);
        rs.setValue(u"Sub"_qs, s.Sub);
        rs.setValue(u"Invoer"_qs, s.Invoer);
        rs.setValue(u"HE"_qs, s.HE);
        rs.setValue(u"Wind"_qs, s.Wind);
        rs.setValue(u"Draws"_qs, s.Draws);
    });
}

} // namespace dovrin::programme
