#include "filer/FilerCore.h"

#include "filer/FilerStore.h"
#include "messages/AppMessages.h"
#include "platform/MessageBox.h"
#include "platform/IniFile.h"
#include "platform/ShortString.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <unistd.h>

namespace oq {

namespace {

constexpr char ErrorNoReference[] = "Error 9297"; // a row opened whose path has no reference
constexpr char ErrorNotSaved[] = "Error 9277";    // a row written back whose path has no reference
constexpr int SortSlotBytes = SortKeyChars * 4;

QString StoreText(QByteArrayView value)
{
    return QString::fromUtf8(value);
}

// "First Last, Affiliation": the card named in messages 3 and 4.
QString CardArgument(const QString &last, const QString &first, const QString &affil)
{
    return first + QLatin1Char(' ') + last + QStringLiteral(", ") + affil;
}

// The detail lines under messages 3 and 4: the file, and what Yes will do.
QString MissingDetail(const QString &path)
{
    return QDir::toNativeSeparators(path) +
        QCoreApplication::translate("FilerCore",
                                    "\nYes: find the card file where it is now.  No: remove its reference.  "
                                    "Esc: leave it as it is for now.");
}

// leavesFiler: Yes takes the card out of its last group (or out of "All"), so the reference and
// its notes go with it.
QString RemovalDetail(const QString &path, const QByteArray &group, bool leavesFiler)
{
    QString what;
    if (IsAllGroup(group))
        what = QCoreApplication::translate(
            "FilerCore", "Yes removes the card from every group: its reference and its notes leave the filer.");
    else if (leavesFiler)
        what = QCoreApplication::translate("FilerCore",
                                           "Yes removes the card from the group \"%1\", its only group: its reference "
                                           "and its notes leave the filer.")
                   .arg(QString::fromUtf8(group));
    else
        what = QCoreApplication::translate("FilerCore", "Yes removes the card from the group \"%1\" only.")
                   .arg(QString::fromUtf8(group));
    return QDir::toNativeSeparators(path) + QLatin1Char('\n') + what;
}

// The notice of cards that could not join every group they were added to: one line per card.
void NoticeNotJoined(const FilerAsk &ask, const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    const int n = int(lines.size());
    const QString text = n == 1
        ? QCoreApplication::translate("FilerCore",
                                      "The card could not join every group: a card's list of groups "
                                      "holds at most 255 characters.")
        : QCoreApplication::translate("FilerCore",
                                      "%1 cards could not join every group: a card's list of groups "
                                      "holds at most 255 characters.")
              .arg(n);
    ask.Notice(text, lines.join(QLatin1Char('\n')));
}

// A card whose path the store would keep as another one is not added.
QString UnstorablePathText(QString path)
{
    path.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return QCoreApplication::translate("FilerCore",
                                       "%1: the filer cannot hold this path (a line break, another control "
                                       "character, or more than 255 characters)")
        .arg(QDir::toNativeSeparators(path));
}

QString NotJoinedLine(const QString &path, const QList<QByteArray> &groups)
{
    QStringList names;
    for (const QByteArray &group : groups)
        names.append(QString::fromUtf8(group));
    return QCoreApplication::translate("FilerCore", "%1: not in %2")
        .arg(QDir::toNativeSeparators(path), names.join(QStringLiteral(", ")));
}

// Appends the text to a key slot: letters A to Z lowered, everything else as its UTF-8 bytes,
// never beyond SortKeyChars characters. chars counts the characters in the slot so far.
void AppendKeyText(QStringView text, char *slot, int &bytes, int &chars)
{
    const char16_t *p = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && chars < SortKeyChars) {
        // Names and notes are mostly ASCII: a run of it goes straight in.
        const qsizetype run = std::min<qsizetype>(n, i + (SortKeyChars - chars));
        char *out = slot + bytes;
        const qsizetype start = i;
        while (i < run && p[i] < 0x80) {
            const char16_t c = p[i];
            *out++ = char(unsigned(c - 'A') < 26u ? c + ('a' - 'A') : c);
            ++i;
        }
        bytes += int(i - start);
        chars += int(i - start);
        if (i >= n || chars >= SortKeyChars)
            break;
        char32_t u = p[i++];
        if (QChar::isHighSurrogate(u) && i < n && QChar::isLowSurrogate(p[i]))
            u = QChar::surrogateToUcs4(char16_t(u), p[i++]);
        if (u < 0x800) {
            slot[bytes++] = char(0xC0 | (u >> 6));
            slot[bytes++] = char(0x80 | (u & 0x3F));
        } else if (u < 0x10000) {
            slot[bytes++] = char(0xE0 | (u >> 12));
            slot[bytes++] = char(0x80 | ((u >> 6) & 0x3F));
            slot[bytes++] = char(0x80 | (u & 0x3F));
        } else {
            slot[bytes++] = char(0xF0 | (u >> 18));
            slot[bytes++] = char(0x80 | ((u >> 12) & 0x3F));
            slot[bytes++] = char(0x80 | ((u >> 6) & 0x3F));
            slot[bytes++] = char(0x80 | (u & 0x3F));
        }
        ++chars;
    }
}

// Byte order, eight bytes at a time: keys of one column share long starts ("smith     ...").
inline bool KeyLess(const char *a, int la, const char *b, int lb)
{
    const int common = std::min(la, lb);
    int i = 0;
    for (; i + 8 <= common; i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y)
            return qFromBigEndian(x) < qFromBigEndian(y);
    }
    for (; i < common; ++i)
        if (a[i] != b[i])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    return la < lb;
}

