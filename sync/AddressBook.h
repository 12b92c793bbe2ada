#pragma once
// One address book as the sync rules see it: the contacts it holds by name (href) and version
// (ETag), and the conditional writes that keep two writers from overwriting each other. The
// CardDAV client is one; the tests' address book in memory is another.

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace oq {

struct RemoteEntry {
    QString Href; // the contact's path on the server
    QByteArray ETag;
};

struct RemoteContact {
    QString Href;
    QByteArray ETag;
    QByteArray VCard;
};

struct DavOutcome {
    enum class Kind {
        Done,
        Changed, // the precondition failed (412): someone else wrote the contact since
        Gone,    // 404
        Failed,  // the network, the server, or an answer refused
    };
    Kind What = Kind::Done;
    QByteArray ETag; // after a write, when the server gave it
    QString Error;
    bool Ok() const { return What == Kind::Done; }
};

class AddressBook {
public:
    virtual ~AddressBook() = default;
    // Every contact of the address book with its ETag; nothing (and why in *error) when it
    // cannot be listed.
    virtual std::optional<std::vector<RemoteEntry>> List(QString *error) = 0;
    virtual std::optional<RemoteContact> Get(const QString &href, QString *error) = 0;
    // ifMatch empty: the contact must not exist yet (If-None-Match: *).
    virtual DavOutcome Put(const QString &href, const QByteArray &vcard, const QByteArray &ifMatch) = 0;
    virtual DavOutcome Remove(const QString &href, const QByteArray &ifMatch) = 0;
    // Where a new contact of this UID is written.
    virtual QString HrefFor(const QString &uid) const = 0;
};

} // namespace oq
