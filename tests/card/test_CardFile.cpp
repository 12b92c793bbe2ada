/*
 * Checks how a card is written to bytes and read back. Fixtures are put together from small byte
 * helpers, so the writer is compared with listings it had no part in, and the reader is fed
 * records and headers with one field changed. Single records go through WriteObjectRecord and
 * ReadObjectRecord, whole cards through WriteCard and ReadCard, and files on disk through
 * LoadCardFile. Cards are made and read with the same base index and the same fake measure, so
 * sizes and object numbers can be predicted. The file, memory and permission cases run the loader
 * in a child process, because the limits they set cannot be undone in the test process.
 */
#include "card/CardFile.h"
#include "card/Scramble.h"
#include "../support/ChildProcess.h"
#include "../support/TestBytes.h"
#include "../support/TestFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace oq;

namespace {

// ---- Building bytes by hand, independently of the writer under test. ----

using oq::test::I16;
using oq::test::I32;
// Keeps the low 8 bits, so a negative number comes out as its two's complement: B(-13) and B(0xF3)
// are the same byte.
QByteArray B(int v)
{
    return QByteArray(1, char(v));
}
// One length byte, then the text. The length must stay within 255: 256 characters would give the
// length byte 0 and the text would be read as whatever follows.
QByteArray Short(const QByteArray &s)
{
    return B(int(s.size())) + s;
}
// The header's string form: a 32-bit count that includes the length byte, then the short string.
// "Ann" takes 4 + 1 + 3 = 8 bytes with a count of 4, and an empty string takes 5 bytes with a
// count of 1.
QByteArray Counted(const QByteArray &s)
{
    return I32(int(s.size()) + 1) + Short(s);
}

// The V helpers each give one property value, a tag byte and then its data. This one holds -128 to
// 127; a value outside would wrap, so the caller picks the helper that fits.
QByteArray VInt8(int v)
{
    return B(0x02) + B(v);
}
QByteArray VInt16(int v)
{
    return B(0x03) + I16(v);
}
// Also used on purpose for values that would fit a smaller tag, to check that the reader accepts
// the wider form.
QByteArray VInt32(std::int32_t v)
{
    return B(0x04) + I32(v);
}
// Text of up to 255 characters, since the length after the tag is a single byte; longer text needs
// VLText.
QByteArray VText(const QByteArray &s)
{
    return B(0x06) + Short(s);
}
// The length is 32 bits here and does not count itself, unlike the count in Counted.
QByteArray VLText(const QByteArray &s)
{
    return B(0x0C) + I32(int(s.size())) + s;
}
// A name instead of a text: same layout as VText but another tag, which is how the reader tells
// clBlack the colour from a caption that says "clBlack".
QByteArray VIdent(const QByteArray &s)
{
    return B(0x07) + Short(s);
}
// The two booleans are tags without data, so a boolean value is one byte long. The offsets
// expected further down count on that.
QByteArray VFalse()
{
    return B(0x08);
}
QByteArray VTrue()
{
    return B(0x09);
}
// The members follow as short strings and an empty string ends them, so the empty set is the two
// bytes 0B 00.
QByteArray VSet(const std::vector<QByteArray> &items)
{
    QByteArray b = B(0x0B);
    for (const QByteArray &item : items)
        b += Short(item);
    return b + B(0);
}
// Two lengths are nested here. The outer one counts the kind name, the inner length and the
// bitmap; the inner one counts the bitmap alone. For "TBitmap" the outer is 1 + 7 + 4 + S for a
// bitmap of S bytes.
QByteArray VPicture(const QByteArray &kind, const QByteArray &bitmap)
{
    const QByteArray inner = Short(kind) + I32(int(bitmap.size())) + bitmap;
    return B(0x0A) + I32(int(inner.size())) + inner;
}

using Props = std::vector<std::pair<QByteArray, QByteArray>>;

// Properties are written in the order given, which lets a test choose an order the writer would
// not. Of the two closing zeros the first ends the properties and the second stands where a child
// object could begin; the ChildObject case overwrites just that last byte.
QByteArray Record(const QByteArray &className, const Props &props)
{
    QByteArray b = "TPF0" + Short(className) + B(0);
    for (const auto &[name, value] : props)
        b += Short(name) + value;
    return b + B(0) + B(0);
}

// A 16-colour bitmap file as the default picture is: 4 bits per pixel, rows padded to 4 bytes,
// stored bottom-up.
QByteArray Bmp4(int w, int h)
{
    // Rounds the row up to whole 32-bit words: 3 pixels are 12 bits, (12 + 31) / 32 = 1 word, so 4
    // bytes; 17 pixels are 68 bits and take 3 words, 12 bytes.
    const int rowBytes = ((w * 4 + 31) / 32) * 4;
    // File header, info header and 16 palette entries of 4 bytes: the pixels start at 118.
    const int offset = 14 + 40 + 16 * 4;
    const int size = offset + rowBytes * h;
    QByteArray b = "BM" + I32(size) + I32(0) + I32(offset);
    b += I32(40) + I32(w) + I32(h) + I16(1) + I16(4) + I32(0) + I32(rowBytes * h) + I32(3780) + I32(3780) + I32(16) +
        I32(0);
    // Palette entries are stored blue, green, red and a zero. The three ramps differ, so swapped
    // channels would change the colours.
    for (int i = 0; i < 16; ++i)
        b += B(i * 16) + B(255 - i * 16) + B(i * 8) + B(0);
    for (int y = 0; y < h; ++y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < w; ++x) {
            // Diagonal stripes: neighbouring pixels differ in both directions, so a shifted row or
            // a swapped pair does not go unnoticed.
            const int c = (x + y) % 16;
            // Two pixels share a byte, the left one in the high four bits: colour 1 at x = 0 and
            // colour 2 at x = 1 give 0x12.
            row[x / 2] = char(row[x / 2] | (x % 2 ? c : c << 4));
        }
        b += row;
    }
    return b;
}

// Qt writes this one, as 24 bits per pixel without a palette, so its pixels begin at byte 54. The
// channel values wrap at 256 and depend on x, y and their sum.
QByteArray Bmp24(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelColor(x, y, QColor(x * 7 % 256, y * 13 % 256, (x + y) % 256));
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return out;
}

// A measure that depends on caption and font, so a missed re-size shows.
void FakeMeasure(const QByteArray &caption, const FontSpec &font, std::int32_t &w, std::int32_t &h)
{
    // "Label1" measures 6 * 7 + 1 = 43, and 46 in bold. The numbers have nothing to do with a real
    // font, so expected sizes can be worked out by hand on any machine.
    w = std::int32_t(caption.size()) * 7 + ((font.Style & fsBold) ? 3 : 0) + 1;
    // Font heights come with either sign, so the size is taken without it: -13 gives 16 and 14
    // gives 17.
    h = std::abs(font.Height) + 3;
}

// The first object read gets index 57, the next 58 and so on, which is why the tests ask for
// Object(57). The default picture is 65 x 65, a size no fixture picture here has, so it is
// recognised when it stands in for a missing one.
CardReadContext Context()
{
    CardReadContext ctx;
    ctx.BaseIndex = 57;
    ctx.Measure = FakeMeasure;
    ctx.DefaultPicture = Bmp4(65, 65);
    return ctx;
}

// Must use the base index and measure of Context(). With another measure, the reader's re-sizing
// would change the widths and a card written again would no longer match its first bytes.
CardModel NewCard()
{
    CardModel card(57);
    card.Measure = FakeMeasure;
    return card;
}

// The current header as the writer lays it out, from its parts, so fixtures can spoil one field.
struct Header {
    // 21 characters, so 4 + 1 + 21 = 26 bytes. The fields that are strings are stored already
    // encoded, so a case can put in a wrong count or length byte.
    QByteArray Signature = Counted("OQCards Version 1.0.3");
    // The reserved strings have the lengths 1, 2, 3 and 0, so a reader that took them for a fixed
    // size would land on the wrong byte for the fields after them.
    QByteArray Reserved1 = Counted(ScrambleString("x"));
    QByteArray Reserved2 = Counted(ScrambleString("yy"));
    QByteArray Reserved3 = Counted(ScrambleString("zzz"));
    // Stands where WriteCard puts its last argument, between the third and fourth reserved
    // strings.
    std::int32_t Counter = 12;
    QByteArray Reserved4 = Counted(ScrambleString(""));
    QByteArray FName = Counted("Ann");
    QByteArray LName = Counted("Lee");
    QByteArray Affil = Counted("Acme");
    // Scrambled as in the current version; the reader is expected to give back "pw".
    QByteArray Password = Counted(ScrambleString("pw"));
    std::int32_t Width = 300;
    std::int32_t Height = 200;
    std::int32_t Color = 0x00FFFF;
    // Set apart from Objects and not worked out from it, so that a fixture can announce more
    // objects than it holds.
    std::int32_t Count = 0;
    QByteArray Objects;

    QByteArray Bytes() const
    {
        // Fields follow each other without any offsets between them, so the place of each depends
        // on the lengths of all before it, and this order is the format itself.
        return Signature + Reserved1 + Reserved2 + Reserved3 + I32(Counter) + Reserved4 + FName + LName + Affil +
            Password + I32(Width) + I32(Height) + I32(Color) + I32(Count) + Objects;
    }
};

// Just enough for a text object. What it leaves out is filled from the reader's defaults, and the
// empty style set checks that a set may have no members.
QByteArray MinimalText(const QByteArray &caption)
{
    return Record("TLabel", {{"Left", VInt8(0)}, {"Caption", VText(caption)}, {"Font.Style", VSet({})}});
}

// The example record of the format: "Label1" at (10, 20), 45 x 16, Arial -13, ANSI, black.
QByteArray ExampleRecordBytes()
{
    // Length bytes are spelled out here and not left to Short and the V helpers, so this listing
    // also holds those helpers to the format.
    QByteArray b;
    b += "TPF0";
    b += B(0x06) + "TLabel";
    b += B(0x00);
    b += B(0x04) + "Left" + B(0x02) + B(0x0A);
    b += B(0x03) + "Top" + B(0x02) + B(0x14);
    b += B(0x05) + "Width" + B(0x02) + B(0x2D);
    b += B(0x06) + "Height" + B(0x02) + B(0x10);
    b += B(0x07) + "Caption" + B(0x06) + B(0x06) + "Label1";
    b += B(0x0C) + "Font.Charset" + B(0x07) + B(0x0C) + "ANSI_CHARSET";
    b += B(0x0A) + "Font.Color" + B(0x07) + B(0x07) + "clBlack";
    // 0xF3 is 243, which as a signed byte is 243 - 256 = -13, the font height.
    b += B(0x0B) + "Font.Height" + B(0x02) + B(0xF3);
    b += B(0x09) + "Font.Name" + B(0x06) + B(0x05) + "Arial";
    b += B(0x0A) + "Font.Style" + B(0x0B) + B(0x00);
    b += B(0x0A) + "ParentFont" + B(0x08);
    // 0x12 is 18, the length of the name that follows.
    b += B(0x09) + "PopupMenu" + B(0x07) + B(0x12) + "OQCForm.PopupMenu1";
    b += B(0x00) + B(0x00);
    return b;
}

