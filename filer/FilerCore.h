#pragma once
// The filer's working copy of the open group: one row per card reference shown in the grid, the
// card file of each row, and the state the filer commands share. The grid widget only shows these
// rows (FilerTableModel); notes typed and filing names refreshed from a card stay here until they
// are written back to the store.
//
// The filer commands live here too: opening a group, selecting a row, looking for a missing card,
// writing the grid back, sorting, adding and removing cards. What they must ask the user, and what
// they need of the card on show, reaches them through FilerAsk, so the whole of a rule (the
// "browse or remove" loop of a missing card included) runs without a window. The store is opened
// and closed by each step that needs it, and is never open while a question waits.
//
// The group list is the core's too (FilerGroups, read from the store); each command returns
// what it changed (FilerChanges) and the window shows that once the command has returned.

#include "card/CardFile.h"
#include "filer/FilerSearch.h"
#include "platform/Result.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace oq {

constexpr int FilerColumns = 4; // last name, first name, affiliation, notes
// A sort key holds at most this many characters (each up to four UTF-8 bytes).
constexpr int SortKeyChars = 255;

struct FilerRow {
    std::array<QString, FilerColumns> Cells;

    bool operator==(const FilerRow &) const = default;
};

// The group list's chosen entry: its name (store text) and index ("All" is 0; -1 none).
struct FilerGroupChoice {
    QByteArray Name;
    int Index = -1;
};

// The filer's groups as the group list shows them: "All" first (entry 0), then the store's groups
// in their order (entry i + 1 is Names()[i]); and the entry chosen. The list widget is a view of
// this (FilerGroupListModel), never a copy.
class FilerGroups {
public:
    int Count() const { return 1 + int(m_names.size()); }
    // The entry's name: "All" for 0, empty outside the list.
    QByteArray Name(int entry) const;
    const QList<QByteArray> &Names() const { return m_names; }
    // The entry of a name (exactly as stored; "All" is 0), or -1.
    int Find(const QByteArray &name) const;
    int Selected() const { return m_selected; }
    FilerGroupChoice Choice() const { return {Name(m_selected), m_selected}; }
    // New names; the chosen group stays chosen by its name, if it is still there.
    void SetNames(const QList<QByteArray> &names);
    // Chooses an entry (-1: none; outside the list counts as none).
    void Select(int entry);

private:
    QList<QByteArray> m_names;
    int m_selected = -1;
};

// What a filer operation changed, for the window to show once it returns (as EditSession's
// Changes are): the group list, the grid's rows (or its current row), or one row's cells only.
struct FilerChanges {
    bool Groups = false;
    bool Rows = false;
    int Row = -1; // a row whose cells changed in place (Rows false)

    FilerChanges &operator|=(const FilerChanges &other)
    {
        Groups = Groups || other.Groups;
        Rows = Rows || other.Rows;
        Row = Row >= 0 ? Row : other.Row;
        return *this;
    }
    bool operator==(const FilerChanges &) const = default;
};

// What adding a batch of cards did.
struct AddReport {
    int Added = 0;          // new references, or cards that joined the group
    int AlreadyInGroup = 0; // cards the group held already
    QStringList Skipped;    // "PATH: why" for each file that is not a card that can be read
    bool StoreFull = false; // the filer's limit stopped the batch (message 14 said once)
    bool Cancelled = false; // the user stopped it
};

// What the filer commands ask of the user and of the window. Every member must be set.
struct FilerAsk {
    // Numbered messages 2, 3, 4 (Yes/No: 6 or 7) and 14 (a notice); argument is inserted, detail
    // goes under the text (the card file and what Yes will do; empty for most). Message 3 left
    // without an answer (Esc, the close box) returns mrCancel.
    std::function<int(int number, const QString &argument, const QString &detail)> Message;
    // A Yes/No question of the filer's own, with a detail line; true for Yes.
    std::function<bool(const QString &question, const QString &detail)> Offer;
    // The plain boxes of the filer's internal errors ("Error 9297", "Error 9277", "Error 10147").
    std::function<void(const QByteArray &text)> ErrorBox;
    // A store that could not be read or written; the text names the file.
    std::function<void(const QString &text)> StoreError;
    // The open-file dialog looking for a missing card (a title of its own), its file name set to
    // the missing path; empty when cancelled.
    std::function<QString(const QString &missingPath)> BrowseCard;
    // The open-file dialog of Add ("Add an OQCard to this Group" in the card directory), taking
    // one file or several; empty when cancelled.
    std::function<QStringList()> ChooseCardToAdd;
    // Progress of a long batch of cards (done of total); false stops it before the next card.
    // May be left empty: the batch then runs to its end.
    std::function<bool(int done, int total)> Progress;
    // What a batch of several cards did, for the user to be told; may be left empty.
    std::function<void(const AddReport &report)> BatchAdded;
    // Clears the card panel: the current card's path and filing names become empty.
    std::function<void()> ClearCard;
    // Reads the card at path onto the card panel; true when it became the current card. A file
    // that is not a card has been reported (message 7) when this returns false.
    std::function<bool(const QString &path)> LoadCard;
    // The current card's file path and filing names (Windows-1252 bytes, as a card holds them).
    std::function<QString()> CardFile;
    std::function<CardNames()> CardNamesNow;
    std::function<bool(const QString &path)> FileExists;
    // The notes memo is to show this text (NotesRow is -1 meanwhile, so it marks nothing).
    std::function<void(const QString &notes)> ShowNotes;
    // A notice for the user to read (an OK box): what an Add could not do, the cards named in
    // the detail.
    std::function<void(const QString &text, const QString &detail)> Notice;
};

