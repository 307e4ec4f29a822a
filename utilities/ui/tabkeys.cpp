/*
 * Gives the tabs of a tab widget Alt+letter keys that do not clash with the controls on their
 * pages, and number keys by position. setTabKeys() collects the letters in use through
 * mnemonicLetters(), shares out the free ones and writes the captions back. The pages need their
 * captions first, since those are read here.
 */
#include "tabkeys.h"

#include <QAbstractButton>
#include <QLabel>
#include <QShortcut>
#include <QTabWidget>

#include <algorithm>
#include <numeric>
#include <vector>

namespace dovrin::utilities {

QString mnemonicOf(const QString &caption)
{
    // A double && stands for a plain ampersand and is skipped: "R && &D" gives d. A single & at
    // the very end has no letter and gives none.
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

QString mnemonicLetters(const QWidget *root)
{
    QString out;
    for (const QAbstractButton *b : root->findChildren<QAbstractButton *>())
        out += mnemonicOf(b->text());
    // A label's Alt letter acts only through its buddy in Qt, so other labels take no letter.
    for (const QLabel *l : root->findChildren<QLabel *>())
        if (l->buddy())
            out += mnemonicOf(l->text());
    return out;
}

QString setTabKeys(QTabWidget *tabs, const QString &taken, bool inner)
{
    QString busy = taken;
    for (int i = 0; i < tabs->count(); ++i)
        busy += mnemonicLetters(tabs->widget(i));
    // The tabs with the fewest free letters choose first, so one does not take another's only letter.
    std::vector<QString> captions, free;
    for (int i = 0; i < tabs->count(); ++i) {
        captions.push_back(tabs->tabText(i).remove(u'&'));
        QString letters;
        for (const QChar c : captions.back())
            if (c.isLetter() && !busy.contains(c.toLower()) && !letters.contains(c.toLower()))
                letters += c.toLower();
        free.push_back(letters);
    }
    std::vector<int> order(captions.size());
    std::iota(order.begin(), order.end(), 0);
    // With free letters "ab" and "a", the second tab takes a first and the first still gets b.
    // Ties keep the tab order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return free[size_t(a)].size() < free[size_t(b)].size(); });
    QString used;
    for (int i : order)
        for (const QChar letter : free[size_t(i)])
            if (!used.contains(letter)) {
                used += letter;
                QString &caption = captions[size_t(i)];
                for (qsizetype c = 0; c < caption.size(); ++c)
                    if (caption[c].toLower() == letter) {
                        caption.insert(c, u'&');
                        break;
                    }
                break;
            }
    for (int i = 0; i < tabs->count(); ++i) {
        const QString &caption = captions[size_t(i)];
        tabs->setTabText(i, caption);
        // Tab 0 gets Alt+1, or Alt+Shift+1 on an inner bar, so the two levels do not collide.
        const QKeySequence keys((inner ? Qt::ALT | Qt::SHIFT : Qt::ALT) | Qt::Key(Qt::Key_1 + i));
        tabs->setTabToolTip(i, keys.toString(QKeySequence::NativeText));
        // Made once per tab; only a shown tab bar answers its keys.
        const QString name = u"tabKey"_qs + QString::number(i);
        if (!tabs->findChild<QShortcut *>(name, Qt::FindDirectChildrenOnly)) {
            auto *shortcut = new QShortcut(keys, tabs);
            shortcut->setObjectName(name);
            QObject::connect(shortcut, &QShortcut::activated, tabs, [tabs, i] { tabs->setCurrentIndex(i); });
        }
    }
    return used;
}

} // namespace dovrin::utilities
