/*
 * Keeps a group of card files and a CardDAV address book in step. Link finds the address books of
 * an account and saves the chosen one in a state file; Sync loads that state, so it needs an
 * earlier Link, and hands SyncRules a client for the server and a GroupSide for the local cards.
 * CardContact embeds the whole card file in the vCard it makes, and CarriedCard takes it out
 * again. A contact without one is turned into a card from the group's template.
 */
#include "usecases/AddressBookSync.h"

#include "card/CardRenderer.h"
#include "contacts/MergeCards.h"
#include "contacts/VCard.h"
#include "filer/FilerStore.h"
#include "platform/SafeFile.h"
#include "usecases/CardRead.h"
#include "usecases/ContactsOut.h"
#include "usecases/GroupCards.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace oq {

namespace {

// The content lines of a vCard with the folds undone.
QList<QByteArray> Unfolded(const QByteArray &vcard)
{
    // Line ends are made uniform first, so that a fold is a newline and one space or tab. In the
    // other order, a fold after \r\n would leave its \r inside the value.
    QByteArray text = vcard;
    text.replace("\r\n", "\n");
    text.replace("\n ", "").replace("\n\t", "");
    return text.split('\n');
}

// A vCard line holds at most 75 bytes, and the space that opens a continuation counts towards it,
// so later pieces take 74. A line of 160 bytes becomes pieces of 75, 74 and 11; one of exactly 75
// is not folded.
void AppendFolded(QByteArray &out, const QByteArray &line)
{
    qsizetype pos = 0;
    qsizetype room = 75;
    while (line.size() - pos > room) {
        out += line.mid(pos, room) + "\r\n ";
        pos += room;
        room = 74;
    }
    out += line.mid(pos) + "\r\n";
}

// The hash covers the file and its notes, so a change to either gives another value. The zero byte
// keeps the two apart: bytes "ab" with notes "c" and bytes "a" with notes "bc" differ.
QByteArray HashOfCard(const QString &path, const QByteArray &notes)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.size() <= MaxCardFileBytes)
        hash.addData(file.readAll());
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(notes);
    return hash.result().toHex();
}

// Makes a contact's name usable as a file name: "AC/DC: Live" becomes "AC_DC_ Live". A name that
// is empty or begins with a dot, which would hide the file on Unix, becomes "contact". The cut at
// 120 leaves room for a number and the extension.
QString SafeName(QString name)
{
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]")), QStringLiteral("_"));
    name = name.simplified();
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name = QStringLiteral("contact");
    return name.left(120);
}

