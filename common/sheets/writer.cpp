/*
 * Collects cells in a libxlsxwriter workbook and puts the finished file in place only once it is
 * known to be whole. The first cell or sheet makes the target's folder, picks a temporary name and
 * starts the workbook; the setters then turn rows and columns counted from 1 into the library's,
 * counted from 0. Saving closes the workbook into the temporary, checks that file and renames it
 * over the target, so an error before the rename leaves the earlier file alone. The workbook owns
 * its sheets and formats, so pointers to them are dropped whenever it is closed.
 */
#include "common/sheets/writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <xlsxwriter.h>
#include <zip.h>

#include <cerrno>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace dovrin::sheets {

namespace {

// Whether the file just written is a whole archive: the library's own checks of its writes are
// not trusted alone to have seen a disk that filled part way.
WriteFailure checkWritten(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
#ifndef Q_OS_WIN
    const int fd = ::open(name.constData(), O_RDONLY);
    if (fd < 0)
        return writeFailureOf(errno);
    errno = 0;
    // Syncing brings out write errors the system had put off, while the earlier workbook is still
    // in place. EINVAL means the file cannot be synced at all, which is no sign of lost data.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    // Kept now, as close() may change errno.
    const int syncError = errno;
    ::close(fd);
    if (!synced)
        return writeFailureOf(syncError);
#endif
    int zipError = 0;
    // A zip's directory stands at its end, so a file cut short fails to open; ZIP_CHECKCONS also
    // compares that directory with the entries' own headers.
    zip_t *archive = zip_open(name.constData(), ZIP_CHECKCONS | ZIP_RDONLY, &zipError);
    if (!archive)
        return writeFailureOf(0, QStringLiteral("The written workbook is not whole"));
    zip_discard(archive);
    return {};
}

} // namespace

struct Writer::Impl {
    QString target;
    // Not empty only while a temporary may need removing; the destructor goes by this.
    QString temporary;
    QByteArray path; ///< where the library writes: the temporary file
    lxw_workbook *book = nullptr;
    lxw_worksheet *sheet = nullptr;
    QMap<QString, lxw_format *> formats;

    lxw_format *format(const CellStyle &s)
    {
        if (!s.bold && !s.italic && s.colourIndex == 0)
            return nullptr;
        // Bold is bit 0, italic bit 1 and the colour the bits above: italic red is 2 + (3 << 2) =
        // 14. Being a bare number, it cannot meet a number format's key, which begins with "#".
        const QString key = QString::number((s.bold ? 1 : 0) | (s.italic ? 2 : 0) | (s.colourIndex << 2));
        if (lxw_format *f = formats.value(key))
            return f;
        lxw_format *f = workbook_add_format(book);
        if (s.bold)
            format_set_bold(f);
        if (s.italic)
            format_set_italic(f);
        if (s.colourIndex > 0)
            format_set_font_color(f, paletteColour(s.colourIndex));
        formats.insert(key, f);
        return f;
    }

    lxw_format *format(const QString &numberFormat)
    {
        const QString key = u"#"_qs + numberFormat;
        if (lxw_format *f = formats.value(key))
            return f;
        lxw_format *f = workbook_add_format(book);
        format_set_num_format(f, numberFormat.toUtf8().constData());
        formats.insert(key, f);
        return f;
    }

    static lxw_color_t paletteColour(int index)
    {
        // The first entries of the 56-colour palette that colour indexes name.
        static const lxw_color_t palette[] = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00,
                                              0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF};
        // Index 3 gives palette[2], 0xFF0000; an index outside 1 to 8 gives black.
        return index >= 1 && index <= 8 ? palette[index - 1] : 0x000000;
    }

    lxw_format *textFormat = nullptr;

    void addSheet(const QString &name)
    {
        if (!book) {
            // The result is not looked at here: a folder that cannot be made shows as a failed
            // save().
            QDir().mkpath(QFileInfo(target).absolutePath());
            temporary = temporaryBeside(target);
            path = QDir::toNativeSeparators(temporary).toUtf8();
            book = workbook_new(path.constData());
        }
        if (!book)
            return;
        const QByteArray n = name.toUtf8();
        // Given null, the library picks the next default name itself.
        sheet = workbook_add_worksheet(book, name.isEmpty() ? nullptr : n.constData());
    }

    /// The sheet being written, the first one made on the first write; null when the workbook could not be made.
    lxw_worksheet *current()
    {
        if (!sheet)
            addSheet({});
        return sheet;
    }
};

