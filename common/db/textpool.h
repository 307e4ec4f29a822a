#pragma once

// Inside common/db only: the shared texts of the readers that read many rows.

#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

namespace dovrin::db::detail {

/// The texts of one read, each distinct one made a QString once: the cells that repeat a value (blank
/// records, "0", a team's name) share one string instead of each holding its own copy.
class TextPool {
public:
    const QString &text(const char *bytes, int size)
    {
        static const QString empty;
        if (size <= 0)
            return empty;
        if (const auto it = m_index.constFind(QByteArrayView(bytes, size)); it != m_index.cend())
            return *it;
        const QString made = QString::fromUtf8(bytes, size);
        return *m_index.insert(QByteArrayView(keep(bytes, size_t(size)), size), made);
    }

private:
    // The engine's bytes last only until the next step, so the keys point at copies of their own.
    const char *keep(const char *bytes, size_t size)
    {
        if (m_used + size > m_capacity) {
            m_capacity = std::max<size_t>(size, 64 * 1024);
            // Left unfilled: a reader of a few texts would otherwise clear a whole block first.
            m_blocks.push_back(std::make_unique_for_overwrite<char[]>(m_capacity));
            m_used = 0;
        }
        char *at = m_blocks.back().get() + m_used;
        std::copy(bytes, bytes + size, at);
        m_used += size;
        return at;
    }

    QHash<QByteArrayView, QString> m_index;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    size_t m_used = 0;
    size_t m_capacity = 0;
};

} // namespace dovrin::db::detail
