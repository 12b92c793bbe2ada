#pragma once
// Little-endian integers as bytes, for fixtures laid out by hand independently of the writers
// under test (card files, bitmaps).

#include <QByteArray>

#include <cstdint>

namespace oq::test {

// The low 32 bits of `v`, least significant byte first: any signed or unsigned value a field may
// be spoiled with.
inline QByteArray I32(std::int64_t v)
{
    const auto u = std::uint32_t(v);
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((u >> (8 * i)) & 0xFF));
    return b;
}

// The low 16 bits of `v`, least significant byte first.
inline QByteArray I16(int v)
{
    const auto u = std::uint16_t(v);
    return QByteArray(1, char(u & 0xFF)) + char(u >> 8);
}

} // namespace oq::test