void AppendPad(char pad, int count, char *slot, int &bytes, int &chars)
{
    count = std::min(count, SortKeyChars - chars);
    if (count <= 0)
        return;
    std::memset(slot + bytes, pad, size_t(count));
    bytes += count;
    chars += count;
}

} // namespace

QByteArray FilerGroups::Name(int entry) const
{
    if (entry == 0)
        return AllGroupName;
    if (entry < 1 || entry > m_names.size())
        return QByteArray();
    return m_names[entry - 1];
}

int FilerGroups::Find(const QByteArray &name) const
{
    if (name == AllGroupName)
        return 0;
    const qsizetype i = m_names.indexOf(name);
    return i < 0 ? -1 : int(i) + 1;
}

void FilerGroups::SetNames(const QList<QByteArray> &names)
{
    const QByteArray chosen = Name(m_selected);
    m_names = names;
    m_selected = m_selected < 0 ? -1 : Find(chosen);
}

void FilerGroups::Select(int entry)
{
    m_selected = entry >= 0 && entry < Count() ? entry : -1;
}

bool CardFileExists(const QString &path)
{
    // access() on the path's bytes: a group of 500 is 500 checks, and QFileInfo builds a file
    // system entry and a metadata cache for each that nothing here reads. It answers as
    // QFileInfo::exists does (a symbolic link counts by what it points to).
    if (path.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(path);
    return ::access(name.constData(), F_OK) == 0;
}

QString FilerCore::Cell(int row, int column) const
{
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= FilerColumns)
        return QString();
    return m_rows[size_t(row)].Cells[size_t(column)];
}

void FilerCore::ClearRows()
{
    m_indexStale = true;
    m_rows.clear();
    m_files.clear();
    m_current = std::min(m_current, GridRowCount() - 1);
}

void FilerCore::AppendRow(const FilerRow &row, const QString &file)
{
    m_indexStale = true;
    m_rows.push_back(row);
    m_files.push_back(file);
    for (int c = 0; c < FilerColumns; ++c)
        m_columnChars[size_t(c)] = std::max(m_columnChars[size_t(c)], int(row.Cells[size_t(c)].size()));
}

void FilerCore::SetRow(int row, const FilerRow &cells, bool marks)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    m_rows[size_t(row)] = cells;
    m_index.UpdateRow(row, QStringList(cells.Cells.begin(), cells.Cells.end()));
    if (marks)
        FilerChanged = true;
}

void FilerCore::SetNotes(int row, const QString &notes)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    QString line = notes;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // The store keeps 255 characters of a note; the row holds no more than will be kept.
    m_rows[size_t(row)].Cells[3] = CutText(line);
    // A row found stays shown while its notes are typed; the next query looks at them.
    const FilerRow &cells = m_rows[size_t(row)];
    m_index.UpdateRow(row, QStringList(cells.Cells.begin(), cells.Cells.end()));
    FilerChanged = true;
}

bool FilerCore::RemoveReference(const QByteArray &group, const QString &file)
{
    // Found by its path under the lock: another writer may have moved it since it was read.
    bool removed = false;
    const Result r = UseStore(ProgramPath, [&](FilerStore &store) {
        removed = store.RemoveCardFromGroup(group, PathToStore(file), Ask.ErrorBox);
    });
    if (!r.ok)
        Ask.StoreError(r.error);
    return removed && r.ok;
}

FilerCore::MissingAnswer FilerCore::AskAboutMissing(const QString &argument, const QString &path,
                                                    const std::function<bool()> &remove)
{
    // Yes browses, No offers the removal, and a No to that asks again; leaving message 3 without
    // an answer leaves the reference as it is.
    for (;;) {
        const int browse = Ask.Message(3, argument, MissingDetail(path));
        if (browse == mrYes) {
            if (GetCardFile(path))
                return MissingAnswer::Browsed;
        } else if (browse == mrNo) {
            if (Ask.Message(4, argument, RemovalDetail(path, AllGroupName, true)) == mrYes && remove())
                return MissingAnswer::Removed;
        } else {
            return MissingAnswer::Left;
        }
    }
}

