#include "launcher/domain/conversion.h"

#include "launcher/domain/carriedtables.h"
#include "common/core/dates.h"
#include "common/core/paths.h"
#include "launcher/domain/datasets.h"
#include "common/db/database.h"
#include "common/db/schema/schema.h"
#include "common/db/filecopy.h"

namespace dovrin::launcher {

namespace {

Substitutes conversionValues(int entryState, const QDate &today)
{
    Substitutes s;
    if (entryState == kMeetingData) {
        s.set(u"AtlD00"_qs, u"Dae"_qs, 1);
        s.set(u"AtlD00"_qs, u"Datum2"_qs, storedDate(today));
        s.set(u"AtlD00"_qs, u"Datum3"_qs, storedDate(today));
        s.set(u"AtlD00"_qs, u"Tabel"_qs, 1);
    }
    for (const QString &table : {u"AtlD28"_qs, u"AtlD37"_qs}) {
        if (entryState == kMeetingData)
            s.set(table, u"Tvw"_qs, 0);
        s.set(table, u"PB1"_qs, u"0"_qs);
        s.set(table, u"PB2"_qs, u"0"_qs);
    }
    for (const QString &field : {u"Tracks"_qs, u"Athletes"_qs, u"Places"_qs, u"Times"_qs})
        s.set(u"AtlD40"_qs, field, 0);
    s.set(u"AtlD40"_qs, u"Draws"_qs, 1);
    return s;
}

} // namespace

ConversionResult convertOldDataSet(const QString &programFolder, const QString &sourcePath, int entryState,
                                   const QDate &today)
{
    ConversionResult result{entryState, {}, {}};
    const QString templ = findInFolder(programFolder, QLatin1String(schema::kTemplateFileName));
    const QString work = findInFolder(programFolder, QLatin1String(kWorkCopyName));
    // The work copy is replaced at the start, and the template is only ever read.
    if (sameFile(sourcePath, work) || sameFile(sourcePath, templ)) {
        result.detail = sourcePath;
        return result;
    }
    std::unique_ptr<db::Database> workCopy;
    try {
        {
            auto templateFile = db::Database::open(templ);
            db::copyDatabase(*templateFile, work);
        }
        workCopy = db::Database::open(work);
        {
            auto old = db::Database::open(sourcePath);
            db::Transaction tx(*workCopy);
            carryAll(*old, *workCopy, conversionValues(entryState, today));
            tx.commit();
        }
    } catch (const db::Error &e) {
        result.detail = e.detail();
        return result;
    }
    result.state = kWorkCopyComplete;
    result.savedAs = work;
    try {
        db::copyDatabase(*workCopy, sourcePath);
    } catch (const db::Error &e) {
        result.detail = e.detail();
        return result;
    }
    result.state = kConverted;
    result.savedAs = sourcePath;
    return result;
}

} // namespace dovrin::launcher
