/*
 * Starts the entries program: runProgram gets a callback that builds its main form, an
 * EntriesForm.
 */
#include "entries/ui/entriesform.h"
#include "common/ui/moduleapp.h"

int main(int argc, char **argv)
{
    return dovrin::ui::runProgram(argc, argv, QStringLiteral("ZAV3"), [](const dovrin::ui::ModuleStart &start) {
        return new dovrin::entries::EntriesForm(start, nullptr, dovrin::ui::Opening::AfterFirstPaint);
    });
}
