/*
 * Edits an INI file in memory so that lines nobody touches are written back byte for byte, with
 * their line breaks and in the file's own encoding, UTF-8 or Windows-1252. Load hands the bytes to
 * Adopt, which settles only the encoding; Ready splits them into linked lines and a list of
 * sections when a lookup or an edit first needs them. A line points into m_data by offset until an
 * edit gives it text in m_owned, so m_data must not change while lines exist. Callers speak UTF-8,
 * and names are converted before a lookup. Writes alter lines and set m_dirty, and Save serializes
 * the list.
 */
#include "platform/IniFile.h"

#include "platform/ShortString.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstring>
#include <limits>

namespace oq {

namespace {

// Line breaks are not blanks here: lines are already cut at them when Classify trims with this.
inline bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

inline bool IsBreak(char c)
{
    return c == '\n' || c == '\r';
}

// Folds A to Z alone. Bytes from 0x80 up pass unchanged, so the same folding serves both
// encodings, and names that differ only in the case of an accented letter stay different.
inline unsigned char LowerAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

// Must agree with HashName: two names equal here have to hash alike, or a key would be looked for
// in the wrong slots.
bool SameName(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    const auto *pa = reinterpret_cast<const unsigned char *>(a.data());
    const auto *pb = reinterpret_cast<const unsigned char *>(b.data());
    for (qsizetype i = 0; i < a.size(); ++i)
        if (pa[i] != pb[i] && LowerAscii(pa[i]) != LowerAscii(pb[i]))
            return false;
    return true;
}

// FNV-1a over the folded bytes, so "Name" and "NAME" start at the same slot of a section's table.
uint32_t HashName(QByteArrayView name)
{
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= LowerAscii(static_cast<unsigned char>(c));
        h *= 16777619u;
    }
    return h;
}

bool IsAscii(QByteArrayView text)
{
    return FindHighByte(text) == text.size();
}

bool IsValidUtf8(QByteArrayView text)
{
    return text.isValidUtf8();
}

// A value is one line: each line break (CR LF, CR or LF) becomes one blank.
QByteArray OneLine(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out.append(' ');
            // CR LF counts as one break: "a\r\nb" becomes "a b", while "a\n\nb" gets two blanks.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            out.append(' ');
        } else {
            out.append(c);
        }
    }
    return out;
}

// UTF-8 to QString, keeping a byte-order mark inside a value as the character it is (QString's
// own fromUtf8 drops a leading one, which would make a value read differently by the text and
// the integer readers).
QString DecodeUtf8(QByteArrayView text)
{
    // Stateless makes each call complete in itself: a sequence cut off at the end is decoded as an
    // error, not held back for a next call.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    return decoder.decode(text);
}

// Whether UTF-8 text can be held by a Windows-1252 file without loss.
bool FitsCodePage(QByteArrayView utf8)
{
    if (IsAscii(utf8))
        return true;
    if (!IsValidUtf8(utf8))
        return false;
    const QString text = DecodeUtf8(utf8);
    // A round trip is the test: a character the code page lacks does not come back as itself, so
    // the texts differ.
    return ToQString(FromQString(text)) == text;
}

bool HasBreak(QByteArrayView text)
{
    for (char c : text)
        if (IsBreak(c))
            return true;
    return false;
}

// Whether a section or key name survives being written and read back unchanged.
bool CanWriteName(QByteArrayView name, bool isKey)
{
    if (HasBreak(name))
        return false;
    // Classify trims blanks around a name, so " a" would come back as "a". An empty section name
    // passes, since "[]" parses as a header with an empty name.
    if (!name.isEmpty() && (IsBlank(name.front()) || IsBlank(name.back())))
        return false;
    if (isKey) {
        if (name.isEmpty())
            return false;
        // A leading ";" would make the line a comment, a leading "[" could make it a header, and
        // "=" would cut the name short: key "a=b" with value 1 gives "a=b=1", which reads as key
        // "a" with value "b=1".
        if (name.front() == ';' || name.front() == '[' || name.contains('='))
            return false;
    }
    return true;
}

// The length of the first line break of a run of CR and LF bytes.
int32_t FirstBreakLength(const char *run, int32_t len)
{
    // A line's run may hold several breaks, the later ones being empty lines. "\r\n\r\n" gives 2,
    // "\n\n" gives 1 and an empty run 0.
    if (len >= 2 && run[0] == '\r' && run[1] == '\n')
        return 2;
    return len > 0 ? 1 : 0;
}

} // namespace

// Returns a length in bytes for a limit counted in characters. The cut falls just before a
// starting byte, so no character is split: were the limit 2, three two-byte characters would be
// cut at byte 4.
qsizetype CutLongText(QByteArrayView utf8)
{
    // A character starts at every byte that is not a continuation byte.
    int characters = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && ++characters > ShortStringMax)
            return i;
    }
    return utf8.size();
}

