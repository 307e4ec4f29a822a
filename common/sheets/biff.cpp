#include "common/sheets/biff.h"

#include <cstring>
#include <optional>

namespace dovrin::sheets::biff {

namespace {

quint16 u16(const QByteArray &b, qsizetype at) { return quint16(uchar(b[at]) | uchar(b[at + 1]) << 8); }

quint32 u32(const QByteArray &b, qsizetype at)
{
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 | quint32(uchar(b[at + 2])) << 16
        | quint32(uchar(b[at + 3])) << 24;
}

double f64(const QByteArray &b, qsizetype at)
{
    quint64 bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = bits << 8 | uchar(b[at + i]);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

double rkValue(quint32 rk)
{
    double d;
    if (rk & 0x02) {
        d = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&d, &bits, sizeof d);
    }
    return rk & 0x01 ? d / 100 : d;
}

QString errorName(int code)
{
    switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    case 0x2A: return QStringLiteral("#N/A");
    default: return QStringLiteral("#ERR");
    }
}

constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FreeSector = 0xFFFFFFFF;

/// The streams of a compound file, as far as a workbook needs them.
class CompoundFile {
public:
    bool open(const QByteArray &file)
    {
        m_file = &file;
        if (file.size() < 512)
            return false;
        const int shift = u16(file, 0x1E);
        if (shift != 9 && shift != 12)
            return false;
        m_sector = qsizetype(1) << shift;
        const int miniShift = u16(file, 0x20);
        if (miniShift != 6)
            return false;
        m_miniCutoff = u32(file, 0x38);
        const quint32 fatSectors = u32(file, 0x2C);
        m_sectors = quint32((file.size() + m_sector - 1) / m_sector); // at most, header included
        if (fatSectors > m_sectors)
            return false;

        // The sector allocation table: its sectors are listed in the header and in a chain of further lists.
        QList<quint32> fatList;
        for (int i = 0; i < 109 && quint32(fatList.size()) < fatSectors; ++i)
            fatList << u32(file, 0x4C + i * 4);
        quint32 difat = u32(file, 0x44);
        for (quint32 guard = 0; quint32(fatList.size()) < fatSectors && difat < EndOfChain; ++guard) {
            if (guard > m_sectors || !inFile(difat))
                return false;
            const qsizetype at = offset(difat);
            const int perSector = int(m_sector / 4) - 1;
            for (int i = 0; i < perSector && quint32(fatList.size()) < fatSectors; ++i)
                fatList << u32(file, at + i * 4);
            difat = u32(file, at + perSector * 4);
        }
        if (quint32(fatList.size()) < fatSectors)
            return false;
        m_fat.reserve(qsizetype(fatSectors) * (m_sector / 4));
        for (quint32 s : fatList) {
            if (!inFile(s))
                return false;
            const qsizetype at = offset(s);
            for (qsizetype i = 0; i < m_sector / 4; ++i)
                m_fat << u32(file, at + i * 4);
        }

        const auto directory = chain(u32(file, 0x30));
        if (!directory)
            return false;
        m_directory = *directory;
        if (m_directory.size() < 128)
            return false;
        // The root entry holds the small streams in sectors of 64 bytes.
        const auto mini = chain(u32(m_directory, 0x74));
        const auto miniFat = chain(u32(file, 0x3C));
        if (mini)
            m_mini = *mini;
        if (miniFat)
            for (qsizetype i = 0; i + 4 <= miniFat->size(); i += 4)
                m_miniFat << u32(*miniFat, i);
        return true;
    }

    /// Where the directory entry of the stream of that name in the root storage stands; -1 when missing.
    qsizetype entryOf(const QString &name) const
    {
        for (qsizetype at = 0; at + 128 <= m_directory.size(); at += 128) {
            const int length = u16(m_directory, at + 0x40);
            if (m_directory[at + 0x42] != 2 || length < 2 || length > 64)
                continue;
            const QString entry =
                QString::fromUtf16(reinterpret_cast<const char16_t *>(m_directory.constData() + at), length / 2 - 1);
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return at;
        }
        return -1;
    }

    /// The stream of that name in the root storage; nullopt when missing or unreadable.
    std::optional<QByteArray> stream(const QString &name, bool *found) const
    {
        const qsizetype at = entryOf(name);
        *found = at >= 0;
        if (at >= 0) {
            const quint32 start = u32(m_directory, at + 0x74);
            const quint32 size = u32(m_directory, at + 0x78);
            std::optional<QByteArray> data = size < m_miniCutoff ? miniChain(start) : chain(start);
            if (!data || data->size() < qsizetype(size))
                return std::nullopt;
            data->truncate(size);
            return data;
        }
        return std::nullopt;
    }

private:
    bool inFile(quint32 s) const { return s < EndOfChain && offset(s) + m_sector <= m_file->size(); }
    qsizetype offset(quint32 s) const { return (qsizetype(s) + 1) * m_sector; }

