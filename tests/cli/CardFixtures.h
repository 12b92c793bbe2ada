#pragma once
// Cards for the oqctool and JSON tests, written with the codec: a current-version card with one
// object of each kind and the old-version form of any card.

#include "card/CardFile.h"
#include "../support/TestBytes.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

namespace oq::testing {

using oq::test::I32;

inline QByteArray CountedBytes(const QByteArray &s)
{
    return I32(std::int32_t(s.size() + 1)) + char(s.size()) + s;
}

inline QByteArray BitmapFile(int w, int h, QImage::Format format)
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

// The same card in the old version: its signature, the names and the plain password, then the
// surface and the records exactly as the current writer put them.
inline QByteArray OldVersionOf(const QByteArray &current, const CardNames &names, const QByteArray &password)
{
    qsizetype pos = 0;
    auto skipCounted = [&] { pos += 4 + qsizetype(std::uint8_t(current[pos + 4])) + 1; };
    for (int i = 0; i < 4; ++i) // signature and three reserved strings
        skipCounted();
    pos += 4;                   // the counter
    for (int i = 0; i < 5; ++i) // the last reserved string, three names, the password
        skipCounted();
    return CountedBytes(OldCardSignature) + CountedBytes(names.FName) + CountedBytes(names.LName) +
        CountedBytes(names.Affil) + CountedBytes(password) + current.mid(pos);
}

// A card with a linked, styled text object in front of a 24-bit image object, a password and
// filing names outside ASCII (Windows-1252: 0xFC is "ü", 0x80 is the euro sign).
struct SampleCard {
    CardModel Card;
    CardNames Names{"J\xFCrgen", "M\xFCller", "Caf\xE9 \x80 Co"};
    QByteArray Picture = BitmapFile(20, 10, QImage::Format_RGB888);
    int TextIndex = 0;
    int ImageIndex = 0;

    SampleCard()
    {
        Card.Color = 0x00FFFF;
        Card.Width = 400;
        Card.Height = 230;
        Card.CardPassword = "Secret";
        ImageIndex = Card.CreateImage(5, 6, PanelId::Card, Picture);
        FontSpec font;
        font.Name = "Courier New";
        font.Height = -17;
        font.Charset = 204;
        font.Color = 0x123456;
        font.Pitch = FontPitch::Fixed;
        font.Style = fsBold | fsUnderline;
        TextIndex = Card.CreateLabel(30, 40, PanelId::Card,
                                     "Stra\xDF"
                                     "e & Co",
                                     font);
        CardObject &text = Card.Object(TextIndex);
        text.Width = 77;
        text.Height = 19;
        text.Tag = LinkWWW;
        text.Hint = "http://example.org/\xE9";
        text.Cursor = crLink;
        text.ParentColor = false;
        text.Color = clBtnFace;
        text.Transparent = true;
    }

    QByteArray Bytes(std::int32_t cardsViewed = 0) const { return WriteCard(Card, Names, cardsViewed); }
};

} // namespace oq::testing
