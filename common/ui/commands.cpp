/*
 * Builds the buttons, storing each through its row's pointer before connecting it with `receiver`
 * as context, so that the receiver's destruction cuts the click connections.
 */
#include "common/ui/commands.h"

#include "common/ui/namedwidgets.h"

#include <QPushButton>

namespace dovrin::ui {

QList<QPushButton *> addCommands(QWidget *parent, QObject *receiver, std::initializer_list<Command> commands)
{
    QList<QPushButton *> made;
    for (const Command &c : commands) {
        made << (*c.button = named<QPushButton>(QString::fromUtf16(c.name), parent));
        if (c.run)
            QObject::connect(*c.button, &QPushButton::clicked, receiver, c.run);
    }
    return made;
}

} // namespace dovrin::ui
