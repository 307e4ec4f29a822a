#pragma once

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

#include "common/ui/tabkeys.h"

namespace dovrin::test {

/// The Alt+letter of a caption ("&Stoor" gives "s"), or "" without one.
using ui::mnemonicOf;

/// What is wrong with the mnemonics of the controls shown on `form` now: an enabled command button
/// without one, or one letter used twice among buttons (enabled or not), option buttons, check
/// boxes and captions of inputs. Empty when all is well. Call it once per language and per tab
/// page or panel, as hidden ones do not compete.
inline QStringList mnemonicProblems(const QWidget *form)
{
    QStringList problems;
    QMap<QString, QStringList> byLetter;
    for (const QAbstractButton *b : form->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(form) || b->text().isEmpty())
            continue;
        const QString m = mnemonicOf(b->text());
        if (m.isEmpty()) {
            if (qobject_cast<const QPushButton *>(b) && b->isEnabled())
                problems << u"no mnemonic: "_qs + b->objectName() + u" \""_qs + b->text() + u'"';
            continue;
        }
        byLetter[m] << b->objectName() + u" \""_qs + b->text() + u'"';
    }
    for (const QLabel *l : form->findChildren<QLabel *>()) {
        if (!l->isVisibleTo(form) || !l->buddy())
            continue;
        const QString m = mnemonicOf(l->text());
        if (!m.isEmpty())
            byLetter[m] << l->objectName() + u" \""_qs + l->text() + u'"';
    }
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
        if (it.value().size() > 1)
            problems << u"Alt+"_qs + it.key() + u" twice: "_qs + it.value().join(u", "_qs);
    return problems;
}

/// Whether a tooltip names a key that reaches its control ("Alt+H", "Ctrl+3").
inline bool namesAShortcut(const QString &toolTip)
{
    return toolTip.contains(u"Alt+"_qs) || toolTip.contains(u"Ctrl+"_qs);
}

/// What the keyboard cannot reach on `form` as shown now, beyond mnemonicProblems: a tab or an
/// input's caption with neither an Alt+letter nor a shortcut named in its tooltip, and a shortcut
/// whose key another shortcut or an Alt+letter of the captions already takes. Tab letters compete
/// with every caption. Call it once per language and per tab page, with mnemonicProblems.
inline QStringList unreachableCaptions(const QWidget *form)
{
    QStringList problems;
    QMap<QString, QStringList> byKey;
    for (const QAbstractButton *b : form->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(form) && !mnemonicOf(b->text()).isEmpty())
            byKey[u"Alt+"_qs + mnemonicOf(b->text())] << b->objectName();
    for (const QLabel *l : form->findChildren<QLabel *>()) {
        if (!l->isVisibleTo(form) || !l->buddy() || l->text().trimmed().isEmpty())
            continue;
        const QString m = mnemonicOf(l->text());
        if (!m.isEmpty())
            byKey[u"Alt+"_qs + m] << l->objectName() + u" \""_qs + l->text() + u'"';
        else if (!namesAShortcut(l->toolTip()) && !namesAShortcut(l->buddy()->toolTip()))
            problems << u"no key: caption \""_qs + l->text() + u'"';
    }
    for (const QTabBar *bar : form->findChildren<QTabBar *>()) {
        if (!bar->isVisibleTo(form))
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            const QString m = mnemonicOf(bar->tabText(i));
            if (!m.isEmpty())
                byKey[u"Alt+"_qs + m] << u"tab \""_qs + bar->tabText(i) + u'"';
            else if (!namesAShortcut(bar->tabToolTip(i)))
                problems << u"no key: tab \""_qs + bar->tabText(i) + u'"';
        }
    }
    for (const QShortcut *s : form->findChildren<QShortcut *>()) {
        const auto *owner = qobject_cast<const QWidget *>(s->parent());
        if (!s->isEnabled() || s->key().isEmpty() || (owner && owner != form && !owner->isVisibleTo(form)))
            continue;
        QString key = s->key().toString(QKeySequence::PortableText);
        if (key.startsWith(u"Alt+"_qs))
            key = u"Alt+"_qs + key.mid(4).toLower();
        byKey[key] << u"shortcut of "_qs + (owner ? owner->objectName() : QString());
    }
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        if (it.value().size() > 1)
            problems << it.key() + u" twice: "_qs + it.value().join(u", "_qs);
    return problems;
}

} // namespace dovrin::test
