#include "timingfile.h"

#include <QFile>
#include <QStringDecoder>

namespace dovrin::meeting {

QString timingFilePattern(TimingFormat f) { return f == TimingFormat::Alge ? u"*.dat"_qs : u"*.txt"_qs; }

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unused bytes map to themselves.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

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

QStringList readLines(const QByteArray &bytes)
{
    const QString text = decodeTimingText(bytes);
    QStringList lines;
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            break;
        lines.append(line);
    }
    return lines;
}

QString field(const QStringList &fields, int n) { return n <= fields.size() ? fields[n - 1] : QString(); }

} // namespace

QString decodeTimingText(const QByteArray &raw)
{
    QByteArray bytes = raw;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromCp1252(bytes);
}

TimingFile parseTimingFile(const QByteArray &bytes, TimingFormat format)
{
    TimingFile file;
    const QStringList lines = readLines(bytes);
    if (format == TimingFormat::TimeTronix) {
        if (!lines.isEmpty()) {
            const QStringList header = stripBlanks(lines[0]).split(u'\t');
            file.heading = stripBlanks(field(header, 1));
            file.wind = stripBlanks(field(header, 2));
            file.dateTime = header.size() > 1 ? stripBlanks(header.last()) : QString();
        }
        for (int i = 2; i < lines.size(); ++i) {
            const QStringList f = stripBlanks(lines[i]).split(u'\t');
            TimingRow row{stripBlanks(field(f, 1)), stripBlanks(field(f, 2)), stripBlanks(field(f, 3))};
            if (!row.place.isEmpty())
                file.rows.push_back(row);
        }
        return file;
    }
    int taken = 0;
    for (const QString &line : lines) {
        const QStringList f = stripBlanks(line).split(u'\t');
        QString time = field(f, 2).trimmed();
        if (time.size() <= 3)
            continue;
        qsizetype lead = 0;
        while (lead < time.size() && (time[lead] == u'0' || time[lead] == u':'))
            ++lead;
        if (lead < time.size())
            time = time.mid(lead);
        file.rows.push_back({QString::number(++taken), stripBlanks(field(f, 3)), time});
    }
    return file;
}

std::optional<TimingFile> readTimingFile(const QString &path, TimingFormat format, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (error)
            *error = f.errorString();
        return std::nullopt;
    }
    return parseTimingFile(bytes, format);
}

} // namespace dovrin::meeting
