/*
 * Tracks whether a form holds unsaved edits and asks about them before a move leaves them behind.
 * Watched widgets report to edited, which sets the flag unless a Quiet scope is open. Guards on a
 * grid or tabs call resolve, which asks, runs the save or discard callback and says whether the
 * move may go on.
 */
#include "common/ui/unsavedwork.h"

#include "common/ui/grid.h"
#include "common/ui/messages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

namespace dovrin::ui {

SaveChoice askToSave(QWidget *parent, Language l, const QString &what)
{
    QString text = dovrin::tr(l, u"Die veranderinge is nog nie gestoor nie.", u"The changes have not been saved.");
    if (!what.isEmpty())
        text = what + u"\n"_qs + text;
    QMessageBox box(QMessageBox::Question, boxTitle(parent), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(u"saveQuestion"_qs);
    box.setInformativeText(dovrin::tr(l, u"Wil u dit stoor?", u"Do you want to save them?"));
    box.button(QMessageBox::Save)->setText(dovrin::tr(l, u"&Stoor", u"&Save"));
    box.button(QMessageBox::Discard)->setText(dovrin::tr(l, u"&Moenie stoor nie", u"&Don't Save"));
    box.button(QMessageBox::Cancel)->setText(dovrin::tr(l, u"&Kanselleer", u"&Cancel"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveChoice::Save;
    case QMessageBox::Discard: return SaveChoice::DontSave;
    // Escape lands here too, so a dismissed question counts as Cancel.
    default: return SaveChoice::Cancel;
    }
}

UnsavedWork::UnsavedWork(QWidget *form, std::function<Language()> language)
    : QObject(form), m_form(form), m_language(std::move(language))
{ }

void UnsavedWork::setDirty(bool dirty)
{
    if (dirty == m_dirty)
        return;
    m_dirty = dirty;
    emit dirtyChanged(dirty);
}

void UnsavedWork::edited()
{
    // A count and not a flag, so Quiet scopes can nest: edits count again once the last one ends.
    if (m_quiet == 0)
        setDirty(true);
}

bool UnsavedWork::resolve()
{
    if (!isDirty())
        return true;
    if (m_asking) // a move made while the question is open (the save refilling a grid) is not asked again
        return true;
    m_asking = true;
    const SaveChoice choice = askToSave(m_form, m_language(), m_subject ? m_subject() : QString());
    bool goOn = false;
    switch (choice) {
    // Without a save callback, Save counts as failed and the form stays dirty.
    case SaveChoice::Save: goOn = m_save && m_save(); break;
    case SaveChoice::DontSave:
        if (m_discard) {
            // Putting stored values back can fire the watched signals; Quiet keeps that from
            // counting as edits.
            Quiet quiet(*this);
            m_discard();
        }
        goOn = true;
        break;
    case SaveChoice::Cancel: break;
    }
    m_asking = false;
    if (goOn)
        setDirty(false);
    return goOn;
}

void UnsavedWork::watch(QLineEdit *edit) { connect(edit, &QLineEdit::textEdited, this, &UnsavedWork::edited); }

void UnsavedWork::watch(QAbstractButton *button)
{
    // Plain push buttons hold no state to save. Unlike textEdited, toggled also fires when code
    // sets the button, so fills need a Quiet scope.
    if (button->isCheckable())
        connect(button, &QAbstractButton::toggled, this, &UnsavedWork::edited);
}

void UnsavedWork::watch(QComboBox *combo)
{
    connect(combo, &QComboBox::activated, this, &UnsavedWork::edited);
    if (combo->lineEdit())
        watch(combo->lineEdit());
}

void UnsavedWork::watchAll(QWidget *container)
{
    for (QLineEdit *e : container->findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(e->parentWidget()))
            watch(e);
    for (QAbstractButton *b : container->findChildren<QAbstractButton *>())
        watch(b);
    for (QComboBox *c : container->findChildren<QComboBox *>())
        watch(c);
}

void UnsavedWork::guard(Grid *grid)
{
    grid->setRowGuard([this](int, int) { return resolve(); });
}

void UnsavedWork::guard(QTabWidget *tabs, std::function<bool(int from, int to)> applies)
{
    // currentChanged arrives after the switch, so the tab being left has to be remembered.
    auto current = std::make_shared<int>(tabs->currentIndex());
    auto restoring = std::make_shared<bool>(false);
    connect(tabs, &QTabWidget::currentChanged, this, [=, this](int to) {
        if (*restoring)
            return;
        const int from = *current;
        if (from >= 0 && from != to && (!applies || applies(from, to)) && !resolve()) {
            *restoring = true;
            // Emits currentChanged again, which restoring swallows. Going from tab 0 to 2 and
            // cancelling returns to 0, and current stays 0.
            tabs->setCurrentIndex(from);
            *restoring = false;
            return;
        }
        *current = to;
    });
}

} // namespace dovrin::ui
