#pragma once

#include "common/core/language.h"

#include <QImage>
#include <QString>

namespace dovrin::docs {

/// The suite's own logo (a running track with the suite's name), drawn by code; each language
/// has its own picture, as each language's main form had. Builders draw it where documents
/// carry the program's logo.
QImage suiteLogo(Language language);

/// The owner's logo "Own.bmp" in the program folder, found without regard to case; empty when
/// there is none, so that documents leave it out.
QString ownLogoFile(const QString &programFolder);

} // namespace dovrin::docs
