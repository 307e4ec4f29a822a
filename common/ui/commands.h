#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

class QObject;
class QPushButton;
class QWidget;

namespace dovrin::ui {

/// A form's command button: where the form keeps it, its object name and what a click runs.
struct Command {
    QPushButton **button = nullptr;
    const char16_t *name = nullptr;
    std::function<void()> run;
};

/// Makes the command buttons in `parent` in the list's order, which is also their tab order; a click
/// runs the button's action for as long as `receiver` lives.
void addCommands(QWidget *parent, QObject *receiver, std::initializer_list<Command> commands);

} // namespace dovrin::ui
