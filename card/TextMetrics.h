#pragma once
// Fonts of card objects: the QFont a FontSpec stands for, and the size of an auto-sized text
// object. Needs a QGuiApplication.

#include "card/CardModel.h"
#include "platform/FontChoice.h"

#include <QColor>
#include <QFont>

namespace oq {

// Maps the face names card files use to the metric-compatible Liberation faces. Call once after
// the application object exists.
void InstallFontSubstitutes();

QFont FontFromSpec(const FontSpec &spec);
// Colour value to QColor; a system colour gets its usual look.
QColor ToQColor(ColorValue value);

// Caption as a text object shows it: "&" marks the next character as the access key, "&&" is one "&".
QString CaptionText(const QByteArray &caption);
// Flags a text object is drawn and measured with.
int CaptionDrawFlags();

// Size of an auto-sized text object: the caption's extent in its font (an empty caption measures
// as one blank, so the object never collapses).
void MeasureCaption(const QByteArray &caption, const FontSpec &font, std::int32_t &width,
                    std::int32_t &height);

// Font sizes in points and character heights in pixels, at 96 dots per inch.
std::int32_t HeightFromPoints(int points);
int PointsFromHeight(std::int32_t height);

// A card font as the font dialog shows it (size in points), and the dialog's answer as a card
// font: `base` gives what the dialog does not choose (the charset and pitch).
FontChoice ChoiceFromSpec(const FontSpec &spec);
FontSpec SpecFromChoice(const FontChoice &choice, const FontSpec &base);

} // namespace oq
