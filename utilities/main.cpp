/*
 * Starts the utilities program: runProgram receives the module name and a factory that builds the
 * main form.
 */
#include "common/ui/moduleapp.h"
#include "utilities/ui/utilitiesform.h"

int main(int argc, char **argv)
{
    return dovrin::ui::runProgram(argc, argv, QStringLiteral("ZAV6"), [](const dovrin::ui::ModuleStart &start) {
        return new dovrin::utilities::UtilitiesForm(start, nullptr, dovrin::ui::Opening::AfterFirstPaint);
    });
}
