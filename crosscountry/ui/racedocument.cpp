#include "crosscountry/ui/racedocument.h"

#include "common/ui/savedocument.h"

namespace dovrin::crosscountry {

void editRaceDocument(QWidget *parent, Language l, const QString &wordProcessor, const QString &document)
{
    ui::WordProcessor wp = ui::findWordProcessor({}, wordProcessor);
    // No part of the suite sets the race's word processor: the desktop's opener stands in for it.
    if (wp.kind == ui::WordProcessor::Kind::Missing)
        wp = {};
    ui::openSavedDocument(parent, l, wp, document);
}

} // namespace dovrin::crosscountry
