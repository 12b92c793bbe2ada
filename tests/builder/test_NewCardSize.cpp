// The sizes a card made from nothing can take, at the program's card density.
#include "usecases/NewCardSize.h"
#include "sheet/SheetLayout.h"

#include <gtest/gtest.h>

#include <set>

using namespace oq;

TEST(NewCardSize, TheCommonSizesAtTheCardsDensity)
{
    const struct {
        const char *Id;
        QSize Pixels;
        const char *Name;
    } cases[] = {
        {"85x55mm", {377, 244}, "85 × 55 mm"},
        {"90x50mm", {399, 222}, "90 × 50 mm"},
        {"90x55mm", {399, 244}, "90 × 55 mm"},
        {"3.5x2in", {394, 225}, "3.5 × 2 in"}, // the specified new card
        // The sheet products' cards: 90 x 52 mm, 87 x 50.8 mm, and two that are common sizes.
        {"sheet:avery-l7414", {399, 230}, "Sheet avery-l7414 (90 × 52 mm)"},
        {"sheet:avery-j8414", {386, 225}, "Sheet avery-j8414 (87 × 50.8 mm)"},
        {"sheet:a4-85x55", {377, 244}, "Sheet a4-85x55 (85 × 55 mm)"},
        {"sheet:avery-5371", {394, 225}, "Sheet avery-5371 (3.5 × 2 in)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Id);
        const NewCardSize size = FindNewCardSize(QString::fromLatin1(c.Id));
        EXPECT_EQ(size.Id, QString::fromLatin1(c.Id));
        EXPECT_EQ(size.Pixels, c.Pixels);
        EXPECT_EQ(size.Name, QString::fromUtf8(c.Name));
    }
}

TEST(NewCardSize, TheListOffersEverySheetProductAndAnUnknownIdIsTheDefault)
{
    const std::vector<NewCardSize> sizes = NewCardSizes();
    ASSERT_GE(sizes.size(), 4u);
    EXPECT_EQ(sizes[3].Id, DefaultNewCardSizeId);
    std::set<QString> ids;
    for (const NewCardSize &s : sizes)
        EXPECT_TRUE(ids.insert(s.Id).second) << "twice: " << s.Id.toStdString();
    for (const SheetLayout &product : SheetProducts())
        EXPECT_EQ(ids.count(QStringLiteral("sheet:") + product.Id), 1u) << product.Id.toStdString();

    for (const char *unknown : {"", "sheet:gone", "85x55"}) {
        const NewCardSize size = FindNewCardSize(QString::fromLatin1(unknown));
        EXPECT_EQ(size.Id, DefaultNewCardSizeId) << unknown;
        EXPECT_EQ(size.Pixels, QSize(394, 225));
    }
    // Every length is measured in 64 bits and kept to what a card can be.
    EXPECT_EQ(CardPixelsForPoints(QSizeF(1e12, 0)), QSize(65536, 1));
}
