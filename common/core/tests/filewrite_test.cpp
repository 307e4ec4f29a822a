#include "common/core/filewrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace dovrin;

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

/// While alive, `path` may be appended to but neither replaced nor removed, even by root: a file
/// can be written beside it, and only the step that puts it in its place fails.
class AppendOnly {
public:
    explicit AppendOnly(const QString &path) : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY))
    {
        int flags = 0;
        m_set = m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0 && set(flags | FS_APPEND_FL);
    }
    ~AppendOnly()
    {
        int flags = 0;
        if (m_set && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0)
            set(flags & ~FS_APPEND_FL);
        if (m_fd >= 0)
            ::close(m_fd);
    }
    AppendOnly(const AppendOnly &) = delete;
    AppendOnly &operator=(const AppendOnly &) = delete;
    bool isSet() const { return m_set; }

private:
    bool set(int flags) const { return ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0; }
    int m_fd = -1;
    bool m_set = false;
};

/// The path that the system's rename refuses to replace while set (the seam below).
QByteArray renameRefusedOver;

/// While alive, renaming anything over `path` fails as the system fails it, for a user who cannot
/// mark a file append-only.
class RenameRefused {
public:
    explicit RenameRefused(const QString &path) { renameRefusedOver = QFile::encodeName(path); }
    ~RenameRefused() { renameRefusedOver.clear(); }
    RenameRefused(const RenameRefused &) = delete;
    RenameRefused &operator=(const RenameRefused &) = delete;
};

} // namespace

// The system's rename, as every caller in this test program reaches it, with the seam above.
extern "C" int rename(const char *from, const char *to) __THROW
{
    if (!renameRefusedOver.isEmpty() && renameRefusedOver == to) {
        errno = EPERM;
        return -1;
    }
    using Rename = int (*)(const char *, const char *);
    static const auto system = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    return system(from, to);
}

// Everything written and flushed, and the last step, putting the file in its place, fails: the
// failure is reported, the earlier file stays whole and nothing is left beside it. The file is made
// append-only where this user may (root), else the rename is refused through the seam.
TEST(FileWrite, AFailedReplaceKeepsTheEarlierFileAndSaysSo)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(u"Uitslae.doc"_qs);
    const QByteArray earlier = "{\\rtf1 the earlier document}";
    put(path, earlier);
    {
        const AppendOnly held(path);
        std::optional<RenameRefused> refused;
        if (!held.isSet())
            refused.emplace(path);
        const WriteFailure failure = writeWholeFile(path, QByteArray(5000, 'n'));
        EXPECT_TRUE(failure.failed());
        EXPECT_FALSE(failure.diskFull);
        EXPECT_FALSE(failure.system.isEmpty());

        const QString moved = tmp.filePath(u"Nuut.doc"_qs);
        put(moved, "new");
        EXPECT_FALSE(renameOver(moved, path).isEmpty());
        EXPECT_EQ(contents(moved), "new");
        QFile::remove(moved);
    }
    EXPECT_EQ(contents(path), earlier);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Uitslae.doc"_qs});
}

// A folder standing under the target's name is never replaced by a file.
TEST(FileWrite, AFolderInTheWayIsReportedAndKept)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(u"Uitslae.doc"_qs);
    ASSERT_TRUE(QDir(tmp.path()).mkpath(u"Uitslae.doc/binne"_qs));

    EXPECT_TRUE(writeWholeFile(path, "new").failed());
    const QString moved = tmp.filePath(u"Nuut.doc"_qs);
    put(moved, "new");
    EXPECT_FALSE(renameOver(moved, path).isEmpty());

    EXPECT_TRUE(QDir(path + u"/binne"_qs).exists());
    EXPECT_EQ(contents(moved), "new");
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Nuut.doc"_qs});
}