// The local half of a sync, with a card known by its file path. Cards has to run before AddCard or
// UpdateCard, because it collects the notes their hashes include.
class GroupSide : public LocalCards {
public:
    GroupSide(QString programPath, QByteArray group, const SyncState &state)
        : m_program(std::move(programPath)),
          m_group(std::move(group)),
          m_template(state.Template),
          m_folder(state.Folder)
    {}
    std::optional<std::vector<LocalCard>> Cards(QString *error) override
    {
        std::vector<LocalCard> out;
        GroupCards cards;
        bool known = false;
        const Result read = ReadStore(m_program, [&](const FilerStore &store) {
            known = store.GroupNames().contains(m_group);
            cards = CardsOfGroup(store, m_group);
        });
        if (!read) {
            *error = read.error;
            return std::nullopt;
        }
        // A missing group is an error, while an existing group without cards gives an empty list;
        // otherwise the caller could not tell the two apart.
        if (!known) {
            *error = AddressBookSync::tr("The filer has no group %1.").arg(QString::fromUtf8(m_group));
            return std::nullopt;
        }
        for (const ContactSource &source : ContactSources(cards)) {
            m_notes.insert(source.Path, source.Notes);
            out.push_back({source.Path, HashOfCard(source.Path, source.Notes)});
        }
        return out;
    }
    std::optional<QByteArray> ContactOf(const QString &card, const QString &uid, QString *error) override
    {
        return AddressBookSync::CardContact(m_program, card, uid, error);
    }
    std::optional<Made> AddCard(const QByteArray &vcard, bool conflictCopy, QString *error) override
    {
        const auto path = WriteCard(vcard, conflictCopy, QString(), error);
        if (!path)
            return std::nullopt;
        // Hashed from the file as it now stands and the notes Cards found, the same way as in
        // Cards, so that an unchanged card gives the same hash in the next sync. A path Cards did
        // not list counts as having no notes.
        return Made{*path, HashOfCard(*path, m_notes.value(*path))};
    }
    std::optional<QByteArray> UpdateCard(const QString &card, const QByteArray &vcard, QString *error) override
    {
        if (!WriteCard(vcard, false, card, error))
            return std::nullopt;
        return HashOfCard(card, m_notes.value(card));
    }
    bool DropCard(const QString &card, QString *error) override
    {
        bool removed = false;
        const Result used = UseStore(m_program, [&](FilerStore &store) {
            removed = store.RemoveCardFromGroup(m_group, PathToStore(card), [](const QByteArray &) {});
        });
        if (!used && error)
            *error = used.error;
        return used.ok;
    }

private:
    // The card a contact gives, written as `into` (replacing it) or as a new file of the folder
    // and filed in the group. A new card whose bytes the folder holds already under its name is
    // that card: a sync stopped after writing it makes it once.
    std::optional<QString> WriteCard(const QByteArray &vcard, bool conflictCopy, const QString &into, QString *error)
    {
        // An empty result selects the second way below, a card made from the template. The vCard
        // is parsed in both cases, since the contact's name serves for the file name and the error
        // texts.
        QByteArray bytes = AddressBookSync::CarriedCard(vcard);
        const ContactList contacts = ReadVCards(vcard);
        if (contacts.Contacts.isEmpty()) {
            *error = AddressBookSync::tr("A contact of the address book cannot be read: %1")
                         .arg(contacts.Problems.join(QStringLiteral("; ")));
            return std::nullopt;
        }
        Contact contact = contacts.Contacts.first();
        CardNames names;
        if (!bytes.isEmpty()) {
            // Carried bytes are read only to check them and to get the names for the filer; they
            // are written as they came, not encoded anew.
            const CardReadResult read = ReadCard(bytes, ProgramReadContext(TextSizing::AsStored));
            if (!read.Ok) {
                *error =
                    AddressBookSync::tr("The card the contact %1 carries cannot be read.").arg(contact.DisplayName());
                return std::nullopt;
            }
            names = read.Names;
        } else {
            if (m_template.isEmpty()) {
                *error =
                    AddressBookSync::tr("The contact %1 carries no card and the group has no template to make one.")
                        .arg(contact.DisplayName());
                return std::nullopt;
            }
            if (conflictCopy)
                contact.Family += AddressBookSync::tr(" (address book)");
            const CardFileRead tmpl = ReadCardFile(m_template, TextSizing::Measured);
            if (!tmpl.Ok) {
                *error = QStringLiteral("%1: %2").arg(m_template, tmpl.Reason());
                return std::nullopt;
            }
            // MergeCards writes its cards to a folder, so a temporary one receives them. It is
            // deleted when this block ends, which is why the bytes are read into memory here.
            QTemporaryDir scratch;
            MergeRequest merge;
            merge.Template = tmpl.Read.Card;
            merge.Contacts = {contact};
            merge.Folder = scratch.path();
            const MergeOutcome made = MergeCards(merge);
            if (made.Written.isEmpty()) {
                *error = made.Skipped.join(QLatin1Char('\n'));
                return std::nullopt;
            }
            QFile file(made.Written.first());
            if (!file.open(QIODevice::ReadOnly)) {
                *error = file.errorString();
                return std::nullopt;
            }
            bytes = file.readAll();
            names = ReadCard(bytes, ProgramReadContext(TextSizing::AsStored)).Names;
        }
        QString path = into;
        if (path.isEmpty()) {
            QString base = SafeName(contact.DisplayName());
            if (conflictCopy && !bytes.isEmpty())
                base += AddressBookSync::tr(" (address book)");
            if (!QDir().mkpath(m_folder)) {
                *error = CannotCreateFileText(m_folder);
                return std::nullopt;
            }
            // Tries "Ann Lee.oqc", "Ann Lee (2).oqc" and so on up to 999. A file with other bytes
            // is passed over, not overwritten.
            for (int n = 1; n < 1000 && path.isEmpty(); ++n) {
                const QString candidate = QDir(m_folder).filePath(
                    (n == 1 ? base : QStringLiteral("%1 (%2)").arg(base).arg(n)) + QStringLiteral(".oqc"));
                QFile there(candidate);
                if (there.exists()) {
                    if (there.open(QIODevice::ReadOnly) && there.size() == bytes.size() && there.readAll() == bytes)
                        path = candidate;
                    continue;
                }
                // When taken is set the loop goes on to the next number, which covers a file that
                // appears after the check above; another failure ends the search.
                bool taken = false;
                const Result written = WriteNewFile(candidate, bytes, &taken);
                if (written)
                    path = candidate;
                else if (!taken) {
                    *error = written.error;
                    return std::nullopt;
                }
            }
            if (path.isEmpty()) {
                *error = CannotCreateFileText(QDir(m_folder).filePath(base));
                return std::nullopt;
            }
            // Filed only after the file is written, so the group does not name a card that failed
            // to be saved. If filing fails the file stays, and a later attempt can find it by its
            // equal bytes.
            const Result filed = UseStore(m_program, [&](FilerStore &store) {
                store.AddCardToGroup(
                    m_group, PathToStore(path),
                    {StoreTextFromCard(names.FName), StoreTextFromCard(names.LName), StoreTextFromCard(names.Affil)});
            });
            if (!filed) {
                *error = filed.error;
                return std::nullopt;
            }
        } else {
            const Result written = WriteFileAtomically(path, bytes);
            if (!written) {
                *error = written.error;
                return std::nullopt;
            }
        }
        return path;
    }

