/*
 * Reads an Excel workbook, .xlsx or .xls, and keeps the text of one worksheet's cells by row and
 * column. open tells the format by the file's first bytes, collects sheet names, strings and
 * number formats in Impl, then has selectSheet load the first sheet; selectSheet can be called
 * again for another while the workbook is open. Both formats end in put, after dates, times and
 * numbers are turned into text. Failures go through fail, which keeps the first error and returns
 * false, and size limits are checked while data arrives, not after.
 */
#include "common/sheets/reader.h"

#include "common/sheets/biff.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <pugixml.hpp>
#include <zip.h>

#include <cmath>

namespace dovrin::sheets {

namespace {

// The parts read whole (the workbook, its relations, the styles) are small in any real workbook.
constexpr qint64 MaxWholePartBytes = 16LL * 1024 * 1024;

// Bytes of a part fed to the XML reader with nothing read from them: one tag or one text between
// two tags. Far more than a cell of the longest text takes, even written as character references.
constexpr qint64 MaxBytesWithoutToken = 1024 * 1024;

// How deep elements stand inside one another in a part read whole, counted on its bytes before the
// parser holds a node for each. Comments and declarations are not counted; a crafted file cannot
// hide depth in them, only make the count too high, which refuses it.
int nestingOf(const QByteArray &xml)
{
    int depth = 0, deepest = 0;
    const char *p = xml.constData();
    const qsizetype n = xml.size();
    // Stops one byte early because the body looks at p[i + 1]; an empty part gives 0.
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (p[i] == '<') {
            if (p[i + 1] == '/')
                --depth;
            else if (p[i + 1] != '!' && p[i + 1] != '?')
                deepest = std::max(deepest, ++depth);
        } else if (p[i] == '/' && p[i + 1] == '>') {
            --depth;
        }
    }
    return deepest;
}

// A worksheet or workbook of Excel 2.x to 4.0, stored as a plain record stream rather than in a compound
// file: it begins with its BOF record (0x0009, 0x0209 or 0x0409) of 4 to 16 bytes.
bool isPlainBiff(const QByteArray &head)
{
    if (head.size() < 4 || head[0] != 0x09 || (head[1] != 0x00 && head[1] != 0x02 && head[1] != 0x04))
        return false;
    // The length is little-endian, so the bytes 06 00 mean 6. Without quint8 a byte above 0x7F
    // could turn negative and spoil the sum.
    const int length = quint8(head[2]) | (quint8(head[3]) << 8);
    return length >= 4 && length <= 16;
}

// Largest sheet either format allows; a cell beyond it marks a damaged or crafted file.
constexpr int MaxRow = 1'048'576;
// Column XFD: 24 * 676 + 6 * 26 + 4 = 16384.
constexpr int MaxColumn = 16'384;

enum class Shown { Plain, Date, Time, DateTime };

/// The local name of an element, so that "x:row" and "row" read alike.
std::string_view localName(const pugi::xml_node &n)
{
    // The view points into the document's own memory, so it must not outlive the document.
    std::string_view name = n.name();
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Gives an empty node when nothing matches. pugixml answers calls on an empty node with empty
// results, so lookups can be chained without a test at each step.
pugi::xml_node child(const pugi::xml_node &parent, std::string_view name)
{
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && localName(c) == name)
            return c;
    return {};
}

/// How a number format shows a number: the first section's codes, outside quotes, escapes and colours.
Shown shownBy(const QString &format)
{
    // codes gathers the letters that matter, in lower case: dd/mm/yyyy gives a date, h:mm a time,
    // and "day "0 leaves just the 0 and stays plain.
    QString codes;
    bool quoted = false;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'"') {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // Without this skip the d of an escaped \d would pass for a day code.
            ++i; // the next character is shown as it stands
        } else if (c == u'[') {
            const int close = format.indexOf(u']', i);
            if (close < 0)
                break;
            const QString inside = format.mid(i + 1, close - i - 1).toLower();
            if (!inside.isEmpty() && (inside.at(0) == u'h' || inside.at(0) == u'm' || inside.at(0) == u's'))
                codes += inside; // elapsed [h], [mm], [ss]
            i = close;
        } else if (c == u';') {
            // The sections after a semicolon are for other values, such as negative ones, and do
            // not decide.
            break;
        } else {
            codes += c.toLower();
        }
    }
    // An m is left out of both tests since it can mean month or minute; the letters beside it
    // settle which, as in mm:ss, where the s makes it a time.
    const bool date = codes.contains(u'y') || codes.contains(u'd');
    const bool time = codes.contains(u'h') || codes.contains(u's');
    if (date && time)
        return Shown::DateTime;
    if (date)
        return Shown::Date;
    if (time)
        return Shown::Time;
    // With a digit placeholder beside it, as in 0 m, the m is no month and the number stays plain.
    if (codes.contains(u'm') && !codes.contains(u'0') && !codes.contains(u'#'))
        return Shown::Date; // "mmm" alone is a month
    return Shown::Plain;
}

