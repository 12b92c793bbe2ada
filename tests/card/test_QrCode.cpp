// QR codes: what they hold is read back by an independent decoder (zbarimg), their geometry is
// measured in pixels, and a text too long is refused saying how much fits.
#include "card/CardFile.h"
#include "card/LinkTarget.h"
#include "pictures/Bitmap.h"
#include "pictures/PictureImport.h"
#include "pictures/QrCode.h"
#include "platform/ShortString.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace oq;

namespace {

// What zbarimg reads from the bitmap file, or nothing when it is not installed.
std::optional<QString> ZbarRead(const QByteArray &bitmapFile)
{
    // The result has three states: nullopt when the tool is absent, an empty string when the
    // bitmap cannot be written, and otherwise the decoded text. Only the first makes the caller
    // skip; an empty string fails its comparison.
    const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbar.isEmpty())
        return std::nullopt;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("code.bmp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bitmapFile) != bitmapFile.size())
        return QString();
    // Closing flushes the buffered bytes; without it the other process could open a short or empty
    // file.
    file.close();
    QProcess process;
    process.start(zbar, {QStringLiteral("--quiet"), QStringLiteral("--raw"), path});
    process.waitForFinished(60000);
    QString out = QString::fromUtf8(process.readAllStandardOutput());
    // zbarimg puts a newline after the symbol it prints. Only that one is cut, so the CR LF that
    // ends a vCard stays and is compared.
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

CardObject Linked(std::int32_t tag, const QByteArray &hint)
{
    CardObject o;
    o.Tag = tag;
    o.Hint = hint;
    return o;
}

// A contact text with letters beyond ASCII, as a card's contact code holds one.
QString ContactText()
{
    return QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Zoë Müller-Lüdenscheidt\r\nN:Müller-Lüdenscheidt;Zoë;;;\r\n"
                          "ORG:Café Ñandú\\; Söhne\r\nTEL;TYPE=CELL:+49 170 1234567\r\n"
                          "EMAIL;TYPE=INTERNET:zoe@example.org\r\nURL:https://example.org/k%C3%B6ln\r\nEND:VCARD\r\n");
}

} // namespace

TEST(QrCode, AnObjectsLinkIsTheLinkItNames)
{
    EXPECT_EQ(LinkText(Linked(LinkEmail, "mailto:a@b.c")), QStringLiteral("mailto:a@b.c"));
    EXPECT_EQ(LinkText(Linked(LinkWWW, "https://northbeam.example")), QStringLiteral("https://northbeam.example"));
    EXPECT_EQ(LinkText(Linked(LinkWWW, "http://https://northbeam.example")),
              QStringLiteral("https://northbeam.example"));
    EXPECT_EQ(LinkText(Linked(LinkNone, "")), QString());
}

struct Decodable {
    const char *Name;
    QString Text;
    QrLevel Level;
};

void PrintTo(const Decodable &d, std::ostream *os)
{
    *os << d.Name;
}

class QrDecodes : public testing::TestWithParam<Decodable> {};

