/*
 * Turns a db::Error from the write into a message and false; any other exception passes through to
 * the caller.
 */
#include "common/ui/guardedwrite.h"

#include "common/db/error.h"
#include "common/ui/messages.h"

namespace dovrin::ui {

bool guardedWrite(QWidget *parent, Language l, const std::function<void()> &write)
{
    try {
        write();
        return true;
    } catch (const db::Error &e) {
        showError(parent, l, e);
        return false;
    }
}

} // namespace dovrin::ui