void FilerCore::RelinkInFolder(const QString &missingPath, const QString &foundPath, std::vector<QString> &files,
                               size_t from)
{
    const QString oldFolder = QFileInfo(missingPath).absolutePath();
    const QString newFolder = QFileInfo(foundPath).absolutePath();
    if (oldFolder == newFolder)
        return;
    // The other missing cards of the group that lay in the same folder and are in the new one.
    std::vector<std::pair<size_t, QString>> found;
    for (size_t j = from; j < files.size(); ++j) {
        if (Ask.FileExists(files[j]) || QFileInfo(files[j]).absolutePath() != oldFolder)
            continue;
        const QString moved = QDir(newFolder).filePath(QFileInfo(files[j]).fileName());
        if (Ask.FileExists(moved))
            found.emplace_back(j, moved);
    }
    if (found.empty())
        return;
    const QString detail = QCoreApplication::translate("FilerCore", "%1 → %2\n%n more card(s) of this group are there.",
                                                       nullptr, int(found.size()))
                               .arg(QDir::toNativeSeparators(oldFolder), QDir::toNativeSeparators(newFolder));
    if (!Ask.Offer(QCoreApplication::translate(
                       "FilerCore", "Look for the other missing cards of this group in the same new folder?"),
                   detail))
        return;
    const Result r = UseStore(ProgramPath, [&](FilerStore &store) {
        for (const auto &[j, moved] : found) {
            const int k = store.FindCardIndex(PathToStore(files[j]));
            if (k >= 0)
                store.SetPath(k, PathToStore(moved));
        }
    });
    if (!r.ok) {
        Ask.StoreError(r.error);
        return;
    }
    for (const auto &[j, moved] : found)
        files[j] = moved;
}

// ---- Opening a group --------------------------------------------------------------------------

FilerChanges FilerCore::OpenGroup(const QByteArray &group, int groupIndex, const QString &fileToSelect)
{
    OpenGroupRows(group, groupIndex, fileToSelect);
    return TakeChanges();
}

void FilerCore::OpenGroupRows(const QByteArray &group, int groupIndex, const QString &fileToSelect)
{
    if (FilerChanged)
        SaveGroup(OpenGroupIndex);

    // The group's references as the store holds them now; nothing of the store is held while
    // the user answers the questions about missing cards (the answers change it).
    std::vector<FilerRow> rows;
    std::vector<QString> files;
    const Result read = ReadGroupRows(group, rows, files);
    if (!read.ok) {
        Ask.StoreError(read.error);
        return;
    }
    // The rows are kept in place (kept <= r) and take the grid's place only at the end, so the
    // grid shows the group it showed while the questions are asked.
    QHash<QString, FilerRow> stored;
    size_t kept = 0;
    bool offered = false;
    for (size_t r = 0; r < rows.size(); ++r) {
        QString path = files[r];
        FilerRow &row = rows[r];
        // One check per reference: a card browsed to was just loaded, a relinked one was checked.
        bool present = Ask.FileExists(path);
        if (!present) {
            const QString argument = CardArgument(row.Cells[0], row.Cells[1], row.Cells[2]);
            const MissingAnswer answer =
                AskAboutMissing(argument, path, [&] { return RemoveReference(AllGroupName, path); });
            if (answer == MissingAnswer::Removed)
                continue;
            if (answer == MissingAnswer::Browsed) {
                const QString found = Ask.CardFile();
                // A folder moved or renamed is the usual cause: the others may be there too.
                if (!offered) {
                    offered = true;
                    RelinkInFolder(path, found, files, r + 1);
                }
                path = found;
                present = true;
            }
        }
        if (present) {
            for (int c = 0; c < FilerColumns; ++c)
                m_columnChars[size_t(c)] = std::max(m_columnChars[size_t(c)], int(row.Cells[size_t(c)].size()));
            stored.insert(path, row);
            if (kept != r)
                rows[kept] = std::move(row);
            files[kept] = path;
            ++kept;
        }
    }
    rows.resize(kept);
    files.resize(kept);
    m_rows = std::move(rows);
    m_files = std::move(files);
    m_indexStale = true;
    m_stored = std::move(stored);
    m_current = std::min(m_current, GridRowCount() - 1);
    if (m_rows.empty()) {
        // An empty group: no card on show, and a memo that edits nothing.
        Ask.ClearCard();
        NotesRow = -1;
        Ask.ShowNotes(QString());
    }
    FilerChanged = false;
    OpenGroupIndex = groupIndex;
    SortColumn = -1;
    Shown();

    // Sorted and the row to select found before any card is shown: only the card of the row that
    // ends selected is loaded (and only it may ask whether its filing names are out of date).
    if (!m_rows.empty() && !m_rows[0].Cells[0].isEmpty())
        SortRows(0);
    int select = 0;
    for (int r = 0; r < int(m_files.size()); ++r) {
        if (m_files[size_t(r)].compare(fileToSelect, Qt::CaseInsensitive) == 0) {
            select = r;
            break;
        }
    }
    m_current = std::min(select, GridRowCount() - 1);
    Shown();
    // Under a search the row asked for is taken only when it is found, else the first hit; a card
    // the search hides is never loaded (nor asked about).
    Refilter();
    // The memo must never show another row's notes than NotesRow's.
    if (!m_rows.empty()) {
        if (ChooseShownRow())
            ShowCurrentRow();
        else
            HideCard();
    }
}

