#include "filer/FilerStore.h"

#include "platform/ShortString.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

namespace oq {

namespace {

constexpr char GroupsSection[] = "Groups";
constexpr char CardsSection[] = "Cards";
constexpr char TotalKey[] = "Total";
constexpr char GroupKey[] = "Group";
constexpr char LNameKey[] = "LName";
constexpr char FNameKey[] = "FName";
constexpr char AffilKey[] = "Affil";
constexpr char NotesKey[] = "Notes";
constexpr char FilesKey[] = "Files";
// The keys of one reference, in the order compaction copies them.
constexpr const char *ReferenceKeys[] = {LNameKey, FNameKey, AffilKey, NotesKey, FilesKey, GroupKey};
static_assert(sizeof LNameKey == 6 && sizeof FNameKey == 6 && sizeof AffilKey == 6 && sizeof NotesKey == 6 &&
                  sizeof FilesKey == 6 && sizeof GroupKey == 6,
              "ReferenceIndex reads five-letter key names");

constexpr char ErrorBadIndex[] = "Error 10147";

// The index of a reference key ("Files12" gives 12), or -1 for any other key; *slot takes the
// key's place in ReferenceKeys. Indices are read as the keys are looked up: decimal, without
// leading zeros, the name in any letter case.
int ReferenceIndex(QByteArrayView key, int *slot = nullptr)
{
    // Every reference key is a five-letter name and up to nine digits.
    constexpr qsizetype NameLength = 5;
    if (key.size() <= NameLength || key.size() > NameLength + 9)
        return -1;
    const QByteArrayView digits = key.sliced(NameLength);
    if (digits.size() > 1 && digits.front() == '0')
        return -1;
    int index = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        index = index * 10 + (c - '0');
    }
    // The name in lower case, against the six names, as the INI matches names (ASCII letters
    // only): setting bit 5 makes an upper-case letter lower case, and no byte other than a letter
    // of either case becomes a lower-case letter by it. The first two letters pick the one name
    // it can be.
    constexpr auto packed = [](const char *name) {
        std::uint64_t v = 0;
        for (qsizetype i = 0; i < NameLength; ++i)
            v |= std::uint64_t(static_cast<unsigned char>(name[i])) << (8 * i);
        return v;
    };
    const std::uint64_t name = packed(key.data()) | 0x2020202020ull;
    int found = 0;
    switch (name & 0xFFFF) {
    case packed("lname") & 0xFFFF: found = name == packed("lname") ? 1 : 0; break;
    case packed("fname") & 0xFFFF: found = name == packed("fname") ? 2 : 0; break;
    case packed("affil") & 0xFFFF: found = name == packed("affil") ? 3 : 0; break;
    case packed("notes") & 0xFFFF: found = name == packed("notes") ? 4 : 0; break;
    case packed("files") & 0xFFFF: found = name == packed("files") ? 5 : 0; break;
    case packed("group") & 0xFFFF: found = name == packed("group") ? 6 : 0; break;
    default: break;
    }
    static_assert(std::size(ReferenceKeys) == 6);
    if (found == 0)
        return -1;
    if (slot)
        *slot = found - 1;
    return index;
}

int SlotOf(const char *key)
{
    // Callers pass the names above themselves, so the pointer usually matches.
    for (int k = 0; k < int(std::size(ReferenceKeys)); ++k)
        if (ReferenceKeys[k] == key)
            return k;
    for (int k = 0; k < int(std::size(ReferenceKeys)); ++k)
        if (std::strcmp(ReferenceKeys[k], key) == 0)
            return k;
    return -1;
}

// A value as it must be written to read back as given: the reader trims blanks from both ends
// and takes one pair of quotes off, so a value that has either gets one more pair of quotes.
// Every writer of a store value goes through here, and the reader undoes it.
QByteArray ExactValue(QByteArrayView value)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
    const bool quoted =
        value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'');
    if (value.isEmpty() || (!quoted && !blank(value.front()) && !blank(value.back())))
        return value.toByteArray();
    QByteArray out;
    out.reserve(value.size() + 2);
    out.append('"').append(value).append('"');
    return out;
}