// For format ids that a workbook uses without spelling out their codes. Both callers look for a
// custom format of the same id first; an id not listed here shows as a plain number.
Shown builtInShown(int id)
{
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) || (id >= 50 && id <= 58))
        return Shown::Date;
    if (id == 22)
        return Shown::DateTime;
    if ((id >= 18 && id <= 21) || id == 32 || id == 33 || (id >= 45 && id <= 47))
        return Shown::Time;
    return Shown::Plain;
}

/// A date serial as a date; invalid outside the years the spreadsheet programs show.
QDate serialDate(double serial, bool date1904)
{
    // Written as a negated range so that NaN is refused too, since its comparisons are all false.
    // In the 1900 system 2958465 is 31/12/9999, the last day let through.
    if (!(serial >= 0 && serial < 2958466))
        return {};
    // The time of day is dropped here. In the 1900 system serial 59 gives 28/02/1900 and 61 gives
    // 01/03/1900; the day 60 that never was falls on 28/02/1900 as well.
    const auto days = qint64(std::floor(serial));
    if (date1904)
        return QDate(1904, 1, 1).addDays(days);
    // The 1900 system counts a 29 February 1900 that never was.
    return days < 60 ? QDate(1899, 12, 31).addDays(days) : QDate(1899, 12, 30).addDays(days);
}

QString dateTimeText(double serial, Shown shown, bool date1904)
{
    // A time keeps its whole days as hours, so 1.5 becomes 36:00:00.00 and needs no calendar.
    if (shown == Shown::Time)
        return timeText(serial);
    const QDate d = serialDate(serial, date1904);
    // A serial outside the calendar is shown as its number rather than lost: -5 stays "-5".
    if (!d.isValid())
        return numberText(serial);
    QString text = d.toString(u"dd/MM/yyyy"_qs);
    const double fraction = serial - std::floor(serial);
    // Serial 45000.5 gives 15/03/2023 12:00:00, while 45000 gives the date alone even under a date
    // and time format. A pure date format drops the fraction.
    if (shown == Shown::DateTime && fraction > 0) {
        const qint64 seconds = std::llround(fraction * 86400.0);
        text += QStringLiteral(" %1:%2:%3")
                    .arg(seconds / 3600, 2, 10, QChar(u'0'))
                    .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
                    .arg(seconds % 60, 2, 10, QChar(u'0'));
    }
    return text;
}

/// "YYYY-MM-DD" (and a time after it) as "DD/MM/YYYY" (and the time).
QString isoDateText(const QString &iso)
{
    // Text that does not begin with a valid date is handed back unchanged.
    const QDate d = QDate::fromString(iso.left(10), Qt::ISODate);
    if (!d.isValid())
        return iso;
    QString text = d.toString(u"dd/MM/yyyy"_qs);
    // Position 10 is the separator, and eight characters cut off fractions and zone:
    // 2024-03-09T14:30:00Z becomes 09/03/2024 14:30:00.
    const QString time = iso.mid(11, 8);
    if (!time.isEmpty() && time != u"00:00:00")
        text += u' ' + time;
    return text;
}

} // namespace

QString numberText(double value)
{
    if (!std::isfinite(value))
        return {};
    // Fifteen significant digits, as the spreadsheet programs show a stored number.
    const double shown = QString::number(value, 'g', 15).toDouble();
    // The 'f' form keeps large numbers free of an exponent. A stored 0.30000000000000004 was
    // rounded to 0.3 just above and comes out as "0.3".
    QString text = QString::number(shown, 'f', QLocale::FloatingPointShortest);
    // Negative zero would otherwise keep its sign in the text.
    if (text == u"-0")
        text = u"0"_qs;
    return text;
}

// Takes a span in days and gives m:ss.hh, or h:mm:ss.hh from one hour up. Infinity and NaN give
// empty text.
QString timeText(double days)
{
    if (!std::isfinite(days))
        return {};
    // A day has 8,640,000 hundredths of a second. Rounding once, before the split, lets carries
    // run through: 59.996 seconds is 5999.6, rounds to 6000 and reads 1:00.00, not 0:60.00.
    qint64 hundredths = std::llround(std::fabs(days) * 8'640'000.0);
    // The sign is chosen after rounding so that a tiny negative span does not read -0:00.00.
    const QString sign = days < 0 && hundredths > 0 ? u"-"_qs : QString();
    const qint64 h = hundredths / 360'000;
    const qint64 m = hundredths / 6000 % 60;
    const qint64 s = hundredths / 100 % 60;
    hundredths %= 100;
    const QString tail = QStringLiteral("%1.%2").arg(s, 2, 10, QChar(u'0')).arg(hundredths, 2, 10, QChar(u'0'));
    if (h > 0)
        return sign + QStringLiteral("%1:%2:").arg(h).arg(m, 2, 10, QChar(u'0')) + tail;
    return sign + QStringLiteral("%1:").arg(m) + tail;
}

