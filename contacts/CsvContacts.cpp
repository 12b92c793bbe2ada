/*
 * Reads the CSV export of an address book into contacts, whatever its separator and whichever of
 * the known header names it uses. The header row becomes a list of Column, one for each field,
 * through HeaderTable or, for numbered groups, GroupColumn. CsvScanner then yields each row as
 * views of the bytes, and a RowContact collects the row's values by rank and place until Finish
 * makes the Contact. The position in the row ties the two together: columns[c] describes
 * Fields[c]. Problems go through one ContactProblems, which caps how many are written out.
 */
#include "contacts/CsvContacts.h"

#include "contacts/ContactReading.h"

#include "platform/ShortString.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <limits>

namespace oq {

namespace {

// The first six after None are single fields with a slot in RowContact::SetSingle; phones,
// e-mails, web addresses and notes are lists, and the rest are parts of an address. None marks a
// header that nothing recognised, whose fields are skipped without being decoded.
enum class Field {
    None,
    Formatted,
    Given,
    Family,
    Org,
    Title,
    Role,
    Phone,
    Email,
    Url,
    Address,
    Street,
    StreetMore,
    Locality,
    Region,
    PostalCode,
    Country,
    Note,
    GroupType, // the type of a numbered group ("Phone 1 - Type"): decides what its values are
};

// Where an address is: a card shows the work address first, then one of no kind, then home.
enum Place { Work, Other, Home, PlaceCount };

// What the header says about every value below it. For a numbered group it is only a starting
// point: the phone type, rank or place is settled again for each row from the group's type field,
// on a copy.
struct Column {
    Field What = Field::None;
    QString PhoneType;   // Phone: "work", "cell", "home", "fax" or empty
    int Rank = 2;        // Phone, Email: 0 primary, 1 main, 2 the rest; single fields: lower wins
    Place Where = Other; // address parts
    int Group = -1;      // the numbered group the column belongs to
    QString Header;      // as the file names it, for messages
};

// Headers compared in lower case, with punctuation as blanks and single blanks, so that
// "E-Mail-Adresse", "e-mail adresse" and "E-mail: Adresse" are one.
QString HeaderKey(const QString &header)
{
    // "Phone 1 - Value" becomes "phone 1 value": the hyphen turns into a blank and simplified()
    // joins the blanks around it. GroupColumn's pattern relies on this form, so it must be given
    // keys, not headers.
    QString key = header.toLower();
    for (QChar &c : key)
        if (QStringView(u"-_.:/()'\u2019\"*").contains(c))
            c = QLatin1Char(' ');
    return key.simplified();
}

// The headers of address books and mail programs in English, German and French: Outlook,
// Thunderbird, the webmail exports, the placeholder names first.
const QHash<QString, Column> &HeaderTable()
{
    // Built once, on first use, and only read after that. A key listed twice would keep the column
    // of its last add, since insert replaces the earlier entry.
    static const QHash<QString, Column> table = [] {
        QHash<QString, Column> t;
        auto add = [&t](Column column, std::initializer_list<const char16_t *> names) {
            // The names go through HeaderKey just as the file's headers do, so they can be listed
            // here as the programs write them, capitals aside.
            for (const char16_t *name : names)
                t.insert(HeaderKey(QString::fromUtf16(name)), column);
        };
        auto single = [](Field f, int rank = 1) {
            Column c;
            c.What = f;
            c.Rank = rank;
            return c;
        };
        auto phone = [](const char *type, int rank = 2) {
            Column c;
            c.What = Field::Phone;
            c.PhoneType = QString::fromLatin1(type);
            c.Rank = rank;
            return c;
        };
        auto at = [](Field f, Place where) {
            Column c;
            c.What = f;
            c.Where = where;
            return c;
        };

        add(single(Field::Formatted),
            {u"fn", u"name", u"full name", u"display name", u"formatted name", u"anzeigename", u"vollständiger name",
             u"nom complet", u"nom à afficher", u"nom affiché", u"nom d'affichage"});
        add(single(Field::Given),
            {u"n.given", u"given", u"given name", u"first name", u"firstname", u"first", u"vorname", u"prénom",
             u"prenom"});
        add(single(Field::Family),
            {u"n.family", u"family", u"family name", u"last name", u"lastname", u"surname", u"last", u"nachname",
             u"familienname", u"nom", u"nom de famille"});
        add(single(Field::Org),
            {u"org", u"organization", u"organisation", u"company", u"company name", u"organization name", u"firma",
             u"unternehmen", u"société", u"societe", u"entreprise"});
        // A column named only "Title" is the salutation in some exports ("Mr."): a job title
        // column, when there is one, comes first.
        add(single(Field::Title, 1), {u"title"});
        add(single(Field::Title, 0),
            {u"job title", u"position", u"organization title", u"arbeitstitel", u"berufsbezeichnung", u"funktion",
             u"poste", u"fonction", u"titre du poste", u"profession"});
        add(single(Field::Role), {u"role", u"job role", u"rolle", u"rôle"});

        add(phone(""),
            {u"tel", u"phone", u"telephone", u"phone number", u"telefon", u"téléphone", u"other phone",
             u"weiteres telefon", u"autre téléphone"});
        // Rank 1 puts these before the ordinary phones of rank 2, wherever their column stands,
        // but after a group phone whose label begins with "*", which has rank 0.
        add(phone("", 1), {u"primary phone", u"main phone", u"primary", u"haupttelefon", u"téléphone principal"});
        add(phone("work"),
            {u"tel.work", u"work phone", u"business phone", u"business phone 2", u"office phone", u"phone (work)",
             u"company main phone", u"work", u"telefon geschäftlich", u"telefon geschäftlich 2", u"tel. dienstlich",
             u"telefon firma", u"téléphone (bureau)", u"téléphone 2 (bureau)", u"téléphone société",
             u"tél. professionnel", u"téléphone professionnel"});
        add(phone("cell"),
            {u"tel.cell", u"mobile phone", u"mobile", u"mobile number", u"cell phone", u"cellular phone", u"cell",
             u"phone (mobile)", u"mobile phone 2", u"mobiltelefon", u"mobiltelefon 2", u"mobil-tel.-nr.", u"mobil",
             u"handy", u"tél. mobile", u"portable", u"téléphone mobile", u"téléphone portable"});
        add(phone("home"),
            {u"tel.home", u"home phone", u"home phone 2", u"phone (home)", u"home", u"telefon privat",
             u"telefon privat 2", u"tel. privat", u"téléphone (domicile)", u"téléphone 2 (domicile)", u"tél. personnel",
             u"téléphone personnel"});
        add(phone("fax"),
            {u"tel.fax", u"fax", u"business fax", u"fax number", u"work fax", u"home fax", u"other fax",
             u"fax geschäftlich", u"fax privat", u"weiteres fax", u"fax-nummer", u"télécopie", u"télécopie (bureau)",
             u"télécopie (domicile)", u"autre télécopie"});

        add(single(Field::Email),
            {u"email",
             u"e-mail",
             u"e-mail address",
             u"email address",
             u"primary email",
             u"work email",
             u"e-mail (work)",
             u"mail",
             u"secondary email",
             u"home email",
             u"other email",
             u"alternate email 1",
             u"alternate email 2",
             u"e-mail-adresse",
             u"primäre e-mail-adresse",
             u"sekundäre e-mail-adresse",
             u"e-mail-adresse 2",
             u"adresse de messagerie",
             u"adresse de messagerie 2",
             u"adresse de messagerie 3",
             u"adresse électronique principale",
             u"adresse électronique secondaire",
             u"adresse e-mail",
             u"courriel"});
        add(single(Field::Url),
            {u"url",
             u"web page",
             u"website",
             u"web site",
             u"web address",
             u"web page 1",
             u"web page 2",
             u"home page",
             u"homepage",
             u"personal web page",
             u"business website",
             u"personal website",
             u"webseite",
             u"webseite 1",
             u"webseite 2",
             u"persönliche webseite",
             u"page web",
             u"page web personnelle",
             u"site web",
             u"site web 1",
             u"site web 2",
             u"site internet"});

        add(at(Field::Address, Other), {u"adr", u"address", u"formatted address", u"anschrift"});
        add(at(Field::Street, Work),
            {u"business street", u"work street", u"work address", u"business address", u"straße geschäftlich",
             u"strasse geschäftlich", u"dienstlich: adresse", u"rue (bureau)", u"adresse professionnelle"});
        add(at(Field::Street, Home),
            {u"home street", u"home address", u"straße privat", u"strasse privat", u"privat: adresse",
             u"rue (domicile)", u"adresse privée"});
        add(at(Field::Street, Other),
            {u"street", u"street address", u"other street", u"straße", u"strasse", u"weitere straße", u"rue",
             u"autre rue", u"adresse"});
        // The second line of a street is a field of its own because it is added to the street,
        // where a second Street value would be ignored once one is set.
        add(at(Field::StreetMore, Work),
            {u"business street 2", u"work address 2", u"straße geschäftlich 2", u"dienstlich: adresse 2",
             u"rue (bureau) 2", u"adresse professionnelle 2"});
        add(at(Field::StreetMore, Home),
            {u"home street 2", u"home address 2", u"straße privat 2", u"privat: adresse 2", u"rue (domicile) 2",
             u"adresse privée 2"});
        add(at(Field::Locality, Work),
            {u"business city", u"work city", u"ort geschäftlich", u"dienstlich: ort", u"ville (bureau)"});
        add(at(Field::Locality, Home), {u"home city", u"ort privat", u"privat: ort", u"ville (domicile)"});
        add(at(Field::Locality, Other),
            {u"city", u"locality", u"town", u"other city", u"ort", u"stadt", u"weiterer ort", u"ville",
             u"autre ville"});
        add(at(Field::Region, Work),
            {u"business state", u"work state", u"region geschäftlich", u"bundesland/kanton geschäftlich",
             u"dienstlich: bundesland", u"dép/région (bureau)"});
        add(at(Field::Region, Home),
            {u"home state", u"region privat", u"bundesland/kanton privat", u"privat: bundesland",
             u"dép/région (domicile)"});
        add(at(Field::Region, Other),
            {u"region", u"state", u"state/province", u"bundesland", u"kanton", u"région", u"état/province",
             u"province"});
        add(at(Field::PostalCode, Work),
            {u"business postal code", u"work zipcode", u"work zip", u"postleitzahl geschäftlich", u"dienstlich: plz",
             u"code postal (bureau)"});
        add(at(Field::PostalCode, Home),
            {u"home postal code", u"home zipcode", u"home zip", u"postleitzahl privat", u"privat: plz",
             u"code postal (domicile)"});
        add(at(Field::PostalCode, Other),
            {u"postal code", u"postcode", u"zip", u"zip code", u"zipcode", u"postleitzahl", u"plz", u"code postal"});
        add(at(Field::Country, Work),
            {u"business country/region", u"business country", u"work country", u"land/region geschäftlich",
             u"dienstlich: land", u"pays/région (bureau)"});
        add(at(Field::Country, Home),
            {u"home country/region", u"home country", u"land/region privat", u"privat: land",
             u"pays/région (domicile)"});
        add(at(Field::Country, Other),
            {u"country", u"country/region", u"land", u"land/region", u"pays", u"pays/région"});
        add(single(Field::Note),
            {u"note", u"notes", u"notizen", u"notiz", u"bemerkungen", u"anmerkungen", u"comments", u"remarques",
             u"commentaires"});
        return t;
    }();
    return table;
}

// Numbered groups of the webmail exports: "Phone 2 - Type" and "Phone 2 - Value" belong together,
// as do "Address 1 - City" and "Address 1 - Type". Outlook's "E-mail 2 Address" is one too.
Column GroupColumn(const QString &key, QHash<QString, int> &groups)
{
    // Matched against the header's key, so its hyphens are blanks already: "E-mail 2 Address"
    // arrives as "e mail 2 address" and gives the kind "e mail", the number 2 and the part
    // "address". The anchor at the start keeps "business phone 2" out, which HeaderTable knows.
    static const QRegularExpression pattern(
        QStringLiteral("^(phone|e mail|email|address|organization|organisation|website) (\\d{1,4}) (.+)$"));
    Column column;
    const QRegularExpressionMatch match = pattern.match(key);
    if (!match.hasMatch())
        return column;
    // Both spellings of a kind are made one before the id is built; otherwise "Email 1 - Type" and
    // "E-mail 1 - Value" would land in two groups and the value would lose its label.
    QString kind = match.captured(1);
    if (kind == QLatin1String("email"))
        kind = QStringLiteral("e mail");
    if (kind == QLatin1String("organisation"))
        kind = QStringLiteral("organization");
    // The kind is part of the id because each kind counts from 1: "phone 1" and "address 1" are
    // different groups with different labels.
    const QString part = match.captured(3);
    const QString id = kind + QLatin1Char(' ') + match.captured(2);
    auto is = [&part](std::initializer_list<const char *> names) {
        return std::any_of(names.begin(), names.end(), [&part](const char *n) { return part == QLatin1String(n); });
    };
    if (is({"type", "label"})) {
        column.What = Field::GroupType;
    } else if (kind == QLatin1String("phone") && is({"value"})) {
        column.What = Field::Phone;
    } else if (kind == QLatin1String("e mail") && is({"value", "address", "adresse"})) {
        column.What = Field::Email;
    } else if (kind == QLatin1String("website") && is({"value"})) {
        column.What = Field::Url;
    } else if (kind == QLatin1String("organization")) {
        if (is({"name"}))
            column.What = Field::Org;
        else if (is({"title"}))
            column.What = Field::Title;
        // Rank 0 lets a group's organisation name or title win over a plain "Company" or "Title"
        // column, which have rank 1. Among several groups the first one with a value is kept.
        column.Rank = 0;
    } else if (kind == QLatin1String("address")) {
        if (is({"formatted"}))
            column.What = Field::Address;
        else if (is({"street"}))
            column.What = Field::Street;
        else if (is({"city"}))
            column.What = Field::Locality;
        else if (is({"region"}))
            column.What = Field::Region;
        else if (is({"postal code"}))
            column.What = Field::PostalCode;
        else if (is({"country"}))
            column.What = Field::Country;
    }
    // An id seen before keeps its index and a new one takes the current size, so the indexes run
    // from 0 without gaps: "phone 1" gets 0, "phone 2" gets 1, and a later "phone 1" gets 0 again.
    // ReadCsvInto sizes its list of labels by this. A column without a known part takes no group.
    if (column.What != Field::None)
        column.Group = int(groups.insert(id, groups.value(id, int(groups.size()))).value());
    return column;
}

// What a type label says of a phone: "Mobile", "* Work", "Work Fax", "Main", "Handy",
// "Portable" ... The leading "*" of a webmail label marks the primary one.
void ApplyPhoneLabel(const QString &label, Column &column)
{
    // The type and rank are set afresh from the label, so nothing of the header's defaults
    // remains. An empty label gives a phone of no type with rank 2.
    const QString l = label.trimmed().toLower();
    column.PhoneType.clear();
    column.Rank = l.startsWith(QLatin1Char('*')) ? 0 : 2;
    auto has = [&l](std::initializer_list<const char16_t *> words) {
        return std::any_of(words.begin(), words.end(),
                           [&l](const char16_t *w) { return l.contains(QString::fromUtf16(w)); });
    };
    // The order of the tests decides labels that hold two words: "Work Fax" is a fax and "Work
    // Mobile" a cell phone, because both are tested before "work". "Main" names no type and only
    // improves the rank to 1, while "* Main" stays at 0.
    if (has({u"fax", u"télécopie", u"telecopie"}))
        column.PhoneType = QStringLiteral("fax");
    else if (has({u"mobil", u"cell", u"handy", u"portable", u"iphone"}))
        column.PhoneType = QStringLiteral("cell");
    else if (has({u"work", u"business", u"office", u"geschäft", u"dienst", u"büro", u"arbeit", u"bureau",
                  u"professionnel", u"travail", u"company"}))
        column.PhoneType = QStringLiteral("work");
    else if (has({u"home", u"privat", u"domicile", u"personnel", u"maison"}))
        column.PhoneType = QStringLiteral("home");
    else if (has({u"main", u"haupt", u"principal", u"primary", u"pref"}))
        column.Rank = std::min(column.Rank, 1);
}

Place PlaceOfLabel(const QString &label)
{
    // Work is tested first, so a label naming both places counts as work. A label with none of the
    // words, an empty one included, gives Other.
    const QString l = label.toLower();
    for (const char16_t *w :
         {u"work", u"business", u"office", u"geschäft", u"dienst", u"büro", u"bureau", u"professionnel", u"travail"})
        if (l.contains(QString::fromUtf16(w)))
            return Work;
    for (const char16_t *w : {u"home", u"privat", u"domicile", u"personnel"})
        if (l.contains(QString::fromUtf16(w)))
            return Home;
    return Other;
}

// The records of the text, one at a time, read from the bytes as they are: separators, quotes
// and line ends are ASCII in UTF-8 and in Windows-1252 alike, so a field is decoded only when its
// column is used. At most MaxCsvColumns fields of a row are kept, each cut at a size that holds
// MaxContactFieldChars characters in any encoding.
class CsvScanner {
public:
    // Filled by Next and meant to be used again for the following row: its lists are cleared
    // there, which ends the life of the views into Owned. Fields and Cut have the same length.
    struct Record {
        // Views of the text, or of Owned for the fields whose quotes had to be undone.
        QList<QByteArrayView> Fields;
        QList<QByteArray> Owned;
        QList<bool> Cut; // per field: longer than what was kept
        int Line = 0;    // where the record begins (1 based)
        bool TooManyFields = false;
        // One line number is enough, because a field with an unclosed quote takes the rest of its
        // line and so is the last of its record.
        int UnclosedQuoteLine = 0; // the line of a quote that no quote closes, or 0
    };