Result FilerCore::ReadGroupRows(const QByteArray &group, std::vector<FilerRow> &rows, std::vector<QString> &files) const
{
    return ReadStore(ProgramPath, [&](const FilerStore &store) {
        const int n = std::min(store.CardTotal(), MaxCards);
        rows.reserve(size_t(n));
        files.reserve(size_t(n));
        for (int i = 0; i < n; ++i) {
            const CardReferenceView ref = store.ReferenceView(i);
            if (!IsInGroup(group, ref.Group))
                continue;
            rows.push_back(
                FilerRow{{StoreText(ref.LName), StoreText(ref.FName), StoreText(ref.Affil), StoreText(ref.Notes)}});
            files.push_back(PathFromStore(ref.Files));
        }
    });
}

FilerChanges FilerCore::StoreChanged()
{
    ReadGroups(nullptr);
    const FilerGroupChoice chosen = Groups.Choice();
    if (OpenGroupIndex < 0 || chosen.Index != OpenGroupIndex)
        return TakeChanges(); // no group open, or it has gone: the grid stays as it is
    if (FilerChanged)
        SaveGroup(OpenGroupIndex);
    std::vector<FilerRow> rows;
    std::vector<QString> files;
    if (!ReadGroupRows(chosen.Name, rows, files).ok)
        return TakeChanges(); // read again at the next change
    // The window's own writes come back here too: rows the store holds as shown change nothing.
    bool same = files.size() == m_files.size() && int(files.size()) == int(m_stored.size());
    for (size_t i = 0; same && i < files.size(); ++i) {
        const auto stored = m_stored.constFind(files[i]);
        same = stored != m_stored.cend() && *stored == rows[i];
    }
    if (same)
        return TakeChanges();

    const int currentRow = m_current;
    const QString currentFile = m_current < int(m_files.size()) ? m_files[size_t(m_current)] : QString();
    const QString currentNotes = Cell(m_current, 3);
    QHash<QString, FilerRow> stored;
    for (size_t i = 0; i < files.size(); ++i) {
        stored.insert(files[i], rows[i]);
        for (int c = 0; c < FilerColumns; ++c)
            m_columnChars[size_t(c)] = std::max(m_columnChars[size_t(c)], int(rows[i].Cells[size_t(c)].size()));
    }
    m_rows = std::move(rows);
    m_files = std::move(files);
    m_stored = std::move(stored);
    m_indexStale = true;
    // Sorted as a group is when it opens; a missing card is asked about when its row is chosen.
    SortColumn = -1;
    m_current = 0;
    if (!m_rows.empty() && !m_rows[0].Cells[0].isEmpty())
        SortRows(0);
    const auto at = std::find(m_files.begin(), m_files.end(), currentFile);
    const bool kept = at != m_files.end();
    m_current = kept ? int(at - m_files.begin()) : std::min(currentRow, GridRowCount() - 1);
    Shown();
    Refilter();
    if (m_rows.empty()) {
        Ask.ClearCard();
        NotesRow = -1;
        Ask.ShowNotes(QString());
    } else if (!ChooseShownRow()) {
        HideCard();
    } else if (!kept || m_files[size_t(m_current)] != currentFile) {
        ShowCurrentRow();
    } else if (Cell(m_current, 3) != currentNotes) {
        FillMemo(); // its notes as another writer left them
    } else {
        NotesRow = m_current; // the memo, as typed, belongs to the row at its new place
    }
    return TakeChanges();
}

FilerChanges FilerCore::GroupClick()
{
    const FilerGroupChoice chosen = Groups.Choice();
    if (chosen.Index < 0)
        return TakeChanges(); // nothing chosen: the grid stays as it is
    SortColumn = -1;
    OpenGroupRows(chosen.Name, chosen.Index, QString());
    ShowCurrentRow();
    return TakeChanges();
}

void FilerCore::ReadGroups(QString *error)
{
    QString readError;
    const QList<QByteArray> names = LoadGroupNames(ProgramPath, &readError);
    if (!readError.isEmpty()) {
        if (error)
            *error = readError;
        return; // the list stays as it was
    }
    if (names != Groups.Names()) {
        const int before = Groups.Selected();
        Groups.SetNames(names);
        // The open group keeps its entry's new place.
        if (OpenGroupIndex == before)
            OpenGroupIndex = Groups.Selected();
        m_changes.Groups = true;
    }
}

FilerChanges FilerCore::LoadGroups(QString *error)
{
    ReadGroups(error);
    return TakeChanges();
}

