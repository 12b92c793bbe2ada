#include "card/FontCache.h"

#include "card/CardFont.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHashFunctions>

namespace oq {

FontCache::FontCache() = default;
FontCache::~FontCache() = default;

std::size_t FontCache::KeyHash::operator()(const Key &key) const
{
    return qHashMulti(0, key.Name, key.Height, key.Charset, int(key.Pitch), key.Style);
}

std::size_t FontCache::FaceKeyHash::operator()(const FaceKey &key) const
{
    return qHashMulti(0, key.Name, key.Fixed, key.BoldItalic);
}

const FontCache::Face &FontCache::FaceOf(const FontSpec &spec)
{
    FaceKey key{spec.Name, spec.Pitch == FontPitch::Fixed, std::uint8_t(spec.Style & (fsBold | fsItalic))};
    const auto found = Faces.find(key);
    if (found != Faces.end())
        return found->second;
    if (Faces.size() >= Limit)
        Faces.clear();
    const QByteArray hintKey = QByteArray(key.Fixed ? "F" : "V") + char('0' + key.BoldItalic) + ':' + key.Name;
    // The face's one font, at the size its cell ratio is measured at.
    FontSpec at100 = spec;
    at100.Height = -100;
    QFont font = FontFromSpec(at100, 0.0);
    // Only the face's own engine is wanted: without merging, Qt makes no engine of fallback
    // faces around it, whose list (a sort of every installed font by fontconfig) cost more than
    // the match of the face itself. Characters the face lacks are left to Qt's own drawing with
    // the card's QFont, which merges as ever.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    Face face;
    // Asked for the family an earlier run's match ended in, Qt matches the same face without
    // first sorting every font into a list of fallbacks for a name the machine lacks.
    const FaceHints::Match *hint = HintStore ? HintStore->Find(hintKey) : nullptr;
    if (hint) {
        QFont direct = font;
        direct.setFamilies({hint->Family});
        face.Raw = QRawFont::fromFont(direct);
        if (FaceHints::Confirms(*hint, face.Raw)) {
            font = direct;
        } else {
            HintStore->Forget(hintKey);
            hint = nullptr;
        }
    }
    if (!hint)
        face.Raw = QRawFont::fromFont(font);
    if (face.Raw.isValid()) {
        // As QFontMetricsF::height() of the font: the engine's ascent and descent.
        const qreal height = face.Raw.ascent() + face.Raw.descent();
        face.Ratio = height > 0 ? 100.0 / height : 0.8;
        // A bitmap face has sizes of its own to match; only an outline face scales.
        const QFontInfo info(font);
        if (!QFontDatabase::isScalable(info.family(), info.styleName()))
            face.Raw = QRawFont();
    } else {
        face.Ratio = CellRatio(spec);
    }
    if (HintStore && !hint && face.Raw.isValid())
        HintStore->Remember(hintKey, face.Raw);
    return Faces.emplace(std::move(key), std::move(face)).first->second;
}

double FontCache::Ratio(const FontSpec &spec)
{
    return FaceOf(spec).Ratio;
}

const FontCache::Entry &FontCache::Get(const FontSpec &spec)
{
    if (!On) {
        Scratch = std::make_unique<Entry>(Entry{FontFromSpec(spec), QRawFont()});
        return *Scratch;
    }
    Key key{spec.Name, spec.Height, spec.Charset, spec.Pitch, spec.Style};
    const auto found = Entries.find(key);
    if (found != Entries.end())
        return found->second;
    // Clearing ends every reference into the map, so it comes before the new entry is added and
    // returned.
    if (Entries.size() >= Limit)
        Entries.clear();
    const Face &face = FaceOf(spec);
    const QFont font = FontFromSpec(spec, spec.Height >= 0 ? face.Ratio : 0.0);
    QRawFont raw;
    if (face.Raw.isValid() && font.pixelSize() >= MatchedBelow) {
        raw = face.Raw;
        // The copy shares the face's data until it is resized; setPixelSize then detaches it, and
        // the face stays at 100 pixels for the next size.
        raw.setPixelSize(font.pixelSize());
    }
    return Entries.emplace(std::move(key), Entry{font, raw}).first->second;
}

void FontCache::Clear()
{
    Entries.clear();
    Scratch.reset();
}

void FontCache::Reset()
{
    Clear();
    Faces.clear();
}

void FontCache::UseHints(std::unique_ptr<FaceHints> hints)
{
    HintStore = std::move(hints);
}

void FontCache::SetEnabled(bool enabled)
{
    On = enabled;
    Clear();
}

FontCache &CardFonts()
{
    static FontCache cache;
    // The static initialiser runs once, so the routine is registered on the first call only.
    static const bool released = [] {
        // Fonts must not outlive the application object that made them.
        qAddPostRoutine([] { CardFonts().Reset(); });
        return true;
    }();
    (void)released;
    return cache;
}

} // namespace oq
