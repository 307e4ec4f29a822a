#include "common/ui/savefocus.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QPointer>

namespace dovrin::ui {

namespace {

/// Remembers where the focus was when a key or a click put it on the button.
class FocusReturn : public QObject {
public:
    explicit FocusReturn(QAbstractButton *save) : QObject(save), m_save(save)
    {
        save->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
            if (now != m_save)
                return;
            // Tabbed onto the button, the official is on it: the focus stays there.
            m_before = m_byKeyOrClick && old && old != m_save && old->window() == m_save->window()
                ? focusReturnPoint(old)
                : nullptr;
        });
        // Connected after the save's own action, so it runs once the save (and its message) is done.
        connect(save, &QAbstractButton::clicked, this, [this] { giveBack(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_save && event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            m_byKeyOrClick = reason == Qt::ShortcutFocusReason || reason == Qt::MouseFocusReason;
        }
        return false;
    }

private:
    void giveBack()
    {
        QWidget *back = m_before.data();
        m_before.clear();
        if (!back || !back->isVisible() || !back->isEnabled())
            return;
        QWidget *now = m_save->window()->focusWidget();
        if (now && now != m_save)
            return; // the save chose where the work goes on
        back->setFocus(Qt::OtherFocusReason);
    }

    QAbstractButton *m_save;
    QPointer<QWidget> m_before;
    bool m_byKeyOrClick = false;
};

} // namespace

QWidget *focusReturnPoint(QWidget *w)
{
    QWidget *point = w;
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (auto *view = qobject_cast<QAbstractItemView *>(w))
            point = view;
    return point;
}

void returnFocusAfter(QAbstractButton *save) { new FocusReturn(save); }

} // namespace dovrin::ui
