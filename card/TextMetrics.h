#pragma once
// Fonts of card objects: the QFont a FontSpec stands for, and the size of an auto-sized text
// object. Needs a QGuiApplication.

#include "card/CardModel.h"
#include "platform/FontChoice.h"

#include <QColor>
#include <QFont>
#include <QRawFont>

class QPainter;
class QRect;

namespace oq {

// Maps the face names card files use to the metric-compatible Liberation faces. Call once after
// the application object exists.
void InstallFontSubstitutes();

// The largest character or cell height in pixels a card font is shown with; card files may hold
// any 32-bit height.
constexpr std::int32_t LargestFontHeight = 2048;

// A new QFont for a card font. Measuring and painting the card take theirs from CardFonts().
QFont FontFromSpec(const FontSpec &spec);
// The ratio of character height to cell height of a card font's face, measured at 100 pixels:
// what a positive (cell) height is multiplied by. It depends on the face, the pitch, bold and
// italic only.
double CellRatio(const FontSpec &spec);
// FontFromSpec with the ratio already known (unused for negative heights).
QFont FontFromSpec(const FontSpec &spec, double cellRatio);
// Colour value to QColor; a system colour gets its usual look.
QColor ToQColor(ColorValue value);

// Caption as a text object shows it: "&" marks the next character as the access key, "&&" is one "&".
QString CaptionText(const QByteArray &caption);
// Flags a text object is drawn and measured with.
int CaptionDrawFlags();

// A caption's extent (line breaks as "\n") in a font, and the caption drawn at the top-left of
// a box, with CaptionDrawFlags(): what QFontMetrics(font).size() and QPainter::drawText() give,
// laid out with the raw font of the same face and size when there is one.
QSize CaptionSize(const QFont &font, const QRawFont &raw, const QString &text);
void DrawCaption(QPainter &painter, const QRect &box, const QFont &font, const QRawFont &raw,
                 const QString &text);

// Size of an auto-sized text object: the caption's extent in its font (an empty caption measures
// as one blank, so the object never collapses). The font comes from CardFonts().
void MeasureCaption(const QByteArray &caption, const FontSpec &font, std::int32_t &width,
                    std::int32_t &height);

// Font sizes in points and character heights in pixels, at 96 dots per inch. Heights are kept
// within LargestFontHeight pixels, whatever the size.
std::int32_t HeightFromPoints(int points);
int PointsFromHeight(std::int32_t height);

// A card font as the font dialog shows it (size in points), and the dialog's answer as a card
// font: `base` gives what the dialog does not choose (the charset and pitch).
FontChoice ChoiceFromSpec(const FontSpec &spec);
FontSpec SpecFromChoice(const FontChoice &choice, const FontSpec &base);

} // namespace oq
