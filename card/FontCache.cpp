#include "card/FontCache.h"

#include "card/TextMetrics.h"

#include <QCoreApplication>
#include <QHashFunctions>

namespace oq {

FontCache::FontCache() = default;
FontCache::~FontCache() = default;

std::size_t FontCache::KeyHash::operator()(const Key &key) const
{
    return qHashMulti(0, key.Name, key.Height, key.Charset, int(key.Pitch), key.Style);
}

std::size_t FontCache::RatioKeyHash::operator()(const RatioKey &key) const
{
    return qHashMulti(0, key.Name, key.Fixed, key.BoldItalic);
}

double FontCache::Ratio(const FontSpec &spec)
{
    // Measuring a face takes a font of its own at 100 pixels; one per face, not one per height.
    RatioKey key{spec.Name, spec.Pitch == FontPitch::Fixed, std::uint8_t(spec.Style & (fsBold | fsItalic))};
    const auto found = Ratios.find(key);
    if (found != Ratios.end())
        return found->second;
    if (Ratios.size() >= Limit)
        Ratios.clear();
    const double ratio = CellRatio(spec);
    Ratios.emplace(std::move(key), ratio);
    return ratio;
}

const FontCache::Entry &FontCache::Get(const FontSpec &spec)
{
    if (!On) {
        const QFont font = FontFromSpec(spec);
        Scratch = std::make_unique<Entry>(Entry{font, QFontMetrics(font)});
        return *Scratch;
    }
    Key key{spec.Name, spec.Height, spec.Charset, spec.Pitch, spec.Style};
    const auto found = Entries.find(key);
    if (found != Entries.end())
        return found->second;
    if (Entries.size() >= Limit)
        Entries.clear();
    const QFont font = FontFromSpec(spec, spec.Height >= 0 ? Ratio(spec) : 0.0);
    return Entries.emplace(std::move(key), Entry{font, QFontMetrics(font)}).first->second;
}

void FontCache::Clear()
{
    Entries.clear();
    Scratch.reset();
}

void FontCache::Reset()
{
    Clear();
    Ratios.clear();
}

void FontCache::SetEnabled(bool enabled)
{
    On = enabled;
    Clear();
}

FontCache &CardFonts()
{
    static FontCache cache;
    static const bool released = [] {
        // Fonts must not outlive the application object that made them.
        qAddPostRoutine([] { CardFonts().Reset(); });
        return true;
    }();
    (void)released;
    return cache;
}

} // namespace oq
