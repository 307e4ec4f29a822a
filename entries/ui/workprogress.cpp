/*
 * Shows a step's progress in a window-modal QProgressDialog and tells the caller whether to go on.
 * The constructor sets up the dialog and reports step 0; the caller then passes counts to step and
 * stops when it returns false. The dialog is held by a QPointer because its parent may delete it
 * first, and a dialog that is gone counts as cancelled.
 */
#include "entries/ui/workprogress.h"

#include <QCoreApplication>
#include <QPushButton>

namespace dovrin::entries {

WorkProgress::WorkProgress(QWidget *parent, Language l, const BiText &what, int steps, bool cancellable)
    : m_dialog(new QProgressDialog(parent)), m_language(l), m_what(what)
{
    m_dialog->setObjectName(u"dlgVordering"_qs);
    m_dialog->setWindowTitle(what.in(l));
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setMinimumDuration(400);
    // A range of 0 to 0 would turn the bar into a busy indicator, so zero steps still give 0 to 1.
    m_dialog->setRange(0, std::max(1, steps));
    if (cancellable) {
        auto *cancel = new QPushButton(tr(l, u"&Kanselleer", u"&Cancel"), m_dialog);
        cancel->setObjectName(u"cmdKanselleer"_qs);
        m_dialog->setCancelButton(cancel);
    } else {
        m_dialog->setCancelButton(nullptr);
    }
    step(0);
}

WorkProgress::~WorkProgress() { delete m_dialog.data(); }

bool WorkProgress::step(int done)
{
    if (!m_dialog)
        return false;
    m_dialog->setLabelText(tr(m_language, u"%1: %2 van %3", u"%1: %2 of %3")
                               .arg(m_what.in(m_language))
                               .arg(done)
                               .arg(m_dialog->maximum()));
    // A window-modal dialog answers the window's events as the value moves.
    m_dialog->setValue(done);
    QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}

void WorkProgress::noLongerCancellable()
{
    // A cancel already made stands: the button goes only while none has been recorded.
    if (m_dialog && !m_dialog->wasCanceled())
        m_dialog->setCancelButton(nullptr);
}

bool WorkProgress::cancelled() const { return !m_dialog || m_dialog->wasCanceled(); }

} // namespace dovrin::entries
