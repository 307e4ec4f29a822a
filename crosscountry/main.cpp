/*
 * Starts the race program by giving runProgram a function that reads the options, fills the shared
 * race state and returns the loaded main form. A database error is shown in a message and gives
 * null instead of a form.
 */
#include "crosscountry/ui/raceform.h"
#include "common/db/error.h"
#include "common/db/meetingfile.h"
#include "common/ui/messages.h"
#include "common/ui/moduleapp.h"

int main(int argc, char **argv)
{
    using namespace dovrin;
    return ui::runProgram(argc, argv, QStringLiteral("ZAV8"), [](const ui::ModuleStart &start) -> QWidget * {
        auto state = std::make_shared<crosscountry::RaceState>();
        state->programFolder = start.programFolder;
        Language language = start.language;
        try {
            // The race program reads Taal the other way round from the module programs.
            const db::Options o = db::readOptions(start.programFolder);
            language = crosscountry::raceLanguage(o.taal);
            state->owner = o.owner;
            auto *form = new crosscountry::RaceForm(state, language);
            try {
                form->load();
            } catch (...) {
                // The form is still a bare pointer here, so it must be deleted before the error
                // goes on to the outer catch.
                delete form;
                throw;
            }
            return form;
        } catch (const db::Error &e) {
            ui::showError(nullptr, language, e);
            return nullptr;
        }
    });
}
