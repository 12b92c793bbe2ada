#pragma once
// Where the program puts an object the user did not place with the mouse (a pasted picture, a
// QR code) and how large a picture from outside is made so that it stays on the card.

#include "card/CardModel.h"

#include <QPoint>
#include <QSize>

namespace oq {

// How far each new object steps right and down from one that lies in its place, as successive
// pastes do.
constexpr int NewObjectStep = 8;

// `start`, or as many steps right and down from it as it takes not to lie at the very place of an
// object of the card (a second QR code would hide the first one exactly). The steps stop where an
// object of `size` would run off the card; then the last place that keeps it on is taken. One too
// large for the room at `start` steps on while its corner stays on the card.
QPoint FreePlace(const CardModel &card, QPoint start, QSize size);

struct PicturePlacement {
    QPoint Place;
    QSize Size;
    bool operator==(const PicturePlacement &) const = default;
};

// A picture of `natural` size landing at `place` on a card of `card` size: scaled, keeping its
// proportions, to fit between the place and the card's right and bottom edges. Near those edges
// the room left would make a sliver of it, so it never shrinks below half the size the whole card
// could give it: it moves in instead, as far as it must to stay on the card.
PicturePlacement FitPictureAt(QSize natural, QSize card, QPoint place);

} // namespace oq
