#pragma once
// The floor the INI parse is measured against: cutting the same bytes into lines, nothing more.

#include <QByteArray>
#include <QByteArrayView>

#include <cstring>
#include <vector>

namespace oq::bench {

inline void SplitLines(const QByteArray &bytes, std::vector<QByteArrayView> &lines)
{
    lines.clear();
    const char *p = bytes.constData();
    const char *end = p + bytes.size();
    while (p < end) {
        const char *nl = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        if (!nl)
            nl = end;
        lines.emplace_back(p, nl - p);
        p = nl + 1;
    }
}

} // namespace oq::bench
