#pragma once
// Contacts from the CSV exports of address books and mail programs.

#include "contacts/Contact.h"

#include <QByteArrayView>

namespace oq {

// Columns of a CSV row beyond this are not read (address book exports have about a hundred);
// the cut is reported.
inline constexpr int MaxCsvColumns = 1024;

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

} // namespace oq