// Splits a name such as AB12 into row 12 and column 1 * 26 + 2 = 28, both counted from 1. A name
// that is malformed or out of range gives {0, 0}, so a row of 0 tells the caller it failed.
std::pair<int, int> cellPosition(const QString &name)
{
    qint64 col = 0;
    int i = 0;
    for (; i < name.size() && name.at(i).isLetter(); ++i) {
        const char16_t c = name.at(i).toUpper().unicode();
        // isLetter accepts letters beyond A to Z, hence the range test. A fourth letter is refused
        // before it enters the sum.
        if (c < u'A' || c > u'Z' || i >= 3)
            return {0, 0};
        col = col * 26 + (c - u'A' + 1);
    }
    // Digits alone or letters alone name no cell.
    if (i == 0 || i == name.size())
        return {0, 0};
    qint64 row = 0;
    for (; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        // row is tested before it is multiplied, so it never passes 10,485,769 and a long run of
        // digits cannot overflow it.
        if (c < u'0' || c > u'9' || row > MaxRow)
            return {0, 0};
        row = row * 10 + (c - u'0');
    }
    if (row < 1 || row > MaxRow || col > MaxColumn)
        return {0, 0};
    return {int(row), int(col)};
}

// What belongs to one open workbook. open makes a fresh one and close destroys it, so strings,
// styles and the zip handle of one file cannot reach the next.
struct Reader::Impl {
    QString path;
    bool xlsx = false;
    // .xlsx
    zip_t *zip = nullptr;
    // Runs parallel to m_sheets: the part of the sheet at position p stands at p - 1.
    QStringList sheetParts;
    QStringList sharedStrings;
    // Filled in the order of cellXfs, since a cell names its style by place.
    QList<Shown> styles; // by the cell's style index
    // For .xlsx alone; an .xls sheet asks biff for its date system.
    bool date1904 = false;
    // .xls
    biff::Workbook biff;

    ~Impl()
    {
        // zip stays null when zip_open failed or the file is .xls. Discarding closes the archive
        // without writing to it.
        if (zip)
            zip_discard(zip);
    }

    /// One part of the zip, whole; empty with `found` false when it is missing.
    bool part(const QString &name, QByteArray &out, Reader &r)
    {
        // Relationship targets may begin with a slash, which the names inside the zip do not have.
        QString entry = name;
        while (entry.startsWith(u'/'))
            entry.remove(0, 1);
        const zip_int64_t index = zip_name_locate(zip, entry.toUtf8().constData(), ZIP_FL_NOCASE);
        // A missing part returns false without recording an error, while the failures below record
        // one. Callers tell the two apart by m_error.
        if (index < 0) {
            out.clear();
            return false;
        }
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip, zip_uint64_t(index), 0, &st) != 0)
            return r.fail(Error::Damaged, QStringLiteral("The part %1 cannot be read").arg(entry));
        // Refuses by the stated size before anything is unpacked; the loop below still counts the
        // bytes that really come.
        if ((st.valid & ZIP_STAT_SIZE) && st.size > zip_uint64_t(MaxWholePartBytes))
            return r.fail(Error::FileTooLarge, QStringLiteral("The part %1 is too large").arg(entry));
        zip_file_t *f = zip_fopen_index(zip, zip_uint64_t(index), 0);
        if (!f)
            return r.fail(Error::Damaged, QStringLiteral("The part %1 cannot be opened").arg(entry));
        out.clear();
        char buffer[65536];
        for (;;) {
            const zip_int64_t n = zip_fread(f, buffer, sizeof buffer);
            if (n < 0) {
                zip_fclose(f);
                return r.fail(Error::Damaged, QStringLiteral("The part %1 is damaged").arg(entry));
            }
            if (n == 0)
                break;
            // The stated size can lie; stop at the limit whatever it says.
            if (out.size() + n > MaxWholePartBytes) {
                zip_fclose(f);
                return r.fail(Error::FileTooLarge, QStringLiteral("The part %1 is too large").arg(entry));
            }
            out.append(buffer, qsizetype(n));
        }
        zip_fclose(f);
        if (nestingOf(out) > MaxNesting) {
            out.clear();
            return r.fail(Error::TooDeep, QStringLiteral("The part %1 nests its elements too deep").arg(entry));
        }
        return true;
    }
};

Reader::Reader() = default;
Reader::~Reader() = default;

// The first error wins. When part has already reported a part too large, the broader NotAWorkbook
// that openXlsx then passes changes nothing. The result is false in each case, so that callers can
// write return fail(...).
bool Reader::fail(Error e, const QString &text)
{
    if (m_error == Error::None) {
        m_error = e;
        m_errorText = text;
    }
    return false;
}

// Empty text is not stored and does not move the last row or column, so formatted but empty cells
// past the data do not stretch the sheet.
void Reader::put(int row, int col, const QString &text)
{
    if (text.isEmpty())
        return;
    m_cells.insert(key(row, col), text);
    m_lastRow = std::max(m_lastRow, row);
    m_lastColumn = std::max(m_lastColumn, col);
}

