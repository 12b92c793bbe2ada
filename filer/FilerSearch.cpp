/*
 * Answers text queries over a set of rows by folding both sides to one accent-free, caseless form
 * and testing for substrings. Build folds each row's cells and takes the words of its card file
 * from CardTextCache; Filter then folds and splits the query and keeps the rows that hold every
 * word. Rows exist only after Build, and a changed card file shows up only at the next Build,
 * since UpdateRow refolds the cells alone.
 */
#include "filer/FilerSearch.h"

#include "card/CardFile.h"
#include "card/DefaultImage.h"
#include "card/TextMetrics.h"
#include "platform/ShortString.h"

#include <QFileInfo>

namespace oq {

QString FoldForSearch(const QString &text)
{
    // Plain ASCII needs no decomposition: the common case stays cheap.
    bool ascii = true;
    for (const QChar c : text)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    // For ASCII, toLower gives the same text as toCaseFolded below, so results of both paths can
    // be compared.
    if (ascii)
        return text.toLower();
    // KD splits an accented letter into base and mark: U+00E9 becomes e and U+0301, and the loop
    // drops the mark.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
            || category == QChar::Mark_Enclosing)
            continue;
        folded += c;
    }
    // Letters that do not decompose but are read as their base letters.
    folded.replace(QChar(0x00DF), QLatin1String("ss"));
    folded.replace(QChar(0x00D8), QLatin1Char('o')).replace(QChar(0x00F8), QLatin1Char('o'));
    folded.replace(QChar(0x0141), QLatin1Char('l')).replace(QChar(0x0142), QLatin1Char('l'));
    folded.replace(QChar(0x00C6), QLatin1String("ae")).replace(QChar(0x00E6), QLatin1String("ae"));
    folded.replace(QChar(0x0152), QLatin1String("oe")).replace(QChar(0x0153), QLatin1String("oe"));
    folded.replace(QChar(0x0110), QLatin1Char('d')).replace(QChar(0x0111), QLatin1Char('d'));
    return folded.toCaseFolded();
}

namespace {

QString ReadCardText(const QString &path)
{
    CardReadContext context; // sizes as stored: no font is needed to read the words
    context.DefaultPicture = DefaultImageBitmap();
    const CardFileLoad load = LoadCardFile(path, context);
    if (load.Outcome != CardFileOutcome::Loaded)
        return {};
    const CardModel &card = load.Read.Card;
    QString text;
    // Object numbers start at BaseIndex: with base 1 and 3 objects this visits 1 to 3.
    for (int i = card.BaseIndex(); i < card.BaseIndex() + card.ObjectCount(); ++i) {
        const CardObject &object = card.Object(i);
        if (object.IsText())
            text += ShownCaption(object.Caption) + QLatin1Char('\n');
        if (object.Tag != LinkNone && !object.Hint.isEmpty())
            text += ToQString(object.Hint) + QLatin1Char('\n');
    }
    return FoldForSearch(text);
}

} // namespace

// The returned reference points into the hash, so copy the text before the next call, which may
// insert or clear.
const QString &CardTextCache::FoldedText(const QString &path)
{
    const QFileInfo info(path);
    // Size -1 records a missing file as an entry with empty text; once the file appears its size
    // differs and it is read.
    const qint64 size = info.exists() ? info.size() : -1;
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    auto found = m_entries.find(path);
    if (found != m_entries.end() && found->Size == size && found->Modified == modified)
        return found->Folded;
    if (m_entries.size() >= Limit)
        m_entries.clear();
    ++m_reads;
    Entry entry{size, modified, size >= 0 ? ReadCardText(path) : QString()};
    return m_entries.insert(path, std::move(entry))->Folded;
}

void FilerSearchIndex::Build(const std::vector<QStringList> &cells, const std::vector<QString> &files,
                             CardTextCache &cache)
{
    m_rows.clear();
    m_rows.resize(cells.size());
    for (std::size_t r = 0; r < cells.size(); ++r) {
        // The line break stops a word from matching across two cells: "Ann" and "Abel" do not
        // match "nab".
        m_rows[r].Cells = FoldForSearch(cells[r].join(QLatin1Char('\n')));
        if (r < files.size() && !files[r].isEmpty())
            m_rows[r].CardText = cache.FoldedText(files[r]);
    }
}

void FilerSearchIndex::UpdateRow(int row, const QStringList &cells)
{
    if (row >= 0 && row < RowCount())
        m_rows[std::size_t(row)].Cells = FoldForSearch(cells.join(QLatin1Char('\n')));
}

QStringList FilerSearchIndex::QueryWords(const QString &query)
{
    // Folding comes first because it turns a no-break space into a plain one, which then separates
    // words too.
    return FoldForSearch(query).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool FilerSearchIndex::Matches(int row, const QStringList &foldedWords) const
{
    if (row < 0 || row >= RowCount())
        return false;
    const Row &r = m_rows[std::size_t(row)];
    // Words may be found in different texts, one in the cells and another on the card.
    for (const QString &word : foldedWords)
        if (!r.Cells.contains(word) && !r.CardText.contains(word))
            return false;
    return true;
}

std::vector<int> FilerSearchIndex::Filter(const QString &query) const
{
    const QStringList words = QueryWords(query);
    std::vector<int> rows;
    for (int r = 0; r < RowCount(); ++r)
        if (words.isEmpty() || Matches(r, words))
            rows.push_back(r);
    return rows;
}

} // namespace oq
