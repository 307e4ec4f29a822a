#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QStringList>
#include <QWidget>

class QWidget;

namespace dovrin::launcher::ui {

/// The forms were laid out in twips; 15 twips make a pixel on a 96 dpi screen.
constexpr int px(int twips) { return (twips + 7) / 15; }
inline QRect twips(int left, int top, int width, int height) { return QRect(px(left), px(top), px(width), px(height)); }

/// The faces the forms are drawn in, each with a metric-compatible or close face installed here.
enum class Face { SansSerif, Verdana, Calibri, TimesRoman };
QFont face(Face f, qreal points, bool bold = false, bool italic = false);

inline const QColor kRed(255, 0, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kDarkBlue(0, 0, 192);

/// Sets the colour a label or frame writes its text in.
void setTextColour(QWidget *widget, const QColor &colour);
QColor textColour(const QWidget *widget);

/// A control of the forms, named as the forms name it and placed where the form was drawn.
template <typename W> W *placed(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *w = new W(parent);
    w->setObjectName(name);
    w->setGeometry(geometry);
    return w;
}

} // namespace dovrin::launcher::ui
