#include "contacts/Contact.h"

#include "platform/ShortString.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace oq {

namespace {
// The translation context of the problems a contacts file can have.
class VCard {
    Q_DECLARE_TR_FUNCTIONS(VCard)
};
} // namespace

QString Contact::DisplayName() const
{
    if (!Formatted.trimmed().isEmpty())
        return Formatted.trimmed();
    QStringList parts;
    for (const QString &part : {Given.trimmed(), Family.trimmed()})
        if (!part.isEmpty())
            parts.append(part);
    return parts.join(QLatin1Char(' '));
}

QString Contact::Phone(const QString &type) const
{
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
    return DisplayName().isEmpty() && Org.trimmed().isEmpty() && Title.isEmpty() && Role.isEmpty()
           && Phones.isEmpty() && Emails.isEmpty() && Urls.isEmpty() && AddressLine().isEmpty()
           && Region.isEmpty() && Country.isEmpty() && Notes.isEmpty();
}

// ---- Writing --------------------------------------------------------------------------------

namespace {

// A text value with the characters vCard gives a meaning escaped; line breaks of any kind become
// "\n". Reading undoes this in Unescape.
QByteArray EscapeText(const QString &text)
{
    QByteArray out;
    const QByteArray utf8 = text.toUtf8();
    out.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        switch (c) {
        case '\\': out += "\\\\"; break;
        case ',': out += "\\,"; break;
        case ';': out += "\\;"; break;
        case '\r':
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n')
                ++i;
            out += "\\n";
            break;
        case '\n': out += "\\n"; break;
        default: out += c;
        }
    }
    return out;
}

// A value that is not free text (an address, a number): on one line, and a backslash escaped, as
// the reader undoes escapes in every value.
QByteArray PlainValue(const QString &text)
{
    return text.simplified().toUtf8().replace('\\', "\\\\");
}

// Folds a content line at 75 octets: every continuation line starts with one blank, which
// counts, and no UTF-8 character is split.
void AppendFolded(QByteArray &out, const QByteArray &line)
{
    qsizetype pos = 0;
    qsizetype room = 75;
    while (line.size() - pos > room) {
        qsizetype cut = pos + room;
        while (cut > pos && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        out += line.mid(pos, cut - pos);
        out += "\r\n ";
        pos = cut;
        room = 74;
    }
    out += line.mid(pos);
    out += "\r\n";
}

} // namespace

QByteArray WriteVCard(const Contact &contact, VCardVersion version)
{
    const bool v4 = version == VCardVersion::V4;
    QByteArray out;
    auto line = [&out](const QByteArray &text) { AppendFolded(out, text); };
    line("BEGIN:VCARD");
    line(v4 ? "VERSION:4.0" : "VERSION:3.0");
    line("FN:" + EscapeText(contact.DisplayName()));
    line("N:" + EscapeText(contact.Family) + ';' + EscapeText(contact.Given) + ";;;");
    if (!contact.Org.isEmpty())
        line("ORG:" + EscapeText(contact.Org));
    if (!contact.Title.isEmpty())
        line("TITLE:" + EscapeText(contact.Title));
    if (!contact.Role.isEmpty())
        line("ROLE:" + EscapeText(contact.Role));
    for (const ContactPhone &phone : contact.Phones) {
        QByteArray name = "TEL";
        if (v4)
            name += ";VALUE=text";
        if (!phone.Type.isEmpty())
            name += ";TYPE=" + (v4 ? phone.Type.toLower() : phone.Type.toUpper()).toLatin1();
        line(name + ':' + PlainValue(phone.Number));
    }
    for (const QString &email : contact.Emails)
        line((v4 ? "EMAIL:" : "EMAIL;TYPE=INTERNET:") + PlainValue(email));
    for (const QString &url : contact.Urls)
        line("URL:" + PlainValue(url));
    if (!contact.Street.isEmpty() || !contact.Locality.isEmpty() || !contact.Region.isEmpty()
        || !contact.PostalCode.isEmpty() || !contact.Country.isEmpty())
        line("ADR:;;" + EscapeText(contact.Street) + ';' + EscapeText(contact.Locality) + ';'
             + EscapeText(contact.Region) + ';' + EscapeText(contact.PostalCode) + ';'
             + EscapeText(contact.Country));
    // 4.0 keeps the printed address only as a parameter of ADR, which readers seldom show.
    if (!v4 && !contact.Label.isEmpty())
        line("LABEL:" + EscapeText(contact.Label));
    if (!contact.Notes.isEmpty())
        line("NOTE:" + EscapeText(contact.Notes.join(QLatin1Char('\n'))));
    line("END:VCARD");
    return out;
}

// ---- Reading --------------------------------------------------------------------------------

