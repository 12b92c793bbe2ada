#include "app/Glyphs.h"

#include <QApplication>
#include <QBitmap>
#include <QImage>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTemporaryDir>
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
    void crispAtAnySize();
    void themeFirst();
    void windowIcon();
    void cursors_data();
    void cursors();
};

void TestGlyphs::everyGlyphHasItsSizes_data()
{
    static const char *const names[] = {"View",      "New",       "Open",         "Save",           "Information",
                                        "Print",     "Undo",      "Cut",          "Copy",           "Paste",
                                        "Replicate", "Delete",    "HelpCursor",   "AddCard",        "RemoveCard",
                                        "ArrowTool", "ImageTool", "ModifyGroups", "DirectoryFolder"};
    static_assert(std::size(names) == int(Glyph::DirectoryFolder) + 1);
    QTest::addColumn<int>("glyph");
    for (int g = 0; g < int(std::size(names)); ++g)
        QTest::newRow(names[g]) << g;
}

void TestGlyphs::everyGlyphHasItsSizes()
{
    QFETCH(int, glyph);
    // The glyph is a valid SVG file of the resources, on the 16 x 16 grid.
    QSvgRenderer file(GlyphFile(Glyph(glyph)));
    QVERIFY(file.isValid());
    QCOMPARE(file.viewBox(), QRect(0, 0, 16, 16));
    const QIcon icon = OwnGlyphIcon(Glyph(glyph));
    QVERIFY(!icon.isNull());
    for (int size : {16, 24, 32, 48, 64}) {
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
        const QImage img = OwnGlyphIcon(Glyph(g)).pixmap(QSize(16, 16)).toImage();
        for (int i = 0; i < seen.size(); ++i)
            QVERIFY2(img != seen[i], qPrintable(QString("glyphs %1 and %2 look the same").arg(i).arg(g)));
        seen << img;
    }
}

// Drawn from the file at every size, never scaled up from a smaller picture: at 64 pixels the
// outlines keep harder edges than the 32-pixel face enlarged would have, and a device pixel ratio
// of 3 gives a picture of three times the pixels.
void TestGlyphs::crispAtAnySize()
{
    const auto blurred = [](const QImage &image) {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        int partial = 0;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                partial += qAlpha(argb.pixel(x, y)) > 0 && qAlpha(argb.pixel(x, y)) < 255;
        return partial;
    };
    const QIcon icon = OwnGlyphIcon(Glyph::Delete);
    const int drawn = blurred(icon.pixmap(QSize(64, 64)).toImage());
    const int enlarged =
        blurred(icon.pixmap(QSize(32, 32)).toImage().scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QVERIFY2(drawn * 3 < enlarged * 2, qPrintable(QString("%1 against %2").arg(drawn).arg(enlarged)));
    const QPixmap dense = icon.pixmap(QSize(16, 16), 3.0);
    QCOMPARE(dense.size(), QSize(48, 48));
    QImage densePixels = dense.toImage();
    densePixels.setDevicePixelRatio(1.0);
    QCOMPARE(densePixels, icon.pixmap(QSize(48, 48)).toImage());
}

// Where the desktop's theme has the freedesktop name, its icon is shown; where it lacks it, or
// the command has no standard name, the program's own glyph.
void TestGlyphs::themeFirst()
{
    QTemporaryDir dir;
    const QString theme = dir.filePath(QStringLiteral("oqtest/16x16/actions"));
    QVERIFY(QDir().mkpath(theme));
    {
        QFile index(dir.filePath(QStringLiteral("oqtest/index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=oqtest\nDirectories=16x16/actions\n\n"
                    "[16x16/actions]\nSize=16\nContext=Actions\nType=Fixed\n");
    }
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(theme + QStringLiteral("/document-save.png")));
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QIcon::setThemeSearchPaths({dir.path()});
    QIcon::setThemeName(QStringLiteral("oqtest"));

    QCOMPARE(GlyphThemeName(Glyph::Save), QStringLiteral("document-save"));
    QCOMPARE(GlyphIcon(Glyph::Save).pixmap(QSize(16, 16)).toImage().pixel(8, 8), qRgb(255, 0, 0));
    // Not in the theme, and no standard name: the program's own glyph.
    QCOMPARE(GlyphThemeName(Glyph::Open), QStringLiteral("document-open"));
    QCOMPARE(GlyphIcon(Glyph::Open).pixmap(QSize(16, 16)).toImage(),
             OwnGlyphIcon(Glyph::Open).pixmap(QSize(16, 16)).toImage());
    QVERIFY(GlyphThemeName(Glyph::Replicate).isEmpty());
    QCOMPARE(GlyphIcon(Glyph::Replicate).pixmap(QSize(16, 16)).toImage(),
             OwnGlyphIcon(Glyph::Replicate).pixmap(QSize(16, 16)).toImage());

    QIcon::setThemeName(themeName);
    QIcon::setThemeSearchPaths(searchPaths);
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
