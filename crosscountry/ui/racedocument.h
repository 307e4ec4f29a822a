#pragma once

#include "common/core/language.h"

#include <QString>

class QWidget;

namespace dovrin::crosscountry {

/// Opens a document of the race program in the word processor of the race header (a program file), or
/// with the desktop's opener when that names no existing program. A document not written yet, or one
/// that could not be opened, is reported.
void editRaceDocument(QWidget *parent, Language language, const QString &wordProcessor, const QString &document);

} // namespace dovrin::crosscountry
