#pragma once
// The filer store: OQCFiler.ini in the program's folder, with the groups (section Groups) and the
// card references (section Cards) behind Filer mode. A reference is the six Cards keys of one
// index: LName, FName, Affil, Notes, Files and Group (its group list). References occupy
// 0 .. Total-1 without gaps; keys at or above Total are ignored by every reader.
//
// Nothing of the store is kept between operations. An operation opens the store (one read of the
// whole file), works on it in memory and closes it (one atomic write, only when something
// changed). A FilerStore object is that open store: its member operations never touch the disk.
// Two windows and the command-line tool may work on one store at once: an operation that may
// change it holds the store's lock (FileLock) from its read to its write, so every change is made
// to what the file holds at that moment; one that only reads takes no lock. References are
// therefore found again by their path in each operation, never by an index remembered from an
// earlier one (another writer may have compacted the references meanwhile).
// The free functions below with a program path are whole operations that open and close the store
// themselves, for callers that need nothing else from it.
//
// The store is the program's own text file: its texts (group names, group lists, filing names,
// notes and paths) are UTF-8, and every value is read cut to 255 characters (not bytes). Two
// crossings lead into it, both lossless: the filing names of a card file are Windows-1252 bytes,
// converted by StoreTextFromCard; file names are Linux's, UTF-8, taken by PathToStore. Every
// other text handed in (group names and lists, notes, paths) is store text already. Values are
// compared and copied as the bytes they are held in, so an order by bytes is an order by
// characters.
//
// Counts read from the file never reach beyond what it holds: a negative Total reads as 0,
// Groups/Total is read up to MaxGroups, and Cards/Total up to the references the file holds (one
// past the highest index of any of the six keys), so a damaged Total can neither make a loop run
// two billion times nor an allocation fail.
//
// Errors (a store that cannot be read, a folder or file that cannot be written) come back as
// values whose text names the file; the file is then left as it was. The core shows nothing: the
// plain "Error 10147" box goes to a message callback given by the caller.

#include "card/CardFile.h"
#include "platform/FileLock.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <cstdint>
#include <vector>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace oq {

constexpr int MaxCards = 500; // card references in the whole store
constexpr int MaxGroups = 20; // groups, not counting "All"

inline constexpr char FilerStoreFileName[] = "OQCFiler.ini";
// The pseudo-group every reference belongs to; it is never stored.
inline constexpr char AllGroupName[] = "All";

// The plain box of the filer's internal errors ("Error 10147"): the caller shows the text.
using FilerMessage = std::function<void(const QByteArray &text)>;

// ---- Group lists: a reference's groups joined by ",", split at every comma ----------------

// True if name is exactly "All", or equals (letter case included) one item of the list.
bool IsInGroup(const QByteArray &name, QByteArrayView list);
// The list without every item equal to name; the empty list when name is "all" in any case.
QByteArray RemoveFromGroupList(const QByteArray &name, const QByteArray &list);
// The list with every item equal to oldName replaced by newName, commas as in the source.
QByteArray RenameInGroupList(const QByteArray &oldName, const QByteArray &newName, const QByteArray &list);
// True if name in lower case is "all".
bool IsAllGroup(const QByteArray &name);

// ---- The sample cards of the first run, in the card directory --------------------------------

struct SampleCard {
    const char *FileName;
    CardNames Names;
};
// The first is the program's own card; the second a sample person's.
const SampleCard &FirstSampleCard();
const SampleCard &SecondSampleCard();
// The seeded groups and the group the sample references are put in, as the sources spell them;
// a first run writes them in the user's language (SeedGroupName), and once written they are the
// user's data, never translated again.
inline constexpr char SeedGroup1[] = QT_TRANSLATE_NOOP("FilerStore", "Group 1");
inline constexpr char SeedGroup2[] = QT_TRANSLATE_NOOP("FilerStore", "Group 2");
// A seeded group's name as the store holds it, in the catalogue's language.
QByteArray SeedGroupName(const char *seedGroup);

// ---- The crossings into the store's text ------------------------------------------------------

// A text of a card file (Windows-1252 bytes) as the store holds it.
QByteArray StoreTextFromCard(const QByteArray &cardText);
// A file path as the store holds it: UTF-8, cut to 255 characters.
QByteArray PathToStore(const QString &path);
QString PathFromStore(QByteArrayView path);
// Whether the store can hold a card's path as it is: a path is kept on one line of at most 255
// characters, so a longer one, or one with a line break or another control character, would be
// kept as some other path (and the card then reported missing).
enum class StorePathFault { None, TooLong, ControlCharacter };
StorePathFault CheckStorePath(const QString &path);

// ---- One card reference -------------------------------------------------------------------

// Every field is store text (UTF-8, at most 255 characters).
struct CardReference {
    QByteArray LName;
    QByteArray FName;
    QByteArray Affil;
    QByteArray Notes;
    QByteArray Files; // full path of the card file
    QByteArray Group; // group list

    bool operator==(const CardReference &) const = default;
};

