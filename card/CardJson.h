#pragma once
// A card as JSON, for tools that show what a card file holds: the header's filing names and
// surface, then every object in layer order with all the properties the file stores. The password
// never leaves the card; only whether there is one.

#include "card/CardFile.h"

#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonObject>

#include <cstdint>

namespace oq {

// "1.0.3" or "1.0.1".
QString CardVersionName(CardVersion version);

// The bit depth the bitmap file's information header names (biBitCount of the 40-byte header or
// bcBitCount of the 12-byte one); 0 when the bytes hold no such header.
int BitmapBitDepth(QByteArrayView bitmapFile);

// Font styles in the order card files list them: "bold", "italic", "underline", "strikeout".
QJsonArray FontStyleList(std::uint8_t style);

// "default", "variable" or "fixed".
QString FontPitchName(FontPitch pitch);

// One object: kind ("text" or "image"), left, top, width, height, tag, hint, cursor, autoSize;
// a text object adds caption, font {name, height, charset, color, pitch, style}, color,
// parentColor and transparent; an image object adds picture {width, height, bitDepth, bytes}
// (null for an empty picture). Texts are converted from Windows-1252; colours are numbers.
QJsonObject CardObjectToJson(const CardObject &object);

// The card read from a file: version, cardsViewed, firstName, lastName, affiliation,
// hasPassword, width, height, color and objects (on the card surface, back-most first).
QJsonObject CardToJson(const CardReadResult &read);

} // namespace oq
