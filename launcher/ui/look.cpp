/*
 * Builds fonts from ordered lists of family names, and sets or reads a widget's text colour
 * through its palette.
 */
#include "launcher/ui/look.h"

#include <QPalette>
#include <QWidget>

namespace dovrin::launcher::ui {

QFont face(Face f, qreal points, bool bold, bool italic)
{
    QFont font;
    switch (f) {
    case Face::SansSerif: font.setFamilies({u"MS Sans Serif"_qs, u"Liberation Sans"_qs, u"Arial"_qs}); break;
    case Face::Verdana: font.setFamilies({u"Verdana"_qs, u"DejaVu Sans"_qs}); break;
    case Face::Calibri: font.setFamilies({u"Calibri"_qs, u"Carlito"_qs, u"Liberation Sans"_qs}); break;
    case Face::TimesRoman: font.setFamilies({u"Times New Roman"_qs, u"Liberation Serif"_qs}); break;
    }
    // Guides Qt's choice when none of the listed families is installed.
    font.setStyleHint(f == Face::TimesRoman ? QFont::Serif : QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    // Without a colour group, setColor() covers the active, inactive and disabled states alike.
    // textColour() reads back WindowText, so the two roles must stay equal.
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    widget->setPalette(p);
}

QColor textColour(const QWidget *widget) { return widget->palette().color(QPalette::WindowText); }

} // namespace dovrin::launcher::ui