    // The scanner keeps a view, not a copy, so the bytes must outlive it and the records it fills.
    CsvScanner(QByteArrayView bytes, char separator) : m_bytes(bytes), m_separator(separator) {}

    // A line end that closes the last row leaves nothing to read, so it does not produce an empty
    // record after it.
    bool AtEnd() const { return m_pos >= m_bytes.size(); }

    // Reads the next record; false at the end of the text.
    bool Next(Record &record)
    {
        if (AtEnd())
            return false;
        record.Fields.clear();
        record.Owned.clear();
        record.Cut.clear();
        record.TooManyFields = false;
        record.UnclosedQuoteLine = 0;
        record.Line = m_line;
        const qsizetype n = m_bytes.size();
        const char *data = m_bytes.data();
        // Each turn reads one field together with the separator or line end behind it. A quoted
        // field is read in two steps: what stands between the quotes, then whatever follows up to
        // the separator.
        while (true) {
            // Most fields are one piece of the text, kept as a view of it; one made of pieces
            // (doubled quotes undone) is copied.
            QByteArrayView view;
            QByteArray field;
            bool owned = false;
            bool cut = false;
            // Fields beyond the limit are still scanned, since the end of the record must be found
            // with quotes respected, but put drops their text and only TooManyFields remembers
            // them.
            const bool keep = record.Fields.size() < MaxCsvColumns;
            auto put = [&](QByteArrayView part) {
                if (!keep || part.isEmpty())
                    return;
                // The cut is marked only when bytes are really dropped: a field of exactly
                // MaxFieldBytes is whole. The cut can fall inside a UTF-8 character, but the field
                // then holds more characters than are kept after decoding.
                const qsizetype held = owned ? field.size() : view.size();
                const qsizetype room = MaxFieldBytes - held;
                if (part.size() > room) {
                    part = part.first(std::max<qsizetype>(room, 0));
                    cut = true;
                }
                // A piece that begins in memory where the view ends only lengthens the view. For
                // "a""b" the pieces are a, a quote from the string literal and b: the second does
                // not adjoin the first, so the field is copied there and grows to a"b.
                if (!owned && (view.isEmpty() || view.data() + view.size() == part.data())) {
                    view = view.isEmpty() ? part : QByteArrayView(view.data(), view.size() + part.size());
                    return;
                }
                if (!owned) {
                    field = view.toByteArray();
                    owned = true;
                }
                field.append(part);
            };
            bool endOfRecord = false;
            // A quote opens a quoted field only as its first character. Further in, as in 5" pipe,
            // it is ordinary text and is taken by the unquoted loop below.
            if (m_pos < n && data[m_pos] == '"') {
                const qsizetype open = m_pos;
                const int openLine = m_line;
                ++m_pos;
                bool closed = false;
                // Skipping the search leaves closed false, so the field goes the way of an
                // unclosed one below, but without running to the end of the text first.
                if (open >= m_noQuoteFrom) {
                    // No quote follows anywhere: the field ends with its line.
                } else {
                    // Each round takes the text up to the next quote, line ends included, and
                    // counts the lines passed. A doubled quote gives one quote and goes on; a
                    // single one ends the loop, as does running out of quotes.
                    while (m_pos < n) {
                        const qsizetype quote = m_bytes.indexOf('"', m_pos);
                        const qsizetype stop = quote < 0 ? n : quote;
                        CountLines(m_pos, stop);
                        put(m_bytes.sliced(m_pos, stop - m_pos));
                        m_pos = stop;
                        if (quote < 0)
                            break;
                        m_lastQuote = quote;
                        if (quote + 1 < n && data[quote + 1] == '"') {
                            put("\"");
                            m_pos = quote + 2;
                            continue;
                        }
                        m_pos = quote + 1;
                        // A quote that ends a field stands before a separator or a line end. One
                        // before other text, lines after the opening one, means the opening quote
                        // was never closed: the rows between are rows, not one field.
                        closed = m_line == openLine || ClosesField(m_pos);
                        break;
                    }
                }
                // With the lines "Ann and "Bob",1 the quote opened before Ann meets its next quote
                // before Bob, a line later and followed by a letter. It counts as unclosed: the
                // field becomes Ann, and the second line is read as a row of its own.
                if (!closed) {
                    // Read again from the quote: the field is the rest of its line, and the lines
                    // after it are records again. Rereading is bounded, so that a file of open
                    // quotes costs a few readings of it, not one per line.
                    m_rereadBytes += m_pos - open;
                    // The search ran off the end, so the last quote it met is the last in the
                    // text. An opening quote found behind that point has nothing to close it and
                    // need not search again; max covers a search that met no quote after the
                    // opening one.
                    if (m_pos >= n)
                        m_noQuoteFrom = std::min(m_noQuoteFrom, std::max(open + 1, m_lastQuote + 1));
                    // With more than four times the text reread, searching is given up for good:
                    // every later opening quote takes the rest of its line as its field.
                    if (m_rereadBytes > 4 * n)
                        m_noQuoteFrom = open + 1;
                    // What the failed search did is undone, the line count as well as the
                    // collected text, because the lines after this one will be read and counted
                    // again as records.
                    m_line = openLine;
                    field.clear();
                    view = {};
                    owned = false;
                    cut = false;
                    const qsizetype lineEnd = LineEnd(open + 1);
                    qsizetype valueEnd = lineEnd;
                    if (valueEnd > open + 1 && data[valueEnd - 1] == '\r')
                        --valueEnd;
                    put(m_bytes.sliced(open + 1, valueEnd - open - 1));
                    // The position stays on the line end itself, so that the loop below consumes
                    // it, counts the line and ends the record in the usual way.
                    m_pos = lineEnd;
                    record.UnclosedQuoteLine = openLine;
                }
            }
            // The unquoted rest of the field (after a closing quote, too, as lenient readers do).
            while (m_pos < n) {
                const char c = data[m_pos];
                if (c == m_separator) {
                    ++m_pos;
                    break;
                }
                if (c == '\n' || c == '\r') {
                    // CR LF is passed as one line end; taken singly, the LF would begin another,
                    // blank record and push the line numbers in the messages off by one.
                    m_pos += (c == '\r' && m_pos + 1 < n && data[m_pos + 1] == '\n') ? 2 : 1;
                    ++m_line;
                    endOfRecord = true;
                    break;
                }
                // A quote is no stop here, so text after a closing quote joins the field: "Ann"
                // Lee gives Ann Lee, copied because the closing quote lies between the two pieces.
                qsizetype stop = m_pos;
                while (stop < n && data[stop] != m_separator && data[stop] != '\n' && data[stop] != '\r')
                    ++stop;
                put(m_bytes.sliced(m_pos, stop - m_pos));
                m_pos = stop;
            }
            if (keep) {
                if (owned) {
                    // The view points into the array's own buffer on the heap. That buffer stays
                    // where it is when Owned grows, because only the QByteArray objects are moved,
                    // so views taken for earlier fields remain valid.
                    record.Owned.append(field);
                    view = record.Owned.back();
                }
                record.Fields.append(view);
                record.Cut.append(cut);
            } else {
                record.TooManyFields = true;
            }
            // The end of the text ends a record too, so a last row without a line end is still
            // delivered.
            if (endOfRecord || m_pos >= n)
                return true;
        }
    }

private:
    // Enough bytes for MaxContactFieldChars characters of UTF-8 (up to four bytes each); the
    // decoded text is cut to the characters after that.
    static constexpr qsizetype MaxFieldBytes = qsizetype(MaxContactFieldChars) * 4 + 4;

