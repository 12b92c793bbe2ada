/*
 * Puts pictures on the card of an edit session from three sources: dropped files, a pasted image
 * and a QR code. Each route settles a place and a shown size, makes the bitmap to store, and hands
 * both to EditSession::AddPicture, whose negative result means nothing was added. The caller gets
 * the number made, the problems as text and the changes.
 */
#include "usecases/PlacePictures.h"

#include "builder/NewObjectPlace.h"
#include "card/TextMetrics.h"
#include "pictures/PictureImport.h"
#include "pictures/QrCode.h"

#include <QCoreApplication>
#include <QDir>

namespace oq {

PicturesPlaced DropPictures(EditSession &session, const QStringList &files, QPoint at)
{
    PicturesPlaced out;
    const QSize surface(session.Card().Width, session.Card().Height);
    for (const QString &path : files) {
        if (PictureFormatForName(path) == PictureFormat::None)
            continue;
        const PictureRead read = ReadPictureFile(path);
        // The step grows with the pictures made, not with the files seen, so a refused file leaves
        // no gap: after two pictures the third goes two steps right and down of the drop point.
        const PicturePlacement placed =
            FitPictureAt(read.Source.NaturalSize, surface, at + QPoint(out.Made, out.Made) * NewObjectStep);
        // A failed read is turned into a failed bitmap with the reader's reason, so one branch
        // below reports both kinds of failure.
        const PictureBitmap bitmap = read.Ok ? MakeCardPicture(read.Source, placed.Size, ToQColor(session.Card().Color))
                                             : PictureBitmap{false, read.Reason, {}, {}};
        if (!bitmap.Ok) {
            out.Problems.append(QCoreApplication::translate("PlacePictures", "Cannot load the picture %1: %2.")
                                    .arg(QDir::toNativeSeparators(path), bitmap.Reason));
            continue;
        }
        if (session.Card().IsFull()) {
            // The limit's notice once, then the rest of the drop is dropped.
            session.CanAddItem();
            break;
        }
        if (session.AddPicture(placed.Place, bitmap.BitmapFile, out.Changed, bitmap.Shown) >= 0)
            ++out.Made;
    }
    return out;
}

PicturesPlaced PastePicture(EditSession &session, const QImage &image)
{
    PicturesPlaced out;
    const QSize card(session.Card().Width, session.Card().Height);
    // The free place is sought with an empty size, because the fitted size is only known from
    // FitPictureAt, which needs the place first.
    const PicturePlacement placed = FitPictureAt(image.size(), card, FreePlace(session.Card(), NewPicturePlace, {}));
    // Kept at up to three times the pixels it is shown with, as far as it has them.
    const QSize kept = KeptPictureSize(image.size(), placed.Size, false);
    // The aspect ratio is ignored so that the result has exactly the size in kept; an image
    // already of that size is not resampled.
    const QImage fitted =
        kept == image.size() ? image : image.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const PictureBitmap made = CardBitmapFromImage(fitted, ToQColor(session.Card().Color));
    if (!made.Ok) {
        out.Problems.append(
            QCoreApplication::translate("PlacePictures", "Cannot paste the picture: %1.").arg(made.Reason));
        return out;
    }
    // The shown size is passed beside the bitmap, which may hold more pixels than the object
    // covers.
    if (session.AddPicture(placed.Place, made.BitmapFile, out.Changed, placed.Size) >= 0)
        ++out.Made;
    return out;
}

PicturesPlaced InsertQrCode(EditSession &session, const QrPicture &code)
{
    PicturesPlaced out;
    const QSize shown = code.Image.size();
    // Unlike a pasted picture, the code's size is known beforehand, so the free place is sought
    // for the whole of it.
    const QPoint place = FreePlace(session.Card(), NewPicturePlace, shown);
    if (session.AddPicture(place, KeptQrCode(code).BitmapFile, out.Changed, shown) >= 0)
        ++out.Made;
    return out;
}

} // namespace oq