// Width and Height are left alone. A test that compares them sets them itself, as nothing here
// measures the caption.
CardObject TextObject(int left, int top, const QByteArray &caption)
{
    CardObject o;
    o.Kind = ObjectKind::Text;
    o.Left = left;
    o.Top = top;
    o.Caption = caption;
    return o;
}

} // namespace

// ---- Byte listings. ----

TEST(CardFileRecord, ExampleRecordByteForByte)
{
    // The size is set by hand to the listing's 45 x 16, because writing a record stores the size
    // as it stands and does not measure.
    CardObject o = TextObject(10, 20, "Label1");
    o.Width = 45;
    o.Height = 16;
    const QByteArray expected = ExampleRecordBytes();
    ASSERT_EQ(expected.size(), 193);
    // Compared as spaced hex, so a failure shows which byte differs.
    EXPECT_EQ(WriteObjectRecord(o).toHex(' '), expected.toHex(' '));

    CardObject back;
    back.Kind = ObjectKind::Text;
    back.Font.Pitch = FontPitch::Fixed; // an omitted pitch reads as the default one
    // Goes in as the place to start and comes out just behind the record, which is how a card's
    // records are read one after the other.
    qsizetype offset = 0;
    // The last argument is the colour of the surface the object lies on; the reader needs it to
    // decide whether a stored colour sets the object apart from the surface.
    ASSERT_EQ(ReadObjectRecord(expected, offset, back, clWhite), CardReadError::None);
    EXPECT_EQ(offset, 193);
    EXPECT_EQ(back.Left, 10);
    EXPECT_EQ(back.Top, 20);
    EXPECT_EQ(back.Width, 45);
    EXPECT_EQ(back.Height, 16);
    EXPECT_EQ(back.Caption, QByteArray("Label1"));
    EXPECT_EQ(back.Font, FontSpec{});
    // No colour in the record means that the object keeps following the surface.
    EXPECT_TRUE(back.ParentColor);
    EXPECT_FALSE(back.Transparent);
    EXPECT_EQ(back.Tag, LinkNone);
    EXPECT_TRUE(back.Hint.isEmpty());

    // In a card file the record follows the kind 01 00 00 00 and the object is re-sized.
    Header h;
    h.Count = 1;
    h.Objects = I32(1) + expected;
    const CardReadResult r = ReadCard(h.Bytes(), Context());
    ASSERT_TRUE(r.Ok) << r.ErrorText().constData() << " at " << r.Offset;
    ASSERT_EQ(r.Card.ObjectCount(), 1);
    const CardObject &read = r.Card.Object(57);
    EXPECT_EQ(read.Caption, QByteArray("Label1"));
    // The stored 45 gives way to the measure's 43, while the height comes to 13 + 3 = 16 and so
    // looks unchanged.
    EXPECT_EQ(read.Width, 6 * 7 + 1);
    EXPECT_EQ(read.Height, 16);
}

// Every optional property of a text object, in order, with the less usual encodings: a 16-bit
// integer, a system colour, an unnamed character set, a fixed pitch and a style set.
TEST(CardFileRecord, FullTextObjectListing)
{
    // The values are picked for their encodings: -5 fits one byte, 300 needs two, and the width of
    // 70000 needs four.
    CardObject o = TextObject(-5, 300, "Visit us");
    o.Width = 70000;
    o.Height = 20;
    o.Tag = LinkWWW;
    o.Cursor = crLink;
    o.Hint = "http://example.org";
    o.AutoSize = false;
    o.Color = clBtnFace;
    o.ParentColor = false;
    // A character set without a name, so it has to be written as a number.
    o.Font.Charset = 5;
    o.Font.Color = 0x00123456;
    o.Font.Height = -200;
    o.Font.Name = "Courier New";
    o.Font.Pitch = FontPitch::Fixed;
    // Given in another order than the record's: the flags are bits, and the writer always lists
    // bold, underline, strike-out in its own order.
    o.Font.Style = fsStrikeOut | fsBold | fsUnderline;
    o.Transparent = true;

    // The order matters as much as the values, since the two sides are compared byte by byte.
    const QByteArray expected = Record("TLabel",
                                       {{"Tag", VInt8(1)},
                                        {"Left", VInt8(-5)},
                                        {"Top", VInt16(300)},
                                        {"Width", VInt32(70000)},
                                        {"Height", VInt8(20)},
                                        {"Cursor", VInt8(5)},
                                        {"Hint", VText("http://example.org")},
                                        {"AutoSize", VFalse()},
                                        {"Caption", VText("Visit us")},
                                        {"Color", VIdent("clBtnFace")},
                                        {"Font.Charset", VInt8(5)},
                                        {"Font.Color", VInt32(0x123456)},
                                        {"Font.Height", VInt16(-200)},
                                        {"Font.Name", VText("Courier New")},
                                        {"Font.Pitch", VIdent("fpFixed")},
                                        {"Font.Style", VSet({"fsBold", "fsUnderline", "fsStrikeOut"})},
                                        {"ParentColor", VFalse()},
                                        {"ParentFont", VFalse()},
                                        {"PopupMenu", VIdent("OQCForm.PopupMenu1")},
                                        {"Transparent", VTrue()}});
    EXPECT_EQ(WriteObjectRecord(o).toHex(' '), expected.toHex(' '));
}

// Integers take the smallest of the three integer tags that holds them.
TEST(CardFileRecord, IntegersUseTheSmallestTag)
{
    // Both sides of each limit: 127 and 128, -128 and -129, then the same around 16 bits, and the
    // two ends of the 32-bit range.
    const std::vector<std::pair<std::int32_t, QByteArray>> cases = {
        {0, VInt8(0)},
        {127, VInt8(127)},
        {-128, VInt8(-128)},
        {128, VInt16(128)},
        {-129, VInt16(-129)},
        {32767, VInt16(32767)},
        {-32768, VInt16(-32768)},
        {32768, VInt32(32768)},
        {-32769, VInt32(-32769)},
        {INT32_MAX, VInt32(INT32_MAX)},
        {INT32_MIN, VInt32(INT32_MIN)},
    };
    for (const auto &[value, encoded] : cases) {
        CardObject o = TextObject(value, 0, "");
        const QByteArray rec = WriteObjectRecord(o);
        // The name of the next property is part of the search, so extra bytes after the value
        // would be caught too.
        EXPECT_TRUE(rec.contains(Short("Left") + encoded + Short("Top"))) << value;
        CardObject back;
        qsizetype offset = 0;
        ASSERT_EQ(ReadObjectRecord(rec, offset, back, clWhite), CardReadError::None);
        EXPECT_EQ(back.Left, value);
    }
}

// Colours and character sets that have a name are written by name.
TEST(CardFileRecord, NamedColoursAndCharsets)
{
    struct Case {
        ColorValue Value;
        QByteArray Encoded;
    };
    // 0x80000019 lies one past the last named system colour and is written as a negative 32-bit
    // number. 254 has no name either and takes 16 bits, because a signed byte ends at 127.
    const std::vector<Case> colours = {
        {0x000000, VIdent("clBlack")},
        {0xFFFFFF, VIdent("clWhite")},
        {0x00FFFF, VIdent("clYellow")},
        {0x1FFFFFFF, VIdent("clNone")},
        {0x80000000, VIdent("clScrollBar")},
        {0x80000018, VIdent("clInfoBk")},
        {0x80000008, VIdent("clWindowText")},
        {0x80000019, VInt32(std::int32_t(0x80000019))},
        {0x000001, VInt8(1)},
        {0x0000FE, VInt16(254)},
    };
    for (const Case &c : colours) {
        // Font.Color is used and not Color, since the object's own colour is only written under
        // the conditions tested further down.
        CardObject o = TextObject(0, 0, "");
        o.Font.Color = c.Value;
        EXPECT_TRUE(WriteObjectRecord(o).contains(Short("Font.Color") + c.Encoded)) << std::hex << c.Value;
    }
    // 200 needs the 16-bit tag although it fits an unsigned byte, because the integers are signed.
    const std::vector<std::pair<int, QByteArray>> charsets = {
        {0, VIdent("ANSI_CHARSET")},  {1, VIdent("DEFAULT_CHARSET")},
        {77, VIdent("MAC_CHARSET")},  {204, VIdent("RUSSIAN_CHARSET")},
        {255, VIdent("OEM_CHARSET")}, {3, VInt8(3)},
        {200, VInt16(200)},
    };
    for (const auto &[value, encoded] : charsets) {
        CardObject o = TextObject(0, 0, "");
        o.Font.Charset = value;
        EXPECT_TRUE(WriteObjectRecord(o).contains(Short("Font.Charset") + encoded)) << value;
    }
}

// The colour of a text object is stored only while it does not follow the surface, and then not
// when it is clWindow; the reader gives such an object clWindow back.
TEST(CardFileRecord, BackgroundColourConditions)
{
    // The green is set but the object still follows the surface, so neither the colour nor the
    // flag may reach the record.
    CardObject follows = TextObject(0, 0, "a");
    follows.Color = 0x00FF00;
    const QByteArray r1 = WriteObjectRecord(follows);
    // The search includes the length byte 5, so "Font.Color" does not match: the byte before its
    // "Color" is a dot.
    EXPECT_FALSE(r1.contains(Short("Color")));
    EXPECT_FALSE(r1.contains(Short("ParentColor")));

    CardObject white = TextObject(0, 0, "a");
    white.Color = clWhite;
    white.ParentColor = false;
    const QByteArray r2 = WriteObjectRecord(white);
    EXPECT_TRUE(r2.contains(Short("Color") + VIdent("clWhite")));
    EXPECT_TRUE(r2.contains(Short("ParentColor") + VFalse()));

    CardObject window = TextObject(0, 0, "a");
    // clWindow is what the reader assumes for a freed object without a colour, so leaving it out
    // loses nothing.
    window.Color = 0x80000005;
    window.ParentColor = false;
    const QByteArray r3 = WriteObjectRecord(window);
    EXPECT_FALSE(r3.contains(Short("Color")));
    EXPECT_TRUE(r3.contains(Short("ParentColor") + VFalse()));

    CardObject back;
    qsizetype offset = 0;
    // The surface is yellow here, so an object that wrongly took its colour from the surface would
    // fail the check for clWindow below.
    ASSERT_EQ(ReadObjectRecord(r3, offset, back, 0x00FFFF), CardReadError::None);
    EXPECT_FALSE(back.ParentColor);
    EXPECT_EQ(back.Color, 0x80000005u);
    EXPECT_EQ(WriteObjectRecord(back), r3);

    // A colour read from a record frees the object from the surface only when it differs from
    // the colour the object shows.
    const QByteArray same = Record("TLabel", {{"Color", VIdent("clYellow")}});
    CardObject onYellow;
    offset = 0;
    // Yellow on a yellow surface: the colour read equals the colour shown, so the object stays
    // attached. On white, the same record detaches it.
    ASSERT_EQ(ReadObjectRecord(same, offset, onYellow, 0x00FFFF), CardReadError::None);
    EXPECT_TRUE(onYellow.ParentColor);
    CardObject onWhite;
    offset = 0;
    ASSERT_EQ(ReadObjectRecord(same, offset, onWhite, clWhite), CardReadError::None);
    EXPECT_FALSE(onWhite.ParentColor);
    EXPECT_EQ(onWhite.Color, 0x00FFFFu);
}

