/*
 * Turns a card object's stored link text into what the desktop opens and into the row the dialogs
 * edit. LinkToOpen and DocumentUrl decide and shape the target; LinkFields::Of splits a stored
 * text into type, preface and address, and Hint joins them again. ChooseLinkType and
 * EditLinkAddress change no object: they take the row as it stands and return the new row with the
 * font and focus changes that follow, for the caller to apply.
 */
#include "card/LinkTarget.h"

#include "platform/ShortString.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace oq {

std::optional<QString> LinkToOpen(const CardObject &o)
{
    const bool web = o.Tag == LinkWWW && o.Hint.startsWith("http://");
    const bool mail = o.Tag == LinkEmail && o.Hint.startsWith("mailto:");
    if (!web && !mail)
        return std::nullopt;
    return ToQString(o.Hint.left(ShortStringMax));
}

namespace {

QUrl HarmlessMail(const QUrl &url)
{
    QUrl kept(url);
    kept.setFragment(QString());
    QUrlQuery fields;
    const QUrlQuery given(url);
    // Values are copied still percent-encoded, so an encoded "&" inside a subject stays part of
    // its value and does not begin a new field.
    for (const auto &[key, value] : given.queryItems(QUrl::FullyEncoded)) {
        // The name is compared decoded, so "%61ttach" is "attach" too.
        const QString name = QUrl::fromPercentEncoding(key.toLatin1()).toLower();
        if (name == QLatin1String("subject") || name == QLatin1String("body") || name == QLatin1String("cc")
            || name == QLatin1String("bcc"))
            fields.addQueryItem(name, value);
    }
    kept.setQuery(fields.isEmpty() ? QString() : fields.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return kept;
}

} // namespace

QUrl DocumentUrl(const QString &document)
{
    // Two or more characters must stand before the colon, so "C:/a.txt" is a local file and not an
    // address with the scheme "C".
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

QString LinkAddress(const CardObject &object)
{
    const QByteArray preface = LinkPreface(object.Tag);
    if (preface.isEmpty())
        return {};
    return ToQString(object.Hint.mid(preface.size()).left(ShortStringMax));
}

QByteArray LinkFields::Hint() const
{
    return FromQString(Preface + Address);
}

LinkFields LinkFields::Of(const CardObject &object)
{
    const int type = object.Tag >= LinkNone && object.Tag <= LinkEmail ? object.Tag : -1;
    return LinkFields{type, ToQString(LinkPreface(object.Tag)), LinkAddress(object)};
}

LinkStep ChooseLinkType(const LinkFields &now, int chosen, bool hadLink)
{
    LinkStep step;
    // A negative index, as a list gives when nothing is chosen, counts as no link.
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
    } else if (now.Type <= LinkNone) {
        // An unknown type (-1) comes here as well as no link; an e-mail link keeps its type.
        step.Fields.Type = LinkWWW;
        step.Fields.Preface = ToQString(LinkPreface(LinkWWW));
        step.Font = LinkFont::Link;
    }
    return step;
}

} // namespace oq