    // Counts CR LF once, at its LF, and a lone CR or LF as one line each. A CR that is the last
    // byte of the range counts by itself: the range stops at a quote or at the end of the text, so
    // no LF belongs to it.
    void CountLines(qsizetype from, qsizetype to)
    {
        for (qsizetype i = from; i < to; ++i) {
            const char c = m_bytes[i];
            if (c == '\n' || (c == '\r' && (i + 1 >= to || m_bytes[i + 1] != '\n')))
                ++m_line;
        }
    }

    // Blanks and tabs between the closing quote and the separator are allowed. In a file separated
    // by tabs the tab is not skipped, since it is the separator being looked for.
    bool ClosesField(qsizetype at) const
    {
        while (at < m_bytes.size() && (m_bytes[at] == ' ' || m_bytes[at] == '\t') && m_separator != m_bytes[at])
            ++at;
        return at >= m_bytes.size() || m_bytes[at] == m_separator || m_bytes[at] == '\r' || m_bytes[at] == '\n';
    }

    qsizetype LineEnd(qsizetype from) const
    {
        for (qsizetype i = from; i < m_bytes.size(); ++i)
            if (m_bytes[i] == '\n' || m_bytes[i] == '\r')
                return i;
        return m_bytes.size();
    }

    QByteArrayView m_bytes;
    char m_separator;
    qsizetype m_pos = 0;
    int m_line = 1;
    // The position from which an opening quote is no longer searched for its partner. It starts
    // beyond any text, so every quote is searched until a failed search lowers it.
    qsizetype m_noQuoteFrom = std::numeric_limits<qsizetype>::max();
    qsizetype m_lastQuote = -1;
    qsizetype m_rereadBytes = 0;
};

// The separator the header row uses: the most frequent of comma, semicolon and tab outside quotes.
char DetectSeparator(QByteArrayView text)
{
    // Only the header row is counted, though it may run over several lines when a name holds a
    // line end in quotes. Doubled quotes flip the state twice and so leave it as it was.
    qsizetype commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '\n' || c == '\r')
            break;
        else if (c == ',')
            ++commas;
        else if (c == ';')
            ++semicolons;
        else if (c == '\t')
            ++tabs;
    }
    // Name;Phone, mobile;Email has two semicolons and one comma and gives a semicolon. Comma wins
    // a tie with either of the others, semicolon wins one with tab, and a header of a single
    // column, with none of them, is read as comma separated.
    if (semicolons > commas && semicolons >= tabs)
        return ';';
    if (tabs > commas && tabs > semicolons)
        return '\t';
    return ',';
}

