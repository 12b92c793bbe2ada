/*
 * Checks how a card object's link passes between its forms: the Tag and Hint stored in a
 * CardObject, the type, preface and address of a LinkFields row, and the text or URL handed on
 * when it is opened. The mail cases run DocumentUrl, which keeps the recipients but only some of
 * the header fields. The LinkFields cases give a row to ChooseLinkType or EditLinkAddress and
 * examine the LinkStep that comes back: new fields, a font request and a focus flag. The scheme
 * cases set up one object and require LinkFields::Of, LinkToOpen and LinkAddress to agree about
 * it.
 */
#include "card/LinkTarget.h"

#include <gtest/gtest.h>

using namespace oq;

namespace {
struct MailCase {
    const char *given;
    const char *handedOver;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MailCase; without it a failing row is printed as raw bytes.
void PrintTo(const MailCase &c, std::ostream *os)
{
    *os << c.given;
}

class MailAddress : public testing::TestWithParam<MailCase> {};
} // namespace

TEST_P(MailAddress, KeepsOnlyTheRecipientsAndHarmlessFields)
{
    // In the fully encoded form escapes stay visible as escapes, so the row with %20 and %0A shows
    // that subject and body come out as they went in.
    EXPECT_EQ(DocumentUrl(QString::fromUtf8(GetParam().given)).toString(QUrl::FullyEncoded),
              QString::fromUtf8(GetParam().handedOver));
}

// An attach field is dropped in whatever spelling: in capitals, or with its first letter written
// as %61. Fields are judged one by one, so subject and body on either side of it survive in their
// order, while attachment and x-header go as well. The scheme and the names of kept fields come
// out in lower case, and a fragment is dropped.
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
                    MailCase{"mailto:x@y#attach=a", "mailto:x@y"}, MailCase{"MAILTO:x@y?attach=a", "mailto:x@y"}));

TEST(Links, OtherDocuments)
{
    // The query of a web address is left whole, as the field filter is for mail only. A plain path
    // has no scheme and becomes a file URL.
    EXPECT_EQ(DocumentUrl(QStringLiteral("http://example.org/a?b=c&d")),
              QUrl(QStringLiteral("http://example.org/a?b=c&d")));
    EXPECT_EQ(DocumentUrl(QStringLiteral("/home/ann/card.oqc")),
              QUrl::fromLocalFile(QStringLiteral("/home/ann/card.oqc")));
}

TEST(Links, WhatADoubleClickOpens)
{
    CardObject o;
    o.Tag = LinkWWW;
    o.Hint = "http://example.org";
    EXPECT_EQ(LinkToOpen(o), QStringLiteral("http://example.org"));
    // Tag and scheme must agree. The mailto hint opens nothing under the web tag, and changing the
    // tag alone makes the same hint open.
    o.Hint = "mailto:a@b";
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
    // Between two link types only the preface is swapped; the address typed stays, and the font is
    // kept because the object was a link already. The true passed in comes back as FocusAddress
    // only where the new type has an address: with LinkNone below it gives false.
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
    // Text in the address of a row without a type makes it a web link, and an emptied address
    // removes the type, whichever it was. The font changes only at those two crossings; editing
    // the address of an existing link keeps it.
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
    o.Tag = 7;
    // An unknown tag reads as -1, which is distinct from LinkNone, and gives no address although
    // Hint still holds one. ChooseLinkType and EditLinkAddress must both accept that -1.
    EXPECT_EQ(LinkFields::Of(o).Type, -1);
    EXPECT_TRUE(LinkFields::Of(o).Address.isEmpty());
}

// A web link keeps the scheme it was given: what is stored, shown in the link row and opened.
namespace {
// Preface and Address joined need not equal Hint, since a doubled or unfitting scheme is shown
// differently from how it is stored. That is why each row spells out all three.
struct SchemeCase {
    const char *Name;
    std::int32_t Tag;
    const char *Hint;    // as the card holds it
    const char *Preface; // the link row
    const char *Address;
    const char *Opened; // what a double click hands on, "" for nothing
};
void PrintTo(const SchemeCase &c, std::ostream *os)
{
    *os << c.Name;
}
class LinkScheme : public testing::TestWithParam<SchemeCase> {};
} // namespace

