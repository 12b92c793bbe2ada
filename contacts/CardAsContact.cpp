#include "contacts/CardAsContact.h"

#include "card/LinkTarget.h"
#include "card/TextMetrics.h"
#include "filer/FilerStore.h"
#include "platform/ShortString.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace oq {

namespace {

bool ContainsFolded(const QStringList &list, const QString &text)
{
    return list.contains(text, Qt::CaseInsensitive);
}

// The words that may stand before a phone number, by the type they give. Every word before the
// number must be one of them: "Reg. No. 123 456 789" is no phone.
QString PhoneWordType(const QString &word)
{
    static const QHash<QString, QString> types = [] {
        QHash<QString, QString> t;
        for (const char *w : {"mobile", "mobil", "mob", "cell", "cellular", "handy", "portable", "port", "natel", "gsm",
                              "m", "mobiltelefon", "funk"})
            t.insert(QString::fromUtf8(w), QStringLiteral("cell"));
        for (const char *w : {"fax", "telefax", "télécopie", "telecopie", "télécopieur", "f"})
            t.insert(QString::fromUtf8(w), QStringLiteral("fax"));
        for (const char *w : {"home", "private", "privat", "domicile", "dom", "h"})
            t.insert(QString::fromUtf8(w), QStringLiteral("home"));
        for (const char *w : {"tel",     "tél",       "telephone",    "téléphone", "telefon",  "phone",    "fon",
                              "office",  "büro",      "buero",        "bureau",    "work",     "business", "direct",
                              "directe", "durchwahl", "ligne",        "standard",  "zentrale", "t",        "p",
                              "w",       "o",         "geschäftlich", "dw"})
            t.insert(QString::fromUtf8(w), QStringLiteral("work"));
        for (const char *w : {"number", "no", "nr", "n°"})
            t.insert(QString::fromUtf8(w), QString());
        return t;
    }();
    return types.value(word.toLower(), QStringLiteral("?"));
}

// A line that reads as an e-mail address (after a word such as "E-Mail:"), the address.
QString AsEmail(const QString &line)
{
    static const QRegularExpression mail(
        QStringLiteral(
            "^(?:(?:e-?mail|mail|courriel|mél|e)(?:\\s*[:.]\\s*|\\s+))?([^\\s@:<>()]+@[^\\s@<>()]+\\.[^\\s@<>().]+)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = mail.match(line);
    return m.hasMatch() ? m.captured(1) : QString();
}

// A line that reads as a web address (after a word and a colon, "Web:"), as a link: a scheme, "www.",
// or a name in lower case with dots and no blank ("northbeam.example"); "http://" put before it
// when it has no scheme.
QString AsWebAddress(const QString &line)
{
    static const QRegularExpression web(
        QStringLiteral("^((?:[hH][tT][tT][pP][sS]?://\\S+)|(?:[wW]{3}\\.[\\w-]+(?:\\.[\\w-]+)+(?:[/?#]\\S*)?)"
                       "|(?:[a-z0-9-]+(?:\\.[a-z0-9-]+)*\\.[a-z]{2,}(?:[/?#]\\S*)?))$"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression label(QStringLiteral("^(?:web|internet|site|website|homepage|w)\\s*:\\s*"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString text = line;
    text.remove(label);
    const QRegularExpressionMatch m = web.match(text);
    if (!m.hasMatch() || text.contains(QLatin1Char('@')))
        return {};
    const QString address = m.captured(1);
    if (address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return address;
    return QStringLiteral("http://") + address;
}

// ---- Postal addresses ----

struct Town {
    QString PostalCode;
    QString Locality;
    QString Region;
};

// A line that reads as a postcode and town: "10115 Berlin", "D-10115 Berlin", "75002 Paris",
// "111 22 Stockholm", "1012 AB Amsterdam", "00-950 Warszawa", "Springfield, IL 62701",
// "London SW1A 1AA".
std::optional<Town> AsTown(const QString &line)
{
    // A town's name begins with a capital: "1998 gegründet" is no address.
    static const QString name = QStringLiteral("(\\p{Lu}[\\p{L} .'’()/-]*)");
    static const QRegularExpression codeFirst(
        QStringLiteral("^(?:[A-Z]{1,3}[- ])?(\\d{4,5}|\\d{3} \\d{2}|\\d{2}-\\d{3}|\\d{4} ?[A-Z]{2})\\s+") + name +
            QStringLiteral("$"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression american(
        QStringLiteral("^") + name +
            QStringLiteral(",\\s*([A-Z]{2})\\s+(\\d{5}(?:-\\d{4})?|[A-Z]\\d[A-Z] ?\\d[A-Z]\\d)$"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QString british = QStringLiteral("([A-Z]{1,2}\\d[A-Z\\d]? ?\\d[A-Z]{2})");
    static const QRegularExpression townFirst(QStringLiteral("^") + name + QStringLiteral(",?\\s+") + british +
                                                  QStringLiteral("$"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    if (const QRegularExpressionMatch m = codeFirst.match(line); m.hasMatch())
        return Town{m.captured(1), m.captured(2).trimmed(), {}};
    if (const QRegularExpressionMatch m = american.match(line); m.hasMatch())
        return Town{m.captured(3), m.captured(1).trimmed(), m.captured(2)};
    if (const QRegularExpressionMatch m = townFirst.match(line); m.hasMatch())
        return Town{m.captured(2), m.captured(1).trimmed(), {}};
    return std::nullopt;
}

// A street with a house number: "Hauptstraße 5", "Am Markt 3-5", "12 rue de la Paix",
// "221B Baker Street", "Postfach 12 34".
bool IsStreet(const QString &line)
{
    static const QRegularExpression numberLast(
        QStringLiteral("^\\p{L}[\\p{L}\\d .'’-]*\\s\\d+(?: ?[a-zA-Z])?(?:\\s*[-/]\\s*\\d+(?: ?[a-zA-Z])?)?(?: \\d+)?$"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression numberFirst(
        QStringLiteral("^\\d+(?: ?[a-zA-Z])?(?:\\s*[-/]\\s*\\d+)?,?\\s+(?:(?:bis|ter)\\s+)?\\p{L}[\\p{L}\\d .'’-]*$"),
        QRegularExpression::UseUnicodePropertiesOption);
    return numberLast.match(line).hasMatch() || numberFirst.match(line).hasMatch();
}

bool IsCountry(const QString &line)
{
    static const QStringList countries = [] {
        QStringList list;
        for (const char *c :
             {"Deutschland", "Germany",        "Allemagne", "Österreich",  "Austria",     "Autriche", "Schweiz",
              "Suisse",      "Switzerland",    "Svizzera",  "France",      "Frankreich",  "Belgique", "België",
              "Belgium",     "Belgien",        "Nederland", "Netherlands", "Niederlande", "Pays-Bas", "Luxembourg",
              "Luxemburg",   "Sverige",        "Sweden",    "Schweden",    "Suède",       "Norge",    "Norway",
              "Danmark",     "Denmark",        "Suomi",     "Finland",     "Italia",      "Italy",    "Italien",
              "Italie",      "España",         "Spain",     "Spanien",     "Espagne",     "Polska",   "Poland",
              "Polen",       "United Kingdom", "UK",        "England",     "Scotland",    "Ireland",  "USA",
              "U.S.A.",      "United States",  "Canada",    "Kanada"})
            list.append(QString::fromUtf8(c));
        return list;
    }();
    return ContainsFolded(countries, line);
}

// ---- The card's lines ----

struct CardLine {
    QString Text;   // simplified, the access-key marks gone
    qint64 Top = 0; // where it stands on the card
    qint64 Left = 0;
    qint64 Right = 0;
    int Object = 0; // which object, and which line of its caption
    int Number = 0;
    bool Taken = false;
};

// Every line of every text object on the card (not in the trash), from the top down and, on
// one height, from the left. A caption's lines share its height evenly.
std::vector<CardLine> LinesOf(const CardModel &card)
{
    std::vector<CardLine> lines;
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    // Several things on one printed line: "Tel. 030 123 | Fax 030 124".
    static const QRegularExpression separators(QStringLiteral("\\s+[|·•]\\s+"));
    int objectNumber = 0;
    for (const int index : card.LayerOrder(PanelId::Card)) {
        const CardObject &object = card.Object(index);
        ++objectNumber;
        if (!object.IsText())
            continue;
        const QStringList captionLines = ShownCaption(object.Caption).split(breaks);
        const qint64 count = captionLines.size();
        for (qsizetype i = 0; i < captionLines.size(); ++i) {
            for (const QString &part : captionLines[i].split(separators)) {
                CardLine line;
                line.Text = part.simplified();
                if (line.Text.isEmpty())
                    continue;
                line.Top = qint64(object.Top) + qint64(object.Height) * i / count;
                line.Left = object.Left;
                line.Right = qint64(object.Left) + std::max<qint64>(object.Width, 1);
                line.Object = objectNumber;
                line.Number = int(i);
                lines.push_back(line);
            }
        }
    }
    std::stable_sort(lines.begin(), lines.end(), [](const CardLine &a, const CardLine &b) {
        return a.Top != b.Top ? a.Top < b.Top : a.Left < b.Left;
    });
    return lines;
}

// The line right above or below `at` in the same column: the next line of the same caption, or
// else the nearest line of another object whose width overlaps.
CardLine *Neighbour(std::vector<CardLine> &lines, const CardLine &at, int direction)
{
    CardLine *best = nullptr;
    for (CardLine &line : lines) {
        if (&line == &at || line.Taken)
            continue;
        if (line.Object == at.Object) {
            if (line.Number == at.Number + direction)
                return &line;
            continue;
        }
        const bool side = direction > 0 ? line.Top > at.Top : line.Top < at.Top;
        if (!side || line.Right <= at.Left || line.Left >= at.Right)
            continue;
        if (!best || std::abs(line.Top - at.Top) < std::abs(best->Top - at.Top))
            best = &line;
    }
    return best;
}

void SetAddress(Contact &contact, const QString &street, const Town &town, const QString &country,
                const QStringList &label)
{
    contact.Street = street;
    contact.PostalCode = town.PostalCode;
    contact.Locality = town.Locality;
    contact.Region = town.Region;
    contact.Country = country;
    contact.Label = label.join(QLatin1Char('\n'));
}

// An address on one line, its parts separated by commas: "Hauptstraße 5, 10115 Berlin" or
// "1 Main St, Springfield, IL 62701, USA".
bool ReadOneLineAddress(Contact &contact, const QString &text)
{
    QStringList parts = text.split(QStringLiteral(", "));
    if (parts.size() < 2)
        return false;
    QString country;
    if (IsCountry(parts.back())) {
        country = parts.takeLast();
        if (parts.size() < 2)
            return false;
    }
    for (const int townParts : {1, 2}) {
        if (parts.size() <= townParts)
            break;
        const std::optional<Town> town =
            AsTown(QStringList(parts.mid(parts.size() - townParts)).join(QStringLiteral(", ")));
        const QString street = QStringList(parts.mid(0, parts.size() - townParts)).join(QStringLiteral(", "));
        if (town && IsStreet(parts.front())) {
            SetAddress(contact, street, *town, country, {text});
            return true;
        }
    }
    return false;
}

// The first postal address of the card: a postcode and town, the street on the line above it
// and a country on the line below when they read so. Its lines are taken.
void ReadAddress(Contact &contact, std::vector<CardLine> &lines)
{
    for (CardLine &line : lines) {
        if (line.Taken)
            continue;
        if (ReadOneLineAddress(contact, line.Text)) {
            line.Taken = true;
            return;
        }
        std::optional<Town> town = AsTown(line.Text);
        if (!town)
            continue;
        CardLine *postal = &line;
        // "1600 Amphitheatre Parkway" reads as a postcode and town too: when the line below is
        // one, this is its street.
        if (CardLine *below = Neighbour(lines, line, +1)) {
            if (const std::optional<Town> next = AsTown(below->Text); next && IsStreet(line.Text)) {
                postal = below;
                town = next;
            }
        }
        CardLine *above = Neighbour(lines, *postal, -1);
        CardLine *street = above && IsStreet(above->Text) ? above : nullptr;
        CardLine *after = Neighbour(lines, *postal, +1);
        CardLine *country = after && IsCountry(after->Text) ? after : nullptr;
        QStringList label;
        for (CardLine *part : {street, postal, country})
            if (part) {
                label.append(part->Text);
                part->Taken = true;
            }
        SetAddress(contact, street ? street->Text : QString(), *town, country ? country->Text : QString(), label);
        return;
    }
}

// Whether a line is the contact's name: "Lind, Ada", or the name with its degrees ("Dr. Ada
// Lind", "Ada Lind, MBA"), but not a word that begins with it ("Lindgatan 5" is not "Lind").
class NameLines {
public:
    explicit NameLines(const Contact &contact)
        : m_reversed(contact.Family.isEmpty() || contact.Given.isEmpty()
                         ? QString()
                         : contact.Family + QLatin1String(", ") + contact.Given),
          m_words(QStringLiteral("(?:^|\\W)") + QRegularExpression::escape(contact.DisplayName()) +
                      QStringLiteral("(?:\\W|$)"),
                  QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption),
          m_none(contact.DisplayName().isEmpty())
    {}
    bool operator()(const QString &line) const
    {
        if (m_none)
            return false;
        return (!m_reversed.isEmpty() && line.compare(m_reversed, Qt::CaseInsensitive) == 0) ||
            m_words.match(line).hasMatch();
    }

private:
    QString m_reversed;
    QRegularExpression m_words;
    bool m_none;
};

} // namespace

std::optional<ContactPhone> AsPhone(const QString &line)
{
    static const QRegularExpression pattern(
        QStringLiteral("^([^\\d+(]*?)\\s*[:.]?\\s*(\\+?\\(?[0-9][0-9 ()./\\-–]*[0-9])$"),
        QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = pattern.match(line.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QString number = match.captured(2);
    int digits = 0;
    for (const QChar c : number)
        digits += c.isDigit();
    if (digits < 6 || digits > 20)
        return std::nullopt;
    static const QRegularExpression wordBreak(QStringLiteral("[^\\p{L}°]+"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    QString type;
    QString fallback;
    for (const QString &word : match.captured(1).split(wordBreak, Qt::SkipEmptyParts)) {
        const QString wordType = PhoneWordType(word);
        if (wordType == QLatin1String("?"))
            return std::nullopt;
        // A word of its own kind ("Mobile", "Fax") wins over the general "Tel." before it.
        if (wordType == QLatin1String("work"))
            fallback = wordType;
        else if (!wordType.isEmpty() && type.isEmpty())
            type = wordType;
    }
    return ContactPhone{type.isEmpty() ? fallback : type, number};
}

Contact ContactFromCard(const CardModel &card, const CardNames &names, const QByteArray &filerNotes)
{
    Contact contact;
    contact.Given = ToQString(names.FName).trimmed();
    contact.Family = ToQString(names.LName).trimmed();
    contact.Org = ToQString(names.Affil).trimmed();
    contact.Formatted = contact.DisplayName();

    const std::vector<int> order = card.LayerOrder(PanelId::Card);
    for (const int index : order) {
        const CardObject &object = card.Object(index);
        const QString link = ToQString(LinkTextOf(object));
        if (object.Tag == LinkWWW &&
            (link.startsWith(QLatin1String("http://")) || link.startsWith(QLatin1String("https://")))) {
            if (!WithoutWebScheme(link).isEmpty() && !ContainsFolded(contact.Urls, link))
                contact.Urls.append(link);
        } else if (object.Tag == LinkEmail && link.startsWith(QLatin1String("mailto:"))) {
            const QString address = link.mid(7).section(QLatin1Char('?'), 0, 0).trimmed();
            if (!address.isEmpty() && !ContainsFolded(contact.Emails, address))
                contact.Emails.append(address);
        }
    }

    if (!filerNotes.trimmed().isEmpty())
        contact.Notes.append(QString::fromUtf8(filerNotes).trimmed());

    QStringList known;
    for (const QString &name : {contact.Given, contact.Family, contact.Org, contact.Formatted,
                                contact.Family + QLatin1String(", ") + contact.Given})
        if (!name.isEmpty())
            known.append(name);
    auto knowMail = [&known](const QString &email) { known << email << QLatin1String("mailto:") + email; };
    auto knowWeb = [&known](const QString &url) {
        // A caption often spells the site without its scheme, its "www." or its path.
        const QString bare = WithoutWebScheme(url);
        const QString host = bare.section(QLatin1Char('/'), 0, 0);
        known << url << bare << host;
        if (host.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
            known << host.mid(4);
    };
    for (const QString &email : contact.Emails)
        knowMail(email);
    for (const QString &url : contact.Urls)
        knowWeb(url);

    std::vector<CardLine> lines = LinesOf(card);
    const NameLines isName(contact);
    CardLine *nameLine = nullptr;
    for (CardLine &line : lines) {
        if (isName(line.Text)) {
            line.Taken = true;
            nameLine = nameLine ? nameLine : &line;
        } else if (const QString email = AsEmail(line.Text);
                   ContainsFolded(known, line.Text) || (!email.isEmpty() && ContainsFolded(known, email))) {
            line.Taken = true;
        }
    }
    ReadAddress(contact, lines);

    // The title: the line right under the name, in its column (a repeat of the affiliation or
    // the name passed over), when it is no phone, mail or web address, nor part of the address.
    if (nameLine) {
        CardLine *under = nullptr;
        for (CardLine &line : lines) {
            if (&line == nameLine || line.Text.compare(contact.Org, Qt::CaseInsensitive) == 0 || isName(line.Text))
                continue;
            const bool below =
                line.Object == nameLine->Object ? line.Number > nameLine->Number : line.Top > nameLine->Top;
            if (!below || line.Right <= nameLine->Left || line.Left >= nameLine->Right)
                continue;
            // The lines are in order from the top: the first one below is the nearest.
            if (!under || line.Top < under->Top)
                under = &line;
        }
        if (under && !under->Taken && !AsPhone(under->Text) && AsEmail(under->Text).isEmpty() &&
            AsWebAddress(under->Text).isEmpty()) {
            contact.Title = under->Text;
            under->Taken = true;
        }
    }

    for (CardLine &line : lines) {
        if (line.Taken)
            continue;
        if (const QString email = AsEmail(line.Text); !email.isEmpty()) {
            if (!ContainsFolded(contact.Emails, email))
                contact.Emails.append(email);
            knowMail(email);
        } else if (const QString web = AsWebAddress(line.Text); !web.isEmpty()) {
            if (!ContainsFolded(known, WithoutWebScheme(web)) && !ContainsFolded(contact.Urls, web)) {
                contact.Urls.append(web);
                knowWeb(web);
            }
        } else if (const std::optional<ContactPhone> phone = AsPhone(line.Text)) {
            if (std::none_of(contact.Phones.cbegin(), contact.Phones.cend(),
                             [&](const ContactPhone &p) { return p.Number == phone->Number; }))
                contact.Phones.append(*phone);
        } else if (!contact.Notes.contains(line.Text)) {
            contact.Notes.append(line.Text);
        }
    }
    return contact;
}

QByteArray CardVCard(const CardModel &card, const CardNames &names, const QByteArray &filerNotes, VCardVersion version)
{
    return WriteVCard(ContactFromCard(card, names, filerNotes), version);
}

QString CardQrContact(const CardModel &card, const CardNames &names)
{
    return QString::fromUtf8(CardVCard(card, names, {}, VCardVersion::V3));
}

QByteArray FiledCardNotes(const QString &programPath, const QString &cardFile)
{
    QByteArray notes;
    if (cardFile.isEmpty())
        return notes;
    (void)ReadStore(programPath, [&](const FilerStore &store) {
        const int i = store.FindCardIndex(PathToStore(cardFile));
        if (i >= 0)
            notes = store.Reference(i).Notes;
    });
    return notes;
}

} // namespace oq
