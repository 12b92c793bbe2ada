#include "app/Glyphs.h"

#include <QApplication>
#include <QBitmap>
#include <QImage>
#include <QPixmap>
#include <QtTest>

using namespace oq;

namespace {

// Pixels that are drawn at all and pixels that carry colour (not grey).
struct Coverage {
    int opaque = 0;
    int coloured = 0;
};

Coverage Measure(const QPixmap &pm)
{
    Coverage c;
    const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qAlpha(p) < 64)
                continue;
            ++c.opaque;
            if (std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 24)
                ++c.coloured;
        }
    return c;
}

} // namespace

class TestGlyphs : public QObject {
    Q_OBJECT

private slots:
    void everyGlyphHasItsSizes_data();
    void everyGlyphHasItsSizes();
    void glyphsDiffer();
    void windowIcon();
    void cursors_data();
    void cursors();
};

void TestGlyphs::everyGlyphHasItsSizes_data()
{
    static const char *const names[] = {"View", "New", "Open", "Save", "Information", "Print", "Undo",
                                        "Cut", "Copy", "Paste", "Replicate", "Delete", "HelpCursor",
                                        "AddCard", "RemoveCard", "ArrowTool", "ImageTool", "ModifyGroups",
                                        "DirectoryFolder"};
    static_assert(std::size(names) == int(Glyph::DirectoryFolder) + 1);
    QTest::addColumn<int>("glyph");
    for (int g = 0; g < int(std::size(names)); ++g)
        QTest::newRow(names[g]) << g;
}

void TestGlyphs::everyGlyphHasItsSizes()
{
    QFETCH(int, glyph);
    const QIcon icon = GlyphIcon(Glyph(glyph));
    QVERIFY(!icon.isNull());
    for (int size : {16, 24, 32}) {
        const QPixmap pm = icon.pixmap(QSize(size, size));
        QCOMPARE(pm.size(), QSize(size, size));
        // Drawn, but not a filled square: a glyph leaves part of its face clear.
        const Coverage c = Measure(pm);
        QVERIFY2(c.opaque > size * size / 10, qPrintable(QString("size %1: %2 drawn").arg(size).arg(c.opaque)));
        QVERIFY(c.opaque < size * size);
    }
    // The disabled face is drawn too and has lost its colour.
    const Coverage enabled = Measure(icon.pixmap(QSize(16, 16)));
    const Coverage disabled = Measure(icon.pixmap(QSize(16, 16), QIcon::Disabled));
    QVERIFY(disabled.opaque > 0);
    QVERIFY(enabled.coloured > 0);
    QCOMPARE(disabled.coloured, 0);
}

// A copy-pasted drawing would give two buttons the same face.
void TestGlyphs::glyphsDiffer()
{
    QList<QImage> seen;
    for (int g = int(Glyph::View); g <= int(Glyph::DirectoryFolder); ++g) {
        const QImage img = GlyphIcon(Glyph(g)).pixmap(QSize(16, 16)).toImage();
        for (int i = 0; i < seen.size(); ++i)
            QVERIFY2(img != seen[i], qPrintable(QString("glyphs %1 and %2 look the same").arg(i).arg(g)));
        seen << img;
    }
}

void TestGlyphs::windowIcon()
{
    const QIcon icon = WindowIcon();
    for (int size : {16, 32, 48, 64})
        QCOMPARE(icon.pixmap(QSize(size, size)).size(), QSize(size, size));
    QVERIFY(Measure(icon.pixmap(QSize(32, 32))).opaque > 32 * 32 / 3);
}

void TestGlyphs::cursors_data()
{
    QTest::addColumn<QCursor>("cursor");
    QTest::newRow("link") << LinkCursor();
    QTest::newRow("image tool") << ImageToolCursor();
}

// Both are monochrome 32 x 32 cursors whose hot spot is the top-left pixel, and the shape reaches
// into that corner so the click lands where the pointer's tip is seen.
void TestGlyphs::cursors()
{
    QFETCH(QCursor, cursor);
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), QPoint(0, 0));
    const QBitmap bitmap = cursor.bitmap();
    const QBitmap mask = cursor.mask();
    QCOMPARE(bitmap.size(), QSize(32, 32));
    QCOMPARE(mask.size(), QSize(32, 32));
    const QImage ink = bitmap.toImage().convertToFormat(QImage::Format_Mono);
    const QImage shape = mask.toImage().convertToFormat(QImage::Format_Mono);
    bool nearCorner = false;
    int black = 0, white = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool opaque = qGray(shape.pixel(x, y)) < 128;
            if (!opaque)
                continue;
            (qGray(ink.pixel(x, y)) < 128 ? black : white)++;
            if (x <= 1 && y <= 1)
                nearCorner = true;
        }
    QVERIFY(nearCorner);
    QVERIFY(black > 30);
    QVERIFY(white > 30); // an outlined shape, not a solid blot
}

QTEST_MAIN(TestGlyphs)
#include "test_Glyphs.moc"
