#pragma once
// The one card the main window holds: its surface, its text and image objects in creation order,
// the layer list, the trash, the file it belongs to and its password. The filing names live in the
// registry store (TOQCreg); the forms only show and forward what this model says.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace oq {

// Colour values: red, green, blue in the three low bytes (red lowest); the top bit names a
// system colour (0x80000000 + its number).
using ColorValue = std::uint32_t;
constexpr ColorValue clBlack = 0x00000000;
constexpr ColorValue clWhite = 0x00FFFFFF;
constexpr ColorValue clBlue = 0x00FF0000;
constexpr ColorValue clBtnFace = 0x8000000F;
constexpr ColorValue clWindowText = 0x80000008;

// Font styles as a set of bits, in the order the card files list them.
enum FontStyleBit : std::uint8_t {
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8,
};

// Font pitch as stored in card files.
enum class FontPitch : std::uint8_t { Default = 0, Variable = 1, Fixed = 2 };

constexpr int ANSI_CHARSET = 0;
constexpr int DEFAULT_CHARSET = 1;

struct FontSpec {
    QByteArray Name = "Arial";
    // Negative: character height in pixels; positive: cell height (character plus internal leading).
    std::int32_t Height = -13;
    std::int32_t Charset = ANSI_CHARSET;
    ColorValue Color = clBlack;
    FontPitch Pitch = FontPitch::Default;
    std::uint8_t Style = 0;

    bool operator==(const FontSpec &) const = default;
};

enum class ObjectKind : std::uint8_t { Text = 1, Image = 2 };

// Which panel an object lies on.
enum class PanelId : std::uint8_t { Card, Trash };

// Cursor numbers of the screen's cursor table that card objects use.
constexpr int crDefault = 0;
constexpr int crLink = 5;      // hand with raised index finger, over linked objects in Filer mode
constexpr int crImageTool = 6; // arrow with a picture, the image tool

// Link types kept in an object's Tag.
constexpr std::int32_t LinkNone = 0;
constexpr std::int32_t LinkWWW = 1;
constexpr std::int32_t LinkEmail = 2;

// How many card pixels make an inch of the printed card: a card of 394 pixels is 3.5 in wide.
inline constexpr double CardPixelsPerInch = 394.0 / 3.5;

struct CardObject {
    ObjectKind Kind = ObjectKind::Text;
    PanelId Parent = PanelId::Card;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool AutoSize = true;

    // Text objects.
    QByteArray Caption;
    FontSpec Font;
    ColorValue Color = clBtnFace;
    bool ParentColor = true; // while true the object shows and follows the surface colour
    bool Transparent = false;

    // Image objects: the complete bitmap file as read or given, kept byte for byte. Its
    // structure is checked when it is set (CheckBitmap); it is decoded only to be shown.
    QByteArray Picture;

    // The decoded picture, made from Picture the first time it is asked for (painting) and kept;
    // a null image when Picture does not decode. Copies of the object share one decoding.
    const QImage &Image() const;
    // Sets Picture and starts a new decoding for it, shared by the copies made from now on.
    void SetPictureBytes(const QByteArray &bitmapFile);

    // Image objects: the picture holds more pixels than the object shows (print and HiDPI screens
    // want them) and is drawn scaled to Width x Height. Such an object is not auto-sized; the
    // card file says so with the image component's own Stretch and AutoSize properties.
    bool Stretch = false;
    bool IsStretched() const { return IsImage() && Stretch && !AutoSize; }
    // Shows the picture at `width` x `height`: scaled from its pixels when that is not their
    // size, else as an ordinary auto-sized picture. Sizes below one pixel show it at its own.
    void ShowPictureAt(std::int32_t width, std::int32_t height);

    QByteArray Hint; // the link text, "http://...", "https://..." or "mailto:..."; empty without a link
    std::int32_t Tag = LinkNone;
    int Cursor = crDefault;

    bool IsText() const { return Kind == ObjectKind::Text; }
    bool IsImage() const { return Kind == ObjectKind::Image; }
    // The background a text object shows, given the surface colour.
    ColorValue EffectiveColor(ColorValue surface) const { return ParentColor ? surface : Color; }

    // What Image() decoded and the bytes it decoded them from: when Picture has been given other
    // bytes since, the next Image() decodes those.
    struct DecodedPicture {
        QByteArray Bytes;
        QImage Image;
        bool Decoded = false;
        // A stretched picture made smaller for a screen or a bitmap (CardRenderer), kept while
        // it is drawn at that size again.
        QImage Reduced;
    };
    mutable std::shared_ptr<DecodedPicture> PictureCache;
};

