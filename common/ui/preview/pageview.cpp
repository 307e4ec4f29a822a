/*
 * Draws one page of a shared document as white paper with a shadow on a grey desk. display()
 * stores the document, page and zoom and sizes the widget; paintEvent() draws from that state
 * later. Both go through scale(), so size and drawing agree.
 */
#include "common/ui/preview/pageview.h"

#include "common/docs/render.h"

#include <QPainter>

namespace dovrin::ui {

PageView::PageView(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

// At 96 dots per inch, zoom 1 gives 96 / 1440: one pixel for 15 twips.
double PageView::scale(double zoom) const { return zoom * logicalDpiX() / 1440.0; }

void PageView::display(std::shared_ptr<const docs::Document> document, int page, double zoom)
{
    m_document = std::move(document);
    m_page = page;
    m_zoom = zoom;
    const QSizeF paper = m_document ? m_document->pageSize : docs::paperSize(docs::Orientation::Portrait);
    const double s = scale(zoom);
    setFixedSize(int(paper.width() * s) + 2 * Margin, int(paper.height() * s) + 2 * Margin);
    update();
}

void PageView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Qt clears nothing under an opaque widget, so this fill comes before the early return.
    p.fillRect(rect(), QColor(128, 128, 128));
    if (!m_document || m_page < 0 || m_page >= m_document->pageCount())
        return;
    const double s = scale(m_zoom);
    const QRectF paper(Margin, Margin, m_document->pageSize.width() * s, m_document->pageSize.height() * s);
    p.fillRect(paper.translated(4, 4), QColor(64, 64, 64));
    p.fillRect(paper, Qt::white);
    p.translate(paper.topLeft());
    p.scale(s, s);
    docs::renderPage(p, m_document->pages[m_page]);
}

} // namespace dovrin::ui
