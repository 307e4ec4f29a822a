/*
 * Paints laid-out pages through QPainter, with one page routine serving paged devices and PDF
 * output alike. The PDF path runs the document painter on a writer backed by a memory buffer, then
 * hands the finished bytes to the file writer. The document painter scales each page from twips to
 * device dots before calling the page routine, which itself knows nothing of resolution.
 */
#include "common/docs/render.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace dovrin::docs {

namespace {

// Merges several lambdas into one visitor, so std::visit picks the branch by item type; an item
// type that no branch accepts fails to compile.
template <class... Ts> struct Overloaded : Ts... {
    using Ts::operator()...;
};

} // namespace

void renderPage(QPainter &painter, const Page &page)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PageItem &item : page.items) {
        std::visit(Overloaded{
                       [&](const TextItem &t) {
                           if (t.text.isEmpty())
                               return;
                           painter.setFont(layoutFont(t.font));
                           painter.setPen(Qt::black);
                           painter.drawText(t.origin, t.text);
                       },
                       [&](const LineItem &l) {
                           painter.setPen(QPen(Qt::black, l.penWidth, Qt::SolidLine, Qt::FlatCap));
                           painter.drawLine(l.line);
                       },
                       [&](const BoxItem &b) {
                           // Qt draws a pen of width 0 as a one-pixel line, so a box without a
                           // frame needs NoPen.
                           painter.setPen(b.penWidth > 0
                                              ? QPen(Qt::black, b.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                                              : QPen(Qt::NoPen));
                           painter.setBrush(b.fill.isValid() ? QBrush(b.fill) : QBrush(Qt::NoBrush));
                           painter.drawRect(b.rect);
                           painter.setBrush(Qt::NoBrush);
                       },
                       [&](const PictureItem &p) { painter.drawImage(p.rect, p.image); },
                   },
                   item);
    }
    painter.restore();
}

bool paintDocument(const Document &document, QPagedPaintDevice &device, int from, int to)
{
    // With 5 pages, `to` 0 or 9 both give 5, and `from` 0 gives 1.
    const int last = to <= 0 ? document.pageCount() : std::min(to, document.pageCount());
    const int first = std::max(1, from);
    // Set before the painter begins, because begin opens the first page with the layout then in
    // force.
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4),
                    document.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // At 1200 dots an inch this is 0.833, so 1440 twips become 1200 dots.
    const double scale = device.logicalDpiX() / 1440.0;
    for (int p = first; p <= last; ++p) {
        // The first page is already open after begin; asking for one there would leave a blank
        // sheet in front.
        if (p > first)
            device.newPage();
        // Without this pair the scale would multiply from page to page.
        painter.save();
        painter.scale(scale, device.logicalDpiY() / 1440.0);
        renderPage(painter, document.pages[p - 1]);
        painter.restore();
    }
    return painter.end();
}

bool writePdf(const Document &document, const QString &path, const QString &title, WriteFailure *failure)
{
    // Made in memory and written whole, so a full disk cannot leave a cut file in the old one's place.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(1200);
        writer.setCreator(QStringLiteral("Dovrin Sport"));
        writer.setTitle(title.isEmpty() ? QFileInfo(path).completeBaseName() : title);
        if (!paintDocument(document, writer)) {
            if (failure)
                *failure = writeFailureOf(0, QStringLiteral("The document could not be drawn"));
            return false;
        }
    }
    const WriteFailure written = writeWholeFile(path, pdf.data());
    // Also set on success, so the caller's earlier value is overwritten either way.
    if (failure)
        *failure = written;
    return !written.failed();
}

} // namespace dovrin::docs
