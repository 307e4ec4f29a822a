/*
 * Gives forms their keyboard and screen reader behaviour: Tab order, starting focus, keys for tabs
 * and Escape, and spoken status lines. The Tab order is read from the layouts, and the starting
 * focus is then found by walking that order, so the order should be set before the window is
 * shown. isInput and partOfAnother hold the shared rules on what counts as a stop. Properties and
 * object names on the widgets record what is already set up, which lets some calls be repeated
 * without doubling shortcuts or focus watchers.
 */
#include "common/ui/formkeys.h"

#include "common/ui/panelkeys.h"
#include "common/ui/tabkeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <utility>

namespace dovrin::ui {

namespace {

constexpr const char *kStatusLine = "dovrinStatusLine";
const QString kStartFocus = u"dovrinStartFocus"_qs;

void stepTab(QTabWidget *tabs, int step)
{
    if (!tabs->isVisible() || !tabs->isEnabled() || tabs->count() < 2)
        return;
    int i = tabs->currentIndex();
    for (int n = 0; n < tabs->count(); ++n) {
        // Adding the count keeps the remainder from going negative: with 3 tabs, a step of -1 from
        // tab 0 gives (0 - 1 + 3) % 3 = 2. Disabled and hidden tabs are passed over, and the loop
        // ends after one full round.
        i = (i + step + tabs->count()) % tabs->count();
        if (tabs->isTabEnabled(i) && tabs->isTabVisible(i)) {
            goToPage(tabs, i);
            return;
        }
    }
}

void addStepKey(QTabWidget *tabs, const QKeySequence &key, int step)
{
    auto *shortcut = new QShortcut(key, tabs);
    // The key works wherever the focus is in the window, not just inside the tab widget.
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, tabs, [tabs, step] { stepTab(tabs, step); });
}

/// A status line as a screen reader meets it: a status bar whose name is its text.
class StatusLineAccessible : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::StatusBar) { }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value) {
            // A name set on the label by hand goes before its text. The cast holds because
            // statusLineFactory makes this object for labels alone.
            const QString own = widget()->accessibleName();
            return own.isEmpty() ? static_cast<QLabel *>(widget())->text() : own;
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *statusLineFactory(const QString &, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    if (label && label->property(kStatusLine).toBool())
        return new StatusLineAccessible(label);
    // Null tells Qt that this factory does not handle the object, so another one is asked.
    return nullptr;
}

/// The first input of the window's Tab order; without one, its first control.
QWidget *firstInput(QWidget *window)
{
    QWidget *firstControl = nullptr;
    // The focus chain is a ring, so the walk ends when it comes back to the window. The first
    // control that is no input is remembered, but the search goes on, as an input further along is
    // preferred.
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->window() != window || !w->isVisible() || !w->isEnabled()
            || (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || partOfAnother(w))
            continue;
        if (isInput(w))
            return w;
        // The tab bar leads to the work but is none: a page of boxes starts on its first box.
        if (!firstControl && !qobject_cast<QTabBar *>(w) && !qobject_cast<QTabWidget *>(w))
            firstControl = w;
    }
    return firstControl;
}

// Waits for the window's next show event, sets the focus once and then removes itself, so showing
// the window again later leaves the focus where the user had it.
class StartFocus : public QObject {
public:
    StartFocus(QWidget *window, QWidget *control) : QObject(window), m_control(control)
    {
        setObjectName(kStartFocus);
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || watched != parent())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        window->removeEventFilter(this);
        // The object is still running its own event filter here, so it cannot be deleted on the
        // spot.
        deleteLater();
        if (!window->isWindow())
            return false;
        // A visible input that already has the window's focus keeps it. Otherwise the control
        // asked for is taken if it can be used, and failing that the first input.
        QWidget *chosen = window->focusWidget();
        if (!chosen || !chosen->isVisible() || !isInput(chosen))
            chosen =
                m_control && m_control->isVisible() && m_control->isEnabled() ? m_control.data() : firstInput(window);
        if (chosen)
            chosen->setFocus(Qt::ActiveWindowFocusReason);
        return false;
    }

