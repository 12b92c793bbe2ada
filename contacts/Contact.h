#pragma once
// A contact as address books exchange it: the fields a business card shows, read from and
// written to vCard (3.0 and 4.0) and read from the CSV exports of address books. The text is
// Unicode here; it becomes card text (Windows-1252) only when a card is made from it.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace oq {

struct ContactPhone {
    // "work", "cell", "home", "fax" or empty; lower case.
    QString Type;
    QString Number;
    bool operator==(const ContactPhone &) const = default;
};

struct Contact {
    QString Formatted; // FN
    QString Given;     // N, given name
    QString Family;    // N, family name
    QString Org;
    QString Title;
    QString Role;
    QList<ContactPhone> Phones;
    QStringList Emails;
    QStringList Urls;
    QString Street;
    QString Locality;
    QString Region;
    QString PostalCode;
    QString Country;
    // The postal address as it is printed (lines joined by "\n"), for vCard 3.0's LABEL; empty
    // when only the parts are known.
    QString Label;
    QStringList Notes;

    bool operator==(const Contact &) const = default;

    // FN, or the given and family names when there is no FN.
    QString DisplayName() const;
    // The first phone of the type ("work", "cell"), or of any type for an empty one.
    QString Phone(const QString &type = {}) const;
    // Street, locality and postal code on one line, the ones present joined by ", ".
    QString AddressLine() const;
    bool IsEmpty() const;
};

// What reading a contacts file gave: every contact it could read, and a line for each part it
// could not read or cut ("line 12: ..."), the first MaxReportedContactProblems of them and then
// one saying how many more there were.
struct ContactList {
    QList<Contact> Contacts;
    QStringList Problems;
};

// Contact files larger than this are refused before they are read: 600,000 contacts of a few
// lines each fit far below it.
inline constexpr qsizetype MaxContactFileBytes = qsizetype(64) << 20;
// More contacts than this in one file are not read (the rest is reported as one problem).
inline constexpr int MaxContacts = 100000;
// A field longer than this is cut, and the cut reported: no card shows more, and a file of one
// huge field must not become a huge string.
inline constexpr int MaxContactFieldChars = 8192;
// Columns of a CSV row beyond this are not read (address book exports have about a hundred);
// a vCard with more lines than this is read up to there. Both are reported.
inline constexpr int MaxCsvColumns = 1024;
inline constexpr int MaxVCardLines = 10000;
// A contact keeps at most this many phones, and as many e-mail addresses, web addresses and
// notes; the rest is reported. A card shows a few, and a file of tiny values must not become
// millions of strings.
inline constexpr int MaxContactValues = 20;
// A reading reports this many problems in full and then how many more there were.
inline constexpr int MaxReportedContactProblems = 50;

enum class VCardVersion { V3, V4 };

// One contact as a vCard: CRLF line ends, lines folded at 75 octets without splitting a
// character, text values escaped, UTF-8. N and FN are always written (both versions need them).
QByteArray WriteVCard(const Contact &contact, VCardVersion version);

// Every vCard in the text (2.1, 3.0 and 4.0): folded lines, quoted-printable values with soft
// line breaks, CHARSET parameters, grouped property names, TYPE parameters in either form. A
// property a card holds once (FN, N, ORG, TITLE, ROLE, ADR) keeps its first value unless a later
// one is preferred (PREF, TYPE=pref); phones and e-mails come preferred first. A byte order mark
// before any BEGIN is taken; a BEGIN that no AGENT introduced closes a card left open.
ContactList ReadVCards(QByteArrayView data);

// Contacts from a CSV file with a header row: UTF-8 (with or without a byte order mark; text
// that is not UTF-8 is read as Windows-1252, as older exports are), comma, semicolon or tab
// separated (whichever the header row uses), quoted fields with doubled quotes and line breaks.
// Columns are matched by the placeholder names ("N.given", "EMAIL", "TEL.cell" ...) or by the
// headers address books and mail programs export in English, German and French ("First Name",
// "Vorname", "Prénom", "Mobile Phone" ...), including the numbered groups of webmail exports
// ("Phone 1 - Type", "Phone 1 - Value") whose type decides the kind of phone. A header row of
// which no column names a contact field gives no contacts and a problem listing its headers. A
// quote left open is reported with its line, and reading goes on from the line after it.
ContactList ReadCsvContacts(QByteArrayView data);

// Reads a contacts file: vCard when the text begins one (or the name ends in .vcf), else CSV;
// UTF-16 with a byte order mark is taken too.
// A missing, unreadable or too large file, or one that needs more memory than there is, gives
// no contacts and one problem naming it; every problem begins with the file's name.
ContactList ReadContactsFile(const QString &path);

} // namespace oq
