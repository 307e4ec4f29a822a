/*
 * Starts the program by giving runProgram a callback that creates the main window.
 */
#include "tables/ui/mainform.h"
#include "common/ui/moduleapp.h"

int main(int argc, char **argv)
{
    return dovrin::ui::runProgram(argc, argv, u"ZAV7"_qs, [](const dovrin::ui::ModuleStart &start) -> QWidget * {
        return dovrin::tables::TablesForm::create(start, dovrin::ui::Opening::AfterFirstPaint);
    });
}