QByteArray IndexedKey(const char *name, int i)
{
    QByteArray key(name);
    key.append(QByteArray::number(i));
    return key;
}

// Calls item(text, followedByComma) for every item of a group list. An empty list has no items;
// otherwise an item runs to the next comma or the end, and the next one starts after the comma.
template<typename Item>
void ForEachItem(QByteArrayView list, Item item)
{
    if (list.isEmpty())
        return;
    qsizetype start = 0;
    for (;;) {
        const qsizetype comma = list.indexOf(',', start);
        if (comma < 0) {
            item(list.sliced(start), false);
            return;
        }
        item(list.sliced(start, comma - start), true);
        start = comma + 1;
    }
}

} // namespace

// ---- Group lists ----------------------------------------------------------------------------

bool IsAllGroup(const QByteArray &name)
{
    return name.toLower() == "all";
}

bool IsInGroup(const QByteArray &name, QByteArrayView list)
{
    if (name == AllGroupName)
        return true;
    bool found = false;
    ForEachItem(list, [&](QByteArrayView item, bool) {
        if (item == QByteArrayView(name))
            found = true;
    });
    return found;
}

QByteArray RemoveFromGroupList(const QByteArray &name, const QByteArray &list)
{
    if (IsAllGroup(name))
        return QByteArray();
    QByteArray out;
    out.reserve(list.size());
    ForEachItem(list, [&](QByteArrayView item, bool comma) {
        if (item == QByteArrayView(name))
            return;
        out.append(item);
        if (comma)
            out.append(',');
    });
    if (out.endsWith(','))
        out.chop(1);
    return out;
}

QByteArray RenameInGroupList(const QByteArray &oldName, const QByteArray &newName, const QByteArray &list)
{
    QByteArray out;
    ForEachItem(list, [&](QByteArrayView item, bool comma) {
        out.append(item == QByteArrayView(oldName) ? QByteArrayView(newName) : item);
        if (comma)
            out.append(',');
    });
    return out;
}

// ---- The crossings into the store's text ------------------------------------------------------

QByteArray StoreTextFromCard(const QByteArray &cardText)
{
    return CutText(ToQString(cardText).toUtf8());
}

QByteArray PathToStore(const QString &path)
{
    return CutText(path.toUtf8());
}

QString PathFromStore(QByteArrayView path)
{
    return QString::fromUtf8(path);
}

StorePathFault CheckStorePath(const QString &path)
{
    for (const QChar c : path)
        if (c.category() == QChar::Other_Control)
            return StorePathFault::ControlCharacter;
    return PathFromStore(PathToStore(path)) == path ? StorePathFault::None : StorePathFault::TooLong;
}

// ---- Sample cards ---------------------------------------------------------------------------

const SampleCard &FirstSampleCard()
{
    static const SampleCard card{"OQC.oqc", CardNames{"OQCard", "OQCard", "Oqara"}};
    return card;
}

const SampleCard &SecondSampleCard()
{
    static const SampleCard card{"Lindqvist.oqc", CardNames{"Ada", "Lindqvist", "Lindqvist Design Studio"}};
    return card;
}

// ---- The open store -------------------------------------------------------------------------

FilerStore::FilerStore(const QString &programPath) : m_ini(StorePath(programPath)), m_lock(StorePath(programPath)) {}

QString FilerStore::StorePath(const QString &programPath)
{
    QString path = programPath;
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')) && !path.endsWith(QDir::separator()))
        path += QDir::separator();
    return path + QLatin1String(FilerStoreFileName);
}

Result FilerStore::Open()
{
    m_paths.reset();
    m_table.reset();
    m_total.reset();
    m_readOnly = false;
    if (Result locked = m_lock.Lock(); !locked.ok) {
        m_ini.Parse(QByteArray());
        m_readOnly = true; // nothing read, nothing to write
        return locked;
    }
    Result loaded = m_ini.Load();
    if (!loaded.ok)
        m_lock.Unlock();
    return loaded;
}

Result FilerStore::OpenToRead()
{
    m_paths.reset();
    m_table.reset();
    m_total.reset();
    m_readOnly = true;
    return m_ini.Load();
}

