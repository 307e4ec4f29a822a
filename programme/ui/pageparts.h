#pragma once

#include "core/language.h"

#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Small pieces the pages of the programme form build and run with.
namespace dovrin::programme::pages {

/// A widget of type W named `name`, as the tests and reports find it.
template <typename W> W *named(const char *name)
{
    auto *w = new W;
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QPushButton *button(const char *name, QWidget *parent = nullptr);
QLineEdit *lineEdit(const char *name);
/// A caption label that takes Alt+letter and screen readers to `buddy`.
QLabel *buddyLabel(QWidget *buddy);

/// Rows listed for a message: "2, 5, 7".
QString rowList(const std::vector<int> &rows);

/// Runs a write; when the file refuses it, says so and gives false. The write was rolled back then:
/// the file is as it was and the grids keep what was typed.
bool guarded(QWidget *parent, Language language, const std::function<void()> &write);

/// The question before unsaved edits are dropped; true when they may go.
bool askDropChanges(QWidget *parent, Language language);

} // namespace dovrin::programme::pages
