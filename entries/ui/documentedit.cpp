#include "documentedit.h"

#include "ui/documentopener.h"
#include "ui/messages.h"

#include <QDir>
#include <QFileInfo>

namespace dovrin::entries {

void editSavedDocument(QWidget *parent, Language l, const meet::FolderPaths &paths, const QString &document,
                       const QString &missingProgram)
{
    const ui::WordProcessor wp = ui::findWordProcessor(paths.Word, paths.WP);
    if (wp.kind == ui::WordProcessor::Kind::Missing) {
        ui::inform(parent, l, missingProgram);
        return;
    }
    if (!QFileInfo::exists(document)) {
        ui::inform(parent, l,
                   tr(l, u"Daar is nog geen dokument %1 nie: vertoon dit eers.",
                      u"There is no document %1 yet: display it first.")
                       .arg(QDir::toNativeSeparators(document)));
        return;
    }
    if (!ui::openDocument(wp, document))
        ui::warn(parent, l,
                 tr(l, u"Die dokument %1 kon nie oopgemaak word nie.", u"The document %1 could not be opened.")
                     .arg(QDir::toNativeSeparators(document)));
}

} // namespace dovrin::entries