QByteArray CutText(QByteArrayView utf8)
{
    return utf8.first(CutLength(utf8)).toByteArray();
}

// Counts characters, not UTF-16 units: a low surrogate adds nothing, so a pair counts once and the
// cut cannot fall between its halves.
QString CutText(const QString &text)
{
    // A text has no more characters than units, so one this short needs no counting.
    if (text.size() <= ShortStringMax)
        return text;
    int characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text[i].isLowSurrogate() && ++characters > ShortStringMax)
            return text.first(i);
    }
    return text;
}

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

// Leaves the state of an empty UTF-8 file with LF line endings; the path stays. Adopt starts with
// this, so a caller that wants m_loadError or m_dirty set must do so after parsing.
void IniFile::Clear()
{
    m_data.clear();
    m_bomLen = 0;
    m_eol = "\n";
    m_utf8 = true;
    m_validUtf8 = true;
    m_dirty = false;
    m_loadError.clear();
    m_lines.clear();
    m_sections.clear();
    m_owned.clear();
    m_head = m_tail = -1;
    m_pending = false;
}

// A file that does not exist loads as an empty one and is no error, so reads give their defaults
// and saving is allowed.
Result IniFile::Load()
{
    QFile file(m_path);
    if (!file.exists()) {
        Parse(QByteArray());
        return Result::Ok();
    }
    QString failure;
    if (!file.open(QIODevice::ReadOnly)) {
        // Failures are gathered in one text because they all end the same way, at the bottom of
        // the method.
        failure = QStringLiteral("Cannot read file %1").arg(QDir::toNativeSeparators(m_path));
    } else if (file.size() >= std::numeric_limits<int32_t>::max()) {
        // Lines keep their offsets as int32_t, so a larger file could not be addressed.
        failure = QStringLiteral("File %1 is too large").arg(QDir::toNativeSeparators(m_path));
    } else {
        QByteArray bytes = file.readAll();
        // readAll returns what it got even when reading broke off, so only the error state tells a
        // whole file from a part of one.
        if (file.error() != QFileDevice::NoError)
            failure = QStringLiteral("Cannot read file %1").arg(QDir::toNativeSeparators(m_path));
        else {
            // The lines are sorted out when something first needs them: a reader of one
            // section's values scans the bytes without building them.
            Adopt(std::move(bytes));
            return Result::Ok();
        }
    }
    // Reads give defaults, and Save() refuses: writing our few keys over a file we could not
    // read would lose everything else in it.
    Parse(QByteArray());
    // Set after Parse, which clears it by way of Clear.
    m_loadError = failure;
    return Result::Failed(failure);
}

namespace {

// Calls line(start, lineBreak, next) for every line of data from pos on: the line's content is
// start..lineBreak, its run of CR and LF bytes lineBreak..next. The two scans stay ahead of the
// current position, so each byte is looked at by memchr about once per kind of break.
template<typename Line>
void SplitLines(const char *data, int32_t size, int32_t pos, Line line)
{
    const char *end = data + size;
    const char *nextLf = static_cast<const char *>(std::memchr(data + pos, '\n', size_t(size - pos)));
    const char *nextCr = static_cast<const char *>(std::memchr(data + pos, '\r', size_t(size - pos)));
    while (pos < size) {
        const char *from = data + pos;
        // A found break is searched for again only once the position has passed it. A null pointer
        // means that no break of that kind is left, and it stays null.
        if (nextLf && nextLf < from)
            nextLf = static_cast<const char *>(std::memchr(from, '\n', size_t(end - from)));
        if (nextCr && nextCr < from)
            nextCr = static_cast<const char *>(std::memchr(from, '\r', size_t(end - from)));
        const char *lf = nextLf ? nextLf : end;
        const char *cr = nextCr ? nextCr : end;
        const int32_t brk = int32_t((lf < cr ? lf : cr) - data);
        int32_t runEnd = brk;
        // The whole run goes to the line before it, so "a\n\nb" is two lines, not three: 0..1 with
        // the run 1..3, then 3..4.
        while (runEnd < size && IsBreak(data[runEnd]))
            ++runEnd;
        line(pos, brk, runEnd);
        // At least one byte is used up each time, content or break, so the loop ends.
        pos = runEnd;
    }
}

} // namespace