namespace {

struct Property {
    QByteArray Name;              // upper case, without its group
    QList<QByteArray> Types;      // TYPE values (and 2.1's bare parameters), lower case
    QByteArray Encoding;          // upper case
    QByteArray Charset;
    QByteArray Value;             // raw, as on the line (after unfolding)
};

// Text that should be UTF-8 and is not (an old export) is read as Windows-1252.
QString DecodeText(const QByteArray &bytes, const QByteArray &charset)
{
    if (!charset.isEmpty() && charset.compare("utf-8", Qt::CaseInsensitive) != 0) {
        if (charset.compare("windows-1252", Qt::CaseInsensitive) == 0
            || charset.compare("cp1252", Qt::CaseInsensitive) == 0)
            return ToQString(bytes);
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid()) {
            QString text = decoder.decode(bytes);
            if (!decoder.hasError())
                return text;
        }
    }
    if (QByteArrayView(bytes).isValidUtf8())
        return QString::fromUtf8(bytes);
    return ToQString(bytes);
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

QByteArray DecodeQuotedPrintable(const QByteArray &value)
{
    QByteArray out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '=' && i + 2 < value.size()) {
            const int hi = HexValue(value[i + 1]);
            const int lo = HexValue(value[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += char(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        if (c == '=' && i + 1 >= value.size())
            break; // a soft line break left at the end
        out += c;
    }
    return out;
}

// Splits a structured value at the separators that are not escaped, and undoes the escapes.
QStringList SplitComponents(const QString &value, QChar separator)
{
    QStringList parts;
    QString current;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value[++i];
            if (next == QLatin1Char('n') || next == QLatin1Char('N'))
                current += QLatin1Char('\n');
            else
                current += next;
        } else if (c == separator) {
            parts.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    parts.append(current);
    return parts;
}

QString Unescape(const QString &value)
{
    // A separator that cannot occur keeps the whole value as one component.
    return SplitComponents(value, QChar(0xFFFF)).join(QString());
}

// Finds the colon that ends the name and its parameters: one inside a quoted parameter value does
// not count.
qsizetype ValueStart(const QByteArray &line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i;
    }
    return -1;
}

std::optional<Property> ParseLine(const QByteArray &line)
{
    const qsizetype colon = ValueStart(line);
    if (colon <= 0)
        return std::nullopt;
    Property property;
    property.Value = line.mid(colon + 1);
    const QList<QByteArray> head = line.left(colon).split(';');
    QByteArray name = head.front().trimmed().toUpper();
    if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0)
        name = name.mid(dot + 1);
    property.Name = name;
    for (qsizetype i = 1; i < head.size(); ++i) {
        const QByteArray &parameter = head[i];
        const qsizetype eq = parameter.indexOf('=');
        const QByteArray key = (eq < 0 ? QByteArray() : parameter.left(eq)).trimmed().toUpper();
        QByteArray value = (eq < 0 ? parameter : parameter.mid(eq + 1)).trimmed();
        if (value.startsWith('"') && value.endsWith('"') && value.size() >= 2)
            value = value.mid(1, value.size() - 2);
        if (key.isEmpty() || key == "TYPE") {
            const QByteArray lower = value.toLower();
            if (lower == "quoted-printable")
                property.Encoding = "QUOTED-PRINTABLE";
            else
                for (const QByteArray &type : lower.split(','))
                    property.Types.append(type.trimmed());
        } else if (key == "ENCODING") {
            property.Encoding = value.toUpper();
        } else if (key == "CHARSET") {
            property.Charset = value;
        }
    }
    return property;
}

QString PhoneType(const QList<QByteArray> &types)
{
    for (const char *type : {"cell", "fax", "work", "home"})
        if (types.contains(type))
            return QString::fromLatin1(type);
    if (types.contains("mobile"))
        return QStringLiteral("cell");
    return {};
}

void Apply(Contact &contact, const Property &property)
{
    if (property.Encoding == "B" || property.Encoding == "BASE64")
        return; // pictures and keys: nothing a card takes from here
    QByteArray raw = property.Value;
    if (property.Encoding == "QUOTED-PRINTABLE" || property.Encoding == "QP")
        raw = DecodeQuotedPrintable(raw);
    const QString value = DecodeText(raw, property.Charset);
    const QByteArray &name = property.Name;
    if (name == "FN") {
        contact.Formatted = Unescape(value).trimmed();
    } else if (name == "N") {
        const QStringList parts = SplitComponents(value, QLatin1Char(';'));
        contact.Family = parts.value(0).trimmed();
        contact.Given = parts.value(1).trimmed();
    } else if (name == "ORG") {
        contact.Org = SplitComponents(value, QLatin1Char(';')).value(0).trimmed();
    } else if (name == "TITLE") {
        contact.Title = Unescape(value).trimmed();
    } else if (name == "ROLE") {
        contact.Role = Unescape(value).trimmed();
    } else if (name == "TEL") {
        QString number = Unescape(value).trimmed();
        if (number.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
            number = number.mid(4);
        if (!number.isEmpty())
            contact.Phones.append({PhoneType(property.Types), number});
    } else if (name == "EMAIL") {
        QString address = Unescape(value).trimmed();
        if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
            address = address.mid(7);
        if (!address.isEmpty())
            contact.Emails.append(address);
    } else if (name == "URL") {
        const QString url = Unescape(value).trimmed();
        if (!url.isEmpty())
            contact.Urls.append(url);
    } else if (name == "ADR") {
        // The first address is the one a card shows.
        if (contact.Street.isEmpty() && contact.Locality.isEmpty() && contact.PostalCode.isEmpty()) {
            const QStringList parts = SplitComponents(value, QLatin1Char(';'));
            contact.Street = parts.value(2).trimmed();
            contact.Locality = parts.value(3).trimmed();
            contact.Region = parts.value(4).trimmed();
            contact.PostalCode = parts.value(5).trimmed();
            contact.Country = parts.value(6).trimmed();
        }
    } else if (name == "NOTE") {
        const QString note = Unescape(value).trimmed();
        if (!note.isEmpty())
            contact.Notes.append(note);
    }
}

bool IsQuotedPrintableHead(const QByteArray &line)
{
    const qsizetype colon = ValueStart(line);
    return colon > 0 && line.left(colon).toUpper().contains("QUOTED-PRINTABLE");
}

} // namespace

ContactList ReadVCards(QByteArrayView data)
{
    ContactList list;
    QByteArray bytes = data.toByteArray();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);

