#pragma once
// The INI stand-in: the preferences file and the filer store are INI files read and written with
// the Windows private-profile rules, and nothing of ours may change such a file beyond the keys
// it writes. QSettings rewrites and re-encodes whole files, so it is not used for them.
//
// Reading
// - Lines end at any run of CR and/or LF; each line is trimmed of blanks and tabs.
// - A line "[name]" opens the section name (the text between "[" and the last "]", trimmed; text
//   after that "]" is ignored). A line starting with "[" without a "]" is no header.
// - A line starting with ";" is a comment. Other lines split at the first "=" into a trimmed key
//   and a trimmed value (values may hold "="); a line without "=" is kept but holds no key.
// - Lines before the first section belong to no section and can be neither read nor written.
// - Section and key names match ignoring ASCII letter case; the first section of a name and the
//   first key of a name within it win, for reading and for writing alike.
// - A value of at least two characters that starts and ends with the same quote (" or ') reads
//   without that one pair. "key=" reads as the empty text, not as the default.
// - Values are handed out whole; the callers that keep short strings cut them to 255.
//
// Writing
// - An existing key's line is replaced in place by "key=value", with the key spelled and the line
//   indented as it was.
// - A new key goes right after the last non-blank line of its section (so blank lines that part
//   it from the next section stay after it). A new section goes at the very end of the file:
//   "[Section]" then the key, without a blank line before it.
// - The value is written as given after "=" without blanks; each line break in it (CR LF, CR or
//   LF) becomes one blank, since a value is one line. Blanks at its ends and one pair of quotes
//   around it are written, and dropped again on reading, as Windows does.
// - A section or key name that would not read back as itself (a line break in it, blanks at its
//   ends, or for a key: empty, starting with ";" or "[", or holding "=") is not written.
// - Every line not written to stays byte for byte as it was, with its own line ending. New lines
//   take the line ending of the file's first line; a new file, or one without any line break,
//   uses LF. A new line always ends with a line break: after a last line that had none, that
//   line gets one first.
//
// Encoding
// - The program's texts in its own files are UTF-8: every string handed in and out (section and
//   key names, values) is UTF-8 text. A file that starts with a UTF-8 byte-order mark or is valid
//   UTF-8 (which includes plain ASCII) is a UTF-8 file: its values are handed out exactly as they
//   are stored and written as given. Any other file was brought over from Windows and is read as
//   Windows-1252, each value converted to UTF-8 (losslessly: every byte of the code page is a
//   character). Such a file stays in Windows-1252 as long as what is written fits the code page;
//   the first write that does not fit turns the whole file into UTF-8, every line converted, so
//   nothing is ever stored as "?". A new file is written in UTF-8.
// - Bytes handed in that are no valid UTF-8 are written with each bad sequence replaced by U+FFFD
//   into a file that is valid UTF-8, so that it never stops reading as UTF-8.
// - ReadText/WriteText hand QStrings for callers that want them. CutText cuts the texts kept as
//   short strings at 255 characters (not bytes).
// Life of a file: Load() reads it whole once, every read and write works in memory, Save()
// writes it once, atomically, and only when something changed. A missing file loads as empty and
// is created by the first Save() that has something to write; its folder is not created.

#include "platform/SafeFile.h"
#include "platform/ShortString.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace oq {

// The program's texts cut at 255 characters (code points; a character is never split).
QByteArray CutText(QByteArrayView utf8);
// The same text shared, without a copy, when it is short enough already.
inline QByteArray CutText(const QByteArray &utf8)
{
    return utf8.size() <= ShortStringMax ? utf8 : CutText(QByteArrayView(utf8));
}
QString CutText(const QString &text);
// How many bytes of utf8 CutText keeps.
qsizetype CutLongText(QByteArrayView utf8);
inline qsizetype CutLength(QByteArrayView utf8)
{
    return utf8.size() <= ShortStringMax ? utf8.size() : CutLongText(utf8);
}

class IniFile {
public:
    explicit IniFile(QString path);

    const QString &Path() const { return m_path; }

    // Reads the whole file. A missing file is an empty one (true); false with error set when
    // the file exists but cannot be read. Parse() does the same for bytes already in memory.
    Result Load();
    void Parse(QByteArray bytes);
    // Holds bytes as Load() holds what it read: the lines are sorted out when first needed, and a
    // visit of one section's values before that scans the bytes instead.
    void Adopt(QByteArray bytes);

    // Reads answer from memory; a missing section or key gives the default.
    QByteArray ReadString(QByteArrayView section, QByteArrayView key,
                          const QByteArray &defaultValue = QByteArray()) const;
    QString ReadText(QByteArrayView section, QByteArrayView key, const QString &defaultValue = QString()) const;
    // An optional sign and decimal digits that fit 32 bits, or "0x"/"0X" and up to 32 bits of
    // hexadecimal digits (so 0xFFFFFFFF reads as -1); anything else gives the default.
    int32_t ReadInteger(QByteArrayView section, QByteArrayView key, int32_t defaultValue) const;
    // An integer other than 0 is true, 0 is false, anything else the default.
    bool ReadBool(QByteArrayView section, QByteArrayView key, bool defaultValue) const;

