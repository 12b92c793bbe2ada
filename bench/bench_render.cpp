// Cards with many distinct fonts: loading with every auto-sized text object measured, and a full
// repaint of the card into an image of its size. The benchmark builds its own card (180 text
// objects in about 166 distinct fonts, 20 bitmaps of 200 x 100 at 24 bits); when the shared
// benchmark card ../shared/bench/card200.oqc beside the project (or the file named by OQ_BENCH_CARD) exists, the
// same figures are taken on it too.
//
// Each load starts with the card's fonts forgotten, as the window does when it replaces the card
// (the faces' cell ratios stay, as they do in the program; Qt keeps what its own engine cache
// keeps). The repaints run on a loaded card, as while objects are dragged. The "Uncached"
// variants switch the cache off: every font is built afresh, which is what measuring and
// painting cost without it.

#include "card/CardFile.h"
#include "card/CardPanelWidget.h"
#include "pictures/DefaultImage.h"
#include "card/FontCache.h"
#include "card/TextMetrics.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>

#include "bench/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace oq;
using oq::bench::Bitmap24;

constexpr int TextObjects = 180;
constexpr int ImageObjects = 20;
constexpr int DistinctFonts = 166;

// Font number k of the card: ten faces (some installed, most matched to a substitute) in ten
// heights, three of them cell heights, with styles, three character sets and three pitches.
// Numbers 0 to 165 are all different specs (face, height and whether bold tell them apart).
FontSpec BenchFont(int k)
{
    static const char *const Faces[] = {"Arial",   "Times New Roman", "Courier New",   "Verdana",       "Tahoma",
                                        "Georgia", "Garamond",        "Comic Sans MS", "MS Sans Serif", "Arial Narrow"};
    static const std::int32_t Heights[] = {-8, 10, -11, -29, -19, -24, 12, -13, -36, -16};
    FontSpec font;
    font.Name = Faces[k % 10];
    font.Height = Heights[(k / 10 + k) % 10];
    font.Style = std::uint8_t((k >= 100 ? fsBold : 0) | (k % 4 == 1 ? fsItalic : 0) | (k % 3 == 2 ? fsUnderline : 0) |
                              (k % 11 == 3 ? fsStrikeOut : 0));
    font.Charset = k % 3 == 0 ? 0 : k % 3 == 1 ? 1 : 238;
    font.Pitch = k % 5 == 0 ? FontPitch::Fixed : k % 5 == 1 ? FontPitch::Variable : FontPitch::Default;
    font.Color = std::uint32_t(k * 0x050301) & 0xFFFFFF;
    return font;
}

// Captions of 1 to 60 characters, every tenth of 270 to about 400, some over several lines, with
// quotes and accents.
QByteArray BenchCaption(int i)
{
    static const char *const Words[] = {"Managing",
                                        "Director",
                                        "Stra\xDF"
                                        "e",
                                        "S\xE3o",
                                        "Paulo",
                                        "\"Quality\"",
                                        "na\xEFve",
                                        "Tel.",
                                        "e-mail",
                                        "\xABsmall\xBB",
                                        "Printing",
                                        "&Sales",
                                        "it's",
                                        "Se\xF1or",
                                        "Office"};
    const int length = i % 10 == 5 ? 270 + (i * 13) % 120 : 1 + (i * 7) % 60;
    QByteArray caption;
    for (int w = 0; caption.size() < length; ++w) {
        if (w > 0)
            caption += (w % 9 == 0 && i % 3 == 0) ? "\r\n" : " ";
        caption += Words[(i + w * 5) % 16];
    }
    return caption.left(length);
}

CardModel ManyFontsCard()
{
    CardModel card;
    card.Width = 394;
    card.Height = 225;
    int text = 0;
    for (int i = 0; i < TextObjects + ImageObjects; ++i) {
        if (i % 10 == 9) {
            card.CreateImage((i * 13) % 300, (i * 7) % 150, PanelId::Card, Bitmap24(200, 100, i));
            continue;
        }
        const int k = text < DistinctFonts ? text : (text * 11) % DistinctFonts;
        ++text;
        const int index =
            card.CreateLabel((i * 17) % 360, (i * 11) % 210, PanelId::Card, BenchCaption(i), BenchFont(k));
        CardObject &o = card.Object(index);
        o.Width = 10;
        o.Height = 10;
        o.Transparent = i % 4 == 0;
        if (i % 5 == 0) {
            o.ParentColor = false;
            o.Color = 0x00E0F0FF;
        }
    }
    return card;
}

const QByteArray &ManyFontsBytes()
{
    static const QByteArray bytes = WriteCard(ManyFontsCard(), {"First", "Last", "Affiliation"}, 0);
    return bytes;
}

const QByteArray &Bytes(int which)
{
    return which == 0 ? ManyFontsBytes() : oq::bench::SharedCardBytes();
}

CardReadContext MeasuringContext()
{
    CardReadContext context;
    context.DefaultPicture = DefaultImageBitmap();
    context.Measure = MeasureCaption;
    return context;
}

