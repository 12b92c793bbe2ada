/*
 * Gathers the cards of a filer group as parallel lists of rows and files, from the store, from a
 * grid already filled, or from an earlier result narrowed by a search. Row r belongs to file r in
 * each result, and callers index both with the same number.
 */
#include "usecases/GroupCards.h"

#include "filer/FilerSearch.h"

#include <algorithm>

namespace oq {

GroupCards CardsOfGroup(const FilerStore &store, const QByteArray &group, const QList<int> &sortColumns)
{
    GroupCards out;
    FilerCore grid;
    // The cap counts references of the whole store, before the group is looked at: a member at
    // index MaxCards or later is left out however small the group is.
    const int n = std::min(store.CardTotal(), MaxCards);
    for (int i = 0; i < n; ++i) {
        if (!IsInGroup(group, store.GroupList(i)))
            continue;
        const CardReference ref = store.Reference(i);
        const QString path = PathFromStore(ref.Files);
        if (!CardFileExists(path)) {
            out.Missing.push_back(MissingCard{path, ref});
            continue;
        }
        const auto text = [](const QByteArray &value) { return QString::fromUtf8(value); };
        grid.AppendRow(FilerRow{{text(ref.LName), text(ref.FName), text(ref.Affil), text(ref.Notes)}}, path);
    }
    // Column 0 is the last name. Each further sort starts from the order the one before left.
    grid.SortRows(0);
    for (const int c : sortColumns)
        grid.SortRows(c);
    out.Rows = grid.Rows();
    out.Files = grid.FilerFiles();
    return out;
}

GroupCards CardsOfGrid(const FilerCore &grid)
{
    GroupCards out;
    const std::vector<QString> &files = grid.FilerFiles();
    for (size_t r = 0; r < files.size(); ++r) {
        // Row and file are skipped together, which keeps the two lists the same length.
        if (files[r].isEmpty())
            continue;
        out.Rows.push_back(grid.Rows()[r]);
        out.Files.push_back(files[r]);
    }
    return out;
}

GroupCards FoundInGroup(const GroupCards &cards, const QString &query)
{
    std::vector<QStringList> cells;
    cells.reserve(cards.Rows.size());
    for (const FilerRow &row : cards.Rows)
        cells.emplace_back(row.Cells.begin(), row.Cells.end());
    CardTextCache cache;
    FilerSearchIndex index;
    index.Build(cells, cards.Files, cache);
    GroupCards found;
    // The missing cards are carried over whatever the query is; only rows with a file are
    // searched.
    found.Missing = cards.Missing;
    for (const int r : index.Filter(query)) {
        found.Rows.push_back(cards.Rows[size_t(r)]);
        found.Files.push_back(cards.Files[size_t(r)]);
    }
    return found;
}

} // namespace oq
