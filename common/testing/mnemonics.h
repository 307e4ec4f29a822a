#pragma once

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace dovrin::test {

/// The Alt+letter of a caption ("&Stoor" gives "s"), or "" without one.
inline QString mnemonicOf(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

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

} // namespace dovrin::test
