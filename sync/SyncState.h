#pragma once
// What the last sync of a group saw, per card: the card's file, the contact's UID and path on
// the server, the ETag the server gave, and a hash of the card as it was sent or received. It is
// a text file of its own beside the filer store (never the store's format, which other readers
// of the store know), rewritten atomically after every step of a sync, so that a sync stopped at
// any point leaves a state the next sync can finish from.
//
// Format (UTF-8, one record a line, fields separated by tabs, values percent-encoded):
//   OQCards address book sync 1
//   url<TAB>ADDRESS-BOOK-URL
//   user<TAB>USER
//   template<TAB>CARD-FILE        (cards made from contacts that carry no card)
//   folder<TAB>FOLDER             (where cards made from contacts are written)
//   card<TAB>FILE<TAB>UID<TAB>HREF<TAB>ETAG<TAB>HASH

#include "platform/Result.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

namespace oq {

struct SyncRecord {
    QString Card; // the card file's path; empty while a contact is being made into a card
    QString Uid;
    QString Href;
    QByteArray ETag; // empty while the contact is being sent for the first time
    QByteArray Hash; // of the card as last synced; empty while the card is being sent
    bool operator==(const SyncRecord &) const = default;
};

struct SyncState {
    QString Url; // the address book's URL
    QString User;
    QString Template;
    QString Folder;
    std::vector<SyncRecord> Records;
    bool operator==(const SyncState &) const = default;
};

class SyncStateFile {
    Q_DECLARE_TR_FUNCTIONS(SyncStateFile)
public:
    static QByteArray Write(const SyncState &state);
    // Nothing (and why in *error, naming the file) when the text is not a sync state.
    static std::optional<SyncState> Read(const QByteArray &text, const QString &path, QString *error);

    // The file a group's state is kept in, beside the store of programPath.
    static QString PathFor(const QString &programPath, const QByteArray &group);
    static std::optional<SyncState> Load(const QString &path, QString *error); // no file: empty state
    static Result Save(const QString &path, const SyncState &state);
};

} // namespace oq
