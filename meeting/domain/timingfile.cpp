/*
 * Reads result files of timing equipment into rows of place, lane and time, and refuses a file
 * that does not have the expected shape. The overloads for a path and for bytes both end in the
 * one that takes a device. That one collects raw lines within the size limits, settles one
 * encoding for the whole file, checks line lengths and control characters, and only then splits
 * fields by format. The first line that does not fit ends the reading, so a caller gets a whole
 * result or a problem, not part of a file.
 */
#include "meeting/domain/timingfile.h"

#include "common/points/performancereader.h"

#include <QBuffer>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace dovrin::meeting {

QString timingFilePattern(TimingFormat f) { return f == TimingFormat::Alge ? u"*.dat"_qs : u"*.txt"_qs; }

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unused bytes map to themselves.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Cannot fail, as each byte gives exactly one character: 0x80 takes entry 0, U+20AC. The unused
// bytes come out as control characters, which hasControl then rejects.
QString fromCp1252(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        out.append(b >= 0x80 && b < 0xA0 ? QChar(kCp1252High[b - 0x80]) : QChar(b));
    }
    return out;
}

// Blanks only: a tab ends a field and must survive the stripping of a line.
QString stripBlanks(const QString &s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == u' ')
        ++a;
    while (b > a && s[b - 1] == u' ')
        --b;
    return s.mid(a, b - a);
}

// Fields count from 1. A line with too few fields gives an empty string, so callers can read
// optional fields without checking the size first.
QString field(const QStringList &fields, int n) { return n <= fields.size() ? fields[n - 1] : QString(); }

std::optional<QString> strictUtf8(const QByteArray &bytes)
{
    // Stateless makes a multi-byte character cut off at the end of the bytes count as an error,
    // instead of being held back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

// Without this, a file that falls back to Windows-1252 would start its first field with three
// stray characters.
QByteArray withoutByteOrderMark(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return bytes;
}

// The tab is left out because it separates fields. U+FFFD is included since it marks text that
// could not be decoded.
bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t') || (u >= 0x7F && u < 0xA0) || u == 0xFFFD;
}

bool hasControl(const QString &line) { return std::any_of(line.cbegin(), line.cend(), isControl); }

// Takes only the digits 0 to 9, without sign or blanks; the length limit counts leading zeros too.
bool isWhole(const QString &s, int maxDigits)
{
    return !s.isEmpty() && s.size() <= maxDigits
        && std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// "DNF", "DQ", "DNS": what timing equipment writes where there is no place or time.
bool isCode(const QString &s)
{
    return !s.isEmpty() && s.size() <= 4
        && std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.unicode() < 0x80 && c.isLetter(); });
}

// A reading flagged as empty is not a time, even when the reader reports no error.
bool isTime(const QString &s)
{
    const points::TypedPerformance p = points::readPerformance(s, points::Measure::Time);
    return p.ok() && !p.empty;
}

struct RawLines {
    std::vector<QByteArray> lines;
    TimingFileProblem problem;
};

// Lines up to the first empty one, each read only as far as the limit allows.
RawLines readRawLines(QIODevice &in)
{
    RawLines out;
    // A sequential device has no size to ask beforehand, so the running total in the loop enforces
    // the same limit there.
    if (!in.isSequential() && in.size() > kTimingFileMaxBytes) {
        out.problem.kind = TimingFileProblem::Kind::TooLarge;
        return out;
    }
    // A character takes at most four bytes of UTF-8; the decoded line is measured again.
    const qint64 lineBytes = 4 * qint64(kTimingLineMaxChars) + 2;
    qint64 total = 0;
    while (!in.atEnd()) {
        // The allowance includes "\r\n", and one byte more is requested to tell a full line from a
        // longer one: a limit of 10 characters would give 42 bytes and a read of at most 43.
        QByteArray line = in.readLine(lineBytes + 1);
        if (line.isEmpty())
            break; // a read error: what was read so far is judged
        total += line.size();
        if (total > kTimingFileMaxBytes) {
            out.problem.kind = TimingFileProblem::Kind::TooLarge;
            return out;
        }
        const bool ended = line.endsWith('\n');
        // A last line without a newline is accepted; an unfinished line with more data behind it
        // has passed the limit.
        if (!ended && !in.atEnd()) {
            out.problem = {TimingFileProblem::Kind::LineTooLong, int(out.lines.size()) + 1, {}, {}};
            out.problem.lineText = QString::fromLatin1(line.left(60));
            return out;
        }
        if (ended)
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        // Blanks and tabs alone count as empty too, and whatever follows such a line is not read.
        if (line.trimmed().isEmpty())
            break;
        out.lines.push_back(line);
    }
    return out;
}

QString shownLine(const QString &line)
{
    QString shown = line.left(60);
    for (QChar &c : shown)
        if (isControl(c) || c == u'\t')
            c = u' ';
    return shown;
}

} // namespace

