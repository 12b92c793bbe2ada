#include "card/CardFile.h"

#include "pictures/Bitmap.h"
#include "card/Scramble.h"
#include "messages/AppMessages.h"
#include "platform/ShortString.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <span>

namespace oq {

namespace {

// Tags of the values in an object record.
enum ValueTag : std::uint8_t {
    vaInt8 = 0x02,
    vaInt16 = 0x03,
    vaInt32 = 0x04,
    vaString = 0x06,
    vaIdent = 0x07,
    vaFalse = 0x08,
    vaTrue = 0x09,
    vaBinary = 0x0A,
    vaSet = 0x0B,
    vaLString = 0x0C,
};

constexpr ColorValue clWindow = 0x80000005;
constexpr char PopupMenuName[] = "OQCForm.PopupMenu1";
constexpr char BitmapKind[] = "TBitmap";

// The reserved header strings. Readers skip them; they name the program that wrote the file.
const std::array<QByteArray, 4> ReservedStrings = {"OQCards", "1.0.3", "Vorn", "oqc"};

struct NamedValue {
    const char *Name;
    std::uint32_t Value;
};

// Colours with a name; the writer uses the name, the reader accepts name or number.
constexpr std::array<NamedValue, 42> ColorNames = {{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clNone", 0x1FFFFFFF},
    {"clScrollBar", 0x80000000},
    {"clBackground", 0x80000001},
    {"clActiveCaption", 0x80000002},
    {"clInactiveCaption", 0x80000003},
    {"clMenu", 0x80000004},
    {"clWindow", 0x80000005},
    {"clWindowFrame", 0x80000006},
    {"clMenuText", 0x80000007},
    {"clWindowText", 0x80000008},
    {"clCaptionText", 0x80000009},
    {"clActiveBorder", 0x8000000A},
    {"clInactiveBorder", 0x8000000B},
    {"clAppWorkSpace", 0x8000000C},
    {"clHighlight", 0x8000000D},
    {"clHighlightText", 0x8000000E},
    {"clBtnFace", 0x8000000F},
    {"clBtnShadow", 0x80000010},
    {"clGrayText", 0x80000011},
    {"clBtnText", 0x80000012},
    {"clInactiveCaptionText", 0x80000013},
    {"clBtnHighlight", 0x80000014},
    {"cl3DDkShadow", 0x80000015},
    {"cl3DLight", 0x80000016},
    {"clInfoText", 0x80000017},
    {"clInfoBk", 0x80000018},
}};

constexpr std::array<NamedValue, 18> CharsetNames = {{
    {"ANSI_CHARSET", 0},
    {"DEFAULT_CHARSET", 1},
    {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},
    {"SHIFTJIS_CHARSET", 128},
    {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},
    {"GB2312_CHARSET", 134},
    {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},
    {"TURKISH_CHARSET", 162},
    {"HEBREW_CHARSET", 177},
    {"ARABIC_CHARSET", 178},
    {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204},
    {"THAI_CHARSET", 222},
    {"EASTEUROPE_CHARSET", 238},
    {"OEM_CHARSET", 255},
}};

// Font styles in the order the set lists them; the bits match FontStyleBit.
constexpr std::array<NamedValue, 4> StyleNames = {{
    {"fsBold", fsBold},
    {"fsItalic", fsItalic},
    {"fsUnderline", fsUnderline},
    {"fsStrikeOut", fsStrikeOut},
}};

constexpr std::array<NamedValue, 3> PitchNames = {{
    {"fpDefault", std::uint32_t(FontPitch::Default)},
    {"fpVariable", std::uint32_t(FontPitch::Variable)},
    {"fpFixed", std::uint32_t(FontPitch::Fixed)},
}};

// The screen cursors with a name; the writer stores a cursor as its number (the link cursor, 5, has
// no name), the reader takes either.
constexpr std::array<NamedValue, 23> CursorNames = {{
    {"crDefault", 0},
    {"crNone", std::uint32_t(-1)},
    {"crArrow", std::uint32_t(-2)},
    {"crCross", std::uint32_t(-3)},
    {"crIBeam", std::uint32_t(-4)},
    {"crSize", std::uint32_t(-22)},
    {"crSizeNESW", std::uint32_t(-6)},
    {"crSizeNS", std::uint32_t(-7)},
    {"crSizeNWSE", std::uint32_t(-8)},
    {"crSizeWE", std::uint32_t(-9)},
    {"crUpArrow", std::uint32_t(-10)},
    {"crHourGlass", std::uint32_t(-11)},
    {"crDrag", std::uint32_t(-12)},
    {"crNoDrop", std::uint32_t(-13)},
    {"crHSplit", std::uint32_t(-14)},
    {"crVSplit", std::uint32_t(-15)},
    {"crMultiDrag", std::uint32_t(-16)},
    {"crSQLWait", std::uint32_t(-17)},
    {"crNo", std::uint32_t(-18)},
    {"crAppStart", std::uint32_t(-19)},
    {"crHelp", std::uint32_t(-20)},
    {"crHandPoint", std::uint32_t(-21)},
    {"crSizeAll", std::uint32_t(-22)},
}};

// Identifiers and property names are matched ignoring case, as the component reader does. Names
// of another length are told apart at once, and a name in the writer's own spelling by its bytes;
// reading a card asks this for every property, so it comes first in the time a read takes.
bool SameName(QByteArrayView name, QByteArrayView known)
{
    return name.size() == known.size() &&
        (std::memcmp(name.data(), known.data(), size_t(name.size())) == 0 ||
         name.compare(known, Qt::CaseInsensitive) == 0);
}

template<size_t N>
std::optional<std::uint32_t> ValueOfName(const std::array<NamedValue, N> &table, QByteArrayView name)
{
    for (const NamedValue &entry : table)
        if (SameName(name, QByteArrayView(entry.Name)))
            return entry.Value;
    return std::nullopt;
}

template<size_t N>
const char *NameOfValue(const std::array<NamedValue, N> &table, std::uint32_t value)
{
    for (const NamedValue &entry : table)
        if (entry.Value == value)
            return entry.Name;
    return nullptr;
}

// ---- Writing. Every writer below has a reader further down; the two change together. ----

class Writer {
public:
    QByteArray Out;

