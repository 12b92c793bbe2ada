/*
 * Turns a contacts file into a ContactList and answers simple questions about one Contact.
 * ReadContactsFile refuses a file that is missing, too large or cannot be opened, then reads it
 * whole, brings UTF-16 to UTF-8 and hands the bytes to ReadVCards or ReadCsvContacts. The parsers
 * know nothing of the path, so it is put before their problems at the end. The early returns write
 * the path into their own message and skip that step.
 */
#include "contacts/Contact.h"

#include "contacts/ContactReading.h"
#include "contacts/CsvContacts.h"
#include "contacts/VCard.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <new>

namespace oq {

QString Contact::DisplayName() const
{
    if (!Formatted.trimmed().isEmpty())
        return Formatted.trimmed();
    // A missing part leaves no stray blank: Given "Ada" with no Family gives "Ada".
    QStringList parts;
    for (const QString &part : {Given.trimmed(), Family.trimmed()})
        if (!part.isEmpty())
            parts.append(part);
    return parts.join(QLatin1Char(' '));
}

QString Contact::Phone(const QString &type) const
{
    // The order of Phones decides here, so a reader has to put the preferred number first.
    for (const ContactPhone &phone : Phones)
        if (type.isEmpty() || phone.Type == type)
            return phone.Number;
    return {};
}

QString Contact::AddressLine() const
{
    QStringList parts;
    for (const QString &part : {Street, Locality, PostalCode})
        if (!part.trimmed().isEmpty())
            parts.append(part.simplified());
    return parts.join(QStringLiteral(", "));
}

bool Contact::IsEmpty() const
{
    // Region and Country are tested by themselves because AddressLine leaves them out.
    return DisplayName().isEmpty() && Org.trimmed().isEmpty() && Title.isEmpty() && Role.isEmpty() &&
        Phones.isEmpty() && Emails.isEmpty() && Urls.isEmpty() && AddressLine().isEmpty() && Region.isEmpty() &&
        Country.isEmpty() && Notes.isEmpty();
}

ContactList ReadContactsFile(const QString &path)
{
    ContactList list;
    QFile file(path);
    const QFileInfo info(path);
    if (!info.isFile()) {
        list.Problems.append(ContactReader::tr("%1: no such file").arg(path));
        return list;
    }
    const auto tooLarge = [&path] {
        return ContactReader::tr("%1: larger than a contacts file may be (%2 MB)")
            .arg(path)
            .arg(MaxContactFileBytes >> 20);
    };
    if (info.size() > MaxContactFileBytes) {
        list.Problems.append(tooLarge());
        return list;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        list.Problems.append(QStringLiteral("%1: %2").arg(path, file.errorString()));
        return list;
    }
    try {
        // One byte over the limit is asked for, so a file that grew after the size check is
        // refused instead of being silently cut.
        QByteArray bytes = file.read(MaxContactFileBytes + 1);
        if (bytes.size() > MaxContactFileBytes) {
            list.Problems.append(tooLarge());
            return list;
        }
        // Windows programs export "Unicode" text as UTF-16 with a byte order mark.
        const bool littleEndian = bytes.startsWith("\xFF\xFE");
        if (littleEndian || bytes.startsWith("\xFE\xFF")) {
            QStringDecoder decoder(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
            const QString text = decoder.decode(bytes);
            bytes = text.toUtf8();
        }
        QByteArray head = bytes.left(64).trimmed();
        if (head.startsWith("\xEF\xBB\xBF"))
            head = head.mid(3).trimmed();
        // Either sign is enough: text that begins a vCard is read as one even under a .csv name.
        const bool vcard = head.toUpper().startsWith("BEGIN:VCARD") ||
            path.endsWith(QLatin1String(".vcf"), Qt::CaseInsensitive) ||
            path.endsWith(QLatin1String(".vcard"), Qt::CaseInsensitive);
        list = vcard ? ReadVCards(bytes) : ReadCsvContacts(bytes);
    } catch (const std::bad_alloc &) {
        // Contacts read so far are dropped, so a half-read file does not pass for a whole one.
        list = ContactList{};
        list.Problems.append(ContactReader::tr("%1: there is not enough memory to read it").arg(path));
        return list;
    }
    for (QString &problem : list.Problems)
        problem = QStringLiteral("%1: %2").arg(path, problem);
    return list;
}

} // namespace oq