// Takes the bytes over and decides the encoding without building lines; m_pending records that
// Ready still has to do so.
void IniFile::Adopt(QByteArray bytes)
{
    Clear();
    if (bytes.size() >= std::numeric_limits<int32_t>::max())
        bytes.clear();
    m_data = std::move(bytes);
    const char *data = m_data.constData();
    const int32_t size = int32_t(m_data.size());

    m_validUtf8 = IsValidUtf8(m_data);
    // A byte-order mark settles the matter even when the bytes after it are not valid UTF-8, which
    // m_validUtf8 records separately for ToFile. Without a mark, valid UTF-8 (plain ASCII
    // included) is taken as such and anything else as Windows-1252.
    if (size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0) {
        m_bomLen = 3;
        m_utf8 = true;
    } else {
        m_utf8 = m_validUtf8;
    }
    m_pending = true;
}

void IniFile::Parse(QByteArray bytes)
{
    Adopt(std::move(bytes));
    Ready();
}

// Const because reads trigger it; it fills members that are a cache of m_data. Code that walks
// m_lines or m_sections must have called it first, itself or through FindSection.
void IniFile::Ready() const
{
    if (!m_pending)
        return;
    m_pending = false;
    const char *data = m_data.constData();
    const int32_t size = int32_t(m_data.size());

    // New lines take the line ending of the first line.
    const char *end = data + size;
    // A file without any line break keeps the "\n" that Clear set.
    for (const char *b = data; b < end; ++b) {
        if (*b == '\n') {
            m_eol = "\n";
            break;
        }
        if (*b == '\r') {
            m_eol = (b + 1 < end && b[1] == '\n') ? QByteArray("\r\n") : QByteArray("\r");
            break;
        }
    }

    // A guess of 24 bytes a line, so 2400 bytes reserve 104 entries; a wrong guess costs only time
    // or space.
    m_lines.reserve(size / 24 + 4);
    // Lines before the first header belong to no section: no lookup finds them, but they stay in
    // the list and are written back.
    int32_t current = -1;
    // Starts behind the byte-order mark, which Serialize writes separately; otherwise it would
    // become part of the first line.
    SplitLines(data, size, m_bomLen, [&](int32_t pos, int32_t brk, int32_t runEnd) {
        Line line;
        line.start = pos;
        line.len = brk - pos;
        line.eolStart = brk;
        line.eolLen = runEnd - brk;

        Classify(data + pos, &line);

        const int32_t index = int32_t(m_lines.size());
        // Index order is file order only here. Later edits append to m_lines and splice by prev
        // and next, so walks must follow the links.
        line.prev = index - 1;
        line.next = -1;
        if (index > 0)
            m_lines.back().next = index;
        if (line.kind == Kind::Header) {
            Section section;
            section.header = index;
            section.lastContent = index;
            m_sections.push_back(std::move(section));
            current = int32_t(m_sections.size()) - 1;
        } else if (line.kind != Kind::Blank && current >= 0) {
            // The last line of the section that is not blank. New keys go after it, which keeps
            // the blank lines before the next header below them.
            m_sections[current].lastContent = index;
        }
        // Added after the linking above, where back() must still be the previous line.
        m_lines.push_back(line);
    });
    if (!m_lines.empty()) {
        m_head = 0;
        m_tail = int32_t(m_lines.size()) - 1;
    }
}

// Sorts one line by its content: blank, comment, section header, key or other. Offsets are from
// the start of the line. Used by the parser and again for every line we write, so that what is
// in memory reads exactly as the written file will.
void IniFile::Classify(const char *text, Line *line)
{
    const int32_t n = line->len;
    int32_t ls = 0, re = n;
    while (ls < re && IsBlank(text[ls]))
        ++ls;
    while (re > ls && IsBlank(text[re - 1]))
        --re;
    // Cleared first because WriteRaw also sends lines that were classified before.
    line->keyOff = line->keyLen = line->valOff = line->valLen = 0;
    if (ls == re) {
        line->kind = Kind::Blank;
        return;
    }
    if (text[ls] == ';') {
        line->kind = Kind::Comment;
        return;
    }
    if (text[ls] == '[') {
        // The last "]" closes the name, so "[a]b]" is section "a]b", and text behind it is
        // ignored: "[Main] note" is section "Main".
        int32_t close = re - 1;
        while (close > ls && text[close] != ']')
            --close;
        // Without a "]" the line is no header and is tried as a key: "[x=1" gives key "[x" with
        // value 1.
        if (close > ls) {
            int32_t ns = ls + 1, ne = close;
            while (ns < ne && IsBlank(text[ns]))
                ++ns;
            while (ne > ns && IsBlank(text[ne - 1]))
                --ne;
            line->kind = Kind::Header;
            line->keyOff = ns;
            line->keyLen = ne - ns;
            return;
        }
    }
    const char *eq = static_cast<const char *>(std::memchr(text + ls, '=', size_t(re - ls)));
    if (!eq) {
        line->kind = Kind::Other;
        return;
    }
    // The first "=" divides the line, later ones belong to the value. For "  Name = Ann " it is at
    // 7: the key starts at 2 with length 4, the value at 9 with length 3.
    const int32_t e = int32_t(eq - text);
    int32_t ke = e;
    while (ke > ls && IsBlank(text[ke - 1]))
        --ke;
    int32_t vs = e + 1;
    while (vs < re && IsBlank(text[vs]))
        ++vs;
    line->kind = Kind::Key;
    line->keyOff = ls;
    line->keyLen = ke - ls;
    line->valOff = vs;
    line->valLen = re - vs;
}

