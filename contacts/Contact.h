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
// could not ("line 12: ...").
struct ContactList {
    QList<Contact> Contacts;
    QStringList Problems;
};

// Contact files larger than this are refused before they are read: 600,000 contacts of a few
// lines each fit far below it.
inline constexpr qsizetype MaxContactFileBytes = qsizetype(64) << 20;
// More contacts than this in one file are not read (the rest is reported as one problem).
inline constexpr int MaxContacts = 100000;

enum class VCardVersion { V3, V4 };

// One contact as a vCard: CRLF line ends, lines folded at 75 octets without splitting a
// character, text values escaped, UTF-8. N and FN are always written (both versions need them).
QByteArray WriteVCard(const Contact &contact, VCardVersion version);

// Every vCard in the text (2.1, 3.0 and 4.0): folded lines, quoted-printable values with soft
// line breaks, CHARSET parameters, grouped property names, TYPE parameters in either form.
ContactList ReadVCards(QByteArrayView data);

// Contacts from a CSV file with a header row: UTF-8 (with or without a byte order mark; text
// that is not UTF-8 is read as Windows-1252, as older exports are), comma or semicolon
// separated (whichever the header row uses), quoted fields with doubled quotes and line breaks.
// Columns are matched by the placeholder names ("N.given", "EMAIL", "TEL.cell" ...) or by the
// headers address books export ("First Name", "E-mail Address", "Mobile Phone" ...).
ContactList ReadCsvContacts(QByteArrayView data);

// Reads a contacts file: vCard when the text begins one (or the name ends in .vcf), else CSV.
// A missing, unreadable or too large file gives no contacts and one problem naming it.
ContactList ReadContactsFile(const QString &path);

} // namespace oq
