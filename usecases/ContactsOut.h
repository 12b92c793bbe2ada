#pragma once
// Cards handed on as contacts: the vCard of the card on show, and the vCards of a group's cards
// in one file. The window's Export vCard and Export vCards, `oqctool vcard` and
// `oqctool filer vcard` all come here, so the same cards give the same bytes.

#include "contacts/VCard.h"
#include "usecases/GroupCards.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace oq {

// A card file and the filer notes it is filed with (store text).
struct ContactSource {
    QString Path;
    QByteArray Notes;
};

// Each row's file with the notes the grid shows for it.
std::vector<ContactSource> ContactSources(const GroupCards &cards);

struct ContactsExport {
    QByteArray VCards; // one vCard per card read, in the order given
    int Written = 0;
    QStringList Skipped; // "PATH: why" for each card that could not be read
};

// The vCards of the cards, each read as its file stores it.
ContactsExport ExportContacts(const std::vector<ContactSource> &cards, VCardVersion version);

// The vCard of a card (as it is in memory, saved or not) with the notes its file is filed with
// in the store of programPath.
QByteArray CardContactVCard(const CardModel &card, const CardNames &names, const QString &programPath,
                            VCardVersion version);

// Where an export is offered: `base` (a card's or a group's name; "card" when empty) with the
// .vcf extension, in `folder`.
QString SuggestedContactsFile(const QString &folder, const QString &base);

} // namespace oq
