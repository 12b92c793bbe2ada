// The WebDAV answers as servers write them, and the answers a hostile server could give.

#include "sync/DavXml.h"

#include <gtest/gtest.h>

using namespace oq;

namespace {

// Feeds literal WebDAV documents to DavXml::ReadMultiStatus and checks the DavMultiStatus it
// returns. The first two tests read well-formed answers under the default limits and compare
// entries, links and the sync token. The parameterised suite passes small limits and expects each
// bad document to give an error and no entries. This listing holds a collection, a contact and a
// removed contact, so one read covers both propstat and response statuses.
const QByteArray Listing = R"(<?xml version="1.0" encoding="utf-8"?>
<multistatus xmlns="DAV:" xmlns:C="urn:ietf:params:xml:ns:carddav">
 <response><href>/alice/book/</href>
  <propstat><prop><resourcetype><collection/><C:addressbook/></resourcetype><displayname>Cards</displayname>
   <supported-report-set><supported-report><report><sync-collection/></report></supported-report></supported-report-set>
  </prop><status>HTTP/1.1 200 OK</status></propstat>
  <propstat><prop><getetag/></prop><status>HTTP/1.1 404 Not Found</status></propstat>
 </response>
 <response><href>/alice/book/a%20b.vcf</href>
  <propstat><prop><getetag>"e1"</getetag><resourcetype/></prop><status>HTTP/1.1 200 OK</status></propstat>
 </response>
 <response><href>/alice/book/gone.vcf</href><status>HTTP/1.1 404 Not Found</status></response>
 <sync-token>http://example/sync/7</sync-token>
</multistatus>)";

} // namespace

TEST(DavXml, ReadsAListingWithItsAddressBookAndContacts)
{
    const DavMultiStatus read = DavXml::ReadMultiStatus(Listing);
    ASSERT_TRUE(read.Error.isEmpty()) << read.Error.toStdString();
    // Stops the test here on a wrong count, since the lines below index entries 0 to 2.
    ASSERT_EQ(read.Entries.size(), 3u);
    EXPECT_TRUE(read.Entries[0].IsAddressBook);
    EXPECT_TRUE(read.Entries[0].OffersSyncCollection);
    EXPECT_EQ(read.Entries[0].DisplayName, "Cards");
    EXPECT_TRUE(read.Entries[0].ETag.isEmpty()); // from the 404 propstat: not a value
    // The href stays percent-encoded as the server sent it: %20 is not turned into a space.
    EXPECT_EQ(read.Entries[1].Href, "/alice/book/a%20b.vcf");
    EXPECT_EQ(read.Entries[1].ETag, "\"e1\"");
    EXPECT_FALSE(read.Entries[1].IsCollection);
    // This 404 stands directly under the response, with no propstat, so it applies to the whole
    // entry.
    EXPECT_EQ(read.Entries[2].Status, 404);
    EXPECT_EQ(read.SyncToken, "http://example/sync/7");
}

TEST(DavXml, ReadsThePrincipalAndTheHomeSet)
{
    // Here DAV: has the prefix d, while the listing above makes it the default namespace; both
    // must read alike, so names have to be matched by namespace and not by prefix.
    const QByteArray doc = R"(<d:multistatus xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:carddav">
<d:response><d:href>/</d:href><d:propstat><d:prop>
<d:current-user-principal><d:href>/principals/alice/</d:href></d:current-user-principal>
<c:addressbook-home-set><d:href>/alice/</d:href><d:href>/shared/</d:href></c:addressbook-home-set>
</d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response></d:multistatus>)";
    const DavMultiStatus read = DavXml::ReadMultiStatus(doc);
    ASSERT_EQ(read.Entries.size(), 1u);
    EXPECT_EQ(read.Entries[0].PrincipalHref, "/principals/alice/");
    EXPECT_EQ(read.Entries[0].HomeSetHrefs, QStringList({"/alice/", "/shared/"}));
}

struct Refused {
    const char *Name;
    // A QByteArray, not a char pointer, because the last row joins its text at run time.
    QByteArray Document;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Refused;
// without it a failure would print the row's raw bytes.
void PrintTo(const Refused &row, std::ostream *os)
{
    *os << row.Name;
}

class DavXmlRefuses : public testing::TestWithParam<Refused> {};

TEST_P(DavXmlRefuses, HostileOrBrokenAnswers)
{
    // The limits are small enough for short rows to pass them: four responses against 3, and 65
    // characters against 64. The "entities" row expands to only 6 x 10 = 60 characters, so the
    // length limit alone would not refuse it.
    const DavMultiStatus read = DavXml::ReadMultiStatus(GetParam().Document, DavLimits{3, 64});
    EXPECT_FALSE(read.Error.isEmpty());
    // Entries read before the error must be dropped too, such as the three that fit ahead of the
    // fourth.
    EXPECT_TRUE(read.Entries.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DavXmlRefuses,
    testing::Values(
        Refused{"entities",
                R"(<?xml version="1.0"?><!DOCTYPE m [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;">]>
<multistatus xmlns="DAV:"><response><href>&b;</href></response></multistatus>)"},
        Refused{"external entity", R"(<?xml version="1.0"?><!DOCTYPE m [<!ENTITY x SYSTEM "file:///etc/passwd">]>
<multistatus xmlns="DAV:"><response><href>&x;</href></response></multistatus>)"},
        Refused{"undeclared entity",
                R"(<multistatus xmlns="DAV:"><response><href>&x;</href></response></multistatus>)"},
        Refused{"not multistatus", R"(<html><body>hello</body></html>)"},
        Refused{"truncated", R"(<multistatus xmlns="DAV:"><response><href>/a</href>)"}, Refused{"empty", ""},
        Refused{"too many entries",
                R"(<multistatus xmlns="DAV:"><response/><response/><response/><response/></multistatus>)"},
        Refused{"text too long",
                "<multistatus xmlns=\"DAV:\"><response><href>" + QByteArray(65, 'a') +
                    "</href></response></multistatus>"}),
    [](const testing::TestParamInfo<Refused> &row) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique: "external entity" becomes "external_entity".
        std::string name = row.param.Name;
        for (char &c : name)
            if (c == ' ')
                c = '_';
        return name;
    });