// Leaves m_error and m_errorText alone: open calls this after a failure, and the reason must still
// be there for the caller.
void Reader::close()
{
    m.reset();
    m_sheets.clear();
    m_cells.clear();
    m_lastRow = m_lastColumn = 0;
}

QString Reader::text(const QString &cellName) const
{
    const auto [row, col] = cellPosition(cellName);
    // A bad name gives an empty string, not an error.
    return row > 0 ? text(row, col) : QString();
}

// Whatever was open before is gone even if this file fails. On success the first worksheet is
// loaded; if that sheet cannot be loaded, the whole open fails and nothing stays open.
bool Reader::open(const QString &path)
{
    close();
    m_error = Error::None;
    m_errorText.clear();
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return fail(Error::CannotOpen, QStringLiteral("The file %1 cannot be opened").arg(path));
    if (file.size() > MaxFileBytes)
        return fail(Error::FileTooLarge, QStringLiteral("The file %1 is too large for a workbook").arg(path));
    // Eight bytes cover the longest signature tested below, that of the compound file.
    const QByteArray head = file.read(8);
    file.close();
    m = std::make_unique<Impl>();
    m->path = path;
    bool ok = false;
    if (head.startsWith("PK\x03\x04"))
        ok = openXlsx();
    else if (head == QByteArray::fromHex("D0CF11E0A1B11AE1"))
        ok = openXls();
    else if (isPlainBiff(head))
        fail(Error::OlderFormat, QStringLiteral("The workbook %1 is of a version older than Excel 97").arg(path));
    else
        fail(Error::NotAWorkbook, QStringLiteral("The file %1 is not a workbook").arg(path));
    // selectSheet clears the error when it starts, so it must not run after a failed open or the
    // reason would be lost; the && sees to that.
    ok = ok && selectSheet(1);
    if (!ok)
        close();
    return ok;
}

// Positions count from 1. A failure here leaves the workbook open, so another sheet can still be
// chosen, but the cells of the former sheet are gone.
bool Reader::selectSheet(int position)
{
    if (!m)
        return fail(Error::NoSuchSheet, QStringLiteral("No workbook is open"));
    m_cells.clear();
    m_lastRow = m_lastColumn = 0;
    m_error = Error::None;
    m_errorText.clear();
    if (position < 1 || position > m_sheets.size())
        return fail(Error::NoSuchSheet,
                    QStringLiteral("The workbook %1 has no worksheet %2").arg(m->path).arg(position));
    const bool ok = m->xlsx ? loadXlsxSheet(position) : loadXlsSheet(position);
    // Cells read before the failure are dropped, so a caller cannot mistake half a sheet for a
    // whole one.
    if (!ok) {
        m_cells.clear();
        m_lastRow = m_lastColumn = 0;
    }
    return ok;
}