FilerChanges FilerCore::ChooseGroup(int entry)
{
    // Chosen by name: the list the user clicked in may be older than the store.
    const bool listed = entry >= 0 && entry < Groups.Count();
    const QByteArray name = Groups.Name(entry);
    ReadGroups(nullptr);
    Groups.Select(listed ? Groups.Find(name) : -1);
    m_changes.Groups = true;
    m_changes |= GroupClick();
    return TakeChanges();
}

FilerChanges FilerCore::ApplyGroupEdit(const QList<QByteArray> &before, const QList<QByteArray> &edited,
                                       const QByteArray &current)
{
    QList<QByteArray> names;
    if (const Result r = WriteEditedGroupNames(ProgramPath, before, edited, &names); !r.ok)
        Ask.StoreError(r.error);
    Groups.SetNames(names);
    const int entry = Groups.Find(current);
    Groups.Select(entry >= 0 ? entry : 0);
    m_changes.Groups = true;
    m_changes |= GroupClick();
    return TakeChanges();
}

// ---- Selecting a row --------------------------------------------------------------------------

FilerChanges FilerCore::GridClick()
{
    if (!RowShown(m_current))
        return TakeChanges();
    ShowCurrentRow();
    return TakeChanges();
}

void FilerCore::ShowCurrentRow()
{
    const int r = m_current;
    if (r >= int(m_files.size()) || !RowShown(r))
        return;
    m_cardHidden = false;
    const QString file = m_files[size_t(r)];
    if (file != Ask.CardFile()) {
        Ask.ClearCard();
        if (Ask.LoadCard(file)) {
            const CardNames names = Ask.CardNamesNow();
            const QString last = StoreText(StoreTextFromCard(names.LName));
            const QString first = StoreText(StoreTextFromCard(names.FName));
            const QString affil = StoreText(StoreTextFromCard(names.Affil));
            FilerRow &row = m_rows[size_t(r)];
            if ((row.Cells[0] != last || row.Cells[1] != first || row.Cells[2] != affil) &&
                Ask.Message(2, QString(), QString()) == mrYes) {
                row.Cells[0] = last;
                row.Cells[1] = first;
                row.Cells[2] = affil;
                m_index.UpdateRow(r, QStringList(row.Cells.begin(), row.Cells.end()));
                FilerChanged = true;
                Shown();
            }
        } else {
            bool referenced = false;
            const Result found = ReadStore(ProgramPath, [&](const FilerStore &store) {
                referenced = store.FindCardIndex(PathToStore(file)) >= 0;
            });
            if (!found.ok) {
                Ask.StoreError(found.error);
                return;
            }
            if (!referenced) {
                Ask.ErrorBox(ErrorNoReference);
                return;
            }
            const FilerRow row = m_rows[size_t(r)];
            const QString argument = CardArgument(row.Cells[0], row.Cells[1], row.Cells[2]);
            const auto removeAndRefill = [&] {
                if (!RemoveReference(AllGroupName, file))
                    return false;
                const FilerGroupChoice chosen = Groups.Choice();
                OpenGroupRows(chosen.Name, chosen.Index, Ask.CardFile());
                return true;
            };
            // A file that is there but no card is first offered for removal.
            const bool removed = Ask.FileExists(file) &&
                Ask.Message(4, argument, RemovalDetail(file, AllGroupName, true)) == mrYes && removeAndRefill();
            if (!removed && AskAboutMissing(argument, file, removeAndRefill) == MissingAnswer::Browsed) {
                m_stored.insert(Ask.CardFile(), m_stored.take(file));
                m_files[size_t(r)] = Ask.CardFile();
            }
        }
    }
    FillMemo();
}

void FilerCore::FillMemo()
{
    // The current row is read again: a refill may have moved it.
    NotesRow = -1;
    Ask.ShowNotes(Cell(m_current, 3));
    NotesRow = m_current;
}

bool FilerCore::GetCardFile(const QString &missingPath)
{
    // The dialog and the load come first: the store is opened only to write what they found.
    const QString chosen = Ask.BrowseCard(missingPath);
    if (chosen.isEmpty() || !Ask.LoadCard(chosen))
        return false;
    const CardNames names = Ask.CardNamesNow();
    const QByteArray path = PathToStore(Ask.CardFile());
    const QByteArray missing = PathToStore(missingPath);
    const Result r = UseStore(ProgramPath, [&](FilerStore &store) {
        // A reference another writer removed meanwhile is not brought back.
        const int k = store.FindCardIndex(missing);
        if (k < 0)
            return;
        store.SetNames(k, names);
        store.SetPath(k, path);
    });
    if (!r.ok)
        Ask.StoreError(r.error);
    return true;
}

// ---- Writing the grid back --------------------------------------------------------------------

