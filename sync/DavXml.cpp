/*
 * Reads WebDAV multistatus answers into DavEntry records and writes the XML bodies of the requests
 * that ask for them. The reader is one pass over the stream with a small state that follows the
 * nesting response, propstat, prop; properties gather in a scratch entry and are merged into the
 * response's entry only when their propstat reports success. Any refusal goes through one exit
 * that drops all entries, so a caller sees either a complete list or an error. The request
 * builders at the end share the two namespace constants with the reader.
 */
#include "sync/DavXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>
#include <optional>

namespace oq {

namespace {

const QString DavNs = QStringLiteral("DAV:");
const QString CardNs = QStringLiteral("urn:ietf:params:xml:ns:carddav");

// Compares the namespace URI and the local name, never the prefix, so a server may write d:href,
// D:href or a default namespace.
bool Is(const QXmlStreamReader &xml, const QString &ns, const char *name)
{
    return xml.namespaceUri() == ns && xml.name() == QLatin1String(name);
}

int StatusOf(const QString &line)
{
    // "HTTP/1.1 200 OK"
    const QStringList parts = line.simplified().split(QLatin1Char(' '));
    // For the line above, parts holds HTTP/1.1, 200 and OK, giving 200. A line with a single word
    // or a second word that is no number gives 0, which no success test accepts.
    return parts.size() >= 2 ? parts.at(1).toInt() : 0;
}

} // namespace

// Each handler below consumes its element through the end tag, either by reading its text or by
// skipping it. The main loop therefore meets only the end tags of prop, propstat, response and the
// root, and a new handler must keep to this or the state goes wrong.
DavMultiStatus DavXml::ReadMultiStatus(const QByteArray &document, const DavLimits &limits)
{
    DavMultiStatus out;
    QXmlStreamReader xml(document);
    // Entities beyond the five XML predefines can only come from a DTD; with the DTD refused,
    // an undeclared one stops the reader as an error.
    auto fail = [&](const QString &why) {
        // Entries read so far are dropped, so a partial listing cannot be taken for the whole
        // book, where missing contacts would look deleted.
        out.Entries.clear();
        out.Error = why;
        return out;
    };
    enum class In { Nothing, Response, Propstat, Prop };
    In where = In::Nothing;
    DavEntry entry;
    DavEntry propstat; // the properties of the propstat being read, kept when its status is 2xx
    // 0 stands for no status seen, so a propstat without one is not merged.
    int propstatStatus = 0;
    bool multistatus = false;
    QStringList path; // open element names below the prop, for the nested hrefs
    auto text = [&]() -> std::optional<QString> {
        // Text inside child elements is joined in; without that flag a child element would be an
        // error. The length is checked after the element was read and counts UTF-16 units, not
        // bytes.
        QString value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (value.size() > limits.MaxText)
            return std::nullopt;
        return value;
    };
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return fail(tr("The server's answer declares entities; it is refused."));
        if (token == QXmlStreamReader::StartElement) {
            // The first element must be the multistatus root; a web page in well-formed XML, say,
            // is turned away here.
            if (!multistatus) {
                if (!Is(xml, DavNs, "multistatus"))
                    return fail(tr("The server's answer is not a WebDAV multistatus."));
                multistatus = true;
                continue;
            }
            if (where == In::Nothing) {
                if (Is(xml, DavNs, "response")) {
                    // Checked before the new entry starts, so exactly MaxEntries responses are
                    // accepted and the next one is refused.
                    if (int(out.Entries.size()) >= limits.MaxEntries)
                        return fail(tr("The server's answer lists more than %1 entries.").arg(limits.MaxEntries));
                    where = In::Response;
                    entry = DavEntry();
                } else if (Is(xml, DavNs, "sync-token")) {
                    const auto value = text();
                    if (!value)
                        return fail(tr("The server's answer holds a text that is too long."));
                    out.SyncToken = value->trimmed();
                } else {
                    // Skipping the whole subtree keeps a response or href nested in an unknown
                    // element from being taken for a real one.
                    xml.skipCurrentElement();
                }
            } else if (where == In::Response) {
                if (Is(xml, DavNs, "href")) {
                    const auto value = text();
                    if (!value)
                        return fail(tr("The server's answer holds a text that is too long."));
                    entry.Href = value->trimmed();
                } else if (Is(xml, DavNs, "status")) {
                    // This is the status of the response as a whole, as a sync report uses for a
                    // removed member; the status inside a propstat is kept apart.
                    entry.Status = StatusOf(xml.readElementText());
                } else if (Is(xml, DavNs, "propstat")) {
                    where = In::Propstat;
                    // Starts clean for each propstat, so properties from a group that failed
                    // cannot leak into the next one.
                    propstat = DavEntry();
                    propstatStatus = 0;
                } else {
                    xml.skipCurrentElement();
                }
            } else if (where == In::Propstat) {
                if (Is(xml, DavNs, "status")) {
                    propstatStatus = StatusOf(xml.readElementText());
                } else if (Is(xml, DavNs, "prop")) {
                    where = In::Prop;
                } else {
                    xml.skipCurrentElement();
                }
            } else if (where == In::Prop) {
                if (Is(xml, DavNs, "getetag")) {
                    const auto value = text();
                    if (!value)
                        return fail(tr("The server's answer holds a text that is too long."));
                    // Only the surrounding white space goes. The quotes and any W/ prefix stay,
                    // because the value is sent back as it is in If-Match.
                    propstat.ETag = value->trimmed().toUtf8();
                } else if (Is(xml, CardNs, "address-data")) {
                    const auto value = text();
                    if (!value)
                        return fail(tr("The server's answer holds a text that is too long."));
                    // Not trimmed, unlike the other texts: this is the contact's own content.
                    propstat.AddressData = value->toUtf8();
                } else if (Is(xml, DavNs, "displayname")) {
                    const auto value = text();
                    if (!value)
                        return fail(tr("The server's answer holds a text that is too long."));
                    propstat.DisplayName = value->trimmed();
                } else if (Is(xml, DavNs, "resourcetype")) {
                    while (xml.readNextStartElement()) {
                        if (Is(xml, DavNs, "collection"))
                            propstat.IsCollection = true;
                        else if (Is(xml, CardNs, "addressbook"))
                            propstat.IsAddressBook = true;
                        // Closes the child just looked at, so the next readNextStartElement moves
                        // to its sibling and not into it. The loop ends on the end tag of
                        // resourcetype.
                        xml.skipCurrentElement();
                    }
                } else if (Is(xml, DavNs, "current-user-principal") || Is(xml, CardNs, "addressbook-home-set")) {
                    // Both properties wrap their hrefs in the same way. Which one it is must be
                    // noted now, since the reader moves on to the children below.
                    const bool principal = Is(xml, DavNs, "current-user-principal");
                    while (xml.readNextStartElement()) {
                        if (Is(xml, DavNs, "href")) {
                            const auto value = text();
                            if (!value)
                                return fail(tr("The server's answer holds a text that is too long."));
                            // A later principal replaces an earlier one. Home sets are collected
                            // up to 64 for each propstat, and further ones are dropped without an
                            // error.
                            if (principal)
                                propstat.PrincipalHref = value->trimmed();
                            else if (propstat.HomeSetHrefs.size() < 64)
                                propstat.HomeSetHrefs << value->trimmed();
                        } else {
                            xml.skipCurrentElement();
                        }
                    }
                } else if (Is(xml, DavNs, "supported-report-set")) {
                    // <supported-report><report><sync-collection/></report></supported-report>…
                    int depth = 1;
                    // Looks for sync-collection at any depth. The count starts at 1 for
                    // supported-report-set itself, rises to 4 inside the nesting shown above, and
                    // reaches 0 at the outer end tag. The atEnd test stops the loop when the
                    // document breaks off.
                    while (depth > 0 && !xml.atEnd()) {
                        const auto inner = xml.readNext();
                        if (inner == QXmlStreamReader::StartElement) {
                            ++depth;
                            if (Is(xml, DavNs, "sync-collection"))
                                propstat.OffersSyncCollection = true;
                        } else if (inner == QXmlStreamReader::EndElement) {
                            --depth;
                        }
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (where == In::Prop && Is(xml, DavNs, "prop")) {
                where = In::Propstat;
            } else if (where == In::Propstat && Is(xml, DavNs, "propstat")) {
                // Servers group properties by status, so an answer may hold a 200 group with the
                // ETag and a 404 group naming what the resource lacks. Only the 2xx groups count.
                if (propstatStatus >= 200 && propstatStatus < 300) {
                    // Several successful groups may belong to one response. Empty values do not
                    // overwrite what an earlier group gave, and the flags can only be switched on.
                    if (!propstat.ETag.isEmpty())
                        entry.ETag = propstat.ETag;
                    if (!propstat.AddressData.isEmpty())
                        entry.AddressData = propstat.AddressData;
                    if (!propstat.DisplayName.isEmpty())
                        entry.DisplayName = propstat.DisplayName;
                    entry.IsAddressBook |= propstat.IsAddressBook;
                    entry.IsCollection |= propstat.IsCollection;
                    if (!propstat.PrincipalHref.isEmpty())
                        entry.PrincipalHref = propstat.PrincipalHref;
                    entry.HomeSetHrefs << propstat.HomeSetHrefs;
                    entry.OffersSyncCollection |= propstat.OffersSyncCollection;
                }
                where = In::Response;
            } else if (where == In::Response && Is(xml, DavNs, "response")) {
                // Kept whatever its own status, even 404; List filters those out.
                out.Entries.push_back(entry);
                where = In::Nothing;
            }
        }
    }
    // atEnd is also true after an error, so a broken or cut-off answer leaves the loop normally
    // and has to be caught here.
    if (xml.hasError())
        return fail(tr("The server's answer is not well-formed XML (line %1: %2).")
                        .arg(xml.lineNumber())
                        .arg(xml.errorString()));
    if (!multistatus)
        return fail(tr("The server's answer is not a WebDAV multistatus."));
    return out;
}

namespace {

// Builds a PROPFIND body around the properties that the callback writes. The callback must close
// each element it opens, or the two end calls below would close the wrong ones.
QByteArray Propfind(const std::function<void(QXmlStreamWriter &)> &props)
{
    QByteArray body;
    QXmlStreamWriter xml(&body);
    xml.writeStartDocument();
    // Declared before any element is open, so both namespaces land on the root with these
    // prefixes.
    xml.writeNamespace(DavNs, QStringLiteral("d"));
    xml.writeNamespace(CardNs, QStringLiteral("c"));
    xml.writeStartElement(DavNs, QStringLiteral("propfind"));
    xml.writeStartElement(DavNs, QStringLiteral("prop"));
    props(xml);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return body;
}

} // namespace

// What Discover needs from its first requests: where the principal and the homes are, and by the
// resource type whether the address is already a book.
QByteArray PropfindDiscoveryBody()
{
    return Propfind([](QXmlStreamWriter &xml) {
        xml.writeEmptyElement(DavNs, QStringLiteral("current-user-principal"));
        xml.writeEmptyElement(CardNs, QStringLiteral("addressbook-home-set"));
        xml.writeEmptyElement(DavNs, QStringLiteral("resourcetype"));
    });
}

// Asked of each home at depth 1. The report set decides whether List later tries the sync report
// before a plain listing.
QByteArray PropfindAddressBooksBody()
{
    return Propfind([](QXmlStreamWriter &xml) {
        xml.writeEmptyElement(DavNs, QStringLiteral("resourcetype"));
        xml.writeEmptyElement(DavNs, QStringLiteral("displayname"));
        xml.writeEmptyElement(DavNs, QStringLiteral("supported-report-set"));
    });
}

// The resource type is asked along with the ETag so that List can tell subcollections, which may
// have ETags too, from contacts.
QByteArray PropfindETagsBody()
{
    return Propfind([](QXmlStreamWriter &xml) {
        xml.writeEmptyElement(DavNs, QStringLiteral("getetag"));
        xml.writeEmptyElement(DavNs, QStringLiteral("resourcetype"));
    });
}

// An empty token asks for the full state of the collection; a token from an earlier answer asks
// for the changes since then.
QByteArray SyncCollectionBody(const QString &token)
{
    QByteArray body;
    QXmlStreamWriter xml(&body);
    xml.writeStartDocument();
    xml.writeNamespace(DavNs, QStringLiteral("d"));
    xml.writeStartElement(DavNs, QStringLiteral("sync-collection"));
    xml.writeTextElement(DavNs, QStringLiteral("sync-token"), token);
    // Level 1 limits the report to direct members of the collection.
    xml.writeTextElement(DavNs, QStringLiteral("sync-level"), QStringLiteral("1"));
    xml.writeStartElement(DavNs, QStringLiteral("prop"));
    xml.writeEmptyElement(DavNs, QStringLiteral("getetag"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return body;
}

// Asks for the ETag and vCard of many contacts in one request. An empty list gives a body without
// any href.
QByteArray MultigetBody(const QStringList &hrefs)
{
    QByteArray body;
    QXmlStreamWriter xml(&body);
    xml.writeStartDocument();
    xml.writeNamespace(DavNs, QStringLiteral("d"));
    xml.writeNamespace(CardNs, QStringLiteral("c"));
    xml.writeStartElement(CardNs, QStringLiteral("addressbook-multiget"));
    xml.writeStartElement(DavNs, QStringLiteral("prop"));
    xml.writeEmptyElement(DavNs, QStringLiteral("getetag"));
    xml.writeEmptyElement(CardNs, QStringLiteral("address-data"));
    xml.writeEndElement();
    // writeTextElement escapes the href for XML, so an ampersand in a path is fine;
    // percent-encoding is left to the caller.
    for (const QString &href : hrefs)
        xml.writeTextElement(DavNs, QStringLiteral("href"), href);
    xml.writeEndElement();
    xml.writeEndDocument();
    return body;
}

} // namespace oq