// Follows the package from its relations to the workbook part, then to the sheets, shared strings
// and styles. No cell is read here; that waits for loadXlsxSheet, which needs the strings and
// styles in place.
bool Reader::openXlsx()
{
    m->xlsx = true;
    int code = 0;
    m->zip = zip_open(QFile::encodeName(m->path).constData(), ZIP_RDONLY, &code);
    if (!m->zip)
        return fail(Error::Damaged, QStringLiteral("The workbook %1 is a damaged zip file").arg(m->path));

    // Where the workbook part is: the package relations say, the usual place otherwise.
    QString bookPart = u"xl/workbook.xml"_qs;
    QByteArray data;
    if (m->part(u"_rels/.rels"_qs, data, *this)) {
        pugi::xml_document rels;
        if (rels.load_buffer(data.constData(), size_t(data.size())))
            for (pugi::xml_node r : child(rels, "Relationships").children())
                if (QByteArray(r.attribute("Type").value()).endsWith("/officeDocument"))
                    bookPart = QString::fromUtf8(r.attribute("Target").value());
    }
    // A missing relations part is allowed and keeps the usual place; a part that was there but
    // could not be read is not.
    if (m_error != Error::None)
        return false;
    while (bookPart.startsWith(u'/'))
        bookPart.remove(0, 1);
    if (!m->part(bookPart, data, *this))
        return fail(Error::NotAWorkbook, QStringLiteral("The file %1 is a zip file without a workbook").arg(m->path));
    // Keeps its trailing slash: xl/workbook.xml gives xl/, and a workbook at the top gives an
    // empty folder.
    const QString folder = bookPart.contains(u'/') ? bookPart.left(bookPart.lastIndexOf(u'/') + 1) : QString();
    // Makes a relationship target into a name inside the zip. Targets are relative to the
    // workbook's folder, so worksheets/sheet1.xml becomes xl/worksheets/sheet1.xml, while one with
    // a leading slash counts from the top.
    const auto resolve = [&](QString target) {
        if (target.startsWith(u'/'))
            return target.mid(1);
        QString p = folder + target;
        // One pass may leave a step behind: xl/a/../../c becomes xl/../c and then c. A pass
        // removes at least the four characters of "/../", so the loop ends.
        while (p.contains(u"/../"))
            p.remove(QRegularExpression(u"[^/]*/\\.\\./"_qs));
        return p;
    };

    pugi::xml_document book;
    // load_buffer copies the bytes, so data can be filled again below while nodes of book are
    // still in use.
    if (!book.load_buffer(data.constData(), size_t(data.size())))
        return fail(Error::Damaged, QStringLiteral("The workbook part of %1 is damaged").arg(m->path));
    const pugi::xml_node workbook = child(book, "workbook");
    if (pugi::xml_node pr = child(workbook, "workbookPr")) {
        const std::string_view d = pr.attribute("date1904").value();
        m->date1904 = d == "1" || d == "true";
    }

    QHash<QString, QString> targets;
    // For xl/workbook.xml this is xl/_rels/workbook.xml.rels.
    const QString relsPart = folder + u"_rels/"_qs + bookPart.mid(folder.size()) + u".rels"_qs;
    if (m->part(relsPart, data, *this)) {
        pugi::xml_document rels;
        if (rels.load_buffer(data.constData(), size_t(data.size())))
            for (pugi::xml_node r : child(rels, "Relationships").children())
                targets.insert(QString::fromUtf8(r.attribute("Id").value()),
                               resolve(QString::fromUtf8(r.attribute("Target").value())));
    }
    if (m_error != Error::None)
        return false;
    // Sheets are taken in the order the workbook lists them, which is the order selectSheet counts
    // in.
    for (pugi::xml_node s = child(child(workbook, "sheets"), "sheet"); s; s = s.next_sibling()) {
        if (localName(s) != "sheet")
            continue;
        QString id;
        for (pugi::xml_attribute a : s.attributes()) {
            const std::string_view n = a.name();
            // The prefix of the relationship id is up to the file, so r:id and other prefixes
            // match; sheetId has no colon and does not.
            if (n == "id" || (n.size() > 3 && n.substr(n.size() - 3) == ":id"))
                id = QString::fromUtf8(a.value());
        }
        m_sheets << QString::fromUtf8(s.attribute("name").value());
        // Without a relation the part's name is guessed from the position. The name was added to
        // m_sheets just before, so its size is already this sheet's number and the first falls
        // back to sheet1.xml.
        m->sheetParts << targets.value(id, QStringLiteral("%1worksheets/sheet%2.xml").arg(folder).arg(m_sheets.size()));
    }
    if (m_sheets.isEmpty())
        return fail(Error::NotAWorkbook, QStringLiteral("The workbook %1 has no worksheet").arg(m->path));

    // Shared strings and number formats are optional parts.
    QString stringsPart = folder + u"sharedStrings.xml"_qs, stylesPart = folder + u"styles.xml"_qs;
    // Does not fail for a missing part, so false here means that an error was recorded.
    if (!readSharedStrings(stringsPart))
        return false;
    if (m->part(stylesPart, data, *this)) {
        pugi::xml_document st;
        if (st.load_buffer(data.constData(), size_t(data.size()))) {
            const pugi::xml_node sheet = child(st, "styleSheet");
            // Must be complete before cellXfs is walked, as the lookup for a style is made there
            // and then.
            QHash<int, Shown> custom;
            for (pugi::xml_node f : child(sheet, "numFmts").children())
                custom.insert(f.attribute("numFmtId").as_int(),
                              shownBy(QString::fromUtf8(f.attribute("formatCode").value())));
            for (pugi::xml_node xf : child(sheet, "cellXfs").children()) {
                const int id = xf.attribute("numFmtId").as_int();
                // One entry is added for every child, whatever its format, or the later styles
                // would shift against the numbers in the cells.
                m->styles << custom.value(id, builtInShown(id));
            }
        }
    }
    return m_error == Error::None;
}

