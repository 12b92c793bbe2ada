#include "card/TextMetrics.h"

#include "card/FontCache.h"
#include "platform/ShortString.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace oq {

namespace {

// The families asked for by the name a form gives.
QHash<QString, QStringList> &FormFamilies()
{
    static QHash<QString, QStringList> families;
    return families;
}

// The family as the font database spells it (Qt keeps substitutes in lower case), or nothing
// when it does not list it. A family several foundries make is listed as "Name [Foundry]".
QString Listed(const QStringList &families, const QString &name)
{
    for (const QString &family : families)
        if (family.startsWith(name, Qt::CaseInsensitive) &&
            (family.size() == name.size() || QStringView(family).mid(name.size()).startsWith(u" [")))
            return family.left(name.size());
    return QString();
}

} // namespace

QFont FormFace(const QString &name)
{
    QHash<QString, QStringList> &known = FormFamilies();
    auto found = known.constFind(name);
    if (found == known.cend()) {
        // The substitute alone: with the name after it, Qt would have fontconfig sort the fonts
        // into the substitute's own fallbacks at once, where it otherwise waits for a character
        // the substitute lacks.
        QStringList families{name};
        const QStringList installed = QFontDatabase::families();
        if (Listed(installed, name).isEmpty())
            if (const QString substitute = Listed(installed, QFont::substitute(name)); !substitute.isEmpty())
                families = QStringList{substitute};
        found = known.insert(name, families);
    }
    return QFont(*found);
}

void InstallFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Times"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
    // Fonts matched before would still show the faces they found then.
    CardFonts().Reset();
    FormFamilies().clear();
}

QColor ToQColor(ColorValue value)
{
    if (value & 0x80000000u) {
        // The system colours the program is likely to meet; anything else shows as a light grey.
        switch (value & 0xFF) {
        case 5: return QColor(255, 255, 255);  // window
        case 8: return QColor(0, 0, 0);        // window text
        case 15: return QColor(240, 240, 240); // button face
        case 18: return QColor(0, 0, 0);       // button text
        case 24: return QColor(255, 255, 225); // info background
        case 23: return QColor(0, 0, 0);       // info text
        case 13: return QColor(0, 120, 215);   // highlight
        case 14: return QColor(255, 255, 255); // highlight text
        default: return QColor(192, 192, 192);
        }
    }
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

ColorValue FromQColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return ColorValue(rgb.red()) | ColorValue(rgb.green()) << 8 | ColorValue(rgb.blue()) << 16;
}

QString CaptionText(const QByteArray &caption)
{
    return ToQString(caption);
}

QString ShownCaption(const QByteArray &caption)
{
    const QString text = ToQString(caption);
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            shown += text[++i];
        else if (text[i] != QLatin1Char('&'))
            shown += text[i];
    }
    return shown;
}

