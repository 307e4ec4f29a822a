#pragma once

#include "common/docs/printcontrol.h"
#include "common/testing/printto.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <ostream>

namespace dovrin::docs::testing {

/// The text a command prints, or an empty text when it cannot run.
inline QString run(const QString &program, const QStringList &args, int timeoutMs = 120000)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline bool onPath(const QString &program) { return !QStandardPaths::findExecutable(program).isEmpty(); }

/// The text of a PDF, page by page (pdftotext marks a page's end with a form feed).
inline QStringList pdfPages(const QString &pdf)
{
    QStringList pages =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

} // namespace dovrin::docs::testing
