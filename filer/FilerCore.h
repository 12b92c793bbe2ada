#pragma once
// The filer's working copy of the open group: one row per card reference shown in the grid, the
// card file of each row, and the state the filer commands share. The grid widget only shows these
// rows (FilerTableModel); notes typed and filing names refreshed from a card stay here until they
// are written back to the store.

#include <QByteArray>

#include <QString>

#include <algorithm>
#include <array>
#include <vector>

namespace oq {

constexpr int FilerColumns = 4; // last name, first name, affiliation, notes

struct FilerRow {
    std::array<QString, FilerColumns> Cells;

    bool operator==(const FilerRow &) const = default;
};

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
    // keeps notes on one line. Marks the grid changed.
    void SetNotes(int row, const QString &notes);

    bool FilerChanged = false;
    int OpenGroupIndex = -1;
    int NotesRow = -1;
    int SortColumn = -1;
    // For each column the greatest length of any text put into it since the start; never shrinks.
    const std::array<int, FilerColumns> &ColumnChars() const { return m_columnChars; }

private:
    std::vector<FilerRow> m_rows;
    std::vector<QString> m_files;
    std::array<int, FilerColumns> m_columnChars{0, 0, 0, 0};
};

} // namespace oq
