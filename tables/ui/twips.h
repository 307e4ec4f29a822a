#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace dovrin::tables {

/// A place given in twips (1/1440 inch) as the form's layout was drawn, in pixels at 96 DPI.
/// `top` is taken from the top of the page it stands on.
inline QRect twips(int left, int top, int width, int height) { return {left / 15, top / 15, width / 15, height / 15}; }

/// Grid column widths are given in twips too.
inline int twipsWide(int width) { return width / 15; }

/// A control of the forms, named as the forms name it and placed where the form was drawn.
template <typename W> W *placed(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *w = new W(parent);
    w->setObjectName(name);
    w->setGeometry(geometry);
    return w;
}

} // namespace dovrin::tables