QString CaptionOfTyped(const QString &typed)
{
    return QString(typed).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString TypedText(const QByteArray &caption)
{
    const QString text = ToQString(caption);
    QString typed;
    typed.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        typed += text[i];
        if (text[i] == QLatin1Char('&') && i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
            ++i;
    }
    return typed;
}

int CaptionDrawFlags()
{
    return Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextExpandTabs;
}

QByteArray VisibleCaption(const QByteArray &caption, const QFont &font, QSize extent, bool lineBreaksAtCr)
{
    // Lines are laid out at least half the font's pixel size apart (its line height is larger,
    // and a line of another script's font may be lower than the font's own), and a character
    // advances at least a quarter of a pixel: both bounds keep more than can show, never less.
    const qsizetype lineStep = std::max(1, font.pixelSize() / 2);
    const qsizetype lines = std::max(0, extent.height()) / lineStep + 2;
    const qsizetype perLine = qsizetype(std::max(0, extent.width())) * 4 + 64;
    if (caption.size() <= perLine && caption.size() < lines)
        return caption; // as many bytes as lines cannot hold more lines than that

    QByteArray kept;
    const char *const begin = caption.constData();
    const char *const end = begin + caption.size();
    const char *at = begin;
    for (qsizetype line = 0; line < lines && at < end; ++line) {
        // The end of this line: a LF, or a CR that is not part of CR LF when CR breaks lines.
        const char *lineEnd = at;
        while (lineEnd < end && *lineEnd != '\n' &&
               !(lineBreaksAtCr && *lineEnd == '\r' && (lineEnd + 1 == end || lineEnd[1] != '\n')))
            ++lineEnd;
        const char *cut = std::min(lineEnd, at + perLine);
        kept.append(at, cut - at);
        if (lineEnd == end)
            break;
        kept.append(*lineEnd);
        at = lineEnd + 1;
    }
    return kept;
}

namespace {

// A caption laid out as Qt lays out the text of QFontMetrics::size and QPainter::drawText with
// left and top alignment, access keys shown and tabs expanded, on one unbounded line per line
// break; only the font engine differs, the raw font's instead of one matched for the QFont.
struct CaptionLayout {
    QTextLayout Layout;
    QSizeF Size;
};

// False for text Qt would lay out in ways not followed here (several length variants), which is
// then left to Qt.
bool LayOutCaption(const QFont &font, const QRawFont &raw, const QString &caption, bool painted, CaptionLayout &out)
{
    if (caption.contains(QChar(0x9C)))
        return false;
    QString text;
    text.reserve(caption.size());
    QList<QTextLayout::FormatRange> underlines;
    int tabStop = 0;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        QChar c = caption.at(i);
        if (c == u'&') {
            // The mark itself is not shown; a doubled one shows once, a last one not at all.
            if (++i == caption.size())
                break;
            c = caption.at(i);
            if (c != u'&' && painted) {
                QTextCharFormat underlined;
                underlined.setFontUnderline(true);
                underlines.append({int(text.size()), 1, underlined});
            }
        }
        if (c == u'\r') {
            c = u' ';
        } else if (c == u'\n') {
            c = QChar::LineSeparator;
        } else if (c == u'\t' && tabStop == 0) {
            // Tabs stop every eight widths of an "x".
            const quint32 x = raw.glyphIndexesForString(QStringLiteral("x")).value(0);
            QPointF advance;
            raw.advancesForGlyphIndexes(&x, &advance, 1);
            tabStop = qRound(advance.x() * 8);
        }
        text.append(c);
    }
    if (text.isEmpty()) {
        out.Size = QSizeF(0, raw.ascent() + raw.descent());
        return true;
    }
    // A character the face lacks is drawn from a fallback face, chosen by Qt's matching.
    // (Characters beyond the first plane are left to Qt as well.)
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    if (glyphs.size() != text.size())
        return false;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i] == 0 && !text.at(i).isSpace())
            return false;
    }
    QTextLayout &layout = out.Layout;
    layout.setText(text);
    layout.setFont(font);
    layout.setRawFont(raw);
    layout.setCacheEnabled(true);
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    if (tabStop > 0)
        option.setTabStopDistance(tabStop);
    layout.setTextOption(option);
    layout.setFormats(underlines);
    const qreal leading = raw.leading();
    qreal height = -leading;
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(0x01000000);
        // Lines start on whole pixels.
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    out.Size = QSizeF(width, height);
    return true;
}

} // namespace

QSize CaptionSize(const QFont &font, const QRawFont &raw, const QString &text)
{
    CaptionLayout laid;
    if (!raw.isValid() || !LayOutCaption(font, raw, text, false, laid))
        return QFontMetrics(font).size(CaptionDrawFlags(), text);
    return QRectF(QPointF(0, 0), laid.Size).toAlignedRect().size();
}

qreal AlignedLineOffset(TextAlignment alignment, qreal boxWidth, qreal lineWidth)
{
    if (alignment == TextAlignment::Left || lineWidth >= boxWidth)
        return 0;
    const qreal room = boxWidth - lineWidth;
    return std::floor(alignment == TextAlignment::Center ? room / 2 : room);
}

void DrawCaption(QPainter &painter, const QRect &box, const QFont &font, const QRawFont &raw, const QString &text,
                 TextAlignment alignment)
{
    if (text.isEmpty() || painter.pen().style() == Qt::NoPen)
        return;
    CaptionLayout laid;
    if (!raw.isValid() || !LayOutCaption(font, raw, text, true, laid)) {
        painter.setFont(font);
        int flags = CaptionDrawFlags();
        if (alignment != TextAlignment::Left)
            flags = (flags & ~Qt::AlignLeft) | (alignment == TextAlignment::Center ? Qt::AlignHCenter : Qt::AlignRight);
        painter.drawText(box, flags, text);
        return;
    }
    for (int i = 0; i < laid.Layout.lineCount(); ++i) {
        const QTextLine line = laid.Layout.lineAt(i);
        // A line is as wide as it measures alone (whole pixels), so each line of an auto-sized
        // object lies where that line would as an object of its own.
        const qreal offset = AlignedLineOffset(alignment, box.width(), std::ceil(line.naturalTextWidth()));
        line.draw(&painter, QPointF(box.topLeft()) + QPointF(offset, 0));
    }
}

