// Writes a seed corpus for fuzz_cardfile into the directory named on the command line: cards in
// both versions with text and image objects of the kinds the program makes.

#include "card/CardFile.h"
#include "card/Scramble.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>

using namespace oq;

namespace {

QByteArray Bitmap(int w, int h, QImage::Format format)
{
    QImage image(w, h, format);
    if (format == QImage::Format_Indexed8 || format == QImage::Format_Mono) {
        const int colours = format == QImage::Format_Mono ? 2 : 16;
        for (int i = 0; i < colours; ++i)
            image.setColor(i, qRgb(i * 16, 255 - i * 16, i * 8));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(x, y, uint((x + y) % colours));
    } else {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixelColor(x, y, QColor(x * 9 % 256, y * 5 % 256, 128));
    }
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return out;
}

QByteArray Int32(std::int32_t v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((std::uint32_t(v) >> (8 * i)) & 0xFF));
    return b;
}

QByteArray Counted(const QByteArray &s)
{
    return Int32(std::int32_t(s.size() + 1)) + char(s.size()) + s;
}

bool Save(const QString &dir, const char *name, const QByteArray &bytes)
{
    QFile file(QDir(dir).filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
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
    i = images.CreateImage(1, 2, PanelId::Card, Bitmap(5, 3, QImage::Format_Indexed8));
    images.Object(i).Tag = LinkWWW;
    images.Object(i).Hint = "http://example.org";
    images.CreateImage(7, 7, PanelId::Card, Bitmap(4, 4, QImage::Format_RGB888));
    images.CreateImage(0, 0, PanelId::Card, Bitmap(9, 2, QImage::Format_Mono));
    images.CreateLabel(3, 3, PanelId::Card, "over", font);
    ok &= Save(dir, "images.oqc", WriteCard(images, {"B", "", "C"}, 99));

    // The old version: no reserved strings, a plain password.
    const QByteArray current = WriteCard(card, {"Ann", "Lee", "Acme"}, 3);
    const qsizetype objects = current.indexOf("TPF0") - 4 - 16;
    const QByteArray tail = current.mid(objects);
    ok &= Save(dir, "old.oqc",
               Counted(OldCardSignature) + Counted("Ann") + Counted("Lee") + Counted("Acme")
                   + Counted("pw") + tail);
    return ok ? 0 : 1;
}