void FilerCore::SaveGroup(int groupIndex)
{
    // No group open: nothing in the grid belongs to a reference, and nothing stays pending.
    if (groupIndex == -1) {
        FilerChanged = false;
        return;
    }
    int missing = 0;
    const Result r = UseStore(ProgramPath, [&](FilerStore &store) {
        for (size_t i = 0; i < m_files.size(); ++i) {
            const int k = store.FindCardIndex(PathToStore(m_files[i]));
            if (k < 0) {
                ++missing;
                continue;
            }
            // Only the cells changed here are written: a note or a name that another window or
            // the tool wrote since the group was read stays as they left it.
            const FilerRow &row = m_rows[i];
            const auto stored = m_stored.constFind(m_files[i]);
            const auto changed = [&](int c) {
                return stored == m_stored.cend() || stored->Cells[size_t(c)] != row.Cells[size_t(c)];
            };
            const CardReference now = store.Reference(k);
            if (changed(0) || changed(1) || changed(2))
                store.SetStoreNames(k, changed(0) ? row.Cells[0].toUtf8() : now.LName,
                                    changed(1) ? row.Cells[1].toUtf8() : now.FName,
                                    changed(2) ? row.Cells[2].toUtf8() : now.Affil);
            if (changed(3))
                store.SetNotes(k, row.Cells[3].toUtf8());
        }
    });
    if (r.ok)
        for (size_t i = 0; i < m_files.size(); ++i)
            m_stored.insert(m_files[i], m_rows[i]);
    // The boxes come once the store is closed again.
    for (int i = 0; i < missing; ++i)
        Ask.ErrorBox(ErrorNotSaved);
    if (!r.ok)
        Ask.StoreError(r.error);
    FilerChanged = false;
}

FilerChanges FilerCore::NotesChange(const QString &text)
{
    FilerChanges changes;
    if (NotesRow >= 0 && NotesRow < int(m_rows.size())) {
        SetNotes(NotesRow, text);
        changes.Row = NotesRow;
    }
    return changes;
}

// ---- Sorting ----------------------------------------------------------------------------------

int FilerCore::BuildKey(int row, int column, char *slot) const
{
    const FilerRow &cells = m_rows[size_t(row)];
    int bytes = 0;
    int chars = 0;
    const QString &main = cells.Cells[size_t(column)];
    AppendKeyText(main, slot, bytes, chars);
    // An empty sort cell becomes a run of "z": it goes after every text below "z".
    AppendPad(main.isEmpty() ? 'z' : ' ', m_columnChars[size_t(column)] - int(main.size()), slot, bytes, chars);
    for (int c = 0; c < FilerColumns; ++c) {
        const QString &cell = cells.Cells[size_t(c)];
        AppendKeyText(cell, slot, bytes, chars);
        // The tie-break fields are padded with blanks, an empty one too; notes are not padded.
        if (c < FilerColumns - 1)
            AppendPad(' ', m_columnChars[size_t(c)] - int(cell.size()), slot, bytes, chars);
    }
    return bytes;
}

QByteArray FilerCore::SortKey(int row, int column) const
{
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= FilerColumns)
        return QByteArray();
    QByteArray key(SortSlotBytes, Qt::Uninitialized);
    key.truncate(BuildKey(row, column, key.data()));
    return key;
}

FilerChanges FilerCore::SortFiler(int column)
{
    Sort(column);
    return TakeChanges();
}

void FilerCore::Sort(int column)
{
    if (!SortRows(column))
        return;
    Shown();
    ShowCurrentRow();
}

bool FilerCore::SortRows(int column)
{
    if (column < 0 || column >= FilerColumns || m_rows.empty() || m_rows[0].Cells[size_t(column)].isEmpty())
        return false;
    const int n = int(m_rows.size());
    const int y = m_current;
    m_keys.resize(size_t(n) * SortSlotBytes);
    m_keyLength.resize(size_t(n) + 1);
    m_order.resize(size_t(n) + 1);
    int longest = 1;
    for (int r = 0; r < n; ++r) {
        const int length = BuildKey(r, column, m_keys.data() + size_t(r) * SortSlotBytes);
        m_keyLength[size_t(r) + 1] = length;
        longest = std::max(longest, length);
    }
    // The slots shrink to the longest key, so the comparisons stay within a small block of memory
    // (each slot moves down, never onto a slot not yet moved).
    const size_t stride = size_t(longest);
    for (int r = 1; r < n; ++r)
        std::memmove(m_keys.data() + size_t(r) * stride, m_keys.data() + size_t(r) * SortSlotBytes,
                     size_t(m_keyLength[size_t(r) + 1]));

    // Byte order; a key that is the start of another is the smaller.
    const char *keys = m_keys.data();
    const int *lengths = m_keyLength.data();
    const auto less = [keys, lengths, stride](int a, int b) {
        const int la = lengths[a];
        const int lb = lengths[b];
        return KeyLess(keys + size_t(a - 1) * stride, la, keys + size_t(b - 1) * stride, lb);
    };
    IndexHeapSort(n, less, m_order.data());

    // Descending is the exact reverse of ascending, ties included.
    const bool descending = SortColumn == column;
    m_sortedRows.resize(size_t(n));
    m_sortedFiles.resize(size_t(n));
    int newY = 0;
    for (int k = 1; k <= n; ++k) {
        const int from = m_order[size_t(k)] - 1;
        const int to = descending ? n - k : k - 1;
        FilerRow &row = m_rows[size_t(from)];
        // Cells pass through a buffer of 255 characters on the way.
        for (QString &cell : row.Cells)
            if (cell.size() > ShortStringMax)
                cell = CutText(cell);
        m_sortedRows[size_t(to)] = std::move(row);
        m_sortedFiles[size_t(to)] = std::move(m_files[size_t(from)]);
        if (from == y)
            newY = to;
    }
    m_rows.swap(m_sortedRows);
    m_files.swap(m_sortedFiles);
    SortColumn = descending ? -1 : column;
    m_current = newY;
    m_indexStale = true;
    Refilter();
    return true;
}

