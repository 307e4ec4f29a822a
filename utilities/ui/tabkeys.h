#pragma once

#include <QString>

class QTabWidget;
class QWidget;

namespace dovrin::utilities {

/// The Alt+letter of a caption ("&Stoor" gives "s"), or "" without one.
QString mnemonicOf(const QString &caption);

/// The Alt+letters of the buttons, check and option buttons and labelled inputs inside `root`.
QString mnemonicLetters(const QWidget *root);

/// Gives every tab of `tabs` the first letter of its caption (set beforehand, without a mnemonic) that
/// neither `taken`, nor a control of its pages, nor an earlier tab uses. Every tab is also reached by
/// Alt (with Shift for an inner tab bar) and its position, named in its tool tip, as a page with more
/// captions than letters leaves some tabs without one. Gives the letters it used.
QString setTabKeys(QTabWidget *tabs, const QString &taken, bool inner);

} // namespace dovrin::utilities
