#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QIODevice;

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

/// Files from timing equipment are a few kilobytes; anything far beyond is not one.
constexpr qint64 kTimingFileMaxBytes = 10 * 1024 * 1024;
constexpr int kTimingLineMaxChars = 4000;

/// Why a timing file was refused; nothing of it is taken then.
struct TimingFileProblem {
    enum class Kind {
        None,
        CannotRead, ///< it could not be opened or read (detail says why)
        TooLarge, ///< larger than kTimingFileMaxBytes
        LineTooLong, ///< a line longer than kTimingLineMaxChars
        NotTheFormat, ///< a line that the chosen make does not write
        NoResults, ///< not one result line (an empty or cut-off file)
    } kind = Kind::None;
    int line = 0; ///< the first bad line, from 1; 0 when no one line is to blame
    QString lineText; ///< that line, control characters shown as blanks, at most 60 characters
    QString detail;
};

/// Reads the results of a timing file: UTF-8 when it is valid UTF-8 (a byte-order mark is
/// dropped), otherwise Windows-1252. Lines end at "\n" or "\r\n"; reading stops at the first
/// empty line. A Time Tronix file is a header line, a line of headings and result lines of place,
/// lane and time separated by tabs; an Alge file holds only result lines whose second field is
/// the time and third the lane. A file with a line of another shape, or no result line, is
/// refused whole; so is a line or file beyond the limits above, before it is read whole.
std::optional<TimingFile> readTimingFile(QIODevice &in, TimingFormat format, TimingFileProblem *problem = nullptr);
std::optional<TimingFile> parseTimingFile(const QByteArray &bytes, TimingFormat format,
                                          TimingFileProblem *problem = nullptr);
std::optional<TimingFile> readTimingFile(const QString &path, TimingFormat format,
                                         TimingFileProblem *problem = nullptr);

} // namespace dovrin::meeting
