#include "sync/SyncRules.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

namespace oq {

QString NewContactUid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

namespace {

// The UID a contact gives itself, for the state; the href's name when it has none.
QString UidOf(const QByteArray &vcard, const QString &href)
{
    static const QRegularExpression uid(QStringLiteral("^UID(?:;[^:]*)?:(.*)$"),
                                        QRegularExpression::MultilineOption |
                                            QRegularExpression::CaseInsensitiveOption);
    const auto match = uid.match(QString::fromUtf8(vcard));
    if (match.hasMatch())
        return match.captured(1).trimmed();
    return href.section(QLatin1Char('/'), -1);
}

class Run {
public:
    Run(AddressBook &book, LocalCards &cards, SyncState &state, const std::function<Result(const SyncState &)> &save,
        const std::function<bool(int, int)> &progress)
        : m_book(book), m_cards(cards), m_state(state), m_save(save), m_progress(progress)
    {}

    SyncSummary Go();

private:
    bool Save()
    {
        const Result saved = m_save ? m_save(m_state) : Result::Ok();
        if (!saved) {
            m_out.Errors << saved.error;
            m_stop = true;
        }
        return saved.ok;
    }
    bool Step()
    {
        if (m_progress && !m_progress(m_done, m_total)) {
            m_out.Cancelled = true;
            m_stop = true;
        }
        ++m_done;
        return !m_stop;
    }
    void Error(const QString &text)
    {
        m_out.Errors << text;
        m_failed = true;
    }
    // Sends the card of record i; ifMatch empty: as a new contact. Changed: someone wrote it since.
    DavOutcome::Kind Send(SyncRecord &record, const QByteArray &ifMatch, const QByteArray &hash);
    bool Receive(SyncRecord &record);
    void Conflict(std::size_t index, const QByteArray &remoteETag, const QByteArray &hash);