TEST(CardFileRecord, CaptionsLongerThan255UseLongText)
{
    // 255 is the most a length byte can hold; one character more has to switch to the tag with a
    // 32-bit length.
    const QByteArray at255(255, 'x');
    const QByteArray at256(256, 'y');
    EXPECT_TRUE(WriteObjectRecord(TextObject(0, 0, at255)).contains(Short("Caption") + VText(at255)));
    const QByteArray rec = WriteObjectRecord(TextObject(0, 0, at256));
    EXPECT_TRUE(rec.contains(Short("Caption") + VLText(at256)));

    CardObject back;
    qsizetype offset = 0;
    ASSERT_EQ(ReadObjectRecord(rec, offset, back, clWhite), CardReadError::None);
    EXPECT_EQ(back.Caption, at256);
}

TEST(CardFileRecord, ImageObjectListing)
{
    const QByteArray bmp = Bmp4(3, 2);
    CardObject o;
    o.Kind = ObjectKind::Image;
    o.Left = 4;
    o.Top = 8;
    o.Width = 3;
    o.Height = 2;
    o.Tag = LinkEmail;
    o.Hint = "mailto:a@b.c";
    o.Picture = bmp;
    // Unlike a text object, which writes AutoSize only when it is false, a picture writes it here
    // even though it is true.
    const QByteArray expected = Record("TImage",
                                       {{"Tag", VInt8(2)},
                                        {"Left", VInt8(4)},
                                        {"Top", VInt8(8)},
                                        {"Width", VInt8(3)},
                                        {"Height", VInt8(2)},
                                        {"Hint", VText("mailto:a@b.c")},
                                        {"AutoSize", VTrue()},
                                        {"Picture.Data", VPicture("TBitmap", bmp)},
                                        {"PopupMenu", VIdent("OQCForm.PopupMenu1")}});
    const QByteArray written = WriteObjectRecord(o);
    EXPECT_EQ(written.toHex(' '), expected.toHex(' '));
    // The block length is 1 + 7 + 4 + S for "TBitmap".
    const qsizetype at = written.indexOf("Picture.Data") + 12 + 1;
    // The bitmap is 118 + 2 * 4 = 126 bytes, so the block length is 138. It is read right behind
    // the 12 letters of the name and the tag byte.
    EXPECT_EQ(written.mid(at, 4), I32(int(1 + 7 + 4 + bmp.size())));
}

// A picture kept at more pixels than it shows: AutoSize false where AutoSize stands, Stretch
// after PopupMenu, as the image component streams its published properties.
TEST(CardFileRecord, StretchedImageObjectListing)
{
    const QByteArray bmp = Bmp24(12, 6);
    CardObject o;
    o.Kind = ObjectKind::Image;
    o.Left = 4;
    o.Top = 8;
    // Setting the bytes gives the object its picture's size of 12 x 6, and ShowPictureAt then asks
    // for another size. Only the difference between the two makes it stretched.
    o.SetPictureBytes(bmp);
    o.ShowPictureAt(4, 2);
    ASSERT_TRUE(o.IsStretched());
    const QByteArray expected = Record("TImage",
                                       {{"Left", VInt8(4)},
                                        {"Top", VInt8(8)},
                                        {"Width", VInt8(4)},
                                        {"Height", VInt8(2)},
                                        {"AutoSize", VFalse()},
                                        {"Picture.Data", VPicture("TBitmap", bmp)},
                                        {"PopupMenu", VIdent("OQCForm.PopupMenu1")},
                                        {"Stretch", VTrue()}});
    EXPECT_EQ(WriteObjectRecord(o).toHex(' '), expected.toHex(' '));

    // Shown at its own size again, it is an ordinary picture and writes as one.
    o.ShowPictureAt(12, 6);
    // Going back to the picture's own size must also turn AutoSize on again. Otherwise the record
    // would hold one half of the pair that marks a scaled picture.
    EXPECT_FALSE(o.IsStretched());
    EXPECT_TRUE(o.AutoSize);
    EXPECT_EQ(WriteObjectRecord(o).indexOf("Stretch"), -1);
}

// ---- Whole cards. ----

TEST(CardFileWriter, EmptyCardHeader)
{
    CardModel card = NewCard();
    card.Width = 394;
    card.Height = 225;
    card.Color = 0x80000005;
    const QByteArray file = WriteCard(card, {"Ann", "Lee", ""}, 77);

    // The place reached in the file. The fields have no fixed offsets, so they are taken one by
    // one from the front.
    qsizetype at = 0;
    auto take = [&](qsizetype n) {
        // Past the end this gives fewer bytes than asked for, so a file that is too short fails
        // the comparison and is not read beyond its end.
        const QByteArray out = file.mid(at, n);
        at += n;
        return out;
    };
    EXPECT_EQ(take(26), Counted("OQCards Version 1.0.3"));
    // What the reserved strings hold is not checked, only that each count is the length byte plus
    // one, and that they can be stepped over.
    for (int i = 0; i < 3; ++i) {
        const QByteArray n = take(4);
        // The count has been taken already, so the next byte is the length byte.
        const std::int32_t len = std::uint8_t(file[at]);
        EXPECT_EQ(n, I32(len + 1)) << "reserved string " << i + 1;
        take(len + 1);
    }
    EXPECT_EQ(take(4), I32(77));
    {
        // Looked up four bytes ahead, as the count in front of it is only taken on the next line.
        const std::int32_t len = std::uint8_t(file[at + 4]);
        EXPECT_EQ(take(4), I32(len + 1)) << "reserved string 4";
        take(len + 1);
    }
    EXPECT_EQ(take(8), Counted("Ann"));
    EXPECT_EQ(take(8), Counted("Lee"));
    EXPECT_EQ(take(5), I32(1) + B(0));
    EXPECT_EQ(take(5), I32(1) + B(0)) << "an empty password is N = 1 and the byte 0";
    // The colour has its top bit set and is stored in the same 32 bits as a negative number.
    EXPECT_EQ(take(16), I32(394) + I32(225) + I32(std::int32_t(0x80000005)) + I32(0));
    EXPECT_EQ(at, file.size()) << "a card without objects ends after n";
}

TEST(CardFileWriter, PasswordIsScrambledAndCountedUpTo256)
{
    CardModel card = NewCard();
    card.CardPassword = "a";
    QByteArray file = WriteCard(card, {}, 0);
    // The search begins with the empty third name, count 1 and a zero byte, so that the two short
    // fields are only matched where they stand side by side.
    EXPECT_TRUE(file.contains(I32(1) + B(0) + I32(2) + B(1) + B(0xC3)));

    card.CardPassword = QByteArray(255, 'p');
    file = WriteCard(card, {}, 0);
    // The longest password has 255 characters and a count of 256, the largest count the reader
    // takes.
    EXPECT_TRUE(file.contains(I32(256) + B(255) + ScrambleString(card.CardPassword)));
    const CardReadResult r = ReadCard(file, Context());
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Password, card.CardPassword);
    EXPECT_EQ(r.Card.CardPassword, card.CardPassword);
}

// Builds seven objects, five texts and two pictures, with indexes 57 to 63. Between them they use
// links, colours, pitches, styles, long text and a changed layer order.
class CardRoundTrip : public ::testing::Test {
protected:
    CardModel Card = NewCard();
    CardNames Names{"Jo", "Bloggs", "Bloggs & Co"};

    void SetUp() override
    {
        Card.Width = 500;
        Card.Height = 250;
        Card.Color = 0x00FFFF;
        Card.CardPassword = "s3cret";

        const FontSpec arial;
        int i = Card.CreateLabel(10, 20, PanelId::Card, "Label1", arial);
        (void)i;
        i = Card.CreateLabel(30, 40, PanelId::Card, "Write to us", arial);
        Card.Object(i).Tag = LinkEmail;
        Card.Object(i).Hint = "mailto:jo@example.org";
        Card.Object(i).Color = clWhite;
        Card.Object(i).ParentColor = false;
        Card.Object(i).Font.Style = fsBold | fsItalic;
        Card.Object(i).Font.Color = clBlue;
        Card.Object(i).Font.Charset = 238;
        // Sizes the label again after its font changed, because the reader does so too. A width
        // from before the bold style would make the second write differ: "Write to us" goes from
        // 78 to 81.
        Card.AutoSizeObject(i);

        i = Card.CreateImage(100, 5, PanelId::Card, Bmp4(17, 9));
        Card.Object(i).Tag = LinkWWW;
        Card.Object(i).Hint = "http://example.org/";

        // 303 characters, so the caption needs the long text form and its width of 303 * 7 + 1 =
        // 2122 the 16-bit integer. The left edge is negative, so part of the label lies outside
        // the card.
        i = Card.CreateLabel(-3, 200, PanelId::Card, QByteArray(300, 'L') + "end", arial);
        Card.Object(i).Transparent = true;
        Card.Object(i).Font.Pitch = FontPitch::Variable;
        Card.Object(i).Font.Name = "Times New Roman";
        Card.Object(i).Font.Height = -300;
        Card.Object(i).Font.Color = 0x00ABCDEF;
        Card.Object(i).Color = 0x00102030;
        Card.Object(i).ParentColor = false;
        Card.AutoSizeObject(i);

        // This picture gets index 61. Its number is not needed later, as the layer move below
        // finds it by its place.
        i = Card.CreateImage(0, 0, PanelId::Card, Bmp24(40, 23));
        i = Card.CreateLabel(1, 2, PanelId::Card, "fixed", arial);
        Card.Object(i).Font.Pitch = FontPitch::Fixed;
        Card.Object(i).Font.Style = fsUnderline | fsStrikeOut;
        Card.Object(i).Font.Height = 14;
        Card.AutoSizeObject(i);

        // A tooltip without a link: the hint is kept although nothing is opened.
        i = Card.CreateLabel(60, 120, PanelId::Card, "just a hint", arial);
        Card.Object(i).Hint = "see the back";
        Card.AutoSizeObject(i);

        // Send the 24-bit image to the back: files follow the layers, not creation order.
        Card.MoveToLayer(Card.Layers()[5], 1);
    }
};