// One of these is filled for each Place, so that parts of the work and home addresses stay apart
// until Finish chooses between them.
struct AddressParts {
    QString Street, Locality, Region, PostalCode, Country, Formatted;
    bool IsEmpty() const
    {
        return Street.isEmpty() && Locality.isEmpty() && Region.isEmpty() && PostalCode.isEmpty() &&
            Country.isEmpty() && Formatted.isEmpty();
    }
};

// One row becoming a contact: single fields keep the value of the best-ranked column (the first
// of equal rank), phones and e-mails are ordered primary first, the address is the best placed.
struct RowContact {
    // Put is called for each value in column order, then Finish once. Phones and e-mails wait in
    // lists of their own with their ranks, as Contact has no room for a rank; web addresses and
    // notes go straight into Made.
    Contact Made;
    std::array<int, 6> SingleRank{};
    QList<std::pair<int, ContactPhone>> Phones;
    QList<std::pair<int, QString>> Emails;
    std::array<AddressParts, PlaceCount> Addresses;
    bool TooMany = false; // more values of a kind than a contact keeps

    // The largest int means that nothing is set yet, so the first value of any rank is accepted.
    RowContact() { SingleRank.fill(std::numeric_limits<int>::max()); }

    void SetSingle(Field f, int rank, const QString &value)
    {
        QString *target = nullptr;
        int slot = 0;
        switch (f) {
        case Field::Formatted:
            target = &Made.Formatted;
            slot = 0;
            break;
        case Field::Given:
            target = &Made.Given;
            slot = 1;
            break;
        case Field::Family:
            target = &Made.Family;
            slot = 2;
            break;
        case Field::Org:
            target = &Made.Org;
            slot = 3;
            break;
        case Field::Title:
            target = &Made.Title;
            slot = 4;
            break;
        case Field::Role:
            target = &Made.Role;
            slot = 5;
            break;
        default: return;
        }
        // With "Mr." under "Title" (rank 1) and "Engineer" under "Job Title" (rank 0) the title is
        // Engineer in either column order. The strict comparison keeps the first of two equal
        // ranks, and SetSingle must see no empty values, since one would claim its rank.
        if (rank < SingleRank[size_t(slot)]) {
            SingleRank[size_t(slot)] = rank;
            *target = value;
        }
    }

