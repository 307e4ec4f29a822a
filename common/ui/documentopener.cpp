/*
 * The choice of opener is made first and kept as a value, which openDocument later acts on without
 * checking the disk again, so a program removed in between shows up as a failed start.
 */
#include "common/ui/documentopener.h"

#include "common/core/paths.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace dovrin::ui {

WordProcessor findWordProcessor(const QString &folder, const QString &programFile)
{
    const QString file = programFile.trimmed();
    if (file.isEmpty() || file.endsWith(u".exe"_qs, Qt::CaseInsensitive))
        return {};
    const QString path = joinPath(folder, file);
    const QFileInfo info(path);
    if (info.isFile() && info.isExecutable())
        return {WordProcessor::Kind::Program, path};
    // The full path goes along, so the caller can name the program that was looked for.
    return {WordProcessor::Kind::Missing, path};
}

bool openDocument(const WordProcessor &wp, const QString &document)
{
    switch (wp.kind) {
    case WordProcessor::Kind::Program: return QProcess::startDetached(wp.program, {document});
    case WordProcessor::Kind::Desktop: return QDesktopServices::openUrl(QUrl::fromLocalFile(document));
    case WordProcessor::Kind::Missing: break;
    }
    return false;
}

} // namespace dovrin::ui
