/*
 * Hands runProgram a factory that makes the settings form from its start data.
 */
#include "setup/ui/settingsform.h"
#include "common/ui/moduleapp.h"

int main(int argc, char **argv)
{
    return dovrin::ui::runProgram(argc, argv, u"ZAV1"_qs, [](const dovrin::ui::ModuleStart &start) {
        return new dovrin::setup::SettingsForm(start);
    });
}