    AddressBook &m_book;
    LocalCards &m_cards;
    SyncState &m_state;
    const std::function<Result(const SyncState &)> &m_save;
    const std::function<bool(int, int)> &m_progress;
    SyncSummary m_out;
    QHash<QString, QByteArray> m_remote; // href → ETag
    QHash<QString, QByteArray> m_local;  // card → hash
    QStringList m_newCards;              // cards to send as new contacts, in order
    int m_done = 0;
    int m_total = 0;
    bool m_stop = false;
    bool m_failed = false;
};

DavOutcome::Kind Run::Send(SyncRecord &record, const QByteArray &ifMatch, const QByteArray &hash)
{
    QString error;
    const auto vcard = m_cards.ContactOf(record.Card, record.Uid, &error);
    if (!vcard) {
        Error(error);
        return DavOutcome::Kind::Failed;
    }
    DavOutcome put = m_book.Put(record.Href, *vcard, ifMatch);
    if (put.What != DavOutcome::Kind::Done) {
        if (put.What == DavOutcome::Kind::Failed || put.What == DavOutcome::Kind::Gone)
            Error(put.Error);
        return put.What;
    }
    if (put.ETag.isEmpty()) {
        // The server changed the contact as it stored it and gives no ETag: ask for it.
        const auto back = m_book.Get(record.Href, &error);
        if (!back) {
            Error(error);
            return DavOutcome::Kind::Failed;
        }
        put.ETag = back->ETag;
    }
    record.ETag = put.ETag;
    record.Hash = hash;
    ++m_out.Sent;
    return DavOutcome::Kind::Done;
}

bool Run::Receive(SyncRecord &record)
{
    QString error;
    const auto contact = m_book.Get(record.Href, &error);
    if (!contact) {
        Error(error);
        return false;
    }
    if (record.Card.isEmpty()) {
        const auto made = m_cards.AddCard(contact->VCard, false, &error);
        if (!made) {
            Error(error);
            return false;
        }
        record.Card = made->Card;
        record.Hash = made->Hash;
        if (record.Uid.isEmpty())
            record.Uid = UidOf(contact->VCard, record.Href);
    } else {
        const auto hash = m_cards.UpdateCard(record.Card, contact->VCard, &error);
        if (!hash) {
            Error(error);
            return false;
        }
        record.Hash = *hash;
    }
    record.ETag = contact->ETag;
    ++m_out.Received;
    return true;
}

void Run::Conflict(std::size_t index, const QByteArray &remoteETag, const QByteArray &hash)
{
    QString error;
    const QString href = m_state.Records[index].Href;
    const auto contact = m_book.Get(href, &error);
    if (!contact) {
        Error(error);
        return;
    }
    SyncRecord &record = m_state.Records[index];
    // What the server holds may be this card as an earlier sync sent it before it could save the
    // state: then there is nothing to keep twice.
    const auto ours = m_cards.ContactOf(record.Card, record.Uid, &error);
    if (!ours) {
        Error(error);
        return;
    }
    if (*ours == contact->VCard) {
        record.ETag = contact->ETag;
        record.Hash = hash;
        Save();
        return;
    }
    const auto copy = m_cards.AddCard(contact->VCard, true, &error);
    if (!copy) {
        Error(error);
        return;
    }
    m_out.Conflicts << m_state.Records[index].Card;
    ++m_out.Received;
    // The copy is a card of its own: it goes to the server as a new contact below.
    if (!m_local.contains(copy->Card)) {
        m_local.insert(copy->Card, copy->Hash);
        m_newCards << copy->Card;
    }
    const QByteArray etag = contact->ETag.isEmpty() ? remoteETag : contact->ETag;
    if (Send(m_state.Records[index], etag, hash) == DavOutcome::Kind::Changed)
        Error(SyncRules::tr("The contact of %1 changed again during the sync; the next sync takes it up.")
                  .arg(m_state.Records[index].Card));
    Save();
}

SyncSummary Run::Go()
{
    QString error;
    const auto listed = m_book.List(&error);
    if (!listed) {
        m_out.Errors << error;
        return m_out;
    }
    for (const RemoteEntry &entry : *listed)
        m_remote.insert(entry.Href, entry.ETag);
    const auto localCards = m_cards.Cards(&error);
    if (!localCards) {
        m_out.Errors << error;
        return m_out;
    }
    for (const LocalCard &card : *localCards) {
        if (!m_local.contains(card.Card))
            m_newCards << card.Card;
        m_local.insert(card.Card, card.Hash);
    }
    QSet<QString> knownHrefs;
    QSet<QString> knownCards;
    for (const SyncRecord &record : m_state.Records) {
        knownHrefs.insert(record.Href);
        knownCards.insert(record.Card);
    }
    m_newCards.removeIf([&](const QString &card) { return knownCards.contains(card); });
    QStringList newHrefs;
    for (const RemoteEntry &entry : *listed)
        if (!knownHrefs.contains(entry.Href))
            newHrefs << entry.Href;
    m_total = int(m_state.Records.size()) + int(newHrefs.size()) + int(m_newCards.size());

    // What the last sync saw, against what each side holds now.
    for (std::size_t i = 0; i < m_state.Records.size() && Step();) {
        SyncRecord &record = m_state.Records[i];
        const bool remote = m_remote.contains(record.Href);
        const QByteArray remoteETag = m_remote.value(record.Href);
        if (record.Card.isEmpty()) {
            // A contact was being made into a card when the last sync stopped.
            if (remote ? Receive(record) : true) {
                // The card it gave may be in the group already, unknown to the state.
                m_newCards.removeAll(record.Card);
                if (!remote)
                    m_state.Records.erase(m_state.Records.begin() + qsizetype(i));
                else
                    ++i;
                Save();
            } else {
                ++i;
            }
            continue;
        }
        const bool local = m_local.contains(record.Card);
        const QByteArray hash = m_local.value(record.Card);
        if (record.ETag.isEmpty() && local) {
            // The card was being sent for the first time: nobody else knows its UID yet, so
            // what the server holds under it is ours to replace.
            if (Send(record, remote ? remoteETag : QByteArray(), hash) == DavOutcome::Kind::Done)
                Save();
            ++i;
            continue;
        }
        if (!local && !remote) {
            m_state.Records.erase(m_state.Records.begin() + qsizetype(i));
            Save();
            continue;
        }
        if (!local) {
            // Taken out of the group: deleted on the server, unless someone changed it there
            // since; then it is left to come back as a card.
            if (record.ETag.isEmpty() || remoteETag == record.ETag) {
                const DavOutcome removed = m_book.Remove(record.Href, record.ETag.isEmpty() ? remoteETag : record.ETag);
                if (removed.What == DavOutcome::Kind::Failed) {
                    Error(removed.Error);
                    ++i;
                    continue;
                }
                if (removed.What == DavOutcome::Kind::Changed)
                    newHrefs << record.Href;
                else
                    ++m_out.DeletedRemote;
            } else {
                newHrefs << record.Href;
            }
            m_state.Records.erase(m_state.Records.begin() + qsizetype(i));
            Save();
            continue;
        }
        if (!remote) {
            // Deleted on the server: the card leaves the group, its file stays.
            if (!m_cards.DropCard(record.Card, &error)) {
                Error(error);
                ++i;
                continue;
            }
            ++m_out.DroppedLocal;
            m_state.Records.erase(m_state.Records.begin() + qsizetype(i));
            Save();
            continue;
        }
        const bool localChanged = hash != record.Hash;
        const bool remoteChanged = remoteETag != record.ETag;
        if (localChanged && !remoteChanged) {
            const auto sent = Send(record, record.ETag, hash);
            if (sent == DavOutcome::Kind::Done)
                Save();
            else if (sent == DavOutcome::Kind::Changed)
                Conflict(i, QByteArray(), hash);
        } else if (remoteChanged && !localChanged) {
            if (Receive(record))
                Save();
        } else if (localChanged && remoteChanged) {
            Conflict(i, remoteETag, hash);
        }
        ++i;
    }

    // Contacts the group has not seen: each becomes a card. The record goes into the state
    // first, so that a stop between the card and the state is finished, not repeated.
    for (const QString &href : std::as_const(newHrefs)) {
        if (m_stop || !Step())
            break;
        m_state.Records.push_back({QString(), QString(), href, QByteArray(), QByteArray()});
        if (!Save())
            break;
        SyncRecord &record = m_state.Records.back();
        if (Receive(record)) {
            if (knownCards.contains(record.Card) || m_local.contains(record.Card)) {
                // The card the contact gives is filed already (a copy an earlier sync made).
                m_local.insert(record.Card, record.Hash);
            }
            m_newCards.removeAll(record.Card);
            Save();
        }
    }

    // Cards the address book has not seen: each is sent as a new contact, announced first.
    for (const QString &card : std::as_const(m_newCards)) {
        if (m_stop || !Step())
            break;
        const QString uid = NewContactUid();
        m_state.Records.push_back({card, uid, m_book.HrefFor(uid), QByteArray(), QByteArray()});
        if (!Save())
            break;
        if (Send(m_state.Records.back(), QByteArray(), m_local.value(card)) == DavOutcome::Kind::Done)
            Save();
    }
    if (m_progress && !m_stop)
        m_progress(m_total, m_total);
    m_out.Finished = !m_stop && !m_failed;
    return m_out;
}

} // namespace

SyncSummary SyncRules::Sync(AddressBook &book, LocalCards &cards, SyncState &state,
                            const std::function<Result(const SyncState &)> &saveState,
                            const std::function<bool(int, int)> &progress)
{
    Run run(book, cards, state, saveState, progress);
    return run.Go();
}

QString SyncRules::Summary(const SyncSummary &summary)
{
    QStringList lines;
    lines << tr("Sent: %1").arg(summary.Sent) << tr("Received: %1").arg(summary.Received)
          << tr("Conflicts: %1").arg(summary.Conflicts.size()) << tr("Errors: %1").arg(summary.Errors.size());
    if (summary.DeletedRemote > 0)
        lines << tr("Deleted from the address book: %1").arg(summary.DeletedRemote);
    if (summary.DroppedLocal > 0)
        lines << tr("Taken out of the group: %1").arg(summary.DroppedLocal);
    for (const QString &card : summary.Conflicts)
        lines << tr("Changed on both sides, both kept: %1").arg(card);
    lines << summary.Errors;
    if (summary.Cancelled)
        lines << tr("Cancelled; the next sync continues.");
    return lines.join(QLatin1Char('\n'));
}

} // namespace oq
