#pragma once

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

namespace dovrin::test {

/// The inputs and grids shown on `form` now that a screen reader could not name: no accessible
/// name of their own and no caption label as buddy. Empty when all is well. Call it once per
/// language and per tab page or panel, as hidden ones are not looked at.
inline QStringList unnamedInputs(const QWidget *form)
{
    QStringList problems;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(form))
            continue;
        const bool input = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
            || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QAbstractItemView *>(w)
            || qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w);
        if (!input)
            continue;
        // The line edit inside a combo or spin box and a cell's editor are parts of another input.
        const QWidget *parent = w->parentWidget();
        if (parent
            && (qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent)
                || qobject_cast<const QAbstractItemView *>(parent)
                || qobject_cast<const QAbstractItemView *>(parent->parentWidget())))
            continue;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            problems << w->metaObject()->className() + (u" "_qs + w->objectName());
    }
    return problems;
}

} // namespace dovrin::test