Result FilerStore::Close()
{
    if (m_readOnly) {
        return m_ini.IsDirty() ? Result{false,
                                        QCoreApplication::translate("FilerStore", "File %1 was opened for reading only")
                                            .arg(QDir::toNativeSeparators(Path()))}
                               : Result::Ok();
    }
    Result saved = m_ini.Save();
    m_lock.Unlock();
    return saved;
}

const FilerStore::Table &FilerStore::References() const
{
    // One pass over the section instead of a look-up (and a key name built) for each of the six
    // keys of every reference; of keys of one name the first wins, as for a look-up.
    if (!m_table) {
        m_table.emplace();
        Table &t = *m_table;
        t.Source = m_ini.Bytes();
        const auto source = reinterpret_cast<std::uintptr_t>(t.Source.constData());
        const auto sourceEnd = source + std::uintptr_t(t.Source.size());
        // In a Windows-1252 store an ASCII value, nearly every one, is seen where it lies. The
        // values come in file order, so one search ahead for the next byte of 0x80 and above
        // serves them all: each byte is looked at about once, and nothing is kept per byte.
        qsizetype scanFrom = 0, nextHigh = -1; // no such byte in scanFrom..nextHigh
        const auto plainAscii = [&](qsizetype offset, qsizetype size) {
            if (nextHigh < 0 || offset < scanFrom || nextHigh < offset) {
                scanFrom = offset;
                nextHigh = FindHighByte(t.Source, offset);
            }
            return nextHigh >= offset + size;
        };
        bool totalSeen = false;
        m_ini.VisitSectionValues(CardsSection, [&](QByteArrayView key, QByteArrayView value) {
            int slot = -1;
            const int index = ReferenceIndex(key, &slot);
            if (index < 0) {
                // Total comes with the pass, so a store only read never builds the INI's index.
                if (!totalSeen && key.compare(QByteArrayView(TotalKey), Qt::CaseInsensitive) == 0) {
                    totalSeen = true;
                    int32_t total = 0;
                    t.Total = IniFile::ParseInteger(value, &total) ? total : 0;
                }
                return;
            }
            t.Held = std::max(t.Held, index + 1);
            Entry *entry = nullptr;
            if (index < DenseReferences) {
                if (size_t(index) >= t.Dense.size())
                    t.Dense.resize(size_t(index) + 1);
                entry = &t.Dense[size_t(index)];
            } else {
                entry = &t.Sparse[index];
            }
            if (entry->Seen & (1u << slot))
                return;
            entry->Seen |= std::uint8_t(1u << slot);
            const auto at = reinterpret_cast<std::uintptr_t>(value.data());
            const bool inSource = at >= source && at + std::uintptr_t(value.size()) <= sourceEnd;
            if (inSource && (m_ini.IsUtf8() || plainAscii(qsizetype(at - source), value.size()))) {
                entry->Fields[size_t(slot)] =
                    StoreTextSpan{qsizetype(at - source), std::int32_t(CutLength(value)), false};
                return;
            }
            const qsizetype length = m_ini.TextLengthOf(value);
            const qsizetype start = t.Text.size();
            m_ini.AppendTextOf(t.Text, value, length);
            const qsizetype kept = CutLength(QByteArrayView(t.Text).sliced(start));
            t.Text.truncate(start + kept);
            entry->Fields[size_t(slot)] = StoreTextSpan{start, std::int32_t(kept), true};
        });
    }
    return *m_table;
}

const StoreReferenceEntry *FilerStore::EntryAt(int i) const
{
    const Table &t = References();
    if (i >= 0 && size_t(i) < t.Dense.size())
        return &t.Dense[size_t(i)];
    if (i >= DenseReferences) {
        const auto it = t.Sparse.constFind(i);
        if (it != t.Sparse.cend())
            return &*it;
    }
    return nullptr;
}

QByteArrayView FilerStore::ValueView(const char *key, int i) const
{
    const Entry *entry = EntryAt(i);
    return entry ? m_table->View(entry->Fields[size_t(SlotOf(key))]) : QByteArrayView();
}