private:
    // Becomes null if the control is destroyed before the window is shown; firstInput then
    // decides.
    QPointer<QWidget> m_control;
};

void collectLayout(QLayout *layout, QList<QWidget *> &out);

void collectWidget(QWidget *w, QList<QWidget *> &out)
{
    // A dialog or other window of its own keeps its own Tab order.
    if (w->isWindow())
        return;
    if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
        out << tabs->tabBar();
        // Hidden pages are collected too, so their order is right once the user turns to them.
        for (int i = 0; i < tabs->count(); ++i)
            collectWidget(tabs->widget(i), out);
        return;
    }
    if (auto *area = qobject_cast<QScrollArea *>(w)) {
        // A scroll area that holds controls is no stop of its own: Tab goes to its controls.
        area->setFocusPolicy(Qt::NoFocus);
        if (area->widget())
            collectWidget(area->widget(), out);
        return;
    }
    if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
        out << w;
    // An input's own parts (a combo box's text field, a grid's editor) follow it by themselves.
    if (isInput(w))
        return;
    if (QLayout *layout = w->layout())
        collectLayout(layout, out);
}

void collectLayout(QLayout *layout, QList<QWidget *> &out)
{
    QList<QLayoutItem *> items;
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        QList<std::pair<std::pair<int, int>, QLayoutItem *>> placed;
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, col = 0, rows = 0, cols = 0;
            grid->getItemPosition(i, &row, &col, &rows, &cols);
            placed.append({{row, col}, grid->itemAt(i)});
        }
        // A grid hands out its items in the order they were added, so they are sorted by row and
        // then column: a field at (0, 2) comes before one at (1, 0) even if added later. Items
        // that share a cell keep the order in which they were added.
        std::stable_sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &p : placed)
            items << p.second;
    } else {
        for (int i = 0; i < layout->count(); ++i)
            items << layout->itemAt(i);
    }
    // Spacers are neither widget nor layout and drop out here.
    for (QLayoutItem *item : items) {
        if (QWidget *w = item->widget())
            collectWidget(w, out);
        else if (QLayout *inner = item->layout())
            collectLayout(inner, out);
    }
}

} // namespace

// A header is an item view by class, yet nothing is entered in it, so it is left out. Null gives
// false.
bool isInput(const QWidget *w)
{
    return (qobject_cast<const QAbstractItemView *>(w) && !qobject_cast<const QHeaderView *>(w))
        || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QTextEdit *>(w)
        || qobject_cast<const QPlainTextEdit *>(w);
}

// Climbs the parents up to `within` or the window, neither of which is itself tested. The text
// field inside a spin box is an input by isInput, but this tells that it belongs to the box.
bool partOfAnother(const QWidget *w, const QWidget *within)
{
    for (const QWidget *p = w->parentWidget(); p && p != within && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p)
            || qobject_cast<const QAbstractItemView *>(p))
            return true;
    return false;
}