// The offsets in a line count from this pointer, whichever of the two buffers holds the text.
// Rewriting the line ends its use.
const char *IniFile::Text(const Line &line) const
{
    return line.owned >= 0 ? m_owned[line.owned].constData() : m_data.constData() + line.start;
}

QByteArrayView IniFile::KeyOf(const Line &line) const
{
    return QByteArrayView(Text(line) + line.keyOff, line.keyLen);
}

QByteArrayView IniFile::ValueOf(const Line &line) const
{
    return QByteArrayView(Text(line) + line.valOff, line.valLen);
}

// The first section of the name that is not erased wins; a later one with the same name is not
// seen by lookups. The name must be in the file's encoding.
int IniFile::FindSection(QByteArrayView name) const
{
    Ready();
    for (size_t i = 0; i < m_sections.size(); ++i) {
        const Section &s = m_sections[i];
        if (!s.erased && SameName(KeyOf(m_lines[s.header]), name))
            return int(i);
    }
    return -1;
}

// The table is open-addressed and holds line indexes, with -1 for a free slot. Its size is a power
// of two, so the mask can stand in for a remainder.
void IniFile::IndexInsert(const Section &section, int32_t line) const
{
    // Kept at most half full, so that probing meets a free slot and ends. With 16 slots the eighth
    // name still fits (8 * 2 = 16); the ninth doubles the table to 32.
    if (size_t(section.used + 1) * 2 > section.table.size()) {
        std::vector<int32_t> old;
        old.swap(section.table);
        section.table.assign(old.empty() ? 16 : old.size() * 2, -1);
        section.used = 0;
        for (int32_t l : old)
            if (l >= 0)
                IndexInsert(section, l);
    }
    const QByteArrayView key = KeyOf(m_lines[line]);
    const size_t mask = section.table.size() - 1;
    for (size_t i = HashName(key) & mask;; i = (i + 1) & mask) {
        const int32_t at = section.table[i];
        if (at < 0) {
            section.table[i] = line;
            ++section.used;
            return;
        }
        if (SameName(KeyOf(m_lines[at]), key))
            return; // the first key of a name wins
    }
}

// Sizes the table for all keys of the section beforehand, so the insertions need not grow it: 7
// keys get 16 slots, 8 keys get 32.
void IniFile::BuildIndex(const Section &section) const
{
    section.table.clear();
    section.used = 0;
    int32_t count = 0;
    for (int32_t l = m_lines[section.header].next; l >= 0 && m_lines[l].kind != Kind::Header; l = m_lines[l].next)
        count += m_lines[l].kind == Kind::Key;
    size_t table = 16;
    while (table < size_t(count) * 2 + 2)
        table *= 2;
    section.table.assign(table, -1);
    // File order matters here: the first of several equal names takes the slot and the later ones
    // are dropped.
    for (int32_t l = m_lines[section.header].next; l >= 0 && m_lines[l].kind != Kind::Header; l = m_lines[l].next)
        if (m_lines[l].kind == Kind::Key)
            IndexInsert(section, l);
    section.indexed = true;
}

// Returns a line index, or -1. The table is built at the first lookup in a section and probed in
// the same sequence as IndexInsert fills it.
int IniFile::FindKey(int sectionIndex, QByteArrayView key) const
{
    const Section &section = m_sections[sectionIndex];
    if (!section.indexed)
        BuildIndex(section);
    const size_t mask = section.table.size() - 1;
    for (size_t i = HashName(key) & mask;; i = (i + 1) & mask) {
        const int32_t at = section.table[i];
        if (at < 0)
            return -1;
        if (SameName(KeyOf(m_lines[at]), key))
            return at;
    }
}

QByteArray IniFile::ToFile(QByteArrayView text) const
{
    if (IsAscii(text))
        return text.toByteArray();
    // WriteString has already turned the file into UTF-8 if the text does not fit the code page,
    // so nothing is lost here.
    if (!m_utf8)
        return FromQString(DecodeUtf8(text));
    // One invalid byte would make the next load take a file without a mark for Windows-1252.
    // Decoding and encoding again puts replacement characters in place of such bytes.
    if (m_validUtf8 && !IsValidUtf8(text))
        return DecodeUtf8(text).toUtf8();
    return text.toByteArray();
}

