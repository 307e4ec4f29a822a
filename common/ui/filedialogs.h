#pragma once

#include "common/core/language.h"

#include <QString>

class QWidget;

namespace dovrin::ui {

/// File and folder choices in the form's language. Where the platform's own dialog would speak
/// another language than the form, Qt's dialog is shown with the form's texts. Each returns the
/// chosen path, or an empty text when the user cancelled.
QString chooseOpenFile(QWidget *parent, Language language, const QString &caption, const QString &folder,
                       const QString &filter = {});
QString chooseSaveFile(QWidget *parent, Language language, const QString &caption, const QString &suggested,
                       const QString &filter = {});
QString chooseFolder(QWidget *parent, Language language, const QString &caption, const QString &folder);

} // namespace dovrin::ui
