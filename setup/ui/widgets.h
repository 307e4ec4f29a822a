#pragma once

#include "common/core/language.h"

#include <QAbstractButton>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>

class QComboBox;
class QLabel;
class QWidget;

namespace dovrin::setup {

/// Names a control with its control name, "name(index)" for a control array.
template <typename W> W *named(W *widget, const QString &name, int index = -1)
{
    widget->setObjectName(index < 0 ? name : name + u'(' + QString::number(index) + u')');
    return widget;
}

/// Sets a list's entries in place (same count: only the texts change, so the choice stays).
void setEntries(QComboBox *combo, const QStringList &entries);

/// A small help button with a picture and no caption.
QAbstractButton *helpButton(QWidget *parent, int index);

/// A page's column: `frame` above the help button of `topic`, at its left; a click asks `page` for
/// that topic.
template <typename Page>
QVBoxLayout *withHelpBelow(Page *page, QWidget *parent, QWidget *frame, QAbstractButton *&button, int topic)
{
    auto *column = new QVBoxLayout;
    column->addWidget(frame, 1);
    button = helpButton(parent, topic);
    column->addWidget(button, 0, Qt::AlignLeft);
    QObject::connect(button, &QAbstractButton::clicked, page, [page, topic] { emit page->helpRequested(topic); });
    return column;
}

/// A widget that comes and goes keeps its place, so that the controls around it stay where they are.
void keepPlaceWhenHidden(QWidget *widget);

/// Shows a text that the user must notice in red, or the usual colour.
void setRed(QWidget *widget, bool red);

/// One text in the given language.
inline QString pick(Language l, const char16_t *af, const char16_t *en) { return dovrin::tr(l, af, en); }

} // namespace dovrin::setup
