/*
 * Finds keys for the tabs of a tab widget, by letter or by number. giveTabLetters gathers the
 * letters already in use through mnemonicLetters and mnemonicOf, then writes an ampersand into
 * each caption that still has a free letter. reachTabsByNumber makes shortcuts with the keys from
 * tabKey and stores each tab's index on its shortcut. showTabKeys reads that index back, so it
 * names nothing until reachTabsByNumber has run.
 */
#include "common/ui/tabkeys.h"

#include "common/ui/panelkeys.h"

#include <QAbstractButton>
#include <QLabel>
#include <QShortcut>
#include <QTabWidget>

#include <algorithm>
#include <numeric>
#include <vector>

namespace dovrin::ui {

QString mnemonicOf(const QString &caption)
{
    // Stops one short of the end, so caption[i + 1] exists and an ampersand that ends the caption
    // counts for nothing.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            // A doubled ampersand shows as a plain one, so both are stepped over: "Q&&A &Stoor"
            // gives "s", not "a".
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
    for (const QLabel *l : root->findChildren<QLabel *>())
        if (l->buddy())
            out += mnemonicOf(l->text());
    return out;
}

QString giveTabLetters(QTabWidget *tabs, const QString &taken)
{
    QString busy = taken;
    for (int i = 0; i < tabs->count(); ++i)
        busy += mnemonicLetters(tabs->widget(i));
    // The tabs with the fewest free letters choose first, so one does not take another's only letter.
    std::vector<QString> captions, free;
    for (int i = 0; i < tabs->count(); ++i) {
        captions.push_back(tabs->tabText(i).remove(u'&'));
        // Free letters are kept once each, in lower case and caption order; `taken` must be lower
        // case too, or its letters are not recognised.
        QString letters;
        for (const QChar c : captions.back())
            if (c.isLetter() && !busy.contains(c.toLower()) && !letters.contains(c.toLower()))
                letters += c.toLower();
        free.push_back(letters);
    }
    std::vector<int> order(captions.size());
    std::iota(order.begin(), order.end(), 0);
    // With "Ab" and "A" and nothing taken, the free letters are "ab" and "a": the second tab
    // chooses first and takes a, the first gets b. Tabs with equally many keep their order.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return free[size_t(a)].size() < free[size_t(b)].size(); });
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
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setTabText(i, captions[size_t(i)]);
    return used;
}

QKeySequence tabKey(Qt::KeyboardModifiers modifier, int index)
{
    static constexpr Qt::Key keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,     Qt::Key_6,
                                       Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0, Qt::Key_Minus, Qt::Key_Equal};
    if (index < 0 || index >= int(std::size(keys)))
        return {};
    return QKeySequence(QKeyCombination(modifier, keys[index]));
}

void reachTabsByNumber(QTabWidget *tabs, Qt::KeyboardModifiers modifier)
{
    for (int i = 0; i < tabs->count(); ++i) {
        const QKeySequence key = tabKey(modifier, i);
        if (key.isEmpty())
            break;
        const QString name = u"tabKey"_qs + QString::number(i);
        // The object name marks a tab that already has its key; a second shortcut on the same key
        // would make both ambiguous.
        if (tabs->findChild<QShortcut *>(name, Qt::FindDirectChildrenOnly))
            continue;
        auto *shortcut = new QShortcut(key, tabs);
        shortcut->setObjectName(name);
        shortcut->setProperty("tab", i);
        QObject::connect(shortcut, &QShortcut::activated, tabs, [tabs, i] {
            if (tabs->isEnabled() && tabs->isTabEnabled(i))
                goToPage(tabs, i);
        });
    }
}

void showTabKeys(QTabWidget *tabs)
{
    for (const QShortcut *key : tabs->findChildren<QShortcut *>(Qt::FindDirectChildrenOnly)) {
        const QVariant tab = key->property("tab");
        if (!tab.isValid())
            continue;
        const int i = tab.toInt();
        tabs->setTabToolTip(
            i, tabs->tabText(i).remove(u'&') + u" ("_qs + key->key().toString(QKeySequence::NativeText) + u')');
    }
}

} // namespace dovrin::ui
