#pragma once
// Text of card objects: captions as they show, their size when auto-sized and their drawing,
// colours, and font choices as the font dialog shows them (the QFont of a card font itself is
// in CardFont.h). Needs a QGuiApplication.

#include "card/CardFont.h"
#include "card/CardModel.h"
#include "platform/FontChoice.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <QRawFont>

class QPainter;
class QRect;

namespace oq {

// Maps the face names card files use to the metric-compatible Liberation faces. Call once after
// the application object exists.
void InstallFontSubstitutes();

// A font of the face a form names, as QFont(name) would show it: the same face, so the same
// widths. Where the machine lacks the face but has its substitute, the substitute is asked for by
// its own name: asked for the missing name, Qt first has fontconfig sort every installed font
// into a list of fallbacks for it, only to take the substitute all the same. The choice is made
// once per name (until the substitutes are installed again). GUI thread only.
QFont FormFace(const QString &name);

// Colour value to QColor; a system colour gets its usual look.
QColor ToQColor(ColorValue value);
// A colour (from a colour or font dialog) as the colour value a card stores: its red, green and
// blue, whatever colour model it was given in.
ColorValue FromQColor(const QColor &color);

// Caption as a text object shows it: "&" marks the next character as the access key, "&&" is one "&".
QString CaptionText(const QByteArray &caption);
// The caption's words as a reader sees them: the access-key marks gone, "&&" one "&" (what the
// vCard of a card and the filer's search take from it).
QString ShownCaption(const QByteArray &caption);
// The caption that shows a text just as it was typed (in the text dialog, or a contact's field
// merged into a card): every "&" doubled, so none marks an access key. TypedText undoes it.
QString CaptionOfTyped(const QString &typed);
// A caption as the text dialog gives it back for editing: "&&" as the one "&" it shows. A single
// "&" (an access-key mark, as cards made elsewhere have them) is left as it stands.
QString TypedText(const QByteArray &caption);
// Flags a text object is drawn and measured with.
int CaptionDrawFlags();

// How far down and across a caption can ever be seen: the longest side of any picture drawn of a
// card (CardRenderer.h: MaxRenderSide). A caption is measured only as far as this reaches.
constexpr int CaptionVisibleExtent = 32767;

// The part of a caption that can show in `extent` pixels from its top-left corner in a font with
// this font: the lines down to the extent's height and of each line the characters up to its
// width (counting a character as no narrower than a quarter of a pixel), the whole caption when
// it fits. Bounded in time by what it keeps, whatever the caption's length, so a caption of
// millions of lines costs what the visible part costs. `lineBreaksAtCr`: a lone CR ends a line,
// as it does when the caption is measured.
QByteArray VisibleCaption(const QByteArray &caption, const QFont &font, QSize extent, bool lineBreaksAtCr);
// A caption's extent (line breaks as "\n") in a font, and the caption drawn at the top-left of
// a box, with CaptionDrawFlags(): what QFontMetrics(font).size() and QPainter::drawText() give,
// laid out with the raw font of the same face and size when there is one.
QSize CaptionSize(const QFont &font, const QRawFont &raw, const QString &text);
// With an alignment other than left each line lies centred or flush right within the box's width,
// on a whole pixel; a line at least as wide as the box starts at its left edge, so that a line cut
// to what can show (VisibleCaption) lies where the whole line would.
void DrawCaption(QPainter &painter, const QRect &box, const QFont &font, const QRawFont &raw, const QString &text,
                 TextAlignment alignment = TextAlignment::Left);
// Where a line `lineWidth` wide starts within a box `boxWidth` wide.
qreal AlignedLineOffset(TextAlignment alignment, qreal boxWidth, qreal lineWidth);

// Size of an auto-sized text object: the caption's extent in its font (an empty caption measures
// as one blank, so the object never collapses). The font comes from CardFonts(). Of a caption
// longer than any card shows, only the part within CaptionVisibleExtent is measured.
void MeasureCaption(const QByteArray &caption, const FontSpec &font, std::int32_t &width, std::int32_t &height);

// Font sizes in points and character heights in pixels, at 96 dots per inch. Heights are kept
// within LargestFontHeight pixels, whatever the size.
std::int32_t HeightFromPoints(int points);
int PointsFromHeight(std::int32_t height);

// A card font as the font dialog shows it (size in points), and the dialog's answer as a card
// font: `base` gives what the dialog does not choose (the charset and pitch).
FontChoice ChoiceFromSpec(const FontSpec &spec);
// The family keeps `base`'s name when it is that face (as named or as resolved here); Liberation
// Sans, Serif and Mono become Arial, Times New Roman and Courier New; any other family is its own
// name. An unchanged size keeps `base`'s height.
FontSpec SpecFromChoice(const FontChoice &choice, const FontSpec &base);
// The name a card stores for a family chosen in the font dialog, as SpecFromChoice gives it.
QByteArray NameFromFamily(const QString &family, const FontSpec &base);

} // namespace oq
