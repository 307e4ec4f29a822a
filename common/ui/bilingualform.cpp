#include "common/ui/bilingualform.h"

#include "common/ui/celleditors.h"
#include "common/ui/formkeys.h"
#include "common/ui/savefocus.h"
#include "common/ui/unsavedwork.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QShortcut>

namespace dovrin::ui {

BilingualForm::BilingualForm(Language language, QWidget *parent) : QWidget(parent), m_language(language)
{
    startOnFirstInput(this);
    nameCellEditors();
}

void BilingualForm::setLanguage(Language language)
{
    m_language = language;
    retranslate();
    emit languageChanged(language);
}

void BilingualForm::endProgram() { QCoreApplication::exit(0); }

bool BilingualForm::mayLeave() { return !m_unsaved || m_unsaved->resolve(); }

void BilingualForm::requestEnd()
{
    if (mayLeave())
        endProgram();
}

void BilingualForm::closeEvent(QCloseEvent *event)
{
    if (!mayLeave()) {
        event->ignore();
        return;
    }
    event->accept();
    endProgram();
}

void BilingualForm::addSaveShortcut(QWidget *form, QAbstractButton *save)
{
    auto *shortcut = new QShortcut(QKeySequence::Save, form);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, save, [save] {
        if (!save->isEnabled() || !save->isVisible())
            return;
        // The typing goes on where it was: in a grid, not in the cell editor the save closes.
        const QPointer<QWidget> back = focusReturnPoint(QApplication::focusWidget());
        // Taking the focus commits a cell being typed, so the save sees it.
        save->setFocus(Qt::ShortcutFocusReason);
        save->click();
        if (back && back != save && back->isVisible() && back->isEnabled() && QApplication::focusWidget() == save)
            back->setFocus(Qt::ShortcutFocusReason);
    });
}

} // namespace dovrin::ui
