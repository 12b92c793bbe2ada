#pragma once
// Contacts as vCards: the writer of one card and the reader of a file of them.

#include "contacts/Contact.h"

#include <QByteArray>
#include <QByteArrayView>

namespace oq {

// A vCard with more lines than this is read up to there, and the rest reported.
inline constexpr int MaxVCardLines = 10000;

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

} // namespace oq
