// The card codec on a full card: 200 objects, 180 text objects in many distinct fonts and 20
// bitmaps of 200 x 100 pixels at 24 bits, read and written in memory and read from a file. Reading
// is measured against merely copying the same bytes, the floor any reader has to pay.
//
// BM_ReadCardFile/shared reads ../shared/bench/card200.oqc beside the project, a card of the same make written
// independently of this program, and is skipped when that file is missing, so figures can be
// compared on the same bytes; BM_ReadCardFile/own reads this benchmark's own card from a
// temporary file. Both read as the window does (LoadCardFile), without measuring text objects.

#include "card/CardFile.h"
#include "pictures/DefaultImage.h"
#include "card/TextMetrics.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "bench/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace oq;
using oq::bench::Bitmap24;

constexpr int TextObjects = 180;
constexpr int ImageObjects = 20;

// Text objects of the kinds a real card has: names, addresses, links, in a few fonts.
CardModel FullCard()
{
    CardModel card;
    card.CardPassword = "secret";
    int made = 0;
    for (int i = 0; i < TextObjects + ImageObjects; ++i) {
        if (i % 10 == 9 && made < ImageObjects) {
            const int index = card.CreateImage(i % 300, i % 200, PanelId::Card, Bitmap24(200, 100, i));
            if (i % 20 == 19) {
                card.Object(index).Tag = LinkWWW;
                card.Object(index).Hint = "http://example.org/picture/" + QByteArray::number(i);
            }
            ++made;
            continue;
        }
        // Faces, heights, styles and character sets cycle with different periods, so nearly
        // every text object has a font of its own, as on the shared benchmark card.
        static const int charsets[] = {0, 1, 2, 161, 204, 238, 186};
        FontSpec font;
        font.Name = i % 3 == 0 ? "Arial" : i % 3 == 1 ? "Times New Roman" : "Courier New";
        font.Height = -10 - i % 12;
        font.Style = std::uint8_t(i % 16);
        font.Color = std::uint32_t(i * 0x010203);
        font.Charset = charsets[i % 7];
        font.Pitch = FontPitch(i % 3);
        // Captions of 1 to about 400 characters, some on several lines.
        QByteArray caption =
            "Object " + QByteArray::number(i) + " of the benchmark card, " + QByteArray(i * 37 % 370, 'x');
        if (i % 6 == 0)
            caption += "\r\nsecond line";
        const int index = card.CreateLabel(i % 350, i % 220, PanelId::Card, caption, font);
        CardObject &o = card.Object(index);
        o.Width = 100 + i % 50;
        o.Height = 16;
        if (i % 4 == 0) {
            o.Tag = LinkEmail;
            o.Hint = "mailto:person" + QByteArray::number(i) + "@example.org";
            o.Cursor = crLink;
        }
        if (i % 5 == 0) {
            o.ParentColor = false;
            o.Color = clWhite;
        }
    }
    return card;
}

const QByteArray &FullCardBytes()
{
    static const QByteArray bytes = WriteCard(FullCard(), {"First", "Last", "Affiliation"}, 7);
    return bytes;
}

CardReadContext Context(bool measure)
{
    CardReadContext context;
    context.DefaultPicture = DefaultImageBitmap();
    if (measure)
        context.Measure = MeasureCaption;
    return context;
}

void SetBytes(benchmark::State &state, qsizetype bytes)
{
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes);
}

