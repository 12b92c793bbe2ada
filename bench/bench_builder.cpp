// Building on a full card: 200 objects (180 text objects in a dozen fonts, 20 pictures), as a
// user reaches the limit, and the shared benchmark card when it is there. Figures for a full
// paint of the card into an image, one step of a move (the pointer moves: the outline follows and
// the card panel repaints what changed), the same step repainting the whole panel, and a drop
// (the move recorded and applied, then the card painted whole).

#include "builder/EditSession.h"
#include "card/CardFile.h"
#include "card/CardPanelWidget.h"
#include "pictures/DefaultImage.h"
#include "card/FontCache.h"
#include "card/TextMetrics.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>

#include "bench/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace oq;
using oq::bench::Bitmap24;

QByteArray Picture(int w, int h, int seed)
{
    QImage image(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelColor(x, y, QColor((x * 5 + seed) % 256, (y * 3 + seed) % 256, (x ^ y) % 256));
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return out;
}

EditSession FullCard()
{
    static const char *const Faces[] = {"Arial", "Times New Roman", "Courier New", "Verdana"};
    EditSession session(100, MeasureCaption);
    for (int i = 0; i < CardModel::MaxObjects; ++i) {
        if (i % 10 == 9) {
            session.CreateImage((i * 13) % 330, (i * 7) % 160, PanelId::Card,
                                i % 20 == 9 ? DefaultImageBitmap() : Picture(120, 60, i));
            continue;
        }
        FontSpec font;
        font.Name = Faces[i % 4];
        font.Height = -10 - (i % 3) * 4;
        font.Style = std::uint8_t(i % 5 == 0 ? fsBold : 0);
        font.Color = std::uint32_t(i * 0x030507) & 0xFFFFFF;
        const int index = session.CreateLabel((i * 17) % 340, (i * 11) % 210, PanelId::Card,
                                              "Label" + QByteArray::number(i + 1) + " Sales Office", font);
        session.EditCard().Object(index).Transparent = i % 3 == 0;
    }
    return session;
}

// Argument 1: the shared benchmark card (OQ_BENCH_CARD, or ../shared/bench/card200.oqc beside the project) when
// it is there, with its 166 fonts; argument 0: the card above.
bool Card(benchmark::State &state, EditSession &session)
{
    session = FullCard();
    if (state.range(0) == 0)
        return true;
    const QByteArray &bytes = oq::bench::SharedCardBytes();
    if (bytes.isEmpty()) {
        state.SkipWithError("no shared card");
        return false;
    }
    CardReadContext context;
    context.BaseIndex = 100;
    context.Measure = MeasureCaption;
    context.DefaultPicture = DefaultImageBitmap();
    CardReadResult read = ReadCard(bytes, context);
    if (!read.Ok) {
        state.SkipWithError("the shared card does not read");
        return false;
    }
    session.ReplaceCard(std::move(read.Card));
    return true;
}

// The object a move takes hold of: the first picture.
int HeldObject(const CardModel &card)
{
    for (int i = card.BaseIndex(); i < card.BaseIndex() + card.ObjectCount(); ++i)
        if (card.Object(i).IsImage())
            return i;
    return card.BaseIndex();
}

// The whole card into an image, as the export and the first paint of a card do.
void BM_PaintFullCard(benchmark::State &state)
{
    EditSession session;
    if (!Card(state, session))
        return;
    QImage image(session.Card().Width, session.Card().Height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        PaintCard(painter, session.Card());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["objects"] = session.Card().ObjectCount();
}

// Steps of a move on the card panel: the pointer moves a few pixels, the outline of the held
// object follows, and the panel repaints (only the outline's old and new frame need it). With
// `wholePanel` every step repaints all 200 objects, for comparison.
void DragSteps(benchmark::State &state, bool wholePanel)
{
    EditSession session;
    if (!Card(state, session))
        return;
    CardPanelWidget panel(session.Card());
    panel.show();
    QCoreApplication::processEvents();
    const CardObject &held = session.Card().Object(HeldObject(session.Card()));
    int step = 0;
    for (auto _ : state) {
        step = (step + 3) % 200;
        panel.ShowDrag(QRect(held.Left + step - 100, held.Top + step / 2 - 50, held.Width, held.Height), true);
        if (wholePanel)
            panel.update();
        QCoreApplication::processEvents();
    }
    panel.EndDrag();
}

void BM_DragStep(benchmark::State &state)
{
    DragSteps(state, false);
}
void BM_DragStepWholePanel(benchmark::State &state)
{
    DragSteps(state, true);
}

// The drop at the end of a move: recorded, applied, and the card painted whole again.
void BM_DropAndRepaint(benchmark::State &state)
{
    EditSession session;
    if (!Card(state, session))
        return;
    const CreationSettings settings;
    const int held = HeldObject(session.Card());
    QImage image(session.Card().Width, session.Card().Height, QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        step = (step + 7) % 100;
        session.ItemMouseDown(held, -1, QPoint(5, 5), true, true, settings);
        session.AllDragDrop(DropTarget::Card, -1, QPoint(50 + step, 40 + step / 2));
        QPainter painter(&image);
        PaintCard(painter, session.Card());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void Cards(benchmark::internal::Benchmark *b)
{
    b->ArgName("card")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_PaintFullCard)->Apply(Cards);
BENCHMARK(BM_DragStep)->Apply(Cards);
BENCHMARK(BM_DragStepWholePanel)->Apply(Cards);
BENCHMARK(BM_DropAndRepaint)->Apply(Cards);

} // namespace

int main(int argc, char **argv)
{
    return oq::bench::RunBenchmarks<QApplication>(argc, argv);
}
