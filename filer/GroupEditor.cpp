/*
 * Keeps the groups' order in Entries and, beside it, the name under which the store knows each
 * one. Start must run first; after that each operation checks its preconditions, puts its
 * questions through GroupAsk and only then changes Entries. Add, Sort and the moves touch memory
 * alone, while Rename and Remove also call out to the cards, after the entry has changed. Since
 * m_storeName is keyed by name and not by position, reordering Entries never needs to update it.
 */
#include "filer/GroupEditor.h"

#include "filer/FilerStore.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <algorithm>

namespace oq {

// Fills only the three store callbacks; Input, Message and Refuse must be set elsewhere. Each
// callback holds its own copy of the path and of storeError, so it stays usable after this call
// returns.
void UseFilerStore(GroupAsk &ask, const QString &programPath, std::function<void(const QString &)> storeError)
{
    ask.RenameInCards = [programPath, storeError](const QByteArray &oldName, const QByteArray &newName) {
        if (const Result r = RenameGroupInCards(programPath, oldName, newName); !r.ok)
            storeError(r.error);
    };
    ask.RemoveFromCards = [programPath, storeError](const QByteArray &name) {
        if (const Result r = RemoveGroupFromCards(programPath, name); !r.ok)
            storeError(r.error);
    };
    // A store that cannot be read holds nothing the rename could be sure of.
    ask.InStore = [programPath, storeError](const QByteArray &name) {
        QString error;
        const QList<QByteArray> now = LoadGroupNames(programPath, &error);
        if (!error.isEmpty()) {
            storeError(error);
            return false;
        }
        // The match is exact, so a group whose case alone was changed elsewhere counts as gone.
        return now.contains(name);
    };
}

QByteArray GroupEditor::GroupNameFromInput(const QString &typed)
{
    // Trimmed before the cut, so that the limit counts what is kept, and after it, so that a cut
    // never leaves a blank at the end.
    return CutText(typed.trimmed()).trimmed().toUtf8();
}

QString GroupEditor::CommaRefusal()
{
    return QCoreApplication::translate(
        "GroupEditor", "A group name cannot contain a comma: the filer separates a card's groups with commas.");
}

bool GroupEditor::CanAdd() const
{
    return Entries.size() < MaxGroups;
}

// Gives a name only when it can be used. A cancelled box and a blank name end silently, while a
// reserved name or a comma is reported here, so callers just return on nothing.
std::optional<QByteArray> GroupEditor::TypedName(const std::optional<QString> &typed, const GroupAsk &ask) const
{
    if (!typed)
        return std::nullopt;
    const QByteArray name = GroupNameFromInput(*typed);
    if (IsAllGroup(name)) {
        ask.Message(19, QString());
        return std::nullopt;
    }
    if (name.isEmpty())
        return std::nullopt;
    if (name.contains(',')) {
        ask.Refuse(CommaRefusal());
        return std::nullopt;
    }
    return name;
}

int GroupEditor::Find(const QByteArray &name) const
{
    // Compared as QString because QByteArray ignores case for ASCII letters only: "Ä" and "ä" must
    // count as the same group.
    const QString wanted = QString::fromUtf8(name);
    for (int i = 0; i < Entries.size(); ++i)
        if (QString::fromUtf8(Entries[i]).compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void GroupEditor::Add(const GroupAsk &ask)
{
    // Tested before the input box opens, so that nobody types a name for which there is no room.
    if (!CanAdd()) {
        ask.Message(16, QString());
        return;
    }
    const auto name =
        TypedName(ask.Input(QCoreApplication::translate("GroupEditor", "Add Group"),
                            QCoreApplication::translate("GroupEditor", "Enter the Group title:"), QString()),
                  ask);
    if (!name)
        return;
    if (Find(*name) >= 0) {
        ask.Message(18, QString::fromUtf8(*name));
        return;
    }
    // No m_storeName record is made: the store does not know this entry yet, and a later Rename
    // therefore skips the InStore check.
    Entries.append(*name);
}

void GroupEditor::Start(const QList<QByteArray> &storeGroups)
{
    Entries = storeGroups;
    m_storeName.clear();
    for (const QByteArray &name : storeGroups)
        m_storeName.insert(name, name);
}

void GroupEditor::Rename(int current, bool anySelected, const GroupAsk &ask)
{
    // The selection is tested apart from the index because a list can have a current row with
    // nothing selected.
    if (!anySelected || current < 0 || current >= Entries.size()) {
        ask.Message(20, QString());
        return;
    }
    const QByteArray old = Entries[current];
    // Kept as a flag because value() returns an empty name for a missing key, which would not tell
    // an added entry from a stored one.
    const bool known = m_storeName.contains(old);
    const QByteArray storeName = m_storeName.value(old);
    if (known && ask.InStore && !ask.InStore(storeName)) {
        ask.Refuse(QCoreApplication::translate("GroupEditor",
                                               "The group \"%1\" is no longer in the filer under this name: "
                                               "another window or oqctool has renamed or removed it. "
                                               "Close this dialog and open it again to see the groups as they are now.")
                       .arg(QString::fromUtf8(storeName)));
        return;
    }
    // A cancelled input box keeps the old name.
    const auto typed =
        ask.Input(QCoreApplication::translate("GroupEditor", "Rename Group"),
                  QCoreApplication::translate("GroupEditor", "Rename the Group title:"), QString::fromUtf8(old));
    // Cancelling feeds the old name through the same path; when TypedName gives it back unchanged,
    // the comparison below ends the rename without a message.
    const auto name = TypedName(typed ? typed : std::optional<QString>(QString::fromUtf8(old)), ask);
    if (!name || *name == old)
        return;
    if (Find(*name) >= 0) {
        ask.Message(18, QString::fromUtf8(*name));
        return;
    }
    Entries[current] = *name;
    // The store's name moves to the new key. After "Work" becomes "Office", the store still lists
    // "Work" until the dialog closes, so a second rename to "Desk" asks InStore about "Work" but
    // has the cards changed from "Office".
    if (known)
        m_storeName.insert(*name, m_storeName.take(old));
    ask.RenameInCards(old, *name);
}

void GroupEditor::Remove(const QList<int> &selected, const GroupAsk &ask)
{
    if (selected.isEmpty()) {
        ask.Message(20, QString());
        return;
    }
    // Any answer other than Yes keeps the entries, including mrNone from a message that could not
    // be composed.
    if (ask.Message(5, QString()) != mrYes)
        return;
    // Going backwards keeps the remaining selected indexes valid. With A, B, C and rows 0 and 2
    // selected, C goes first and A is still at 0; going forwards, C would have slid to 1.
    for (int i = int(Entries.size()) - 1; i >= 0; --i) {
        if (!selected.contains(i) || Entries.size() <= 1)
            continue;
        const QByteArray name = Entries.takeAt(i);
        m_storeName.remove(name);
        // The current name is the right one here, since an earlier Rename has already passed it to
        // the cards.
        ask.RemoveFromCards(name);
    }
}

void GroupEditor::Sort()
{
    // Stable, so names that differ only in case keep their relative order.
    std::stable_sort(Entries.begin(), Entries.end(), [](const QByteArray &a, const QByteArray &b) {
        return QString::fromUtf8(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) < 0;
    });
}

int GroupEditor::MoveUp(int current)
{
    // An unchanged index tells the caller that nothing moved; this covers the first row and -1 for
    // no current row.
    if (current <= 0 || current >= Entries.size())
        return current;
    Entries.swapItemsAt(current, current - 1);
    return current - 1;
}

int GroupEditor::MoveDown(int current)
{
    if (current < 0 || current >= Entries.size() - 1)
        return current;
    Entries.swapItemsAt(current, current + 1);
    return current + 1;
}

} // namespace oq
