/*
 * Starts the reports program: runProgram calls the lambda to create its form, passing the start
 * language.
 */
#include "reports/ui/reportsform.h"
#include "common/ui/moduleapp.h"

int main(int argc, char **argv)
{
    return dovrin::ui::runProgram(argc, argv, QStringLiteral("ZAV5"), [](const dovrin::ui::ModuleStart &start) {
        return new dovrin::reports::ReportsForm(start, start.language);
    });
}
