#pragma once
// The fonts of the card on show, kept alive while it is. A QFont of a new size costs a match in
// Qt's font database and a fontconfig match of its own for the engine, however often the face
// has been met before; a card with a hundred and more distinct fonts spends most of its loading
// there, and would again on every repaint once its fonts fell out of Qt's engine cache.
//
// So each face (name, pitch, bold and italic) is matched once, as a QFont at 100 pixels, and
// every size of it is derived from that one font engine as a QRawFont (the FreeType face and the
// rendering settings shared, no new match). The face's engine also gives the ratio of character
// to cell height that cell heights are multiplied by. Very small sizes (see MatchedBelow) are
// matched on their own, and so is every size of a face that is no scalable outline font; a
// caption with a character its face lacks is left to Qt's own text drawing. Measuring and painting with the
// raw fonts lay text out as Qt's own QFontMetrics::size and QPainter::drawText do (CaptionSize
// and DrawCaption in TextMetrics), to the pixel. Needs a QGuiApplication.

#include "card/CardModel.h"
#include "card/FaceHints.h"

#include <QFont>
#include <QRawFont>

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace oq {

class FontCache {
public:
    struct Entry {
        QFont Font;
        // The same face and size derived from the face's one engine; invalid where the size is
        // matched on its own (Font is then measured and painted with as it is).
        QRawFont Raw;
    };

    // Character heights below this many pixels are matched on their own, as fontconfig's rules
    // commonly change a face's hinting for small sizes.
    static constexpr int MatchedBelow = 8;

    // More distinct fonts than this (a card has at most 200 objects) and the cache starts over,
    // so that editing one card for long never lets it grow without bound.
    static constexpr std::size_t Limit = 1024;

    FontCache();
    ~FontCache();
    FontCache(const FontCache &) = delete;
    FontCache &operator=(const FontCache &) = delete;

    // The font for a spec and its metrics, built on first use. The reference holds until the
    // next call.
    const Entry &Get(const FontSpec &spec);
    // Forgets every font; the window calls it when the card on show is replaced or cleared. The
    // faces met so far stay: they are facts about the faces, not about the card, and setting a
    // face up again would take a font match each time.
    void Clear();
    // Forgets the faces too, for when the faces the names stand for change.
    void Reset();
    // The ratio of character to cell height of a font's face (as CellRatio gives it).
    double Ratio(const FontSpec &spec);
    std::size_t Count() const { return Entries.size(); }

    // Faces found by earlier runs (FaceHints.h): each face is looked up there before Qt's
    // matching is asked, and the faces Qt matched are remembered there. None by default; the
    // command-line tool's thumbnails and exports, short runs that match every face of a card
    // anew, use them.
    void UseHints(std::unique_ptr<FaceHints> hints);
    FaceHints *Hints() const { return HintStore.get(); }

    // Off, nothing is kept: every Get builds its font afresh with Qt's own matching, measured and
    // painted by Qt's own text drawing (for comparisons and benchmarks).
    void SetEnabled(bool enabled);

private:
    struct Key {
        QByteArray Name;
        std::int32_t Height;
        std::int32_t Charset;
        FontPitch Pitch;
        std::uint8_t Style;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key &key) const;
    };

    // What picks a face: the name, a fixed pitch, bold and italic.
    struct FaceKey {
        QByteArray Name;
        bool Fixed;
        std::uint8_t BoldItalic;
        bool operator==(const FaceKey &) const = default;
    };
    struct FaceKeyHash {
        std::size_t operator()(const FaceKey &key) const;
    };
    struct Face {
        QRawFont Raw; // the face at 100 pixels; invalid when its sizes are matched one by one
        double Ratio = 0.8;
    };

    const Face &FaceOf(const FontSpec &spec);

    std::unordered_map<Key, Entry, KeyHash> Entries;
    std::unordered_map<FaceKey, Face, FaceKeyHash> Faces;
    std::unique_ptr<Entry> Scratch; // the one font of a disabled cache
    std::unique_ptr<FaceHints> HintStore;
    bool On = true;
};

// The cache the card on show measures and paints with.
FontCache &CardFonts();

} // namespace oq