    void Byte(std::uint8_t b) { Out.append(char(b)); }
    void Int32(std::int32_t v)
    {
        const auto u = std::uint32_t(v);
        const char bytes[4] = {char(u & 0xFF), char((u >> 8) & 0xFF), char((u >> 16) & 0xFF), char((u >> 24) & 0xFF)};
        Out.append(bytes, 4);
    }
    void Short(QByteArrayView s) // a length byte and the characters; at most 255
    {
        const qsizetype len = std::min<qsizetype>(s.size(), ShortStringMax);
        Byte(std::uint8_t(len));
        Out.append(s.data(), len);
    }
    void Counted(QByteArrayView s) // int32 N = L + 1, then the short string
    {
        const qsizetype len = std::min<qsizetype>(s.size(), ShortStringMax);
        Int32(std::int32_t(len + 1));
        Short(s.first(len));
    }

    void Name(const char *property) { Short(QByteArrayView(property)); }
    void IntValue(std::int32_t v)
    {
        if (v >= -128 && v <= 127) {
            Byte(vaInt8);
            Byte(std::uint8_t(std::int8_t(v)));
        } else if (v >= -32768 && v <= 32767) {
            Byte(vaInt16);
            const auto u = std::uint16_t(std::int16_t(v));
            Byte(std::uint8_t(u & 0xFF));
            Byte(std::uint8_t(u >> 8));
        } else {
            Byte(vaInt32);
            Int32(v);
        }
    }
    void TextValue(const QByteArray &text)
    {
        if (text.size() <= ShortStringMax) {
            Byte(vaString);
            Short(text);
        } else {
            Byte(vaLString);
            Int32(std::int32_t(text.size()));
            Out.append(text);
        }
    }
    void IdentValue(QByteArrayView ident)
    {
        Byte(vaIdent);
        Short(ident);
    }
    void BoolValue(bool b) { Byte(b ? vaTrue : vaFalse); }
    template<size_t N>
    void NamedOrInt(const std::array<NamedValue, N> &table, std::uint32_t value)
    {
        if (const char *name = NameOfValue(table, value))
            IdentValue(QByteArrayView(name));
        else
            IntValue(std::int32_t(value));
    }