    // Whether a value of the column has no room left (and marks it): saves decoding it.
    bool Full(Field what)
    {
        // Kinds that are not lists hold 0 here and so are never full; for them SetSingle and the
        // address parts decide what is kept.
        const qsizetype held = what == Field::Phone ? Phones.size()
            : what == Field::Email                  ? Emails.size()
            : what == Field::Url                    ? Made.Urls.size()
            : what == Field::Note                   ? Made.Notes.size()
                                                    : 0;
        if (held < MaxContactValues)
            return false;
        TooMany = true;
        return true;
    }

    void Put(const Column &column, const QString &raw)
    {
        // A field of blanks only is dropped before it can take a rank or a place, so a blank "Job
        // Title" leaves the value of "Title" standing.
        const QString value = raw.trimmed();
        if (value.isEmpty())
            return;
        AddressParts &address = Addresses[size_t(column.Where)];
        auto first = [](QString &target, const QString &v) {
            if (target.isEmpty())
                target = v;
        };
        // Webmail exports put several values of one group into one field, " ::: " between.
        const QStringList values = value.split(QStringLiteral(" ::: "), Qt::SkipEmptyParts);
        // Only phones, e-mails and web addresses use the split values: "111 ::: 222" gives two
        // phones of the same type and rank. A name, an address or a note keeps the separator as
        // part of its text.
        switch (column.What) {
        case Field::None:
        case Field::GroupType: break;
        case Field::Formatted:
        case Field::Given:
        case Field::Family:
        case Field::Org:
        case Field::Title:
        case Field::Role: SetSingle(column.What, column.Rank, value); break;
        case Field::Phone:
            for (const QString &v : values)
                if (!v.trimmed().isEmpty())
                    TooMany |= !AppendValue(Phones,
                                            std::pair<int, ContactPhone>{column.Rank, {column.PhoneType, v.trimmed()}});
            break;
        case Field::Email:
            for (const QString &v : values)
                if (!v.trimmed().isEmpty())
                    TooMany |= !AppendValue(Emails, std::pair<int, QString>{column.Rank, v.trimmed()});
            break;
        case Field::Url:
            for (const QString &v : values)
                if (!v.trimmed().isEmpty())
                    TooMany |= !AppendValue(Made.Urls, v.trimmed());
            break;
        // Kept with its line ends, unlike a street, because Finish needs them to tell the lines of
        // the address apart.
        case Field::Address: first(address.Formatted, value); break;
        case Field::Street: first(address.Street, value.simplified()); break;
        case Field::StreetMore:
            // "Main St 1" followed by "Floor 2" gives "Main St 1, Floor 2".
            if (!address.Street.isEmpty())
                address.Street += QStringLiteral(", ") + value.simplified();
            else
                address.Street = value.simplified();
            break;
        case Field::Locality: first(address.Locality, value); break;
        case Field::Region: first(address.Region, value); break;
        case Field::PostalCode: first(address.PostalCode, value); break;
        case Field::Country: first(address.Country, value); break;
        case Field::Note: TooMany |= !AppendValue(Made.Notes, value); break;
        }
    }