TEST_P(QrDecodes, ByAnIndependentDecoder)
{
    const QrPicture code = MakeQrCode(GetParam().Text, GetParam().Level, 3);
    ASSERT_TRUE(code.Ok) << code.Error.toStdString();
    // A 1-bit bitmap a card can hold.
    EXPECT_TRUE(CheckBitmap(code.BitmapFile).Ok());
    // Byte 28 is the low byte of the bit count: 14 bytes of file header, then 14 bytes into the
    // information header.
    EXPECT_EQ(std::uint8_t(code.BitmapFile[28]), 1);
    const std::optional<QString> read = ZbarRead(code.BitmapFile);
    // The skip comes after the bitmap checks, so those run on a machine without the decoder too.
    if (!read)
        GTEST_SKIP() << "zbarimg is not installed";
    EXPECT_EQ(*read, GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Texts, QrDecodes,
                         testing::Values(Decodable{"url", QStringLiteral("http://example.org/cards?id=42"), QrLevel::M},
                                         Decodable{"mail", QStringLiteral("mailto:ann.smith@example.org"), QrLevel::Q},
                                         Decodable{"vcard_non_ascii", ContactText(), QrLevel::M},
                                         Decodable{"vcard_level_h", ContactText(), QrLevel::H}),
                         [](const testing::TestParamInfo<Decodable> &row) { return std::string(row.param.Name); });

TEST(QrCode, ModulesAndTheQuietZoneAreWholePixels)
{
    for (int m : {1, 3, 5}) {
        const QrPicture code = MakeQrCode(QStringLiteral("http://example.org"), QrLevel::M, m);
        ASSERT_TRUE(code.Ok);
        EXPECT_EQ((code.Modules - 21) % 4, 0) << "a QR symbol is 21 + 4k modules";
        const QImage image = DecodeBitmap(code.BitmapFile).convertToFormat(QImage::Format_RGB32);
        // The quiet zone counts on both sides. A symbol of 25 modules with four quiet ones at 3
        // pixels each gives (25 + 8) * 3 = 99 pixels.
        const int side = (code.Modules + 2 * QrQuietModules) * m;
        ASSERT_EQ(image.size(), QSize(side, side));
        const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
        // The quiet zone: four modules of white on every side.
        for (int i = 0; i < side; ++i)
            for (int q = 0; q < QrQuietModules * m; ++q) {
                ASSERT_EQ(image.pixel(i, q), white);
                ASSERT_EQ(image.pixel(q, i), white);
                ASSERT_EQ(image.pixel(i, side - 1 - q), white);
                ASSERT_EQ(image.pixel(side - 1 - q, i), white);
            }
        // The top-left finder's top edge: exactly 7 modules of black, then white.
        const int edge = QrQuietModules * m;
        for (int x = edge; x < edge + 7 * m; ++x)
            ASSERT_EQ(image.pixel(x, edge), black) << "x " << x;
        EXPECT_EQ(image.pixel(edge + 7 * m, edge), white);
        // Its ring: one module of black, then one of white, measured down the left edge.
        for (int y = edge; y < edge + m; ++y)
            EXPECT_EQ(image.pixel(edge + m, y), black);
        // The column at edge + m is the finder's second module. Going down it crosses the black
        // top border, then the white ring; the first column would be black for all seven modules.
        // The black core starts two modules in on both axes.
        for (int y = edge + m; y < edge + 2 * m; ++y)
            EXPECT_EQ(image.pixel(edge + m, y), white);
        EXPECT_EQ(image.pixel(edge + 2 * m, edge + 2 * m), black);
        // The rows' padding in the file is zero, not whatever the memory held.
        const int offset = std::uint8_t(code.BitmapFile[10]) | std::uint8_t(code.BitmapFile[11]) << 8;
        // Bitmap rows are padded to 32 bits. A side of 99 gives 130 / 32 = 4 words, or 16 bytes,
        // so bits 99 to 127 of each row are padding. The leftmost pixel is the highest bit of its
        // byte, hence the 0x80 shifted right below.
        const int stride = (side + 31) / 32 * 4;
        for (int row = 0; row < side; ++row)
            for (int bit = side; bit < stride * 8; ++bit)
                ASSERT_FALSE(std::uint8_t(code.BitmapFile[offset + row * stride + bit / 8]) & (0x80 >> (bit % 8)))
                    << "row " << row << " bit " << bit;
    }
}

TEST(QrCode, ATextTooLongIsRefusedSayingHowMuchFits)
{
    // Fits counts characters, not bytes. In the last case level M holds 2331 bytes at version 40;
    // the ECI header takes 12 bits of that, leaving 2330 whole bytes, and 2330 / 2 = 1165
    // characters.
    const struct {
        QString Text;
        QrLevel Level;
        int Fits;
    } cases[] = {
        // Bytes at version 40: 2953 at L, 1273 at H.
        {QString(3000, QLatin1Char('x')), QrLevel::L, 2953},
        {QString(3000, QLatin1Char('x')), QrLevel::H, 1273},
        // Digits pack densely: 7089 at L.
        {QString(8000, QLatin1Char('7')), QrLevel::L, 7089},
        // Two bytes each in UTF-8, and the ECI header first.
        {QString(2000, QChar(0x00E9)), QrLevel::M, 1165},
    };
    for (const auto &c : cases) {
        const QrPicture code = MakeQrCode(c.Text, c.Level, 3);
        EXPECT_FALSE(code.Ok);
        EXPECT_TRUE(code.Error.contains(QStringLiteral("at most %1 of them fit").arg(c.Fits)))
            << code.Error.toStdString();
        // The number in the message and the one from QrCharactersThatFit must agree, and a text
        // cut to exactly that length must be accepted, so the limit is one the user can really
        // reach.
        EXPECT_EQ(QrCharactersThatFit(c.Text, c.Level), c.Fits);
        EXPECT_TRUE(MakeQrCode(c.Text.left(c.Fits), c.Level, 1).Ok);
    }
    // An empty text and a module size just outside 1 to MaxQrModulePixels are refused through Ok
    // as well.
    EXPECT_FALSE(MakeQrCode(QString(), QrLevel::M, 3).Ok);
    EXPECT_FALSE(MakeQrCode(QStringLiteral("x"), QrLevel::M, 0).Ok);
    EXPECT_FALSE(MakeQrCode(QStringLiteral("x"), QrLevel::M, MaxQrModulePixels + 1).Ok);
}

TEST(QrCode, LevelNames)
{
    // Either case is accepted, but the name must be exactly one letter: "MQ" gives no level
    // although both its letters are levels.
    EXPECT_EQ(QrLevelFromName(QStringLiteral("l")), QrLevel::L);
    EXPECT_EQ(QrLevelFromName(QStringLiteral("H")), QrLevel::H);
    EXPECT_FALSE(QrLevelFromName(QStringLiteral("X")));
    EXPECT_FALSE(QrLevelFromName(QStringLiteral("MQ")));
    EXPECT_EQ(QrLevelName(QrLevel::Q), QLatin1Char('Q'));
}

// A card keeps a code at three times its module pixels, each module whole pixels still.
TEST(QrCode, KeptForACardAtThreeTimesItsPixels)
{
    const QrPicture code = MakeQrCode(QStringLiteral("https://example.org/"), QrLevel::M, 2);
    ASSERT_TRUE(code.Ok);
    const QrPicture kept = KeptQrCode(code);
    ASSERT_TRUE(kept.Ok);
    ASSERT_EQ(kept.Image.size(), code.Image.size() * 3);
    EXPECT_EQ(kept.Modules, code.Modules);
    EXPECT_EQ(kept.Image.format(), QImage::Format_Mono);
    EXPECT_EQ(DecodeBitmap(kept.BitmapFile).convertToFormat(QImage::Format_RGB32),
              code.Image.scaled(code.Image.size() * 3).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(std::uint8_t(kept.BitmapFile[28]), 1); // still one bit a pixel

    // A code near the largest side a picture may have grows as far as it can, or not at all.
    const QrPicture large = MakeQrCode(QString(1200, QLatin1Char('x')), QrLevel::L, 16);
    ASSERT_TRUE(large.Ok);
    ASSERT_EQ(large.Image.width(), 2000);
    EXPECT_EQ(KeptQrCode(large).Image.width(), MaxPictureSide); // twice
    const QrPicture larger = MakeQrCode(QString(2000, QLatin1Char('x')), QrLevel::L, 16);
    ASSERT_TRUE(larger.Ok);
    ASSERT_GT(larger.Image.width() * 2, MaxPictureSide);
    EXPECT_EQ(KeptQrCode(larger).BitmapFile, larger.BitmapFile);
}