    QString m_program;
    QByteArray m_group;
    QString m_template;
    QString m_folder;
    QHash<QString, QByteArray> m_notes;
};

} // namespace

QByteArray AddressBookSync::CarriedCard(const QByteArray &vcard)
{
    for (const QByteArray &line : Unfolded(vcard)) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        // Parameters are cut off and case is ignored, so "x-oqcard;VALUE=TEXT:AAEC" matches too
        // and gives the bytes 0, 1, 2. The first such line decides.
        const QByteArray name = line.left(colon).split(';').first().trimmed().toUpper();
        if (name == "X-OQCARD") {
            const auto decoded = QByteArray::fromBase64Encoding(line.mid(colon + 1).trimmed());
            return decoded ? *decoded : QByteArray();
        }
    }
    return {};
}

std::optional<QByteArray> AddressBookSync::CardContact(const QString &programPath, const QString &cardFile,
                                                       const QString &uid, QString *error)
{
    const CardFileRead read =
        ReadCardFile(cardFile, TextSizing::Measured, CardReadBudget{MaxCardFileBytes, MaxCardPicturePixels, false});
    if (!read.Ok) {
        *error = QStringLiteral("%1: %2").arg(cardFile, read.Reason());
        return std::nullopt;
    }
    QByteArray vcard = CardContactVCard(read.Read.Card, read.Read.Names, programPath, VCardVersion::V4);
    const QImage face = RenderCardPicture(read.Read.Card, CardFrameStyle{}, 1.0, true);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    face.save(&buffer, "PNG");
    QByteArray extra;
    AppendFolded(extra, "UID:" + uid.toUtf8());
    // The inline form of vCard 3.0: servers that rewrite vCards (radicale) cut a data: URI at its
    // comma, and the address books of phones read this form in either version.
    if (!png.isEmpty())
        AppendFolded(extra, "PHOTO;ENCODING=b;TYPE=PNG:" + png.toBase64());
    // The file's bytes go in unchanged as base64, so that the card can be restored exactly and not
    // just rebuilt from the contact's fields.
    AppendFolded(extra, "X-OQCARD:" + read.Bytes.toBase64());
    // The new lines go before the last END:VCARD, inside the contact; each ends with a line break,
    // so the closing line keeps a line to itself.
    const qsizetype end = vcard.lastIndexOf("END:VCARD");
    if (end < 0) {
        *error = QStringLiteral("%1: no vCard").arg(cardFile);
        return std::nullopt;
    }
    vcard.insert(end, extra);
    return vcard;
}

