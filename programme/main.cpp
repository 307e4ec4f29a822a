#include "programme/ui/programmeform.h"
#include "ui/moduleapp.h"

int main(int argc, char **argv)
{
    return dovrin::ui::runProgram(argc, argv, QStringLiteral("ZAV2"), [](const dovrin::ui::ModuleStart &start) {
        return new dovrin::programme::ProgrammeForm(start);
    });
}