// Leaves the shared font cache on or off for one benchmark and empty at its start.
struct CacheMode {
    explicit CacheMode(bool cached)
    {
        CardFonts().Clear();
        CardFonts().SetEnabled(cached);
    }
    ~CacheMode()
    {
        CardFonts().Clear();
        CardFonts().SetEnabled(true);
    }
};

bool ReadOrSkip(benchmark::State &state, const QByteArray &bytes, CardModel &card)
{
    if (bytes.isEmpty()) {
        state.SkipWithError("no such card file");
        return false;
    }
    CardReadResult read = ReadCard(bytes, MeasuringContext());
    if (!read.Ok) {
        state.SkipWithError("the card does not read");
        return false;
    }
    card = std::move(read.Card);
    return true;
}

void Paint(const CardModel &card, QImage &image)
{
    QPainter painter(&image);
    PaintCard(painter, card);
}

void Counters(benchmark::State &state, const CardModel &card)
{
    QSet<QByteArray> fonts;
    for (const int index : card.LayerOrder(PanelId::Card)) {
        const FontSpec &f = card.Object(index).Font;
        if (card.Object(index).IsText())
            fonts.insert(f.Name + '/' + QByteArray::number(f.Height) + '/' + QByteArray::number(f.Charset) + '/' +
                         QByteArray::number(int(f.Pitch)) + '/' + QByteArray::number(f.Style));
    }
    state.counters["objects"] = double(card.ObjectCount());
    state.counters["fonts"] = double(fonts.size());
}

// Reading the card with every text object measured, starting from an empty font cache.
void LoadMeasured(benchmark::State &state, bool cached)
{
    const CacheMode mode(cached);
    const QByteArray &bytes = Bytes(int(state.range(0)));
    CardModel card;
    for (auto _ : state) {
        CardFonts().Clear();
        if (!ReadOrSkip(state, bytes, card))
            return;
        benchmark::DoNotOptimize(&card);
    }
    Counters(state, card);
}

// Repainting a loaded card whole, again and again.
void Repaint(benchmark::State &state, bool cached)
{
    const CacheMode mode(cached);
    CardModel card;
    if (!ReadOrSkip(state, Bytes(int(state.range(0))), card))
        return;
    QImage image(card.Width, card.Height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        Paint(card, image);
        benchmark::DoNotOptimize(image.constBits());
    }
    Counters(state, card);
}

// The first paint after a load (the fonts are matched by then, their glyphs not yet drawn); with
// `withLoad` the load with measuring is timed too: what the user waits for when a card is opened.
void FirstPaint(benchmark::State &state, bool cached, bool withLoad)
{
    const CacheMode mode(cached);
    const QByteArray &bytes = Bytes(int(state.range(0)));
    CardModel card;
    for (auto _ : state) {
        if (!withLoad)
            state.PauseTiming();
        CardFonts().Clear();
        if (!ReadOrSkip(state, bytes, card))
            return;
        QImage image(card.Width, card.Height, QImage::Format_ARGB32_Premultiplied);
        if (!withLoad)
            state.ResumeTiming();
        Paint(card, image);
        benchmark::DoNotOptimize(image.constBits());
    }
    Counters(state, card);
}

void BM_LoadMeasured(benchmark::State &state)
{
    LoadMeasured(state, true);
}
void BM_LoadMeasuredUncached(benchmark::State &state)
{
    LoadMeasured(state, false);
}
void BM_Repaint(benchmark::State &state)
{
    Repaint(state, true);
}
void BM_RepaintUncached(benchmark::State &state)
{
    Repaint(state, false);
}
void BM_FirstPaint(benchmark::State &state)
{
    FirstPaint(state, true, false);
}
void BM_FirstPaintUncached(benchmark::State &state)
{
    FirstPaint(state, false, false);
}
void BM_LoadAndFirstPaint(benchmark::State &state)
{
    FirstPaint(state, true, true);
}
void BM_LoadAndFirstPaintUncached(benchmark::State &state)
{
    FirstPaint(state, false, true);
}

// Argument 0: the benchmark's own card; 1: the shared card file, when it is there.
void Cards(benchmark::internal::Benchmark *b)
{
    b->ArgName("card")->Arg(0);
    if (!oq::bench::SharedCardBytes().isEmpty())
        b->Arg(1);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_LoadMeasured)->Apply(Cards);
BENCHMARK(BM_LoadMeasuredUncached)->Apply(Cards);
BENCHMARK(BM_Repaint)->Apply(Cards);
BENCHMARK(BM_RepaintUncached)->Apply(Cards);
BENCHMARK(BM_FirstPaint)->Apply(Cards);
BENCHMARK(BM_FirstPaintUncached)->Apply(Cards);
BENCHMARK(BM_LoadAndFirstPaint)->Apply(Cards);
BENCHMARK(BM_LoadAndFirstPaintUncached)->Apply(Cards);

} // namespace

int main(int argc, char **argv)
{
    return oq::bench::RunBenchmarks<QApplication>(argc, argv);
}
