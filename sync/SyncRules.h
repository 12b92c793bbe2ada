#pragma once
// Keeping a group of cards and an address book in step. The rules run over two sides given as
// interfaces (the address book, and the group's cards), so they are tested without a server or a
// card folder:
//  - a card new to the group is sent as a new contact under a UID of its own (If-None-Match);
//  - a contact new to the address book becomes a card;
//  - a card changed since the last sync is sent with If-Match of the ETag last seen; a contact
//    whose ETag changed is brought back into its card;
//  - changed on both sides: the card is kept and sent, and the server's copy becomes a second
//    card, which is then sent as a contact of its own, so both sides hold both;
//  - a card gone from the group is deleted on the server (If-Match: a contact changed meanwhile
//    is kept and comes back as a card); a contact gone from the server takes the card out of the
//    group, the card file stays.
// The state is saved after every step that changed either side, and a step is announced in the
// state before it is made, so a sync stopped anywhere is finished by the next one without a
// contact or a card made twice.

#include "platform/Result.h"
#include "sync/AddressBook.h"
#include "sync/SyncState.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace oq {

struct LocalCard {
    QString Card;    // the card file, as the group refers to it
    QByteArray Hash; // changes whenever what would be sent for the card changes
};

class LocalCards {
public:
    virtual ~LocalCards() = default;
    // The cards of the group; nothing (and why in *error) when they cannot be known: a sync
    // never takes a group it could not read for an empty one.
    virtual std::optional<std::vector<LocalCard>> Cards(QString *error) = 0;
    // The contact sent for a card, with the given UID.
    virtual std::optional<QByteArray> ContactOf(const QString &card, const QString &uid, QString *error) = 0;
    // A contact made into a card and filed in the group; its file and hash. Making the same
    // contact again (a sync stopped after the card was written) gives the same card back, not a
    // second one. conflictCopy: the card is the server's side of a conflict and says so in its
    // name.
    struct Made {
        QString Card;
        QByteArray Hash;
    };
    virtual std::optional<Made> AddCard(const QByteArray &vcard, bool conflictCopy, QString *error) = 0;
    // The card's file rewritten from the contact; its new hash.
    virtual std::optional<QByteArray> UpdateCard(const QString &card, const QByteArray &vcard, QString *error) = 0;
    // The card taken out of the group (the file stays).
    virtual bool DropCard(const QString &card, QString *error) = 0;
};

struct SyncSummary {
    int Sent = 0;     // contacts written on the server
    int Received = 0; // cards made or updated from contacts
    int DeletedRemote = 0;
    int DroppedLocal = 0;
    QStringList Conflicts; // the cards that were changed on both sides
    QStringList Errors;
    bool Cancelled = false;
    bool Finished = false; // every step was made; false: the next sync continues
};

class SyncRules {
    Q_DECLARE_TR_FUNCTIONS(SyncRules)
public:
    // saveState is called with the state after every step; a failed save stops the sync.
    // progress(done, total) before each step; false stops the sync between two steps.
    static SyncSummary Sync(AddressBook &book, LocalCards &cards, SyncState &state,
                            const std::function<Result(const SyncState &)> &saveState,
                            const std::function<bool(int done, int total)> &progress = {});

    static QString Summary(const SyncSummary &summary);
};

// A new UID for a card's contact.
QString NewContactUid();

} // namespace oq
