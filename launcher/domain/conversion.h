#pragma once

#include <QDate>
#include <QString>

namespace dovrin::launcher {

struct ConversionResult {
    int state = 0; ///< the entry state on failure, 5 when the work copy is complete, 6 when converted
    QString savedAs; ///< the file that holds the converted data (the old file's path at 6, the work copy at 5)
    QString detail; ///< the data layer's text on failure
};

/// Converts a meeting file of the old layout: the template KvdNew.mdb is copied to the work copy
/// KvdWerk.mdb, the old file's data is carried into it in one transaction with the values the old
/// layout lacks, and the finished copy then replaces the old file by an atomic rename (the old file
/// is never deleted first). `entryState` is what the format check reached: at 1 (no Dae) the
/// conversion writes Dae, Datum2, Datum3, Tabel and Tvw itself.
ConversionResult convertOldDataSet(const QString &programFolder, const QString &sourcePath, int entryState,
                                   const QDate &today = QDate::currentDate());

} // namespace dovrin::launcher