void orderTabsByLayout(QWidget *root)
{
    QList<QWidget *> order;
    if (QLayout *layout = root->layout())
        collectLayout(layout, order);
    // Links the stops pair by pair: A to B, then B to C. The layouts are read once, so controls
    // added afterwards need another call.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void startOnFirstInput(QWidget *window, QWidget *control)
{
    // A watcher left by an earlier call would compete for the focus; with it gone, the last call
    // decides.
    for (QObject *old : window->findChildren<QObject *>(kStartFocus, Qt::FindDirectChildrenOnly))
        delete old;
    new StartFocus(window, control);
}

void startOnFirstInputOnceLoaded(QWidget *window)
{
    // For a window already on screen: an input the user may be typing in is left alone.
    QWidget *now = window->focusWidget();
    if (now && now->isVisible() && now->isEnabled() && isInput(now))
        return;
    if (QWidget *first = firstInput(window))
        first->setFocus(Qt::OtherFocusReason);
}

void switchTabsByKeys(QTabWidget *tabs)
{
    reachTabsByNumber(tabs, Qt::ControlModifier);
    // A second set of the same shortcuts would make the keys ambiguous, and Qt would then no
    // longer send the plain activated signal.
    if (tabs->property("dovrinTabSteps").toBool())
        return;
    tabs->setProperty("dovrinTabSteps", true);
    addStepKey(tabs, QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    // X11 sends Shift+Tab as Backtab; some platforms send Tab with Shift.
    addStepKey(tabs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
    addStepKey(tabs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1);
}

void escapePresses(QWidget *panel, QAbstractButton *cancel)
{
    // A shortcut answers only while its panel is shown, so panels of other pages do not compete.
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), panel);
    shortcut->setContext(Qt::WindowShortcut);
    const auto close = [cancel] {
        if (cancel->isEnabled())
            cancel->click();
    };
    // The button is the connection's context, so the connection ends with it and the lambda cannot
    // reach a deleted button.
    QObject::connect(shortcut, &QShortcut::activated, cancel, close);
    // Two panels shown at once: each Escape closes one of them.
    QObject::connect(shortcut, &QShortcut::activatedAmbiguously, cancel, close);
}

void nameTextField(QComboBox *box, const QString &name)
{
    // A combo box that is not editable has no text field, and then nothing is named.
    if (QLineEdit *edit = box->lineEdit())
        edit->setAccessibleName(name);
}

void makeStatusLine(QLabel *label)
{
    static const bool installed = [] {
        QAccessible::installFactory(statusLineFactory);
        return true;
    }();
    (void)installed;
    // Qt keeps the accessible object it has made for a widget, so the label must be marked before
    // a screen reader first asks for it.
    label->setProperty(kStatusLine, true);
}

namespace {

StatusListener statusListener = nullptr;

void announce(QAccessibleEvent &event)
{
    if (statusListener)
        statusListener(&event);
    QAccessible::updateAccessibility(&event);
}

} // namespace

// Returns the former listener, so a caller can put it back afterwards. Null turns listening off.
StatusListener listenToStatusLines(StatusListener listener) { return std::exchange(statusListener, listener); }

void announceRenamed(QWidget *control)
{
    QAccessibleEvent named(control, QAccessible::NameChanged);
    announce(named);
    // A new name alone may go unread; the repeated focus event presents the control to the screen
    // reader afresh.
    if (control->hasFocus()) {
        QAccessibleEvent focus(control, QAccessible::Focus);
        announce(focus);
    }
}

void showStatus(QLabel *label, const QString &text, Announce when)
{
    if (label->text() == text && when == Announce::OnChange)
        return;
    // The text is set before the events go out, because a screen reader answers them by asking the
    // label for its text.
    label->setText(text);
    QAccessibleEvent named(label, QAccessible::NameChanged);
    announce(named);
    QAccessibleValueChangeEvent value(label, text);
    announce(value);
}

void oneTabStop(QButtonGroup *group)
{
    const auto follow = [group] {
        // The checked button is the group's Tab stop, or the first enabled one while none is
        // checked. The others can still take the focus by a click.
        QAbstractButton *stop = group->checkedButton();
        for (QAbstractButton *b : group->buttons())
            if (!stop && b->isEnabled())
                stop = b;
        // Buttons of the group that stand between other controls would each be a stop of their own.
        for (QAbstractButton *b : group->buttons())
            b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
    };
    follow();
    // Changing the choice toggles one button off and another on; acting on the second alone avoids
    // a pass in which no button is checked.
    QObject::connect(group, &QButtonGroup::idToggled, group, [follow](int, bool checked) {
        if (checked)
            follow();
    });
}

} // namespace dovrin::ui
