#include "commands.h"

#include "namedwidgets.h"

#include <QPushButton>

namespace dovrin::ui {

void addCommands(QWidget *parent, QObject *receiver, std::initializer_list<Command> commands)
{
    for (const Command &c : commands) {
        *c.button = named<QPushButton>(QString::fromUtf16(c.name), parent);
        QObject::connect(*c.button, &QPushButton::clicked, receiver, c.run);
    }
}

} // namespace dovrin::ui
