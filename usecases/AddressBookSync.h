#pragma once
// A filer group kept in step with a CardDAV address book, for the window and oqctool alike:
// linking the group to an address book (found from the server's address), and a sync of the
// group with it. Each card is sent as the contact Export vCard makes of it, with the card's face
// as a PNG PHOTO, the card file itself in X-OQCARD (so another copy of the program gets the very
// card back) and a UID of its own; a contact that carries no card becomes a card of the group's
// template, as Make Cards makes one.

#include "sync/CardDavClient.h"
#include "sync/SyncRules.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace oq {

struct AddressBookLinkRequest {
    QString ProgramPath;
    QByteArray Group; // store text
    DavAccount Account;
    QString Template; // the card contacts without a card are made from; may be empty
    QString Folder;   // where cards made from contacts are written
    int Choice = -1;  // which of several address books; -1: the only one
};

struct AddressBookLinkOutcome {
    bool Linked = false;
    QString Error;
    std::vector<AddressBookInfo> Books; // what was found; with several and no choice, nothing is linked
    QUrl Url;
};

struct AddressBookSyncRequest {
    QString ProgramPath;
    QByteArray Group;
    QString Password;
    QString CaFile;
    DavBounds Bounds;
    std::function<bool(int done, int total)> Progress;
};

class AddressBookSync {
    Q_DECLARE_TR_FUNCTIONS(AddressBookSync)
public:
    static AddressBookLinkOutcome Link(const AddressBookLinkRequest &request);
    // The link of a group, as the state beside the store holds it; nothing when it has none.
    static std::optional<SyncState> LinkOf(const QString &programPath, const QByteArray &group, QString *error);
    static SyncSummary Sync(const AddressBookSyncRequest &request);

    // The contact sent for a card file: its vCard with UID, PHOTO and X-OQCARD.
    static std::optional<QByteArray> CardContact(const QString &programPath, const QString &cardFile,
                                                 const QString &uid, QString *error);
    // The card file a contact carries in X-OQCARD, decoded; empty when it carries none.
    static QByteArray CarriedCard(const QByteArray &vcard);
};

} // namespace oq
