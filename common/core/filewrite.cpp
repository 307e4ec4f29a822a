/*
 * Replaces a file whole, so that its path holds either the earlier content or the complete new
 * one. writeWholeFile lets QSaveFile open a temporary file, writes in a loop, calls fsync except
 * on Windows, and only then commits. errno is cleared before each step and turned into a
 * WriteFailure before cancelWriting can change it.
 */
#include "common/core/filewrite.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <filesystem>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace dovrin {

QString diskFullText(Language l) { return tr(l, u"Die skyf is vol.", u"The disk is full."); }

QString WriteFailure::reason(Language l) const { return diskFull ? diskFullText(l) : system; }

WriteFailure writeFailureOf(int error, const QString &system)
{
    WriteFailure f;
    f.diskFull = error == ENOSPC || error == EFBIG
#ifdef EDQUOT
        || error == EDQUOT
#endif
        ;
    f.system = error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : system;
    // failed() goes by this text when the disk is not full, so an empty one would make the failure
    // look like a success.
    if (f.system.isEmpty())
        f.system = u"unknown error"_qs;
    return f;
}

namespace {

std::filesystem::path fsPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

WriteFailure failureOf(const QSaveFile &file, int error)
{
    WriteFailure f = writeFailureOf(error, file.errorString());
    // Qt's own resource error counts as a full disk even when errno says something else.
    if (file.error() == QFileDevice::ResourceError)
        f.diskFull = true;
    return f;
}

} // namespace

QString temporaryBeside(const QString &target)
{
    const QFileInfo info(target);
    for (;;) {
        const QString candidate = info.absolutePath() + u"/."_qs + info.fileName() + u'.'
            + QString::number(QRandomGenerator::global()->generate64(), 16) + u".tmp"_qs;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

QString renameOver(const QString &from, const QString &to)
{
    std::error_code ec;
    // The overload with an error code reports a failure through it instead of throwing.
    std::filesystem::rename(fsPath(from), fsPath(to), ec);
    return ec ? QString::fromStdString(ec.message()) : QString();
}

WriteFailure writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered: a write cut short by a full disk shows here, not in a flush whose count
    // nobody checks.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failureOf(file, errno);
    qint64 done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        // Zero counts as a failure too, as the loop would otherwise never advance.
        if (n <= 0) {
            const WriteFailure f = failureOf(file, errno);
            file.cancelWriting();
            return f;
        }
        done += n;
    }
#ifndef Q_OS_WIN
    // Some file systems report a full disk only when the data reaches it.
    errno = 0;
    // EINVAL and EROFS mean that this kind of file cannot be synchronised, not that data was lost,
    // so the write goes on.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        const WriteFailure f = writeFailureOf(errno);
        file.cancelWriting();
        return f;
    }
#endif
    errno = 0;
    if (!file.commit())
        return failureOf(file, errno);
    return {};
}

} // namespace dovrin
