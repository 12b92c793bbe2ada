#include "pictures/DefaultImage.h"

#include <QtEndian>

#include <array>
#include <vector>
#include <cstdint>
#include <string_view>

namespace oq {

namespace {

constexpr int Side = 65;

// A small built-in pixel font keeps the picture identical on every machine: a system font would
// change the pixels with whatever fonts and hinting happen to be installed. Each glyph is drawn in
// rows of 'X' (ink) and '.' (paper); rows 0 to 6 reach from the cap line to the baseline, rows 7
// and 8 hold descenders. Short lists start at the x-height (row 2).
struct PixelGlyph {
    char ch;
    int top;                              // first row the pattern occupies
    std::array<std::string_view, 9> rows; // unused rows stay empty
};

constexpr std::array<PixelGlyph, 29> Font{{
    {'D', 0, {"XXXX.", "X...X", "X...X", "X...X", "X...X", "X...X", "XXXX."}},
    {'C', 0, {".XXX.", "X...X", "X....", "X....", "X....", "X...X", ".XXX."}},
    {'T', 0, {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."}},
    {'A', 0, {".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
    {'I', 0, {"XXX", ".X.", ".X.", ".X.", ".X.", ".X.", "XXX"}},
    {'o', 2, {".XXX.", "X...X", "X...X", "X...X", ".XXX."}},
    {'u', 2, {"X...X", "X...X", "X...X", "X..XX", ".XX.X"}},
    {'b', 0, {"X....", "X....", "X.XX.", "XX..X", "X...X", "X...X", "XXXX."}},
    {'l', 0, {"X", "X", "X", "X", "X", "X", "X"}},
    {'e', 2, {".XXX.", "X...X", "XXXXX", "X....", ".XXX."}},
    {'i', 0, {"X", ".", "X", "X", "X", "X", "X"}},
    {'c', 2, {".XXX", "X...", "X...", "X...", ".XXX"}},
    {'k', 0, {"X...", "X...", "X..X", "X.X.", "XX..", "X.X.", "X..X"}},
    {'d', 0, {"....X", "....X", ".XX.X", "X..XX", "X...X", "X...X", ".XXXX"}},
    {'n', 2, {"X.XX.", "XX..X", "X...X", "X...X", "X...X"}},
    {'m', 2, {"XX.X.", "X.X.X", "X.X.X", "X.X.X", "X.X.X"}},
    {'a', 2, {".XXX.", "....X", ".XXXX", "X...X", ".XXXX"}},
    {'g', 2, {".XXXX", "X...X", "X...X", "X...X", ".XXXX", "....X", ".XXX."}},
    {' ', 0, {"...", "", "", "", "", "", ""}},
    // For the placeholder's words in German and French.
    {'B', 0, {"XXXX.", "X...X", "X...X", "XXXX.", "X...X", "X...X", "XXXX."}},
    {'p', 2, {"XXXX.", "X...X", "X...X", "X...X", "XXXX.", "X....", "X...."}},
    {'f', 0, {"..XX", ".X..", "XXXX", ".X..", ".X..", ".X..", ".X.."}},
    {'j', 0, {"..X", "...", "..X", "..X", "..X", "..X", "..X", "X.X", ".X."}},
    {'r', 2, {"X.XX", "XX..", "X...", "X...", "X..."}},
    {'t', 0, {".X..", ".X..", "XXXX", ".X..", ".X..", ".X..", "..XX"}},
    {'\xFC', 0, {"X...X", ".....", "X...X", "X...X", "X...X", "X..XX", ".XX.X"}}, // u with diaeresis
    {'\xE9', 0, {"...X.", "..X..", ".XXX.", "X...X", "XXXXX", "X....", ".XXX."}}, // e with acute
    {'-', 4, {"XXX"}},
    {':', 2, {"X", ".", ".", ".", "X"}},
}};

constexpr std::array<std::string_view, 4> EnglishLines{"Double", "Click", "To Add", "An Image"};
constexpr int LinePitch = 12; // rows from one cap line to the next
constexpr int CapHeight = 7;

const PixelGlyph *FindGlyph(char ch)
{
    for (const PixelGlyph &g : Font)
        if (g.ch == ch)
            return &g;
    return nullptr;
}

int GlyphWidth(const PixelGlyph &g)
{
    return int(g.rows[0].size());
}

int TextWidth(std::string_view text)
{
    int width = 0;
    for (char ch : text)
        if (const PixelGlyph *g = FindGlyph(ch))
            width += GlyphWidth(*g) + 1;
    return width > 0 ? width - 1 : 0; // no gap after the last letter
}

// Pixels as palette indices, top row first.
using Canvas = std::array<std::array<std::uint8_t, Side>, Side>;

// The standard 16-colour palette in its usual order: 0 is black, 15 is white.
constexpr std::array<std::uint32_t, 16> Palette{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
constexpr std::uint8_t Black = 0;
constexpr std::uint8_t White = 15;

// The widest line the frame leaves room for, with a pixel of paper on either side.
constexpr int MaxLineWidth = Side - 4;

template<typename LineList>
Canvas Draw(const LineList &lines)
{
    Canvas c;
    for (auto &row : c)
        row.fill(White);
    for (int i = 0; i < Side; ++i) {
        c[0][i] = c[Side - 1][i] = Black;
        c[i][0] = c[i][Side - 1] = Black;
    }
    // Centre the block of four lines on the cap lines and baselines; the one descender hangs
    // below into the bottom margin.
    const int blockHeight = (int(lines.size()) - 1) * LinePitch + CapHeight;
    int top = (Side - blockHeight) / 2;
    for (std::string_view line : lines) {
        int x = (Side - TextWidth(line)) / 2;
        for (char ch : line) {
            const PixelGlyph *g = FindGlyph(ch);
            if (!g)
                continue;
            for (int r = 0; r < int(g->rows.size()); ++r)
                for (int col = 0; col < int(g->rows[r].size()); ++col)
                    if (g->rows[r][col] == 'X')
                        c[top + g->top + r][x + col] = Black;
            x += GlyphWidth(*g) + 1;
        }
        top += LinePitch;
    }
    return c;
}

void PutLE16(QByteArray &out, int offset, std::uint16_t v)
{
    qToLittleEndian(v, out.data() + offset);
}

void PutLE32(QByteArray &out, int offset, std::uint32_t v)
{
    qToLittleEndian(v, out.data() + offset);
}

} // namespace

template<typename LineList>
QByteArray Bitmap(const LineList &lines)
{
    // Written by hand rather than through QImage so the file is 4 bits per pixel with exactly
    // this header and palette whatever the Qt version does with indexed images.
    constexpr int FileHeaderSize = 14;
    constexpr int InfoHeaderSize = 40;
    constexpr int PaletteSize = 16 * 4;
    constexpr int RowBytes = ((Side * 4 + 31) / 32) * 4; // rows padded to whole 32-bit words
    constexpr int PixelBytes = RowBytes * Side;
    constexpr int PixelOffset = FileHeaderSize + InfoHeaderSize + PaletteSize;
    constexpr int FileSize = PixelOffset + PixelBytes;
    constexpr std::uint32_t PixelsPerMetre = 3780; // 96 dots per inch

    QByteArray out(FileSize, '\0');
    out[0] = 'B';
    out[1] = 'M';
    PutLE32(out, 2, FileSize);
    PutLE32(out, 10, PixelOffset);

    PutLE32(out, 14, InfoHeaderSize);
    PutLE32(out, 18, Side); // width
    PutLE32(out, 22, Side); // height; positive: the rows are stored bottom row first
    PutLE16(out, 26, 1);    // planes
    PutLE16(out, 28, 4);    // bits per pixel
    PutLE32(out, 30, 0);    // no compression
    PutLE32(out, 34, PixelBytes);
    PutLE32(out, 38, PixelsPerMetre);
    PutLE32(out, 42, PixelsPerMetre);
    PutLE32(out, 46, 16); // colours used
    PutLE32(out, 50, 0);  // all colours important

    for (int i = 0; i < 16; ++i) {
        const std::uint32_t rgb = Palette[i];
        const int at = FileHeaderSize + InfoHeaderSize + i * 4;
        out[at] = char(rgb & 0xFF);             // blue
        out[at + 1] = char((rgb >> 8) & 0xFF);  // green
        out[at + 2] = char((rgb >> 16) & 0xFF); // red
    }

    const Canvas c = Draw(lines);
    for (int y = 0; y < Side; ++y) {
        char *row = out.data() + PixelOffset + (Side - 1 - y) * RowBytes;
        for (int x = 0; x < Side; ++x) {
            const std::uint8_t index = c[y][x];
            if (x % 2 == 0)
                row[x / 2] = char(index << 4);
            else
                row[x / 2] = char(row[x / 2] | index);
        }
    }
    return out;
}

QByteArray DefaultImageBitmap()
{
    return Bitmap(EnglishLines);
}

QByteArray DefaultImageBitmap(const QStringList &lines)
{
    if (lines.isEmpty() || lines.size() > int(EnglishLines.size()))
        return DefaultImageBitmap();
    std::vector<QByteArray> latin;
    for (const QString &line : lines) {
        const QByteArray bytes = line.toLatin1();
        for (char ch : bytes)
            if (!FindGlyph(ch))
                return DefaultImageBitmap();
        if (TextWidth(std::string_view(bytes.constData(), std::size_t(bytes.size()))) > MaxLineWidth)
            return DefaultImageBitmap();
        latin.push_back(bytes);
    }
    std::vector<std::string_view> views;
    for (const QByteArray &bytes : latin)
        views.emplace_back(bytes.constData(), std::size_t(bytes.size()));
    return Bitmap(views);
}

} // namespace oq
