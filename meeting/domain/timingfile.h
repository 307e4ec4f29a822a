#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace dovrin::meeting {

enum class TimingFormat { TimeTronix, Alge };

/// The file pattern of the file list for a format: "*.txt" or "*.dat".
QString timingFilePattern(TimingFormat f);

struct TimingRow {
    QString place;
    QString lane;
    QString time;
};

/// What a timing file holds: for Time Tronix the header's first, second and last fields
/// (heat name, wind, date and time), then the results in file order.
struct TimingFile {
    QString heading;
    QString wind;
    QString dateTime;
    std::vector<TimingRow> rows;
};

/// The text of a timing file: UTF-8 when it is valid UTF-8 (a byte-order mark is dropped),
/// otherwise Windows-1252.
QString decodeTimingText(const QByteArray &bytes);

/// Reads the results of a file's bytes. Lines end at "\n" or "\r\n"; reading stops at the first
/// empty line; any number of lines and fields is taken.
TimingFile parseTimingFile(const QByteArray &bytes, TimingFormat format);

/// Reads a file from disk; none when it cannot be read.
std::optional<TimingFile> readTimingFile(const QString &path, TimingFormat format, QString *error = nullptr);

} // namespace dovrin::meeting
