/*
 * Talks to a CardDAV server over HTTP and turns its answers into address books, contact names with
 * ETags, and write outcomes. Every request goes through Send, which checks the address, bounds
 * size and time, and follows redirects itself; MultiStatus adds the WebDAV listing on top and
 * hands the body to DavXml. Contacts are known by the decoded path that HrefKey gives, and Resolve
 * turns such a path back into an address on the current book's server. Call UseAddressBook before
 * List, Get, Put, Remove or HrefFor, since they work on m_book, which starts out as the account's
 * address.
 */
#include "sync/CardDavClient.h"

#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>

namespace oq {

bool IsLocalHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// m_book is filled from m_account, not from the moved-from parameter, so m_account must stay
// declared before m_book in the class.
CardDavClient::CardDavClient(DavAccount account, DavBounds bounds)
    : m_account(std::move(account)),
      m_bounds(bounds),
      m_net(std::make_unique<QNetworkAccessManager>()),
      m_book(m_account.Url)
{
    // Every request carries its own credentials; nothing is cached between runs or asked for.
    m_net->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

// Defined here because the header only forward-declares QNetworkAccessManager, and unique_ptr
// needs the complete type to delete it.
CardDavClient::~CardDavClient() = default;

namespace {

// Returns the reason an address is refused, or an empty string when it may be used. Send asks this
// again for each hop, not just for the address it was given.
QString UrlCheck(const QUrl &url)
{
    // A user name or password typed into the address must not show up in a message.
    const QString shown = url.toDisplayString(QUrl::RemoveUserInfo);
    if (!url.isValid() || url.host().isEmpty())
        return CardDavClient::tr("%1 is not the address of a server.").arg(shown);
    if (url.scheme() == QLatin1String("https"))
        return {};
    if (url.scheme() == QLatin1String("http")) {
        if (IsLocalHost(url.host()))
            return {};
        return CardDavClient::tr("%1: plain HTTP is used only with this machine; use https.").arg(shown);
    }
    return CardDavClient::tr("%1: only https addresses can be used.").arg(shown);
}

bool SameServer(const QUrl &a, const QUrl &b)
{
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
        a.port(a.scheme() == QLatin1String("https") ? 443 : 80) ==
        b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

// The decoded path an href names, the key contacts are known by.
QString HrefKey(const QUrl &base, const QString &href)
{
    // Resolving first makes relative and absolute hrefs agree, and decoding makes /book/a%20b.vcf
    // and /book/a b.vcf the same key. The host of an absolute href is dropped.
    return base.resolved(QUrl(href)).path(QUrl::FullyDecoded);
}

} // namespace

QString CardDavClient::Check() const
{
    const QString why = UrlCheck(m_account.Url);
    if (!why.isEmpty())
        return why;
    if (!m_account.CaFile.isEmpty() && QSslCertificate::fromPath(m_account.CaFile).isEmpty())
        return tr("%1 holds no certificate that can be read.").arg(m_account.CaFile);
    return {};
}

// Sends one request and waits for it in a local event loop, again for each redirect followed. With
// MaxRedirects at 5 the loop allows six requests; a redirect in the sixth answer ends in the error
// after the loop. Error is set when no usable answer came; otherwise the caller must judge Status,
// as 401 or 500 come back without an Error.
CardDavClient::Answer CardDavClient::Send(const QByteArray &verb, const QUrl &url, const QByteArray &body,
                                          const QList<QPair<QByteArray, QByteArray>> &headers, qint64 maxBytes)
{
    Answer answer;
    QUrl current = url;
    for (int hop = 0; hop <= m_bounds.MaxRedirects; ++hop) {
        const QString shown = current.toDisplayString(QUrl::RemoveUserInfo);
        if (const QString why = UrlCheck(current); !why.isEmpty()) {
            answer.Error = why;
            return answer;
        }
        QNetworkRequest request(current);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setRawHeader("User-Agent", "OQCards/" OQ_VERSION);
        // The credentials are set on each hop, which is why a redirect is followed only after
        // SameServer has agreed.
        if (!m_account.User.isEmpty())
            request.setRawHeader("Authorization",
                                 "Basic " +
                                     (m_account.User + QLatin1Char(':') + m_account.Password).toUtf8().toBase64());
        for (const auto &[name, value] : headers)
            request.setRawHeader(name, value);
        // setCaCertificates replaces the default authorities rather than adding to them, so with a
        // CA file only the authorities in that file count.
        if (!m_account.CaFile.isEmpty() && current.scheme() == QLatin1String("https")) {
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.setCaCertificates(QSslCertificate::fromPath(m_account.CaFile));
            request.setSslConfiguration(tls);
        }
        QNetworkReply *reply = m_net->sendCustomRequest(request, verb, body);
        QByteArray got;
        bool tooLarge = false;
        bool timedOut = false;
        QEventLoop loop;
        QTimer total;
        QTimer idle;
        total.setSingleShot(true);
        idle.setSingleShot(true);
        // The flag is set before abort(), because abort() makes the reply emit finished() and that
        // ends the loop. The flags later tell a deliberate stop from a network failure.
        auto stop = [&](bool *why) {
            *why = true;
            reply->abort();
        };
        QObject::connect(&total, &QTimer::timeout, &loop, [&] { stop(&timedOut); });
        QObject::connect(&idle, &QTimer::timeout, &loop, [&] { stop(&timedOut); });
        // An announced length over the limit stops the request before its body is read; a server
        // that announces none is caught by the count in readyRead.
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > maxBytes)
                stop(&tooLarge);
        });
        QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
            idle.start(m_bounds.IdleMs);
            // Reads at most one byte past the limit, enough to prove the answer too large. With a
            // limit of 100 and 90 bytes held, at most 11 are read, and 101 trips the check.
            got += reply->read(maxBytes + 1 - got.size());
            if (got.size() > maxBytes)
                stop(&tooLarge);
        });
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // The total timer is never restarted. The idle timer is restarted by body bytes arriving,
        // so connecting, sending and waiting for the first of them share one IdleMs.
        total.start(m_bounds.RequestMs);
        idle.start(m_bounds.IdleMs);
        if (!reply->isFinished())
            loop.exec();
        // Picks up bytes still buffered when the reply finished, under the same limit.
        if (!tooLarge && !timedOut && reply->bytesAvailable() > 0) {
            got += reply->read(maxBytes + 1 - got.size());
            tooLarge = got.size() > maxBytes;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray location = reply->rawHeader("Location");
        const QByteArray etag = reply->rawHeader("ETag");
        const QString failure = reply->errorString();
        // Qt reports HTTP errors such as 404 through error() too. Only a failure with no HTTP
        // status counts as transport; the rest is passed on by status.
        const bool transportError = reply->error() != QNetworkReply::NoError && status == 0;
        reply->deleteLater();
        // The two flags are tested before transportError, since an aborted reply also carries an
        // error and would otherwise be reported as a cancelled operation.
        if (tooLarge) {
            answer.Error =
                tr("%1: the server's answer is larger than %2 bytes; it is refused.").arg(shown).arg(maxBytes);
            return answer;
        }
        if (timedOut) {
            answer.Error = tr("%1: the server did not answer in time.").arg(shown);
            return answer;
        }
        if (transportError) {
            answer.Error = QStringLiteral("%1: %2").arg(shown, failure);
            return answer;
        }
        // The same verb and body are sent again to the new address, for 301 and 302 as well. Other
        // 3xx answers, 303 among them, go back to the caller as a plain status.
        if (status == 301 || status == 302 || status == 307 || status == 308) {
            const QUrl target = current.resolved(QUrl::fromEncoded(location));
            if (!SameServer(current, target)) {
                answer.Error = tr("%1 sends the request on to another server (%2); it is not followed.")
                                   .arg(shown, target.toDisplayString(QUrl::RemoveUserInfo));
                return answer;
            }
            current = target;
            continue;
        }
        answer.Status = status;
        answer.Body = got;
        answer.ETag = etag;
        answer.Url = current;
        return answer;
    }
    answer.Error = tr("%1: too many redirects.").arg(url.toDisplayString(QUrl::RemoveUserInfo));
    return answer;
}

