#pragma once
// Making the cards of a contact list: one card per contact from a template, written into a
// folder under names made from the contacts' names, and (when a group is named) filed in the
// filer's group with the rules of Add. Runs without a window: progress and the user's Cancel
// reach it through a callback between two contacts, so a stop leaves only whole cards behind.
//
// Each card is written as a new file under a name nothing holds yet (WriteNewFile): two merges
// into one folder at once never write over each other's cards, and a name held by a link is
// passed over, never written through. A card that this merge would make and that the folder
// already holds byte for byte (the same template and the same contact, made by an earlier run
// that was stopped or is run again) is kept as it is and not made a second time.

#include "card/CardModel.h"
#include "contacts/Contact.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace oq {

struct MergeRequest {
    CardModel Template; // read with the program's context, so text objects are measured
    QList<Contact> Contacts;
    QString Folder;           // where the cards are written; made when it does not exist
    QString ProgramPath;      // the program's home holding the filer store, for filing
    QByteArray Group;         // store text; empty: the cards are not filed
    bool CreateGroup = false; // a group the filer does not have is made (else nothing is written)
    // Told of each card as soon as it is in the folder: its path, and whether an earlier run had
    // made it already.
    std::function<void(const QString &path, bool earlier)> OnCard;
};

struct MergeOutcome {
    QStringList Written;  // the card files made, in the order of the contacts
    QStringList Existing; // cards an earlier run had made of these contacts, kept as they were
    QStringList Skipped;  // "contact 3 (Name): why", one line per contact that gave no card
    QStringList Notes;    // "contact 3 (Name): what", where a card shows a contact differently
    bool Cancelled = false;
    QString FolderError;       // the folder could not be made: nothing was written
    bool GroupRefused = false; // the group is not in the filer (nor could be made): nothing written
    bool GroupMade = false;
    int Filed = 0;          // references the group gained (new ones or cards joining it)
    int AlreadyFiled = 0;   // cards that were in the group already
    int NotFiled = 0;       // cards the filer's limit kept out of the group
    bool StoreFull = false; // the filer's limit stopped the filing (said once)
    QString StoreError;     // the filer store could not be read or written, or the group is unknown
};

// progress(done, total) is called before each contact and once at the end; returning false
// stops before the next contact.
MergeOutcome MergeCards(const MergeRequest &request, const std::function<bool(int done, int total)> &progress = {});

// One line per outcome for the summary the user is shown.
QString MergeSummary(const MergeOutcome &outcome);

} // namespace oq