    // Logical lines: a physical line starting with a blank or a tab continues the one before; a
    // quoted-printable value ending in "=" continues on the next line whatever it starts with.
    QList<QByteArray> lines;
    QList<int> lineNumbers;
    int number = 0;
    for (QByteArray physical : bytes.split('\n')) {
        ++number;
        if (physical.endsWith('\r'))
            physical.chop(1);
        if (!lines.isEmpty() && (physical.startsWith(' ') || physical.startsWith('\t'))) {
            lines.back() += physical.mid(1);
            continue;
        }
        if (!lines.isEmpty() && lines.back().endsWith('=') && IsQuotedPrintableHead(lines.back())) {
            lines.back().chop(1);
            lines.back() += physical;
            continue;
        }
        lines.append(physical);
        lineNumbers.append(number);
    }

    std::optional<Contact> current;
    int depth = 0; // a vCard inside a vCard (2.1's AGENT) is skipped
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        if (line.trimmed().isEmpty())
            continue;
        const std::optional<Property> property = ParseLine(line);
        if (!property) {
            if (current)
                list.Problems.append(VCard::tr("line %1: not a vCard property").arg(lineNumbers[i]));
            continue;
        }
        const QByteArray value = property->Value.trimmed().toUpper();
        if (property->Name == "BEGIN" && value == "VCARD") {
            if (depth++ == 0)
                current = Contact{};
            continue;
        }
        if (property->Name == "END" && value == "VCARD") {
            if (depth > 0 && --depth == 0 && current) {
                if (list.Contacts.size() >= MaxContacts) {
                    list.Problems.append(VCard::tr("more than %1 contacts: the rest was not read").arg(MaxContacts));
                    return list;
                }
                if (!current->IsEmpty())
                    list.Contacts.append(*current);
                current.reset();
            }
            continue;
        }
        if (current && depth == 1)
            Apply(*current, *property);
    }
    if (current)
        list.Problems.append(VCard::tr("the last vCard has no END:VCARD"));
    if (current && !current->IsEmpty() && list.Contacts.size() < MaxContacts)
        list.Contacts.append(*current);
    return list;
}

ContactList ReadContactsFile(const QString &path)
{
    ContactList list;
    QFile file(path);
    const QFileInfo info(path);
    if (!info.isFile()) {
        list.Problems.append(VCard::tr("%1: no such file").arg(path));
        return list;
    }
    if (info.size() > MaxContactFileBytes) {
        list.Problems.append(VCard::tr("%1: larger than a contacts file may be (%2 MB)")
                                 .arg(path).arg(MaxContactFileBytes >> 20));
        return list;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        list.Problems.append(VCard::tr("%1: %2").arg(path, file.errorString()));
        return list;
    }
    const QByteArray bytes = file.read(MaxContactFileBytes + 1);
    if (bytes.size() > MaxContactFileBytes) {
        list.Problems.append(VCard::tr("%1: larger than a contacts file may be (%2 MB)")
                                 .arg(path).arg(MaxContactFileBytes >> 20));
        return list;
    }
    QByteArray head = bytes.left(64).trimmed();
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.mid(3).trimmed();
    const bool vcard = head.toUpper().startsWith("BEGIN:VCARD")
                       || path.endsWith(QLatin1String(".vcf"), Qt::CaseInsensitive)
                       || path.endsWith(QLatin1String(".vcard"), Qt::CaseInsensitive);
    list = vcard ? ReadVCards(bytes) : ReadCsvContacts(bytes);
    for (QString &problem : list.Problems)
        problem = VCard::tr("%1: %2").arg(path, problem);
    return list;
}

} // namespace oq