TEST_F(CardRoundTrip, WriteReadWriteGivesTheSameBytes)
{
    // Layers count from 1 at the back. The 24-bit picture was made fifth, index 57 + 4, and has
    // been moved to the first layer.
    ASSERT_EQ(Card.Layers()[1], 57 + 4);
    // The counter must be the same in both writes, since it is stored in the header.
    const QByteArray first = WriteCard(Card, Names, 42);
    const CardReadResult r = ReadCard(first, Context());
    ASSERT_TRUE(r.Ok) << r.ErrorText().constData() << " at " << r.Offset;
    EXPECT_EQ(r.Version, CardVersion::Current);
    EXPECT_EQ(r.Names, Names);
    EXPECT_EQ(r.Password, QByteArray("s3cret"));
    EXPECT_EQ(r.Card.Width, 500);
    EXPECT_EQ(r.Card.Height, 250);
    EXPECT_EQ(r.Card.Color, 0x00FFFFu);
    EXPECT_EQ(r.Card.BaseIndex(), 57);
    EXPECT_EQ(r.Card.TextCount(), 5);
    EXPECT_EQ(r.Card.ImageCount(), 2);

    const QByteArray second = WriteCard(r.Card, r.Names, 42);
    EXPECT_EQ(second.size(), first.size());
    // A plain true or false, so a failure does not print two whole files; the size comparison
    // above gives the first hint.
    EXPECT_TRUE(second == first);

    // The read card is the written one, object by object in layer order.
    const std::vector<int> before = Card.LayerOrder(PanelId::Card);
    // The two cards number their objects differently: the reader counts in file order, so the
    // picture at the back is 61 in the written card and 57 in the read one. Objects are therefore
    // paired by layer and not by index.
    const std::vector<int> after = r.Card.LayerOrder(PanelId::Card);
    ASSERT_EQ(after.size(), before.size());
    for (size_t k = 0; k < before.size(); ++k) {
        const CardObject &a = Card.Object(before[k]);
        const CardObject &b = r.Card.Object(after[k]);
        SCOPED_TRACE(k);
        EXPECT_EQ(b.Kind, a.Kind);
        EXPECT_EQ(b.Left, a.Left);
        EXPECT_EQ(b.Top, a.Top);
        EXPECT_EQ(b.Width, a.Width);
        EXPECT_EQ(b.Height, a.Height);
        EXPECT_EQ(b.Tag, a.Tag);
        EXPECT_EQ(b.Hint, a.Hint);
        if (a.IsText()) {
            EXPECT_EQ(b.Caption, a.Caption);
            EXPECT_EQ(b.Font, a.Font);
            EXPECT_EQ(b.ParentColor, a.ParentColor);
            // While the object follows the surface its colour is not stored, so there is nothing
            // to compare.
            if (!a.ParentColor) {
                EXPECT_EQ(b.Color, a.Color);
            }
            EXPECT_EQ(b.Transparent, a.Transparent);
        } else {
            EXPECT_EQ(b.Picture, a.Picture);
            // Asking for the image decodes it, which shows that the bytes are not just equal but
            // still a picture.
            EXPECT_FALSE(b.Image().isNull());
        }
    }
    EXPECT_EQ(r.Card.Object(after[0]).Width, 40) << "the image takes its picture's size";
    EXPECT_EQ(r.Card.Object(after[0]).Height, 23);
}

TEST_F(CardRoundTrip, AStretchedPictureComesBackWithTheSamePixels)
{
    // Created last, so it lies on top and is the last one in the layer order. That is how it is
    // found again below, where its index need not be the same.
    const int i = Card.CreateImage(30, 40, PanelId::Card, Bmp24(90, 60));
    // Shown at a third of its size. The record must still hold all 90 x 60 pixels.
    Card.Object(i).ShowPictureAt(30, 20);
    const QByteArray first = WriteCard(Card, Names, 42);
    const CardReadResult r = ReadCard(first, Context());
    ASSERT_TRUE(r.Ok) << r.ErrorText().constData() << " at " << r.Offset;
    EXPECT_EQ(WriteCard(r.Card, r.Names, 42), first);
    const std::vector<int> order = r.Card.LayerOrder(PanelId::Card);
    const CardObject &o = r.Card.Object(order.back());
    ASSERT_TRUE(o.IsStretched());
    EXPECT_EQ(QRect(o.Left, o.Top, o.Width, o.Height), QRect(30, 40, 30, 20));
    // Both are brought to one format first, so the comparison is about the colours and not about
    // how the decoder stores them.
    EXPECT_EQ(o.Image().convertToFormat(QImage::Format_RGB32),
              Card.Object(i).Image().convertToFormat(QImage::Format_RGB32));
    // The other objects are written as before.
    EXPECT_TRUE(first.contains(WriteObjectRecord(Card.Object(Card.Layers()[1]))));
}

TEST_F(CardRoundTrip, ObjectsInTheTrashAreNotWritten)
{
    // The card as it was before, written with the counter used below, so any difference can only
    // come from the object in the trash.
    const QByteArray full = WriteCard(Card, Names, 1);
    const int extra = Card.CreateLabel(5, 5, PanelId::Trash, "deleted", FontSpec{});
    (void)extra;
    EXPECT_EQ(WriteCard(Card, Names, 1), full);
}

// Every prefix of a good file fails: inside the header as not a card, inside the objects as a
// stream read error; never past the end.
TEST_F(CardRoundTrip, EveryTruncationFails)
{
    const QByteArray file = WriteCard(Card, Names, 3);
    // Same names and counter but no password and no objects, so this file is a header alone and
    // its length tells where the objects begin.
    const QByteArray emptyCard = WriteCard(NewCard(), Names, 3);
    const qsizetype headerEnd = emptyCard.size() + 6; // "s3cret" makes the password 6 longer
    // Stops one byte before the full length, because the whole file has to read well; that is
    // checked after the loop.
    for (qsizetype len = 0; len < file.size(); ++len) {
        const CardReadResult r = ReadCard(QByteArrayView(file).first(len), Context());
        ASSERT_FALSE(r.Ok) << len;
        // A file cut exactly at the end of the header counts as cut inside the objects: the header
        // is complete and announces seven, and the first is missing.
        ASSERT_EQ(r.Error, len < headerEnd ? CardReadError::NotACard : CardReadError::StreamReadError) << len;
        // Wherever reading stopped, it may not have gone beyond the bytes it was given.
        ASSERT_LE(r.Offset, len);
        ASSERT_EQ(r.Card.ObjectCount(), 0);
    }
    EXPECT_TRUE(ReadCard(file, Context()).Ok);
}

TEST(CardFileReader, OldVersionReadsPlainPasswordAndWritesCurrent)
{
    const QByteArray record = MinimalText("Old card");
    // The old layout goes straight from the signature to the names: it has no reserved strings and
    // no counter, and its password is stored as it is.
    const QByteArray old = Counted("Version 1.0.1 OQCard") + Counted("Ann") + Counted("Lee") + Counted("Firm") +
        Counted("plainpw") + I32(394) + I32(225) + I32(0xFFFFFF) + I32(1) + I32(1) + record;
    const CardReadResult r = ReadCard(old, Context());
    ASSERT_TRUE(r.Ok) << r.ErrorText().constData() << " at " << r.Offset;
    EXPECT_EQ(r.Version, CardVersion::Old);
    EXPECT_EQ(r.Names, (CardNames{"Ann", "Lee", "Firm"}));
    EXPECT_EQ(r.Password, QByteArray("plainpw"));
    ASSERT_EQ(r.Card.ObjectCount(), 1);
    EXPECT_EQ(r.Card.Object(57).Caption, QByteArray("Old card"));

    // Writing does not keep the old version. The same card comes out with the current signature
    // and its password scrambled.
    const QByteArray current = WriteCard(r.Card, r.Names, 0);
    EXPECT_TRUE(current.startsWith(Counted("OQCards Version 1.0.3")));
    EXPECT_TRUE(current.contains(Counted(ScrambleString("plainpw"))));
    const CardReadResult again = ReadCard(current, Context());
    ASSERT_TRUE(again.Ok);
    EXPECT_EQ(again.Version, CardVersion::Current);
    EXPECT_EQ(again.Password, QByteArray("plainpw"));
    EXPECT_EQ(again.Card.Object(57).Caption, QByteArray("Old card"));
}

TEST(CardFileReader, TwoHundredObjectsAreAllowed)
{
    // 200 is the highest count the header may give; the header cases below show 201 refused.
    CardModel card = NewCard();
    for (int i = 0; i < 200; ++i)
        card.CreateLabel(i, i, PanelId::Card, "x", FontSpec{});
    const CardReadResult r = ReadCard(WriteCard(card, {}, 0), Context());
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Card.ObjectCount(), 200);
    // Layers count from 1 and indexes from 57, so the top layer 200 holds object 256.
    EXPECT_EQ(r.Card.Layers()[200], 57 + 199);
}

// A record read into the card keeps what the factory gave for what the record leaves out, and
// the stored sizes of auto-sized objects give way to their content's.
TEST(CardFileReader, ObjectsAreSizedByTheirContent)
{
    // Three objects whose stored sizes cannot be right for their content: a label that sizes
    // itself, a picture record without a picture, and a label that keeps its size.
    Header h;
    h.Count = 3;
    h.Objects = I32(1) +
        Record("TLabel",
               {{"Width", VInt16(999)}, {"Height", VInt8(1)}, {"Caption", VText("abc")}, {"Font.Height", VInt8(-20)}}) +
        I32(2) + Record("TImage", {{"Width", VInt8(1)}, {"Height", VInt8(1)}, {"AutoSize", VFalse()}}) + I32(1) +
        Record("TLabel",
               {{"Width", VInt16(999)}, {"Height", VInt8(1)}, {"AutoSize", VFalse()}, {"Caption", VText("abc")}});
    const CardReadResult r = ReadCard(h.Bytes(), Context());
    ASSERT_TRUE(r.Ok) << r.ErrorText().constData();
    const CardObject &text = r.Card.Object(57);
    // "abc" gives 3 * 7 + 1 = 22 and a font height of -20 gives 23, so the stored 999 x 1 is
    // dropped.
    EXPECT_EQ(text.Width, 3 * 7 + 1);
    EXPECT_EQ(text.Height, 23);
    EXPECT_EQ(text.Font.Charset, ANSI_CHARSET) << "the default font fills what the record leaves out";
    const CardObject &image = r.Card.Object(58);
    EXPECT_EQ(image.Picture, Context().DefaultPicture) << "no picture in the record: the default one";
    EXPECT_EQ(image.Width, 65) << "images always take their picture's size";
    EXPECT_EQ(image.Height, 65);
    // The record said false, but without Stretch a picture is always shown at its own size, so the
    // flag goes back to true.
    EXPECT_TRUE(image.AutoSize);
    const CardObject &fixedSize = r.Card.Object(59);
    // AutoSize false is honoured for text, so here the stored size stays.
    EXPECT_EQ(fixedSize.Width, 999);
    EXPECT_EQ(fixedSize.Height, 1);
}

