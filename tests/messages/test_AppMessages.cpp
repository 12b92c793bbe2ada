// The numbered messages: box kind, caption, buttons and text, with the callers' text built in.
#include "messages/AppMessages.h"

#include <gtest/gtest.h>

using namespace oq;

namespace {

// The number picks the message, and the other fields are what ComposeAppMessage must return for
// it.
struct MessageCase {
    int number;
    BoxKind kind;
    unsigned buttons;
    const char *caption;
    const char *text; // with "<>" where the caller's text "X" goes
};
// GoogleTest finds this by argument type and prints a failing row as "message 7" instead of the
// raw bytes of the struct.
void PrintTo(const MessageCase &c, std::ostream *os)
{
    *os << "message " << c.number;
}

// The plain tests below share this suite name but not this class. Rows run under the prefix
// Numbers, so the two kinds stay separate suites.
class CatalogueTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(CatalogueTest, HasItsBoxAndText)
{
    const MessageCase &c = GetParam();
    const auto m = ComposeAppMessage(c.number, "X");
    // Stops here for a number without a message, because the checks below dereference the result.
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Number, c.number);
    EXPECT_EQ(m->Kind, c.kind);
    EXPECT_EQ(m->Buttons, c.buttons);
    EXPECT_EQ(m->Caption, QByteArray(c.caption));
    // Message 3 is expected as "The OQCard, {X}, was not found...". A row without the mark stays
    // as it is, so it also fails if the caller's "X" turns up in a fixed text.
    EXPECT_EQ(m->Text, QByteArray(c.text).replace("<>", "X"));
}

// Masks are compared whole, so a missing button and an extra one both fail.
constexpr unsigned YesNo = BtnYes | BtnNo;
INSTANTIATE_TEST_SUITE_P(
    Numbers, CatalogueTest,
    ::testing::Values(
        MessageCase{1, BoxKind::Confirmation, YesNo | BtnCancel, "Confirm",
                    "The OQCard has been modified.\r\rWould you like to save changes before closing?"},
        MessageCase{2, BoxKind::Confirmation, YesNo, "Confirm", "Filer Information out of date.  Update?"},
        MessageCase{3, BoxKind::Confirmation, YesNo, "Confirm",
                    "The OQCard, {<>}, was not found.  Browse for the file?"},
        MessageCase{4, BoxKind::Confirmation, YesNo, "Confirm",
                    "Remove OQCard, {<>}, reference from the OQCard Filer?"},
        MessageCase{5, BoxKind::Confirmation, YesNo, "Confirm", "Remove selected group(s)?"},
        MessageCase{7, BoxKind::Warning, BtnOK, "Warning", "Not a valid OQCard."},
        MessageCase{9, BoxKind::Plain, BtnOK, "OQCards",
                    "Help Files Missing!  Check the Help Directory in [Tools || Options || Directories]."},
        MessageCase{10, BoxKind::Plain, BtnOK, "OQCards", "Please fill in the required fields."},
        MessageCase{11, BoxKind::Plain, BtnOK, "OQCards", "Incorrect Password"},
        MessageCase{12, BoxKind::Plain, BtnOK, "OQCards", "The Password confirmation does not match."},
        MessageCase{13, BoxKind::Plain, BtnOK, "OQCards", "Maximum number of objects reached."},
        MessageCase{14, BoxKind::Plain, BtnOK, "OQCards", "Maximum number of OQCards reached."},
        MessageCase{16, BoxKind::Plain, BtnOK, "OQCards", "Maximum number of Groups reached."},
        MessageCase{17, BoxKind::Plain, BtnOK, "OQCards", "Image file must be a Bitmap!"},
        MessageCase{18, BoxKind::Plain, BtnOK, "OQCards", "The group, \"<>\", already exists!"},
        MessageCase{19, BoxKind::Plain, BtnOK, "OQCards", "The group name \"All\" is reserved."},
        MessageCase{20, BoxKind::Plain, BtnOK, "OQCards", "Select a group first!"},
        MessageCase{21, BoxKind::Plain, BtnOK, "OQCards", "The OQCard has been saved as <>"}));

TEST(CatalogueTest, UnknownNumbersHaveNoBox)
{
    // 6, 8 and 15 are the gaps in the table above; 0 and 22 lie just outside its two ends.
    for (int n : {0, 6, 8, 15, 22, 255})
        EXPECT_FALSE(ComposeAppMessage(n, "X")) << n;
}

TEST(CatalogueTest, ComposedTextsAreCutAt255)
{
    // "The OQCard, {" takes 13 characters, which leaves 255 - 13 = 242 for the caller's text and
    // nothing for the words after it.
    const QByteArray text250(250, 't');
    const auto m3 = ComposeAppMessage(3, text250);
    EXPECT_EQ(m3->Text, "The OQCard, {" + text250.left(242));
    EXPECT_EQ(m3->Text.size(), 255);
    EXPECT_EQ(ComposeAppMessage(4, {})->Text, QByteArray("Remove OQCard, {}, reference from the OQCard Filer?"));
    // Here the cut falls in the fixed words behind the caller's text: 12 + 240 + 3 = 255, so
    // "already exists!" is lost.
    const QByteArray text240(240, 'g');
    EXPECT_EQ(ComposeAppMessage(18, text240)->Text, "The group, \"" + text240 + "\", ");
    // The caller's text is a short string: what lies beyond 255 characters is never seen.
    const auto m21 = ComposeAppMessage(21, QByteArray(300, 'p'));
    EXPECT_EQ(m21->Text.size(), 255);
    // Fixed texts ignore the caller's text.
    EXPECT_EQ(ComposeAppMessage(10, "anything")->Text, QByteArray("Please fill in the required fields."));
}

// The answer does not follow from the buttons alone: messages 7 and 11 both offer just OK, but the
// Warning gives mrOk and the Plain box mrNone.
TEST(CatalogueTest, DismissingABoxGivesItsNeutralAnswer)
{
    EXPECT_EQ(AnswerWhenDismissed(*ComposeAppMessage(1, {})), mrCancel); // Esc on message 1
    EXPECT_NE(AnswerWhenDismissed(*ComposeAppMessage(2, {})), mrYes);
    EXPECT_EQ(AnswerWhenDismissed(*ComposeAppMessage(7, {})), mrOk);
    EXPECT_EQ(AnswerWhenDismissed(*ComposeAppMessage(11, {})), mrNone);
}

} // namespace
