#include "tabkeys.h"

#include <QShortcut>
#include <QTabWidget>

namespace dovrin::ui {

QKeySequence tabKey(Qt::KeyboardModifiers modifier, int index)
{
    static constexpr Qt::Key keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3,    Qt::Key_4,    Qt::Key_5,    Qt::Key_6,
                                       Qt::Key_7, Qt::Key_8, Qt::Key_9,    Qt::Key_0,    Qt::Key_Minus, Qt::Key_Equal};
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
        auto *shortcut = new QShortcut(key, tabs);
        shortcut->setObjectName(u"tabKey"_qs + QString::number(i));
        shortcut->setProperty("tab", i);
        QObject::connect(shortcut, &QShortcut::activated, tabs, [tabs, i] {
            if (tabs->isEnabled() && tabs->isTabEnabled(i))
                tabs->setCurrentIndex(i);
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
        tabs->setTabToolTip(i, tabs->tabText(i).remove(u'&') + u" ("_qs + key->key().toString(QKeySequence::NativeText)
                                   + u')');
    }
}

} // namespace dovrin::ui