// ---- What an equivalent writer may produce for the same values reads as the same object. ----

struct VariantCase {
    std::string Name;
    // Replaces the property's name as well as its value, so a case can also change the case of the
    // letters.
    QByteArray Property;
    QByteArray Encoded;
};

void PrintTo(const VariantCase &c, std::ostream *os)
{
    *os << c.Name;
}

class CardFileVariant : public ::testing::TestWithParam<VariantCase> {};

// The properties as the writer would give them, in its order and with its encodings. A variant
// changes one and has to come back to exactly these bytes.
Props CanonicalProps()
{
    return {{"Tag", VInt8(1)},
            {"Left", VInt8(10)},
            {"Top", VInt16(1000)},
            {"Width", VInt8(45)},
            {"Height", VInt8(16)},
            {"Hint", VText("http://a.b")},
            {"Caption", VText("Hello")},
            {"Color", VIdent("clYellow")},
            {"Font.Charset", VIdent("RUSSIAN_CHARSET")},
            {"Font.Color", VIdent("clBlack")},
            {"Font.Height", VInt8(-13)},
            {"Font.Name", VText("Arial")},
            {"Font.Pitch", VIdent("fpVariable")},
            {"Font.Style", VSet({"fsItalic"})},
            {"ParentColor", VFalse()},
            {"ParentFont", VFalse()},
            {"PopupMenu", VIdent("OQCForm.PopupMenu1")}};
}

TEST_P(CardFileVariant, ReadsAsTheCanonicalObject)
{
    const Props canonical = CanonicalProps();
    const QByteArray canonicalBytes = Record("TLabel", canonical);
    Props variant = canonical;
    for (auto &[name, value] : variant)
        if (name.compare(GetParam().Property, Qt::CaseInsensitive) == 0) {
            name = GetParam().Property;
            value = GetParam().Encoded;
        }
    CardObject o;
    qsizetype offset = 0;
    const QByteArray bytes = Record("TLabel", variant);
    ASSERT_EQ(ReadObjectRecord(bytes, offset, o, clWhite), CardReadError::None);
    EXPECT_EQ(offset, bytes.size());
    // Writing the object again is the comparison: any field the variant set differently would show
    // in the bytes.
    EXPECT_EQ(WriteObjectRecord(o).toHex(' '), canonicalBytes.toHex(' '));
}

// Wider integer tags, numbers for names, long text for short, other letter case, and a style given
// twice, which counts once. The character set 204 is RUSSIAN_CHARSET given by number.
INSTANTIATE_TEST_SUITE_P(Encodings, CardFileVariant,
                         ::testing::Values(VariantCase{"Int8In32", "Left", VInt32(10)},
                                           VariantCase{"Int8In16", "Tag", VInt16(1)},
                                           VariantCase{"Int16In32", "Top", VInt32(1000)},
                                           VariantCase{"NegativeIn32", "Font.Height", VInt32(-13)},
                                           VariantCase{"ColourAsInteger", "Color", VInt32(0x00FFFF)},
                                           VariantCase{"FontColourAsInteger", "Font.Color", VInt8(0)},
                                           VariantCase{"CharsetAsInteger", "Font.Charset", VInt16(204)},
                                           VariantCase{"CaptionAsLongText", "Caption", VLText("Hello")},
                                           VariantCase{"HintAsLongText", "Hint", VLText("http://a.b")},
                                           VariantCase{"FontNameAsLongText", "Font.Name", VLText("Arial")},
                                           VariantCase{"IdentifierCase", "Color", VIdent("CLYELLOW")},
                                           VariantCase{"PropertyNameCase", "font.pitch", VIdent("FPVARIABLE")},
                                           VariantCase{"StyleRepeated", "Font.Style", VSet({"fsItalic", "fsitalic"})}),
                         [](const ::testing::TestParamInfo<VariantCase> &row) { return row.param.Name; });

// ---- Errors. ----

struct ErrorCase {
    std::string Name;
    // The bytes of a whole card file and not of one record, so the header has to be good for the
    // fault to be reached.
    QByteArray File;
    CardReadError Error;
    QByteArray Text;
    qsizetype Offset; // -1: not checked
};

void PrintTo(const ErrorCase &c, std::ostream *os)
{
    *os << c.Name;
}

class CardFileError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CardFileError, IsReportedWithItsText)
{
    const ErrorCase &c = GetParam();
    const CardReadResult r = ReadCard(c.File, Context());
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Error, c.Error);
    EXPECT_EQ(r.ErrorText(), c.Text);
    if (c.Offset >= 0) {
        EXPECT_EQ(r.Offset, c.Offset);
    }
    // Objects read before the fault must not be handed out either, nor the names, although the
    // header was read in full.
    EXPECT_EQ(r.Card.ObjectCount(), 0) << "a failed read hands back no card";
    EXPECT_TRUE(r.Names.FName.isEmpty());
}

Header WithObjects(std::vector<std::pair<int, QByteArray>> objects)
{
    Header h;
    // The count matches the records given; a case that needs them to disagree changes Count
    // afterwards.
    h.Count = int(objects.size());
    for (const auto &[kind, record] : objects)
        h.Objects += I32(kind) + record;
    return h;
}

// Holds for the fixtures because WithObjects changes only the count, which is always 4 bytes, and
// the objects behind it. A case that changed a name would move this place.
qsizetype ObjectsAt()
{
    return Header().Bytes().size();
}

std::vector<ErrorCase> RecordErrors()
{
    const QByteArray notACard = "Not a valid OQCard.";
    const QByteArray good = MinimalText("ok");
    const qsizetype rec = ObjectsAt() + 4; // the first record, after its kind
    // The second record follows the first directly, with its own 4-byte kind in front.
    const qsizetype secondRec = rec + good.size() + 4;
    // 4 + 7 + 1 = 12 bytes into the record stands the length byte of the first property's name. An
    // unknown property is reported there; a bad value is reported at its tag, 1 + the name's
    // length further on: +5 for "Left", +8 for "Caption".
    const qsizetype props = rec + 4 + 7 + 1; // "TPF0", "TLabel", the empty name
    const qsizetype imgProps = props;
    // Two offsets go deeper. The unknown style lies behind the 11 bytes of the name, the set's tag
    // and the 7 bytes of "fsBold"; the text that is too long is reported where its characters
    // begin, behind the tag and the 4-byte length.
    return {
        {"NotTPF0", WithObjects({{1, good}, {1, "TPF1" + good.mid(4)}}).Bytes(), CardReadError::InvalidStreamFormat,
         "Invalid stream format", secondRec},
        {"ChildObject", WithObjects({{1, good.left(good.size() - 1) + B(6)}}).Bytes(),
         CardReadError::InvalidStreamFormat, "Invalid stream format", rec + good.size() - 1},
        {"UnknownProperty", WithObjects({{1, Record("TLabel", {{"Bogus", VInt8(1)}})}}).Bytes(),
         CardReadError::PropertyDoesNotExist, "Property does not exist", props},
        {"ImagePropertyOnText",
         WithObjects({{1, Record("TLabel", {{"Picture.Data", VPicture("TBitmap", Bmp4(2, 2))}})}}).Bytes(),
         CardReadError::PropertyDoesNotExist, "Property does not exist", props},
        {"TextPropertyOnImage", WithObjects({{2, Record("TImage", {{"Caption", VText("x")}})}}).Bytes(),
         CardReadError::PropertyDoesNotExist, "Property does not exist", imgProps},
        // A picture control has no word wrap, alignment, layout or own font; a label is never
        // stretched or centred.
        {"WordWrapOnImage", WithObjects({{2, Record("TImage", {{"WordWrap", VTrue()}})}}).Bytes(),
         CardReadError::PropertyDoesNotExist, "Property does not exist", imgProps},
        {"AlignmentOnImage", WithObjects({{2, Record("TImage", {{"Alignment", VIdent("taCenter")}})}}).Bytes(),
         CardReadError::PropertyDoesNotExist, "Property does not exist", imgProps},
        {"ParentFontOnImage", WithObjects({{2, Record("TImage", {{"ParentFont", VFalse()}})}}).Bytes(),
         CardReadError::PropertyDoesNotExist, "Property does not exist", imgProps},
        {"StretchOnText", WithObjects({{1, Record("TLabel", {{"Stretch", VTrue()}})}}).Bytes(),
         CardReadError::PropertyDoesNotExist, "Property does not exist", props},
        // Properties the reader ignores still need a value of their kind.
        {"VisibleAsInteger", WithObjects({{1, Record("TLabel", {{"Visible", VInt8(1)}})}}).Bytes(),
         CardReadError::InvalidPropertyValue, "Invalid property value", props + 8},
        {"AlignmentAsInteger", WithObjects({{1, Record("TLabel", {{"Alignment", VInt8(2)}})}}).Bytes(),
         CardReadError::InvalidPropertyValue, "Invalid property value", props + 10},
        {"AlignmentOfAnotherEnumeration",
         WithObjects({{1, Record("TLabel", {{"Alignment", VIdent("tlCenter")}})}}).Bytes(),
         CardReadError::InvalidPropertyValue, "Invalid property value", props + 10},
        {"StretchAsText", WithObjects({{2, Record("TImage", {{"Stretch", VText("yes")}})}}).Bytes(),
         CardReadError::InvalidPropertyValue, "Invalid property value", imgProps + 8},
        {"DragCursorOfUnknownName", WithObjects({{2, Record("TImage", {{"DragCursor", VIdent("crPointer")}})}}).Bytes(),
         CardReadError::InvalidPropertyValue, "Invalid property value", imgProps + 11},
        {"CursorAsBoolean", WithObjects({{1, Record("TLabel", {{"Cursor", VTrue()}})}}).Bytes(),
         CardReadError::InvalidPropertyValue, "Invalid property value", props + 7},
        {"FocusControlAsText", WithObjects({{1, Record("TLabel", {{"FocusControl", VText("Edit1")}})}}).Bytes(),
         CardReadError::InvalidPropertyValue, "Invalid property value", props + 13},
        {"IntegerAsText", WithObjects({{1, Record("TLabel", {{"Left", VText("10")}})}}).Bytes(),
         CardReadError::InvalidPropertyValue, "Invalid property value", props + 5},
        {"TextAsInteger", WithObjects({{1, Record("TLabel", {{"Caption", VInt8(1)}})}}).Bytes(),
         CardReadError::InvalidPropertyValue, "Invalid property value", props + 8},
        {"BooleanAsInteger", WithObjects({{1, Record("TLabel", {{"Transparent", VInt8(1)}})}}).Bytes(),
         CardReadError::InvalidPropertyValue, "Invalid property value", props + 12},
        {"UnknownColourName", WithObjects({{1, Record("TLabel", {{"Color", VIdent("clPink")}})}}).Bytes(),
         CardReadError::InvalidPropertyValue, "Invalid property value", props + 6},
        {"UnknownCharsetName",
         WithObjects({{1, Record("TLabel", {{"Font.Charset", VIdent("KLINGON_CHARSET")}})}}).Bytes(),
         CardReadError::InvalidPropertyValue, "Invalid property value", props + 13},
        {"CharsetOutOfRange", WithObjects({{1, Record("TLabel", {{"Font.Charset", VInt16(256)}})}}).Bytes(),
         CardReadError::InvalidPropertyValue, "Invalid property value", props + 13},
        {"PitchAsInteger", WithObjects({{1, Record("TLabel", {{"Font.Pitch", VInt8(1)}})}}).Bytes(),
         CardReadError::InvalidPropertyValue, "Invalid property value", props + 11},
        {"UnknownStyle", WithObjects({{1, Record("TLabel", {{"Font.Style", VSet({"fsBold", "fsShadow"})}})}}).Bytes(),
         CardReadError::InvalidPropertyValue, "Invalid property value", props + 11 + 1 + 7},
        {"UnknownValueTag", WithObjects({{1, Record("TLabel", {{"Left", B(0x05)}})}}).Bytes(),
         CardReadError::InvalidPropertyValue, "Invalid property value", props + 5},
        {"NegativeLongText", WithObjects({{1, Record("TLabel", {{"Caption", B(0x0C) + I32(-1)}})}}).Bytes(),
         CardReadError::InvalidPropertyValue, "Invalid property value", props + 8},
        {"LongTextPastTheEnd",
         WithObjects({{1, "TPF0" + Short("TLabel") + B(0) + Short("Caption") + B(0x0C) + I32(1000) + "abc"}}).Bytes(),
         CardReadError::StreamReadError, "Stream read error", props + 8 + 5},
        {"EndsInsideRecord", WithObjects({{1, good.left(10)}}).Bytes(), CardReadError::StreamReadError,
         "Stream read error", -1},
        {"EndsBeforeSecondObject",
         [&] {
             Header h = WithObjects({{1, good}});
             // Promises a second object that is not there. Reading fails where its kind should be,
             // 4 bytes before where its record would have begun.
             h.Count = 2;
             return h.Bytes();
         }(),
         CardReadError::StreamReadError, "Stream read error", secondRec - 4},
        {"PictureOfAnotherKind",
         WithObjects({{2, Record("TImage", {{"Picture.Data", VPicture("TIcon", Bmp4(2, 2))}})}}).Bytes(),
         CardReadError::NotACard, notACard, -1},
        {"PictureThatDoesNotDecode",
         WithObjects({{2, Record("TImage", {{"Picture.Data", VPicture("TBitmap", "BMnot a bitmap")}})}}).Bytes(),
         CardReadError::NotACard, notACard, -1},
        {"PictureSizeBeyondItsBlock",
         WithObjects({{2, Record("TImage", {{"Picture.Data", B(0x0A) + I32(12) + Short("TBitmap") + I32(1000)}})}})
             .Bytes(),
         CardReadError::NotACard, notACard, -1},
    };
}

