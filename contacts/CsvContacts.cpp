#include "contacts/Contact.h"

#include "platform/ShortString.h"

#include <QCoreApplication>
#include <QHash>

namespace oq {

namespace {

// The translation context of the problems a CSV file can have.
class CsvContacts {
    Q_DECLARE_TR_FUNCTIONS(CsvContacts)
};

enum class Field {
    None, Formatted, Given, Family, Org, Title, Role, Phone, WorkPhone, CellPhone, HomePhone, Fax,
    Email, Url, Address, Street, Locality, Region, PostalCode, Country, Note,
};

// Header texts, lower case with single blanks: the placeholder names first, then what address
// books write in their exports.
const QHash<QString, Field> &HeaderTable()
{
    static const QHash<QString, Field> table = [] {
        QHash<QString, Field> t;
        auto add = [&t](Field field, std::initializer_list<const char *> names) {
            for (const char *name : names)
                t.insert(QString::fromLatin1(name), field);
        };
        add(Field::Formatted, {"fn", "name", "full name", "display name", "formatted name"});
        add(Field::Given, {"n.given", "given", "given name", "first name", "firstname", "first"});
        add(Field::Family, {"n.family", "family", "family name", "last name", "lastname", "surname", "last"});
        add(Field::Org, {"org", "organization", "organisation", "company", "company name",
                         "organization 1 - name", "organization name"});
        add(Field::Title, {"title", "job title", "position", "organization 1 - title"});
        add(Field::Role, {"role", "job role"});
        add(Field::Phone, {"tel", "phone", "telephone", "phone number", "primary phone", "phone 1 - value"});
        add(Field::WorkPhone, {"tel.work", "work phone", "business phone", "office phone", "phone (work)"});
        add(Field::CellPhone, {"tel.cell", "mobile phone", "mobile", "mobile number", "cell phone",
                               "cellular phone", "cell", "phone (mobile)"});
        add(Field::HomePhone, {"tel.home", "home phone", "phone (home)"});
        add(Field::Fax, {"tel.fax", "fax", "business fax", "fax number", "work fax"});
        add(Field::Email, {"email", "e-mail", "e-mail address", "email address", "primary email",
                           "e-mail 1 - value", "work email", "e-mail (work)", "mail"});
        add(Field::Url, {"url", "web page", "website", "web site", "web address", "web page 1",
                         "home page", "homepage", "website 1 - value"});
        add(Field::Address, {"adr", "address", "work address", "business address", "home address"});
        add(Field::Street, {"street", "business street", "home street", "work street",
                            "address 1 - street", "street address"});
        add(Field::Locality, {"city", "locality", "town", "business city", "work city", "home city",
                              "address 1 - city"});
        add(Field::Region, {"region", "state", "business state", "work state", "home state",
                            "address 1 - region", "state/province"});
        add(Field::PostalCode, {"postal code", "postcode", "zip", "zip code", "zipcode",
                                "business postal code", "work zipcode", "home postal code",
                                "home zipcode", "address 1 - postal code"});
        add(Field::Country, {"country", "country/region", "business country/region", "work country",
                             "home country", "address 1 - country"});
        add(Field::Note, {"note", "notes"});
        return t;
    }();
    return table;
}

// The records of the text, each a list of fields: quotes around a field hold separators, line
// breaks and doubled quotes.
QList<QStringList> ParseRecords(const QString &text, QChar separator)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == QLatin1Char('"') && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == separator) {
            record.append(field);
            field.clear();
            fieldStarted = false;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            record.append(field);
            records.append(record);
            record.clear();
            field.clear();
            fieldStarted = false;
            if (records.size() > MaxContacts + 1)
                return records;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (fieldStarted || !record.isEmpty() || !field.isEmpty()) {
        record.append(field);
        records.append(record);
    }
    return records;
}

// The separator the header row uses: the most frequent of comma, semicolon and tab outside quotes.
QChar DetectSeparator(const QString &text)
{
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            break;
        else if (c == QLatin1Char(','))
            ++commas;
        else if (c == QLatin1Char(';'))
            ++semicolons;
        else if (c == QLatin1Char('\t'))
            ++tabs;
    }
    if (semicolons > commas && semicolons >= tabs)
        return QLatin1Char(';');
    if (tabs > commas && tabs > semicolons)
        return QLatin1Char('\t');
    return QLatin1Char(',');
}

void Put(Contact &contact, Field field, const QString &raw)
{
    const QString value = raw.trimmed();
    if (value.isEmpty())
        return;
    switch (field) {
    case Field::None: break;
    case Field::Formatted: contact.Formatted = value; break;
    case Field::Given: contact.Given = value; break;
    case Field::Family: contact.Family = value; break;
    case Field::Org: contact.Org = value; break;
    case Field::Title: contact.Title = value; break;
    case Field::Role: contact.Role = value; break;
    case Field::Phone: contact.Phones.append({QString(), value}); break;
    case Field::WorkPhone: contact.Phones.append({QStringLiteral("work"), value}); break;
    case Field::CellPhone: contact.Phones.append({QStringLiteral("cell"), value}); break;
    case Field::HomePhone: contact.Phones.append({QStringLiteral("home"), value}); break;
    case Field::Fax: contact.Phones.append({QStringLiteral("fax"), value}); break;
    case Field::Email: contact.Emails.append(value); break;
    case Field::Url: contact.Urls.append(value); break;
    case Field::Address:
        if (contact.Street.isEmpty())
            contact.Street = value.simplified();
        break;
    case Field::Street:
        if (contact.Street.isEmpty())
            contact.Street = value.simplified();
        break;
    case Field::Locality:
        if (contact.Locality.isEmpty())
            contact.Locality = value;
        break;
    case Field::Region:
        if (contact.Region.isEmpty())
            contact.Region = value;
        break;
    case Field::PostalCode:
        if (contact.PostalCode.isEmpty())
            contact.PostalCode = value;
        break;
    case Field::Country:
        if (contact.Country.isEmpty())
            contact.Country = value;
        break;
    case Field::Note: contact.Notes.append(value); break;
    }
}

} // namespace

ContactList ReadCsvContacts(QByteArrayView data)
{
    ContactList list;
    QByteArrayView bytes = data;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    const QString text =
        bytes.isValidUtf8() ? QString::fromUtf8(bytes) : ToQString(bytes.toByteArray());
    const QList<QStringList> records = ParseRecords(text, DetectSeparator(text));
    if (records.isEmpty()) {
        list.Problems.append(CsvContacts::tr("no header row"));
        return list;
    }

    QList<Field> columns;
    bool any = false;
    for (const QString &header : records.front()) {
        const Field field = HeaderTable().value(header.simplified().toLower(), Field::None);
        columns.append(field);
        any = any || field != Field::None;
    }
    if (!any) {
        list.Problems.append(CsvContacts::tr("line 1: no column of the header row names a contact field"));
        return list;
    }
    for (qsizetype r = 1; r < records.size(); ++r) {
        if (list.Contacts.size() >= MaxContacts) {
            list.Problems.append(CsvContacts::tr("more than %1 contacts: the rest was not read").arg(MaxContacts));
            break;
        }
        const QStringList &record = records[r];
        Contact contact;
        for (qsizetype c = 0; c < record.size() && c < columns.size(); ++c)
            Put(contact, columns[c], record[c]);
        if (!contact.IsEmpty())
            list.Contacts.append(contact);
    }
    return list;
}

} // namespace oq