void FilerStore::SetValue(const char *key, int i, QByteArrayView value)
{
    // Only a path changes what FindCardIndex finds (names and notes are written row by row when
    // the grid is saved, each after a look-up).
    if (std::strcmp(key, FilesKey) == 0)
        m_paths.reset();
    const QByteArray name = IndexedKey(key, i);
    m_ini.WriteString(CardsSection, name, ExactValue(value));
    if (m_table && i >= 0) {
        // The table holds what a read of the file would give now.
        Table &t = *m_table;
        t.Held = std::max(t.Held, i + 1);
        Entry &entry = i < DenseReferences
            ? (size_t(i) >= t.Dense.size() ? (t.Dense.resize(size_t(i) + 1), t.Dense[size_t(i)]) : t.Dense[size_t(i)])
            : t.Sparse[i];
        const int slot = SlotOf(key);
        entry.Seen |= std::uint8_t(1u << slot);
        const QByteArray now = CutText(m_ini.ReadString(CardsSection, name));
        entry.Fields[size_t(slot)] = StoreTextSpan{t.Text.size(), std::int32_t(now.size()), true};
        t.Text.append(now);
    }
}

int FilerStore::GroupTotal() const
{
    return std::max(m_ini.ReadInteger(GroupsSection, TotalKey, 0), 0);
}

QList<QByteArray> FilerStore::GroupNames() const
{
    QList<QByteArray> names;
    // The group dialog keeps at most MaxGroups; a larger Total names defaults it never made.
    const int n = std::min(GroupTotal(), MaxGroups);
    for (int i = 0; i < n; ++i) {
        const QByteArray name =
            CutText(m_ini.ReadString(GroupsSection, IndexedKey(GroupKey, i), "Group " + QByteArray::number(i)));
        if (!IsAllGroup(name))
            names.append(name);
    }
    return names;
}

void FilerStore::WriteGroupNames(const QList<QByteArray> &names)
{
    m_ini.WriteInteger(GroupsSection, TotalKey, int32_t(names.size()));
    for (int i = 0; i < names.size(); ++i)
        m_ini.WriteString(GroupsSection, IndexedKey(GroupKey, i), ExactValue(names[i]));
}

QByteArray SeedGroupName(const char *seedGroup)
{
    const QString name = QCoreApplication::translate("FilerStore", seedGroup);
    // A translation the store could not take as a group's name keeps the English one: group
    // lists are split at commas, and "All" is the filer's own.
    if (name.isEmpty() || name.size() > 255 || name.contains(QLatin1Char(',')) || IsAllGroup(name.toUtf8()))
        return QByteArray(seedGroup);
    return name.toUtf8();
}

bool FilerStore::Seed(const QString &cardDir)
{
    if (GroupTotal() != 0)
        return false;
    const QByteArray first = SeedGroupName(SeedGroup1);
    WriteGroupNames({first, SeedGroupName(SeedGroup2)});
    // A store that lost its groups but still holds references keeps every one of them; the
    // samples belong to a first run only.
    if (CardTotal() > 0)
        return true;
    SetCardTotal(0);
    QString folder = cardDir;
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    int written = 0;
    for (const SampleCard *sample : {&FirstSampleCard(), &SecondSampleCard()}) {
        const QByteArray path = PathToStore(folder + QLatin1String(sample->FileName));
        if (!QFileInfo(PathFromStore(path)).isFile())
            continue;
        SetNames(written, sample->Names);
        SetNotes(written, QByteArray());
        SetPath(written, path);
        SetGroupList(written, first);
        ++written;
    }
    SetCardTotal(written);
    return true;
}

void FilerStore::SetCardTotal(int total)
{
    m_paths.reset();
    m_ini.WriteInteger(CardsSection, TotalKey, total);
    m_total = m_ini.ReadInteger(CardsSection, TotalKey, 0);
}

int FilerStore::CardTotal() const
{
    const Table &t = References();
    if (!m_total)
        m_total = t.Total;
    if (*m_total <= 0)
        return 0;
    // A Total beyond the last reference key names references that are nowhere in the file; the
    // count of what is there bounds every loop over the references.
    return std::min(*m_total, t.Held);
}

