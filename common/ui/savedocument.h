#pragma once

#include "common/core/language.h"
#include "common/ui/documentopener.h"

#include <QString>

class QWidget;

namespace dovrin::ui {

/// Opens a document a program saved before: a document not written yet, or one that could not be
/// opened, is reported in the form's language.
void openSavedDocument(QWidget *parent, Language language, const WordProcessor &wp, const QString &document);

} // namespace dovrin::ui
