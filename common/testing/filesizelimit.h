#pragma once

#include <csignal>
#include <sys/resource.h>

namespace dovrin::test {

/// While alive, no file of this process may grow past `bytes`: writes past it are cut short and
/// then fail (EFBIG), as on a disk that fills part way. The signal such a write raises is ignored,
/// so the writer sees the failure.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit cut = m_old;
        cut.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &cut);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
    void (*m_signal)(int) = nullptr;
};

} // namespace dovrin::test