std::optional<TimingFile> readTimingFile(QIODevice &in, TimingFormat format, TimingFileProblem *problem)
{
    TimingFileProblem none;
    TimingFileProblem &p = problem ? *problem : none;
    // Resets the caller's problem, so that one reused from an earlier file does not show an old
    // refusal after a success.
    p = {};
    RawLines raw = readRawLines(in);
    if (raw.problem.kind != TimingFileProblem::Kind::None) {
        p = raw.problem;
        p.lineText = shownLine(p.lineText);
        return std::nullopt;
    }
    // One encoding for the whole file, as the equipment wrote it.
    if (!raw.lines.empty())
        raw.lines.front() = withoutByteOrderMark(raw.lines.front());
    // One line that is not valid UTF-8 moves the whole file to Windows-1252; a lone 0xE9 for "é"
    // is enough.
    bool utf8 = true;
    for (const QByteArray &l : raw.lines)
        utf8 = utf8 && strictUtf8(l).has_value();
    QStringList lines;
    for (const QByteArray &l : raw.lines)
        lines << (utf8 ? QString::fromUtf8(l) : fromCp1252(l));

    // Takes the index from 0 and reports the line from 1; the index must lie within `lines`.
    const auto refuse = [&](TimingFileProblem::Kind kind, int index) -> std::optional<TimingFile> {
        p.kind = kind;
        p.line = index + 1;
        p.lineText = shownLine(lines[index]);
        return std::nullopt;
    };
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].size() > kTimingLineMaxChars)
            return refuse(TimingFileProblem::Kind::LineTooLong, i);
        if (hasControl(lines[i]))
            return refuse(TimingFileProblem::Kind::NotTheFormat, i);
    }

    TimingFile file;
    if (format == TimingFormat::TimeTronix) {
        if (!lines.isEmpty()) {
            const QStringList header = stripBlanks(lines[0]).split(u'\t');
            file.heading = stripBlanks(field(header, 1));
            file.wind = stripBlanks(field(header, 2));
            file.dateTime = header.size() > 1 ? stripBlanks(header.last()) : QString();
        }
        // The first two lines are not result rows: the header was taken above, and the second is
        // passed over without a check of its fields.
        for (int i = 2; i < lines.size(); ++i) {
            // Stripping blanks only keeps a leading tab, so a tab, "4", a tab and "10.95" still
            // read as an empty place, lane 4 and that time.
            const QString line = stripBlanks(lines[i]);
            const QStringList f = line.split(u'\t');
            TimingRow row{stripBlanks(field(f, 1)), stripBlanks(field(f, 2)), stripBlanks(field(f, 3))};
            const bool shaped = f.size() >= 2 && (row.place.isEmpty() || isWhole(row.place, 4) || isCode(row.place))
                && (row.lane.isEmpty() || isWhole(row.lane, 3))
                && (row.time.isEmpty() || isCode(row.time) || isTime(row.time));
            if (!shaped)
                return refuse(TimingFileProblem::Kind::NotTheFormat, i);
            // A row without a place fits the format but is left out of the results.
            if (!row.place.isEmpty())
                file.rows.push_back(row);
        }
    } else {
        // Places are not read in this branch but counted from the file's order: a time, "DNF" and
        // another time give places 1 and 2, with no row for the middle line.
        int taken = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList f = stripBlanks(lines[i]).split(u'\t');
            QString time = field(f, 2).trimmed();
            const QString lane = stripBlanks(field(f, 3));
            if (f.size() < 2 || !(lane.isEmpty() || isWhole(lane, 3)))
                return refuse(TimingFileProblem::Kind::NotTheFormat, i);
            if (time.size() <= 3)
                continue; // "DNF" and the like: no time, no place
            // Drops leading zeros and colons before the time is read: "00:01:02.35" becomes
            // "1:02.35". A text of nothing but zeros and colons is kept whole, as nothing would
            // remain of it.
            qsizetype lead = 0;
            while (lead < time.size() && (time[lead] == u'0' || time[lead] == u':'))
                ++lead;
            if (lead < time.size())
                time = time.mid(lead);
            if (!isTime(time))
                return refuse(TimingFileProblem::Kind::NotTheFormat, i);
            file.rows.push_back({QString::number(++taken), lane, time});
        }
    }
    if (file.rows.empty()) {
        p.kind = TimingFileProblem::Kind::NoResults;
        return std::nullopt;
    }
    return file;
}

std::optional<TimingFile> parseTimingFile(const QByteArray &bytes, TimingFormat format, TimingFileProblem *problem)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readTimingFile(buffer, format, problem);
}

std::optional<TimingFile> readTimingFile(const QString &path, TimingFormat format, TimingFileProblem *problem)
{
    QFile f(path);
    // Opened without text mode, so a "\r" before the newline reaches readRawLines, which removes
    // it.
    if (!f.open(QIODevice::ReadOnly)) {
        if (problem)
            *problem = {TimingFileProblem::Kind::CannotRead, 0, {}, f.errorString()};
        return std::nullopt;
    }
    auto file = readTimingFile(f, format, problem);
    // Reading lines treats a device error as the end of the data, so the rows may look complete.
    // Asking the file afterwards discards them and replaces any problem found in the partial text.
    if (f.error() != QFileDevice::NoError) {
        if (problem)
            *problem = {TimingFileProblem::Kind::CannotRead, 0, {}, f.errorString()};
        return std::nullopt;
    }
    return file;
}

} // namespace dovrin::meeting