void MeasureCaption(const QByteArray &caption, const FontSpec &font, std::int32_t &width, std::int32_t &height)
{
    const FontCache::Entry &entry = CardFonts().Get(font);
    QString text =
        CaptionText(VisibleCaption(caption, entry.Font, QSize(CaptionVisibleExtent, CaptionVisibleExtent), true));
    if (text.isEmpty() || text == QLatin1String("&"))
        text += QLatin1Char(' ');
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QSize size = CaptionSize(entry.Font, entry.Raw, text);
    width = size.width();
    height = size.height();
}

std::int32_t HeightFromPoints(int points)
{
    // A hand-edited file may hold any size: the height stays within what a font is shown with.
    // Negative sizes give positive (cell) heights, as they always have.
    const double pixels = std::min(std::abs(double(points)) * 96.0 / 72.0, double(LargestFontHeight));
    const auto height = std::int32_t(std::lround(pixels));
    return points < 0 ? height : -height;
}

int PointsFromHeight(std::int32_t height)
{
    const double pixels = std::min(std::abs(double(height)), double(LargestFontHeight));
    return int(std::lround(pixels * 72.0 / 96.0));
}

FontChoice ChoiceFromSpec(const FontSpec &spec)
{
    QFont font = FontFromSpec(spec);
    font.setPointSize(std::max(1, PointsFromHeight(spec.Height)));
    return FontChoice{font, ToQColor(spec.Color)};
}

namespace {

// A family as a font list names it, without the foundry it adds when two foundries share a name
// ("Liberation Sans [1ASC]").
QString PlainFamily(QString family)
{
    if (family.endsWith(QLatin1Char(']'))) {
        const qsizetype open = family.lastIndexOf(QLatin1String(" ["));
        if (open > 0)
            family.truncate(open);
    }
    return family.trimmed();
}

} // namespace

QByteArray NameFromFamily(const QString &family, const FontSpec &base)
{
    const QString plain = PlainFamily(family);
    // The family the dialog was preset with is the base's own face, whatever the desktop resolved
    // it to: the card keeps the name it had.
    const QString baseName = ToQString(base.Name);
    if (plain.compare(baseName, Qt::CaseInsensitive) == 0 ||
        plain.compare(QFontInfo(FontFromSpec(base)).family(), Qt::CaseInsensitive) == 0)
        return base.Name;
    // The metric twins are stored under the names card files use, so the card keeps its layout
    // where those faces are installed.
    static const std::pair<const char *, const char *> twins[] = {
        {"Liberation Sans", "Arial"},
        {"Liberation Serif", "Times New Roman"},
        {"Liberation Mono", "Courier New"},
    };
    for (const auto &[twin, name] : twins)
        if (plain.compare(QLatin1String(twin), Qt::CaseInsensitive) == 0)
            return QByteArray(name);
    return ShortFromQString(plain);
}

FontSpec SpecFromChoice(const FontChoice &choice, const FontSpec &base)
{
    const QFont &font = choice.Font;
    FontSpec chosen = base;
    chosen.Name = NameFromFamily(font.family(), base);
    // The dialog shows whole points; a size left as shown keeps the height the card had, which
    // a round trip through points could move by a pixel.
    const int points = font.pointSize() > 0 ? font.pointSize() : 10;
    if (points != std::max(1, PointsFromHeight(base.Height)))
        chosen.Height = HeightFromPoints(points);
    chosen.Style = (font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) | (font.underline() ? fsUnderline : 0) |
        (font.strikeOut() ? fsStrikeOut : 0);
    // A colour left as it was keeps its value, so a system colour stays one.
    const QColor c = choice.Color.toRgb();
    if (c == ToQColor(base.Color).toRgb())
        return chosen;
    chosen.Color = FromQColor(c);
    return chosen;
}

} // namespace oq