    std::optional<QByteArray> chain(quint32 s) const
    {
        QByteArray out;
        for (quint32 guard = 0; s != EndOfChain; ++guard) {
            if (guard > m_sectors || !inFile(s) || s >= quint32(m_fat.size()))
                return std::nullopt;
            out.append(m_file->constData() + offset(s), m_sector);
            s = m_fat[s];
        }
        return out;
    }

    std::optional<QByteArray> miniChain(quint32 s) const
    {
        QByteArray out;
        for (quint32 guard = 0; s != EndOfChain; ++guard) {
            const qsizetype at = qsizetype(s) * 64;
            if (guard > quint32(m_miniFat.size()) || s >= quint32(m_miniFat.size()) || at + 64 > m_mini.size())
                return std::nullopt;
            out.append(m_mini.constData() + at, 64);
            s = m_miniFat[s];
        }
        return out;
    }

    const QByteArray *m_file = nullptr;
    qsizetype m_sector = 512;
    quint32 m_sectors = 0;
    quint32 m_miniCutoff = 4096;
    QList<quint32> m_fat, m_miniFat;
    QByteArray m_directory, m_mini;
};

/// The records of a workbook stream, one at a time.
struct Records {
    Records(const QByteArray &stream, qsizetype from = 0) : s(stream), at(from) { }
    const QByteArray &s;
    qsizetype at = 0;
    quint16 type = 0;
    QByteArray data;

    bool next()
    {
        if (at + 4 > s.size())
            return false;
        type = u16(s, at);
        const quint16 length = u16(s, at + 2);
        if (at + 4 + length > s.size())
            return false;
        data = s.mid(at + 4, length);
        at += 4 + length;
        return true;
    }
    /// The type of the record after the current one, 0 at the end.
    quint16 peek() const { return at + 4 <= s.size() ? u16(s, at) : 0; }
};

constexpr quint16 Continue = 0x003C;

/// Reads the unicode strings of a record and the CONTINUE records after it, where a string's
/// characters may go on with a new flags byte.
class StringReader {
public:
    StringReader(Records &records, QByteArray first) : m_records(records), m_data(std::move(first)) { }

    bool skip(qsizetype n)
    {
        while (n > 0) {
            if (m_at >= m_data.size() && !nextPart())
                return false;
            const qsizetype step = std::min(n, m_data.size() - m_at);
            m_at += step;
            n -= step;
        }
        return true;
    }
    std::optional<quint32> number(int bytes)
    {
        if (m_at >= m_data.size() && !nextPart())
            return std::nullopt;
        if (m_at + bytes > m_data.size())
            return std::nullopt;
        const quint32 v = bytes == 1 ? uchar(m_data[m_at]) : bytes == 2 ? u16(m_data, m_at) : u32(m_data, m_at);
        m_at += bytes;
        return v;
    }
    /// A string whose character count takes `countBytes` bytes (2, or 1 for sheet names).
    std::optional<QString> string(int countBytes)
    {
        const auto count = number(countBytes);
        const auto flags = count ? number(1) : std::nullopt;
        if (!flags)
            return std::nullopt;
        quint32 runs = 0, extra = 0;
        if (*flags & 0x08) {
            const auto r = number(2);
            if (!r)
                return std::nullopt;
            runs = *r;
        }
        if (*flags & 0x04) {
            const auto e = number(4);
            if (!e)
                return std::nullopt;
            extra = *e;
        }
        bool wide = *flags & 0x01;
        QString text;
        text.reserve(qsizetype(*count));
        quint32 left = *count;
        while (left > 0) {
            if (m_at >= m_data.size()) {
                // The characters go on in the next record, which starts with its own flags byte.
                if (!nextPart() || m_at >= m_data.size())
                    return std::nullopt;
                wide = uchar(m_data[m_at++]) & 0x01;
            }
            const qsizetype width = wide ? 2 : 1;
            const quint32 here = quint32(std::min<qsizetype>(left, (m_data.size() - m_at) / width));
            if (here == 0)
                return std::nullopt;
            for (quint32 i = 0; i < here; ++i)
                text += wide ? QChar(u16(m_data, m_at + qsizetype(i) * 2)) : QChar(uchar(m_data[m_at + qsizetype(i)]));
            m_at += qsizetype(here) * width;
            left -= here;
        }
        if (!skip(qsizetype(runs) * 4 + extra))
            return std::nullopt;
        return text;
    }

private:
    bool nextPart()
    {
        if (m_records.peek() != Continue || !m_records.next())
            return false;
        m_data = m_records.data;
        m_at = 0;
        return true;
    }