Writer::Writer(const QString &path) : m(std::make_unique<Impl>()) { m->target = path; }

Writer::~Writer()
{
    if (m->book)
        lxw_workbook_free(m->book); // abandoned: nothing is written
    if (!m->temporary.isEmpty())
        QFile::remove(m->temporary);
}

void Writer::addSheet(const QString &name) { m->addSheet(name); }

void Writer::setText(int row, int col, const QString &text, const CellStyle &style)
{
    lxw_worksheet *sheet = m->current();
    // Checked before the casts below, as the library's types are unsigned and 0 - 1 would wrap to
    // a huge index.
    if (!sheet || row < 1 || col < 1)
        return;
    worksheet_write_string(sheet, lxw_row_t(row - 1), lxw_col_t(col - 1), text.toUtf8().constData(), m->format(style));
}

void Writer::setNumber(int row, int col, double value, const CellStyle &style)
{
    lxw_worksheet *sheet = m->current();
    if (!sheet || row < 1 || col < 1)
        return;
    worksheet_write_number(sheet, lxw_row_t(row - 1), lxw_col_t(col - 1), value, m->format(style));
}

void Writer::setNumber(int row, int col, double value, const QString &numberFormat)
{
    lxw_worksheet *sheet = m->current();
    if (!sheet || row < 1 || col < 1)
        return;
    // The format changes only what is shown. Times count in days: 90 seconds under "mm:ss.00" is
    // 90 / 86400.
    worksheet_write_number(sheet, lxw_row_t(row - 1), lxw_col_t(col - 1), value, m->format(numberFormat));
}

void Writer::setColumnWidth(int col, double characters)
{
    lxw_worksheet *sheet = m->current();
    // The null format also replaces one set earlier, so calling this after setTextColumn() for the
    // same column undoes its text format.
    if (sheet && col >= 1)
        worksheet_set_column(sheet, lxw_col_t(col - 1), lxw_col_t(col - 1), characters, nullptr);
}

void Writer::setTextColumn(int col, double characters)
{
    lxw_worksheet *sheet = m->current();
    if (!sheet || col < 1)
        return;
    // One format serves all text columns of the workbook; "@" is the spreadsheet code for text.
    if (!m->textFormat) {
        m->textFormat = workbook_add_format(m->book);
        format_set_num_format(m->textFormat, "@");
    }
    worksheet_set_column(sheet, lxw_col_t(col - 1), lxw_col_t(col - 1), characters, m->textFormat);
}

bool Writer::save()
{
    // Makes sure there is a sheet even when nothing was written. After a save this starts a new,
    // empty workbook, so a second save() replaces the file with an empty one.
    m->current();
    m_failure = {};
    if (!m->book) {
        m_failure = writeFailureOf(0, QStringLiteral("The workbook could not be made"));
        return false;
    }
    // Cleared so that an older error is not taken for the reason this close failed.
    errno = 0;
    const lxw_error e = workbook_close(m->book);
    const int closeError = errno;
    // workbook_close() frees the workbook even when it fails, so the destructor must not free it
    // again.
    m->book = nullptr;
    m->sheet = nullptr;
    m->formats.clear();
    m->textFormat = nullptr;
    if (e != LXW_NO_ERROR) {
        m_failure = writeFailureOf(closeError, QString::fromUtf8(lxw_strerror(e)));
        // Unless the disk was full, the library's own message is the one error() gives.
        if (!m_failure.diskFull)
            m_failure.system = QString::fromUtf8(lxw_strerror(e));
    } else {
        m_failure = checkWritten(m->temporary);
    }
    if (!m_failure.failed()) {
        errno = 0;
        if (const QString why = renameOver(m->temporary, m->target); !why.isEmpty())
            m_failure = writeFailureOf(errno, why);
    }
    if (m_failure.failed()) {
        QFile::remove(m->temporary);
        m->temporary.clear();
        return false;
    }
    // The file now bears the target's name, so nothing is left for the destructor to remove.
    m->temporary.clear();
    return true;
}

QString cellName(int row, int col)
{
    QString letters;
    // Letters come from the right, with no digit for zero, hence the c - 1. For 53: 52 % 26 = 0
    // gives A, then c = 52 / 26 = 2 gives B, so "BA". A column below 1 yields no letters.
    for (int c = col; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row);
}

} // namespace dovrin::sheets
