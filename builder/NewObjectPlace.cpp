#include "builder/NewObjectPlace.h"

#include "pictures/PictureImport.h"

#include <algorithm>

namespace oq {

namespace {

bool Occupied(const CardModel &card, QPoint place)
{
    for (int i = card.BaseIndex(); i < card.BaseIndex() + card.ObjectCount(); ++i) {
        const CardObject &o = card.Object(i);
        if (o.Parent == PanelId::Card && o.Left == place.x() && o.Top == place.y())
            return true;
    }
    return false;
}

bool Fits(const CardModel &card, QPoint place, QSize size)
{
    return std::int64_t(place.x()) + size.width() <= card.Width &&
        std::int64_t(place.y()) + size.height() <= card.Height;
}

} // namespace

QPoint FreePlace(const CardModel &card, QPoint start, QSize size)
{
    QPoint place = start;
    // One larger than the room at the start runs off the card wherever it goes: it steps on as
    // long as its corner stays on the card.
    const bool fitsAtAll = Fits(card, start, size);
    // Each object can push the place on by one step at most.
    for (int tries = 0; tries <= card.ObjectCount() && Occupied(card, place); ++tries) {
        const QPoint next = place + QPoint(NewObjectStep, NewObjectStep);
        if (fitsAtAll ? !Fits(card, next, size) : !Fits(card, next, QSize(1, 1)))
            break;
        place = next;
    }
    return place;
}

PicturePlacement FitPictureAt(QSize natural, QSize card, QPoint place)
{
    if (natural.isEmpty() || card.isEmpty())
        return {place, natural};
    place.setX(std::clamp(place.x(), 0, card.width() - 1));
    place.setY(std::clamp(place.y(), 0, card.height() - 1));
    const QSize whole = OfferedPictureSize(natural, card);
    QSize size = OfferedPictureSize(natural, QSize(card.width() - place.x(), card.height() - place.y()));
    if (size.width() * 2 < whole.width() || size.height() * 2 < whole.height())
        size = OfferedPictureSize(natural, QSize(std::max(1, whole.width() / 2), std::max(1, whole.height() / 2)));
    place.setX(std::min(place.x(), card.width() - size.width()));
    place.setY(std::min(place.y(), card.height() - size.height()));
    return {place, size};
}

} // namespace oq