// The result may point into text or into storage, so both must outlive it. False means that the
// file's code page cannot hold the name, so there is nothing to find.
bool IniFile::ToFileName(QByteArrayView text, QByteArrayView *name, QByteArray *storage) const
{
    if (m_utf8 || IsAscii(text)) {
        *name = text;
        return true;
    }
    if (!FitsCodePage(text))
        return false;
    *storage = FromQString(DecodeUtf8(text));
    *name = *storage;
    return true;
}

QByteArray IniFile::FromFile(QByteArrayView text) const
{
    return m_utf8 ? text.toByteArray() : Cp1252ToUtf8(text);
}

void IniFile::AppendTextOf(QByteArray &out, QByteArrayView storedValue, qsizetype textLength) const
{
    if (m_utf8)
        out.append(storedValue);
    else
        AppendCp1252AsUtf8(out, storedValue, textLength);
}

void IniFile::ConvertToUtf8()
{
    // Every byte of the code page becomes a character of its own and no byte of a line's
    // structure (brackets, "=", blanks, line breaks) changes, so the file parses into the same
    // lines, sections and keys.
    const QString loadError = m_loadError;
    // Serialize includes edits not yet saved. Parsing builds new lines and sections, so indexes
    // and views obtained before are void afterwards.
    Parse(Cp1252ToUtf8(Serialize()));
    // Parsing cleared both values. The load error must return so that Save goes on refusing, and
    // the file on disk no longer matches the bytes in memory.
    m_loadError = loadError;
    m_dirty = true;
}

// The view shows the stored bytes, in the file's encoding, and holds only until the next edit.
// When the key is missing, value is left alone.
bool IniFile::FindValue(QByteArrayView section, QByteArrayView key, QByteArrayView *value) const
{
    QByteArray sectionStorage, keyStorage;
    QByteArrayView sectionName, keyName;
    if (!ToFileName(section, &sectionName, &sectionStorage) || !ToFileName(key, &keyName, &keyStorage))
        return false;
    const int s = FindSection(sectionName);
    if (s < 0)
        return false;
    const int l = FindKey(s, keyName);
    if (l < 0)
        return false;
    QByteArrayView v = ValueOf(m_lines[l]);
    // One matching pair of quotes is taken off: "Ann" in double quotes reads as Ann. A single
    // quote character alone, or two of different kinds, stay in the value.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.sliced(1, v.size() - 2);
    *value = v;
    return true;
}

// The default stands in for a missing key only; a key with nothing after its "=" gives an empty
// value.
QByteArray IniFile::ReadString(QByteArrayView section, QByteArrayView key, const QByteArray &defaultValue) const
{
    QByteArrayView v;
    if (!FindValue(section, key, &v))
        return defaultValue;
    return FromFile(v);
}

QString IniFile::ReadText(QByteArrayView section, QByteArrayView key, const QString &defaultValue) const
{
    QByteArrayView v;
    if (!FindValue(section, key, &v))
        return defaultValue;
    return m_utf8 ? DecodeUtf8(v) : ToQString(v.toByteArray());
}

// The whole text must be a number, with no blanks or trailing words, and value is set only on
// success.
bool IniFile::ParseInteger(QByteArrayView text, int32_t *value)
{
    const qsizetype n = text.size();
    // Hexadecimal digits give a 32-bit pattern, so 0xFFFFFFFF is -1. A bare "0x" goes on to the
    // decimal branch and fails at the "x", as does a sign before "0x".
    if (n > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        uint64_t v = 0;
        for (qsizetype i = 2; i < n; ++i) {
            const char c = text[i];
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                return false;
            v = v * 16 + d;
            // Checked after every digit, so the 64-bit sum cannot overflow however long the text
            // is.
            if (v > 0xFFFFFFFFu)
                return false;
        }
        *value = int32_t(uint32_t(v));
        return true;
    }
    qsizetype i = 0;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == n)
        return false;
    int64_t v = 0;
    for (; i < n; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
        // Allows one more than the largest int32_t, since 2147483648 is valid behind a minus sign;
        // the check after the loop refuses it without one.
        if (v > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            return false;
    }
    if (negative)
        v = -v;
    if (v > std::numeric_limits<int32_t>::max())
        return false;
    *value = int32_t(v);
    return true;
}

int32_t IniFile::ReadInteger(QByteArrayView section, QByteArrayView key, int32_t defaultValue) const
{
    QByteArrayView v;
    int32_t result;
    if (!FindValue(section, key, &v) || !ParseInteger(v, &result))
        return defaultValue;
    return result;
}

// Any number but 0 is true, so "2" and "-1" are; a word such as "true" is no number and gives the
// default.
bool IniFile::ReadBool(QByteArrayView section, QByteArrayView key, bool defaultValue) const
{
    QByteArrayView v;
    int32_t result;
    if (!FindValue(section, key, &v) || !ParseInteger(v, &result))
        return defaultValue;
    return result != 0;
}

