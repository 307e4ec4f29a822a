#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

class QObject;
class QPushButton;
class QWidget;

namespace dovrin::ui {

/// A form's command button: where the form keeps it, its object name and what a click runs (nothing
/// where the form connects it itself).
struct Command {
    Command(QPushButton **button, const char16_t *name, std::function<void()> run = {})
        : button(button), name(name), run(std::move(run))
    { }
    QPushButton **button;
    const char16_t *name;
    std::function<void()> run;
};

/// Makes the command buttons in `parent` in the list's order, which is also their tab order; a click
/// runs the button's action for as long as `receiver` lives. Returns the buttons in that order.
QList<QPushButton *> addCommands(QWidget *parent, QObject *receiver, std::initializer_list<Command> commands);

} // namespace dovrin::ui
