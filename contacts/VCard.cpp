#include "contacts/VCard.h"

#include "contacts/ContactReading.h"
#include "platform/ShortString.h"

#include <QStringDecoder>

#include <algorithm>

namespace oq {

// ---- Writing --------------------------------------------------------------------------------

namespace {

// A text value with the characters vCard gives a meaning escaped; line breaks of any kind become
// "\n". Reading undoes this in Unescape.
QByteArray EscapeText(const QString &text)
{
    QByteArray out;
    const QByteArray utf8 = text.toUtf8();
    out.reserve(utf8.size());
    // Going byte by byte is sound here: in UTF-8 the bytes of a non-ASCII character are 0x80 or
    // above, so none can be mistaken for a comma, semicolon, backslash or line break.
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        switch (c) {
        case '\\': out += "\\\\"; break;
        case ',': out += "\\,"; break;
        case ';': out += "\\;"; break;
        case '\r':
            // CR LF is one break. Without skipping the LF, "a\r\nb" would be written with two "\n"
            // escapes and read back with an empty line in between.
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
    // Collapsing white space also removes line breaks, which would otherwise end the content line
    // in the middle of the value.
    return text.simplified().toUtf8().replace('\\', "\\\\");
}

// Folds a content line at 75 octets: every continuation line starts with one blank, which
// counts, and no UTF-8 character is split.
void AppendFolded(QByteArray &out, const QByteArray &line)
{
    qsizetype pos = 0;
    qsizetype room = 75;
    // An ASCII line of 200 octets comes out as 75, then 74 and 51, the last two each after a blank
    // that brings them to 75 and 52.
    while (line.size() - pos > room) {
        qsizetype cut = pos + room;
        // The byte at cut would start the next line. If it is a UTF-8 continuation byte
        // (10xxxxxx), the cut moves back to the character's lead byte.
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
    if (!contact.Street.isEmpty() || !contact.Locality.isEmpty() || !contact.Region.isEmpty() ||
        !contact.PostalCode.isEmpty() || !contact.Country.isEmpty())
        line("ADR:;;" + EscapeText(contact.Street) + ';' + EscapeText(contact.Locality) + ';' +
             EscapeText(contact.Region) + ';' + EscapeText(contact.PostalCode) + ';' + EscapeText(contact.Country));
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
    QByteArray Name;         // upper case, without its group
    QList<QByteArray> Types; // TYPE values (and 2.1's bare parameters), lower case
    QByteArray Encoding;     // upper case
    QByteArray Charset;
    QByteArray Value; // raw, as on the line (after unfolding)
    int Rank = 101;   // PREF=1 (or TYPE=pref) to 100; 101 when none is given
    QByteArray Label; // 4.0's LABEL parameter of ADR: the address as printed
};

// Text that should be UTF-8 and is not (an old export) is read as Windows-1252.
QString DecodeText(const QByteArray &bytes, const QByteArray &charset)
{
    if (!charset.isEmpty() && charset.compare("utf-8", Qt::CaseInsensitive) != 0) {
        if (charset.compare("windows-1252", Qt::CaseInsensitive) == 0 ||
            charset.compare("cp1252", Qt::CaseInsensitive) == 0)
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

// Gives bytes, not text, since one character may span several escapes: "=C3=A9" becomes C3 A9,
// which is "é" once DecodeText has run.
QByteArray DecodeQuotedPrintable(const QByteArray &value)
{
    QByteArray out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '=' && i + 2 < value.size()) {
            const int hi = HexValue(value[i + 1]);
            const int lo = HexValue(value[i + 2]);
            // An "=" without two hex digits after it is not an escape and is copied as it stands,
            // so "a=zz" survives unchanged.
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
        // The character after a backslash is taken at once, before the separator test, so "a\;b;c"
        // gives "a;b" and "c". A backslash at the very end has nothing to escape and is kept.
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
    // The last component is added even when empty, so an empty value gives one empty string and
    // not an empty list.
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
qsizetype ValueStart(QByteArrayView line)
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

std::optional<Property> ParseLine(QByteArrayView line)
{
    const qsizetype colon = ValueStart(line);
    if (colon <= 0)
        return std::nullopt;
    Property property;
    property.Value = line.sliced(colon + 1).toByteArray();
    const QList<QByteArray> head = line.first(colon).toByteArray().split(';');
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
        } else if (key == "LABEL") {
            property.Label = value;
        } else if (key == "PREF") {
            bool ok = false;
            const int rank = value.toInt(&ok);
            if (ok)
                property.Rank = std::clamp(rank, 1, 100);
        }
    }
    if (property.Types.contains("pref"))
        property.Rank = std::min(property.Rank, 1);
    return property;
}

// The order of the list decides when several types are given: "work,fax" is a fax and "work,cell"
// a cell phone. Types such as "voice" give an empty string.
QString PhoneType(const QList<QByteArray> &types)
{
    for (const char *type : {"cell", "fax", "work", "home"})
        if (types.contains(type))
            return QString::fromLatin1(type);
    if (types.contains("mobile"))
        return QStringLiteral("cell");
    return {};
}

// A scheme written before a value ("tel:", "mailto:") as often as it stands there: what is read
// once reads the same again after it is written.
QString WithoutScheme(QString value, QLatin1String scheme)
{
    value = value.trimmed();
    while (value.startsWith(scheme, Qt::CaseInsensitive))
        value = value.mid(scheme.size()).trimmed();
    return value;
}

// One vCard being read: a property given once on a card (FN, N, ORG, TITLE, ROLE, ADR) keeps its
// first value unless a later one is preferred (PREF); phones and e-mails are ordered by PREF.
struct CardInReading {
    Contact Made;
    int FirstLine = 0;
    int Lines = 0;
    bool LinesReported = false;
    bool TooMany = false; // more values of a kind than a contact keeps
    bool TooManyReported = false;
    bool Used = false;      // a property was applied: the card may hold something
    bool Saturated = false; // at its line limit or holding all it keeps of a kind
    int Ranks[7] = {102, 102, 102, 102, 102, 102, 102};
    QList<std::pair<int, ContactPhone>> Phones;
    QList<std::pair<int, QString>> Emails;

    // Whether a value of rank for the slot replaces what the card holds.
    bool Takes(int slot, int rank)
    {
        if (rank >= Ranks[slot])
            return false;
        Ranks[slot] = rank;
        return true;
    }

    Contact Finish()
    {
        auto byRank = [](const auto &a, const auto &b) { return a.first < b.first; };
        std::stable_sort(Phones.begin(), Phones.end(), byRank);
        std::stable_sort(Emails.begin(), Emails.end(), byRank);
        for (const auto &phone : std::as_const(Phones))
            Made.Phones.append(phone.second);
        for (const auto &email : std::as_const(Emails))
            Made.Emails.append(email.second);
        return Made;
    }
};

bool IsUsedProperty(const QByteArray &name)
{
    for (const char *used : {"FN", "N", "ORG", "TITLE", "ROLE", "TEL", "EMAIL", "URL", "ADR", "LABEL", "NOTE"})
        if (name == used)
            return true;
    return false;
}

// Applies one property; returns false when a value was cut to what a contact field keeps.
bool Apply(CardInReading &card, const Property &property)
{
    if (property.Encoding == "B" || property.Encoding == "BASE64")
        return true; // pictures and keys: nothing a card takes from here
    QByteArray raw = property.Value;
    if (property.Encoding == "QUOTED-PRINTABLE" || property.Encoding == "QP")
        raw = DecodeQuotedPrintable(raw);
    const QString value = DecodeText(raw, property.Charset);
    const QByteArray &name = property.Name;
    Contact &contact = card.Made;
    bool whole = true;
    auto cut = [&whole](QString text) {
        if (CutContactField(text))
            whole = false;
        return text;
    };
    const int rank = property.Rank;
    if (name == "FN") {
        if (card.Takes(0, rank))
            contact.Formatted = cut(Unescape(value).trimmed());
    } else if (name == "N") {
        if (card.Takes(1, rank)) {
            const QStringList parts = SplitComponents(value, QLatin1Char(';'));
            contact.Family = cut(parts.value(0).trimmed());
            contact.Given = cut(parts.value(1).trimmed());
        }
    } else if (name == "ORG") {
        if (card.Takes(2, rank))
            contact.Org = cut(SplitComponents(value, QLatin1Char(';')).value(0).trimmed());
    } else if (name == "TITLE") {
        if (card.Takes(3, rank))
            contact.Title = cut(Unescape(value).trimmed());
    } else if (name == "ROLE") {
        if (card.Takes(4, rank))
            contact.Role = cut(Unescape(value).trimmed());
    } else if (name == "TEL") {
        const QString number = cut(WithoutScheme(Unescape(value), QLatin1String("tel:")));
        if (!number.isEmpty())
            card.TooMany |=
                !AppendValue(card.Phones, std::pair<int, ContactPhone>{rank, {PhoneType(property.Types), number}});
    } else if (name == "EMAIL") {
        const QString address = cut(WithoutScheme(Unescape(value), QLatin1String("mailto:")));
        if (!address.isEmpty())
            card.TooMany |= !AppendValue(card.Emails, std::pair<int, QString>{rank, address});
    } else if (name == "URL") {
        const QString url = cut(Unescape(value).trimmed());
        if (!url.isEmpty())
            card.TooMany |= !AppendValue(contact.Urls, url);
    } else if (name == "ADR") {
        // The first address is the one a card shows, unless a later one is preferred.
        const QStringList parts = SplitComponents(value, QLatin1Char(';'));
        bool empty = true;
        for (qsizetype i = 2; i <= 6 && empty; ++i)
            empty = parts.value(i).trimmed().isEmpty();
        if (!empty && card.Takes(5, rank)) {
            contact.Street = cut(parts.value(2).trimmed());
            contact.Locality = cut(parts.value(3).trimmed());
            contact.Region = cut(parts.value(4).trimmed());
            contact.PostalCode = cut(parts.value(5).trimmed());
            contact.Country = cut(parts.value(6).trimmed());
            if (!property.Label.isEmpty() && card.Takes(6, rank))
                contact.Label = cut(Unescape(DecodeText(property.Label, property.Charset)).trimmed());
        }
    } else if (name == "LABEL") {
        // 3.0's printed address; WriteVCard writes it after ADR.
        if (card.Takes(6, rank))
            contact.Label = cut(Unescape(value).trimmed());
    } else if (name == "NOTE") {
        const QString note = cut(Unescape(value).trimmed());
        if (!note.isEmpty())
            card.TooMany |= !AppendValue(contact.Notes, note);
    }
    return whole;
}

bool IsQuotedPrintableHead(QByteArrayView line)
{
    const qsizetype colon = ValueStart(line);
    return colon > 0 && line.first(colon).toByteArray().toUpper().contains("QUOTED-PRINTABLE");
}

bool IsBeginOrEnd(const Property &property, const char *what)
{
    return property.Name == what && property.Value.trimmed().toUpper() == "VCARD";
}

// The vCards of the text, read one logical line at a time straight from the bytes: nothing is
// held per line, and a line is kept only up to a length no property a card uses needs (longer
// ones are pictures and keys, or are reported as cut).
class VCardReading {
public:
    VCardReading(ContactList &list) : m_list(list), m_problems(list.Problems) {}

    void Read(QByteArrayView bytes)
    {
        // The logical line being gathered: a view of the text while it is one physical line, a
        // copy once a continuation is joined to it.
        QByteArrayView single;
        QByteArray joined;
        bool isJoined = false;
        int logicalNumber = 0;
        bool logicalCut = false;
        bool quotedPrintable = false;
        bool have = false;
        int number = 0;
        qsizetype pos = 0;
        const qsizetype n = bytes.size();
        auto append = [&](QByteArrayView part) {
            if (!isJoined) {
                joined.resize(0);
                joined.append(single);
                isJoined = true;
            }
            const qsizetype room = MaxLineBytes - joined.size();
            if (part.size() > room) {
                part = part.first(std::max<qsizetype>(room, 0));
                logicalCut = true;
            }
            joined.append(part);
        };
        auto logical = [&]() { return isJoined ? QByteArrayView(joined) : single; };
        while (pos < n && !m_stopped) {
            qsizetype end = bytes.indexOf('\n', pos);
            if (end < 0)
                end = n;
            QByteArrayView physical = bytes.sliced(pos, end - pos);
            pos = end + 1;
            ++number;
            if (physical.endsWith('\r'))
                physical.chop(1);
            // A physical line starting with a blank or a tab continues the one before; a
            // quoted-printable value ending in "=" continues on the next line whatever it starts with.
            if (have && (physical.startsWith(' ') || physical.startsWith('\t'))) {
                append(physical.sliced(1));
                continue;
            }
            if (have && quotedPrintable && logical().endsWith('=')) {
                if (!isJoined)
                    append({});
                joined.chop(1);
                append(physical);
                continue;
            }
            if (have)
                Line(logical(), logicalNumber, logicalCut);
            // Files joined together keep each one's byte order mark in front of its BEGIN.
            if (physical.startsWith("\xEF\xBB\xBF"))
                physical = physical.sliced(3);
            logicalCut = physical.size() > MaxLineBytes;
            single = logicalCut ? physical.first(MaxLineBytes) : physical;
            isJoined = false;
            logicalNumber = number;
            quotedPrintable = single.endsWith('=') && IsQuotedPrintableHead(single);
            have = true;
        }
        if (have && !m_stopped)
            Line(logical(), logicalNumber, logicalCut);
        if (m_current && !m_stopped) {
            m_problems.Add(ContactReader::tr("line %1: the vCard has no END:VCARD").arg(m_current->FirstLine));
            Close();
        }
    }

private:
    // Longer than any text a card shows, well within memory: a line beyond it is a picture or key.
    static constexpr qsizetype MaxLineBytes = qsizetype(1) << 20;

    void Line(QByteArrayView line, int number, bool lineCut)
    {
        const QByteArrayView trimmed = line.trimmed();
        if (trimmed.isEmpty())
            return;
        const bool agentPending = m_agentPending;
        const bool agentOpened = m_agentOpened;
        m_agentPending = m_agentOpened = false;
        // BEGIN and END as nearly every writer writes them need no parsing.
        auto is = [&trimmed](const char *what) {
            const qsizetype size = qsizetype(qstrlen(what));
            return trimmed.size() == size && qstrnicmp(trimmed.data(), what, size) == 0;
        };
        if (is("BEGIN:VCARD")) {
            Begin(number, agentPending, agentOpened);
            return;
        }
        if (is("END:VCARD")) {
            End();
            return;
        }
        if (m_current && m_depth == 1 && m_current->Saturated && SkippedUnparsed(line, number))
            return;
        const std::optional<Property> property = ParseLine(line);
        if (!property) {
            if (m_current)
                m_problems.Note([number] { return ContactReader::tr("line %1: not a vCard property").arg(number); });
            return;
        }
        if (IsBeginOrEnd(*property, "BEGIN")) {
            Begin(number, agentPending, agentOpened);
            return;
        }
        if (IsBeginOrEnd(*property, "END")) {
            End();
            return;
        }
        if (!m_current)
            return;
        if (property->Name == "AGENT") {
            // 2.1 writes the agent's vCard after an AGENT property with no value; some writers
            // put its BEGIN on the AGENT line itself.
            const QByteArray value = property->Value.trimmed().toUpper();
            if (value == "BEGIN:VCARD") {
                ++m_depth;
                m_agentOpened = true; // a BEGIN on the next line is the same one
            } else if (value.isEmpty()) {
                m_agentPending = true;
            }
            return;
        }
        if (m_depth != 1)
            return;
        if (++m_current->Lines > MaxVCardLines) {
            if (!m_current->LinesReported)
                m_problems.Add(
                    ContactReader::tr("line %1: the vCard has more than %2 lines: the rest of it was not read")
                        .arg(m_current->FirstLine)
                        .arg(MaxVCardLines));
            m_current->LinesReported = true;
            return;
        }
        const QByteArray &name = property->Name;
        const qsizetype held = name == "TEL" ? m_current->Phones.size()
            : name == "EMAIL"                ? m_current->Emails.size()
            : name == "URL"                  ? m_current->Made.Urls.size()
            : name == "NOTE"                 ? m_current->Made.Notes.size()
                                             : 0;
        m_current->Used = true;
        const bool whole = held >= MaxContactValues
            ? (m_current->TooMany = true)
            : Apply(*m_current, *property) && !(lineCut && IsUsedProperty(name));
        const CardInReading &card = *m_current;
        m_current->Saturated = card.Lines >= MaxVCardLines || card.Phones.size() >= MaxContactValues ||
            card.Emails.size() >= MaxContactValues || card.Made.Urls.size() >= MaxContactValues ||
            card.Made.Notes.size() >= MaxContactValues;
        if (m_current->TooMany)
            ReportTooMany(number);
        if (!whole)
            m_problems.Note([&] {
                return ContactReader::tr("line %1: %2 was cut to %3 characters")
                    .arg(number)
                    .arg(QString::fromLatin1(property->Name))
                    .arg(MaxContactFieldChars);
            });
    }

    // A line of a card that can take nothing more of its kind (or nothing more at all) is passed
    // over before it is parsed: a file of millions of such lines costs little more than reading.
    bool SkippedUnparsed(QByteArrayView line, int number)
    {
        qsizetype stop = 0;
        while (stop < line.size() && line[stop] != ':' && line[stop] != ';')
            ++stop;
        QByteArrayView name = line.first(stop).trimmed();
        if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0)
            name = name.sliced(dot + 1);
        auto is = [&name](const char *what) {
            const qsizetype size = qsizetype(qstrlen(what));
            return name.size() == size && qstrnicmp(name.data(), what, size) == 0;
        };
        if (is("BEGIN") || is("END") || is("AGENT"))
            return false;
        CardInReading &card = *m_current;
        if (card.Lines >= MaxVCardLines) {
            ++card.Lines;
            if (!card.LinesReported)
                m_problems.Add(
                    ContactReader::tr("line %1: the vCard has more than %2 lines: the rest of it was not read")
                        .arg(card.FirstLine)
                        .arg(MaxVCardLines));
            card.LinesReported = true;
            return true;
        }
        const bool full = (is("TEL") && card.Phones.size() >= MaxContactValues) ||
            (is("EMAIL") && card.Emails.size() >= MaxContactValues) ||
            (is("URL") && card.Made.Urls.size() >= MaxContactValues) ||
            (is("NOTE") && card.Made.Notes.size() >= MaxContactValues);
        if (!full)
            return false;
        ++card.Lines;
        card.TooMany = true;
        ReportTooMany(number);
        return true;
    }

    void ReportTooMany(int number)
    {
        if (m_current->TooManyReported)
            return;
        m_current->TooManyReported = true;
        m_problems.Note([number] {
            return ContactReader::tr("line %1: more than %2 phones, e-mail addresses, web addresses or notes: "
                                     "the rest were not read")
                .arg(number)
                .arg(MaxContactValues);
        });
    }

    void Begin(int number, bool agentPending, bool agentOpened)
    {
        if (agentOpened)
            return;
        if (m_current && !agentPending) {
            // A BEGIN that no AGENT introduced: the card before lost its END.
            const int first = m_current->FirstLine;
            m_problems.Note([first] { return ContactReader::tr("line %1: the vCard has no END:VCARD").arg(first); });
            Close();
            if (m_stopped)
                return;
        }
        if (m_depth++ == 0) {
            m_current.emplace();
            m_current->FirstLine = number;
        }
    }

    void End()
    {
        if (m_depth > 0 && --m_depth == 0 && m_current)
            Close();
    }

    void Close()
    {
        if (m_list.Contacts.size() >= MaxContacts) {
            m_problems.Add(ContactReader::tr("more than %1 contacts: the rest was not read").arg(MaxContacts));
            m_stopped = true;
        } else if (m_current->Used) {
            const Contact contact = m_current->Finish();
            if (!contact.IsEmpty())
                m_list.Contacts.append(contact);
        }
        m_current.reset();
        m_depth = 0;
    }

    ContactList &m_list;
    ContactProblems m_problems;
    std::optional<CardInReading> m_current;
    int m_depth = 0; // a vCard inside a vCard (2.1's AGENT) is skipped
    bool m_agentPending = false;
    bool m_agentOpened = false;
    bool m_stopped = false;
};

} // namespace

ContactList ReadVCards(QByteArrayView data)
{
    ContactList list;
    VCardReading(list).Read(data);
    return list;
}

} // namespace oq
