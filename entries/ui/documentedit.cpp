/*
 * Guards the two moments when an office program is needed: opening a document, and the check at
 * start. Each function resolves a folder and program pair through ui::findWordProcessor and stops
 * only on Kind::Missing, so any other kind counts as usable.
 */
#include "entries/ui/documentedit.h"

#include "common/ui/messages.h"
#include "common/ui/savedocument.h"

namespace dovrin::entries {

void editSavedDocument(QWidget *parent, Language l, const meet::FolderPaths &paths, const QString &document,
                       const QString &missingProgram)
{
    const ui::WordProcessor wp = ui::findWordProcessor(paths.Word, paths.WP);
    if (wp.kind == ui::WordProcessor::Kind::Missing) {
        ui::inform(parent, l, missingProgram);
        return;
    }
    ui::openSavedDocument(parent, l, wp, document);
}

void warnOfMissingOfficePrograms(QWidget *parent, Language l, const meet::FolderPaths &paths)
{
    const auto missing = [](const QString &folder, const QString &program) {
        return ui::findWordProcessor(folder, program).kind == ui::WordProcessor::Kind::Missing;
    };
    // The texts are gathered before any is shown, so that equal ones can be dropped. With both
    // programs missing, English shows one message and Afrikaans two.
    QStringList texts;
    if (missing(paths.Word, paths.WP))
        texts << tr(l, u"U Woordverwerker kan nie gevind word nie.  Stel dit reg met die 'Gids' opsie.",
                    u"Please set the path to your word/spreadsheet processor.");
    if (missing(paths.Excel, paths.SH))
        texts << tr(l, u"U Sigbladverwerker kan nie gevind word nie.  Gebruik die 'Gids' opsie om dit op te stel.",
                    u"Please set the path to your word/spreadsheet processor.");
    texts.removeDuplicates(); // one English text serves both
    for (const QString &text : texts)
        ui::inform(parent, l, text);
}

} // namespace dovrin::entries
