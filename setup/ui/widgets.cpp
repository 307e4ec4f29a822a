/*
 * Helpers for the setup pages' controls: refilling lists, building the help button, holding a
 * hidden widget's space and switching text to red and back.
 */
#include "setup/ui/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QToolButton>

namespace dovrin::setup {

void setEntries(QComboBox *combo, const QStringList &entries)
{
    if (combo->count() == entries.size()) {
        for (int i = 0; i < entries.size(); ++i)
            combo->setItemText(i, entries[i]);
        return;
    }
    // The index is read before clear() drops it, then restored if it still fits. Choice 4 in a
    // list cut to 3 entries becomes -1, no choice.
    const int current = combo->currentIndex();
    combo->clear();
    combo->addItems(entries);
    combo->setCurrentIndex(current < entries.size() ? current : -1);
}

QAbstractButton *helpButton(QWidget *parent, int index)
{
    auto *b = named(new QToolButton(parent), u"cmdHelp"_qs, index);
    b->setIcon(QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    b->setIconSize(QSize(20, 20));
    b->setAutoRaise(true);
    // A picture without a caption: Alt+H stands for its mnemonic (one help button shows per page).
    b->setShortcut(QKeySequence(Qt::ALT | Qt::Key_H));
    return b;
}

void keepPlaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

void setRed(QWidget *widget, bool red)
{
    QPalette p = widget->palette();
    // Both text roles are set, so labels and buttons alike change. The usual colour comes from the
    // application's palette, since the widget's own may already be red.
    p.setColor(QPalette::WindowText, red ? QColor(Qt::red) : QApplication::palette().color(QPalette::WindowText));
    p.setColor(QPalette::ButtonText, red ? QColor(Qt::red) : QApplication::palette().color(QPalette::ButtonText));
    widget->setPalette(p);
}

} // namespace dovrin::setup