// Whether a card file is there (the filer's existence check of every reference of a group).
bool CardFileExists(const QString &path);

// The card files (.oqc, any case) in a folder, in name order, with those of its sub-folders when
// asked (links to folders are not followed, so a loop of links ends). At most `limit` files.
QStringList CardFilesInFolder(const QString &folder, bool subFolders, int limit = 10000);

class FilerCore {
public:
    // The rows of the open group, in grid order; FilerFiles[r] is row r's card file.
    const std::vector<FilerRow> &Rows() const { return m_rows; }
    const std::vector<QString> &FilerFiles() const { return m_files; }
    // The grid never has fewer than one row: an empty group shows one empty row.
    int GridRowCount() const { return std::max<int>(1, int(m_rows.size())); }
    // The text of a cell; the empty row of an empty group has empty cells.
    QString Cell(int row, int column) const;

    // Empties the grid (one empty row) and forgets the files.
    void ClearRows();
    // Appends a row for a reference and its file; each column's longest text so far grows to
    // the new cell's length when that is longer.
    void AppendRow(const FilerRow &row, const QString &file);
    // Sets a row's cells (a refresh from the card, a sort); marks the grid changed when `marks`.
    void SetRow(int row, const FilerRow &cells, bool marks);
    // The memo's text for the row whose notes it shows; line breaks become blanks, as the store
    // keeps notes on one line, and the text is cut to the 255 characters the store keeps. Marks
    // the grid changed.
    void SetNotes(int row, const QString &notes);

    // ---- The commands -----------------------------------------------------------------------
    // Each returns what it changed for the window to show; the questions on the way (Ask) come
    // while it runs.

    // The groups read from the store again (another window or the tool may have changed them);
    // the chosen group stays chosen by its name. error takes a store that cannot be read.
    FilerChanges LoadGroups(QString *error = nullptr);
    // The user chose an entry of the group list: the groups are read again, and the group of that
    // name (if it is still there) is opened from scratch, its current row shown.
    FilerChanges ChooseGroup(int entry);
    // Another process (a window, the tool) changed the store: the groups are read again, and the
    // open group's rows when its references differ from those shown (the pending edits written
    // first). The current row stays by its file, and its card stays on show; only when that row
    // has gone is the new current row's card shown.
    FilerChanges StoreChanged();
    // The group dialog closed: its list (edited, from before as shown) merged with what the store
    // holds now and written, the group named current chosen (or "All") and opened.
    FilerChanges ApplyGroupEdit(const QList<QByteArray> &before, const QList<QByteArray> &edited,
                                const QByteArray &current);
    // Fills the grid with the references of group (name and index in the group list): the
    // pending edits are written first, missing card files are resolved with the user, the rows
    // are sorted by last name, and the row of fileToSelect (ignoring case; else row 0) becomes
    // current, its card shown.
    FilerChanges OpenGroup(const QByteArray &group, int groupIndex, const QString &fileToSelect);
    // The chosen group opened again from scratch, its current row shown.
    FilerChanges GroupClick();
    // The current row was chosen: its card is loaded (unless it is the current card already), a
    // missing or broken one resolved with the user, and the memo filled with its notes.
    FilerChanges GridClick();
    // Browses for the card whose file was not at missingPath. True when a card was chosen and
    // loaded: the reference of missingPath then holds its filing names and path.
    bool GetCardFile(const QString &missingPath);
    // Writes the names and notes of every row to the reference of its file (-1: no group open).
    void SaveGroup(int groupIndex);
    // The memo's text changed: the row whose notes it shows takes it (that row is reported).
    FilerChanges NotesChange(const QString &text);
    // Sorts by column 0..3 (other values do nothing): ascending, or descending when it was the
    // last ascending sort. Nothing happens when the top row's cell is empty. The current card
    // stays current.
    FilerChanges SortFiler(int column);
    // The sort itself, without showing a card: false when nothing was sorted. For a caller with
    // no card panel (the command-line tool).
    bool SortRows(int column);
    // Adds a card to the chosen group: the current card when it is not the current row's, else
    // one chosen in the open-file dialog.
    FilerChanges AddCard();
    // Removes the current row's card from the chosen group (message 4 first).
    FilerChanges RemoveCard();
    // Adds several card files to the chosen group with the rules of Add, each with the filing
    // names it carries: a card already filed joins the group, one already in it is left, a file
    // that is not a card is skipped and reported, and at the filer's limit message 14 is said
    // once and the rest left. The last card added ends selected.
    FilerChanges AddCards(const QStringList &paths, AddReport *report = nullptr);