    Contact Finish()
    {
        // Only the rank is compared. Together with the stable sort this keeps values of equal rank
        // in the order of their columns.
        auto byRank = [](const auto &a, const auto &b) { return a.first < b.first; };
        // Exports list the fax before the phones (Outlook's columns do): {TEL} is a phone.
        for (auto &phone : Phones)
            if (phone.second.Type == QLatin1String("fax"))
                phone.first = std::max(phone.first, 3);
        // A fax, a mobile and a primary phone in that column order have the ranks 3, 2 and 1 by
        // now and come out as primary, mobile, fax. Contact::Phone without a type returns the
        // first of them.
        std::stable_sort(Phones.begin(), Phones.end(), byRank);
        std::stable_sort(Emails.begin(), Emails.end(), byRank);
        for (const auto &phone : std::as_const(Phones))
            Made.Phones.append(phone.second);
        for (const auto &email : std::as_const(Emails))
            Made.Emails.append(email.second);
        // The array is in the order of Place, so work comes before an address of no kind and home
        // comes last. The first one with any part is taken whole and ends the loop: a work street
        // is never completed with a home city.
        for (const AddressParts &address : Addresses) {
            if (address.IsEmpty())
                continue;
            Made.Street = address.Street;
            // The formatted text is used only when there is no street. "Main St 1" and "12345
            // Town" on two lines become the street "Main St 1, 12345 Town"; simplified() also
            // removes a CR left at the end of a line.
            if (Made.Street.isEmpty() && !address.Formatted.isEmpty()) {
                // A formatted address holds the whole address on lines: on a card, one line.
                QStringList lines;
                for (const QString &line : address.Formatted.split(QLatin1Char('\n')))
                    if (!line.trimmed().isEmpty())
                        lines.append(line.simplified());
                Made.Street = lines.join(QStringLiteral(", "));
            }
            Made.Locality = address.Locality;
            Made.Region = address.Region;
            Made.PostalCode = address.PostalCode;
            Made.Country = address.Country;
            break;
        }
        return Made;
    }
};

