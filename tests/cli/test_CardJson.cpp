/*
 * Turns cards into JSON and checks the result field by field, along with two smaller functions:
 * the bit-depth lookup for bitmaps and the list of font style names. The card tests share one
 * path: a fixture card is written to bytes, read back by the card reader, and the read result is
 * converted, so a failure can come from the writer, the reader or the conversion. The bit-depth
 * tests need no card and work on real bitmaps as well as on headers assembled by hand.
 */
#include "card/CardJson.h"

#include "CardFixtures.h"
#include "pictures/DefaultImage.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace oq;
using namespace oq::testing;

namespace {

// Measure is left unset, so text objects keep the width and height stored in the file. The 77 by
// 19 expected further down relies on this; measuring would make it depend on the fonts of the
// machine.
CardReadContext StoredSizes()
{
    CardReadContext context;
    context.DefaultPicture = DefaultImageBitmap();
    return context;
}

// A failed read is reported but does not stop here, because the ASSERT macros cannot be used in a
// function that returns a value. The conversion then still runs on the failed result.
QJsonObject JsonOf(const QByteArray &file)
{
    const CardReadResult read = ReadCard(file, StoredSizes());
    EXPECT_TRUE(read.Ok) << read.ErrorText().constData();
    return CardToJson(read);
}

// A bitmap file header and an information header of the given size naming the bit depth; the
// pixels are not needed to find the depth.
QByteArray BitmapHeaders(int infoSize, int bitCount)
{
    // The file header takes 14 bytes: the signature, the total size, a reserved zero, and the
    // offset of the pixels, which equals the size as no pixels follow.
    QByteArray b = "BM" + I32(14 + infoSize) + I32(0) + I32(14 + infoSize);
    b += I32(infoSize);
    if (infoSize == 12) // the old header: 16-bit width and height
        b += QByteArray("\x02\x00\x01\x00\x01\x00", 6);
    else
        b += I32(2) + I32(1) + QByteArray("\x01\x00", 2);
    // Low byte first. It lands at offset 28 behind the longer headers (14 + 4 + 4 + 4 + 2), but at
    // 24 behind the 12-byte one (14 + 4 + 6).
    b += char(bitCount & 0xFF);
    b += char(bitCount >> 8);
    // Pads the header to its declared size: with 40, b holds 30 bytes by now, 16 of them past the
    // file header, so 24 zeros follow; with 12 none do.
    return b + QByteArray(infoSize - (b.size() - 14), '\0');
}

TEST(BitmapBitDepth, ReadsTheBitCountOfEachHeaderKind)
{
    const struct {
        QByteArray File;
        int Depth;
    } cases[] = {
        {BitmapFile(7, 3, QImage::Format_Mono), 1},
        {DefaultImageBitmap(), 4},
        {BitmapFile(7, 3, QImage::Format_RGB888), 24},
        {BitmapHeaders(40, 8), 8},
        {BitmapHeaders(40, 32), 32},
        {BitmapHeaders(124, 16), 16}, // the fifth version of the header
        {BitmapHeaders(12, 24), 24},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BitmapBitDepth(c.File), c.Depth) << c.Depth << " bits, " << c.File.size() << " bytes";
}

TEST(BitmapBitDepth, GivesZeroForBytesWithoutAHeader)
{
    const QByteArray good = BitmapFile(7, 3, QImage::Format_RGB888);
    // In turn: nothing, a signature alone, a cut between the two bytes of the bit count (offsets
    // 28 and 29), a cut inside the header's size field (14 to 17), a wrong signature, and a header
    // size of 7, too small for any header.
    for (const QByteArray &bad : {QByteArray(), QByteArray("BM"), good.left(29), good.left(17), "XY" + good.mid(2),
                                  good.left(14) + I32(7) + good.mid(18)})
        EXPECT_EQ(BitmapBitDepth(bad), 0) << bad.size();
}

TEST(CardJson, ShowsTheHeaderWithoutThePassword)
{
    const SampleCard sample;
    const QJsonObject json = JsonOf(sample.Bytes(42));
    EXPECT_EQ(json["version"].toString(), "1.0.3");
    EXPECT_EQ(json["cardsViewed"].toInt(), 42);
    EXPECT_EQ(json["firstName"].toString(), QString::fromUtf8("J\u00FCrgen"));
    EXPECT_EQ(json["lastName"].toString(), QString::fromUtf8("M\u00FCller"));
    // Byte 0x80 is the euro sign only in Windows-1252; read as Latin-1 it would become U+0080 and
    // fail here.
    EXPECT_EQ(json["affiliation"].toString(), QString::fromUtf8("Caf\u00E9 \u20AC Co"));
    EXPECT_TRUE(json["hasPassword"].toBool());
    EXPECT_EQ(json["width"].toInt(), 400);
    EXPECT_EQ(json["height"].toInt(), 230);
    EXPECT_EQ(json["color"].toInteger(), 0x00FFFF);
    const QByteArray text = QJsonDocument(json).toJson();
    // Searching the whole serialized text finds the password under whatever key or nesting it
    // might appear.
    EXPECT_FALSE(text.contains("Secret"));
    EXPECT_FALSE(text.contains("assword\":\"")); // no password field of any spelling
}

TEST(CardJson, ShowsEveryStoredPropertyOfBothKindsInLayerOrder)
{
    const SampleCard sample;
    const QJsonArray objects = JsonOf(sample.Bytes())["objects"].toArray();
    ASSERT_EQ(objects.size(), 2);

    const QJsonObject image = objects[0].toObject();
    EXPECT_EQ(image["kind"].toString(), "image");
    EXPECT_EQ(image["left"].toInt(), 5);
    EXPECT_EQ(image["top"].toInt(), 6);
    EXPECT_EQ(image["width"].toInt(), 20);
    EXPECT_EQ(image["height"].toInt(), 10);
    EXPECT_EQ(image["tag"].toInt(), 0);
    EXPECT_EQ(image["hint"].toString(), "");
    EXPECT_EQ(image["cursor"].toInt(), 0);
    EXPECT_TRUE(image["autoSize"].toBool());
    const QJsonObject picture = image["picture"].toObject();
    EXPECT_EQ(picture["width"].toInt(), 20);
    EXPECT_EQ(picture["height"].toInt(), 10);
    EXPECT_EQ(picture["bitDepth"].toInt(), 24);
    // Counts the complete bitmap file, headers included, not just the pixels.
    EXPECT_EQ(picture["bytes"].toInteger(), sample.Picture.size());
    EXPECT_FALSE(image.contains("caption"));
    EXPECT_FALSE(image.contains("font"));

    const QJsonObject text = objects[1].toObject();
    EXPECT_EQ(text["kind"].toString(), "text");
    EXPECT_EQ(text["left"].toInt(), 30);
    EXPECT_EQ(text["top"].toInt(), 40);
    EXPECT_EQ(text["width"].toInt(), 77);
    EXPECT_EQ(text["height"].toInt(), 19);
    EXPECT_EQ(text["tag"].toInt(), LinkWWW);
    EXPECT_EQ(text["hint"].toString(), QString::fromUtf8("http://example.org/\u00E9"));
    EXPECT_EQ(text["cursor"].toInt(), crLink);
    EXPECT_TRUE(text["autoSize"].toBool());
    EXPECT_EQ(text["caption"].toString(), QString::fromUtf8("Stra\u00DFe & Co"));
    EXPECT_EQ(text["color"].toInteger(), qint64(clBtnFace));
    EXPECT_FALSE(text["parentColor"].toBool());
    EXPECT_TRUE(text["transparent"].toBool());
    EXPECT_FALSE(text.contains("picture"));
    const QJsonObject font = text["font"].toObject();
    EXPECT_EQ(font["name"].toString(), "Courier New");
    EXPECT_EQ(font["height"].toInt(), -17);
    EXPECT_EQ(font["charset"].toInt(), 204);
    EXPECT_EQ(font["color"].toInteger(), 0x123456);
    EXPECT_EQ(font["pitch"].toString(), "fixed");
    EXPECT_EQ(font["style"].toArray(), QJsonArray({"bold", "underline"}));
}

TEST(CardJson, FollowsTheLayersNotTheCreationOrder)
{
    SampleCard sample;
    // The image was created first and lies in layer 1, the text in layer 2. Moving the text to
    // layer 1 pushes the image up, so the expected order is reversed.
    sample.Card.MoveToLayer(sample.Card.Layers()[2], 1);
    const QJsonArray objects = JsonOf(sample.Bytes())["objects"].toArray();
    ASSERT_EQ(objects.size(), 2);
    EXPECT_EQ(objects[0].toObject()["kind"].toString(), "text");
    EXPECT_EQ(objects[1].toObject()["kind"].toString(), "image");
}

TEST(CardJson, ShowsAnOldVersionCardAndItsDefaults)
{
    SampleCard sample;
    // The counter of 9 is dropped by the conversion to the old form, and the empty password
    // replaces the sample's own, hence 0 and false below.
    const QJsonObject json = JsonOf(OldVersionOf(sample.Bytes(9), sample.Names, ""));
    EXPECT_EQ(json["version"].toString(), "1.0.1");
    EXPECT_EQ(json["cardsViewed"].toInt(), 0); // the old version has no counter
    EXPECT_FALSE(json["hasPassword"].toBool());
    EXPECT_EQ(json["lastName"].toString(), QString::fromUtf8("M\u00FCller"));
    EXPECT_EQ(json["objects"].toArray().size(), 2);

    CardModel plain;
    plain.CreateLabel(1, 2, PanelId::Card, "x", FontSpec{});
    const QJsonObject text = JsonOf(WriteCard(plain, {}, 0))["objects"].toArray()[0].toObject();
    EXPECT_TRUE(text["parentColor"].toBool());
    EXPECT_FALSE(text["transparent"].toBool());
    EXPECT_EQ(text["font"].toObject()["pitch"].toString(), "default");
    EXPECT_EQ(text["font"].toObject()["style"].toArray(), QJsonArray());
    EXPECT_EQ(text["font"].toObject()["color"].toInteger(), qint64(clBlack));
}

TEST(FontStyleList, ListsTheStylesInTheFileOrder)
{
    EXPECT_EQ(FontStyleList(0), QJsonArray());
    // The flags are combined out of order on purpose: a bit mask carries no order, so the function
    // itself must supply it.
    EXPECT_EQ(FontStyleList(fsStrikeOut | fsBold | fsItalic | fsUnderline),
              QJsonArray({"bold", "italic", "underline", "strikeout"}));
    EXPECT_EQ(FontStyleList(fsStrikeOut | fsItalic), QJsonArray({"italic", "strikeout"}));
}

} // namespace
