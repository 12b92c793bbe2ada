// The preferences file: its name, its keys and defaults, and what writing leaves alone.
#include "card/TextMetrics.h"
#include "settings/Options.h"
#include "../support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace oq;
using oq::test::ReadAll;
using oq::test::WriteAll;

namespace {

// The tests read and write real preferences files in a temporary folder, so parsing, encoding and
// defaults are checked together. An Options value carries the settings from ReadOptions, through
// changes made in memory, to WriteOptions, and a second read shows what reached the file. The
// second argument of ReadOptions only fills in folders that the file does not name. The last two
// tests need no file: they convert between points and pixel heights at 96 pixels an inch.
TEST(OptionsTest, FileNameReplacesOrAddsTheExtension)
{
    EXPECT_EQ(OptionsFileName(QStringLiteral("/opt/oq/oqcards")), QStringLiteral("/opt/oq/oqcards.INI"));
    EXPECT_EQ(OptionsFileName(QStringLiteral("/opt/oq/OQCards.exe")), QStringLiteral("/opt/oq/OQCards.INI"));
}

TEST(OptionsTest, AMissingFileGivesTheDefaults)
{
    QTemporaryDir dir;
    // The default folders are this prefix with a name appended, so it ends in a slash: "/p/" gives
    // "/p/Work".
    const Options o = ReadOptions(dir.filePath(QStringLiteral("none.INI")), QStringLiteral("/p/"));
    EXPECT_EQ(o.StartView, 0);
    EXPECT_TRUE(o.ShowHints);
    EXPECT_EQ(o.DefTextFont, QByteArray("Arial"));
    EXPECT_EQ(o.DefTextSize, 10);
    EXPECT_EQ(o.DefTextColor, clBlack);
    EXPECT_EQ(o.DefLinkColor, ColorValue(16711680));
    EXPECT_EQ(o.PasteOffset, 0);
    EXPECT_EQ(o.ObjectTools, 0);
    EXPECT_EQ(o.NewLaunch, 0);
    EXPECT_EQ(o.WorkDir, QStringLiteral("/p/Work"));
    EXPECT_EQ(o.TempDir, QStringLiteral("/p/Template"));
    EXPECT_EQ(o.ImagDir, QStringLiteral("/p/Images"));
    EXPECT_EQ(o.CardDir, QStringLiteral("/p/Cards"));
}

TEST(OptionsTest, WritesEveryKeyAndKeepsTheRest)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("oqcards.INI"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("; kept\n[Mine]\nx = 1\n[Appear]\nStartView=0x1\nShowHints=junk\n");
    }
    Options read = ReadOptions(file, QStringLiteral("/p/"));
    EXPECT_EQ(read.StartView, 1); // hexadecimal is read too
    EXPECT_TRUE(read.ShowHints);  // a value that is no integer gives the default
    read.DefLinkFont = "Liberation Serif";
    read.DefLinkSize = 12;
    read.CardDir = QString::fromUtf8("/home/jos\u00E9/Cards");
    ASSERT_TRUE(WriteOptions(file, read).ok);
    const QByteArray text = ReadAll(file);
    EXPECT_TRUE(
        text.startsWith("; kept\n[Mine]\nx = 1\n[Appear]\nStartView=1\nShowHints=1\n[Builder]\nDefTextColor=0\n"));
    EXPECT_TRUE(text.contains("DefLinkColor=16711680\nDefLinkFont=Liberation Serif\nDefLinkSize=12\n"));
    EXPECT_TRUE(text.contains("[Directories]\nWorkDir=/p/Work\n"));
    const Options back = ReadOptions(file, QStringLiteral("/elsewhere/"));
    EXPECT_EQ(back.CardDir, read.CardDir);
    EXPECT_EQ(back.WorkDir, QStringLiteral("/p/Work"));
    EXPECT_EQ(back.DefLinkSize, 12);
}

// The new card's size is chosen outside the preferences dialog: its key is written alone, and
// writing the preferences leaves it as it is.
TEST(OptionsTest, TheNewCardSizeHasAKeyOfItsOwn)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("oqcards.INI"));
    EXPECT_EQ(ReadNewCardSizeId(file), QString());
    ASSERT_TRUE(WriteOptions(file, Options::Defaults(QStringLiteral("/p/"))).ok);
    EXPECT_FALSE(ReadAll(file).contains("NewCardSize"));
    ASSERT_TRUE(WriteNewCardSizeId(file, QStringLiteral("85x55mm")).ok);
    EXPECT_EQ(ReadNewCardSizeId(file), QStringLiteral("85x55mm"));
    Options changed = ReadOptions(file, QStringLiteral("/p/"));
    changed.DefTextSize = 14;
    ASSERT_TRUE(WriteOptions(file, changed).ok);
    EXPECT_EQ(ReadNewCardSizeId(file), QStringLiteral("85x55mm"));
    EXPECT_EQ(ReadOptions(file, QStringLiteral("/p/")).DefTextSize, 14);
}