    void IntProperty(const char *name, std::int32_t v)
    {
        Name(name);
        IntValue(v);
    }
};

void WriteCommonHead(Writer &w, const CardObject &o)
{
    if (o.Tag != LinkNone)
        w.IntProperty("Tag", o.Tag);
    w.IntProperty("Left", o.Left);
    w.IntProperty("Top", o.Top);
    w.IntProperty("Width", o.Width);
    w.IntProperty("Height", o.Height);
    if (o.Cursor != crDefault)
        w.IntProperty("Cursor", o.Cursor);
    if (!o.Hint.isEmpty()) {
        w.Name("Hint");
        w.TextValue(o.Hint);
    }
}

void WriteTextProperties(Writer &w, const CardObject &o)
{
    WriteCommonHead(w, o);
    if (!o.AutoSize) {
        w.Name("AutoSize");
        w.BoolValue(false);
    }
    if (!o.Caption.isEmpty()) {
        w.Name("Caption");
        w.TextValue(o.Caption);
    }
    if (!o.ParentColor && o.Color != clWindow) {
        w.Name("Color");
        w.NamedOrInt(ColorNames, o.Color);
    }
    w.Name("Font.Charset");
    w.NamedOrInt(CharsetNames, std::uint32_t(o.Font.Charset));
    w.Name("Font.Color");
    w.NamedOrInt(ColorNames, o.Font.Color);
    w.IntProperty("Font.Height", o.Font.Height);
    if (!o.Font.Name.isEmpty()) {
        w.Name("Font.Name");
        w.TextValue(o.Font.Name);
    }
    if (o.Font.Pitch != FontPitch::Default) {
        w.Name("Font.Pitch");
        w.IdentValue(NameOfValue(PitchNames, std::uint32_t(o.Font.Pitch)));
    }
    w.Name("Font.Style");
    w.Byte(vaSet);
    for (const NamedValue &style : StyleNames)
        if (o.Font.Style & style.Value)
            w.Short(QByteArrayView(style.Name));
    w.Byte(0);
    if (!o.ParentColor) {
        w.Name("ParentColor");
        w.BoolValue(false);
    }
    w.Name("ParentFont");
    w.BoolValue(false);
    w.Name("PopupMenu");
    w.IdentValue(PopupMenuName);
    if (o.Transparent) {
        w.Name("Transparent");
        w.BoolValue(true);
    }
}

void WriteImageProperties(Writer &w, const CardObject &o)
{
    WriteCommonHead(w, o);
    // A stretched picture writes AutoSize false explicitly: readers make every image object
    // auto-sized before they read its record (ReadImageRecordEnd keeps the two together).
    const bool stretched = o.IsStretched();
    if (o.AutoSize || stretched) {
        w.Name("AutoSize");
        w.BoolValue(!stretched);
    }
    if (!o.Picture.isEmpty()) {
        // The picture kind, the bitmap file's size and the bitmap file itself, kept byte for byte.
        w.Name("Picture.Data");
        w.Byte(vaBinary);
        const qsizetype kindLen = qsizetype(std::strlen(BitmapKind));
        w.Int32(std::int32_t(1 + kindLen + 4 + o.Picture.size()));
        w.Short(BitmapKind);
        w.Int32(std::int32_t(o.Picture.size()));
        w.Out.append(o.Picture);
    }
    w.Name("PopupMenu");
    w.IdentValue(PopupMenuName);
    // Stretch follows PopupMenu in the image component's published order.
    if (stretched) {
        w.Name("Stretch");
        w.BoolValue(true);
    }
}

void WriteRecord(Writer &w, const CardObject &o)
{
    w.Out.append("TPF0", 4);
    w.Short(o.IsText() ? QByteArrayView("TLabel") : QByteArrayView("TImage"));
    w.Short({}); // objects carry no component name
    if (o.IsText())
        WriteTextProperties(w, o);
    else
        WriteImageProperties(w, o);
    w.Byte(0); // end of properties
    w.Byte(0); // end of child objects
}

// ---- Reading. ----

struct ReadFailure {
    CardReadError Error;
    qsizetype Offset;
    QByteArray Detail = {};
    bool RanOut = false; // the bytes given ended before the card did
};

class Reader {
public:
    Reader(QByteArrayView data, qsizetype pos, CardReadError endError) : Data(data), Pos(pos), EndError(endError) {}

    QByteArrayView Data;
    qsizetype Pos;
    // What running out of data means here: a malformed header, or a record cut short.
    CardReadError EndError;
    // The pixels the pictures still to be read may have together.
    std::int64_t PicturePixelsLeft = INT64_MAX;
    // Whether the data's end is where the bytes given end (not the end of a block within them).
    bool EndOfBytesGiven = false;

    [[noreturn]] void Fail(CardReadError error, qsizetype at, QByteArray detail = {}) const
    {
        throw ReadFailure{error, at, std::move(detail)};
    }