    // The words typed in the search field: the grid shows only the rows they find, and the
    // current row is always one of them (the first hit when the one before is not found), its
    // card on show. With no hit no card is shown, and Remove has nothing to act on. An empty
    // query shows every row again. The search holds while groups are opened, sorted and edited.
    FilerChanges Search(const QString &query);
    bool Searching() const { return !m_words.empty(); }
    // Whether the grid shows the row: it is found, or nothing is searched.
    bool RowShown(int row) const;
    // How many of the grid's rows are shown (an empty group's empty row counts as none).
    int ShownCount() const;
    // The card texts the search has read, kept until a file changes.
    CardTextCache SearchCache;

    // The sort key of a row for a column, as SortFiler compares it (UTF-8 bytes).
    QByteArray SortKey(int row, int column) const;

    int CurrentRow() const { return m_current; }
    // Makes a row current without running GridClick (the view reports what the user chose).
    void SetCurrentRow(int row) { m_current = std::clamp(row, 0, GridRowCount() - 1); }

    FilerAsk Ask;
    // The program's folder, where the store lies.
    QString ProgramPath;
    // The group list: the store's groups and the one chosen.
    FilerGroups Groups;

    bool FilerChanged = false;
    int OpenGroupIndex = -1;
    int NotesRow = -1;
    int SortColumn = -1;
    // For each column the greatest length of any text put into it since the start; never shrinks.
    const std::array<int, FilerColumns> &ColumnChars() const { return m_columnChars; }

private:
    // Writes the key into a slot of SortSlotBytes; returns its length in bytes.
    int BuildKey(int row, int column, char *slot) const;
    bool RemoveReference(const QByteArray &group, const QString &file);
    enum class MissingAnswer { Browsed, Removed, Left };
    // Messages 3 and 4 about a card whose file is not at path, until the user browsed to it
    // (now the current card), had it removed (remove() returned true) or left it as it is.
    MissingAnswer AskAboutMissing(const QString &argument, const QString &path, const std::function<bool()> &remove);
    // After the card of missingPath was found at foundPath in another folder: offers once to
    // relink files[from..] that are missing from the same old folder and lie in the new one
    // under their names; the store and files are updated for those relinked.
    void RelinkInFolder(const QString &missingPath, const QString &foundPath, std::vector<QString> &files, size_t from);
    void FillMemo();
    // The rows or the current row changed (reported when the command returns).
    void Shown() { m_changes.Rows = true; }
    FilerChanges TakeChanges() { return std::exchange(m_changes, FilerChanges{}); }
    void OpenGroupRows(const QByteArray &group, int groupIndex, const QString &fileToSelect);
    // The group's references as the store holds them now.
    Result ReadGroupRows(const QByteArray &group, std::vector<FilerRow> &rows, std::vector<QString> &files) const;
    void ShowCurrentRow();
    void Sort(int column);
    void ReadGroups(QString *error);
    // The rows found again after the rows changed or the query did.
    void Refilter();
    // Makes a shown row current when the current one is not; false when no row is shown.
    bool ChooseShownRow();
    // Takes the card and the notes off show while the search finds no row.
    void HideCard();

    FilerChanges m_changes;
    std::vector<FilerRow> m_rows;
    std::vector<QString> m_files;
    // Each file's row as the store last held it, so SaveGroup writes only what changed here.
    QHash<QString, FilerRow> m_stored;
    std::array<int, FilerColumns> m_columnChars{0, 0, 0, 0};
    int m_current = 0;
    // The sort's key slots and permutation, kept between sorts so a sort allocates nothing.
    std::vector<char> m_keys;
    std::vector<int> m_keyLength;
    std::vector<int> m_order;
    std::vector<FilerRow> m_sortedRows;
    std::vector<QString> m_sortedFiles;
    // The search: the query's words, the rows made ready for it and which of them are shown.
    std::vector<FoldedPair> m_words;
    FilerSearchIndex m_index;
    bool m_indexStale = true;
    std::vector<bool> m_shown;
    bool m_cardHidden = false; // the search has taken the card off the panel
};

// A heapsort over an index array: P[1..n] (P[0] unused) becomes the permutation with
// K[P[1]] <= ... <= K[P[n]], where less(a, b) compares K[a] < K[b] for 1-based a and b. It is
// not stable; rows with equal keys come out in the order these steps give.
template<class Less>
void IndexHeapSort(int n, Less less, int *P)
{
    for (int j = 1; j <= n; ++j)
        P[j] = j;
    if (n < 2)
        return;
    int l = n / 2 + 1;
    int ir = n;
    for (;;) {
        int t;
        if (l > 1) {
            l = l - 1;
            t = P[l];
        } else {
            t = P[ir];
            P[ir] = P[1];
            ir = ir - 1;
            if (ir == 1) {
                P[1] = t;
                return;
            }
        }
        const int q = t;
        int i = l;
        int j = l + l;
        while (j <= ir) {
            if (j < ir && less(P[j], P[j + 1]))
                j = j + 1;
            if (less(q, P[j])) {
                P[i] = P[j];
                i = j;
                j = j + j;
            } else {
                j = ir + 1;
            }
        }
        P[i] = t;
    }
}

} // namespace oq
