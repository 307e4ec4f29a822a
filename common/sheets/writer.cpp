#include "writer.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <xlsxwriter.h>

namespace dovrin::sheets {

struct Writer::Impl {
    QByteArray path;
    lxw_workbook *book = nullptr;
    lxw_worksheet *sheet = nullptr;
    QMap<QString, lxw_format *> formats;

    lxw_format *format(const CellStyle &s)
    {
        if (!s.bold && !s.italic && s.colourIndex == 0)
            return nullptr;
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
        static const lxw_color_t palette[] = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF,
                                              0xFFFF00, 0xFF00FF, 0x00FFFF};
        return index >= 1 && index <= 8 ? palette[index - 1] : 0x000000;
    }

    lxw_format *textFormat = nullptr;

    void addSheet(const QString &name)
    {
        if (!book) {
            QDir().mkpath(QFileInfo(QString::fromUtf8(path)).absolutePath());
            book = workbook_new(path.constData());
        }
        if (!book)
            return;
        const QByteArray n = name.toUtf8();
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

Writer::Writer(const QString &path) : m(std::make_unique<Impl>())
{
    m->path = QDir::toNativeSeparators(path).toUtf8();
}

Writer::~Writer()
{
    if (m->book)
        lxw_workbook_free(m->book); // abandoned: nothing is written
}

void Writer::addSheet(const QString &name) { m->addSheet(name); }

void Writer::setText(int row, int col, const QString &text, const CellStyle &style)
{
    lxw_worksheet *sheet = m->current();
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
    worksheet_write_number(sheet, lxw_row_t(row - 1), lxw_col_t(col - 1), value, m->format(numberFormat));
}

void Writer::setColumnWidth(int col, double characters)
{
    lxw_worksheet *sheet = m->current();
    if (sheet && col >= 1)
        worksheet_set_column(sheet, lxw_col_t(col - 1), lxw_col_t(col - 1), characters, nullptr);
}

void Writer::setTextColumn(int col, double characters)
{
    lxw_worksheet *sheet = m->current();
    if (!sheet || col < 1)
        return;
    if (!m->textFormat) {
        m->textFormat = workbook_add_format(m->book);
        format_set_num_format(m->textFormat, "@");
    }
    worksheet_set_column(sheet, lxw_col_t(col - 1), lxw_col_t(col - 1), characters, m->textFormat);
}

bool Writer::save()
{
    m->current();
    if (!m->book) {
        m_error = QStringLiteral("The workbook could not be made");
        return false;
    }
    const lxw_error e = workbook_close(m->book);
    m->book = nullptr;
    m->sheet = nullptr;
    m->formats.clear();
    m->textFormat = nullptr;
    if (e != LXW_NO_ERROR) {
        m_error = QString::fromUtf8(lxw_strerror(e));
        return false;
    }
    return true;
}

QString cellName(int row, int col)
{
    QString letters;
    for (int c = col; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row);
}

} // namespace dovrin::sheets
