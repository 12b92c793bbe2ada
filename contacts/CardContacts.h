#pragma once
// Cards made from contacts: a card made from a template for one contact (placeholders in the
// captions filled in). The contact a card stands for is read in CardAsContact.h.

#include "card/CardFile.h"
#include "contacts/Contact.h"

#include <QDir>

namespace oq {

// The placeholders a caption may hold, in the order the help lists them.
QStringList ContactPlaceholders();
// The caption with every placeholder replaced by the contact's field (empty when the contact
// has none); text that is no placeholder stays as it is.
QString FillPlaceholders(const QString &caption, const Contact &contact);

struct ContactCard {
    bool Ok = false;
    CardModel Card;
    CardNames Names;
    // Why the card could not be made (characters a card cannot hold), one line per field.
    QStringList Problems;
};

// The template card with the contact filled in: every text object's caption (cut to 255 bytes),
// an object whose caption is exactly "{EMAIL}" or "{URL}" linked to that address (no link when
// the contact has none), the filing names from N and ORG (the family name taken from FN when N is
// missing). Auto-sized objects are sized again with the card's Measure. Characters Windows-1252
// cannot hold are not replaced: the card is refused with the fields and characters named.
ContactCard MakeContactCard(const CardModel &templateCard, const Contact &contact);

// A file name for the contact's card in `folder`: "Family Given.oqc" (or the FN, the
// organisation, "Contact"), characters a file name should not hold replaced by "_", made unique
// with " (2)", " (3)" ... against the files there and the names in `taken`.
QString ContactCardFileName(const QDir &folder, const Contact &contact, const QStringList &taken = {});

} // namespace oq
