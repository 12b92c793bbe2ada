#pragma once
// The WebDAV answers a CardDAV address book gives (RFC 4918 multistatus, RFC 6352, RFC 6578),
// read with QXmlStreamReader. Servers are outside input: a document with a DTD is refused before
// anything in it is read, so no entity is ever declared, let alone expanded, and the number of
// entries and the size of each text are bounded.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

namespace oq {

// What one <response> of a multistatus says about one resource, from its 200 propstat.
struct DavEntry {
    QString Href;           // as the server wrote it (a path, percent-encoded)
    int Status = 200;       // the response's own status (404 for a member a sync report removed)
    QByteArray ETag;        // getetag, with its quotes
    QByteArray AddressData; // the vCard, when asked for
    QString DisplayName;
    bool IsAddressBook = false;
    bool IsCollection = false;
    QString PrincipalHref;             // current-user-principal
    QStringList HomeSetHrefs;          // addressbook-home-set
    bool OffersSyncCollection = false; // supported-report-set names sync-collection
};

struct DavMultiStatus {
    std::vector<DavEntry> Entries;
    QString SyncToken;
    QString Error; // empty when the document was read
};

struct DavLimits {
    int MaxEntries = 100000;
    qsizetype MaxText = 2 * 1024 * 1024; // one property's text (a vCard with its photo and card)
};

class DavXml {
    Q_DECLARE_TR_FUNCTIONS(DavXml)
public:
    static DavMultiStatus ReadMultiStatus(const QByteArray &document, const DavLimits &limits = {});
};

// The request bodies.
QByteArray PropfindDiscoveryBody();
QByteArray PropfindAddressBooksBody();
QByteArray PropfindETagsBody();
QByteArray SyncCollectionBody(const QString &token);
QByteArray MultigetBody(const QStringList &hrefs);

} // namespace oq
