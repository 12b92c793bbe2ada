// Writes a seed corpus for fuzz_cardfile into the directory named on the command line: cards in
// both versions with text and image objects of the kinds the program makes, bitmaps of every
// kind the structure check knows (indexed, RLE4 and RLE8, 16, 24 and 32 bits, bit fields, the
// longer headers), objects with a cursor, and records with the controls' properties the program
// reads and ignores.

#include "card/CardFile.h"
#include "card/Scramble.h"
#include "../tests/cli/CardFixtures.h" // the same small bitmaps the tests use

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>

#include <climits>
#include <cstdio>
#include <vector>

using namespace oq;

namespace {

using oq::testing::I32;

QByteArray Int16Bytes(int v)
{
    return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF);
}

// A bitmap file from its parts: the information header (40 bytes or longer, masks inside the
// longer ones), what follows it (masks for a 40-byte header, the colour table) and the pixels.
QByteArray BitmapBytes(int infoSize, int w, int h, int bits, int compression, const QByteArray &masks,
                       const QByteArray &table, const QByteArray &pixels)
{
    QByteArray info = I32(infoSize) + I32(w) + I32(h) + Int16Bytes(1) + Int16Bytes(bits) + I32(compression) +
        I32(std::int32_t(pixels.size())) + I32(2835) + I32(2835) + I32(0) + I32(0);
    QByteArray after = table;
    if (infoSize == 40)
        after = masks + table;
    else
        info += masks.left(infoSize - 40);
    info.append(QByteArray(infoSize - info.size(), '\0'));
    const int offset = 14 + infoSize + int(after.size());
    return "BM" + I32(offset + int(pixels.size())) + I32(0) + I32(offset) + info + after + pixels;
}

QByteArray GreyTable(int colours)
{
    QByteArray table;
    for (int i = 0; i < colours; ++i)
        table += QByteArray(3, char(i * 255 / (colours - 1))) + '\0';
    return table;
}

QByteArray Rows(int w, int h, int bits)
{
    QByteArray rows;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < (w * bits + 31) / 32 * 4; ++x)
            rows += char(x * 29 + y * 7);
    return rows;
}

QByteArray Masks(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a = 0)
{
    return I32(std::int32_t(r)) + I32(std::int32_t(g)) + I32(std::int32_t(b)) + I32(std::int32_t(a));
}

// Short strings and tagged values of an object record, for records the writer does not make.
QByteArray ShortBytes(const QByteArray &s)
{
    return char(s.size()) + s;
}

