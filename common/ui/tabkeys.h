#pragma once

#include <QKeySequence>
#include <QString>

class QTabWidget;
class QWidget;

namespace dovrin::ui {

/// The Alt+letter of a caption ("&Stoor" gives "s"), or "" without one.
QString mnemonicOf(const QString &caption);

/// The Alt+letters of the buttons, check and option buttons and labelled inputs inside `root`.
QString mnemonicLetters(const QWidget *root);

/// Gives every tab of `tabs` the first letter of its caption (set beforehand, without a mnemonic) that
/// neither `taken`, nor a control of its pages, nor an earlier tab uses; a page with more captions
/// than letters leaves some tabs without one, so reach them by number too. Gives the letters it used.
QString giveTabLetters(QTabWidget *tabs, const QString &taken);

/// The key that reaches tab `index` with `modifier`: 1 to 9, 0 for the tenth, then Minus and Equals
/// (the keys after 0 on the top row); empty past the twelfth.
QKeySequence tabKey(Qt::KeyboardModifiers modifier, int index);

/// Reaches each tab of `tabs` by `modifier` and its number (see tabKey), for pages whose buttons take
/// every letter. The keys belong to the tab widget, so only shown tabs answer them: use Ctrl for a
/// form's tabs and Alt for the tabs within a page. Calling it again adds no key; showTabKeys names them.
void reachTabsByNumber(QTabWidget *tabs, Qt::KeyboardModifiers modifier);

/// Names each tab's key in its tooltip after its caption ("Spanne (Ctrl+2)"), so that the tooltip
/// speaks the form's language: call it in retranslate, after the tab captions are set.
void showTabKeys(QTabWidget *tabs);

} // namespace dovrin::ui