bool IniFile::SectionExists(QByteArrayView section) const
{
    QByteArray storage;
    QByteArrayView name;
    return ToFileName(section, &name, &storage) && FindSection(name) >= 0;
}

bool IniFile::KeyExists(QByteArrayView section, QByteArrayView key) const
{
    QByteArrayView v;
    return FindValue(section, key, &v);
}

// Names come in file order, in the file's own spelling, converted to UTF-8.
QList<QByteArray> IniFile::ReadSectionKeys(QByteArrayView section) const
{
    QList<QByteArray> keys;
    QByteArray storage;
    QByteArrayView name;
    const int s = ToFileName(section, &name, &storage) ? FindSection(name) : -1;
    if (s < 0)
        return keys;
    for (int32_t l = m_lines[m_sections[s].header].next; l >= 0 && m_lines[l].kind != Kind::Header;
         l = m_lines[l].next) {
        // Only the key that reads find is listed, so a duplicate further down is left out.
        if (m_lines[l].kind == Kind::Key && FindKey(s, KeyOf(m_lines[l])) == l)
            keys.append(FromFile(KeyOf(m_lines[l])));
    }
    return keys;
}

// Unlike ReadSectionKeys this hands out repeated names too, and as stored bytes without
// conversion. The views last only until the next edit.
void IniFile::VisitSectionKeys(QByteArrayView section, const std::function<void(QByteArrayView name)> &visit) const
{
    QByteArray storage;
    QByteArrayView name;
    const int s = ToFileName(section, &name, &storage) ? FindSection(name) : -1;
    if (s < 0)
        return;
    for (int32_t l = m_lines[m_sections[s].header].next; l >= 0 && m_lines[l].kind != Kind::Header; l = m_lines[l].next)
        if (m_lines[l].kind == Kind::Key)
            visit(KeyOf(m_lines[l]));
}

void IniFile::VisitSectionValues(QByteArrayView section,
                                 const std::function<void(QByteArrayView name, QByteArrayView value)> &visit) const
{
    QByteArray storage;
    QByteArrayView name;
    if (!ToFileName(section, &name, &storage))
        return;
    // As FindValue takes it.
    const auto value = [](QByteArrayView v) {
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.sliced(1, v.size() - 2);
        return v;
    };
    if (m_pending) {
        // Straight from the bytes, line by line as Ready() sorts them: the first section of the
        // name, up to the next header. Nothing is kept.
        const char *data = m_data.constData();
        enum { Before, Inside, After } where = Before;
        SplitLines(data, int32_t(m_data.size()), m_bomLen, [&](int32_t pos, int32_t brk, int32_t) {
            // SplitLines cannot be stopped early, so the lines after the section are passed over.
            if (where == After)
                return;
            Line line;
            line.len = brk - pos;
            Classify(data + pos, &line);
            if (line.kind == Kind::Header) {
                // A second header of the same name ends the section as well, matching FindSection,
                // which knows only the first.
                if (where == Inside)
                    where = After;
                else if (SameName(QByteArrayView(data + pos + line.keyOff, line.keyLen), name))
                    where = Inside;
            } else if (where == Inside && line.kind == Kind::Key) {
                visit(QByteArrayView(data + pos + line.keyOff, line.keyLen),
                      value(QByteArrayView(data + pos + line.valOff, line.valLen)));
            }
        });
        return;
    }
    // The lines exist by now and may carry edits that m_data does not show, so the list is walked
    // instead.
    const int s = FindSection(name);
    if (s < 0)
        return;
    for (int32_t l = m_lines[m_sections[s].header].next; l >= 0 && m_lines[l].kind != Kind::Header;
         l = m_lines[l].next) {
        if (m_lines[l].kind == Kind::Key)
            visit(KeyOf(m_lines[l]), value(ValueOf(m_lines[l])));
    }
}

QList<QByteArray> IniFile::ReadSectionNames() const
{
    Ready();
    QList<QByteArray> names;
    for (size_t i = 0; i < m_sections.size(); ++i) {
        const QByteArrayView name = KeyOf(m_lines[m_sections[i].header]);
        // FindSection returns the first section of a name, so a repeated one fails this test and
        // each name is listed once.
        if (!m_sections[i].erased && FindSection(name) == int(i))
            names.append(FromFile(name));
    }
    return names;
}

// Makes the line but does not link it; it is written only after LinkAfter. Adding to m_lines can
// move its entries, so references to lines must be taken after this call.
int32_t IniFile::NewLine(QByteArray content)
{
    Line line;
    line.owned = int32_t(m_owned.size());
    line.len = int32_t(content.size());
    line.ownEol = true;
    Classify(content.constData(), &line);
    m_owned.push_back(std::move(content));
    m_lines.push_back(line);
    return int32_t(m_lines.size()) - 1;
}