/// Reads one part of the zip a block at a time into an XML stream, so that a large part is never held
/// whole; `element` is called for each start and end of an element and for text, and may stop the
/// read by failing the reader.
bool Reader::streamPart(const QString &name, const std::function<bool(QXmlStreamReader &)> &token, bool *found)
{
    QString entry = name;
    while (entry.startsWith(u'/'))
        entry.remove(0, 1);
    *found = false;
    // As in part, a missing entry gives false without an error, and found tells the caller which
    // it was.
    const zip_int64_t index = zip_name_locate(m->zip, entry.toUtf8().constData(), ZIP_FL_NOCASE);
    if (index < 0)
        return false;
    *found = true;
    zip_file_t *f = zip_fopen_index(m->zip, zip_uint64_t(index), 0);
    if (!f)
        return fail(Error::Damaged, QStringLiteral("The part %1 of %2 cannot be opened").arg(entry, m->path));
    QXmlStreamReader xml;
    qint64 bytes = 0;
    qint64 withoutToken = 0;
    int depth = 0;
    bool ended = false;
    bool inTag = false; // whether the bytes fed so far end inside a tag rather than in text
    // Looks backwards for the last angle bracket of a block. A block without one leaves inTag as
    // it was, since it lies wholly inside the same tag or text.
    const auto followTags = [&inTag](const char *bytes, zip_int64_t n) {
        for (zip_int64_t i = n - 1; i >= 0; --i)
            if (bytes[i] == '<' || bytes[i] == '>') {
                inTag = bytes[i] == '<';
                return;
            }
    };
    char buffer[65536];
    // Every return after zip_fopen_index goes through here, or the open entry would leak.
    const auto closeWith = [f](bool ok) {
        zip_fclose(f);
        return ok;
    };
    for (;;) {
        const QXmlStreamReader::TokenType type = xml.readNext();
        // This error just means that the reader has used up its bytes; it goes on once more are
        // added. After ended is set the same error is real and falls through to the damage report
        // below.
        if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError && !ended) {
            const zip_int64_t n = zip_fread(f, buffer, sizeof buffer);
            if (n < 0)
                return closeWith(
                    fail(Error::Damaged, QStringLiteral("The part %1 of %2 is damaged").arg(entry, m->path)));
            // The stated size can lie; stop at the limit whatever it says.
            bytes += n;
            // Counts since the last token. With full blocks of 65,536 bytes, sixteen reach the
            // limit exactly and the seventeenth is refused.
            withoutToken += n;
            if (bytes > MaxPartBytes)
                return closeWith(
                    fail(Error::FileTooLarge, QStringLiteral("The part %1 of %2 is too large").arg(entry, m->path)));
            // The XML reader holds a text or tag whole until it ends: a runaway one is refused
            // before it takes the memory.
            if (withoutToken > MaxBytesWithoutToken)
                return closeWith(
                    inTag ? fail(Error::TagTooLarge,
                                 QStringLiteral("The part %1 of %2 holds too large a tag").arg(entry, m->path))
                          : fail(Error::TextTooLong,
                                 QStringLiteral("The part %1 of %2 holds too long a text").arg(entry, m->path)));
            // The end of the entry is not yet the end of the XML: one more readNext decides
            // whether the document was complete.
            if (n == 0)
                ended = true;
            else {
                followTags(buffer, n);
                xml.addData(QByteArray(buffer, qsizetype(n)));
            }
            continue;
        }
        if (xml.hasError())
            return closeWith(
                fail(Error::Damaged,
                     QStringLiteral("The part %1 of %2 is damaged (%3)").arg(entry, m->path, xml.errorString())));
        if (type == QXmlStreamReader::EndDocument)
            return closeWith(true);
        // A token came through, so the tag or text before it has ended.
        withoutToken = 0;
        if (type == QXmlStreamReader::StartElement && ++depth > MaxNesting)
            return closeWith(fail(Error::TooDeep,
                                  QStringLiteral("The part %1 of %2 nests its elements too deep").arg(entry, m->path)));
        if (type == QXmlStreamReader::EndElement)
            --depth;
        // Comments, declarations and the like are passed over. token is expected to have called
        // fail before it returns false, as nothing is recorded here.
        if ((type == QXmlStreamReader::StartElement || type == QXmlStreamReader::EndElement
             || type == QXmlStreamReader::Characters)
            && !token(xml))
            return closeWith(false);
    }
}

// Fills sharedStrings in file order. A string may be split over several t elements for its
// formatting, and the pieces are joined: "Long " and "jump" become "Long jump". Text under rPh is
// a reading aid and is left out.
bool Reader::readSharedStrings(const QString &part)
{
    QString text;
    qint64 characters = 0;
    bool inItem = false, inText = false, inPhonetic = false;
    const auto token = [&](QXmlStreamReader &xml) {
        const QStringView name = xml.name();
        if (xml.isCharacters()) {
            if (inItem && inText && !inPhonetic) {
                text += xml.text();
                // characters runs over all strings and text.size() over the current one; both are
                // tested as pieces arrive, before the string is finished.
                characters += xml.text().size();
                if (characters > MaxStringCharacters)
                    return fail(Error::TextTooLong,
                                QStringLiteral("The shared strings of %1 are too large").arg(m->path));
                if (text.size() > MaxCellCharacters)
                    return fail(Error::TextTooLong, QStringLiteral("A shared string of %1 is too long").arg(m->path));
            }
            return true;
        }
        const bool start = xml.isStartElement();
        const auto tooMany = [this] {
            return fail(
                Error::TooManyStrings,
                QStringLiteral("The workbook %1 has more than %2 shared strings").arg(m->path).arg(MaxSharedStrings));
        };
        if (name == u"sst" && start) {
            // A count stated beyond the limit is refused before any string is read; one stated lower
            // may lie, so the strings read are counted too.
            bool ok = false;
            const qint64 stated = xml.attributes().value(QLatin1String("uniqueCount")).toLongLong(&ok);
            if (ok && stated > MaxSharedStrings)
                return tooMany();
        } else if (name == u"si") {
            // An empty string is stored too, since cells name strings by index and the later ones
            // would otherwise move down.
            inItem = start;
            if (start) {
                text.clear();
            } else {
                if (m->sharedStrings.size() >= MaxSharedStrings)
                    return tooMany();
                m->sharedStrings << text;
            }
        } else if (name == u"t") {
            inText = start;
        } else if (name == u"rPh") {
            inPhonetic = start;
        }
        return true;
    };
    bool found = false;
    // A workbook of numbers or inline texts may lack this part, so a missing one counts as success
    // with no strings.
    return streamPart(part, token, &found) || (!found && m_error == Error::None);
}