// The names become parts of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Records, CardFileError, ::testing::ValuesIn(RecordErrors()),
                         [](const ::testing::TestParamInfo<ErrorCase> &row) { return row.param.Name; });

// Only the pair shows a picture scaled; any other image record takes its picture's size.
TEST(CardFileReader, StretchIsHonouredOnlyWithAutoSizeFalse)
{
    // Its own size of 12 x 6 differs from the 5 x 3 stored in the records, so the size read back
    // tells which of the two was used.
    const QByteArray bmp = Bmp24(12, 6);
    const struct {
        const char *Name;
        Props Extra; // after Width and Height
        bool Stretched;
    } cases[] = {
        {"the pair", {{"AutoSize", VFalse()}, {"Picture.Data", VPicture("TBitmap", bmp)}, {"Stretch", VTrue()}}, true},
        {"stretch first",
         {{"Stretch", VTrue()}, {"AutoSize", VFalse()}, {"Picture.Data", VPicture("TBitmap", bmp)}},
         true},
        {"stretch alone", {{"Picture.Data", VPicture("TBitmap", bmp)}, {"Stretch", VTrue()}}, false},
        {"auto-sized and stretched",
         {{"AutoSize", VTrue()}, {"Picture.Data", VPicture("TBitmap", bmp)}, {"Stretch", VTrue()}},
         false},
        {"not auto-sized, not stretched", {{"AutoSize", VFalse()}, {"Picture.Data", VPicture("TBitmap", bmp)}}, false},
        {"stretch false",
         {{"AutoSize", VFalse()}, {"Picture.Data", VPicture("TBitmap", bmp)}, {"Stretch", VFalse()}},
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // Width and Height come before the other properties, so the reader cannot know yet whether
        // they will count. That is settled only when the whole record has been read.
        Props props{{"Left", VInt8(1)}, {"Width", VInt8(5)}, {"Height", VInt8(3)}};
        props.insert(props.end(), c.Extra.begin(), c.Extra.end());
        Header h = WithObjects({{2, Record("TImage", props)}});
        const CardReadResult r = ReadCard(h.Bytes(), Context());
        ASSERT_TRUE(r.Ok) << r.ErrorText().constData() << " at " << r.Offset;
        const CardObject &o = r.Card.Object(r.Card.BaseIndex());
        EXPECT_EQ(o.IsStretched(), c.Stretched);
        // Both numbers have to switch together: the stored size for the pair, the picture's size
        // in every other case.
        EXPECT_EQ(QSize(o.Width, o.Height), c.Stretched ? QSize(5, 3) : QSize(12, 6));
        EXPECT_EQ(o.Picture, bmp);
    }
    // A size of nothing cannot show a picture: it is shown at its own.
    Header h = WithObjects({{2,
                             Record("TImage",
                                    {{"Width", VInt8(0)},
                                     {"Height", VInt8(3)},
                                     {"AutoSize", VFalse()},
                                     {"Picture.Data", VPicture("TBitmap", bmp)},
                                     {"Stretch", VTrue()}})}});
    const CardReadResult r = ReadCard(h.Bytes(), Context());
    ASSERT_TRUE(r.Ok);
    // A width of 0 takes the same way out as a missing Stretch, and the height of 3 is dropped
    // with it.
    EXPECT_FALSE(r.Card.Object(r.Card.BaseIndex()).IsStretched());
    EXPECT_EQ(r.Card.Object(r.Card.BaseIndex()).Width, 12);
}

// ---- Properties of the two controls that the program never writes are read and ignored. ----

struct IgnoredCase {
    std::string Name;
    int Kind; // 1 text object, 2 image object
    QByteArray Property;
    QByteArray Encoded;
};

void PrintTo(const IgnoredCase &c, std::ostream *os)
{
    *os << c.Name;
}

class CardFileIgnored : public ::testing::TestWithParam<IgnoredCase> {};

// The record with the property in it reads as the same object as without it.
TEST_P(CardFileIgnored, ReadsAsTheObjectWithout)
{
    const IgnoredCase &c = GetParam();
    // Each base has properties on both sides of the place where the extra one goes in, and a
    // picture gets AutoSize true so that a lone Stretch changes nothing.
    const Props base = c.Kind == 1
        ? Props{{"Left", VInt8(10)}, {"Caption", VText("Hello")}, {"Font.Style", VSet({})}, {"ParentFont", VFalse()}}
        : Props{{"Left", VInt8(10)}, {"AutoSize", VTrue()}, {"Picture.Data", VPicture("TBitmap", Bmp4(3, 2))}};
    Props with = base;
    // Put second and not last, so the reader must step over exactly this value to find the
    // properties behind it.
    with.insert(with.begin() + 1, {c.Property, c.Encoded});
    const QByteArray className = c.Kind == 1 ? "TLabel" : "TImage";

    Header plain = WithObjects({{c.Kind, Record(className, base)}});
    Header ignored = WithObjects({{c.Kind, Record(className, with)}});
    const CardReadResult a = ReadCard(plain.Bytes(), Context());
    const CardReadResult b = ReadCard(ignored.Bytes(), Context());
    ASSERT_TRUE(a.Ok);
    ASSERT_TRUE(b.Ok) << b.ErrorText().constData() << " at " << b.Offset;
    // Both cards are written and the files compared, which covers the fields of the object without
    // naming them. The counter is the same for both.
    EXPECT_EQ(WriteCard(b.Card, b.Names, 1), WriteCard(a.Card, a.Names, 1));
}

// An ignored property still has its value checked, so the cases use the tag the property expects:
// cursors by name or number, modes and alignments by name, switches as booleans.
INSTANTIATE_TEST_SUITE_P(Properties, CardFileIgnored,
                         ::testing::Values(IgnoredCase{"TextAlign", 1, "Align", VIdent("alClient")},
                                           IgnoredCase{"TextAlignment", 1, "Alignment", VIdent("taRightJustify")},
                                           IgnoredCase{"TextDragCursor", 1, "DragCursor", VIdent("crDrag")},
                                           IgnoredCase{"TextDragCursorNumber", 1, "DragCursor", VInt8(-12)},
                                           IgnoredCase{"TextDragMode", 1, "DragMode", VIdent("dmAutomatic")},
                                           IgnoredCase{"TextEnabled", 1, "Enabled", VFalse()},
                                           IgnoredCase{"TextFocusControl", 1, "FocusControl", VIdent("Edit1")},
                                           IgnoredCase{"TextLayout", 1, "Layout", VIdent("tlCenter")},
                                           IgnoredCase{"TextParentShowHint", 1, "ParentShowHint", VFalse()},
                                           IgnoredCase{"TextShowAccelChar", 1, "ShowAccelChar", VFalse()},
                                           IgnoredCase{"TextShowHint", 1, "ShowHint", VTrue()},
                                           IgnoredCase{"TextVisible", 1, "Visible", VTrue()},
                                           IgnoredCase{"TextWordWrap", 1, "WordWrap", VTrue()},
                                           IgnoredCase{"TextNameCase", 1, "wordwrap", VTrue()},
                                           IgnoredCase{"ImageAlign", 2, "Align", VIdent("alNone")},
                                           IgnoredCase{"ImageCenter", 2, "Center", VTrue()},
                                           IgnoredCase{"ImageDragCursor", 2, "DragCursor", VInt16(300)},
                                           IgnoredCase{"ImageDragMode", 2, "DragMode", VIdent("DMMANUAL")},
                                           IgnoredCase{"ImageEnabled", 2, "Enabled", VTrue()},
                                           IgnoredCase{"ImageIncrementalDisplay", 2, "IncrementalDisplay", VTrue()},
                                           IgnoredCase{"ImageParentShowHint", 2, "ParentShowHint", VTrue()},
                                           IgnoredCase{"ImageProportional", 2, "Proportional", VTrue()},
                                           IgnoredCase{"ImageShowHint", 2, "ShowHint", VFalse()},
                                           IgnoredCase{"ImageStretch", 2, "Stretch", VTrue()},
                                           IgnoredCase{"ImageTransparent", 2, "Transparent", VTrue()},
                                           IgnoredCase{"ImageVisible", 2, "Visible", VFalse()}),
                         [](const ::testing::TestParamInfo<IgnoredCase> &row) { return row.param.Name; });

// The object's cursor may also come by name.
TEST(CardFileRecord, CursorByName)
{
    const QByteArray rec = Record("TLabel", {{"Cursor", VIdent("crHandPoint")}});
    CardObject o;
    qsizetype offset = 0;
    ASSERT_EQ(ReadObjectRecord(rec, offset, o, clWhite), CardReadError::None);
    // The name is turned into its number on reading, and the writer gives only the number back:
    // crHandPoint becomes -21.
    EXPECT_EQ(o.Cursor, -21);
    EXPECT_TRUE(WriteObjectRecord(o).contains(Short("Cursor") + VInt8(-21)));
}

// ---- The header: what the writer never produces. ----

struct HeaderCase {
    std::string Name;
    // Gets a good header and changes it in place, so each case shows just the field it is about.
    std::function<void(Header &)> Spoil;
    bool Ok;
    QByteArray FName; // when Ok
};

void PrintTo(const HeaderCase &c, std::ostream *os)
{
    *os << c.Name;
}

class CardFileHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(CardFileHeader, IsReadOrRejectedAsNotACard)
{
    Header h;
    GetParam().Spoil(h);
    const CardReadResult r = ReadCard(h.Bytes(), Context());
    if (GetParam().Ok) {
        ASSERT_TRUE(r.Ok) << r.ErrorText().constData() << " at " << r.Offset;
        EXPECT_EQ(r.Names.FName, GetParam().FName);
        // The last name and the password lie behind the first name. Reading them right shows that
        // the reader went on at the end of the count and not at the end of the text.
        EXPECT_EQ(r.Names.LName, QByteArray("Lee"));
        EXPECT_EQ(r.Password, QByteArray("pw"));
    } else {
        EXPECT_FALSE(r.Ok);
        EXPECT_EQ(r.Error, CardReadError::NotACard);
        EXPECT_EQ(r.ErrorText(), QByteArray("Not a valid OQCard."));
    }
}

// A count must lie between 1 and 256 and cover the length byte and the text. It may be larger: 10
// for "Ann" is 1 + 3 + 6 bytes of filling, which are skipped. A count of 3 with length 3 is
// refused, since 1 + 3 do not fit. The signature follows the same rule, so 30 = 1 + 21 + 8 is
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Mended, CardFileHeader,
    ::testing::Values(
        HeaderCase{"Plain", [](Header &) {}, true, "Ann"},
        HeaderCase{"OtherSignature", [](Header &h) { h.Signature = Counted("OQCards Version 1.0.4"); }, false, {}},
        HeaderCase{"SignatureLengthByteDiffers",
                   [](Header &h) { h.Signature = I32(22) + B(20) + "OQCards Version 1.0.3"; },
                   false,
                   {}},
        HeaderCase{"SignaturePadded",
                   [](Header &h) { h.Signature = I32(30) + Short("OQCards Version 1.0.3") + QByteArray(8, 'z'); }, true,
                   "Ann"},
        HeaderCase{"CountZero", [](Header &h) { h.FName = I32(0); }, false, {}},
        HeaderCase{"CountNegative", [](Header &h) { h.FName = I32(-4) + Short("Ann"); }, false, {}},
        HeaderCase{
            "CountAbove256", [](Header &h) { h.FName = I32(257) + Short("Ann") + QByteArray(253, 'x'); }, false, {}},
        HeaderCase{"CountBelowLengthPlusOne", [](Header &h) { h.FName = I32(3) + B(3) + "An"; }, false, {}},
        HeaderCase{"CountAboveLengthPlusOne", [](Header &h) { h.FName = I32(10) + Short("Ann") + QByteArray(6, 'x'); },
                   true, "Ann"},
        HeaderCase{"CountOf256WithShortText",
                   [](Header &h) { h.FName = I32(256) + Short("Ann") + QByteArray(252, 'x'); }, true, "Ann"},
        HeaderCase{"LongestName", [](Header &h) { h.FName = Counted(QByteArray(255, 'n')); }, true,
                   QByteArray(255, 'n')},
        HeaderCase{"ReservedStringSpoilt", [](Header &h) { h.Reserved3 = I32(300); }, false, {}},
        HeaderCase{"PasswordSpoilt", [](Header &h) { h.Password = I32(2) + B(5) + "p"; }, false, {}},
        HeaderCase{"ObjectCountAbove200", [](Header &h) { h.Count = 201; }, false, {}},
        HeaderCase{"ObjectCountNegative", [](Header &h) { h.Count = -1; }, false, {}},
        HeaderCase{"KindZero",
                   [](Header &h) {
                       // The record itself is good, so only the kind can be the reason for
                       // refusing; 1 and 2 are the kinds there are. It counts as a header error,
                       // not as a record error.
                       h.Count = 1;
                       h.Objects = I32(0) + MinimalText("a");
                   },
                   false,
                   {}},
        HeaderCase{"KindThree",
                   [](Header &h) {
                       h.Count = 1;
                       h.Objects = I32(3) + MinimalText("a");
                   },
                   false,
                   {}},
        HeaderCase{"BytesAfterTheLastRecordIgnored",
                   [](Header &h) {
                       // The count decides where the card ends, so whatever follows the last
                       // record is not looked at.
                       h.Count = 1;
                       h.Objects = I32(1) + MinimalText("a") + "trailing junk";
                   },
                   true, "Ann"}),
    [](const ::testing::TestParamInfo<HeaderCase> &row) { return row.param.Name; });

