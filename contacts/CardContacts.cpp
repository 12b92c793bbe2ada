#include "contacts/CardContacts.h"

#include "card/LinkTarget.h"
#include "card/TextMetrics.h"
#include "platform/ShortString.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <QCoreApplication>

namespace oq {

namespace {

QString WithoutScheme(QString url)
{
    for (const char *scheme : {"http://", "https://"})
        if (url.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return url.mid(int(qstrlen(scheme)));
    return url;
}

} // namespace

QStringList ContactPlaceholders()
{
    return {QStringLiteral("{FN}"),       QStringLiteral("{N.given}"),  QStringLiteral("{N.family}"),
            QStringLiteral("{ORG}"),      QStringLiteral("{TITLE}"),    QStringLiteral("{ROLE}"),
            QStringLiteral("{TEL}"),      QStringLiteral("{TEL.work}"), QStringLiteral("{TEL.cell}"),
            QStringLiteral("{EMAIL}"),    QStringLiteral("{URL}"),      QStringLiteral("{ADR}"),
            QStringLiteral("{NOTE}")};
}

namespace {

QString FieldValue(const QString &name, const Contact &c)
{
    if (name == QLatin1String("FN")) return c.DisplayName();
    if (name == QLatin1String("N.given")) return c.Given;
    if (name == QLatin1String("N.family")) return c.Family;
    if (name == QLatin1String("ORG")) return c.Org;
    if (name == QLatin1String("TITLE")) return c.Title;
    if (name == QLatin1String("ROLE")) return c.Role;
    if (name == QLatin1String("TEL")) return c.Phone();
    if (name == QLatin1String("TEL.work")) return c.Phone(QStringLiteral("work"));
    if (name == QLatin1String("TEL.cell")) return c.Phone(QStringLiteral("cell"));
    if (name == QLatin1String("EMAIL")) return c.Emails.value(0);
    if (name == QLatin1String("URL")) return c.Urls.value(0);
    if (name == QLatin1String("ADR")) return c.AddressLine();
    if (name == QLatin1String("NOTE")) return c.Notes.join(QStringLiteral("\r\n"));
    return {};
}

const QRegularExpression &PlaceholderPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("\\{(FN|N\\.given|N\\.family|ORG|TITLE|ROLE|TEL|TEL\\.work|TEL\\.cell|EMAIL|URL|ADR|NOTE)\\}"));
    return pattern;
}

} // namespace

QString FillPlaceholders(const QString &caption, const Contact &contact)
{
    QString out;
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = PlaceholderPattern().globalMatch(caption);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += caption.mid(last, match.capturedStart() - last);
        // An "&" in a field is text, not an access key.
        out += CaptionOfTyped(FieldValue(match.captured(1), contact));
        last = match.capturedEnd();
    }
    out += caption.mid(last);
    return out;
}

ContactCard MakeContactCard(const CardModel &templateCard, const Contact &contact)
{
    ContactCard made;
    made.Card = templateCard;
    CardModel &card = made.Card;

    auto refuse = [&made](const QString &what, const QString &text) {
        const QString bad = Unrepresentable(text);
        if (!bad.isEmpty())
            made.Problems.append(QCoreApplication::translate("CardContacts", "%1 holds characters a card cannot hold: %2").arg(what, bad));
        return !bad.isEmpty();
    };

    for (int index = card.BaseIndex(); index < card.BaseIndex() + card.ObjectCount(); ++index) {
        CardObject &object = card.Object(index);
        if (!object.IsText())
            continue;
        const QString caption = ToQString(object.Caption);
        const QString filled = FillPlaceholders(caption, contact);
        if (filled == caption)
            continue;
        if (refuse(QCoreApplication::translate("CardContacts", "The text \"%1\"").arg(caption), filled))
            continue;
        object.Caption = CutShort(FromQString(filled));
        const QString trimmed = caption.trimmed();
        if (trimmed == QLatin1String("{EMAIL}")) {
            const QString address = contact.Emails.value(0).trimmed();
            object.Tag = address.isEmpty() ? LinkNone : LinkEmail;
            object.Hint = address.isEmpty() ? QByteArray() : CutShort("mailto:" + FromQString(address));
            refuse(QCoreApplication::translate("CardContacts", "The e-mail address"), address);
        } else if (trimmed == QLatin1String("{URL}")) {
            // The link keeps the address's scheme; one without a scheme is an http address.
            const QString url = contact.Urls.value(0).trimmed();
            const QString address = WithoutScheme(url);
            object.Tag = address.isEmpty() ? LinkNone : LinkWWW;
            object.Hint = address.isEmpty() ? QByteArray() : CutShort(WebLinkText(url));
            refuse(QCoreApplication::translate("CardContacts", "The web address"), address);
        }
        if (object.AutoSize)
            card.AutoSizeObject(index);
    }

    QString given = contact.Given.trimmed();
    QString family = contact.Family.trimmed();
    if (given.isEmpty() && family.isEmpty()) {
        const QString fn = contact.Formatted.simplified();
        const qsizetype space = fn.lastIndexOf(QLatin1Char(' '));
        given = space < 0 ? QString() : fn.left(space);
        family = space < 0 ? fn : fn.mid(space + 1);
    }
    const QString org = contact.Org.trimmed();
    refuse(QCoreApplication::translate("CardContacts", "The first name"), given);
    refuse(QCoreApplication::translate("CardContacts", "The last name"), family);
    refuse(QCoreApplication::translate("CardContacts", "The affiliation"), org);
    made.Names = CardNames{ShortFromQString(given), ShortFromQString(family), ShortFromQString(org)};
    made.Ok = made.Problems.isEmpty();
    return made;
}

QString ContactCardFileName(const QDir &folder, const Contact &contact, const QStringList &taken)
{
    QString stem = QStringList{contact.Family.trimmed(), contact.Given.trimmed()}.join(QLatin1Char(' ')).simplified();
    if (stem.isEmpty())
        stem = contact.Formatted.simplified();
    if (stem.isEmpty())
        stem = contact.Org.simplified();
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    stem.replace(unsafe, QStringLiteral("_"));
    while (stem.startsWith(QLatin1Char('.')))
        stem.remove(0, 1);
    stem = stem.left(100).trimmed();
    if (stem.isEmpty())
        stem = QStringLiteral("Contact");
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? stem + QLatin1String(".oqc")
                                    : QStringLiteral("%1 (%2).oqc").arg(stem).arg(n);
        const QString path = folder.filePath(name);
        if (!QFileInfo::exists(path) && !taken.contains(path, Qt::CaseInsensitive)
            && !taken.contains(name, Qt::CaseInsensitive))
            return path;
    }
}

} // namespace oq
