/*
 * Reads the link a card object stores (type in Tag, text in Hint) for display and opening, and
 * turns the edited link row back into such text. Opening, display, preface and address all start
 * from LinkTextOf, so they agree on which text is the link. For editing, LinkFields::Of fills the
 * row, ChooseLinkType and EditLinkAddress return the row's next state without touching an object,
 * and LinkFields::Hint joins the row into link text. DocumentUrl stands apart: it sorts addresses
 * from local files and cuts mail addresses down to a fixed set of fields.
 */
#include "card/LinkTarget.h"

#include "platform/ShortString.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace oq {

namespace {

bool StartsWithFolded(QByteArrayView text, QByteArrayView start)
{
    // The size test has to come first, since first() requires that many bytes to be there.
    return text.size() >= start.size() && text.first(start.size()).compare(start, Qt::CaseInsensitive) == 0;
}

// The web scheme a text begins with ("http://" or "https://", in any case), empty for none.
QByteArrayView WebScheme(QByteArrayView text)
{
    // The result is a view into text, in the case it was typed: its length tells callers how much
    // to skip, and text must outlive it.
    for (QByteArrayView scheme : {QByteArrayView("https://"), QByteArrayView("http://")})
        if (StartsWithFolded(text, scheme))
            return text.first(scheme.size());
    return {};
}

// The scheme an address typed into the link row begins with, when it is its link type's own.
QByteArrayView TypedScheme(int type, QByteArrayView address)
{
    if (type == LinkWWW)
        return WebScheme(address);
    if (type == LinkEmail && StartsWithFolded(address, "mailto:"))
        return address.first(7);
    return {};
}

} // namespace

QByteArray LinkTextOf(const CardObject &o)
{
    // An address typed with its scheme was once stored behind the preface ("http://https://..."):
    // the address typed is the link.
    if (o.Tag == LinkWWW && o.Hint.startsWith("http://") && !WebScheme(QByteArrayView(o.Hint).sliced(7)).isEmpty())
        return o.Hint.mid(7);
    if (o.Tag == LinkEmail && o.Hint.startsWith("mailto:") &&
        StartsWithFolded(QByteArrayView(o.Hint).sliced(7), "mailto:"))
        return o.Hint.mid(7);
    return o.Hint;
}

std::optional<QString> LinkToOpen(const CardObject &o)
{
    const QByteArray link = LinkTextOf(o);
    // Type and scheme must agree: a "mailto:" text on a LinkWWW object opens nothing.
    const bool web = o.Tag == LinkWWW && (link.startsWith("http://") || link.startsWith("https://"));
    const bool mail = o.Tag == LinkEmail && link.startsWith("mailto:");
    if (!web && !mail)
        return std::nullopt;
    return ToQString(link.left(ShortStringMax));
}

namespace {

QUrl HarmlessMail(const QUrl &url)
{
    QUrl kept(url);
    kept.setFragment(QString());
    QUrlQuery fields;
    const QUrlQuery given(url);
    for (const auto &[key, value] : given.queryItems(QUrl::FullyEncoded)) {
        // The name is compared decoded, so "%61ttach" is "attach" too.
        const QString name = QUrl::fromPercentEncoding(key.toLatin1()).toLower();
        if (name == QLatin1String("subject") || name == QLatin1String("body") || name == QLatin1String("cc") ||
            name == QLatin1String("bcc"))
            fields.addQueryItem(name, value);
    }
    // A null string removes the query together with its "?", where an empty one would leave the
    // mark. The values are still percent-encoded from the input, hence StrictMode.
    kept.setQuery(fields.isEmpty() ? QString() : fields.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return kept;
}

} // namespace

QUrl DocumentUrl(const QString &document)
{
    // At least two characters must stand before the colon, so a drive letter as in "C:/a.oqc" is
    // taken for a local file.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (!scheme.match(document).hasMatch())
        return QUrl::fromLocalFile(document);
    const QUrl url(document, QUrl::TolerantMode);
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0)
        return HarmlessMail(url);
    return url;
}

