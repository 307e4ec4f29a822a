#include "common/ui/namedwidgets.h"

#include <QCheckBox>
#include <QLabel>

namespace dovrin::ui {

QCheckBox *namedCheck(const QString &name, bool checked, QWidget *parent)
{
    auto *c = named<QCheckBox>(name, parent);
    c->setChecked(checked);
    return c;
}

QLabel *unseenCaption(QWidget *input, const QString &name)
{
    // A sibling, for the label relation is looked for among the input's siblings.
    auto *label = named<QLabel>(name, input->parentWidget());
    label->setBuddy(input);
    label->hide();
    return label;
}

} // namespace dovrin::ui