// Links a new line after `after` (-1: at the end of the file). The line break that ended `after`
// stays with it; the blank lines that followed it move behind the new line.
void IniFile::LinkAfter(int32_t after, int32_t index)
{
    Line &line = m_lines[index];
    if (after < 0) {
        // The last line that puts anything into the file must end with a line break; emptied
        // lines (deleted keys) after it write nothing and need none.
        int32_t last = m_tail;
        while (last >= 0 && m_lines[last].len == 0 && m_lines[last].eolLen == 0 && !m_lines[last].ownEol)
            last = m_lines[last].prev;
        // A file ending in "a=1" without a break would otherwise continue as "a=1[New]".
        if (last >= 0 && !m_lines[last].ownEol && m_lines[last].eolLen == 0)
            m_lines[last].ownEol = true;
        line.prev = m_tail;
        line.next = -1;
        if (m_tail >= 0)
            m_lines[m_tail].next = index;
        else
            m_head = index;
        m_tail = index;
        return;
    }
    Line &prev = m_lines[after];
    // This line ends with m_eol, so the loaded run behind it consists wholly of empty lines and
    // moves as it is.
    if (prev.ownEol) {
        line.eolStart = prev.eolStart;
        line.eolLen = prev.eolLen;
        prev.eolLen = 0;
    } else if (prev.eolLen == 0) {
        prev.ownEol = true;
    } else {
        // Adding a key after "a=1\r\n\r\n" leaves the first two bytes with "a=1" and moves the
        // other two behind the new key, so the empty line still closes the section.
        const int32_t first = FirstBreakLength(m_data.constData() + prev.eolStart, prev.eolLen);
        line.eolStart = prev.eolStart + first;
        line.eolLen = prev.eolLen - first;
        prev.eolLen = first;
    }
    line.ownEol = true;
    line.prev = after;
    line.next = prev.next;
    if (prev.next >= 0)
        m_lines[prev.next].prev = index;
    else
        m_tail = index;
    prev.next = index;
}

// The entry stays in m_lines, so the indexes of other lines remain right. Its line breaks go with
// it, as Serialize follows only the links.
void IniFile::Unlink(int32_t index)
{
    Line &line = m_lines[index];
    if (line.prev >= 0)
        m_lines[line.prev].next = line.next;
    else
        m_head = line.next;
    if (line.next >= 0)
        m_lines[line.next].prev = line.prev;
    else
        m_tail = line.prev;
    line.kind = Kind::Deleted;
}

// Takes names and value in the file's encoding; WriteString converts them first.
void IniFile::WriteRaw(QByteArrayView sectionName, QByteArrayView keyName, QByteArrayView value)
{
    // A name that would not read back as itself is not written: the file and what we hold in
    // memory must never disagree. The program's own names are all plain words.
    if (!CanWriteName(sectionName, false) || !CanWriteName(keyName, true))
        return;
    const QByteArray section = sectionName.toByteArray();
    const QByteArray key = keyName.toByteArray();
    const QByteArray oneLine = HasBreak(value) ? OneLine(value) : value.toByteArray();

    int s = FindSection(section);
    if (s < 0) {
        const int32_t header = NewLine("[" + section + "]");
        LinkAfter(-1, header);
        Section added;
        added.header = header;
        // With the header as last content, the first key lands directly below it.
        added.lastContent = header;
        m_sections.push_back(std::move(added));
        s = int(m_sections.size()) - 1;
    }
    // Taken only now, because adding a section above can move the others.
    Section &sec = m_sections[s];
    const int32_t existing = FindKey(s, key);
    if (existing >= 0) {
        Line &line = m_lines[existing];
        // Keep the indentation and the key's own spelling; the rest becomes "=value".
        const int32_t keyEnd = line.keyOff + line.keyLen;
        QByteArray content;
        content.reserve(keyEnd + 1 + oneLine.size());
        // "  Name = Ann" set to "Bob" becomes "  Name=Bob".
        content.append(Text(line), keyEnd);
        content.append('=');
        content.append(oneLine);
        if (QByteArrayView(Text(line), line.len) == QByteArrayView(content))
            return; // the line already reads so: the file needs no writing for it
        line.len = int32_t(content.size());
        // The key and the line's index are unchanged, so the section's table stays right; the line
        // breaks stay with the line too.
        Classify(content.constData(), &line);
        if (line.owned >= 0) {
            m_owned[line.owned] = std::move(content);
        } else {
            line.owned = int32_t(m_owned.size());
            m_owned.push_back(std::move(content));
        }
        line.start = 0;
        m_dirty = true;
        return;
    }
    const int32_t index = NewLine(key + '=' + oneLine);
    LinkAfter(sec.lastContent, index);
    sec.lastContent = index;
    // The lookup above found no such name, so this takes a free slot and the table need not be
    // rebuilt.
    if (sec.indexed)
        IndexInsert(sec, index);
    m_dirty = true;
}