// Sends an XML request and reads the 207 answer. *error is written only on failure and must not be
// null; callers that can do without the answer pass a throwaway string.
std::optional<DavMultiStatus> CardDavClient::MultiStatus(const QByteArray &verb, const QUrl &url, int depth,
                                                         const QByteArray &body, QString *error)
{
    const Answer answer = Send(
        verb, url, body, {{"Depth", QByteArray::number(depth)}, {"Content-Type", "application/xml; charset=utf-8"}},
        m_bounds.MaxAnswerBytes);
    const QString shown = url.toDisplayString(QUrl::RemoveUserInfo);
    if (!answer.Error.isEmpty()) {
        *error = answer.Error;
        return std::nullopt;
    }
    if (answer.Status == 401) {
        *error = tr("%1: the server refused the user name or password.").arg(shown);
        return std::nullopt;
    }
    // A plain 200 is refused too, as it would typically be a web page and not a listing.
    if (answer.Status != 207) {
        *error = tr("%1: the server answered %2 instead of a WebDAV listing.").arg(shown).arg(answer.Status);
        return std::nullopt;
    }
    DavMultiStatus read = DavXml::ReadMultiStatus(answer.Body, m_bounds.Xml);
    if (!read.Error.isEmpty()) {
        *error = QStringLiteral("%1: %2").arg(shown, read.Error);
        return std::nullopt;
    }
    return read;
}