TEST_P(LinkScheme, IsShownAndOpenedAsStored)
{
    const SchemeCase &c = GetParam();
    CardObject o;
    o.Tag = c.Tag;
    o.Hint = c.Hint;
    EXPECT_EQ(LinkFields::Of(o), (LinkFields{c.Tag, QString::fromLatin1(c.Preface), QString::fromLatin1(c.Address)}));
    // value_or folds std::nullopt into an empty string, so a row with an empty Opened cannot tell
    // "no link" from a link with no text.
    EXPECT_EQ(LinkToOpen(o).value_or(QString()), QString::fromLatin1(c.Opened));
    EXPECT_EQ(LinkAddress(o), QString::fromLatin1(c.Address));
}

INSTANTIATE_TEST_SUITE_P(Links, LinkScheme,
                         testing::Values(SchemeCase{"http", LinkWWW, "http://northbeam.example", "http://",
                                                    "northbeam.example", "http://northbeam.example"},
                                         SchemeCase{"https", LinkWWW, "https://northbeam.example/a", "https://",
                                                    "northbeam.example/a", "https://northbeam.example/a"},
                                         // What a typed "https://" used to become: read as the address typed.
                                         SchemeCase{"doubled_https", LinkWWW, "http://https://northbeam.example",
                                                    "https://", "northbeam.example", "https://northbeam.example"},
                                         SchemeCase{"doubled_http", LinkWWW, "http://http://northbeam.example",
                                                    "http://", "northbeam.example", "http://northbeam.example"},
                                         SchemeCase{"doubled_mailto", LinkEmail, "mailto:mailto:ann@example.org",
                                                    "mailto:", "ann@example.org", "mailto:ann@example.org"},
                                         // Only the web and mail schemes leave the program.
                                         SchemeCase{"other_scheme", LinkWWW, "file:///etc/passwd", "http://",
                                                    "/etc/passwd", ""},
                                         SchemeCase{"https_as_mail", LinkEmail, "https://northbeam.example",
                                                    "mailto:", "/northbeam.example", ""}),
                         [](const testing::TestParamInfo<SchemeCase> &row) { return std::string(row.param.Name); });

// The address field of the link row takes a whole address too: its scheme becomes the preface,
// so the link is never the preface twice.
TEST(LinkFields, AnAddressTypedWithItsScheme)
{
    struct Case {
        LinkFields Typed;
        LinkFields Shown;
        QByteArray Hint;
    };
    // A scheme typed in the address wins over the preface shown, from http to https and back, and
    // its letter case does not matter.
    const Case cases[] = {
        {{LinkNone, QString(), QStringLiteral("https://northbeam.example")},
         {LinkWWW, QStringLiteral("https://"), QStringLiteral("northbeam.example")},
         "https://northbeam.example"},
        {{LinkWWW, QStringLiteral("http://"), QStringLiteral("HTTPS://northbeam.example")},
         {LinkWWW, QStringLiteral("https://"), QStringLiteral("northbeam.example")},
         "https://northbeam.example"},
        {{LinkWWW, QStringLiteral("https://"), QStringLiteral("http://northbeam.example")},
         {LinkWWW, QStringLiteral("http://"), QStringLiteral("northbeam.example")},
         "http://northbeam.example"},
        {{LinkEmail, QStringLiteral("mailto:"), QStringLiteral("mailto:ann@example.org")},
         {LinkEmail, QStringLiteral("mailto:"), QStringLiteral("ann@example.org")},
         "mailto:ann@example.org"},
        // The scheme alone, as typed so far, stays where it is; the link is still not doubled.
        {{LinkWWW, QStringLiteral("http://"), QStringLiteral("https://")},
         {LinkWWW, QStringLiteral("http://"), QStringLiteral("https://")},
         "https://"},
        // A link with the https preface stays one while its address is edited.
        {{LinkWWW, QStringLiteral("https://"), QStringLiteral("northbeam.example/x")},
         {LinkWWW, QStringLiteral("https://"), QStringLiteral("northbeam.example/x")},
         "https://northbeam.example/x"},
    };
    for (const Case &c : cases) {
        const LinkStep step = EditLinkAddress(c.Typed);
        EXPECT_EQ(step.Fields, c.Shown) << c.Typed.Address.toStdString();
        EXPECT_EQ(step.Fields.Hint(), c.Hint) << c.Typed.Address.toStdString();
        // The hint is asked of the row before the step too: it must be the same link whether or
        // not EditLinkAddress has tidied the fields yet.
        EXPECT_EQ(c.Typed.Hint(), c.Hint) << c.Typed.Address.toStdString();
    }
    // Another type chosen after an https link: that type's preface.
    const LinkFields https{LinkWWW, QStringLiteral("https://"), QStringLiteral("northbeam.example")};
    EXPECT_EQ(ChooseLinkType(https, LinkEmail, true).Fields.Preface, QStringLiteral("mailto:"));
}