    QByteArrayView Take(qsizetype n)
    {
        if (n < 0 || n > Data.size() - Pos)
            throw ReadFailure{EndError, Pos, {}, EndOfBytesGiven && n >= 0};
        const QByteArrayView out = Data.sliced(Pos, n);
        Pos += n;
        return out;
    }
    std::uint8_t Byte() { return std::uint8_t(Take(1)[0]); }
    std::int32_t Int32()
    {
        const QByteArrayView b = Take(4);
        const std::uint32_t u = std::uint32_t(std::uint8_t(b[0])) | std::uint32_t(std::uint8_t(b[1])) << 8 |
            std::uint32_t(std::uint8_t(b[2])) << 16 | std::uint32_t(std::uint8_t(b[3])) << 24;
        return std::int32_t(u);
    }
    QByteArrayView Short()
    {
        const std::uint8_t len = Byte();
        return Take(len);
    }
};

// Header fields: a counted string whose N agrees with its length byte. N larger than L + 1 (up
// to the 256 bytes a short string can fill) is read whole and its first L characters used.
QByteArray ReadCounted(Reader &r)
{
    const qsizetype start = r.Pos;
    const std::int32_t n = r.Int32();
    if (n < 1 || n > ShortStringMax + 1)
        r.Fail(CardReadError::NotACard, start);
    const QByteArrayView bytes = r.Take(n);
    const qsizetype len = std::uint8_t(bytes[0]);
    if (len + 1 > n)
        r.Fail(CardReadError::NotACard, start);
    return bytes.sliced(1, len).toByteArray();
}

// The value readers of the record. A value of the wrong kind stops at its tag.
std::int32_t ReadIntValue(Reader &r)
{
    const qsizetype at = r.Pos;
    switch (r.Byte()) {
    case vaInt8: return std::int8_t(r.Byte());
    case vaInt16: {
        const std::uint8_t lo = r.Byte();
        const std::uint8_t hi = r.Byte();
        return std::int16_t(std::uint16_t(lo | hi << 8));
    }
    case vaInt32: return r.Int32();
    default: r.Fail(CardReadError::InvalidPropertyValue, at);
    }
}

// A value that may be an integer or a name from the table.
template<size_t N>
std::uint32_t ReadNamedOrInt(Reader &r, const std::array<NamedValue, N> &table)
{
    const qsizetype at = r.Pos;
    const std::uint8_t tag = r.Byte();
    if (tag == vaIdent) {
        const auto value = ValueOfName(table, r.Short());
        if (!value)
            r.Fail(CardReadError::InvalidPropertyValue, at);
        return *value;
    }
    r.Pos = at;
    return std::uint32_t(ReadIntValue(r));
}

QByteArray ReadTextValue(Reader &r)
{
    const qsizetype at = r.Pos;
    switch (r.Byte()) {
    case vaString: return r.Short().toByteArray();
    case vaLString: {
        const std::int32_t len = r.Int32();
        if (len < 0)
            r.Fail(CardReadError::InvalidPropertyValue, at);
        return r.Take(len).toByteArray();
    }
    default: r.Fail(CardReadError::InvalidPropertyValue, at);
    }
}

QByteArrayView ReadIdentValue(Reader &r)
{
    const qsizetype at = r.Pos;
    if (r.Byte() != vaIdent)
        r.Fail(CardReadError::InvalidPropertyValue, at);
    return r.Short();
}

bool ReadBoolValue(Reader &r)
{
    const qsizetype at = r.Pos;
    switch (r.Byte()) {
    case vaFalse: return false;
    case vaTrue: return true;
    default: r.Fail(CardReadError::InvalidPropertyValue, at);
    }
}

std::uint8_t ReadStyleSet(Reader &r)
{
    const qsizetype at = r.Pos;
    if (r.Byte() != vaSet)
        r.Fail(CardReadError::InvalidPropertyValue, at);
    std::uint8_t style = 0;
    for (;;) {
        const qsizetype itemAt = r.Pos;
        const QByteArrayView name = r.Short();
        if (name.isEmpty())
            return style;
        const auto bit = ValueOfName(StyleNames, name);
        if (!bit)
            r.Fail(CardReadError::InvalidPropertyValue, itemAt);
        style |= std::uint8_t(*bit);
    }
}

// Picture.Data: a byte block holding the picture kind, then for a bitmap its file's size and the
// file. Anything but a bitmap that passes the structure check is not something a card writer
// produces. The bitmap is kept as bytes; it is decoded when the object is first painted.
void ReadPictureData(Reader &r, CardObject &o)
{
    const qsizetype at = r.Pos;
    if (r.Byte() != vaBinary)
        r.Fail(CardReadError::InvalidPropertyValue, at);
    const std::int32_t blockLen = r.Int32();
    if (blockLen < 0)
        r.Fail(CardReadError::InvalidPropertyValue, at);
    const qsizetype blockStart = r.Pos;
    Reader block(r.Take(blockLen), 0, CardReadError::NotACard);
    try {
        const QByteArrayView kind = block.Short();
        if (!SameName(kind, QByteArrayView(BitmapKind)))
            block.Fail(CardReadError::NotACard, 0);
        const std::int32_t size = block.Int32();
        const qsizetype bitmapAt = block.Pos;
        const QByteArrayView bitmap = block.Take(size);
        const BitmapCheck check = CheckBitmap(bitmap);
        if (check.Problem == BitmapProblem::TooLarge)
            block.Fail(
                CardReadError::PictureTooLarge, bitmapAt,
                FromQString(QCoreApplication::translate("CardFile", "A picture of %1 x %2 pixels in %3 bytes is %4.")
                                .arg(check.Width)
                                .arg(check.Height)
                                .arg(bitmap.size())
                                .arg(BitmapReasonText(check.Reason))));
        if (!check.Ok())
            block.Fail(CardReadError::NotACard, bitmapAt);
        const std::int64_t pixels = std::int64_t(check.Width) * check.Height;
        if (pixels > r.PicturePixelsLeft)
            block.Fail(CardReadError::PictureTooLarge, bitmapAt,
                       FromQString(QCoreApplication::translate("CardFile",
                                                               "Its pictures have more pixels together than "
                                                               "can be shown here (a picture of %1 x %2 "
                                                               "pixels is one too many).")
                                       .arg(check.Width)
                                       .arg(check.Height)));
        r.PicturePixelsLeft -= pixels;
        o.SetPictureBytes(bitmap.toByteArray());
    } catch (const ReadFailure &failure) {
        throw ReadFailure{failure.Error, blockStart + failure.Offset, failure.Detail};
    }
}

// The property's name is a literal: its length is known without counting.
template<size_t N>
bool Is(QByteArrayView name, const char (&property)[N])
{
    return SameName(name, QByteArrayView(property, qsizetype(N - 1)));
}

// The properties both kinds share; false when `name` is none of them.
bool ReadCommonProperty(Reader &r, QByteArrayView name, CardObject &o)
{
    if (Is(name, "Tag"))
        o.Tag = ReadIntValue(r);
    else if (Is(name, "Left"))
        o.Left = ReadIntValue(r);
    else if (Is(name, "Top"))
        o.Top = ReadIntValue(r);
    else if (Is(name, "Width"))
        o.Width = ReadIntValue(r);
    else if (Is(name, "Height"))
        o.Height = ReadIntValue(r);
    else if (Is(name, "Cursor"))
        o.Cursor = std::int32_t(ReadNamedOrInt(r, CursorNames));
    else if (Is(name, "Hint"))
        o.Hint = ReadTextValue(r);
    else if (Is(name, "AutoSize"))
        o.AutoSize = ReadBoolValue(r); // for an image object, see ReadImageRecordEnd
    else if (Is(name, "PopupMenu"))
        ReadIdentValue(r); // every object carries the one object menu already
    else
        return false;
    return true;
}

// Properties the two controls have and this program never writes: every object keeps the
// control's default for them (left alignment, no word wrap, visible, enabled, pictures not
// centred). A record from another writer may carry them; the reader takes a value
// of the property's kind and does not follow it. A value of another kind is an invalid property
// value; a name in neither table of its object kind is a property that does not exist.
enum class IgnoredValue { Boolean, Enumeration, Cursor, ComponentName };

constexpr const char *AlignNames[] = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"};
constexpr const char *AlignmentNames[] = {"taLeftJustify", "taRightJustify", "taCenter"};
constexpr const char *DragModeNames[] = {"dmManual", "dmAutomatic"};
constexpr const char *LayoutNames[] = {"tlTop", "tlCenter", "tlBottom"};

struct IgnoredProperty {
    const char *Name;
    bool Text;  // a property of the text object's control (a label)
    bool Image; // a property of the image object's control (a picture)
    IgnoredValue Value;
    std::span<const char *const> Names = {}; // the identifiers of an enumeration
};

constexpr IgnoredProperty IgnoredProperties[] = {
    {"Align", true, true, IgnoredValue::Enumeration, AlignNames},
    {"Alignment", true, false, IgnoredValue::Enumeration, AlignmentNames},
    {"Center", false, true, IgnoredValue::Boolean},
    {"DragCursor", true, true, IgnoredValue::Cursor},
    {"DragMode", true, true, IgnoredValue::Enumeration, DragModeNames},
    {"Enabled", true, true, IgnoredValue::Boolean},
    {"FocusControl", true, false, IgnoredValue::ComponentName},
    {"IncrementalDisplay", false, true, IgnoredValue::Boolean},
    {"Layout", true, false, IgnoredValue::Enumeration, LayoutNames},
    {"ParentShowHint", true, true, IgnoredValue::Boolean},
    {"Proportional", false, true, IgnoredValue::Boolean},
    {"ShowAccelChar", true, false, IgnoredValue::Boolean},
    {"ShowHint", true, true, IgnoredValue::Boolean},
    {"Transparent", false, true, IgnoredValue::Boolean}, // a text object's own Transparent is read
    {"Visible", true, true, IgnoredValue::Boolean},
    {"WordWrap", true, false, IgnoredValue::Boolean},
};

// Reads and drops the value of an ignored property; false when `name` is none of them for the
// object's kind.
bool SkipIgnoredProperty(Reader &r, QByteArrayView name, const CardObject &o)
{
    for (const IgnoredProperty &p : IgnoredProperties) {
        if (!(o.IsText() ? p.Text : p.Image) || !SameName(name, QByteArrayView(p.Name)))
            continue;
        const qsizetype at = r.Pos;
        switch (p.Value) {
        case IgnoredValue::Boolean: ReadBoolValue(r); break;
        case IgnoredValue::Enumeration: {
            const QByteArrayView ident = ReadIdentValue(r);
            bool known = false;
            for (const char *item : p.Names)
                known |= SameName(ident, QByteArrayView(item));
            if (!known)
                r.Fail(CardReadError::InvalidPropertyValue, at);
            break;
        }
        case IgnoredValue::Cursor: ReadNamedOrInt(r, CursorNames); break;
        case IgnoredValue::ComponentName: ReadIdentValue(r); break;
        }
        return true;
    }
    return false;
}

struct TextReadState {
    bool ColorRead = false;
};

bool ReadTextProperty(Reader &r, QByteArrayView name, CardObject &o, ColorValue surface, TextReadState &state)
{
    if (ReadCommonProperty(r, name, o))
        return true;
    if (Is(name, "Caption")) {
        o.Caption = ReadTextValue(r);
    } else if (Is(name, "Color")) {
        // Setting a colour other than the one shown lets the object stop following the surface.
        const ColorValue c = ReadNamedOrInt(r, ColorNames);
        if (c != o.EffectiveColor(surface))
            o.ParentColor = false;
        o.Color = c;
        state.ColorRead = true;
    } else if (Is(name, "Font.Charset")) {
        const qsizetype at = r.Pos;
        const std::uint32_t cs = ReadNamedOrInt(r, CharsetNames);
        if (cs > 255)
            r.Fail(CardReadError::InvalidPropertyValue, at);
        o.Font.Charset = std::int32_t(cs);
    } else if (Is(name, "Font.Color")) {
        o.Font.Color = ReadNamedOrInt(r, ColorNames);
    } else if (Is(name, "Font.Height")) {
        o.Font.Height = ReadIntValue(r);
    } else if (Is(name, "Font.Name")) {
        o.Font.Name = ReadTextValue(r);
    } else if (Is(name, "Font.Pitch")) {
        const qsizetype at = r.Pos;
        const auto pitch = ValueOfName(PitchNames, ReadIdentValue(r));
        if (!pitch)
            r.Fail(CardReadError::InvalidPropertyValue, at);
        o.Font.Pitch = FontPitch(*pitch);
    } else if (Is(name, "Font.Style")) {
        o.Font.Style = ReadStyleSet(r);
    } else if (Is(name, "ParentColor")) {
        o.ParentColor = ReadBoolValue(r);
    } else if (Is(name, "ParentFont")) {
        // The font always belongs to the object; the flag is read and not followed.
        ReadBoolValue(r);
    } else if (Is(name, "Transparent")) {
        o.Transparent = ReadBoolValue(r);
    } else {
        return false;
    }
    return true;
}

bool ReadImageProperty(Reader &r, QByteArrayView name, CardObject &o)
{
    if (ReadCommonProperty(r, name, o))
        return true;
    if (Is(name, "Picture.Data")) {
        ReadPictureData(r, o);
        return true;
    }
    if (Is(name, "Stretch")) {
        o.Stretch = ReadBoolValue(r);
        return true;
    }
    return false;
}

// A picture is shown scaled to the object's size only when it is stretched and not auto-sized
// (as WriteImageProperties writes it); any other image object takes its picture's size, so a
// picture is never clipped or padded.
void ReadImageRecordEnd(CardObject &o)
{
    if (o.Stretch && !o.AutoSize && o.Width >= 1 && o.Height >= 1 && !o.Picture.isEmpty())
        return;
    o.Stretch = false;
    o.AutoSize = true;
    if (const BitmapCheck picture = CheckBitmap(o.Picture); picture.Ok()) {
        o.Width = picture.Width;
        o.Height = picture.Height;
    }
}

void ReadRecord(Reader &r, CardObject &o, ColorValue surface)
{
    const qsizetype start = r.Pos;
    if (r.Take(4) != QByteArrayView("TPF0", 4))
        r.Fail(CardReadError::InvalidStreamFormat, start);
    r.Short(); // class name: the kind number has already chosen the object kind
    r.Short(); // object name, always empty

    // The writer leaves out a font name and pitch that have the format's default; start from
    // those defaults so that what was written is what comes back.
    TextReadState state;
    if (o.IsText()) {
        o.Font.Pitch = FontPitch::Default;
        o.Font.Name.clear();
    }
    for (;;) {
        const qsizetype nameAt = r.Pos;
        const QByteArrayView name = r.Short();
        if (name.isEmpty())
            break;
        const bool known =
            (o.IsText() ? ReadTextProperty(r, name, o, surface, state) : ReadImageProperty(r, name, o)) ||
            SkipIgnoredProperty(r, name, o);
        if (!known)
            r.Fail(CardReadError::PropertyDoesNotExist, nameAt);
    }
    // The writer leaves out a colour of clWindow when the object does not follow the surface.
    if (o.IsText() && !o.ParentColor && !state.ColorRead)
        o.Color = clWindow;
    if (o.IsImage())
        ReadImageRecordEnd(o);

    const qsizetype childrenAt = r.Pos;
    if (r.Byte() != 0)
        r.Fail(CardReadError::InvalidStreamFormat, childrenAt); // objects have no children
}

} // namespace

QByteArray CardReadErrorText(CardReadError error)
{
    switch (error) {
    case CardReadError::None: return {};
    case CardReadError::NotACard:
    case CardReadError::PictureTooLarge:
        if (const auto message = ComposeAppMessage(7, {}))
            return message->Text;
        return FromQString(QCoreApplication::translate("CardFile", "Not a valid OQCard."));
    case CardReadError::InvalidStreamFormat:
        return FromQString(QCoreApplication::translate("CardFile", "Invalid stream format"));
    case CardReadError::PropertyDoesNotExist:
        return FromQString(QCoreApplication::translate("CardFile", "Property does not exist"));
    case CardReadError::InvalidPropertyValue:
        return FromQString(QCoreApplication::translate("CardFile", "Invalid property value"));
    case CardReadError::StreamReadError:
        return FromQString(QCoreApplication::translate("CardFile", "Stream read error"));
    }
    return {};
}

QByteArray WriteObjectRecord(const CardObject &object)
{
    Writer w;
    WriteRecord(w, object);
    return w.Out;
}

QByteArray WriteCard(const CardModel &card, const CardNames &names, std::int32_t cardsViewed)
{
    Writer w;
    // One allocation for the whole file: the pictures make up most of it, and growing the buffer
    // step by step would copy them over and over.
    const std::vector<int> layers = card.LayerOrder(PanelId::Card);
    qsizetype estimate = 1024;
    for (const int index : layers) {
        const CardObject &o = card.Object(index);
        estimate += 320 + o.Caption.size() + o.Hint.size() + o.Font.Name.size() + o.Picture.size();
    }
    w.Out.reserve(estimate);
    w.Counted(CardSignature);
    w.Counted(ScrambleString(ReservedStrings[0]));
    w.Counted(ScrambleString(ReservedStrings[1]));
    w.Counted(ScrambleString(ReservedStrings[2]));
    w.Int32(cardsViewed);
    w.Counted(ScrambleString(ReservedStrings[3]));
    w.Counted(CutShort(names.FName));
    w.Counted(CutShort(names.LName));
    w.Counted(CutShort(names.Affil));
    w.Counted(ScrambleString(CutShort(card.CardPassword)));
    w.Int32(card.Width);
    w.Int32(card.Height);
    w.Int32(std::int32_t(card.Color));
    w.Int32(std::int32_t(layers.size()));
    for (const int index : layers) {
        const CardObject &o = card.Object(index);
        w.Int32(std::int32_t(o.Kind));
        WriteRecord(w, o);
    }
    return w.Out;
}

CardReadError ReadObjectRecord(QByteArrayView data, qsizetype &offset, CardObject &object, ColorValue surface)
{
    Reader r(data, offset, CardReadError::StreamReadError);
    try {
        ReadRecord(r, object, surface);
    } catch (const ReadFailure &failure) {
        offset = failure.Offset;
        return failure.Error;
    }
    offset = r.Pos;
    return CardReadError::None;
}

std::optional<CardVersion> CardSignatureOf(QByteArrayView firstBytes)
{
    Reader r(firstBytes, 0, CardReadError::NotACard);
    try {
        const QByteArray signature = ReadCounted(r);
        if (signature == CardSignature)
            return CardVersion::Current;
        if (signature == OldCardSignature)
            return CardVersion::Old;
    } catch (const ReadFailure &) {}
    return std::nullopt;
}

QString CardFileTooLargeText(qint64 fileSize, qint64 maxBytes)
{
    const QString notACard = QString::fromLatin1(CardReadErrorText(CardReadError::NotACard));
    if (maxBytes >= MaxCardFileBytes)
        return QCoreApplication::translate("CardFile",
                                           "%1 It is %2 bytes, larger than any card can be (%3 bytes at most).")
            .arg(notACard)
            .arg(fileSize)
            .arg(MaxCardFileBytes);
    return QCoreApplication::translate("CardFile", "It is %1 bytes, more than the %2 bytes read here.")
        .arg(fileSize)
        .arg(maxBytes);
}

QString CardOutOfMemoryText(qint64 fileSize)
{
    return QCoreApplication::translate("CardFile", "There is not enough memory to read this card of %1 bytes.")
        .arg(fileSize);
}

namespace {
CardFileLoad LoadCardFileOrThrow(const QString &path, const CardReadContext &context, qint64 maxBytes);
} // namespace

CardFileLoad LoadCardFile(const QString &path, const CardReadContext &context, qint64 maxBytes)
{
    try {
        return LoadCardFileOrThrow(path, context, std::min(maxBytes, qint64(MaxCardFileBytes)));
    } catch (const std::bad_alloc &) {
        CardFileLoad load;
        load.Outcome = CardFileOutcome::TooLarge;
        load.FileSize = QFileInfo(path).size();
        load.Message = path + QStringLiteral(": ") + CardOutOfMemoryText(load.FileSize);
        return load;
    }
}

namespace {

CardFileLoad LoadCardFileOrThrow(const QString &path, const CardReadContext &context, qint64 maxBytes)
{
    CardFileLoad load;
    const auto fail = [&](CardFileOutcome outcome, const QString &text, bool saysMore = true) {
        load.Outcome = outcome;
        load.Message = path + QStringLiteral(": ") + text;
        load.Detail = saysMore ? text : QString();
        return load;
    };
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return fail(CardFileOutcome::NoFile, QCoreApplication::translate("CardFile", "No such file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(CardFileOutcome::CannotOpen, file.errorString());
    load.FileSize = file.size();

    const QByteArray notACard = CardReadErrorText(CardReadError::NotACard);
    const QByteArray head = file.read(CardSignatureBytes);
    if (file.error() != QFileDevice::NoError)
        return fail(CardFileOutcome::CannotOpen, file.errorString());
    if (!CardSignatureOf(head)) {
        load.Read.Error = CardReadError::NotACard;
        return fail(CardFileOutcome::NotACard, QString::fromLatin1(notACard), false);
    }
    if (load.FileSize > maxBytes)
        return fail(CardFileOutcome::TooLarge, CardFileTooLargeText(load.FileSize, maxBytes));

    // One allocation of the size the file has and one read into it.
    QByteArray bytes(qsizetype(load.FileSize), Qt::Uninitialized);
    std::memcpy(bytes.data(), head.constData(), size_t(std::min(head.size(), bytes.size())));
    const qint64 rest = load.FileSize - head.size();
    if (rest > 0 && file.read(bytes.data() + head.size(), rest) != rest)
        return fail(CardFileOutcome::CannotOpen,
                    file.error() != QFileDevice::NoError
                        ? file.errorString()
                        : QCoreApplication::translate("CardFile", "the file ended early"));
    file.close();

    load.Read = ReadCard(bytes, context);
    if (load.Read.Ok) {
        load.Outcome = CardFileOutcome::Loaded;
        return load;
    }
    QString text = ToQString(load.Read.ErrorText()); // the code page the texts are kept in
    switch (load.Read.Error) {
    case CardReadError::NotACard: return fail(CardFileOutcome::NotACard, text, !load.Read.ErrorDetail.isEmpty());
    case CardReadError::PictureTooLarge: return fail(CardFileOutcome::TooLarge, text);
    default:
        return fail(CardFileOutcome::RecordError,
                    QCoreApplication::translate("CardFile", "%1 (at byte %2)").arg(text).arg(load.Read.Offset));
    }
}

} // namespace

CardReadResult ReadCard(QByteArrayView fileBytes, const CardReadContext &context)
{
    CardReadResult result;
    result.Card = CardModel(context.BaseIndex);
    CardModel &card = result.Card;

    Reader r(fileBytes, 0, CardReadError::NotACard);
    r.PicturePixelsLeft = context.PicturePixels;
    r.EndOfBytesGiven = true;
    try {
        const QByteArray signature = ReadCounted(r);
        if (signature == CardSignature)
            result.Version = CardVersion::Current;
        else if (signature == OldCardSignature)
            result.Version = CardVersion::Old;
        else
            r.Fail(CardReadError::NotACard, 0);

        if (result.Version == CardVersion::Current) {
            // The reserved strings say nothing about the card; the counter is kept for callers
            // that write the file back as it was.
            ReadCounted(r);
            ReadCounted(r);
            ReadCounted(r);
            result.CardsViewed = r.Int32();
            ReadCounted(r);
        }
        result.Names.FName = ReadCounted(r);
        result.Names.LName = ReadCounted(r);
        result.Names.Affil = ReadCounted(r);
        const QByteArray password = ReadCounted(r);
        result.Password = result.Version == CardVersion::Current ? UnscrambleString(password) : password;
        card.CardPassword = result.Password;

        card.Width = r.Int32();
        card.Height = r.Int32();
        card.Color = ColorValue(r.Int32());
        const qsizetype countAt = r.Pos;
        const std::int32_t count = r.Int32();
        if (count < 0 || count > CardModel::MaxObjects)
            r.Fail(CardReadError::NotACard, countAt);

        // From here on the data belongs to the object records. Text objects are sized once all
        // of them are read: the measure is set only then, so the factory does not size each
        // empty caption first.
        r.EndError = CardReadError::StreamReadError;
        for (std::int32_t i = 0; i < count; ++i) {
            const qsizetype kindAt = r.Pos;
            const std::int32_t kind = r.Int32();
            int index = 0;
            if (kind == std::int32_t(ObjectKind::Text))
                index = card.CreateLabel(0, 0, PanelId::Card, {}, context.DefaultFont);
            else if (kind == std::int32_t(ObjectKind::Image))
                index = card.CreateImage(0, 0, PanelId::Card, context.DefaultPicture);
            else
                r.Fail(CardReadError::NotACard, kindAt);
            ReadRecord(r, card.Object(index), card.Color);
        }
        // Bytes after the last record are not looked at.
    } catch (const ReadFailure &failure) {
        CardReadResult failed;
        failed.Error = failure.Error;
        failed.Offset = failure.Offset;
        failed.ErrorDetail = failure.Detail;
        failed.RanOut = failure.RanOut;
        failed.Version = result.Version;
        failed.Card = CardModel(context.BaseIndex);
        failed.Card.Measure = context.Measure;
        return failed;
    }

    card.Measure = context.Measure;
    for (int slot = 1; slot <= card.ObjectCount(); ++slot)
        card.AutoSizeObject(card.Layers()[size_t(slot)]);
    result.Ok = true;
    return result;
}

} // namespace oq