// Walks the sheet as a stream and hands each finished cell to putXlsxCell. Row and column are
// carried along because a file may leave out the r attribute of rows and cells.
bool Reader::loadXlsxSheet(int position)
{
    const QString partName = m->sheetParts.value(position - 1);
    const QString where = QStringLiteral("Worksheet %1 of %2").arg(position).arg(m->path);
    qint64 cells = 0;
    qint64 characters = 0;
    int row = 0, col = 0;
    // The cell being read: its attributes and the text of its value or inline string.
    QString type, value;
    int style = 0;
    bool inCell = false, inValue = false, inInline = false, inText = false, inPhonetic = false;
    const auto token = [&](QXmlStreamReader &xml) {
        const QStringView name = xml.name();
        if (xml.isCharacters()) {
            // Takes text from v, or from t inside is; the formula in f is therefore ignored and
            // its stored result used.
            if (inCell && (inValue || (inInline && inText && !inPhonetic))) {
                // The stream may deliver one text in several pieces, so they are added up.
                value += xml.text();
                if (value.size() > MaxCellCharacters)
                    return fail(Error::TextTooLong, where + u" has a cell of too long a text"_qs);
            }
            return true;
        }
        if (xml.isEndElement()) {
            if (name == u"v") {
                inValue = false;
            } else if (name == u"t") {
                inText = false;
            } else if (name == u"rPh") {
                inPhonetic = false;
            } else if (name == u"is") {
                inInline = false;
            } else if (name == u"c" && inCell) {
                inCell = false;
                // Shared strings count once each in their own part; a sheet's own texts count here.
                if (type != u"s" && (characters += value.size()) > MaxStringCharacters)
                    return fail(Error::TextTooLong, where + u" holds too much text"_qs);
                // The cell is handed on at its end tag, since its value comes after the start tag
                // that holds type and style.
                return putXlsxCell(row, col, type, value, style, where);
            }
            return true;
        }
        if (name == u"row") {
            const QStringView r = xml.attributes().value(QLatin1String("r"));
            // toInt gives 0 for a number it cannot read, which the range test below refuses.
            row = r.isEmpty() ? row + 1 : r.toInt();
            col = 0;
            if (row < 1 || row > MaxRow)
                return fail(Error::Damaged, where + u" has a row out of range"_qs);
            // Tested after MaxRow, so a row number the format itself forbids is reported as
            // damage, not as size.
            if (row > MaxRows)
                return fail(Error::TooLarge, where + u" has too many rows"_qs);
        } else if (name == u"c") {
            if (++cells > MaxCells)
                return fail(Error::TooLarge, where + u" has too many cells"_qs);
            const QXmlStreamAttributes a = xml.attributes();
            if (a.hasAttribute(QLatin1String("r"))) {
                const auto [cr, cc] = cellPosition(a.value(QLatin1String("r")).toString());
                // A cell B3 inside row 4 is refused, and so is an unreadable name, whose row comes
                // back as 0.
                if (cr != row || cc < 1)
                    return fail(Error::Damaged, where + u" has a cell out of place"_qs);
                // The next cell without a name follows on from here: after C5 comes column 4.
                col = cc;
            } else if (++col > MaxColumn) {
                return fail(Error::Damaged, where + u" has a cell out of range"_qs);
            }
            type = a.value(QLatin1String("t")).toString();
            // Without an s attribute this is 0, the first style.
            style = a.value(QLatin1String("s")).toInt();
            value.clear();
            inCell = true;
            inValue = inInline = inText = inPhonetic = false;
        } else if (inCell && name == u"v") {
            inValue = true;
        } else if (inCell && name == u"is") {
            inInline = true;
        } else if (inInline && name == u"t") {
            inText = true;
        } else if (inCell && name == u"rPh") {
            inPhonetic = true;
        }
        return true;
    };
    bool found = false;
    // Unlike the shared strings, a worksheet the workbook lists must be there.
    if (!streamPart(partName, token, &found) && m_error == Error::None)
        return fail(Error::Damaged, where + u" is missing"_qs);
    return m_error == Error::None;
}

