#include "card/Scramble.h"

#include <cstdint>

namespace oq {

namespace {
std::uint8_t At(const QByteArray &s, qsizetype i)
{
    return static_cast<std::uint8_t>(s[i]);
}
} // namespace

// All arithmetic is on byte values modulo 256; the unsigned 8-bit casts do the wrapping.
// ScrambleString and UnscrambleString must change together.

QByteArray ScrambleString(const QByteArray &plain)
{
    const qsizetype len = plain.size();
    QByteArray out(len, '\0');
    if (len == 0)
        return out;
    if (len == 1) {
        // A left rotation of the byte with the low bit then inverted.
        const unsigned c = At(plain, 0);
        out[0] = char(std::uint8_t(2 * c < 255 ? 2 * c + 1 : 2 * c - 256));
        return out;
    }
    // Each character but the last mixes with its untransformed successor and its distance from
    // the end; the last one mixes with the already transformed first.
    for (qsizetype i = 0; i + 1 < len; ++i) {
        const unsigned weight = unsigned(len - i); // L - i + 1 for the 1-based position i + 1
        out[i] = char(std::uint8_t(At(plain, i) + At(plain, i + 1) + weight));
    }
    out[len - 1] = char(std::uint8_t(At(plain, len - 1) + At(out, 0) + 1));
    return out;
}

QByteArray UnscrambleString(const QByteArray &scrambled)
{
    const qsizetype len = scrambled.size();
    QByteArray out(len, '\0');
    if (len == 0)
        return out;
    if (len == 1) {
        const unsigned a = At(scrambled, 0);
        out[0] = char(std::uint8_t((a & 1) ? (a - 1) / 2 : (a + 256) / 2));
        return out;
    }
    out[len - 1] = char(std::uint8_t(At(scrambled, len - 1) - At(scrambled, 0) - 1));
    for (qsizetype i = len - 2; i >= 0; --i) {
        const unsigned weight = unsigned(len - i);
        out[i] = char(std::uint8_t(At(scrambled, i) - At(out, i + 1) - weight));
    }
    return out;
}

} // namespace oq
