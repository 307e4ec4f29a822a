/*
 * Builds small widgets and message texts for the pages of the programme form, working only on the
 * arguments given and keeping no state of its own.
 */
#include "programme/ui/pageparts.h"

#include "common/ui/messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace dovrin::programme::pages {

QPushButton *button(const char *name, QWidget *parent)
{
    return ui::named<QPushButton>(QString::fromLatin1(name), parent);
}

QLineEdit *lineEdit(const char *name) { return named<QLineEdit>(name); }

QLabel *buddyLabel(QWidget *buddy)
{
    auto *l = new QLabel;
    l->setBuddy(buddy);
    return l;
}

// Sets the texts for one language once, so a change of language needs another call. Every tip must
// have a widget.
void setTips(Language language, std::initializer_list<Tip> tips)
{
    for (const Tip &tip : tips)
        tip.widget->setToolTip(QString::fromUtf16(language == Language::Afrikaans ? tip.af : tip.en));
}

// The separator goes only between numbers: one row gives "2", and no rows give an empty text.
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
                        tr(language, u"Program wysigings.", u"Program modifications."), false);
}

} // namespace dovrin::programme::pages
