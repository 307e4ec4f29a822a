#include "common/ui/panelkeys.h"

#include "common/ui/formkeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

namespace dovrin::ui {

namespace {

bool inside(const QWidget *w, const QWidget *panel) { return w && (w == panel || panel->isAncestorOf(w)); }

bool canTakeFocus(const QWidget *w) { return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus; }

void focusOn(QWidget *w)
{
    if (w->window() != QApplication::activeWindow())
        w->window()->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
}

class PanelHold : public QObject {
public:
    PanelHold(QWidget *panel, PanelKeys keys) : QObject(panel), m_panel(panel), m_keys(std::move(keys))
    {
        panel->installEventFilter(this);
        if (!panel->isHidden())
            open();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_panel)
            return false;
        switch (event->type()) {
        case QEvent::ShowToParent: open(); break;
        case QEvent::Hide:
            // Sent before Qt moves a focus that was inside to the next control of the window; a
            // panel hidden with its page (another tab) is not closed.
            if (!event->spontaneous() && m_panel->isHidden()) {
                m_hadFocus = inside(QApplication::focusWidget(), m_panel);
                // Given back now where it can be: a reader would otherwise say the control Qt
                // passes it to on the way (a language button) before the one it comes back to.
                if (m_hadFocus && giveBackAtOnce())
                    m_hadFocus = false;
            }
            break;
        case QEvent::HideToParent: close(); break;
        default: break;
        }
        return false;
    }

private:
    void open()
    {
        if (m_open)
            return;
        m_open = true;
        m_hadFocus = false;
        // Kept before the covered controls go off, which moves a focus they hold.
        QWidget *now = QApplication::focusWidget();
        if (!inside(now, m_panel))
            m_before = now;
        m_off.clear();
        for (QWidget *w : m_keys.covered)
            if (w && w->isEnabled()) {
                w->setEnabled(false);
                m_off.emplace_back(w);
            }
        if (!m_panel->isVisible())
            return;
        QWidget *first =
            canTakeFocus(m_keys.first) && inside(m_keys.first, m_panel) ? m_keys.first : firstControlOf(m_panel);
        if (first)
            focusOn(first);
    }

    void uncover()
    {
        for (const QPointer<QWidget> &w : m_off)
            if (w)
                w->setEnabled(true);
        m_off.clear();
    }

    /// Gives the focus back while the panel hides, when what takes it is already there: the work
    /// named, or else the control the panel opened from. A work that is shown only once the close
    /// has run (the frame of the panel's button) waits for the close.
    bool giveBackAtOnce()
    {
        QWidget *back = m_keys.back ? m_keys.back() : nullptr;
        QWidget *to = back ? back : m_before.data();
        if (!to || inside(to, m_panel) || !to->isVisible())
            return false;
        uncover();
        if (!canTakeFocus(to))
            return false;
        focusOn(to);
        return true;
    }

    void close()
    {
        if (!m_open)
            return;
        m_open = false;
        uncover();
        if (!std::exchange(m_hadFocus, false))
            return;
        if (giveBack())
            return;
        // What should take it may be shown only once the panel's close has run to its end.
        giveBackLater(QApplication::focusWidget());
    }

    void giveBackLater(QPointer<QWidget> landed)
    {
        QTimer::singleShot(0, this, [this, landed] {
            if (m_open)
                return; // opened again
            // A question the close asks: the focus comes back to where Qt put it once it is answered.
            if (QApplication::activeModalWidget()) {
                giveBackLater(landed);
                return;
            }
            if (QApplication::focusWidget() != landed)
                return; // the form put the focus somewhere itself
            if (!giveBack())
                if (QWidget *first = firstControlOf(m_panel->window()))
                    focusOn(first);
        });
    }

    bool giveBack()
    {
        QWidget *back = m_keys.back ? m_keys.back() : nullptr;
        for (QWidget *w : {back, m_before.data()})
            if (canTakeFocus(w) && !inside(w, m_panel)) {
                focusOn(w);
                return true;
            }
        return false;
    }

    QWidget *m_panel;
    PanelKeys m_keys;
    bool m_open = false;
    bool m_hadFocus = false;
    QPointer<QWidget> m_before;
    std::vector<QPointer<QWidget>> m_off;
};

/// The first control inside `root` in Tab order that `wanted` takes.
QWidget *firstIn(QWidget *root, const std::function<bool(const QWidget *)> &wanted)
{
    QWidget *window = root->window();
    for (QWidget *w = root->nextInFocusChain(); w && w != root; w = w->nextInFocusChain()) {
        if (!inside(w, root) || w->window() != window)
            continue;
        // Shown as the root shows it, so that a page about to be shown is searched too.
        if (w->isVisibleTo(root) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus
            && !partOfAnother(w, root) && wanted(w))
            return w;
    }
    return nullptr;
}

QWidget *firstOfPage(QWidget *page)
{
    QWidget *first = firstIn(page, isInput);
    if (!first) // a page of boxes starts on its first box; a page of buttons on its tab
        first = firstIn(page, [](const QWidget *w) { return !qobject_cast<const QPushButton *>(w); });
    return first;
}

} // namespace

QWidget *firstControlOf(QWidget *panel)
{
    return firstIn(panel, [](const QWidget *) { return true; });
}

void enterPage(QTabWidget *tabs, bool pageChanged)
{
    QWidget *page = tabs->currentWidget();
    QWidget *now = QApplication::focusWidget();
    // What Qt found when the old page left may be a button of this one (a help "?"), where one Space
    // acts, a control of the hidden page, or the control this page had last (a grid in its middle).
    if (!page || !page->isVisible() || (!pageChanged && inside(now, page) && isInput(now)))
        return;
    QWidget *first = firstOfPage(page);
    if (!first)
        first = tabs->tabBar();
    first->setFocus(Qt::TabFocusReason);
}

void goToPage(QTabWidget *tabs, int index)
{
    const bool changed = tabs->currentIndex() != index;
    QWidget *now = QApplication::focusWidget();
    if (changed && tabs->currentWidget() && inside(now, tabs->currentWidget()) && tabs->widget(index)) {
        QWidget *first = firstOfPage(tabs->widget(index));
        (first ? first : tabs->tabBar())->setFocus(Qt::TabFocusReason);
    }
    tabs->setCurrentIndex(index);
    enterPage(tabs, changed);
}

void holdKeys(QWidget *panel, PanelKeys keys)
{
    if (keys.cancel)
        escapePresses(panel, keys.cancel);
    new PanelHold(panel, std::move(keys));
}

} // namespace dovrin::ui
