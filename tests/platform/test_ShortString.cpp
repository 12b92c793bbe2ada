/*
 * Checks the conversions between Windows-1252 bytes and QString or UTF-8, the cut to 255 bytes,
 * and the search for the first byte above 127.
 */
#include "platform/ShortString.h"

#include <gtest/gtest.h>

using namespace oq;

TEST(ShortStringTest, Windows1252RoundTripsEveryByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // This includes 81, 8D, 8F, 90 and 9D, which Windows-1252 leaves undefined.
    EXPECT_EQ(FromQString(ToQString(all)), all);
}

TEST(ShortStringTest, MapsTheHighPunctuationBothWays)
{
    const QByteArray bytes("\x80\x96\x99\xE9", 4);
    const QString text = QString::fromUtf8("\u20AC\u2013\u2122\u00E9");
    EXPECT_EQ(ToQString(bytes), text);
    EXPECT_EQ(FromQString(text), bytes);
}

TEST(ShortStringTest, UnrepresentableCharactersBecomeQuestionMarks)
{
    // The emoji takes two UTF-16 units but must give one question mark, not two.
    EXPECT_EQ(FromQString(QString::fromUtf8("a\u4E2Db\U0001F600c")), QByteArray("a?b?c"));
}

TEST(ShortStringTest, CutsAt255)
{
    EXPECT_EQ(CutShort(QByteArray(300, 'x')).size(), 255);
    EXPECT_EQ(ShortFromQString(QString(300, QLatin1Char('y'))).size(), 255);
    EXPECT_EQ(CutShort("abc"), QByteArray("abc"));
}

TEST(ShortStringTest, DirectUtf8ConversionEqualsTheQStringRoute)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    for (const QByteArray &bytes : {all, QByteArray("plain ascii, longer than eight bytes"),
                                    QByteArray("M\xFCller \x80 \x93quoted\x94 \x81"), QByteArray()}) {
        const QByteArray expected = ToQString(bytes).toUtf8();
        EXPECT_EQ(Cp1252ToUtf8(bytes), expected);
        // The length is worked out separately and must match what the conversion produces.
        EXPECT_EQ(Cp1252Utf8Length(bytes), expected.size());
        QByteArray appended("head:");
        AppendCp1252AsUtf8(appended, bytes);
        EXPECT_EQ(appended, "head:" + expected);
    }
}

TEST(ShortStringTest, FindHighByteOnEitherSideOfAWord)
{
    // positions before, at and after an eight-byte boundary, and none
    for (int at : {0, 3, 7, 8, 9, 15, 16, 20}) {
        // In 21 bytes, 7 ends the first word, 8 starts the second, and 16 and 20 lie in the rest,
        // which is shorter than a word.
        QByteArray bytes(21, 'a');
        bytes[at] = '\xE9';
        EXPECT_EQ(FindHighByte(bytes), at) << at;
        // Without a match the result is the size, not -1, even when the search starts at the end.
        EXPECT_EQ(FindHighByte(bytes, at + 1), bytes.size()) << at;
    }
    EXPECT_EQ(FindHighByte(QByteArray(17, 'a')), 17);
    EXPECT_EQ(FindHighByte(QByteArray()), 0);
}
