#pragma once

class QAbstractButton;
class QAccessibleEvent;
class QButtonGroup;
class QComboBox;
class QLabel;
class QString;
class QTabWidget;
class QWidget;

namespace dovrin::ui {

/// The keys of a form's tabs, the same in every program: Ctrl+1.. reaches each tab (named in its
/// tooltip by showTabKeys), Ctrl+Tab and Ctrl+Shift+Tab the next and previous enabled tab from any
/// control of the window, a grid's cell included.
void switchTabsByKeys(QTabWidget *tabs);

/// Escape presses `cancel` while `panel` is shown in its window, as closing an in-window panel is
/// its cancel; an open cell editor keeps Escape for itself.
void escapePresses(QWidget *panel, QAbstractButton *cancel);

/// Names the text field of an editable combo box, which a screen reader otherwise meets unnamed.
void nameTextField(QComboBox *box, const QString &name);

/// Whether `w` takes typed input (a grid, a text field, a combo or spin box).
bool isInput(const QWidget *w);
/// Whether `w` is the text field of a combo or spin box or a cell's editor, i.e. part of another input
/// (looking no further up than `within` or the window).
bool partOfAnother(const QWidget *w, const QWidget *within = nullptr);

/// Makes `label` a status line: a screen reader hears it as a status bar and is told of each new text
/// set through showStatus.
void makeStatusLine(QLabel *label);
/// Shows `text` on a status line and announces the change. The same text again is announced only as
/// the report of a new action (`Announce::Again`: a second save that ends the same way is news too).
enum class Announce { OnChange, Again };
void showStatus(QLabel *label, const QString &text, Announce when = Announce::OnChange);
/// Announces that `control`, which may hold the focus, was renamed where it stands (a language
/// button that now names the other language): a reader says its new name, as it does on focus.
void announceRenamed(QWidget *control);
/// Hears what status lines and announceRenamed announce, beside the screen reader's bridge (which
/// drops every event where none is active, as on the offscreen platform); returns the listener it
/// replaces. For tests.
using StatusListener = void (*)(QAccessibleEvent *event);
StatusListener listenToStatusLines(StatusListener listener);

/// The control a window starts on when it is first shown: `control` where given, else the first
/// input (grid, text field, list, box) of its Tab order that is shown and enabled, never a language,
/// help or exit button nor a panel. A control the form focused itself before it was shown stays.
void startOnFirstInput(QWidget *window, QWidget *control = nullptr);
/// For a window whose pages stay off until its meeting is read after it shows: the focus moves to
/// the first input once they are on, unless it is on one already. `afterFirstPaint` calls it once
/// the window's work is done.
void startOnFirstInputOnceLoaded(QWidget *window);

/// Sets the Tab order of the controls inside `root` to follow its layouts: a box's items in their
/// order (left to right, top to bottom), a grid's row by row, nested layouts, the layouts of group
/// boxes and frames, and each tab page in turn; a scroll area leaves the order to its controls.
/// Call it once the page is built.
void orderTabsByLayout(QWidget *root);

/// Makes an exclusive group of option buttons one Tab stop wherever its buttons stand in the Tab
/// order: Tab and Shift+Tab enter it on its checked button (the first enabled one when none is) and
/// leave it, the arrows move among its buttons.
void oneTabStop(QButtonGroup *group);

} // namespace dovrin::ui
