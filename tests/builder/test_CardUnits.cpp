// Card pixels and millimetres at the card's real size (394 pixels are 3.5 inches).
#include "builder/CardUnits.h"

#include <gtest/gtest.h>

using namespace oq;

TEST(CardUnits, PixelsToMillimetres)
{
    const struct {
        int Pixels;
        double Mm;
    } rows[] = {{0, 0.0}, {394, 88.9}, {225, 50.768}, {1, 0.2256}, {-8, -1.805}};
    for (const auto &row : rows)
        EXPECT_NEAR(CardPixelsToMm(row.Pixels), row.Mm, 0.001) << row.Pixels;
}

TEST(CardUnits, MillimetresToTheNearestPixel)
{
    const struct {
        double Mm;
        int Pixels;
    } rows[] = {{88.9, 394}, {25.4, 113}, {0.1, 0}, {0.12, 1}, {-1.8, -8}, {50.8, 225}};
    for (const auto &row : rows)
        EXPECT_EQ(MmToCardPixels(row.Mm), row.Pixels) << row.Mm;
    // A pixel shown in millimetres to one decimal reads back as the same pixel.
    for (int pixels = -20; pixels <= 400; ++pixels)
        EXPECT_EQ(MmToCardPixels(std::round(CardPixelsToMm(pixels) * 10) / 10), pixels) << pixels;
}