// Takes scheme, host and port from the book and only the path from the href, so a contact request
// stays on the book's server whatever host the href names.
QUrl CardDavClient::Resolve(const QString &href) const
{
    QUrl url = m_book;
    url.setPath(HrefKey(m_book, href), QUrl::DecodedMode);
    return url;
}

// Finds homes first, then lists each one at depth 1 and keeps the address books. An empty vector
// means the account was read but showed no books; nothing means a request failed.
std::optional<std::vector<AddressBookInfo>> CardDavClient::Discover(QString *error)
{
    if (const QString why = Check(); !why.isEmpty()) {
        *error = why;
        return std::nullopt;
    }
    const QUrl given = m_account.Url;
    QUrl start = given;
    std::optional<DavMultiStatus> first;
    // The well-known address is tried only when the user gave a bare server. Its failure is
    // ignored, and the given address is then asked, with its error reported.
    if (given.path().isEmpty() || given.path() == QLatin1String("/")) {
        QString ignored;
        start = given.resolved(QUrl(QStringLiteral("/.well-known/carddav")));
        first = MultiStatus("PROPFIND", start, 0, PropfindDiscoveryBody(), &ignored);
        if (!first)
            start = given;
    }
    if (!first)
        first = MultiStatus("PROPFIND", start, 0, PropfindDiscoveryBody(), error);
    if (!first)
        return std::nullopt;
    QStringList homes;
    QString principal;
    for (const DavEntry &entry : first->Entries) {
        // An entry that is itself an address book replaces the homes gathered before it; its own
        // home sets are still added after it.
        if (entry.IsAddressBook)
            homes = QStringList{entry.Href};
        homes << entry.HomeSetHrefs;
        if (!entry.PrincipalHref.isEmpty())
            principal = entry.PrincipalHref;
    }
    // The principal costs another request, so it is asked only when the first answer named no
    // home.
    if (homes.isEmpty() && !principal.isEmpty()) {
        const auto found = MultiStatus("PROPFIND", start.resolved(QUrl(principal)), 0, PropfindDiscoveryBody(), error);
        if (!found)
            return std::nullopt;
        for (const DavEntry &entry : found->Entries)
            homes << entry.HomeSetHrefs;
    }
    if (homes.isEmpty())
        homes << start.path();
    std::vector<AddressBookInfo> books;
    for (const QString &home : std::as_const(homes)) {
        const QUrl homeUrl = start.resolved(QUrl(home));
        // One home that cannot be listed ends the whole search, including books already found.
        const auto listed = MultiStatus("PROPFIND", homeUrl, 1, PropfindAddressBooksBody(), error);
        if (!listed)
            return std::nullopt;
        for (const DavEntry &entry : listed->Entries) {
            if (!entry.IsAddressBook)
                continue;
            const QUrl url = homeUrl.resolved(QUrl(entry.Href));
            // Two homes can lead to the same book; the first entry found is kept.
            const bool seen =
                std::any_of(books.begin(), books.end(), [&](const AddressBookInfo &b) { return b.Url == url; });
            if (!seen)
                books.push_back({url, entry.DisplayName, entry.OffersSyncCollection});
        }
    }
    return books;
}

void CardDavClient::UseAddressBook(const QUrl &url, bool syncCollection)
{
    m_book = url;
    // Without the final slash, a.vcf resolved against /book would become /a.vcf, and HrefFor would
    // glue the UID onto the book's name.
    if (!m_book.path().endsWith(QLatin1Char('/')))
        m_book.setPath(m_book.path() + QLatin1Char('/'));
    m_syncCollection = syncCollection;
}

