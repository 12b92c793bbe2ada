/*
 * Converts text between Windows-1252 bytes and QString or UTF-8. HighTable serves both directions:
 * indexed by byte on the way out, searched by code point on the way back. The way to UTF-8 takes
 * two passes, Cp1252Utf8Length to size the output and WriteUtf8 to fill it, and the two must agree
 * on every byte because the writer checks no bounds.
 */
#include "platform/ShortString.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace oq {

namespace {
// Unicode code points of bytes 0x80..0x9F in Windows-1252; the rest of the page is Latin-1.
constexpr std::array<char16_t, 32> HighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Searches HighTable for a code point outside the two ranges that map to themselves; the index
// gives the byte, so U+20AC at index 0 becomes 0x80 and U+0192 at index 3 becomes 0x83.
char ByteFor(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (size_t i = 0; i < HighTable.size(); ++i)
        if (HighTable[i] == c)
            return char(0x80 + i);
    return '?';
}
// Must accept exactly what ByteFor can map. ByteFor's result cannot answer this, since '?' is also
// a valid character.
bool Representable(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    for (char16_t h : HighTable)
        if (h == c)
            return true;
    return false;
}
} // namespace

QString Unrepresentable(const QString &text)
{
    QString found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString character(text[i]);
        // A surrogate pair lies above U+FFFF, so it is reported whole without a lookup. A lone
        // surrogate goes to Representable, which rejects it.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            character += text[++i];
        else if (Representable(text[i].unicode()))
            continue;
        if (!found.contains(character))
            found += character;
    }
    return found;
}

QByteArray CutShort(const QByteArray &text)
{
    // One byte is one character here, so the cut never splits a character.
    return text.size() > ShortStringMax ? text.left(ShortStringMax) : text;
}

QString ToQString(const QByteArray &bytes)
{
    QString out;
    out.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Plain char may be signed; without the cast a high byte could turn negative and fail the
        // range test.
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = QChar(b >= 0x80 && b < 0xA0 ? HighTable[b - 0x80] : char16_t(b));
    }
    return out;
}

qsizetype FindHighByte(QByteArrayView bytes, qsizetype from)
{
    const char *p = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype i = from;
    // Stops while fewer than eight bytes remain, so the copy never reads past the end.
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        // Tests the top bit of all eight bytes at once, whatever the byte order.
        if (word & 0x8080808080808080ull)
            break;
    }
    // Pins down the byte within the word that stopped the loop, or checks the tail. With 13 bytes
    // and a high one at 10, the first word passes and this loop starts at 8.
    for (; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return i;
    return n;
}

// A byte of 0x80 and above takes two UTF-8 bytes, or three when the 0x80..0x9F row maps it to
// U+0800 or beyond (the euro sign, quotes, dashes, the trade mark).
qsizetype Cp1252Utf8Length(QByteArrayView bytes)
{
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    // Starts at one per byte and adds just the extra ones: 0xE9 adds 1, 0x80 (U+20AC) adds 2.
    qsizetype length = bytes.size();
    for (qsizetype i = FindHighByte(bytes); i < bytes.size(); ++i) {
        const unsigned char b = in[i];
        if (b >= 0x80)
            length += (b < 0xA0 && HighTable[b - 0x80] >= 0x800) ? 2 : 1;
    }
    return length;
}

namespace {
// Needs room for Cp1252Utf8Length(bytes) at p and returns the end of what it wrote. Byte 0x80
// becomes U+20AC and goes out as E2 82 AC.
char *WriteUtf8(char *p, QByteArrayView bytes)
{
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if (b < 0x80) {
            *p++ = char(b);
            continue;
        }
        const char16_t c = b < 0xA0 ? HighTable[b - 0x80] : char16_t(b);
        if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3F));
        } else {
            *p++ = char(0xE0 | (c >> 12));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
        }
    }
    return p;
}
} // namespace

QByteArray Cp1252ToUtf8(QByteArrayView bytes)
{
    const qsizetype length = Cp1252Utf8Length(bytes);
    // Each high byte adds at least one, so equal lengths mean pure ASCII, which is already UTF-8.
    if (length == bytes.size())
        return bytes.toByteArray();
    QByteArray out(length, Qt::Uninitialized);
    WriteUtf8(out.data(), bytes);
    return out;
}

void AppendCp1252AsUtf8(QByteArray &out, QByteArrayView bytes)
{
    AppendCp1252AsUtf8(out, bytes, Cp1252Utf8Length(bytes));
}

// The length must be Cp1252Utf8Length of these same bytes, as it alone sizes the room WriteUtf8
// fills.
void AppendCp1252AsUtf8(QByteArray &out, QByteArrayView bytes, qsizetype length)
{
    if (length == bytes.size()) {
        out.append(bytes);
        return;
    }
    const qsizetype at = out.size();
    out.resize(at + length);
    // The pointer is taken after the resize, which may move the buffer.
    WriteUtf8(out.data() + at, bytes);
}

QByteArray FromQString(const QString &text)
{
    QByteArray out;
    // Enough for the whole result: a code unit gives at most one byte.
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.append('?'); // one character outside the code page, however many code units
            ++i;
            continue;
        }
        out.append(ByteFor(c.unicode()));
    }
    return out;
}

} // namespace oq