    bool SectionExists(QByteArrayView section) const;
    bool KeyExists(QByteArrayView section, QByteArrayView key) const;
    // The key names of a section in file order, each name once (first spelling), as stored.
    QList<QByteArray> ReadSectionKeys(QByteArrayView section) const;
    // The names of the sections in file order, each name once (first spelling), as stored.
    QList<QByteArray> ReadSectionNames() const;
    // Calls visit with the name of every key line of the section, in file order, duplicates
    // included, in the file's own encoding and without a copy: for a scan over many keys.
    void VisitSectionKeys(QByteArrayView section, const std::function<void(QByteArrayView name)> &visit) const;
    // The same with each key's value as stored (one pair of quotes taken off, still in the file's
    // encoding: AppendTextOf makes it the text ReadString gives), for a reader of a whole section
    // that looks nothing up. Of keys of one name, the first is the one reads find.
    void VisitSectionValues(QByteArrayView section,
                            const std::function<void(QByteArrayView name, QByteArrayView value)> &visit) const;
    // How many bytes a stored value's text (the UTF-8 ReadString gives) takes: its own size
    // exactly when the text is its bytes as they are (a UTF-8 file, or ASCII). AppendTextOf adds
    // that text to out, without a string of its own.
    qsizetype TextLengthOf(QByteArrayView storedValue) const
    {
        return m_utf8 ? storedValue.size() : Cp1252Utf8Length(storedValue);
    }
    void AppendTextOf(QByteArray &out, QByteArrayView storedValue, qsizetype textLength) const;
    // The bytes as loaded. They never change in place: lines written live elsewhere, and a new
    // load or a conversion replaces the array, so a copy of it stays valid. Values handed to the
    // visitors of unwritten lines lie in it.
    const QByteArray &Bytes() const { return m_data; }

    void WriteString(QByteArrayView section, QByteArrayView key, QByteArrayView value);
    void WriteText(QByteArrayView section, QByteArrayView key, const QString &value);
    void WriteInteger(QByteArrayView section, QByteArrayView key, int32_t value);
    void WriteBool(QByteArrayView section, QByteArrayView key, bool value);
    // Removes the line of the key (the one reads find); blank lines around it stay.
    void DeleteKey(QByteArrayView section, QByteArrayView key);
    // Removes every section of that name with all of its lines.
    void EraseSection(QByteArrayView section);

    bool IsDirty() const { return m_dirty; }
    bool IsUtf8() const { return m_utf8; }
    // The file as it would be written now.
    QByteArray Serialize() const;
    // Writes the file atomically when something changed; nothing is touched otherwise. After a
    // failure the file on disk is as it was and the changes are still pending.
    Result Save();

    // Parses a stored integer by the rules of ReadInteger; false when it is not one.
    static bool ParseInteger(QByteArrayView text, int32_t *value);

private:
    enum class Kind : uint8_t { Blank, Comment, Header, Key, Other, Deleted };

    // One line of the file: its content (untrimmed, without line break), then its line break.
    // Content lives in m_data at start, or in m_owned[owned] once the line was written. The line
    // break is the byte range eolStart/eolLen of m_data, preceded by m_eol when ownEol is set
    // (lines we added, or a last line that needed a break before a new line could follow).
    struct Line {
        int32_t start = 0;
        int32_t len = 0;
        int32_t keyOff = 0, keyLen = 0; // key of a Key line, name of a Header line
        int32_t valOff = 0, valLen = 0;
        int32_t eolStart = 0, eolLen = 0;
        int32_t owned = -1;
        int32_t prev = -1, next = -1;
        Kind kind = Kind::Blank;
        bool ownEol = false;
    };
    struct Section {
        int32_t header = -1;      // its header line
        int32_t lastContent = -1; // its last non-blank line (the header when it has none)
        bool erased = false;
        // Open-addressed table of key lines, first key of a name only; built on first use. A QHash
        // keyed by the lower-cased name made reading a 500-reference store five times slower.
        mutable std::vector<int32_t> table;
        mutable int32_t used = 0;
        mutable bool indexed = false;
    };

    const char *Text(const Line &line) const;
    QByteArrayView KeyOf(const Line &line) const;
    QByteArrayView ValueOf(const Line &line) const;
    int FindSection(QByteArrayView name) const;
    int FindKey(int section, QByteArrayView key) const;
    void BuildIndex(const Section &section) const;
    void IndexInsert(const Section &section, int32_t line) const;
    // UTF-8 text in the file's encoding; the caller made sure it fits (see WriteString).
    QByteArray ToFile(QByteArrayView text) const;
    // A name to look up, in the file's encoding, without a copy when none is needed (storage
    // holds a converted one). False when a Windows-1252 file cannot hold the name: no line of it
    // can then match.
    bool ToFileName(QByteArrayView text, QByteArrayView *name, QByteArray *storage) const;
    QByteArray FromFile(QByteArrayView text) const;
    // A Windows-1252 file becomes UTF-8: every line converted, the file to be written.
    void ConvertToUtf8();
    bool FindValue(QByteArrayView section, QByteArrayView key, QByteArrayView *value) const;
    void WriteRaw(QByteArrayView section, QByteArrayView key, QByteArrayView value);
    int32_t NewLine(QByteArray content);
    static void Classify(const char *text, Line *line);
    void LinkAfter(int32_t after, int32_t line);
    void Unlink(int32_t line);
    void Clear();
    // Sorts the adopted bytes into lines, once.
    void Ready() const;

    QString m_path;
    QByteArray m_data;
    int32_t m_bomLen = 0;
    mutable QByteArray m_eol = "\n";
    bool m_utf8 = true;
    bool m_validUtf8 = true; // a UTF-8 file that is valid UTF-8 (one with a byte-order mark need not be)
    bool m_dirty = false;
    QString m_loadError; // set when the file exists but could not be read: Save() then refuses
    // The lines, built on first need (m_pending until then).
    mutable std::vector<Line> m_lines;
    mutable std::vector<Section> m_sections;
    std::vector<QByteArray> m_owned;
    mutable int32_t m_head = -1, m_tail = -1;
    mutable bool m_pending = false;
};

} // namespace oq
