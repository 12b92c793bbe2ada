#pragma once
// Finding cards in the open group: a query matches a row when every word of it occurs in the
// row's names, affiliation or notes, or in the text on the card itself (its captions and link
// addresses), ignoring case and accents. The card texts are read from the files once and kept
// until a file changes (its size or time), so filtering while typing touches no file.

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace oq {

// Text as the search compares it: decomposed, without its accents and other combining marks,
// in lower case ("Ångström" and "ANGSTROM" fold alike).
QString FoldForSearch(const QString &text);
// The same text with the letters people also spell out written so: ä, ö, ü as ae, oe, ue, å as
// aa, ø as oe ("Müller" as "mueller", "Ålborg" as "aalborg"). Empty when the text has none of
// them, so that a row of plain names costs nothing more.
QString FoldSpelledOut(const QString &text);

// A text in both of its folds, as rows and queries are compared.
struct FoldedPair {
    QString Plain;      // FoldForSearch
    QString SpelledOut; // FoldSpelledOut, empty when it is Plain
    const QString &Other() const { return SpelledOut.isEmpty() ? Plain : SpelledOut; }
};
FoldedPair FoldBoth(const QString &text);

// The words a card file shows, one long folded text: every caption as it reads and every link's
// address. Read once per file and kept; a file whose size or modification time has changed is
// read again. A file that is missing or not a card has no text.
class CardTextCache {
public:
    const FoldedPair &FoldedText(const QString &path);
    // Forgets every file. The cache is also bounded: it starts over beyond Limit files or once
    // the texts it keeps pass TextLimit characters. Limit holds a store of references made by
    // hand far beyond the program's own 500, so that searching a group that large never reads
    // its cards again on every keystroke's rebuild; TextLimit (64 MiB of text) is what bounds
    // the memory, whatever the cards hold.
    void Clear()
    {
        m_entries.clear();
        m_chars = 0;
    }
    static constexpr int Limit = 20000;
    static constexpr qsizetype TextLimit = 32 * 1024 * 1024;
    // How many files have been read so far (for tests of the refresh).
    int FilesRead() const { return m_reads; }

private:
    struct Entry {
        qint64 Size = -1;
        QDateTime Modified;
        FoldedPair Folded;
    };
    QHash<QString, Entry> m_entries;
    qsizetype m_chars = 0; // of the folded texts kept
    int m_reads = 0;
};

// The rows of a group made ready to search: each row's cells and card text folded once, so a
// keystroke costs one pass over short strings.
class FilerSearchIndex {
public:
    // cells: each row's texts (names, affiliation, notes); files: each row's card file.
    void Build(const std::vector<QStringList> &cells, const std::vector<QString> &files, CardTextCache &cache);
    // One row's texts changed (notes typed): only that row is folded again.
    void UpdateRow(int row, const QStringList &cells);
    int RowCount() const { return int(m_rows.size()); }
    // Whether the row matches the query (an empty query matches every row).
    bool Matches(int row, const std::vector<FoldedPair> &foldedWords) const;
    // The folded words of a query. A word matches a text when it occurs in either fold of it,
    // or, spelled out, in the text spelled out: "mueller", "muller" and "müller" all find both
    // "Müller" and "Mueller".
    static std::vector<FoldedPair> QueryWords(const QString &query);
    // The rows matching the query, in row order.
    std::vector<int> Filter(const QString &query) const;

private:
    struct Row {
        FoldedPair Cells;    // the row's own texts, folded, separated by line breaks
        FoldedPair CardText; // the card's words, folded
    };
    std::vector<Row> m_rows;
};

} // namespace oq