QString Quoted(const QString &header)
{
    // Line ends in a header would break the one-line message, so they become blanks. A name of 41
    // characters is shown as 39 and an ellipsis, 40 in all; one of 40 stays whole.
    QString shown = header.simplified();
    if (shown.size() > 40)
        shown = shown.left(39) + QChar(0x2026);
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// Reads the header row first and gives up when it names no usable column. Every later row is gone
// through twice, once for the labels of its groups and once for its values.
void ReadCsvInto(ContactList &list, ContactProblems &problems, QByteArrayView data)
{
    QByteArrayView bytes = data;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    // Decided once for the whole text, so that all fields are decoded alike. A single invalid byte
    // sends every field through ToQString, even those that would pass as UTF-8 by themselves.
    const bool utf8 = bytes.isValidUtf8();
    auto decode = [utf8](QByteArrayView field) {
        return utf8 ? QString::fromUtf8(field) : ToQString(field.toByteArray());
    };

    CsvScanner scanner(bytes, DetectSeparator(bytes));
    CsvScanner::Record record;
    if (!scanner.Next(record)) {
        problems.Add(ContactReader::tr("no header row"));
        return;
    }
    if (record.TooManyFields)
        problems.Add(ContactReader::tr("line %1: more than %2 columns: the rest were not read")
                         .arg(record.Line)
                         .arg(MaxCsvColumns));
    if (record.UnclosedQuoteLine > 0)
        problems.Add(ContactReader::tr("line %1: a quote is not closed; reading goes on from the next line")
                         .arg(record.UnclosedQuoteLine));

    QList<Column> columns;
    QHash<QString, int> groups;
    QStringList headers;
    bool any = false;
    // Unknown headers get a Column as well. Leaving them out would shift every later column
    // against the fields of the rows.
    for (const QByteArrayView field : std::as_const(record.Fields)) {
        QString header = decode(field);
        // The byte order mark at the start is gone already, but one still standing before a name
        // is not white space to HeaderKey and would make the lookup miss.
        if (header.startsWith(QChar(0xFEFF)))
            header.remove(0, 1);
        const QString key = HeaderKey(header);
        // The table is asked first; an unknown key gives a default Column, whose What is None, and
        // only then is the header tried as part of a numbered group.
        Column column = HeaderTable().value(key);
        if (column.What == Field::None)
            column = GroupColumn(key, groups);
        column.Header = header.simplified();
        // A type column by itself does not count, for it only describes values that other columns
        // hold.
        any = any || (column.What != Field::None && column.What != Field::GroupType);
        // Up to 21 different names are collected though 20 are shown: the extra one tells the
        // message below that an ellipsis is due. Repeated names are listed once.
        if (!column.Header.isEmpty() && !headers.contains(column.Header) && headers.size() <= 20)
            headers.append(column.Header);
        columns.append(column);
    }
    if (!any) {
        if (headers.isEmpty()) {
            problems.Add(ContactReader::tr("line 1: the header row names no columns"));
        } else {
            QStringList shown;
            for (const QString &header : headers.mid(0, 20))
                shown.append(Quoted(header));
            if (headers.size() > 20)
                shown.append(QString(QChar(0x2026)));
            problems.Add(ContactReader::tr("line 1: no column of the header row names a contact field; "
                                           "its columns are %1")
                             .arg(shown.join(QStringLiteral(", "))));
        }
        return;
    }

    // One label for each group, found by the Group index that GroupColumn gave out.
    QList<QString> groupTypes(groups.size());
    while (scanner.Next(record)) {
        const int line = record.Line;
        if (record.UnclosedQuoteLine > 0)
            problems.Note([&record] {
                return ContactReader::tr("line %1: a quote is not closed; reading goes on from the next line")
                    .arg(record.UnclosedQuoteLine);
            });
        if (record.TooManyFields)
            problems.Note([line] {
                return ContactReader::tr("line %1: more than %2 columns: the rest were not read")
                    .arg(line)
                    .arg(MaxCsvColumns);
            });
        // Fields beyond the header's columns have no meaning and are ignored; a row shorter than
        // the header leaves its last columns without a value.
        const qsizetype count = std::min(record.Fields.size(), columns.size());
        bool blank = true;
        // A row of nothing but separators and blanks is passed over. This stands before the limit
        // check, so blank rows at the end of a full file are not reported as contacts left out.
        for (qsizetype c = 0; c < count && blank; ++c)
            blank = record.Fields[c].trimmed().isEmpty();
        if (blank)
            continue;
        // Tested only when another row with content turns up, so a file of exactly MaxContacts
        // contacts reads without a problem.
        if (list.Contacts.size() >= MaxContacts) {
            problems.Add(ContactReader::tr("more than %1 contacts: the rest was not read").arg(MaxContacts));
            break;
        }
        // A row that ends before its type columns would otherwise take over the labels of the row
        // before it.
        for (QString &type : groupTypes)
            type.clear();
        // All labels are read before any value, because a type column may stand after the value it
        // describes.
        for (qsizetype c = 0; c < count; ++c)
            if (columns[c].What == Field::GroupType && columns[c].Group >= 0)
                groupTypes[columns[c].Group] = decode(record.Fields[c]);
        RowContact row;
        for (qsizetype c = 0; c < count; ++c) {
            const Column &plain = columns[c];
            // The test for an empty field has to come before Full, which marks the row as having
            // too many values: an empty twenty-first phone column is no value lost.
            if (plain.What == Field::None || plain.What == Field::GroupType || record.Fields[c].isEmpty() ||
                row.Full(plain.What))
                continue;
            QString value = decode(record.Fields[c]);
            // CutContactField comes first because it does the cutting. After a true Cut the ||
            // would skip it, and a value of one-byte characters could stay up to 32772 characters
            // long, the limit in bytes being 8192 * 4 + 4.
            if (CutContactField(value) || record.Cut[c])
                problems.Note([&] {
                    return ContactReader::tr("line %1: the field \"%2\" was cut to %3 characters")
                        .arg(line)
                        .arg(plain.Header)
                        .arg(MaxContactFieldChars);
                });
            if (plain.Group < 0) {
                row.Put(plain, value);
                continue;
            }
            // The label holds for this row only, so it is applied to a copy; columns is shared by
            // all the rows.
            Column column = plain;
            const QString &label = groupTypes[plain.Group];
            // The remaining kinds all get a place, though Put uses it just for address parts.
            if (column.What == Field::Phone)
                ApplyPhoneLabel(label, column);
            else if (column.What == Field::Email)
                column.Rank = label.trimmed().startsWith(QLatin1Char('*')) ? 0 : 2;
            else
                column.Where = PlaceOfLabel(label);
            row.Put(column, value);
        }
        if (row.TooMany)
            problems.Note([line] {
                return ContactReader::tr("line %1: more than %2 phones, e-mail addresses, web addresses or notes: "
                                         "the rest were not read")
                    .arg(line)
                    .arg(MaxContactValues);
            });
        // A row can have text only in columns that nothing recognised. It is not blank, yet makes
        // an empty contact, which is left out without a report.
        const Contact contact = row.Finish();
        if (!contact.IsEmpty())
            list.Contacts.append(contact);
    }
}

} // namespace

ContactList ReadCsvContacts(QByteArrayView data)
{
    ContactList list;
    {
        // The inner block ends the life of problems before the list is returned: its destructor
        // adds the line that counts the problems left out, and that line must be in list.Problems
        // by then.
        ContactProblems problems(list.Problems);
        ReadCsvInto(list, problems, data);
    }
    return list;
}

} // namespace oq
