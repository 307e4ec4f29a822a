#include "racedocument.h"

#include "ui/documentopener.h"
#include "ui/messages.h"

#include <QDir>
#include <QFileInfo>

namespace dovrin::crosscountry {

void editRaceDocument(QWidget *parent, Language l, const QString &wordProcessor, const QString &document)
{
    if (!QFileInfo::exists(document)) {
        ui::inform(parent, l,
                   tr(l, u"Daar is nog geen dokument %1 nie: vertoon dit eers.",
                      u"There is no document %1 yet: display it first.")
                       .arg(QDir::toNativeSeparators(document)));
        return;
    }
    ui::WordProcessor wp = ui::findWordProcessor({}, wordProcessor);
    // No part of the suite sets the race's word processor: the desktop's opener stands in for it.
    if (wp.kind == ui::WordProcessor::Kind::Missing)
        wp = {};
    if (!ui::openDocument(wp, document))
        ui::warn(parent, l,
                 tr(l, u"Die dokument %1 kon nie oopgemaak word nie.", u"The document %1 could not be opened.")
                     .arg(QDir::toNativeSeparators(document)));
}

} // namespace dovrin::crosscountry
