/*
 * Starts the program under the name ZAV2 and hands over a factory for its form.
 */
#include "programme/ui/programmeform.h"
#include "common/ui/moduleapp.h"

int main(int argc, char **argv)
{
    return dovrin::ui::runProgram(argc, argv, QStringLiteral("ZAV2"), [](const dovrin::ui::ModuleStart &start) {
        return new dovrin::programme::ProgrammeForm(start, nullptr, dovrin::ui::Opening::AfterFirstPaint);
    });
}
