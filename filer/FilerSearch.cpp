/*
 * Folds texts into comparable forms and finds rows by plain substring search. Build folds each
 * row's cells and gets its card text through the cache, which reads a card file only when its
 * entry is absent or stale. Filter folds the query the same way and keeps the rows where every
 * word is found, so both sides must go through FoldBoth to compare. UpdateRow refreshes cells
 * alone; a changed card file shows up at the next Build.
 */
#include "filer/FilerSearch.h"

#include "card/CardFile.h"
#include "pictures/DefaultImage.h"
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
    if (ascii)
        return text.toLower();
    // KD splits "é" into "e" and a combining acute, which the loop below drops; it also opens
    // compatibility forms, so the single character "ﬁ" becomes "fi".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            continue;
        folded += c;
    }
    // Letters that do not decompose but are read as their base letters.
    folded.replace(QChar(0x00DF), QLatin1String("ss"));
    // Case folding comes last, so both cases of each letter have to be mapped here.
    folded.replace(QChar(0x00D8), QLatin1Char('o')).replace(QChar(0x00F8), QLatin1Char('o'));
    folded.replace(QChar(0x0141), QLatin1Char('l')).replace(QChar(0x0142), QLatin1Char('l'));
    folded.replace(QChar(0x00C6), QLatin1String("ae")).replace(QChar(0x00E6), QLatin1String("ae"));
    folded.replace(QChar(0x0152), QLatin1String("oe")).replace(QChar(0x0153), QLatin1String("oe"));
    folded.replace(QChar(0x0110), QLatin1Char('d')).replace(QChar(0x0111), QLatin1Char('d'));
    folded.replace(QChar(0x00D0), QLatin1Char('d')).replace(QChar(0x00F0), QLatin1Char('d'));
    folded.replace(QChar(0x00DE), QLatin1String("th")).replace(QChar(0x00FE), QLatin1String("th"));
    folded.replace(QChar(0x0131), QLatin1Char('i'));
    return folded.toCaseFolded();
}

QString FoldSpelledOut(const QString &text)
{
    // Decided on the letters as typed: once decomposed, "ü" and "u" + diaeresis from another
    // source read alike, so both forms are looked at.
    static const struct {
        char16_t Letter;
        char16_t Mark; // the combining mark that makes the letter from its base, or 0
        char16_t Base;
        const char *Spelled;
    } spelled[] = {
        {0x00E4, 0x0308, u'a', "ae"}, {0x00F6, 0x0308, u'o', "oe"}, {0x00FC, 0x0308, u'u', "ue"},
        {0x00E5, 0x030A, u'a', "aa"}, {0x00F8, 0, 0, "oe"},
    };
    const QString lower = text.toLower();
    bool any = false;
    for (const QChar c : lower) {
        for (const auto &s : spelled)
            if (c.unicode() == s.Letter || (s.Mark && c.unicode() == s.Mark))
                any = true;
    }
    if (!any)
        return QString();
    // Form C joins "u" and a combining diaeresis into one "ü", so a single replacement serves both
    // forms. A mark on another base, as in a decomposed "ë", passes the test above but gets
    // nothing spelled out.
    QString out = lower.normalized(QString::NormalizationForm_C);
    for (const auto &s : spelled)
        out.replace(QChar(s.Letter), QLatin1String(s.Spelled));
    // Accents without a spelling are still stripped here: "Åström, René" ends as "aastroem, rene".
    return FoldForSearch(out);
}

FoldedPair FoldBoth(const QString &text)
{
    return {FoldForSearch(text), FoldSpelledOut(text)};
}

namespace {

FoldedPair ReadCardText(const QString &path)
{
    CardReadContext context; // sizes as stored: no font is needed to read the words
    context.DefaultPicture = DefaultImageBitmap();
    const CardFileLoad load = LoadCardFile(path, context);
    if (load.Outcome != CardFileOutcome::Loaded)
        return {};
    const CardModel &card = load.Read.Card;
    QString text;
    for (int i = card.BaseIndex(); i < card.BaseIndex() + card.ObjectCount(); ++i) {
        const CardObject &object = card.Object(i);
        if (object.IsText())
            text += ShownCaption(object.Caption) + QLatin1Char('\n');
        if (object.Tag != LinkNone && !object.Hint.isEmpty())
            text += ToQString(object.Hint) + QLatin1Char('\n');
    }
    return FoldBoth(text);
}

} // namespace

