#pragma once
// The rules of the group dialog: the group names in their order, added, renamed, removed, sorted
// and moved. Renaming and removing change the card references at once (through the store
// functions given in GroupAsk); the names themselves are written when the dialog closes.
// Names are store text (UTF-8).

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace oq {

struct GroupAsk {
    // The input box: caption, prompt, default text; nothing when cancelled.
    std::function<std::optional<QString>(const QString &caption, const QString &prompt, const QString &text)> Input;
    // Numbered messages 5 (Yes/No), 16, 18 (the name inserted), 19, 20.
    std::function<int(int number, const QString &text)> Message;
    // A name the filer cannot hold, told in plain words (no numbered message says it).
    std::function<void(const QString &text)> Refuse;
    // Every reference in group oldName now names newName.
    std::function<void(const QByteArray &oldName, const QByteArray &newName)> RenameInCards;
    // The group leaves every reference; references left without a group are deleted.
    std::function<void(const QByteArray &name)> RemoveFromCards;
    // Whether the store still holds a group of this name (another window or the tool may have
    // renamed or removed it since the dialog opened). May be left empty: no check then.
    std::function<bool(const QByteArray &name)> InStore;
};

// The group dialog on the filer store in the program's folder (ending in a separator): a rename
// or a removal reaches every card reference at once, and a rename is made only while the store
// still holds the group under the name the dialog opened with. The names themselves are written
// when the dialog closes (FilerCore::ApplyGroupEdit). A store that cannot be read or written is
// told through storeError, its text naming the file.
void UseFilerStore(GroupAsk &ask, const QString &programPath, std::function<void(const QString &)> storeError);

class GroupEditor {
public:
    // A typed name as a group name: blanks at both ends removed (the store would drop them on
    // reading), cut to 255 characters.
    static QByteArray GroupNameFromInput(const QString &typed);
    // Why a group name cannot be held: a comma would split it in a card's group list.
    static QString CommaRefusal();

    QList<QByteArray> Entries;
    // The dialog opens on the store's groups: each entry remembers the name the store knows it
    // by, so that a rename can see whether another process has renamed or removed it since.
    void Start(const QList<QByteArray> &storeGroups);

    bool CanAdd() const;
    bool CanModify() const { return !Entries.isEmpty(); }
    bool CanRemove() const { return Entries.size() > 1; }

    // Appends a name asked for; refused at MaxGroups (16), for "all" (19), for a name with a
    // comma (Refuse) and for a name that exists ignoring case (18), each judged on the name
    // trimmed.
    void Add(const GroupAsk &ask);
    // Renames the current entry (20 when nothing is selected); a name that exists ignoring case,
    // the current one included, is refused (18), so a change of case alone is too. A group that
    // the store no longer holds under the name the dialog opened with is not renamed (Refuse):
    // the rename would leave an empty group beside the one renamed elsewhere.
    void Rename(int current, bool anySelected, const GroupAsk &ask);
    // Asks message 5, then removes the selected entries from the last to the first while more
    // than one is left: with every entry selected the first stays.
    void Remove(const QList<int> &selected, const GroupAsk &ask);
    // Alphabetically, ignoring case.
    void Sort();
    // Swaps the entry with the one above / below; returns its new index (unchanged at the end).
    int MoveUp(int current);
    int MoveDown(int current);

private:
    // The name typed, or nothing when there is nothing to do (a reserved name has been reported).
    std::optional<QByteArray> TypedName(const std::optional<QString> &typed, const GroupAsk &ask) const;
    int Find(const QByteArray &name) const;
    // Entry name -> the store's name of it when the dialog opened (entries added here have none).
    QHash<QByteArray, QByteArray> m_storeName;
};

} // namespace oq
