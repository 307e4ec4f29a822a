/*
 * Opens a saved document in the word processor. Existence is checked first: a missing file brings
 * the advice to display the document first, while the warning is kept for a file that is there but
 * does not open.
 */
#include "common/ui/savedocument.h"

#include "common/ui/messages.h"

#include <QDir>
#include <QFileInfo>

namespace dovrin::ui {

void openSavedDocument(QWidget *parent, Language l, const WordProcessor &wp, const QString &document)
{
    if (!QFileInfo::exists(document)) {
        inform(parent, l,
               tr(l, u"Daar is nog geen dokument %1 nie: vertoon dit eers.",
                  u"There is no document %1 yet: display it first.")
                   .arg(QDir::toNativeSeparators(document)));
        return;
    }
    if (!openDocument(wp, document))
        warn(parent, l,
             tr(l, u"Die dokument %1 kon nie oopgemaak word nie.", u"The document %1 could not be opened.")
                 .arg(QDir::toNativeSeparators(document)));
}

} // namespace dovrin::ui
