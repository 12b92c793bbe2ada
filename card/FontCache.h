#pragma once
// The fonts of the card on show, kept alive while it is. Building a QFont from a card font and
// measuring with it costs a font match each time; a card with a hundred and more distinct fonts
// also pushes its fonts out of Qt's own engine cache, so every repaint would match them all
// again. The cache holds one QFont and its metrics per font spec (face, height, character set,
// pitch and style; the colour is the pen's, not the font's), and for cell heights the ratio of
// character to cell height of each face, which otherwise takes a 100-pixel font of its own for
// every height. Needs a QGuiApplication.

#include "card/CardModel.h"

#include <QFont>
#include <QFontMetrics>

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace oq {

class FontCache {
public:
    struct Entry {
        QFont Font;
        QFontMetrics Metrics;
    };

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
    // cell ratios of the faces met so far stay: they are facts about the faces, not about the
    // card, and measuring a face again would take a font of its own each time.
    void Clear();
    // Forgets the faces' cell ratios too, for when the faces the names stand for change.
    void Reset();
    std::size_t Count() const { return Entries.size(); }

    // Off, nothing is kept: every Get builds its font afresh (for comparisons and benchmarks).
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

    // What a face's cell ratio depends on: the name, a fixed pitch, bold and italic.
    struct RatioKey {
        QByteArray Name;
        bool Fixed;
        std::uint8_t BoldItalic;
        bool operator==(const RatioKey &) const = default;
    };
    struct RatioKeyHash {
        std::size_t operator()(const RatioKey &key) const;
    };

    double Ratio(const FontSpec &spec);

    std::unordered_map<Key, Entry, KeyHash> Entries;
    std::unordered_map<RatioKey, double, RatioKeyHash> Ratios;
    std::unique_ptr<Entry> Scratch; // the one font of a disabled cache
    bool On = true;
};

// The cache the card on show measures and paints with.
FontCache &CardFonts();

} // namespace oq
