#include "common/ui/namedwidgets.h"

#include <QCheckBox>

namespace dovrin::ui {

QCheckBox *namedCheck(const QString &name, bool checked, QWidget *parent)
{
    auto *c = named<QCheckBox>(name, parent);
    c->setChecked(checked);
    return c;
}

} // namespace dovrin::ui