// A header that ends anywhere short of its last field is not a card, never a read past the end.
TEST(CardFileReader, HeaderCutShortIsNotACard)
{
    // Without objects the complete header is a valid card, so the loop leaves out the full length.
    const QByteArray header = Header().Bytes();
    for (qsizetype len = 0; len < header.size(); ++len) {
        const CardReadResult r = ReadCard(QByteArrayView(header).first(len), Context());
        ASSERT_FALSE(r.Ok) << len;
        ASSERT_EQ(r.Error, CardReadError::NotACard) << len;
    }
}

// ---- Pictures: checked when read, decoded when first shown. ----

namespace {

// A 24-bit bitmap of 70 bytes whose header claims 6000 x 5000 pixels: the image reader would
// allocate 120 MB for it before finding out that its rows are missing.
QByteArray BitmapClaimingMorePixelsThanItHolds()
{
    QByteArray b = Bmp24(4, 4);
    // The 14 bytes of the file header and the 40 of the info header.
    const QByteArray head = b.left(54);
    b = head + QByteArray(16, 'x');
    // Bytes 2, 18 and 22 hold the file size, the width and the height. The file size is made true
    // again, so that only the claimed pixels disagree with what is there.
    b.replace(2, 4, I32(int(b.size())));
    b.replace(18, 4, I32(6000));
    b.replace(22, 4, I32(5000));
    return b;
}

// RLE8 that is nothing but its end mark, for 30000 x 30000 pixels: whole, but the image reader
// would have to allocate 900 MB for it.
QByteArray HugeRle8Bitmap()
{
    QByteArray palette;
    for (int i = 0; i < 256; ++i)
        palette += I32(i * 0x010101);
    // The length is given because the data begins with a zero byte, where a plain string would
    // end.
    const QByteArray pixels("\x00\x01", 2);
    // 14 + 40 + 256 * 4 = 1078, and with the two bytes of pixels 1080, the size the error text
    // names.
    const int offset = 14 + 40 + int(palette.size());
    return "BM" + I32(offset + 2) + I32(0) + I32(offset) + I32(40) + I32(30000) + I32(30000) + I16(1) + I16(8) +
        I32(1) + I32(2) + I32(0) + I32(0) + I32(0) + I32(0) + palette + pixels;
}

Header ImageCard(const std::vector<QByteArray> &bitmaps)
{
    Header h;
    h.Count = int(bitmaps.size());
    // AutoSize comes before the picture, as the writer puts it; the offset checked in the first
    // picture test counts its bytes.
    for (const QByteArray &bitmap : bitmaps)
        h.Objects += I32(2) + Record("TImage", {{"AutoSize", VTrue()}, {"Picture.Data", VPicture("TBitmap", bitmap)}});
    return h;
}

} // namespace

TEST(CardFilePicture, BitmapsClaimingMorePixelsThanTheyHoldAreNotACard)
{
    const QByteArray bitmap = BitmapClaimingMorePixelsThanItHolds();
    ASSERT_EQ(bitmap.size(), 70);
    // 200 of them, the most a card may have: a reader that decoded before checking would ask for
    // 120 MB each time.
    const CardReadResult r = ReadCard(ImageCard(std::vector<QByteArray>(200, bitmap)).Bytes(), Context());
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Error, CardReadError::NotACard);
    EXPECT_EQ(r.ErrorText(), QByteArray("Not a valid OQCard."));
    // From the start of the objects: the kind, "TPF0", the class name, the empty name, "AutoSize"
    // and its value, "Picture.Data" and its tag, the block length, the kind name and the bitmap's
    // length.
    EXPECT_EQ(r.Offset, ObjectsAt() + 4 + 4 + 7 + 1 + 9 + 1 + 13 + 1 + 4 + 8 + 4) << "at the first picture's bitmap";
}

TEST(CardFilePicture, APictureTooLargeForTheImageReaderSaysSo)
{
    // The first picture is good, so the card fails only at the second, and the object already read
    // has to be dropped.
    const CardReadResult r = ReadCard(ImageCard({Bmp4(3, 3), HugeRle8Bitmap()}).Bytes(), Context());
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Error, CardReadError::PictureTooLarge);
    EXPECT_EQ(r.ErrorText(),
              QByteArray("Not a valid OQCard. A picture of 30000 x 30000 pixels in 1080 bytes is too "
                         "large for the image reader."));
    EXPECT_EQ(r.Card.ObjectCount(), 0);
}

