// Building on a full card: 200 objects (180 text objects in a dozen fonts, 20 pictures), as a
// user reaches the limit. Figures for a full paint of the card into an image, one step of a move
// (the pointer moves: the outline follows and the card panel repaints what changed), and a drop
// (the move recorded and applied, then the card painted whole).

#include "builder/EditSession.h"
#include "card/CardPanelWidget.h"
#include "card/DefaultImage.h"
#include "card/FontCache.h"
#include "card/TextMetrics.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace oq;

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

// The whole card into an image, as the export and the first paint of a card do.
void BM_PaintFullCard(benchmark::State &state)
{
    EditSession session = FullCard();
    QImage image(session.Card().Width, session.Card().Height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        PaintCard(painter, session.Card());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["objects"] = session.Card().ObjectCount();
}

// One step of a move on the card panel: the pointer moves a few pixels, the outline of the held
// object follows, and the panel repaints (only the outline's old and new frame need it).
void BM_DragStep(benchmark::State &state)
{
    EditSession session = FullCard();
    CardPanelWidget panel(session.Card());
    panel.show();
    QCoreApplication::processEvents();
    const CardObject &held = session.Card().Object(100 + 19); // a 120 x 60 picture
    int step = 0;
    for (auto _ : state) {
        step = (step + 3) % 200;
        panel.ShowDrag(QRect(held.Left + step - 100, held.Top + step / 2 - 50, held.Width, held.Height), true);
        QCoreApplication::processEvents();
    }
    panel.EndDrag();
}

// The same step with the whole panel repainted each time, for comparison: what a move costs when
// every step paints all 200 objects.
void BM_DragStepWholePanel(benchmark::State &state)
{
    EditSession session = FullCard();
    CardPanelWidget panel(session.Card());
    panel.show();
    QCoreApplication::processEvents();
    const CardObject &held = session.Card().Object(100 + 19);
    int step = 0;
    for (auto _ : state) {
        step = (step + 3) % 200;
        panel.ShowDrag(QRect(held.Left + step - 100, held.Top + step / 2 - 50, held.Width, held.Height), true);
        panel.update();
        QCoreApplication::processEvents();
    }
    panel.EndDrag();
}

// The drop at the end of a move: recorded, applied, and the card painted whole again.
void BM_DropAndRepaint(benchmark::State &state)
{
    EditSession session = FullCard();
    const CreationSettings settings;
    QImage image(session.Card().Width, session.Card().Height, QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        step = (step + 7) % 100;
        session.ItemMouseDown(100 + 19, -1, QPoint(5, 5), true, true, settings);
        session.AllDragDrop(DropTarget::Card, -1, QPoint(50 + step, 40 + step / 2));
        QPainter painter(&image);
        PaintCard(painter, session.Card());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(BM_PaintFullCard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStepWholePanel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DropAndRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    oq::InstallFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