// What adding a card to a group did.
enum class AddOutcome {
    Appended,       // a new reference was made and put into the group
    Joined,         // the card's existing reference joined the group ("All": every group)
    AlreadyInGroup, // the card already was in the group: nothing changed
    StoreFull,      // MaxCards references already: nothing changed (message 14)
};

struct AddResult {
    AddOutcome Outcome = AddOutcome::StoreFull;
    int Index = -1; // the card's reference, -1 when the store was full
    // The groups the card could not join: its list of groups holds at most 255 characters.
    QList<QByteArray> NotJoined;
};

// ---- What an open store has read of its references -----------------------------------------

// Where one value's text lies: in the store's bytes as loaded, or in the table's Text.
struct StoreTextSpan {
    qsizetype Offset = 0;
    std::int32_t Length = 0;
    bool InText = false;
};
// The six values of a reference as reads give them (cut to 255), in the order LName, FName,
// Affil, Notes, Files, Group.
struct StoreReferenceEntry {
    std::array<StoreTextSpan, 6> Fields;
    std::uint8_t Seen = 0; // the keys met so far, by place
};
// Every reference key of the Cards section: indices below DenseReferences in a vector, the few a
// damaged file may hold beyond in a hash, so no index read from the file drives an allocation.
// Held is one past the highest index of any reference key. A value whose text is its stored
// bytes is seen where it lies in Source (the store's bytes as loaded, shared, not copied); the
// others (converted from Windows-1252, or written since) are kept one after the other in Text.
// So reading the store makes no string per value.
struct StoreReferenceTable {
    static constexpr int DenseReferences = 4 * MaxCards;
    std::vector<StoreReferenceEntry> Dense;
    QHash<int, StoreReferenceEntry> Sparse;
    QByteArray Source;
    QByteArray Text;
    int Held = 0;
    int Total = 0; // Cards/Total as read (0 when missing or no integer)

    QByteArrayView View(const StoreTextSpan &span) const
    {
        return QByteArrayView((span.InText ? Text : Source).constData() + span.Offset, span.Length);
    }
};

// A reference's texts as CardReference holds them, seen in the open store: valid until the
// store next changes or closes. For readers that look at many references without keeping them.
struct CardReferenceView {
    QByteArrayView LName;
    QByteArrayView FName;
    QByteArrayView Affil;
    QByteArrayView Notes;
    QByteArrayView Files;
    QByteArrayView Group;
};

// ---- The open store -----------------------------------------------------------------------

class FilerStore {
public:
    // programPath: the program's folder, with or without its trailing separator.
    explicit FilerStore(const QString &programPath);

    // ProgramPath (ending in a separator) + "OQCFiler.ini".
    static QString StorePath(const QString &programPath);
    const QString &Path() const { return m_ini.Path(); }

    // Takes the store's lock, then reads the file whole. A missing file is an empty store (true).
    // False, with an error naming the file, when the lock cannot be had or the file exists but
    // cannot be read; the store is then empty and Close() refuses to write, so the file is never
    // overwritten with what could not be read.
    [[nodiscard]] Result Open();
    // Reads the file whole without the lock, for an operation that only reads: Close() then
    // refuses to write.
    [[nodiscard]] Result OpenToRead();
    // Writes the file once, atomically, if something changed, and lets the lock go. On failure
    // the file is as it was.
    Result Close();
    bool IsChanged() const { return m_ini.IsDirty(); }

    // -- Groups
    // Groups/Total, 0 when negative.
    int GroupTotal() const;
    // The groups as the group list box shows them after "All": Group + i for i < Total (at most
    // MaxGroups of them), the default "Group " + i for a missing key, each cut to 255, names that
    // are "all" in any case left out.
    QList<QByteArray> GroupNames() const;
    // Total = the count, Group + i = name i; keys of a higher index from earlier stay.
    void WriteGroupNames(const QList<QByteArray> &names);
    // The first run: runs only when Groups/Total reads 0. Writes the groups "Group 1" and
    // "Group 2" (in the user's language) and, when Cards holds no references, the sample
    // references of the sample cards that exist in cardDir, in group "Group 1". References already in the store are kept as
    // they are. Returns true if it seeded.
    bool Seed(const QString &cardDir);

    // -- References
    // Cards/Total, 0 when negative, and never more than the references the file holds.
    int CardTotal() const;
    bool IsFull() const { return CardTotal() >= MaxCards; }
    // The six keys of reference i, each cut to 255 (empty texts for a missing key).
    CardReference Reference(int i) const;
    // The same without copies (see CardReferenceView).
    CardReferenceView ReferenceView(int i) const;
    QByteArray GroupList(int i) const;
    void SetGroupList(int i, const QByteArray &list);
    // The three filing names and the notes of reference i (the grid's write-back); notes with
    // line breaks are stored on one line, each break a blank. The names are a card's (Windows-1252
    // bytes), the notes store text.
    void SetNames(int i, const CardNames &names);
    void SetNotes(int i, const QByteArray &notes);
    // The three filing names of reference i as the grid holds them: store text already.
    void SetStoreNames(int i, const QByteArray &lname, const QByteArray &fname, const QByteArray &affil);
    void SetPath(int i, const QByteArray &path);