// Reading keeps the bitmaps as bytes and sizes the objects from their headers; neither the
// stored pictures nor the placeholder they replace are decoded until something asks for the
// image, and copies of an object share that one decoding.
TEST(CardFilePicture, PicturesAreDecodedWhenFirstShown)
{
    const QByteArray rle = [] {
        QByteArray palette;
        for (int i = 0; i < 16; ++i)
            palette += I32(i * 0x111111);
        // A run of three pixels alternating colours 1 and 2, end of line, a run alternating 3 and
        // 4, end of bitmap. Rows are stored from the bottom, so the first run is the lower row.
        const QByteArray pixels("\x03\x12\x00\x00\x03\x34\x00\x01", 8);
        const int offset = 14 + 40 + 64;
        return "BM" + I32(offset + 8) + I32(0) + I32(offset) + I32(40) + I32(3) + I32(2) + I16(1) + I16(4) + I32(2) +
            I32(8) + I32(0) + I32(0) + I32(16) + I32(0) + palette + pixels;
    }();
    const CardReadResult r = ReadCard(ImageCard({Bmp24(40, 23), rle, Bmp4(17, 9)}).Bytes(), Context());
    ASSERT_TRUE(r.Ok) << r.ErrorText().constData() << " at " << r.Offset;
    const std::vector<QSize> sizes = {{40, 23}, {3, 2}, {17, 9}};
    for (int k = 0; k < 3; ++k) {
        const CardObject &o = r.Card.Object(57 + k);
        SCOPED_TRACE(k);
        EXPECT_EQ(QSize(o.Width, o.Height), sizes[size_t(k)]);
        // The cache is there from reading on but still empty: the sizes checked above came from
        // the bitmap headers alone.
        ASSERT_TRUE(o.PictureCache);
        EXPECT_FALSE(o.PictureCache->Decoded);
    }

    // Copied before anything is decoded. The copy and the original must point to the same cache,
    // or the image decoded through one would not show up in the other.
    const CardObject copy = r.Card.Object(58);
    const QImage &image = copy.Image();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixel(0, 1), qRgb(0x11, 0x11, 0x11)) << "the bottom row comes first";
    EXPECT_TRUE(r.Card.Object(58).PictureCache->Decoded) << "the original shares the copy's image";
    // The same address and not just equal pixels, so the picture was decoded once.
    EXPECT_EQ(r.Card.Object(58).Image().constBits(), image.constBits());

    // Other bytes in Picture are decoded anew, whoever put them there.
    CardObject changed = r.Card.Object(57);
    // Written straight into the field, past SetPictureBytes, so the cache has to notice by itself
    // that its image belongs to other bytes. The original keeps its own picture.
    changed.Picture = Bmp4(5, 6);
    EXPECT_EQ(changed.Image().size(), QSize(5, 6));
    EXPECT_EQ(r.Card.Object(57).Image().size(), QSize(40, 23));
}

// ---- Loading from a path: the signature and the size are checked before the file is read. ----

namespace {

// Runs `body` in a child whose address space may grow by at most `megabytes` beyond what it has,
// so a reader that allocated what a file's size says fails there instead of passing.
template<typename Body>
oq::test::ChildResult WithLittleMemory(std::int64_t megabytes, Body body)
{
    // In a child, because the limit stays in force for the rest of the process and would hit the
    // tests that follow.
    return oq::test::RunInChild([&]() -> Result {
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly))
            return {false, QStringLiteral("no /proc/self/statm")};
        // The first number in statm is the size of the whole address space in pages.
        const std::int64_t pages = statm.readAll().split(' ').value(0).toLongLong();
        // The limit is on the total, so what the process already uses is added: with 256
        // megabytes, 256 << 20 bytes on top of the present size.
        const rlim_t limit = rlim_t(pages * sysconf(_SC_PAGESIZE) + (megabytes << 20));
        // The soft and the hard limit are the same, so the code under test cannot raise it again.
        const rlimit rl{limit, limit};
        if (setrlimit(RLIMIT_AS, &rl) != 0)
            return {false, QStringLiteral("setrlimit failed")};
        return body();
    });
}

// A sparse file: `head` followed by zeros up to `size` bytes, taking no room on the disk.
bool WriteSparse(const QString &path, const QByteArray &head, qint64 size)
{
    QFile file(path);
    // Resizing past the end fills the file with zeros. The steps stop at the first that fails, and
    // the caller then skips its test.
    return file.open(QIODevice::WriteOnly) && file.write(head) == head.size() && file.resize(size);
}

} // namespace

class CardFileLoadTest : public ::testing::Test {
protected:
    // A fresh folder for each test, removed with everything in it when the test ends.
    QTemporaryDir Dir;
    QString Path(const char *name) const { return Dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(CardFileLoadTest, OutcomesNameTheFile)
{
    ASSERT_TRUE(Dir.isValid());
    Header good;
    good.Count = 1;
    good.Objects = I32(1) + MinimalText("hello");
    Header badRecord = WithObjects({{1, Record("TLabel", {{"Left", VText("10")}})}});
    // Counted from the end: two closing zeros, then the length byte and the two digits, then the
    // tag. A bad value is reported at its tag.
    const qsizetype badAt = badRecord.Bytes().size() - 2 - 3 - 1; // the value's tag

    struct Case {
        const char *Name;
        QByteArray Bytes; // written to the file unless the name says there is none
        CardFileOutcome Outcome;
        QString Message; // after "PATH: "
    };
    const std::vector<Case> cases = {
        {"missing.oqc", {}, CardFileOutcome::NoFile, "No such file"},
        {"good.oqc", good.Bytes(), CardFileOutcome::Loaded, {}},
        {"template.oqt", good.Bytes(), CardFileOutcome::Loaded, {}},
        {"empty.oqc", "", CardFileOutcome::NotACard, "Not a valid OQCard."},
        {"text.oqc", "just some text, not a card", CardFileOutcome::NotACard, "Not a valid OQCard."},
        {"badcount.oqc",
         [] {
             Header h;
             h.Count = 201;
             return h.Bytes();
         }(),
         CardFileOutcome::NotACard, "Not a valid OQCard."},
        {"badrecord.oqc", badRecord.Bytes(), CardFileOutcome::RecordError,
         QStringLiteral("Invalid property value (at byte %1)").arg(badAt)},
        {"hugepicture.oqc", ImageCard({HugeRle8Bitmap()}).Bytes(), CardFileOutcome::TooLarge,
         "Not a valid OQCard. A picture of 30000 x 30000 pixels in 1080 bytes is too large for the image "
         "reader."},
    };
    for (const Case &c : cases) {
        const QString path = Path(c.Name);
        // The missing file is told by its expected outcome; the others are written, the empty one
        // with no bytes at all.
        if (c.Outcome != CardFileOutcome::NoFile) {
            ASSERT_TRUE(oq::test::WriteAll(path, c.Bytes)) << c.Name;
        }
        const CardFileLoad load = LoadCardFile(path, Context());
        EXPECT_EQ(load.Outcome, c.Outcome) << c.Name;
        if (c.Outcome == CardFileOutcome::Loaded) {
            EXPECT_TRUE(load.Message.isEmpty()) << c.Name;
            ASSERT_TRUE(load.Read.Ok) << c.Name;
            // Both loadable files hold the same card, so the ending of the name makes no
            // difference to what is read.
            EXPECT_EQ(load.Read.Card.Object(57).Caption, QByteArray("hello"));
            EXPECT_EQ(load.FileSize, c.Bytes.size());
        } else {
            // Each message begins with the path, so it can be shown as it is and still says which
            // file is meant.
            EXPECT_EQ(load.Message, path + ": " + c.Message) << c.Name;
        }
    }
    // A folder is no card file either.
    EXPECT_EQ(LoadCardFile(Dir.path(), Context()).Outcome, CardFileOutcome::NoFile);
}

// A card's signature in front of gigabytes: refused by its size before it is read, in far less
// memory than the file has. Without a signature, the size does not matter: not a card.
TEST_F(CardFileLoadTest, FilesFarLargerThanACardAreNotRead)
{
    ASSERT_TRUE(Dir.isValid());
    const QString big = Path("big.oqc");
    const QString justOver = Path("over.oqc");
    const QString junk = Path("junk.oqc");
    // Widened before the shift, because 6 << 30 does not fit 32 bits.
    const qint64 sixGigabytes = qint64(6) << 30;
    // The third file is just one byte over the limit, so the limit itself is tested and not only a
    // size far beyond it.
    if (!WriteSparse(big, Header().Bytes(), sixGigabytes) || !WriteSparse(junk, "MZ", sixGigabytes) ||
        !WriteSparse(justOver, Header().Bytes(), MaxCardFileBytes + 1))
        GTEST_SKIP() << "no room for sparse files here";

    const auto check = [](const QString &path, CardFileOutcome expected, const QString &message) {
        // Takes copies of its arguments, as it is called later, inside the child.
        return [=]() -> Result {
            const CardFileLoad load = LoadCardFile(path, Context());
            // Hands the loader's message back as the error, so a failure in the child shows what
            // was said there.
            if (load.Outcome != expected || load.Message != message)
                return {false, load.Message};
            return {true, {}};
        };
    };
    const QString tooLarge =
        QStringLiteral(": Not a valid OQCard. It is %1 bytes, larger than any card can be (%2 bytes at most).");
    // The third file is as big as the first but has no signature, and is called not a card and not
    // too large: the signature is looked at before the size.
    for (const auto &[path, outcome, message] : std::vector<std::tuple<QString, CardFileOutcome, QString>>{
             {big, CardFileOutcome::TooLarge, big + tooLarge.arg(sixGigabytes).arg(MaxCardFileBytes)},
             {justOver, CardFileOutcome::TooLarge, justOver + tooLarge.arg(MaxCardFileBytes + 1).arg(MaxCardFileBytes)},
             {junk, CardFileOutcome::NotACard, junk + QStringLiteral(": Not a valid OQCard.")}}) {
        // 256 megabytes are far less than six gigabytes, so a loader that made room for the whole
        // file could not succeed.
        const oq::test::ChildResult r = WithLittleMemory(256, check(path, outcome, message));
        EXPECT_TRUE(r.exited) << path.toStdString();
        EXPECT_TRUE(r.ok) << path.toStdString() << ": " << r.error.toStdString();
    }
    // The limit has to leave room for 200 pictures of the largest size, or a card the writer can
    // make would be refused, and it must stay below 2 GiB.
    EXPECT_GT(MaxCardFileBytes, 200 * MaxBitmapFileBytes);
    EXPECT_LT(MaxCardFileBytes, qint64(2) << 30);
}

// A card file the user may not read is reported as such, with its name, not as "not a card".
TEST_F(CardFileLoadTest, AFileThatCannotBeOpenedSaysSo)
{
    ASSERT_TRUE(Dir.isValid());
    const QString path = Path("locked.oqc");
    ASSERT_TRUE(oq::test::WriteAll(path, Header().Bytes()));
    // The temporary folder is open to its owner only. Once the child has given up root it could
    // not even enter it, and the test would see another error than the one it is about.
    ASSERT_TRUE(QFile::setPermissions(
        Dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    // Not even the owner may read, so the test also works when it is run by an ordinary user who
    // owns the file.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
    // Root may open a file whatever its permissions are, so root is given up first, and in a
    // child, as the tests after this one may still need it.
    const oq::test::ChildResult r = oq::test::RunInChild([&]() -> Result {
        if (!oq::test::DropRoot())
            return {false, QStringLiteral("cannot give up root")};
        const CardFileLoad load = LoadCardFile(path, Context());
        // Only the start of the message is checked, since the reason behind the path comes from
        // the system.
        return {load.Outcome == CardFileOutcome::CannotOpen && load.Message.startsWith(path + ": "), load.Message};
    });
    EXPECT_TRUE(r.exited);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
}