// ---- Adding and removing cards ----------------------------------------------------------------

FilerChanges FilerCore::AddCard()
{
    const FilerGroupChoice group = Groups.Choice();
    if (group.Index < 0)
        return TakeChanges(); // no group chosen yet
    int total = 0;
    if (const Result r = ReadStore(ProgramPath, [&](const FilerStore &store) { total = store.CardTotal(); }); !r.ok) {
        Ask.StoreError(r.error);
        return TakeChanges();
    }
    if (total >= MaxCards) {
        Ask.Message(14, QString(), QString());
        return TakeChanges();
    }
    // The current card is taken when it is not the current row's: it was opened after the group
    // was shown. Otherwise the user chooses one.
    // A card without a file (the search took the row's card off the panel) cannot be filed.
    const bool takeCurrent =
        !m_files.empty() && !Ask.CardFile().isEmpty() && m_files[size_t(m_current)] != Ask.CardFile();
    if (!takeCurrent) {
        const QStringList chosen = Ask.ChooseCardToAdd();
        if (chosen.size() > 1)
            return AddCards(chosen);
        if (chosen.isEmpty() || chosen.front().isEmpty() || !Ask.LoadCard(chosen.front()))
            return TakeChanges();
    }
    const QString cardFile = Ask.CardFile();
    const CardNames names = Ask.CardNamesNow();
    if (CheckStorePath(cardFile) != StorePathFault::None) {
        Ask.Notice(UnstorablePathText(cardFile), QString());
        return TakeChanges();
    }
    // "All" means the groups the store holds now, which another window may have changed.
    AddOutcome outcome = AddOutcome::StoreFull;
    QList<QByteArray> notJoined;
    const Result r = UseStore(ProgramPath, [&](FilerStore &store) {
        const AddResult added = store.AddCardToGroup(group.Name, PathToStore(cardFile), names);
        outcome = added.Outcome;
        notJoined = added.NotJoined;
    });
    if (!r.ok) {
        Ask.StoreError(r.error);
        return TakeChanges();
    }
    if (outcome == AddOutcome::StoreFull) {
        Ask.Message(14, QString(), QString()); // filled by another writer since the check above
        return TakeChanges();
    }
    OpenGroupRows(group.Name, group.Index, cardFile);
    if (!notJoined.isEmpty())
        NoticeNotJoined(Ask, {NotJoinedLine(cardFile, notJoined)});
    return TakeChanges();
}

FilerChanges FilerCore::RemoveCard()
{
    const FilerGroupChoice group = Groups.Choice();
    if (group.Index < 0)
        return TakeChanges(); // no group chosen yet
    // The empty group (or a single row without a last name) has nothing to remove, nor has a
    // search that found nothing: a row the grid does not show is never acted on.
    if (GridRowCount() <= 1 && Cell(m_current, 0).isEmpty())
        return TakeChanges();
    if (!RowShown(m_current))
        return TakeChanges();
    const QString argument = CardArgument(Cell(m_current, 0), Cell(m_current, 1), Cell(m_current, 2));
    const QString file = m_current < int(m_files.size()) ? m_files[size_t(m_current)] : QString();
    // Whether the card leaves the filer: its groups as the store holds them now.
    bool leavesFiler = true;
    (void)ReadStore(ProgramPath, [&](const FilerStore &store) {
        const int k = store.FindCardIndex(PathToStore(file));
        if (k >= 0)
            leavesFiler = RemoveFromGroupList(group.Name, store.Reference(k).Group).isEmpty();
    });
    if (Ask.Message(4, argument, RemovalDetail(file, group.Name, leavesFiler)) == mrYes) {
        RemoveReference(group.Name, m_current < int(m_files.size()) ? m_files[size_t(m_current)] : QString());
    }
    OpenGroupRows(group.Name, group.Index, QString());
    ShowCurrentRow();
    return TakeChanges();
}