// Chooses the text by the cell's type. A date is stored as a plain number and known just by its
// style: "0.5" reads 12:00:00.00 under a time format and 0.5 under a plain one.
bool Reader::putXlsxCell(int row, int col, const QString &type, const QString &v, int style, const QString &where)
{
    QString text;
    if (type == u"s") {
        bool ok = false;
        const int index = v.trimmed().toInt(&ok);
        // For this type the value is an index into sharedStrings, not text.
        if (!ok || index < 0 || index >= m->sharedStrings.size())
            return fail(Error::Damaged, where + u" names a missing string"_qs);
        text = m->sharedStrings.at(index);
    } else if (type == u"inlineStr" || type == u"str" || type == u"e") {
        text = v;
    } else if (type == u"b") {
        // Any value but 0 is TRUE, and a cell without a value stays empty.
        text = v.isEmpty() ? QString() : (v.trimmed() == u"0" ? u"FALSE"_qs : u"TRUE"_qs);
    } else if (type == u"d") {
        text = isoDateText(v.trimmed());
    } else if (!v.isEmpty()) {
        bool ok = false;
        const double number = v.trimmed().toDouble(&ok);
        // A style number outside the list, as when the styles part is missing, shows the plain
        // number.
        const Shown shown = style >= 0 && style < m->styles.size() ? m->styles.at(style) : Shown::Plain;
        // A value that does not parse as a number is kept as it stands.
        text = !ok ? v : shown == Shown::Plain ? numberText(number) : dateTimeText(number, shown, m->date1904);
    }
    put(row, col, text);
    return true;
}

bool Reader::openXls()
{
    QFile file(m->path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(Error::CannotOpen, QStringLiteral("The file %1 cannot be opened").arg(m->path));
    // Held in memory whole; open has already checked the size against MaxFileBytes.
    const QByteArray bytes = file.readAll();
    file.close();
    switch (m->biff.open(bytes)) {
    case biff::Status::Ok:
        m_sheets = m->biff.sheetNames();
        if (m_sheets.isEmpty())
            return fail(Error::NotAWorkbook, QStringLiteral("The workbook %1 has no worksheet").arg(m->path));
        return true;
    case biff::Status::NotBiff8:
        // Excel 95 and before. Their only reader was a library that a crafted file could lead to
        // read out of bounds; such files are asked for again as .xlsx rather than trusted to it.
        return fail(Error::OlderFormat,
                    QStringLiteral("The workbook %1 is of a version older than Excel 97").arg(m->path));
    case biff::Status::TooLarge:
        return fail(Error::TooLarge, QStringLiteral("The workbook %1: %2").arg(m->path, m->biff.error()));
    case biff::Status::Encrypted:
        return fail(Error::Encrypted, QStringLiteral("The workbook %1 is protected by a password").arg(m->path));
    // Leaves the switch for the damage report below it.
    case biff::Status::Damaged: break;
    }
    return fail(Error::Damaged, QStringLiteral("The workbook %1 cannot be read: %2").arg(m->path, m->biff.error()));
}

bool Reader::loadXlsSheet(int position)
{
    const QString where = QStringLiteral("Worksheet %1 of %2").arg(position).arg(m->path);
    // Remembers the answer for each format id, so a format code is scanned once per sheet and not
    // for every cell that uses it.
    QHash<int, Shown> shownBy_;
    const auto shownOf = [&](int format) {
        const auto it = shownBy_.constFind(format);
        if (it != shownBy_.constEnd())
            return *it;
        // The workbook's own formats come before the built-in meaning of an id.
        const auto custom = m->biff.formats().constFind(format);
        const Shown shown = custom != m->biff.formats().constEnd() ? shownBy(*custom) : builtInShown(format);
        shownBy_.insert(format, shown);
        return shown;
    };
    qint64 cells = 0;
    qint64 characters = 0;
    bool tooLong = false;
    const auto cell = [&](const biff::Cell &c) {
        // c.row counts from 0, so MaxRows - 1 is the last row taken. Returning false stops the
        // read.
        if (++cells > MaxCells || c.row >= MaxRows)
            return false;
        QString text;
        switch (c.kind) {
        case biff::Cell::Kind::Number: {
            const Shown shown = shownOf(c.format);
            text = shown == Shown::Plain ? numberText(c.number) : dateTimeText(c.number, shown, m->biff.date1904());
            break;
        }
        case biff::Cell::Kind::Bool: text = c.number != 0 ? u"TRUE"_qs : u"FALSE"_qs; break;
        case biff::Cell::Kind::Text:
        case biff::Cell::Kind::Error: text = c.text; break;
        }
        if (text.size() > MaxCellCharacters || (characters += text.size()) > MaxStringCharacters) {
            // The callback can merely stop the read, so this flag tells the switch below which
            // limit was passed.
            tooLong = true;
            return false;
        }
        // biff counts from 0, the cells here from 1.
        put(c.row + 1, c.col + 1, text);
        return true;
    };
    switch (m->biff.readSheet(position - 1, MaxCells, cell)) {
    case biff::Status::Ok: return true;
    case biff::Status::TooLarge:
        // Reports text and size limits apart, though both arrive as TooLarge.
        return tooLong ? fail(Error::TextTooLong, where + u" has a cell of too long a text, or too much text"_qs)
                       : fail(Error::TooLarge, where + u" has too many rows or cells"_qs);
    default: return fail(Error::Damaged, where + u" cannot be read: "_qs + m->biff.error());
    }
}

} // namespace dovrin::sheets