void IniFile::WriteString(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    // A Windows-1252 file is kept so while it can hold what is written; otherwise it becomes a
    // UTF-8 file first, since a character stored as "?" would be lost for good.
    if (!m_utf8 && !(FitsCodePage(section) && FitsCodePage(key) && FitsCodePage(value)))
        ConvertToUtf8();
    // Converted only here, since ToFile depends on the encoding that the step above may have
    // changed.
    WriteRaw(ToFile(section), ToFile(key), ToFile(value));
}

void IniFile::WriteText(QByteArrayView section, QByteArrayView key, const QString &value)
{
    WriteString(section, key, value.toUtf8());
}

void IniFile::WriteInteger(QByteArrayView section, QByteArrayView key, int32_t value)
{
    WriteString(section, key, QByteArray::number(value));
}

void IniFile::WriteBool(QByteArrayView section, QByteArrayView key, bool value)
{
    WriteString(section, key, value ? QByteArrayView("1") : QByteArrayView("0"));
}

// Removes the key that reads find, the first of its name in the section.
void IniFile::DeleteKey(QByteArrayView sectionName, QByteArrayView keyName)
{
    QByteArray sectionStorage, keyStorage;
    QByteArrayView section, key;
    if (!ToFileName(sectionName, &section, &sectionStorage) || !ToFileName(keyName, &key, &keyStorage))
        return;
    const int s = FindSection(section);
    if (s < 0)
        return;
    const int32_t index = FindKey(s, key);
    if (index < 0)
        return;
    Section &sec = m_sections[s];
    Line &line = m_lines[index];
    // The line and its own line break go; blank lines that followed it stay as an empty line
    // carrying them.
    if (line.ownEol) {
        line.ownEol = false;
    } else {
        const int32_t first = FirstBreakLength(m_data.constData() + line.eolStart, line.eolLen);
        line.eolStart += first;
        line.eolLen -= first;
    }
    // The line stays linked as an empty one: deleting "a" from "a=1\n\nb=2" leaves "\nb=2".
    line.kind = Kind::Blank;
    line.len = 0;
    line.keyLen = line.valLen = 0;
    if (sec.lastContent == index) {
        int32_t l = line.prev;
        // Stops at the section's header at the latest, since that is not blank.
        while (m_lines[l].kind == Kind::Blank)
            l = m_lines[l].prev;
        sec.lastContent = l;
    }
    // Freeing one slot could cut the probe path to other names, so the table is rebuilt at the
    // next lookup.
    sec.indexed = false;
    m_dirty = true;
}

// Removes every section of the name, not just the first, with all lines up to the next header,
// comments included.
void IniFile::EraseSection(QByteArrayView sectionName)
{
    QByteArray storage;
    QByteArrayView name;
    if (!ToFileName(sectionName, &name, &storage))
        return;
    // The loop below uses m_sections directly, without FindSection to build it.
    Ready();
    for (Section &sec : m_sections) {
        if (sec.erased || !SameName(KeyOf(m_lines[sec.header]), name))
            continue;
        int32_t l = sec.header;
        do {
            const int32_t next = m_lines[l].next;
            Unlink(l);
            l = next;
        } while (l >= 0 && m_lines[l].kind != Kind::Header);
        // The entry is only marked, so the indexes of other sections hold. Writing to the name
        // again adds a new section at the end.
        sec.erased = true;
        sec.table.clear();
        m_dirty = true;
    }
}

QByteArray IniFile::Serialize() const
{
    Ready();
    QByteArray out;
    out.reserve(m_data.size() + 256);
    out.append(m_data.constData(), m_bomLen);
    for (int32_t l = m_head; l >= 0; l = m_lines[l].next) {
        const Line &line = m_lines[l];
        out.append(Text(line), line.len);
        // The line's own ending comes before the loaded run, which then holds only the empty lines
        // that follow. An untouched line has no ending of its own, so its loaded bytes go out as
        // they were.
        if (line.ownEol)
            out.append(m_eol);
        out.append(m_data.constData() + line.eolStart, line.eolLen);
    }
    return out;
}

Result IniFile::Save()
{
    if (!m_loadError.isEmpty())
        return {false, m_loadError};
    // Without a change the file on disk is not rewritten.
    if (!m_dirty)
        return {true, QString()};
    Result result = WriteFileAtomically(m_path, Serialize());
    // After a failed write the changes still count as unsaved, so another Save tries again.
    if (result.ok)
        m_dirty = false;
    return result;
}

} // namespace oq