QByteArray LinkPreface(std::int32_t linkType)
{
    switch (linkType) {
    case LinkWWW: return QByteArrayLiteral("http://");
    case LinkEmail: return QByteArrayLiteral("mailto:");
    default: return {};
    }
}

QString LinkText(const CardObject &object)
{
    if (object.Tag == LinkNone || object.Hint.isEmpty())
        return {};
    return ToQString(LinkTextOf(object));
}

QByteArray WebLinkText(const QString &address)
{
    // This copy must stay alive and unchanged while scheme, a view into it, is in use.
    const QByteArray text = FromQString(address);
    const QByteArrayView scheme = WebScheme(text);
    if (scheme.isEmpty())
        return "http://" + text;
    return scheme.toByteArray().toLower() + text.mid(scheme.size());
}

QString WithoutWebScheme(const QString &address)
{
    for (const char *scheme : {"http://", "https://"})
        if (address.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return address.mid(int(qstrlen(scheme)));
    return address;
}

QByteArray LinkPrefaceOf(const CardObject &object)
{
    if (object.Tag == LinkWWW && LinkTextOf(object).startsWith("https://"))
        return QByteArrayLiteral("https://");
    return LinkPreface(object.Tag);
}

QString LinkAddress(const CardObject &object)
{
    const QByteArray preface = LinkPrefaceOf(object);
    if (preface.isEmpty())
        return {};
    return ToQString(LinkTextOf(object).mid(preface.size()).left(ShortStringMax));
}

QByteArray LinkFields::Hint() const
{
    // An address typed whole is the link as typed, its scheme in lower case.
    const QByteArray address = FromQString(Address);
    const QByteArrayView scheme = TypedScheme(Type, address);
    if (!scheme.isEmpty())
        return scheme.toByteArray().toLower() + address.mid(scheme.size());
    return FromQString(Preface) + address;
}

LinkFields LinkFields::Of(const CardObject &object)
{
    // The range test relies on the link types being consecutive from LinkNone to LinkEmail.
    const int type = object.Tag >= LinkNone && object.Tag <= LinkEmail ? object.Tag : -1;
    return LinkFields{type, ToQString(LinkPrefaceOf(object)), LinkAddress(object)};
}

LinkStep ChooseLinkType(const LinkFields &now, int chosen, bool hadLink)
{
    LinkStep step;
    // A negative index, as a list with nothing selected has, counts as 0.
    const int type = std::max(0, chosen);
    step.Fields.Type = type;
    if (type != LinkNone) {
        step.Fields.Preface = ToQString(LinkPreface(type));
        step.Fields.Address = now.Address;
        step.FocusAddress = true;
    }
    if (type == LinkNone && hadLink)
        step.Font = LinkFont::Text;
    else if (type != LinkNone && !hadLink)
        step.Font = LinkFont::Link;
    return step;
}

LinkStep EditLinkAddress(const LinkFields &now)
{
    LinkStep step{now};
    if (now.Address.isEmpty()) {
        step.Fields.Type = LinkNone;
        step.Fields.Preface.clear();
        step.Font = LinkFont::Text;
        return step;
    }
    if (now.Type <= LinkNone) {
        step.Fields.Type = LinkWWW;
        step.Fields.Preface = ToQString(LinkPreface(LinkWWW));
        step.Font = LinkFont::Link;
    }
    // A scheme typed (or pasted) before the address moves into the preface once something
    // follows it, so the row shows the link as it will be stored.
    const QByteArray typed = FromQString(step.Fields.Address);
    const QByteArrayView scheme = TypedScheme(step.Fields.Type, typed);
    if (!scheme.isEmpty() && typed.size() > scheme.size()) {
        step.Fields.Preface = QString::fromLatin1(scheme.toByteArray().toLower());
        step.Fields.Address = step.Fields.Address.mid(scheme.size());
    }
    return step;
}

} // namespace oq