CardReference FilerStore::Reference(int i) const
{
    CardReference ref;
    ref.LName = Value(LNameKey, i);
    ref.FName = Value(FNameKey, i);
    ref.Affil = Value(AffilKey, i);
    ref.Notes = Value(NotesKey, i);
    ref.Files = Value(FilesKey, i);
    ref.Group = Value(GroupKey, i);
    return ref;
}

CardReferenceView FilerStore::ReferenceView(int i) const
{
    const Entry *entry = EntryAt(i);
    if (!entry)
        return CardReferenceView{};
    const Table &t = *m_table;
    const auto &f = entry->Fields; // in the order of ReferenceKeys
    return CardReferenceView{t.View(f[0]), t.View(f[1]), t.View(f[2]), t.View(f[3]), t.View(f[4]), t.View(f[5])};
}

QByteArray FilerStore::GroupList(int i) const
{
    return Value(GroupKey, i);
}

void FilerStore::SetGroupList(int i, const QByteArray &list)
{
    SetValue(GroupKey, i, CutText(list));
}

void FilerStore::SetNames(int i, const CardNames &names)
{
    SetValue(LNameKey, i, StoreTextFromCard(names.LName));
    SetValue(FNameKey, i, StoreTextFromCard(names.FName));
    SetValue(AffilKey, i, StoreTextFromCard(names.Affil));
}

void FilerStore::SetStoreNames(int i, const QByteArray &lname, const QByteArray &fname, const QByteArray &affil)
{
    SetValue(LNameKey, i, CutText(lname));
    SetValue(FNameKey, i, CutText(fname));
    SetValue(AffilKey, i, CutText(affil));
}

void FilerStore::SetNotes(int i, const QByteArray &notes)
{
    // The file holds one line per value: the INI writer turns each line break into a blank.
    SetValue(NotesKey, i, notes);
}

void FilerStore::SetPath(int i, const QByteArray &path)
{
    SetValue(FilesKey, i, path);
}

int FilerStore::FindCardIndex(const QByteArray &path) const
{
    // The paths of the open store, each with its highest index: the whole range is scanned, so
    // with two references of one path the later one counts. Built on the first look-up and
    // dropped by every write.
    if (!m_paths) {
        m_paths.emplace();
        const int n = CardTotal();
        m_paths->reserve(std::max(n, 0));
        for (int i = 0; i < n; ++i)
            m_paths->insert(Value(FilesKey, i), i);
    }
    return m_paths->value(path, -1);
}

int FilerStore::AppendCardReference(const CardNames &names, const QByteArray &path)
{
    const int n = CardTotal();
    SetNames(n, names);
    SetNotes(n, QByteArray());
    SetPath(n, path);
    SetCardTotal(n + 1);
    return n;
}

bool FilerStore::RemoveCardReference(const QByteArray &group, int k, const FilerMessage &message)
{
    const int total = CardTotal();
    if (k < 0 || k >= total) {
        if (message)
            message(ErrorBadIndex);
        return false;
    }
    const QByteArray list = RemoveFromGroupList(group, GroupList(k));
    if (!list.isEmpty()) {
        SetGroupList(k, list);
        return true;
    }
    // No group left: every later reference moves down one index, values copied as stored. Of
    // the last index only Files and Group are emptied; its other keys stay as they were, beyond
    // Total where no reader looks.
    for (int j = k; j < total - 1; ++j)
        for (const char *key : ReferenceKeys)
            SetValue(key, j, m_ini.ReadString(CardsSection, IndexedKey(key, j + 1)));
    SetValue(FilesKey, total - 1, QByteArrayView());
    SetValue(GroupKey, total - 1, QByteArrayView());
    SetCardTotal(total - 1);
    return true;
}

void FilerStore::RenameGroupInCards(const QByteArray &oldName, const QByteArray &newName)
{
    const int n = CardTotal();
    for (int i = 0; i < n; ++i) {
        const QByteArray list = GroupList(i);
        if (IsInGroup(oldName, list))
            SetGroupList(i, RenameInGroupList(oldName, newName, list));
    }
}

