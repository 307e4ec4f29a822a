// Where the focus goes on the capture page: it stays in the grid the official works in, whatever
// button or panel was used, so that a Space or a typed mark never lands on another control.
#include "meeting/ui/meetingform.h"

#include "meeting/ui/attemptspanel.h"
#include "meeting/ui/excelpanel.h"
#include "meeting/ui/recordspage.h"

#include "common/ui/grid.h"
#include "common/ui/panelkeys.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace dovrin::meeting {

QWidget *MeetingForm::workGrid() const { return m_workGrid ? static_cast<QWidget *>(m_workGrid.data()) : m_entries; }

void MeetingForm::backToWork()
{
    QWidget *work = workGrid();
    // A panel the action opened, or a window, keeps the focus it took.
    QWidget *now = QApplication::focusWidget();
    if (!work->isVisible() || !work->isEnabled() || (now && now->window() != window()))
        return;
    for (QWidget *panel : {static_cast<QWidget *>(m_specialFrame), static_cast<QWidget *>(m_addPanel),
                           static_cast<QWidget *>(m_attemptsPanel), static_cast<QWidget *>(m_timingPanel),
                           static_cast<QWidget *>(m_excelPanel), static_cast<QWidget *>(m_recordHolder)})
        if (panel->isVisible() && now && panel->isAncestorOf(now))
            return;
    work->setFocus(Qt::OtherFocusReason);
}

void MeetingForm::keepFocusInWork()
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        for (QWidget *w = now; w && !w->isWindow(); w = w->parentWidget())
            if (w == m_entries || w == m_available) {
                m_workGrid = w;
                return;
            }
    });
    const auto work = [this] { return workGrid(); };
    ui::holdKeys(m_specialFrame, {.cancel = m_specials[5], .back = work});
    ui::holdKeys(m_addPanel, {.cancel = m_addButtons[3], .back = work});
    ui::holdKeys(m_attemptsPanel,
                 {.cancel = m_attemptsPanel->findChild<QPushButton *>(u"cmdDKans"_qs),
                  .first = m_attemptsPanel->grid(),
                  .back = work});
    ui::holdKeys(m_timingPanel, {.cancel = m_closeTiming, .back = work});
    // Its Kanselleer answers Escape already; a card is picked from its list of files.
    ui::holdKeys(m_excelPanel, {.first = m_excelPanel->findChild<QWidget *>(u"filExcel"_qs), .back = work});
    ui::holdKeys(m_recordHolder, {.cancel = m_recordHolder->findChild<QPushButton *>(u"cmdREnd"_qs), .back = work});
    // The page's actions that open nothing: the focus comes back to the row it was on.
    for (QPushButton *b :
         {m_calculate, m_place, m_save, m_scratch, m_rebuild, m_order, m_sameHeat, m_prev, m_next, m_jump})
        connect(b, &QPushButton::clicked, this, &MeetingForm::backToWork);
    connect(m_jumpBox, &QLineEdit::returnPressed, this, &MeetingForm::backToWork);
}

} // namespace dovrin::meeting
