/*
 * Turns the rows of Prog into a list addressed by place, and turns stored program names into
 * paths. A row's place is its position in the order of Orde, not the value of Orde itself.
 * readProgramList fills the list, moduleProgram looks up one name in it, and programPresent tests
 * the path that programFile builds.
 */
#include "launcher/domain/programlist.h"

#include "common/core/paths.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"

namespace dovrin::launcher {

QString ProgramList::moduleProgram(int place) const
{
    // A place outside the array and a place without a row both give an empty name, which
    // programFile refuses in turn.
    if (place < 0 || place >= int(rows.size()) || !rows[size_t(place)])
        return {};
    return rows[size_t(place)]->afrP;
}

ProgramList readProgramList(db::Database &programs)
{
    ProgramList list;
    db::Recordset rs(programs, db::Query(db::table::Prog).orderedBy(db::col::Orde));
    int place = 0;
    // Places are counted, so a row missing from the table moves each later row down by one place.
    for (rs.moveFirst(); !rs.eof() && place <= kLastPlace; rs.moveNext(), ++place) {
        // Place 16 fills sport button 0 and place 27 fills button 11.
        if (place >= kFirstSportPlace) {
            list.sports[size_t(place - kFirstSportPlace)] = SportCaption{rs.text(db::col::Afr), rs.text(db::col::AfrT),
                                                                         rs.text(db::col::Eng), rs.text(db::col::EngT)};
        } else if (place != kPointerPlace) {
            ProgramRow row;
            row.afr = rs.text(db::col::Afr);
            row.afrT = rs.text(db::col::AfrT);
            row.afrP = rs.text(db::col::AfrP);
            row.eng = rs.text(db::col::Eng);
            row.engT = rs.text(db::col::EngT);
            row.engP = rs.text(db::col::EngP);
            row.aktief = rs.value(db::col::Aktief);
            row.orde = int(rs.integer(db::col::Orde));
            list.rows[size_t(place)] = row;
        }
    }
    return list;
}

QString otherSportProgram(int index) { return u"ZAV"_qs + QString::number(8 + index) + u".exe"_qs; }

QString programFile(const QString &programFolder, const QString &storedName)
{
    QString name = storedName.trimmed();
    if (!isSafeFileName(name))
        return {};
#ifdef Q_OS_WIN
    if (!name.endsWith(u".exe"_qs, Qt::CaseInsensitive))
        name += u".exe"_qs;
#else
    // "ZAV8.exe" becomes "ZAV8" here. A stored name of just ".exe" becomes empty, which the test
    // below catches.
    if (name.endsWith(u".exe"_qs, Qt::CaseInsensitive))
        name.chop(4);
#endif
    if (name.isEmpty())
        return {};
    return findInFolder(programFolder, name);
}

bool programPresent(const QString &programFolder, const QString &storedName)
{
    const QString path = programFile(programFolder, storedName);
    return !path.isEmpty() && isOrdinaryFile(path);
}

} // namespace dovrin::launcher