AddressBookLinkOutcome AddressBookSync::Link(const AddressBookLinkRequest &request)
{
    AddressBookLinkOutcome out;
    CardDavClient client(request.Account);
    const auto books = client.Discover(&out.Error);
    if (!books)
        return out;
    out.Books = *books;
    if (books->empty()) {
        out.Error = tr("%1 holds no address book.").arg(request.Account.Url.toDisplayString(QUrl::RemoveUserInfo));
        return out;
    }
    // A negative choice means none was made; a single address book is then taken unasked. With two
    // books and a choice of -1, or of 2, the method returns the list without saving a link.
    int choice = request.Choice;
    if (choice < 0 && books->size() == 1)
        choice = 0;
    if (choice < 0 || choice >= int(books->size()))
        return out; // the caller asks which one
    const QString path = SyncStateFile::PathFor(request.ProgramPath, request.Group);
    QString error;
    auto state = SyncStateFile::Load(path, &error);
    if (!state) {
        out.Error = error;
        return out;
    }
    // User info is left out, so a password in the address does not reach the state file, and the
    // comparison below does not depend on it.
    const QString url = books->at(std::size_t(choice)).Url.toString(QUrl::RemoveUserInfo);
    if (state->Url != url)
        state->Records.clear(); // another address book: nothing of the old one is known there
    state->Url = url;
    state->User = request.Account.User;
    state->Template = request.Template;
    state->Folder = request.Folder;
    const Result saved = SyncStateFile::Save(path, *state);
    if (!saved) {
        out.Error = saved.error;
        return out;
    }
    out.Linked = true;
    out.Url = books->at(std::size_t(choice)).Url;
    return out;
}

std::optional<SyncState> AddressBookSync::LinkOf(const QString &programPath, const QByteArray &group, QString *error)
{
    const QString path = SyncStateFile::PathFor(programPath, group);
    // A state may load without naming an address book, which counts as not linked. Callers get
    // nothing both then and when loading fails, with the reason in error.
    auto state = SyncStateFile::Load(path, error);
    if (state && state->Url.isEmpty()) {
        *error = tr("The group %1 is not linked to an address book.").arg(QString::fromUtf8(group));
        return std::nullopt;
    }
    return state;
}

SyncSummary AddressBookSync::Sync(const AddressBookSyncRequest &request)
{
    SyncSummary out;
    QString error;
    auto state = LinkOf(request.ProgramPath, request.Group, &error);
    if (!state) {
        out.Errors << error;
        return out;
    }
    // The password comes with each request; Link puts only the user name into the state.
    CardDavClient client({QUrl(state->Url), state->User, request.Password, request.CaFile}, request.Bounds);
    if (const QString why = client.Check(); !why.isEmpty()) {
        out.Errors << why;
        return out;
    }
    client.UseAddressBook(QUrl(state->Url), true);
    GroupSide side(request.ProgramPath, request.Group, *state);
    const QString path = SyncStateFile::PathFor(request.ProgramPath, request.Group);
    // The callback lets SyncRules save the state during its run, to the same path Link writes. The
    // side holds its own copies of template and folder, taken when it was made.
    out = SyncRules::Sync(
        client, side, *state, [&](const SyncState &now) { return SyncStateFile::Save(path, now); }, request.Progress);
    return out;
}

} // namespace oq
