// Writes a seed corpus for fuzz_cardfile into the directory named on the command line: cards in
// both versions with text and image objects of the kinds the program makes.

#include "card/CardFile.h"
#include "card/Scramble.h"
#include "../tests/cli/CardFixtures.h" // the same small bitmaps the tests use

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>

using namespace oq;

namespace {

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
    i = images.CreateImage(1, 2, PanelId::Card, oq::testing::BitmapFile(5, 3, QImage::Format_Indexed8));
    images.Object(i).Tag = LinkWWW;
    images.Object(i).Hint = "http://example.org";
    images.CreateImage(7, 7, PanelId::Card, oq::testing::BitmapFile(4, 4, QImage::Format_RGB888));
    images.CreateImage(0, 0, PanelId::Card, oq::testing::BitmapFile(9, 2, QImage::Format_Mono));
    images.CreateLabel(3, 3, PanelId::Card, "over", font);
    ok &= Save(dir, "images.oqc", WriteCard(images, {"B", "", "C"}, 99));

    // The old version: no reserved strings, a plain password.
    const QByteArray current = WriteCard(card, {"Ann", "Lee", "Acme"}, 3);
    const qsizetype objects = current.indexOf("TPF0") - 4 - 16;
    const QByteArray tail = current.mid(objects);
    using oq::testing::CountedBytes;
    ok &= Save(dir, "old.oqc",
               CountedBytes(OldCardSignature) + CountedBytes("Ann") + CountedBytes("Lee") + CountedBytes("Acme")
                   + CountedBytes("pw") + tail);
    return ok ? 0 : 1;
}
