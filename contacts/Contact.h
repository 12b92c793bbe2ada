#pragma once
// A contact as address books exchange it: the fields a business card shows, read from and
// written to vCard (3.0 and 4.0, contacts/VCard.h) and read from the CSV exports of address
// books (contacts/CsvContacts.h). The text is Unicode here; it becomes card text
// (Windows-1252) only when a card is made from it.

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
// A contact keeps at most this many phones, and as many e-mail addresses, web addresses and
// notes; the rest is reported. A card shows a few, and a file of tiny values must not become
// millions of strings.
inline constexpr int MaxContactValues = 20;
// A reading reports this many problems in full and then how many more there were.
inline constexpr int MaxReportedContactProblems = 50;

// Reads a contacts file: vCard when the text begins one (or the name ends in .vcf), else CSV;
// UTF-16 with a byte order mark is taken too.
// A missing, unreadable or too large file, or one that needs more memory than there is, gives
// no contacts and one problem naming it; every problem begins with the file's name.
ContactList ReadContactsFile(const QString &path);

} // namespace oq
