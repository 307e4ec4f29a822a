/*
 * Converts an old meeting file by way of a work copy. The template is copied to the work copy, the
 * old data is carried into that, and the result is copied over the old file, which this code does
 * not write to before then. The state in the result rises only after a stage has succeeded, so a
 * failure returns the last one reached.
 */
#include "launcher/domain/conversion.h"

#include "common/db/schema/names.h"
#include "launcher/domain/carriedtables.h"
#include "common/core/dates.h"
#include "common/core/paths.h"
#include "launcher/domain/datasets.h"
#include "common/db/database.h"
#include "common/db/schema/schema.h"
#include "common/db/filecopy.h"

namespace dovrin::launcher {

namespace {

// These values replace the source's even where it has its own. PB1, PB2 and the five AtlD40 fields
// are set for every entry state; Dae, Datum2, Datum3, Tabel and Tvw only at kMeetingData, and
// otherwise they are read from the old file.
Substitutes conversionValues(int entryState, const QDate &today)
{
    Substitutes s;
    if (entryState == kMeetingData) {
        s.set(db::table::AtlD00, db::col::Dae, 1);
        s.set(db::table::AtlD00, db::col::Datum2, storedDate(today));
        s.set(db::table::AtlD00, db::col::Datum3, storedDate(today));
        s.set(db::table::AtlD00, db::col::Tabel, 1);
    }
    for (const QString table : {db::table::AtlD28, db::table::AtlD37}) {
        if (entryState == kMeetingData)
            s.set(table, db::col::Tvw, 0);
        s.set(table, db::col::PB1, u"0"_qs);
        s.set(table, db::col::PB2, u"0"_qs);
    }
    for (const QString field : {db::col::Tracks, db::col::Athletes, db::col::Places, db::col::Times})
        s.set(db::table::AtlD40, field, 0);
    s.set(db::table::AtlD40, db::col::Draws, 1);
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
        // There is no data layer error in this case, so detail carries the refused path.
        result.detail = sourcePath;
        return result;
    }
    std::unique_ptr<db::Database> workCopy;
    try {
        {
            // The inner block closes the template before the work copy is opened.
            auto templateFile = db::Database::open(templ);
            db::copyDatabase(*templateFile, work);
        }
        workCopy = db::Database::open(work);
        {
            // The old file and the transaction end with this block, so the old file is closed
            // before the last copy replaces it.
            auto old = db::Database::open(sourcePath);
            db::Transaction tx(*workCopy);
            carryAll(*old, *workCopy, conversionValues(entryState, today));
            tx.commit();
        }
    } catch (const db::Error &e) {
        result.detail = e.detail();
        return result;
    }
    // If the last copy fails, the result keeps this state and path, and the caller can still find
    // the converted data in the work copy.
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
