/*
 * Makes hidden, boxed frames for a page and a word-wrapped note to fill one; the caller positions
 * and shows them.
 */
#include "entries/ui/floatingframe.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace dovrin::entries {

QFrame *floatingFrame(const QString &name, QWidget *page)
{
    auto *f = new QFrame(page);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Box);
    // Without its own background the page would show through.
    f->setAutoFillBackground(true);
    f->hide();
    return f;
}

QLabel *floatingNote(QFrame *frame, int width)
{
    auto *text = new QLabel(frame);
    text->setWordWrap(true);
    text->setFixedWidth(width);
    (new QVBoxLayout(frame))->addWidget(text);
    return text;
}

} // namespace dovrin::entries