    Records &m_records;
    QByteArray m_data;
    qsizetype m_at = 0;
};

constexpr quint16 Bof = 0x0809, Eof = 0x000A, FilePass = 0x002F, DateMode = 0x0022, Format = 0x041E, Xf = 0x00E0,
                  BoundSheet = 0x0085, Sst = 0x00FC, Dimensions = 0x0200, Number = 0x0203, Rk = 0x027E, MulRk = 0x00BD,
                  LabelSst = 0x00FD, Label = 0x0204, RString = 0x00D6, BoolErr = 0x0205, Formula = 0x0006,
                  String = 0x0207, SharedFormula = 0x04BC, Array = 0x0221, Table = 0x0236;

} // namespace

Status Workbook::fail(Status s, const QString &why) const
{
    m_error = why;
    return s;
}

Status Workbook::open(const QByteArray &file)
{
    CompoundFile cf;
    if (!cf.open(file))
        return fail(Status::Damaged, QStringLiteral("the compound file cannot be read"));
    bool found = false;
    std::optional<QByteArray> stream = cf.stream(QStringLiteral("Workbook"), &found);
    if (!found) {
        // A password-protected .xlsx is a compound file holding the package encrypted.
        if (cf.entryOf(QStringLiteral("EncryptedPackage")) >= 0)
            return fail(Status::Encrypted, QStringLiteral("the workbook is protected by a password"));
        return fail(Status::NotBiff8, QStringLiteral("no workbook stream of the current version"));
    }
    if (!stream)
        return fail(Status::Damaged, QStringLiteral("the workbook stream cannot be read"));
    m_stream = std::move(*stream);

    Records r{m_stream};
    if (!r.next() || r.type != Bof || r.data.size() < 4)
        return fail(Status::Damaged, QStringLiteral("the workbook stream does not begin a workbook"));
    if (u16(r.data, 0) != 0x0600)
        return fail(Status::NotBiff8, QStringLiteral("a workbook of an older version"));
    while (r.next() && r.type != Eof) {
        const QByteArray &d = r.data;
        switch (r.type) {
        case FilePass: return fail(Status::Encrypted, QStringLiteral("the workbook is protected by a password"));
        case DateMode:
            if (d.size() >= 2)
                m_date1904 = u16(d, 0) == 1;
            break;
        case Format: {
            if (d.size() < 2)
                break;
            StringReader s(r, d);
            const auto id = s.number(2);
            if (const auto code = id ? s.string(2) : std::nullopt)
                m_formats.insert(int(*id), *code);
            break;
        }
        case Xf:
            if (d.size() >= 4)
                m_xfFormats << u16(d, 2);
            break;
        case BoundSheet: {
            if (d.size() < 8)
                break;
            StringReader s(r, d);
            const auto position = s.number(4);
            const auto state = position ? s.number(1) : std::nullopt;
            const auto kind = state ? s.number(1) : std::nullopt;
            const auto name = kind ? s.string(1) : std::nullopt;
            if (!name)
                return fail(Status::Damaged, QStringLiteral("a worksheet entry is damaged"));
            if (*kind == 0) { // a worksheet; charts and macro sheets hold no cells to read
                m_names << *name;
                m_offsets << *position;
            }
            break;
        }
        case Sst: {
            if (d.size() < 8)
                return fail(Status::Damaged, QStringLiteral("the shared strings are damaged"));
            StringReader s(r, d);
            s.skip(4);
            const quint32 unique = *s.number(4);
            // Each string takes three bytes at least: a stated count beyond that is a lie.
            if (qint64(unique) * 3 > m_stream.size())
                return fail(Status::Damaged, QStringLiteral("the shared strings are damaged"));
            m_strings.reserve(qsizetype(unique));
            for (quint32 i = 0; i < unique; ++i) {
                const auto text = s.string(2);
                if (!text)
                    return fail(Status::Damaged, QStringLiteral("the shared strings are damaged"));
                m_strings << *text;
            }
            break;
        }
        default: break;
        }
    }
    if (r.type != Eof)
        return fail(Status::Damaged, QStringLiteral("the workbook stream ends too early"));
    return Status::Ok;
}