void BM_Memcpy(benchmark::State &state)
{
    const QByteArray &bytes = FullCardBytes();
    QByteArray target(bytes.size(), '\0');
    for (auto _ : state) {
        std::memcpy(target.data(), bytes.constData(), size_t(bytes.size()));
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    SetBytes(state, bytes.size());
}
BENCHMARK(BM_Memcpy);

// The copy with its allocation, as a reader that keeps the bytes pays it.
void BM_CopyIntoNewBuffer(benchmark::State &state)
{
    const QByteArray &bytes = FullCardBytes();
    for (auto _ : state) {
        const QByteArray copy(bytes.constData(), bytes.size());
        benchmark::DoNotOptimize(copy.constData());
    }
    SetBytes(state, bytes.size());
}
BENCHMARK(BM_CopyIntoNewBuffer);

void BM_WriteCard(benchmark::State &state)
{
    const CardModel card = FullCard();
    const CardNames names{"First", "Last", "Affiliation"};
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray bytes = WriteCard(card, names, 7);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    SetBytes(state, size);
}
BENCHMARK(BM_WriteCard)->Unit(benchmark::kMicrosecond);

// What the first painting of the card adds, once per picture: decoding the 20 bitmaps with QImage.
void BM_DecodeBitmapsOnly(benchmark::State &state)
{
    const CardModel card = FullCard();
    std::vector<QByteArray> pictures;
    qsizetype size = 0;
    for (const int index : card.LayerOrder(PanelId::Card))
        if (card.Object(index).IsImage()) {
            pictures.push_back(card.Object(index).Picture);
            size += pictures.back().size();
        }
    for (auto _ : state)
        for (const QByteArray &picture : pictures) {
            const QImage image = DecodeBitmap(picture);
            benchmark::DoNotOptimize(image.constBits());
        }
    SetBytes(state, size);
}
BENCHMARK(BM_DecodeBitmapsOnly)->Unit(benchmark::kMicrosecond);

// The codec and the model, bitmaps checked and kept as bytes; text objects keep their stored sizes.
void BM_ReadCard(benchmark::State &state)
{
    const QByteArray &bytes = FullCardBytes();
    const CardReadContext context = Context(false);
    for (auto _ : state) {
        const CardReadResult read = ReadCard(bytes, context);
        if (!read.Ok || read.Card.ObjectCount() != TextObjects + ImageObjects) {
            state.SkipWithError("the card does not read");
            return;
        }
        benchmark::DoNotOptimize(&read);
    }
    SetBytes(state, bytes.size());
}
BENCHMARK(BM_ReadCard)->Unit(benchmark::kMicrosecond);

// As the program loads a card: every auto-sized text object measured in its font as well.
void BM_ReadCardMeasured(benchmark::State &state)
{
    const QByteArray &bytes = FullCardBytes();
    const CardReadContext context = Context(true);
    for (auto _ : state) {
        const CardReadResult read = ReadCard(bytes, context);
        if (!read.Ok) {
            state.SkipWithError("the card does not read");
            return;
        }
        benchmark::DoNotOptimize(&read);
    }
    SetBytes(state, bytes.size());
}
BENCHMARK(BM_ReadCardMeasured)->Unit(benchmark::kMicrosecond);

// As the window loads a card: from its file, without measuring the text objects.
CardReadResult ReadFromFile(const QString &path, const CardReadContext &context)
{
    return LoadCardFile(path, context).Read;
}

void ReadCardFile(benchmark::State &state, const QString &path)
{
    const CardReadContext context = Context(false);
    const qint64 size = QFileInfo(path).size();
    for (auto _ : state) {
        const CardReadResult read = ReadFromFile(path, context);
        if (!read.Ok) {
            state.SkipWithError("the card does not read");
            return;
        }
        benchmark::DoNotOptimize(&read);
    }
    SetBytes(state, size);
}

void BM_ReadCardFile_Own(benchmark::State &state)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card200.oqc"));
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(FullCardBytes()) != FullCardBytes().size()) {
            state.SkipWithError("cannot write the benchmark card");
            return;
        }
    }
    ReadCardFile(state, path);
}
BENCHMARK(BM_ReadCardFile_Own)->Name("BM_ReadCardFile/own")->Unit(benchmark::kMicrosecond);

void BM_ReadCardFile_Shared(benchmark::State &state)
{
    const QString path = oq::bench::SharedCardPath();
    if (!QFileInfo::exists(path)) {
        state.SkipWithError("the shared benchmark card is missing");
        return;
    }
    ReadCardFile(state, path);
}
BENCHMARK(BM_ReadCardFile_Shared)->Name("BM_ReadCardFile/shared")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return oq::bench::RunBenchmarks<QGuiApplication>(argc, argv);
}
