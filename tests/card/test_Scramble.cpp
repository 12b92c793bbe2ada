#include "card/Scramble.h"

#include <gtest/gtest.h>

#include <random>

using namespace oq;

namespace {
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}
} // namespace

TEST(Scramble, WorkedExamples)
{
    EXPECT_EQ(ScrambleString("abc"), Bytes({0xC6, 0xC7, 0x2A}));
    EXPECT_EQ(ScrambleString("ab"), Bytes({0xC5, 0x28}));
    EXPECT_EQ(ScrambleString("a"), Bytes({0xC3}));
    EXPECT_EQ(ScrambleString(""), QByteArray());
    EXPECT_EQ(UnscrambleString(Bytes({0xC6, 0xC7, 0x2A})), QByteArray("abc"));
    EXPECT_EQ(UnscrambleString(Bytes({0xC5, 0x28})), QByteArray("ab"));
    EXPECT_EQ(UnscrambleString(Bytes({0xC3})), QByteArray("a"));
}

// A single character is rotated left one bit with the low bit inverted: every byte maps to a
// different byte and back, including the ends of both halves.
TEST(Scramble, SingleCharacterIsABijection)
{
    EXPECT_EQ(ScrambleString(Bytes({0x00})), Bytes({0x01}));
    EXPECT_EQ(ScrambleString(Bytes({0x7F})), Bytes({0xFF}));
    EXPECT_EQ(ScrambleString(Bytes({0x80})), Bytes({0x00}));
    EXPECT_EQ(ScrambleString(Bytes({0xFF})), Bytes({0xFE}));
    std::vector<bool> seen(256, false);
    for (int c = 0; c < 256; ++c) {
        const QByteArray e = ScrambleString(Bytes({c}));
        ASSERT_EQ(e.size(), 1);
        EXPECT_FALSE(seen[std::uint8_t(e[0])]) << c;
        seen[std::uint8_t(e[0])] = true;
        EXPECT_EQ(UnscrambleString(e), Bytes({c}));
    }
}

// Sums wrap modulo 256: a string of 0xFF bytes exercises the carry of every position.
TEST(Scramble, WrapsModulo256)
{
    const QByteArray high(3, char(0xFF));
    // E1 = FF + FF + 3 = 0x201 -> 01; E2 = FF + FF + 2 -> 00; E3 = FF + E1 + 1 = 0x101 -> 01
    EXPECT_EQ(ScrambleString(high), Bytes({0x01, 0x00, 0x01}));
    EXPECT_EQ(UnscrambleString(Bytes({0x01, 0x00, 0x01})), high);
}

TEST(Scramble, RoundTripsRandomStringsOfEveryLength)
{
    std::mt19937 rng(20240613);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int len = 0; len <= 255; ++len) {
        for (int trial = 0; trial < 20; ++trial) {
            QByteArray s(len, '\0');
            for (int i = 0; i < len; ++i)
                s[i] = char(byte(rng));
            const QByteArray e = ScrambleString(s);
            ASSERT_EQ(e.size(), len);
            ASSERT_EQ(UnscrambleString(e), s) << "length " << len;
        }
    }
}
