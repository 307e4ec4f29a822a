#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace dovrin::launcher::ui {

/// The launcher's own fixed pictures, drawn by code.
enum class Picture {
    Track, ///< an athletics track seen from above: the default logo
    Stopwatch, ///< the splash and the main page
    DataSets, ///< the data-set and own-data frames
    Podium, ///< the main page beside the help button
};
QImage drawPicture(Picture picture, const QSize &size);

/// Makes Dummy.bmp in the program folder when it is missing; false when it is missing and cannot be made.
bool ensureDummyPicture(const QString &programFolder);

/// The logo file: Own.bmp when the program folder holds it as an ordinary file, else Dummy.bmp.
QString logoFile(const QString &programFolder);

} // namespace dovrin::launcher::ui