    // The highest index whose Files (cut to 255) equals path exactly, or -1.
    int FindCardIndex(const QByteArray &path) const;
    // Writes reference Total with empty notes (its group list is the caller's), Total + 1.
    // Returns the new index. Does not check MaxCards: the Add rule does.
    int AppendCardReference(const CardNames &names, const QByteArray &path);
    // Takes reference k out of the group; deletes it (compacting the later ones down) when no
    // group is left or when group is "all" in any case. An index outside 0 .. Total-1 shows
    // "Error 10147" through message, changes nothing and returns false.
    bool RemoveCardReference(const QByteArray &group, int k, const FilerMessage &message);
    // Every group list holding oldName gets newName in its place.
    void RenameGroupInCards(const QByteArray &oldName, const QByteArray &newName);
    // Removes the group from every reference, from the highest index down; references left
    // without a group are deleted.
    void RemoveGroupFromCards(const QByteArray &name);

    // -- The Add and Remove commands
    // Adds the card at cardPath (with the filing names it carries) to group: at MaxCards
    // references nothing is done (StoreFull), even for a card already referenced; a card already
    // referenced joins the group; a new one gets a new reference. The group "All" (any case)
    // makes the card a member of every group in groupNames (the list box's groups after "All",
    // in order), replacing its list. The list is cut to 255; NotJoined names the groups that
    // are not in what is kept.
    AddResult AddCardToGroup(const QByteArray &group, const QByteArray &cardPath, const CardNames &names,
                             const QList<QByteArray> &groupNames);
    // The same with the store's own groups (GroupNames()) for "All".
    AddResult AddCardToGroup(const QByteArray &group, const QByteArray &cardPath, const CardNames &names);
    // Removes the card's reference (found by path) from group, by RemoveCardReference; a path
    // without a reference gives "Error 10147". Returns what RemoveCardReference returns.
    bool RemoveCardFromGroup(const QByteArray &group, const QByteArray &cardPath, const FilerMessage &message);

    // The file as it is held (for tests and tools that look at the text); writes go through the
    // operations above.
    const IniFile &Ini() const { return m_ini; }

private:
    using Entry = StoreReferenceEntry;
    using Table = StoreReferenceTable;
    static constexpr int DenseReferences = StoreReferenceTable::DenseReferences;
    // Built on first use by one pass over the section, kept up to date by every write.
    const Table &References() const;
    const Entry *EntryAt(int i) const; // reference i's entry in the table, or null
    QByteArrayView ValueView(const char *key, int i) const;
    QByteArray Value(const char *key, int i) const { return ValueView(key, i).toByteArray(); }
    void SetValue(const char *key, int i, QByteArrayView value);
    void SetCardTotal(int total);

    IniFile m_ini;
    FileLock m_lock;
    bool m_readOnly = false;
    mutable std::optional<Table> m_table;
    mutable std::optional<int> m_total;                    // Cards/Total: the table's, then what was written
    mutable std::optional<QHash<QByteArray, int>> m_paths; // FindCardIndex's table, see there
};

// ---- Whole operations: each opens the store in programPath and closes it --------------------

// Opens the store (locked), runs work on it and closes it. Nothing runs when the store cannot be
// read; the result is then that error, else the outcome of the close.
Result UseStore(const QString &programPath, const std::function<void(FilerStore &)> &work);
// The same for work that only reads: no lock is taken.
Result ReadStore(const QString &programPath, const std::function<void(const FilerStore &)> &work);

// Start-up, before LoadGroupNames: seeds an empty store (see FilerStore::Seed).
Result SeedStore(const QString &programPath, const QString &cardDir);
// Start-up: the group names to put after "All" (see FilerStore::GroupNames); nothing on error.
QList<QByteArray> LoadGroupNames(const QString &programPath, QString *error = nullptr);
Result WriteGroupNames(const QString &programPath, const QList<QByteArray> &names);
// The group list that the group dialog's edit leaves, given the list it was shown (before), what
// it made of it (edited) and what the store holds now (now), which another window or the tool
// may have changed meanwhile: the edited names in the dialog's order, less those that were shown
// and have left the store since (removed or renamed elsewhere), then the groups added elsewhere
// (not shown, not in the edit; compared ignoring case), at most MaxGroups in all.
QList<QByteArray> MergeGroupNames(const QList<QByteArray> &before, const QList<QByteArray> &edited,
                                  const QList<QByteArray> &now);
// Writes the merge of the dialog's edit with the store's groups, under the lock; *written takes
// the list written.
Result WriteEditedGroupNames(const QString &programPath, const QList<QByteArray> &before,
                             const QList<QByteArray> &edited, QList<QByteArray> *written = nullptr);
// result is what FilerStore::RemoveCardReference returned (false also when the store failed).
Result RemoveCardReference(const QString &programPath, const QByteArray &group, int k, const FilerMessage &message,
                           bool *result = nullptr);
Result RenameGroupInCards(const QString &programPath, const QByteArray &oldName, const QByteArray &newName);
Result RemoveGroupFromCards(const QString &programPath, const QByteArray &name);

} // namespace oq
