/*
 * Builds, looks up and compares paths, and checks file names. joinPath and programFolder both go
 * through withClosingSeparator, so their folders end in one separator however they were typed.
 * Outside Windows, normalised first turns the backslashes of a folder into slashes.
 */
#include "common/core/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace dovrin {

namespace {

QString normalised(QString folder)
{
#ifndef Q_OS_WIN
    folder.replace(u'\\', u'/');
#endif
    return folder;
}

bool endsInSeparator(const QString &s) { return s.endsWith(u'/') || s.endsWith(u'\\'); }

} // namespace

QString withClosingSeparator(const QString &folder)
{
    QString f = normalised(folder.trimmed());
    if (f.isEmpty())
        return f;
    // Cuts a run of closing separators down to one, "data//" to "data/"; a lone "/" stays as the
    // root.
    while (f.size() > 1 && endsInSeparator(f) && endsInSeparator(f.left(f.size() - 1)))
        f.chop(1);
    if (!endsInSeparator(f))
        f += QDir::separator();
    return f;
}

QString joinPath(const QString &folder, const QString &name)
{
    if (folder.trimmed().isEmpty())
        return name;
    QString n = name;
    // A leading separator would double the one the folder already ends in.
    while (n.startsWith(u'/') || n.startsWith(u'\\'))
        n.remove(0, 1);
    return withClosingSeparator(folder) + n;
}

QString findInFolder(const QString &folder, const QString &name)
{
    const QString joined = joinPath(folder, name);
    if (QFileInfo::exists(joined))
        return joined;
    // The search without regard to case starts only after the exact name was not found, so an
    // exact match wins over other spellings.
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : normalised(folder));
    const QStringList entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return joinPath(folder, entry);
    // Nothing matched: this is the path as asked for, so a result is no proof that the file
    // exists.
    return joined;
}

bool isOrdinaryFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}

QString programFolder()
{
    const QString home = qEnvironmentVariable("DOVRIN_HOME");
    if (!home.trimmed().isEmpty())
        return withClosingSeparator(QDir(home.trimmed()).absolutePath());
    return withClosingSeparator(QCoreApplication::applicationDirPath());
}

bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo fa(normalised(a)), fb(normalised(b));
    const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
    // A canonical path is empty for a file that does not exist; the absolute paths are then
    // compared, without regard to case.
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return fa.absoluteFilePath().compare(fb.absoluteFilePath(), Qt::CaseInsensitive) == 0;
}

QString fileNameFrom(QString name)
{
    for (QChar &c : name)
        if (c.unicode() < 32 || QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'_';
    return name;
}

namespace {
// The characters no file name of a file system the suite runs on may hold, beside the controls.
bool refusedInName(QChar c) { return c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c); }
} // namespace

bool isSafeFileName(const QString &name)
{
    const QString n = name.trimmed();
    // Two dots are refused anywhere in the name, so "a..b" fails as well.
    if (n.isEmpty() || n == u"." || n.contains(u".."_qs))
        return false;
    for (const QChar c : n)
        if (refusedInName(c))
            return false;
    return true;
}

// Lists each refused piece once: "a:b:c?" gives ":" and "?". An empty name gives an empty list
// although isSafeFileName refuses it.
QStringList refusedInFileName(const QString &name)
{
    const QString n = name.trimmed();
    QStringList refused;
    if (n == u".")
        refused << n;
    else if (n.contains(u".."_qs))
        refused << u".."_qs;
    for (const QChar c : n)
        if (refusedInName(c) && !refused.contains(QString(c)))
            refused << QString(c);
    return refused;
}

} // namespace dovrin
