#include "platform/ShortString.h"

#include <array>

namespace oq {

namespace {
// Unicode code points of bytes 0x80..0x9F in Windows-1252; the rest of the page is Latin-1.
constexpr std::array<char16_t, 32> HighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char ByteFor(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (size_t i = 0; i < HighTable.size(); ++i)
        if (HighTable[i] == c)
            return char(0x80 + i);
    return '?';
}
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
    return text.size() > ShortStringMax ? text.left(ShortStringMax) : text;
}

QString ToQString(const QByteArray &bytes)
{
    QString out;
    out.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = QChar(b >= 0x80 && b < 0xA0 ? HighTable[b - 0x80] : char16_t(b));
    }
    return out;
}

QByteArray FromQString(const QString &text)
{
    QByteArray out;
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