void FilerStore::RemoveGroupFromCards(const QByteArray &name)
{
    // RemoveCardReference(name, k) for k = Total-1 down to 0 (downwards, so that a compaction
    // never moves an unvisited reference below k), run on the references held in memory; then
    // every key whose text changed is written once. The keys end exactly as the removals one
    // after the other leave them, stale keys included, without rewriting the later references
    // once for each deleted one.
    const int total = CardTotal();
    if (total <= 0)
        return;
    constexpr int KeyCount = int(std::size(ReferenceKeys));
    constexpr int FilesSlot = 4, GroupSlot = 5;
    using Keys = std::array<QByteArray, KeyCount>;
    std::vector<Keys> before(static_cast<size_t>(total));
    for (int i = 0; i < total; ++i)
        for (int key = 0; key < KeyCount; ++key)
            before[size_t(i)][size_t(key)] = m_ini.ReadString(CardsSection, IndexedKey(ReferenceKeys[key], i));
    // Moving the later references down once per deletion would cost the store's size for each
    // one; what the removals leave is known without moving anything. Above the lowest reference
    // visited so far lie the references kept (in order), then the places deletions emptied. A
    // deletion empties the last place before them: that place keeps the names and notes it held,
    // those of the highest reference kept so far (or, while none is kept, of the deleted one, which
    // is that place itself), and loses its path and groups.
    std::vector<Keys> kept;    // from the highest index down
    std::vector<Keys> emptied; // in the order of the deletions, so from the highest place down
    for (int k = total - 1; k >= 0; --k) {
        const Keys &ref = before[size_t(k)];
        const QByteArray list = RemoveFromGroupList(name, CutText(ref[GroupSlot]));
        if (!list.isEmpty()) {
            kept.push_back(ref);
            kept.back()[GroupSlot] = CutText(list);
            continue;
        }
        Keys stale = kept.empty() ? ref : kept.front();
        stale[FilesSlot].clear();
        stale[GroupSlot].clear();
        emptied.push_back(std::move(stale));
    }
    const int t = int(kept.size());
    std::vector<Keys> refs;
    refs.reserve(size_t(total));
    refs.insert(refs.end(), std::make_move_iterator(kept.rbegin()), std::make_move_iterator(kept.rend()));
    refs.insert(refs.end(), std::make_move_iterator(emptied.rbegin()), std::make_move_iterator(emptied.rend()));
    for (int i = 0; i < total; ++i)
        for (int key = 0; key < KeyCount; ++key)
            if (refs[size_t(i)][size_t(key)] != before[size_t(i)][size_t(key)])
                SetValue(ReferenceKeys[key], i, refs[size_t(i)][size_t(key)]);
    SetCardTotal(t);
}

AddResult FilerStore::AddCardToGroup(const QByteArray &group, const QByteArray &cardPath, const CardNames &names,
                                     const QList<QByteArray> &groupNames)
{
    // The limit counts every reference: at it, not even a card already filed joins a group.
    if (IsFull())
        return {AddOutcome::StoreFull, -1, {}};
    int k = FindCardIndex(cardPath);
    const bool appended = k < 0;
    if (appended)
        k = AppendCardReference(names, cardPath);
    const QByteArray old = GroupList(k);
    QByteArray list;
    if (!IsAllGroup(group)) {
        list = old;
        if (!IsInGroup(group, list))
            list = list.isEmpty() ? group : list + ',' + group;
    } else {
        // "All": a member of every group, whatever it was before.
        list = groupNames.join(',');
    }
    // The list is kept cut to its limit: the groups whose names are not in it whole are the
    // ones the card could not join.
    QList<QByteArray> notJoined;
    const QByteArray kept = CutText(list);
    if (kept.size() != list.size()) {
        const QList<QByteArray> wanted = IsAllGroup(group) ? groupNames : QList<QByteArray>{group};
        for (const QByteArray &name : wanted)
            if (!IsInGroup(name, kept))
                notJoined.append(name);
    }
    SetGroupList(k, list);
    if (appended)
        return {AddOutcome::Appended, k, notJoined};
    return {CutText(list) == old ? AddOutcome::AlreadyInGroup : AddOutcome::Joined, k, notJoined};
}