// The reference points into the hash, and the next call may insert or clear, so a caller must copy
// the text before then, as Build does.
const FoldedPair &CardTextCache::FoldedText(const QString &path)
{
    const QFileInfo info(path);
    const qint64 size = info.exists() ? info.size() : -1;
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    auto found = m_entries.find(path);
    if (found != m_entries.end() && found->Size == size && found->Modified == modified)
        return found->Folded;
    ++m_reads;
    // Missing and unloadable files are stored too, with empty text, so a bad file is not read
    // again until its size or time differs.
    Entry entry{size, modified, size >= 0 ? ReadCardText(path) : FoldedPair()};
    const qsizetype chars = entry.Folded.Plain.size() + entry.Folded.SpelledOut.size();
    if (found != m_entries.end()) {
        // The stale text leaves the count before the new one enters it, keeping m_chars equal to
        // what the entries hold.
        m_chars -= found->Folded.Plain.size() + found->Folded.SpelledOut.size();
        m_entries.erase(found);
    }
    // Checked before inserting: with 20000 entries held, one more file empties the cache and
    // becomes its only entry. A single text over TextLimit is still kept, alone.
    if (m_entries.size() >= Limit || m_chars + chars > TextLimit)
        Clear();
    m_chars += chars;
    return m_entries.insert(path, std::move(entry))->Folded;
}

void FilerSearchIndex::Build(const std::vector<QStringList> &cells, const std::vector<QString> &files,
                             CardTextCache &cache)
{
    m_rows.clear();
    m_rows.resize(cells.size());
    for (std::size_t r = 0; r < cells.size(); ++r) {
        // The line break stops matches across cells: "Ann" and "Berg" must not be found by "nb".
        m_rows[r].Cells = FoldBoth(cells[r].join(QLatin1Char('\n')));
        // A row without a file keeps an empty card text and can match by its cells only.
        if (r < files.size() && !files[r].isEmpty())
            m_rows[r].CardText = cache.FoldedText(files[r]);
    }
}

void FilerSearchIndex::UpdateRow(int row, const QStringList &cells)
{
    if (row >= 0 && row < RowCount())
        m_rows[std::size_t(row)].Cells = FoldBoth(cells.join(QLatin1Char('\n')));
}

std::vector<FoldedPair> FilerSearchIndex::QueryWords(const QString &query)
{
    std::vector<FoldedPair> words;
    // Words apart by blanks as typed: a letter's fold never makes or takes a blank.
    for (const QString &word : query.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        FoldedPair folded = FoldBoth(word);
        // A lone tab survives the split at blanks; kept as a word, it would hide every row without
        // a tab.
        if (!folded.Plain.trimmed().isEmpty())
            words.push_back(std::move(folded));
    }
    return words;
}

namespace {

bool Contains(const FoldedPair &text, const FoldedPair &word)
{
    if (text.Plain.contains(word.Plain))
        return true;
    // Row "Müller" folds to "muller" and "mueller"; the query "mueller" is found only in the
    // second.
    if (!text.SpelledOut.isEmpty() && text.SpelledOut.contains(word.Plain))
        return true;
    // Query "müller" against row "Mueller": the row has no spelled-out fold, so Other() gives its
    // plain "mueller", which holds the query's spelled-out form.
    return !word.SpelledOut.isEmpty() && text.Other().contains(word.SpelledOut);
}

} // namespace

bool FilerSearchIndex::Matches(int row, const std::vector<FoldedPair> &foldedWords) const
{
    if (row < 0 || row >= RowCount())
        return false;
    const Row &r = m_rows[std::size_t(row)];
    // Each word may be found in either place, so one can match a name and the next a caption.
    for (const FoldedPair &word : foldedWords)
        if (!Contains(r.Cells, word) && !Contains(r.CardText, word))
            return false;
    return true;
}

std::vector<int> FilerSearchIndex::Filter(const QString &query) const
{
    const std::vector<FoldedPair> words = QueryWords(query);
    std::vector<int> rows;
    for (int r = 0; r < RowCount(); ++r)
        if (words.empty() || Matches(r, words))
            rows.push_back(r);
    return rows;
}

} // namespace oq