bool Save(const QString &dir, const char *name, const QByteArray &bytes)
{
    QFile file(QDir(dir).filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s DIRECTORY [LARGE-DIRECTORY]\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    bool ok = true;

    CardModel empty;
    ok &= Save(dir, "empty.oqc", WriteCard(empty, {}, 0));

    CardModel card;
    card.Color = 0x00FFFF;
    card.CardPassword = "pw";
    FontSpec font;
    int i = card.CreateLabel(10, 20, PanelId::Card, "Label1", font);
    card.Object(i).Width = 45;
    card.Object(i).Height = 16;
    i = card.CreateLabel(30, 300, PanelId::Card, "Mail me", font);
    card.Object(i).Tag = LinkEmail;
    card.Object(i).Hint = "mailto:a@b.c";
    card.Object(i).Color = 0x80000005;
    card.Object(i).ParentColor = false;
    card.Object(i).Font.Style = fsBold | fsStrikeOut;
    card.Object(i).Font.Pitch = FontPitch::Fixed;
    card.Object(i).Font.Charset = 204;
    card.Object(i).Transparent = true;
    i = card.CreateLabel(-200, 5, PanelId::Card, QByteArray(260, 'w'), font);
    card.Object(i).AutoSize = false;
    card.Object(i).Font.Color = 0x123456;
    card.Object(i).Color = clWhite;
    card.Object(i).ParentColor = false;
    ok &= Save(dir, "text.oqc", WriteCard(card, {"Ann", "Lee", "Acme"}, 3));

    CardModel images;
    i = images.CreateImage(1, 2, PanelId::Card, oq::testing::BitmapFile(5, 3, QImage::Format_Indexed8));
    images.Object(i).Tag = LinkWWW;
    images.Object(i).Hint = "http://example.org";
    images.CreateImage(7, 7, PanelId::Card, oq::testing::BitmapFile(4, 4, QImage::Format_RGB888));
    images.CreateImage(0, 0, PanelId::Card, oq::testing::BitmapFile(9, 2, QImage::Format_Mono));
    images.CreateLabel(3, 3, PanelId::Card, "over", font);
    ok &= Save(dir, "images.oqc", WriteCard(images, {"B", "", "C"}, 99));

    // Every kind of bitmap the structure check passes, on one card, with a cursor on a linked one.
    CardModel kinds;
    const std::vector<QByteArray> bitmaps = {
        BitmapBytes(40, 5, 3, 1, 0, {}, GreyTable(2), Rows(5, 3, 1)),
        BitmapBytes(40, 5, 3, 4, 0, {}, GreyTable(16), Rows(5, 3, 4)),
        // RLE4: a run, end of line, a move, pixels one by one, end of bitmap.
        BitmapBytes(40, 6, 3, 4, 2, {}, GreyTable(16),
                    QByteArray("\x06\x12\x00\x00\x00\x02\x01\x00\x00\x03\x45\x60\x00\x00\x00\x01", 16)),
        // RLE8: a run, end of line, pixels one by one (padded), a run, end of bitmap.
        BitmapBytes(40, 4, 2, 8, 1, {}, GreyTable(256),
                    QByteArray("\x04\x01\x00\x00\x00\x03\x02\x03\x04\x00\x01\x05\x00\x01", 14)),
        BitmapBytes(40, 3, 2, 16, 0, {}, {}, Rows(3, 2, 16)),
        BitmapBytes(40, 3, 2, 16, 3, Masks(0xF800, 0x07E0, 0x001F).left(12), {}, Rows(3, 2, 16)),
        BitmapBytes(40, 3, 2, 32, 0, {}, {}, Rows(3, 2, 32)),
        BitmapBytes(40, 3, 2, 32, 3, Masks(0xFF0000, 0xFF00, 0xFF).left(12), {}, Rows(3, 2, 32)),
        BitmapBytes(56, 3, 2, 32, 3, Masks(0xFF0000, 0xFF00, 0xFF, 0xFF000000), {}, Rows(3, 2, 32)),
        BitmapBytes(108, 3, -2, 32, 3, Masks(0xFF0000, 0xFF00, 0xFF, 0xFF000000), {}, Rows(3, 2, 32)),
        BitmapBytes(124, 2, 2, 8, 0, {}, GreyTable(256), Rows(2, 2, 8)),
    };
    for (size_t k = 0; k < bitmaps.size(); ++k) {
        i = kinds.CreateImage(int(k) * 10, int(k) * 5, PanelId::Card, bitmaps[k]);
        if (!CheckBitmap(bitmaps[k]).Ok() || DecodeBitmap(bitmaps[k]).isNull()) {
            std::fprintf(stderr, "seed bitmap %zu does not pass the check\n", k);
            ok = false;
        }
    }
    kinds.Object(kinds.BaseIndex()).Tag = LinkWWW;
    kinds.Object(kinds.BaseIndex()).Hint = "http://example.org";
    kinds.Object(kinds.BaseIndex()).Cursor = crLink;
    i = kinds.CreateLabel(5, 5, PanelId::Card, "pointing", font);
    kinds.Object(i).Cursor = crLink;
    ok &= Save(dir, "bitmaps.oqc", WriteCard(kinds, {"Bit", "Maps", ""}, 5));

    // Pictures the reader refuses: a header claiming far more pixels than the bytes hold, one
    // whose rows times stride go beyond 64 bits, and RLE8 that would decode to 900 MB.
    CardModel refused;
    refused.CreateImage(0, 0, PanelId::Card, BitmapBytes(40, 6000, 5000, 24, 0, {}, {}, QByteArray(16, 'x')));
    ok &= Save(dir, "claims-more-pixels.oqc", WriteCard(refused, {}, 0));
    refused.Object(refused.BaseIndex())
        .SetPictureBytes(BitmapBytes(40, INT32_MAX, INT32_MAX, 32, 0, {}, {}, QByteArray(16, 'x')));
    ok &= Save(dir, "pixels-beyond-64-bits.oqc", WriteCard(refused, {}, 0));
    refused.Object(refused.BaseIndex())
        .SetPictureBytes(BitmapBytes(40, 30000, 30000, 8, 1, {}, GreyTable(256), QByteArray("\x00\x01", 2)));
    ok &= Save(dir, "rle-too-large.oqc", WriteCard(refused, {}, 0));

    // The old version: no reserved strings, a plain password; with text objects, and with images.
    using oq::testing::CountedBytes;
    const auto oldVersion = [&](const CardModel &from) {
        const QByteArray current = WriteCard(from, {"Ann", "Lee", "Acme"}, 3);
        return oq::testing::OldVersionOf(current, {"Ann", "Lee", "Acme"}, "pw");
    };
    ok &= Save(dir, "old.oqc", oldVersion(card));
    ok &= Save(dir, "old-images.oqc", oldVersion(images));

    // Records with the properties of the two controls that the program reads and ignores, and a
    // cursor by name.
    const QByteArray label = "TPF0" + ShortBytes("TLabel") + '\0' + ShortBytes("Left") + "\x02\x0A" +
        ShortBytes("Cursor") + '\x07' + ShortBytes("crHandPoint") + ShortBytes("Alignment") + '\x07' +
        ShortBytes("taCenter") + ShortBytes("WordWrap") + '\x09' + ShortBytes("Visible") + '\x09' +
        ShortBytes("Layout") + '\x07' + ShortBytes("tlBottom") + ShortBytes("Caption") + '\x06' +
        ShortBytes("ignored") + ShortBytes("Font.Style") + "\x0B" + '\0' + QByteArray(2, '\0');
    const QByteArray image = "TPF0" + ShortBytes("TImage") + '\0' + ShortBytes("Stretch") + '\x09' +
        ShortBytes("Center") + '\x08' + ShortBytes("Proportional") + '\x09' + ShortBytes("DragCursor") + "\x02\xF4" +
        ShortBytes("Transparent") + '\x09' + QByteArray(2, '\0');
    const QByteArray header = WriteCard(empty, {}, 0);
    ok &= Save(dir, "ignored.oqc", header.left(header.size() - 4) + I32(2) + I32(1) + label + I32(2) + image);

    // Geometry no card should have: a surface of 40000 x 40000, one 2^31 - 1 pixels wide, and
    // objects placed and sized near 2^31 either way.
    CardModel far;
    far.Width = 40000;
    far.Height = 40000;
    i = far.CreateLabel(0, 0, PanelId::Card, "vast", font);
    ok &= Save(dir, "surface-40000.oqc", WriteCard(far, {}, 0));
    far.Width = INT32_MAX;
    far.Height = 1;
    ok &= Save(dir, "surface-wide.oqc", WriteCard(far, {}, 0));
    far.Width = 394;
    far.Height = 225;
    far.Object(i).Left = INT32_MAX - 5;
    far.Object(i).Top = INT32_MAX - 5;
    far.Object(i).AutoSize = false;
    far.Object(i).Width = INT32_MAX;
    far.Object(i).Height = INT32_MAX;
    i = far.CreateLabel(0, 0, PanelId::Card, "left", font);
    far.Object(i).Left = INT32_MIN + 1;
    far.Object(i).AutoSize = false;
    far.Object(i).Width = INT32_MAX;
    far.Object(i).Height = 40;
    ok &= Save(dir, "objects-near-2-31.oqc", WriteCard(far, {}, 0));

    // With a second folder: the largest cards the thumbnailer reads, run once each rather than
    // mutated (each is tens of megabytes): a caption of millions of short lines beside a picture
    // of 8 MiB, filling the thumbnailer's 64 MiB, and eight such pictures, more pixels than its
    // budget.
    if (argc > 2) {
        const QString large = QString::fromLocal8Bit(argv[2]);
        QDir().mkpath(large);
        const QByteArray picture = oq::testing::BitmapFile(1920, 1456, QImage::Format_RGB888);
        CardModel lines;
        lines.CreateImage(0, 0, PanelId::Card, picture);
        i = lines.CreateLabel(2, 2, PanelId::Card, {}, font);
        const qsizetype room = ThumbnailFileBytes - picture.size() - 4096;
        lines.Object(i).Caption = QByteArray("ab\r\n").repeated(room / 4);
        ok &= Save(large, "caption-of-millions-of-lines.oqc", WriteCard(lines, {}, 0));
        CardModel pictures;
        for (int k = 0; k < 8; ++k)
            pictures.CreateImage(k, k, PanelId::Card, picture);
        ok &= Save(large, "pictures-beyond-the-budget.oqc", WriteCard(pictures, {}, 0));
    }
    return ok ? 0 : 1;
}
