#include "launcher/domain/programlist.h"

#include "common/core/paths.h"
#include "common/db/recordset.h"

namespace dovrin::launcher {

QString ProgramList::moduleProgram(int place) const
{
    if (place < 0 || place >= int(rows.size()) || !rows[size_t(place)])
        return {};
    return rows[size_t(place)]->afrP;
}

ProgramList readProgramList(db::Database &programs)
{
    ProgramList list;
    db::Recordset rs(programs, db::Query(u"Prog"_qs).orderedBy(u"Orde"_qs));
    int place = 0;
    for (rs.moveFirst(); !rs.eof() && place <= kLastPlace; rs.moveNext(), ++place) {
        if (place >= kFirstSportPlace) {
            list.sports[size_t(place - kFirstSportPlace)] =
                SportCaption{rs.text(u"Afr"_qs), rs.text(u"AfrT"_qs), rs.text(u"Eng"_qs), rs.text(u"EngT"_qs)};
        } else if (place != kPointerPlace) {
            ProgramRow row;
            row.afr = rs.text(u"Afr"_qs);
            row.afrT = rs.text(u"AfrT"_qs);
            row.afrP = rs.text(u"AfrP"_qs);
            row.eng = rs.text(u"Eng"_qs);
            row.engT = rs.text(u"EngT"_qs);
            row.engP = rs.text(u"EngP"_qs);
            row.aktief = rs.value(u"Aktief"_qs);
            row.orde = int(rs.integer(u"Orde"_qs));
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