AddResult FilerStore::AddCardToGroup(const QByteArray &group, const QByteArray &cardPath, const CardNames &names)
{
    return AddCardToGroup(group, cardPath, names, GroupNames());
}

bool FilerStore::RemoveCardFromGroup(const QByteArray &group, const QByteArray &cardPath, const FilerMessage &message)
{
    return RemoveCardReference(group, FindCardIndex(cardPath), message);
}

// ---- Whole operations -----------------------------------------------------------------------

Result UseStore(const QString &programPath, const std::function<void(FilerStore &)> &work)
{
    FilerStore store(programPath);
    if (Result opened = store.Open(); !opened.ok)
        return opened;
    work(store);
    return store.Close();
}

Result ReadStore(const QString &programPath, const std::function<void(const FilerStore &)> &work)
{
    FilerStore store(programPath);
    if (Result opened = store.OpenToRead(); !opened.ok)
        return opened;
    work(store);
    return Result::Ok();
}

Result SeedStore(const QString &programPath, const QString &cardDir)
{
    return UseStore(programPath, [&](FilerStore &store) { store.Seed(cardDir); });
}

QList<QByteArray> LoadGroupNames(const QString &programPath, QString *error)
{
    QList<QByteArray> names;
    const Result result = ReadStore(programPath, [&](const FilerStore &store) { names = store.GroupNames(); });
    if (!result.ok && error)
        *error = result.error;
    return names;
}

Result WriteGroupNames(const QString &programPath, const QList<QByteArray> &names)
{
    return UseStore(programPath, [&](FilerStore &store) { store.WriteGroupNames(names); });
}

QList<QByteArray> MergeGroupNames(const QList<QByteArray> &before, const QList<QByteArray> &edited,
                                  const QList<QByteArray> &now)
{
    const auto contains = [](const QList<QByteArray> &list, const QByteArray &name) {
        const QString wanted = QString::fromUtf8(name);
        return std::any_of(list.begin(), list.end(), [&](const QByteArray &item) {
            return QString::fromUtf8(item).compare(wanted, Qt::CaseInsensitive) == 0;
        });
    };
    QList<QByteArray> merged;
    for (const QByteArray &name : edited) {
        // A name the dialog was shown and kept, which the store no longer has, went elsewhere:
        // its cards have left it, so keeping it would bring back an empty group.
        if (before.contains(name) && !now.contains(name))
            continue;
        if (!contains(merged, name))
            merged.append(name);
    }
    for (const QByteArray &name : now) {
        if (merged.size() >= MaxGroups)
            break;
        if (!contains(before, name) && !contains(merged, name))
            merged.append(name);
    }
    while (merged.size() > MaxGroups)
        merged.removeLast();
    // The filer keeps at least one group.
    if (merged.isEmpty())
        return now.isEmpty() ? edited : now;
    return merged;
}

Result WriteEditedGroupNames(const QString &programPath, const QList<QByteArray> &before,
                             const QList<QByteArray> &edited, QList<QByteArray> *written)
{
    QList<QByteArray> names;
    const Result r = UseStore(programPath, [&](FilerStore &store) {
        names = MergeGroupNames(before, edited, store.GroupNames());
        if (names != store.GroupNames() || store.GroupTotal() != names.size())
            store.WriteGroupNames(names);
    });
    if (written)
        *written = r.ok ? names : edited;
    return r;
}

Result RemoveCardReference(const QString &programPath, const QByteArray &group, int k, const FilerMessage &message,
                           bool *result)
{
    bool removed = false;
    const Result outcome =
        UseStore(programPath, [&](FilerStore &store) { removed = store.RemoveCardReference(group, k, message); });
    if (result)
        *result = removed && outcome.ok;
    return outcome;
}

Result RenameGroupInCards(const QString &programPath, const QByteArray &oldName, const QByteArray &newName)
{
    return UseStore(programPath, [&](FilerStore &store) { store.RenameGroupInCards(oldName, newName); });
}

Result RemoveGroupFromCards(const QString &programPath, const QByteArray &name)
{
    return UseStore(programPath, [&](FilerStore &store) { store.RemoveGroupFromCards(name); });
}

} // namespace oq
