#pragma once
// Making the cards of a contact list: one card per contact from a template, written into a
// folder under names made from the contacts' names, and (when a group is named) filed in the
// filer's group with the rules of Add. Runs without a window: progress and the user's Cancel
// reach it through a callback between two contacts, so a stop leaves only whole cards behind.

#include "card/CardModel.h"
#include "contacts/Contact.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace oq {

struct MergeRequest {
    CardModel Template;    // read with the program's context, so text objects are measured
    QList<Contact> Contacts;
    QString Folder;        // where the cards are written
    QString ProgramPath;   // the program's home holding the filer store, for filing
    QByteArray Group;      // store text; empty: the cards are not filed
};

struct MergeOutcome {
    QStringList Written;   // the card files made, in the order of the contacts
    QStringList Skipped;   // "contact 3 (Name): why", one line per contact that gave no card
    bool Cancelled = false;
    int Filed = 0;         // references the group gained (new ones or cards joining it)
    bool StoreFull = false; // the filer's limit stopped the filing (said once)
    QString StoreError;    // the filer store could not be read or written
};

// progress(done, total) is called before each contact and once at the end; returning false
// stops before the next contact.
MergeOutcome MergeCards(const MergeRequest &request, const std::function<bool(int done, int total)> &progress = {});

// One line per outcome for the summary the user is shown.
QString MergeSummary(const MergeOutcome &outcome);

} // namespace oq
