#include "pageparts.h"

#include "ui/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace dovrin::programme::pages {

QPushButton *button(const char *name, QWidget *parent)
{
    return ui::named<QPushButton>(QString::fromLatin1(name), parent);
}

QLineEdit *lineEdit(const char *name)
{
    return named<QLineEdit>(name);
}

QLabel *buddyLabel(QWidget *buddy)
{
    auto *l = new QLabel;
    l->setBuddy(buddy);
    return l;
}

void setTips(std::initializer_list<std::pair<QWidget *, const char16_t *>> tips)
{
    for (const auto &[widget, tip] : tips)
        widget->setToolTip(QString::fromUtf16(tip));
}

QString rowList(const std::vector<int> &rows)
{
    QStringList texts;
    for (int r : rows)
        texts << QString::number(r);
    return texts.join(u", "_qs);
}

bool askDropChanges(QWidget *parent, Language language)
{
    return ui::askYesNo(parent, language,
                        tr(language, u"Daar is veranderinge gemaak sonder Stoor, Ignoreer dit?",
                           u"Changes was made without using Save, Ignore it?"),
                        tr(language, u"Proogram wysigings.", u"Program modifications."), false);
}

} // namespace dovrin::programme::pages