FilerChanges FilerCore::AddCards(const QStringList &paths, AddReport *report)
{
    AddReport local;
    AddReport &done = report ? *report : local;
    const FilerGroupChoice group = Groups.Choice();
    if (group.Index < 0 || paths.isEmpty())
        return TakeChanges();

    // The files are read before the store is locked: reading many cards takes a while, and the
    // other writers need not wait for it.
    struct Card {
        QString Path;
        CardNames Names;
    };
    std::vector<Card> cards;
    const int total = int(paths.size());
    for (int i = 0; i < total; ++i) {
        if (Ask.Progress && !Ask.Progress(i, total)) {
            done.Cancelled = true;
            break;
        }
        const QString path = QFileInfo(paths[i]).absoluteFilePath();
        const CardFileLoad load = LoadCardFile(path, CardReadContext{});
        if (load.Outcome != CardFileOutcome::Loaded) {
            done.Skipped.append(load.Message.isEmpty() ? QStringLiteral("%1: not a card").arg(path) : load.Message);
            continue;
        }
        if (CheckStorePath(path) != StorePathFault::None) {
            done.Skipped.append(UnstorablePathText(path));
            continue;
        }
        cards.push_back({path, load.Read.Names});
    }
    if (Ask.Progress)
        Ask.Progress(total, total);

    QString lastAdded;
    QStringList notJoined;
    const Result r = UseStore(ProgramPath, [&](FilerStore &store) {
        for (const Card &card : cards) {
            const AddResult added = store.AddCardToGroup(group.Name, PathToStore(card.Path), card.Names);
            const AddOutcome outcome = added.Outcome;
            if (!added.NotJoined.isEmpty())
                notJoined.append(NotJoinedLine(card.Path, added.NotJoined));
            if (outcome == AddOutcome::StoreFull) {
                done.StoreFull = true;
                break;
            }
            if (outcome == AddOutcome::AlreadyInGroup)
                ++done.AlreadyInGroup;
            else
                ++done.Added;
            lastAdded = card.Path;
        }
    });
    if (!r.ok)
        Ask.StoreError(r.error);
    if (done.StoreFull)
        Ask.Message(14, QString(), QString());
    OpenGroupRows(group.Name, group.Index, lastAdded);
    if (Ask.BatchAdded)
        Ask.BatchAdded(done);
    NoticeNotJoined(Ask, notJoined);
    return TakeChanges();
}

// ---- Searching --------------------------------------------------------------------------------

FilerChanges FilerCore::Search(const QString &query)
{
    m_words = FilerSearchIndex::QueryWords(query);
    Refilter();
    // An empty group shows no card whatever is typed. A row found again after none was brings
    // its card back.
    const int before = m_current;
    if (!m_rows.empty()) {
        if (!ChooseShownRow())
            HideCard();
        else if (m_current != before || m_cardHidden)
            ShowCurrentRow();
    }
    Shown();
    return TakeChanges();
}

bool FilerCore::RowShown(int row) const
{
    if (!Searching())
        return true;
    return row >= 0 && row < int(m_shown.size()) && m_shown[size_t(row)];
}

int FilerCore::ShownCount() const
{
    if (!Searching())
        return int(m_rows.size());
    return int(std::count(m_shown.begin(), m_shown.end(), true));
}

void FilerCore::Refilter()
{
    if (!Searching()) {
        m_shown.clear();
        return;
    }
    if (m_indexStale || m_index.RowCount() != int(m_rows.size())) {
        std::vector<QStringList> cells;
        cells.reserve(m_rows.size());
        for (const FilerRow &row : m_rows)
            cells.emplace_back(row.Cells.begin(), row.Cells.end());
        m_index.Build(cells, m_files, SearchCache);
        m_indexStale = false;
    }
    m_shown.assign(m_rows.size(), false);
    for (int r = 0; r < int(m_rows.size()); ++r)
        m_shown[size_t(r)] = m_index.Matches(r, m_words);
}

bool FilerCore::ChooseShownRow()
{
    if (RowShown(m_current))
        return true;
    const auto first = std::find(m_shown.begin(), m_shown.end(), true);
    if (first == m_shown.end())
        return false;
    m_current = int(first - m_shown.begin());
    return true;
}

void FilerCore::HideCard()
{
    // Nothing found: no card of the group is on show, and the memo edits nothing.
    if (!m_cardHidden || !Ask.CardFile().isEmpty()) {
        Ask.ClearCard();
        NotesRow = -1;
        Ask.ShowNotes(QString());
    }
    m_cardHidden = true;
}

QStringList CardFilesInFolder(const QString &folder, bool subFolders, int limit)
{
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.oqc")}, QDir::Files | QDir::Readable,
                    subFolders ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext() && found.size() < limit)
        found.append(it.next());
    std::sort(found.begin(), found.end(),
              [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    return found;
}

} // namespace oq
