#pragma once
// A CardDAV client over QNetworkAccessManager, for the sync rules (an AddressBook) and for
// finding the address books of an account. Each request runs to its end in a local event loop,
// so the tool calls it straight and the window from a thread of its own.
//
// The server is outside input, so every exchange is bounded: the size of an answer (stopped as
// soon as it is passed, not after it arrived), the time of a request and the time without a
// byte, the number of redirects. A redirect is followed only to the same scheme, host and port;
// plain HTTP is used only with this machine (localhost); HTTPS trusts the system's certificate
// store, or the certificate authorities of one file when given.

#include "sync/AddressBook.h"
#include "sync/DavXml.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace oq {

struct DavBounds {
    qint64 MaxAnswerBytes = 256 * 1024 * 1024; // a listing of every contact of a large book with ETags
    qint64 MaxContactBytes = 8 * 1024 * 1024;  // one vCard with its photo and card file
    int RequestMs = 120000;
    int IdleMs = 30000;
    int MaxRedirects = 5;
    DavLimits Xml;
};

struct DavAccount {
    QUrl Url; // what the user gave: the server, or the address book itself
    QString User;
    QString Password;
    QString CaFile; // empty: the system's store
};

struct AddressBookInfo {
    QUrl Url;
    QString Name;
    bool SyncCollection = false;
};

class CardDavClient : public AddressBook {
    Q_DECLARE_TR_FUNCTIONS(CardDavClient)
public:
    explicit CardDavClient(DavAccount account, DavBounds bounds = {});
    ~CardDavClient() override;

    // Why the account's address cannot be used (plain HTTP to another machine, no host, a CA file
    // that cannot be read); empty when it can.
    QString Check() const;

    // The address books of the account: the URL itself when it is one, else found through
    // /.well-known/carddav, the principal and its address book home.
    std::optional<std::vector<AddressBookInfo>> Discover(QString *error);

    // The address book the rules work on.
    void UseAddressBook(const QUrl &url, bool syncCollection);
    const QUrl &AddressBookUrl() const { return m_book; }

    std::optional<std::vector<RemoteEntry>> List(QString *error) override;
    std::optional<RemoteContact> Get(const QString &href, QString *error) override;
    DavOutcome Put(const QString &href, const QByteArray &vcard, const QByteArray &ifMatch) override;
    DavOutcome Remove(const QString &href, const QByteArray &ifMatch) override;
    QString HrefFor(const QString &uid) const override;

    struct Answer {
        int Status = 0;
        QByteArray Body;
        QByteArray ETag;
        QUrl Url;      // after the redirects followed
        QString Error; // the request failed or was refused; Status is then 0
    };
    // One request, bounded; redirects followed as the rules above allow.
    Answer Send(const QByteArray &verb, const QUrl &url, const QByteArray &body,
                const QList<QPair<QByteArray, QByteArray>> &headers, qint64 maxBytes);

private:
    std::optional<DavMultiStatus> MultiStatus(const QByteArray &verb, const QUrl &url, int depth,
                                              const QByteArray &body, QString *error);
    QUrl Resolve(const QString &href) const;

    DavAccount m_account;
    DavBounds m_bounds;
    std::unique_ptr<QNetworkAccessManager> m_net;
    QUrl m_book;
    bool m_syncCollection = false;
};

// True for the names of this machine, the only hosts plain HTTP is used with.
bool IsLocalHost(const QString &host);

} // namespace oq
