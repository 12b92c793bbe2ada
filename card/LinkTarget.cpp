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
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (!scheme.match(document).hasMatch())
        return QUrl::fromLocalFile(document);
    const QUrl url(document, QUrl::TolerantMode);
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0)
        return HarmlessMail(url);
    return url;
}

} // namespace oq
