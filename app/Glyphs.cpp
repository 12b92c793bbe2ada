#include "app/Glyphs.h"

#include <QBitmap>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <algorithm>
#include <map>
#include <memory>
#include <string_view>

namespace oq {

namespace {

// The glyphs are SVG files on a 16 x 16 grid (app/glyphs), outlines one unit wide on half units so
// that they fall on whole pixels at 16 pixels; any other size is drawn from the same file.
struct GlyphSource {
    const char *File;
    // The freedesktop icon name of the same command, when the freedesktop icon names have one: the
    // desktop's theme draws it, so the program looks at home under GNOME and KDE.
    const char *ThemeName;
};

constexpr GlyphSource GlyphFiles[] = {
    {"view", nullptr},
    {"new", "document-new"},
    {"open", "document-open"},
    {"save", "document-save"},
    {"information", "document-properties"},
    {"print", "document-print"},
    {"undo", "edit-undo"},
    {"cut", "edit-cut"},
    {"copy", "edit-copy"},
    {"paste", "edit-paste"},
    {"replicate", nullptr},
    {"delete", "edit-delete"},
    {"help-cursor", nullptr},
    {"add-card", "list-add"},
    {"remove-card", "list-remove"},
    {"arrow-tool", nullptr},
    {"image-tool", "insert-image"},
    {"modify-groups", nullptr},
    {"folder", "folder"},
};
static_assert(std::size(GlyphFiles) == size_t(Glyph::DirectoryFolder) + 1);

QImage RenderSvg(const QString &file, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(file);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(0, 0, size, size));
    p.end();
    return image;
}

// The disabled face: the same drawing in light greys at reduced strength, so the shape is still
// recognisable but clearly inactive on a grey toolbar.
QImage Greyed(const QImage &source)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            const int grey = 120 + qGray(c) * 135 / 255;
            line[x] = qRgba(grey, grey, grey + 4 > 255 ? 255 : grey + 4, qAlpha(c) * 3 / 4);
        }
    }
    return image;
}

// Monochrome cursors are drawn pixel by pixel: 'X' black, '.' white, ' ' transparent.
QCursor PatternCursor(const std::string_view *rows, int count, const std::string_view *extra, int extraCount,
                      QPoint extraAt)
{
    constexpr int Size = 32;
    QImage ink(Size, Size, QImage::Format_Mono);
    QImage mask(Size, Size, QImage::Format_Mono);
    ink.fill(0);
    mask.fill(0);
    auto paint = [&](const std::string_view *pattern, int n, QPoint at) {
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < int(pattern[y].size()); ++x) {
                const int px = at.x() + x, py = at.y() + y;
                if (px >= Size || py >= Size || pattern[y][x] == ' ')
                    continue;
                mask.setPixel(px, py, 1);
                ink.setPixel(px, py, pattern[y][x] == 'X' ? 1 : 0);
            }
    };
    paint(rows, count, QPoint(0, 0));
    if (extra)
        paint(extra, extraCount, extraAt);
    // In a QBitmap colour1 (bit 1) is black; the mask's 1 bits are the opaque pixels.
    ink.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    mask.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    return QCursor(QBitmap::fromImage(ink), QBitmap::fromImage(mask), 0, 0);
}

} // namespace

namespace {
// Draws a glyph at the size asked for (device pixels included) when it is first asked for, not
// when the button is made: a window that shows a dozen buttons at start should not render every
// size of its twenty-odd glyphs.
class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(QString file) : File(std::move(file)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap face = pixmap(rect.size() * ratio, mode, state);
        face.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, face);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const int side = std::max(1, std::min(size.width(), size.height()));
        const bool disabled = mode == QIcon::Disabled;
        QPixmap &cached = Cache[side * 2 + (disabled ? 1 : 0)];
        if (cached.isNull()) {
            const QImage image = RenderSvg(File, side);
            cached = QPixmap::fromImage(disabled ? Greyed(image) : image);
        }
        return cached;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    }

    QIconEngine *clone() const override { return new GlyphEngine(*this); }

private:
    QString File;
    std::map<int, QPixmap> Cache;
};

const QString WindowIconFile = QStringLiteral(":/glyphs/oqcards.svg");
} // namespace

QString GlyphFile(Glyph g)
{
    return QStringLiteral(":/glyphs/%1.svg").arg(QLatin1String(GlyphFiles[size_t(g)].File));
}

QString GlyphThemeName(Glyph g)
{
    const char *name = GlyphFiles[size_t(g)].ThemeName;
    return name ? QString::fromLatin1(name) : QString();
}

QIcon OwnGlyphIcon(Glyph g)
{
    return QIcon(new GlyphEngine(GlyphFile(g)));
}

QIcon GlyphIcon(Glyph g)
{
    const QString themeName = GlyphThemeName(g);
    return themeName.isEmpty() ? OwnGlyphIcon(g) : QIcon::fromTheme(themeName, OwnGlyphIcon(g));
}

QIcon WindowIcon()
{
    // The installed icon under its theme name, the same drawing as the resource's.
    return QIcon::fromTheme(QStringLiteral("oqcards"), QIcon(new GlyphEngine(WindowIconFile)));
}

QCursor LinkCursor()
{
    // The raised index finger runs down the left edge with its tip in the corner, the curled
    // fingers to its right and the thumb folded across them.
    static constexpr std::string_view Hand[] = {
        " XXX",
        "X...X",
        "X...X",
        "X...X",
        "X...X",
        "X...X",
        "X...XXXX",
        "X...X...XXX",
        "X...X...X..XXX",
        "X...X...X..X..X",
        "X...X...X..X..X",
        "X.............X",
        "X.XXXX........X",
        "X.....XX......X",
        "X.......X....X",
        " X...........X",
        " X..........X",
        "  X.........X",
        "  X.........X",
        "  XXXXXXXXXXX",
        "  X.........X",
        "  X.........X",
        "  XXXXXXXXXXX",
    };
    return PatternCursor(Hand, int(std::size(Hand)), nullptr, 0, QPoint());
}

QCursor ImageToolCursor()
{
    // One row of the cursor a line.
    // clang-format off
    static constexpr std::string_view Arrow[] = {
        "X",
        "XX",
        "X.X",
        "X..X",
        "X...X",
        "X....X",
        "X.....X",
        "X......X",
        "X.......X",
        "X........X",
        "X.....XXXXX",
        "X..X..X",
        "X.X X..X",
        "XX  X..X",
        "X    X..X",
        "     X..X",
        "      XX",
    };
    static constexpr std::string_view Picture[] = {
        "XXXXXXXXXXXXXXXX",
        "X..............X",
        "X..........XX..X",
        "X.........XXXX.X",
        "X.........XXXX.X",
        "X....X.....XX..X",
        "X...XXX........X",
        "X..XXXXX...X...X",
        "X.XXXXXXX.XXX..X",
        "XXXXXXXXXXXXXXXX",
        "XXXXXXXXXXXXXXXX",
    };
    // clang-format on
    return PatternCursor(Arrow, int(std::size(Arrow)), Picture, int(std::size(Picture)), QPoint(12, 15));
}

QImage WindowIconImage(int size)
{
    return RenderSvg(WindowIconFile, size);
}

} // namespace oq
