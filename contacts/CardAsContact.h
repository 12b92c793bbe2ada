#pragma once
// A card read as the contact it stands for. Every face that hands a card on as a contact (the
// window's Export vCard, `oqctool vcard`, the QR code of the card as a contact, the vCards of a
// filer group) reads it here, so they cannot disagree about what a card says.

#include "card/CardFile.h"
#include "contacts/Contact.h"
#include "contacts/VCard.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace oq {

// The contact a card gives: the names and the affiliation from the filing names, every web and
// e-mail link of the card's objects once, the filer notes (store text, UTF-8) when the card is
// filed, then the captions read as people lay a card out, line by line from the top:
// - a line that repeats a name, the affiliation or a link is left out;
// - an e-mail or web address is one (a web address without its scheme gets "http://");
// - a phone number is a phone, its type from the words before it ("Mobile", "Tel.", "Fax", and
//   their German and French words);
// - a postcode and town (with the street and number on the line above it and a country on the
//   line below, or all on one line separated by commas) is the postal address;
// - the line right under the name that is none of these is the title;
// - the rest are note lines.
Contact ContactFromCard(const CardModel &card, const CardNames &names, const QByteArray &filerNotes = {});

// The card's contact as a vCard.
QByteArray CardVCard(const CardModel &card, const CardNames &names, const QByteArray &filerNotes, VCardVersion version);

// The text of a QR code that holds the card as a contact: the card's vCard 3.0, which phone
// readers take more often than 4.0. The filer notes stay out: they are the owner's, not meant
// for whoever scans the printed card.
QString CardQrContact(const CardModel &card, const CardNames &names);

// The filer notes of a card file in the store of programPath: empty when the card is not filed
// or the store cannot be read (a card exported without its notes is still its contact).
QByteArray FiledCardNotes(const QString &programPath, const QString &cardFile);

// A line of a card that reads as a phone number, with the type the words before it give.
std::optional<ContactPhone> AsPhone(const QString &line);

} // namespace oq