// Folders named in any script are kept as they are, cut at 255 characters; a preferences file
// brought over in Windows-1252 keeps reading right after a folder it cannot hold is written.
TEST(OptionsTest, DirectoriesAreUtf8TextCutAt255Characters)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("oqcards.INI"));
    WriteAll(file,
             "[Builder]\r\nDefTextFont=Caf\xE9 Sans\r\n[Directories]\r\n"
             "ImagDir=C:\\Programme\\Gr\xFC\xDF\xE9\r\n");
    Options o = ReadOptions(file, QStringLiteral("/p/"));
    EXPECT_EQ(o.ImagDir, QString::fromUtf8("C:\\Programme\\Gr\u00FC\u00DF\u00E9"));
    EXPECT_EQ(o.DefTextFont, QByteArray("Caf\xE9 Sans")); // a card's font name: Windows-1252

    const QString cyrillic = QString::fromUtf8("/home/\u0430\u043D\u043D\u0430/\u041A\u0430\u0440\u0442\u044B");
    const QString chinese = QStringLiteral("/srv/") + QString(300, QChar(0x540D));
    o.CardDir = cyrillic;
    o.WorkDir = chinese;
    ASSERT_TRUE(WriteOptions(file, o).ok);
    const QByteArray text = ReadAll(file);
    EXPECT_TRUE(text.contains("CardDir=" + cyrillic.toUtf8() + "\r\n")) << text.constData();
    EXPECT_TRUE(text.contains("ImagDir=C:\\Programme\\Gr\xC3\xBC\xC3\x9F\xC3\xA9\r\n")) << text.constData();
    EXPECT_TRUE(text.contains("DefTextFont=Caf\xC3\xA9 Sans\r\n")) << text.constData();
    EXPECT_FALSE(text.contains('?')) << text.constData();

    const Options back = ReadOptions(file, QStringLiteral("/p/"));
    EXPECT_EQ(back.CardDir, cyrillic);
    EXPECT_EQ(back.WorkDir, chinese.left(255));
    EXPECT_EQ(back.ImagDir, o.ImagDir);
    EXPECT_EQ(back.DefTextFont, QByteArray("Caf\xE9 Sans"));

    // A font name a card could not hold reads as the default, never as "?".
    WriteAll(file, "[Builder]\nDefLinkFont=\xE5\xAE\x8B\xE4\xBD\x93\n");
    EXPECT_EQ(ReadOptions(file, QStringLiteral("/p/")).DefLinkFont, QByteArray("Arial"));
}

TEST(OptionsTest, PointsAndPixelHeights)
{
    // Ten points are 10 * 96 / 72 = 13.33 pixels, and eight are 10.67, rounded to the nearest.
    EXPECT_EQ(HeightFromPoints(10), -13);
    EXPECT_EQ(HeightFromPoints(8), -11);
    EXPECT_EQ(HeightFromPoints(12), -16);
    for (int points : {6, 8, 9, 10, 11, 12, 14, 18, 24, 36, 72})
        EXPECT_EQ(PointsFromHeight(HeightFromPoints(points)), points) << points;
}

TEST(OptionsTest, HugeSizesAndHeightsStayWithinTheLargestFont)
{
    // A hand-edited preferences file may hold any size; the cell heights of negative sizes too.
    constexpr std::int32_t Largest = LargestFontHeight;
    const struct {
        int points;
        std::int32_t height;
    } sizes[] = {
        {2000000000, -Largest},
        {std::numeric_limits<int>::max(), -Largest},
        {std::numeric_limits<int>::min(), Largest},
        {-10, 13},
        {0, 0},
        {1536, -Largest},
        {1537, -Largest},
    };
    for (const auto &c : sizes)
        EXPECT_EQ(HeightFromPoints(c.points), c.height) << c.points;
    for (std::int32_t height :
         {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), -Largest, Largest + 1})
        EXPECT_EQ(PointsFromHeight(height), Largest * 3 / 4) << height;
}

} // namespace
