#include "documentedit.h"

#include "ui/messages.h"
#include "ui/savedocument.h"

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

} // namespace dovrin::entries