// Measures the size an auto-sized text object takes for its caption and font. The card panel
// supplies one built on QFontMetrics; tests may supply their own.
using TextMeasure =
    std::function<void(const QByteArray &caption, const FontSpec &font, std::int32_t &width, std::int32_t &height)>;

// The document: what a card file holds. The editing session around it (selection, undo, the
// modified mark, the copy buffer) is the builder's EditSession; the mode is the window's.
//
// Object indices are dense: the objects occupy BaseIndex() .. BaseIndex() + ObjectCount() - 1 in
// creation order. TextCount, ImageCount and Layers are read under their names and changed only by
// the operations below, which keep the layer list holding each index exactly once.
class CardModel {
public:
    static constexpr int MaxObjects = 200;
    static constexpr int LayerSlots = MaxObjects;
    // Slots 1..n (n = ObjectCount()) hold each object index once, back-most first. Slot 0 is
    // unused so the numbering reads as it does everywhere else.
    using LayerList = std::array<std::int32_t, LayerSlots + 1>;
    // What ClearPanel did to the indices: for each old index (from BaseIndex), its new index, or
    // -1 for a destroyed object.
    using Renumbering = std::vector<int>;

    explicit CardModel(std::int32_t baseIndex = 0);

    std::int32_t BaseIndex() const { return m_baseIndex; }
    std::int32_t TextCount() const { return m_textCount; }
    std::int32_t ImageCount() const { return m_imageCount; }
    const LayerList &Layers() const { return m_layers; }
    int ObjectCount() const { return m_textCount + m_imageCount; }
    bool IsFull() const { return ObjectCount() >= MaxObjects; }

    QString CardFileName;
    QByteArray CardPassword;

    // The card surface: a new card is 3.5 x 2 in at CardPixelsPerInch.
    std::int32_t Width = 394;
    std::int32_t Height = 225;
    ColorValue Color = clWhite;

    bool IsObjectIndex(int index) const { return index >= m_baseIndex && index < m_baseIndex + ObjectCount(); }
    // The object with this index; an index that names no object is a programming error and
    // throws std::out_of_range rather than touching memory that is not an object.
    CardObject &Object(int index);
    const CardObject &Object(int index) const;
    // The object indices of the objects on one panel, back-most first.
    std::vector<int> LayerOrder(PanelId panel) const;
    // The front-most object on the card surface containing the point, or -1.
    int ObjectAt(int x, int y) const;

    // The object factory. Both return the new object's index, on top of the layers, or -1 (and
    // change nothing) when the card already holds MaxObjects objects.
    int CreateLabel(std::int32_t x, std::int32_t y, PanelId panel, const QByteArray &caption, const FontSpec &font);
    int CreateImage(std::int32_t x, std::int32_t y, PanelId panel, const QByteArray &bitmapFile);

    // Destroys the objects on one panel; the layer list keeps the remaining objects in their
    // order under their new indices. Clearing the surface also whitens it and forgets the file
    // name and password; the filing names are the caller's (they live in the registry store).
    Renumbering ClearPanel(PanelId panel);

    // The layer of an object: the last slot holding it, 1 to n; 0 when it is in no slot.
    int FindLayer(int index) const;
    // Moves the object to slot `layer` (1 to n), shifting the objects in between by one; returns
    // the layer it had. Nothing changes when it is there already or either is out of range.
    int MoveToLayer(int index, int layer);

    // Recomputes an auto-sized object's size: a text object from its caption and font, an image
    // object from its picture.
    void AutoSizeObject(int index);
    // Sets an image object's picture from a bitmap file's bytes; returns false (and leaves the
    // object as it was) when the bytes are not a bitmap a card can hold (CheckBitmap).
    bool SetPicture(int index, const QByteArray &bitmapFile);
    // Every object's cursor for the mode: the link cursor over linked objects in Filer mode, the
    // default one otherwise.
    void SetCursorsForMode(bool builder);

    TextMeasure Measure;

private:
    int AppendObject(CardObject &&object);

    std::int32_t m_baseIndex = 0;
    std::int32_t m_textCount = 0;
    std::int32_t m_imageCount = 0;
    LayerList m_layers{};
    std::vector<CardObject> m_objects; // creation order: m_objects[i] has index BaseIndex + i
};

// Decodes a bitmap file; a null image when the bytes do not pass CheckBitmap or do not decode.
QImage DecodeBitmap(const QByteArray &bitmapFile);

} // namespace oq