Status Workbook::readSheet(int index, qint64 maxCells, const std::function<bool(const Cell &)> &put) const
{
    if (index < 0 || index >= m_offsets.size())
        return fail(Status::Damaged, QStringLiteral("no such worksheet"));
    Records r{m_stream, qsizetype(m_offsets[index])};
    if (!r.next() || r.type != Bof || r.data.size() < 4 || u16(r.data, 0) != 0x0600)
        return fail(Status::Damaged, QStringLiteral("the worksheet does not begin where the workbook says"));
    const auto format = [this](quint16 xf) { return xf < m_xfFormats.size() ? m_xfFormats[xf] : 0; };
    Cell cell;
    const auto hand = [&](int row, int col) {
        cell.row = row;
        cell.col = col;
        return put(cell);
    };
    const auto tooLarge = [this] { return fail(Status::TooLarge, QStringLiteral("the worksheet has too many cells")); };
    while (r.next() && r.type != Eof) {
        const QByteArray &d = r.data;
        const auto rowCol = [&](int min) { return d.size() >= min; };
        switch (r.type) {
        case Dimensions:
            if (d.size() >= 12) {
                const qint64 rows = qint64(u32(d, 4)) - u32(d, 0), cols = qint64(u16(d, 10)) - u16(d, 8);
                if (rows > 0 && cols > 0 && rows * cols > maxCells)
                    return tooLarge();
            }
            break;
        case Number:
            if (!rowCol(14))
                break;
            cell.kind = Cell::Kind::Number;
            cell.number = f64(d, 6);
            cell.format = format(u16(d, 4));
            if (!hand(u16(d, 0), u16(d, 2)))
                return tooLarge();
            break;
        case Rk:
            if (!rowCol(10))
                break;
            cell.kind = Cell::Kind::Number;
            cell.number = rkValue(u32(d, 6));
            cell.format = format(u16(d, 4));
            if (!hand(u16(d, 0), u16(d, 2)))
                return tooLarge();
            break;
        case MulRk: {
            if (!rowCol(6))
                break;
            const int row = u16(d, 0), first = u16(d, 2);
            const int count = int((d.size() - 6) / 6);
            for (int i = 0; i < count; ++i) {
                cell.kind = Cell::Kind::Number;
                cell.format = format(u16(d, 4 + i * 6));
                cell.number = rkValue(u32(d, 6 + i * 6));
                if (!hand(row, first + i))
                    return tooLarge();
            }
            break;
        }
        case LabelSst: {
            if (!rowCol(10))
                break;
            const quint32 i = u32(d, 6);
            if (i >= quint32(m_strings.size()))
                return fail(Status::Damaged, QStringLiteral("a cell names a missing string"));
            cell.kind = Cell::Kind::Text;
            cell.text = m_strings[i];
            if (!hand(u16(d, 0), u16(d, 2)))
                return tooLarge();
            break;
        }
        case Label:
        case RString: {
            if (!rowCol(9))
                break;
            StringReader s(r, d);
            s.skip(6);
            const auto text = s.string(2);
            if (!text)
                return fail(Status::Damaged, QStringLiteral("a text cell is damaged"));
            cell.kind = Cell::Kind::Text;
            cell.text = *text;
            if (!hand(u16(d, 0), u16(d, 2)))
                return tooLarge();
            break;
        }
        case BoolErr:
            if (!rowCol(8))
                break;
            if (d[7]) {
                cell.kind = Cell::Kind::Error;
                cell.text = errorName(uchar(d[6]));
            } else {
                cell.kind = Cell::Kind::Bool;
                cell.number = uchar(d[6]) ? 1 : 0;
            }
            if (!hand(u16(d, 0), u16(d, 2)))
                return tooLarge();
            break;
        case Formula: {
            if (!rowCol(20))
                break;
            const int row = u16(d, 0), col = u16(d, 2);
            if (uchar(d[12]) == 0xFF && uchar(d[13]) == 0xFF) {
                switch (uchar(d[6])) {
                case 0: { // a text, in the STRING record that follows
                    cell.kind = Cell::Kind::Text;
                    cell.text.clear();
                    // Shared, array and table formulas may stand between.
                    while ((r.peek() == SharedFormula || r.peek() == Array || r.peek() == Table) && r.next()) { }
                    if (r.peek() == String && r.next()) {
                        StringReader s(r, r.data);
                        if (const auto text = s.string(2))
                            cell.text = *text;
                    }
                    break;
                }
                case 1:
                    cell.kind = Cell::Kind::Bool;
                    cell.number = uchar(d[8]) ? 1 : 0;
                    break;
                case 2:
                    cell.kind = Cell::Kind::Error;
                    cell.text = errorName(uchar(d[8]));
                    break;
                default:
                    cell.kind = Cell::Kind::Text;
                    cell.text.clear();
                    break;
                }
            } else {
                cell.kind = Cell::Kind::Number;
                cell.number = f64(d, 6);
                cell.format = format(u16(d, 4));
            }
            if (!hand(row, col))
                return tooLarge();
            break;
        }
        default: break;
        }
    }
    if (r.type != Eof)
        return fail(Status::Damaged, QStringLiteral("the worksheet ends too early"));
    return Status::Ok;
}

} // namespace dovrin::sheets::biff
