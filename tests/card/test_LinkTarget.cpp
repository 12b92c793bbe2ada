/*
 * Checks how a link's text becomes the URL handed over, which links a double click opens, and how
 * type, prefix and address change together in a link row. Mail links run as a table of rows
 * through DocumentUrl. The LinkFields tests pass a state to ChooseLinkType or EditLinkAddress and
 * compare the returned step: the new fields, what happens to the font and, for a chosen type,
 * whether the address gets the focus.
 */
#include "card/LinkTarget.h"

#include <gtest/gtest.h>

using namespace oq;

namespace {
struct MailCase {
    const char *given;
    const char *handedOver;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in MailCase's namespace;
// failures then name the link.
void PrintTo(const MailCase &c, std::ostream *os) { *os << c.given; }

class MailAddress : public testing::TestWithParam<MailCase> {};
} // namespace

TEST_P(MailAddress, KeepsOnlyTheRecipientsAndHarmlessFields)
{
    // Fully encoded, because the default form would turn %20 back into a space and no longer match
    // the rows.
    EXPECT_EQ(DocumentUrl(QString::fromUtf8(GetParam().given)).toString(QUrl::FullyEncoded),
              QString::fromUtf8(GetParam().handedOver));
}

// Field names are compared decoded and without regard to case, so %61ttach is dropped just as
// attach is. Kept fields stay in order with their escapes; when none is left, the question mark
// goes too.
INSTANTIATE_TEST_SUITE_P(
    Links, MailAddress,
    testing::Values(MailCase{"mailto:ann@example.org", "mailto:ann@example.org"},
                    MailCase{"mailto:x@y?attach=/etc/passwd", "mailto:x@y"},
                    MailCase{"mailto:x@y?ATTACH=/etc/passwd", "mailto:x@y"},
                    MailCase{"mailto:x@y?%61ttach=/etc/passwd", "mailto:x@y"},
                    MailCase{"mailto:x@y?subject=Hi%20there&attach=a&body=Line%0Aend",
                             "mailto:x@y?subject=Hi%20there&body=Line%0Aend"},
                    MailCase{"mailto:x@y?cc=b@z&bcc=c@z&attachment=a&x-header=1", "mailto:x@y?cc=b@z&bcc=c@z"},
                    MailCase{"mailto:x@y,z@w?Subject=A", "mailto:x@y,z@w?subject=A"},
                    MailCase{"mailto:x@y#attach=a", "mailto:x@y"},
                    MailCase{"MAILTO:x@y?attach=a", "mailto:x@y"}));

TEST(Links, OtherDocuments)
{
    EXPECT_EQ(DocumentUrl(QStringLiteral("http://example.org/a?b=c&d")), QUrl(QStringLiteral("http://example.org/a?b=c&d")));
    EXPECT_EQ(DocumentUrl(QStringLiteral("/home/ann/card.oqc")), QUrl::fromLocalFile(QStringLiteral("/home/ann/card.oqc")));
}

TEST(Links, WhatADoubleClickOpens)
{
    CardObject o;
    o.Tag = LinkWWW;
    o.Hint = "http://example.org";
    EXPECT_EQ(LinkToOpen(o), QStringLiteral("http://example.org"));
    o.Hint = "mailto:a@b";
    // The hint must suit the tag: a mailto link under LinkWWW opens nothing, yet the same hint
    // opens once the tag is LinkEmail.
    EXPECT_EQ(LinkToOpen(o), std::nullopt);
    o.Tag = LinkEmail;
    EXPECT_EQ(LinkToOpen(o), QStringLiteral("mailto:a@b"));
    o.Tag = LinkNone;
    EXPECT_EQ(LinkToOpen(o), std::nullopt);
}

// The one rule both object dialogs follow for their link row.
TEST(LinkFields, ChoosingAType)
{
    const LinkFields web{LinkWWW, QStringLiteral("http://"), QStringLiteral("example.org")};
    // From one link type to another only the prefix changes; the address stays, and so does the
    // font.
    LinkStep step = ChooseLinkType(web, LinkEmail, true);
    EXPECT_EQ(step.Fields, (LinkFields{LinkEmail, QStringLiteral("mailto:"), QStringLiteral("example.org")}));
    EXPECT_EQ(step.Font, LinkFont::Keep);
    EXPECT_TRUE(step.FocusAddress);
    EXPECT_EQ(step.Fields.Hint(), QByteArray("mailto:example.org"));

    step = ChooseLinkType(web, LinkNone, true);
    EXPECT_EQ(step.Fields, (LinkFields{LinkNone, QString(), QString()}));
    EXPECT_EQ(step.Font, LinkFont::Text);
    EXPECT_FALSE(step.FocusAddress);

    step = ChooseLinkType(LinkFields{}, LinkWWW, false);
    EXPECT_EQ(step.Fields, (LinkFields{LinkWWW, QStringLiteral("http://"), QString()}));
    EXPECT_EQ(step.Font, LinkFont::Link);
    // A type the list does not know counts as none.
    EXPECT_EQ(ChooseLinkType(web, -1, false).Fields.Type, LinkNone);
}

TEST(LinkFields, EditingTheAddress)
{
    // An address typed with no type chosen makes it a web link; emptying the address takes type
    // and prefix away again.
    LinkStep step = EditLinkAddress(LinkFields{LinkNone, QString(), QStringLiteral("a")});
    EXPECT_EQ(step.Fields, (LinkFields{LinkWWW, QStringLiteral("http://"), QStringLiteral("a")}));
    EXPECT_EQ(step.Font, LinkFont::Link);
    step = EditLinkAddress(LinkFields{LinkEmail, QStringLiteral("mailto:"), QString()});
    EXPECT_EQ(step.Fields, (LinkFields{LinkNone, QString(), QString()}));
    EXPECT_EQ(step.Font, LinkFont::Text);
    step = EditLinkAddress(LinkFields{LinkEmail, QStringLiteral("mailto:"), QStringLiteral("ann@b")});
    EXPECT_EQ(step.Fields.Type, LinkEmail);
    EXPECT_EQ(step.Font, LinkFont::Keep);
    EXPECT_EQ(EditLinkAddress(LinkFields{-1, QString(), QStringLiteral("x")}).Fields.Type, LinkWWW);
}

TEST(LinkFields, AsAnObjectShowsThem)
{
    CardObject o;
    o.Tag = LinkEmail;
    o.Hint = "mailto:ann@example.org";
    EXPECT_EQ(LinkFields::Of(o), (LinkFields{LinkEmail, QStringLiteral("mailto:"), QStringLiteral("ann@example.org")}));
    // An unknown tag shows as -1, not LinkNone, and the address stays empty although the hint
    // still holds one.
    o.Tag = 7;
    EXPECT_EQ(LinkFields::Of(o).Type, -1);
    EXPECT_TRUE(LinkFields::Of(o).Address.isEmpty());
}
