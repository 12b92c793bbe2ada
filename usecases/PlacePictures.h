#pragma once
// Pictures put on the card being edited: files dropped on it, the clipboard's picture, a QR code.
// Each is made into the card's bitmap at the size it is offered at (never larger than the card),
// placed where it covers no object made just before (8-pixel steps from its place), and added as
// one undoable object; at the object limit the session's notice is said once and the rest left.
// Problems come back as text for the window to show, one a picture.

#include "builder/EditSession.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace oq {

struct QrPicture;

struct PicturesPlaced {
    int Made = 0;
    QStringList Problems; // "Cannot load the picture FILE: why." for each one refused
    Changes Changed = NothingChanged;
};

// Where the first new object of a paste or a QR code goes: the card's top-left corner + 8, 8.
inline constexpr QPoint NewPicturePlace{8, 8};

// Picture files dropped at `at` (card pixels), each next one a step right and down; files of no
// picture kind are passed over. Each keeps up to three times the pixels its object shows
// (KeptPictureSize), as do a pasted picture and a QR code.
PicturesPlaced DropPictures(EditSession &session, const QStringList &files, QPoint at);
// The clipboard's picture, at the first free place from NewPicturePlace, fitted to the card.
PicturesPlaced PastePicture(EditSession &session, const QImage &image);
// A QR code made in the QR dialog, at the first free place from NewPicturePlace.
PicturesPlaced InsertQrCode(EditSession &session, const QrPicture &code);

} // namespace oq