std::optional<std::vector<RemoteEntry>> CardDavClient::List(QString *error)
{
    std::optional<DavMultiStatus> listed;
    if (m_syncCollection) {
        QString ignored; // a server that offers the report and then fails it is listed instead
        // No sync token is given, so the report covers the whole book, and the token it returns is
        // not kept.
        listed = MultiStatus("REPORT", m_book, 1, SyncCollectionBody(QString()), &ignored);
    }
    if (!listed)
        listed = MultiStatus("PROPFIND", m_book, 1, PropfindETagsBody(), error);
    if (!listed)
        return std::nullopt;
    const QString self = m_book.path(QUrl::FullyDecoded);
    std::vector<RemoteEntry> entries;
    for (const DavEntry &entry : listed->Entries) {
        const QString key = HrefKey(m_book, entry.Href);
        // Drops the book's own entry, subcollections, members reported as removed, and entries
        // without an ETag, for which no If-Match could be built later.
        if (key == self || entry.IsCollection || entry.Status == 404 || entry.ETag.isEmpty())
            continue;
        entries.push_back({key, entry.ETag});
    }
    return entries;
}

std::optional<RemoteContact> CardDavClient::Get(const QString &href, QString *error)
{
    const QUrl url = Resolve(href);
    const Answer answer = Send("GET", url, {}, {{"Accept", "text/vcard"}}, m_bounds.MaxContactBytes);
    const QString shown = url.toDisplayString(QUrl::RemoveUserInfo);
    if (!answer.Error.isEmpty()) {
        *error = answer.Error;
        return std::nullopt;
    }
    if (answer.Status != 200) {
        *error = tr("%1: the server answered %2.").arg(shown).arg(answer.Status);
        return std::nullopt;
    }
    // The name goes back as the same decoded key List gives, so the two can be compared.
    return RemoteContact{HrefKey(m_book, href), answer.ETag, answer.Body};
}

namespace {

// Error is tested first because Status is 0 then. A 2xx answer falls through and keeps the default
// Done; the ETag may be empty even so.
DavOutcome OutcomeOf(const CardDavClient::Answer &answer, const QUrl &url)
{
    DavOutcome out;
    if (!answer.Error.isEmpty()) {
        out.What = DavOutcome::Kind::Failed;
        out.Error = answer.Error;
    } else if (answer.Status == 412) {
        out.What = DavOutcome::Kind::Changed;
    } else if (answer.Status == 404) {
        out.What = DavOutcome::Kind::Gone;
        out.Error = CardDavClient::tr("%1 is no longer on the server.").arg(url.toDisplayString(QUrl::RemoveUserInfo));
    } else if (answer.Status < 200 || answer.Status >= 300) {
        out.What = DavOutcome::Kind::Failed;
        out.Error = CardDavClient::tr("%1: the server answered %2.")
                        .arg(url.toDisplayString(QUrl::RemoveUserInfo))
                        .arg(answer.Status);
    }
    out.ETag = answer.ETag;
    return out;
}

} // namespace

DavOutcome CardDavClient::Put(const QString &href, const QByteArray &vcard, const QByteArray &ifMatch)
{
    const QUrl url = Resolve(href);
    QList<QPair<QByteArray, QByteArray>> headers{{"Content-Type", "text/vcard; charset=utf-8"}};
    // With If-None-Match a contact that already exists makes the server answer 412, which comes
    // back as Changed.
    if (ifMatch.isEmpty())
        headers.append(qMakePair(QByteArray("If-None-Match"), QByteArray("*")));
    else
        headers.append(qMakePair(QByteArray("If-Match"), ifMatch));
    return OutcomeOf(Send("PUT", url, vcard, headers, 1024 * 1024), url);
}

DavOutcome CardDavClient::Remove(const QString &href, const QByteArray &ifMatch)
{
    const QUrl url = Resolve(href);
    QList<QPair<QByteArray, QByteArray>> headers;
    // Unlike in Put, an empty ifMatch sends no condition at all, so the contact is deleted
    // whatever its version.
    if (!ifMatch.isEmpty())
        headers.append(qMakePair(QByteArray("If-Match"), ifMatch));
    return OutcomeOf(Send("DELETE", url, {}, headers, 1024 * 1024), url);
}

QString CardDavClient::HrefFor(const QString &uid) const
{
    // For the book /book/ and the UID 42 this gives /book/42.vcf, decoded like the keys from List.
    return m_book.path(QUrl::FullyDecoded) + uid + QStringLiteral(".vcf");
}

} // namespace oq
