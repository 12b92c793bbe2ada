// A caption between the text a person types and the card: "&" marks an access key on a card, so
// a typed "&" is stored doubled, shown as one, read as one, and given back to edit as typed.

#include "card/TextMetrics.h"
#include "platform/ShortString.h"

#include <gtest/gtest.h>

using namespace oq;

namespace {

TEST(CaptionText, TypedTextIsStoredShownAndEditedAsTyped)
{
    const struct {
        const char *Typed;   // UTF-8
        const char *Caption; // the card's bytes
    } cases[] = {
        {"Müller & Söhne GmbH", "M\xFCller && S\xF6hne GmbH"},
        {"R&D", "R&&D"},
        {"&&", "&&&&"},
        {"Tapas & ", "Tapas && "},
        {"no mark", "no mark"},
        {"", ""},
    };
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf8(c.Typed);
        const QByteArray caption = FromQString(CaptionOfTyped(typed));
        EXPECT_EQ(caption, QByteArray(c.Caption)) << c.Typed;
        // What the card shows and what the vCard, the QR contact and the search read.
        EXPECT_EQ(ShownCaption(caption), typed) << c.Typed;
        EXPECT_EQ(TypedText(caption), typed) << c.Typed;
    }
}

TEST(CaptionText, AccessKeyMarksOfOtherCardsStayAsTheyAre)
{
    // "&Name" underlines the N: the dialog shows the mark, the reader takes the word.
    EXPECT_EQ(TypedText("&Name"), QStringLiteral("&Name"));
    EXPECT_EQ(ShownCaption("&Name"), QStringLiteral("Name"));
    EXPECT_EQ(TypedText("A &B && C&"), QStringLiteral("A &B & C&"));
    EXPECT_EQ(ShownCaption("A &B && C&"), QStringLiteral("A B & C"));
}

} // namespace
