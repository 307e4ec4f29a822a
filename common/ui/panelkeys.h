#pragma once

#include <QList>

#include <functional>

class QAbstractButton;
class QTabWidget;
class QWidget;

namespace dovrin::ui {

/// How an in-window panel (or a window of the form's own) holds the keys while it is shown.
struct PanelKeys {
    /// Pressed by Escape while the panel is shown.
    QAbstractButton *cancel = nullptr;
    /// Takes the focus when the panel opens; without it, the panel's first control in Tab order.
    QWidget *first = nullptr;
    /// Controls the panel stands over: they take no keys (they are off) while it is shown.
    QList<QWidget *> covered = {};
    /// Where the focus goes when the panel closes, such as the grid the form works in; without it,
    /// or when it gives a control that cannot take the focus, where the focus was when it opened.
    std::function<QWidget *()> back = {};
};

/// Makes `panel` take the focus when it is shown and give it back when it is hidden with the focus
/// inside, so that no key goes to a control it covers or to whatever Qt finds next (a language
/// button, where one Space switches the language). Escape presses `keys.cancel`.
void holdKeys(QWidget *panel, PanelKeys keys);

/// The control inside `panel` that Tab reaches first, shown and enabled; null without one.
QWidget *firstControlOf(QWidget *panel);

/// Puts the focus on the first input (grid, box, list) of the current page of `tabs`, else on its
/// first control, else on the tab bar: a tab reached by its key starts on its work, not on a button,
/// and never leaves the keys with a hidden page. A page just changed to starts there whatever control
/// Qt gave back to it; on the page that was current already (its own key again) an input of the page
/// that has the focus keeps it.
void enterPage(QTabWidget *tabs, bool pageChanged = true);

/// Makes page `index` of `tabs` current as its key does and enters it (enterPage): when the focus is
/// on the page left, the new page's first control takes it directly, never passing through the
/// control Qt would hand it to while the old page hides (a language button a reader would say).
void goToPage(QTabWidget *tabs, int index);

} // namespace dovrin::ui
