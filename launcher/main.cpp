/*
 * Starts the launcher by building its splash form inside runProgram's callback. The owner record
 * is read first, because the form needs its language and owner name; when that fails, the error is
 * shown and a null pointer is returned instead of a form.
 */
#include "common/db/error.h"
#include "launcher/domain/owner.h"
#include "common/ui/messages.h"
#include "common/ui/moduleapp.h"
#include "launcher/ui/pictures.h"
#include "launcher/ui/splashform.h"

using namespace dovrin;

int main(int argc, char **argv)
{
    // The launcher keeps its own language (AtlD03.F1 of Kvd13.mdb); Opsies is what it hands over.
    return dovrin::ui::runProgram(
        argc, argv, u"ZAV"_qs,
        [](const dovrin::ui::ModuleStart &start) -> QWidget * {
            launcher::OwnerStart owner;
            try {
                owner = launcher::readOwnerStart(start.programFolder);
            } catch (const db::Error &e) {
                // The stored language is part of what could not be read, so the message uses a
                // fixed one.
                dovrin::ui::showError(nullptr, Language::Afrikaans, e);
                return nullptr;
            }
            launcher::ui::ensureDummyPicture(start.programFolder);
            return new launcher::ui::SplashForm(start.programFolder, owner.language, owner.ownerName);
        },
        false);
}
