/*
 * Makes widgets bold by changing only that attribute of each one's current font.
 */
#include "common/ui/boldtext.h"

#include <QWidget>

namespace dovrin::ui {

void setBold(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *w : widgets) {
        QFont f = w->font();
        f.setBold(true);
        w->setFont(f);
    }
}

} // namespace dovrin::ui
