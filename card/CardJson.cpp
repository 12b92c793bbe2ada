/*
 * Builds a JSON tree from a card that has been read. CardToJson writes the header values and the
 * surface, then walks the card's layer order and appends what CardObjectToJson returns, so a place
 * in the array is a place in the stack. A picture is described by its bitmap headers alone,
 * without decoding pixels. The functions keep no state and leave the card unchanged.
 */
#include "card/CardJson.h"

#include "pictures/Bitmap.h"

#include "platform/ShortString.h"

#include <array>

namespace oq {

namespace {

// Goes from the highest byte down, shifting the earlier ones up: 28 00 00 00 gives 40. The caller
// must have checked that `width` bytes, at most 4, are there from `at`.
std::uint32_t LittleEndian(QByteArrayView bytes, qsizetype at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[at + i]);
    return value;
}

} // namespace

QString CardVersionName(CardVersion version)
{
    return version == CardVersion::Current ? QStringLiteral("1.0.3") : QStringLiteral("1.0.1");
}

int BitmapBitDepth(QByteArrayView bitmapFile)
{
    // The 14-byte file header, then the information header, which begins with its own size.
    constexpr qsizetype InfoAt = 14;
    if (bitmapFile.size() < InfoAt + 4 || !bitmapFile.startsWith("BM"))
        return 0;
    const std::uint32_t infoSize = LittleEndian(bitmapFile, InfoAt, 4);
    // The old 12-byte header has 16-bit width and height before planes and bit count; the
    // others have 32-bit ones.
    const qsizetype bitCountAt = infoSize == 12 ? InfoAt + 10 : infoSize >= 16 ? InfoAt + 14 : -1;
    // The bit count lies at 14 + 14 = 28 with a 40-byte header and at 14 + 10 = 24 with the
    // 12-byte one. Other sizes below 16 give -1 and end here, as does a file that stops before
    // those two bytes.
    if (bitCountAt < 0 || bitmapFile.size() < bitCountAt + 2)
        return 0;
    return int(LittleEndian(bitmapFile, bitCountAt, 2));
}

QJsonArray FontStyleList(std::uint8_t style)
{
    static constexpr std::array<std::pair<FontStyleBit, const char *>, 4> Names = {{
        {fsBold, "bold"},
        {fsItalic, "italic"},
        {fsUnderline, "underline"},
        {fsStrikeOut, "strikeout"},
    }};
    QJsonArray list;
    // The table's order decides the list's order: style 5 gives bold, then underline. Bits outside
    // the table are ignored.
    for (const auto &[bit, name] : Names)
        if (style & bit)
            list.append(QLatin1String(name));
    return list;
}

QString FontPitchName(FontPitch pitch)
{
    // Default and any stored value outside the enumeration leave the switch and share the return
    // below it.
    switch (pitch) {
    case FontPitch::Variable: return QStringLiteral("variable");
    case FontPitch::Fixed: return QStringLiteral("fixed");
    case FontPitch::Default: break;
    }
    return QStringLiteral("default");
}

QJsonObject CardObjectToJson(const CardObject &o)
{
    QJsonObject json;
    json["kind"] = o.IsText() ? QStringLiteral("text") : QStringLiteral("image");
    json["left"] = o.Left;
    json["top"] = o.Top;
    json["width"] = o.Width;
    json["height"] = o.Height;
    json["tag"] = o.Tag;
    json["hint"] = ToQString(o.Hint);
    json["cursor"] = o.Cursor;
    json["autoSize"] = o.AutoSize;
    if (o.IsStretched())
        json["stretch"] = true; // the picture holds more pixels than it shows (picture.width)
    if (o.IsText()) {
        json["caption"] = ToQString(o.Caption);
        QJsonObject font;
        font["name"] = ToQString(o.Font.Name);
        font["height"] = o.Font.Height;
        font["charset"] = o.Font.Charset;
        // Widened so that a system colour stays positive: 0x8000000F is written as 2147483663.
        font["color"] = qint64(o.Font.Color);
        font["pitch"] = FontPitchName(o.Font.Pitch);
        font["style"] = FontStyleList(o.Font.Style);
        json["font"] = font;
        json["color"] = qint64(o.Color);
        json["parentColor"] = o.ParentColor;
        json["transparent"] = o.Transparent;
    } else if (o.Picture.isEmpty()) {
        json["picture"] = QJsonValue::Null;
    } else {
        QJsonObject picture;
        // The size the bitmap's headers give: the pixels need not be decoded for it.
        const BitmapCheck check = CheckBitmap(o.Picture);
        picture["width"] = check.Width;
        picture["height"] = check.Height;
        picture["bitDepth"] = BitmapBitDepth(o.Picture);
        picture["bytes"] = qint64(o.Picture.size());
        json["picture"] = picture;
    }
    return json;
}

QJsonObject CardToJson(const CardReadResult &read)
{
    const CardModel &card = read.Card;
    QJsonObject json;
    json["version"] = CardVersionName(read.Version);
    json["cardsViewed"] = read.CardsViewed;
    json["firstName"] = ToQString(read.Names.FName);
    json["lastName"] = ToQString(read.Names.LName);
    json["affiliation"] = ToQString(read.Names.Affil);
    json["hasPassword"] = !read.Password.isEmpty();
    json["width"] = card.Width;
    json["height"] = card.Height;
    json["color"] = qint64(card.Color);
    QJsonArray objects;
    // Objects in the trash are left out, since LayerOrder picks by panel.
    for (const int index : card.LayerOrder(PanelId::Card))
        objects.append(CardObjectToJson(card.Object(index)));
    json["objects"] = objects;
    return json;
}

} // namespace oq
