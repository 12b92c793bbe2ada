#pragma once
// The card file codec: the header with the filing names and the scrambled password, the surface
// size and colour, then one tagged property record ("TPF0") per object in layer order.
//
// The reader builds a complete new card from nothing and hands it back only when the whole file
// was read; the caller replaces its current card with it, so a file that fails half way never
// leaves half a card behind. Errors come back as values with the byte offset where reading
// stopped; the forms decide what to show.

#include "pictures/Bitmap.h"
#include "card/CardModel.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>

namespace oq {

// Signatures of the two versions; only the current one is written.
inline constexpr char CardSignature[] = "OQCards Version 1.0.3";
inline constexpr char OldCardSignature[] = "Version 1.0.1 OQCard";

enum class CardVersion { Current, Old };

enum class CardReadError {
    None,
    NotACard,             // unrecognised or malformed header, or content no writer produces
    InvalidStreamFormat,  // a record that does not begin with "TPF0"
    PropertyDoesNotExist, // a property the object kind does not have
    InvalidPropertyValue, // a value of the wrong kind
    StreamReadError,      // the data ends inside a record
    PictureTooLarge,      // a bitmap larger than a card's picture may be (Bitmap.h)
};

// The text to show for an error: message 7 for NotACard and PictureTooLarge, else the record
// reader's own texts.
QByteArray CardReadErrorText(CardReadError error);

// The filing names a card file carries; each a short string.
struct CardNames {
    QByteArray FName;
    QByteArray LName;
    QByteArray Affil;

    bool operator==(const CardNames &) const = default;
};

// The pixels the pictures of one card may have together, each counted as the image reader
// counts it (at 32 bits): 256 Mi pixels, a gigabyte decoded. Each picture alone is bounded by
// the image reader's limit (Bitmap.h); this bounds two hundred of them, which a file of a few
// kilobytes can claim with compressed pixels.
inline constexpr std::int64_t MaxCardPicturePixels = std::int64_t(256) << 20;

// What the thumbnailer may take: it runs on every card a file manager shows, opened by nobody.
// A card of a few pictures the size of the card is a few hundred kilobytes; 64 MiB and 16 Mi
// pixels (a dozen screen-sized pictures) leave room for any card a person made.
inline constexpr qint64 ThumbnailFileBytes = qint64(64) << 20;
inline constexpr std::int64_t ThumbnailPicturePixels = std::int64_t(16) << 20;

// What the reader needs from the main window to create objects the way the factory does.
struct CardReadContext {
    std::int32_t BaseIndex = 0;
    TextMeasure Measure;       // sizes the auto-sized text objects once they are read
    QByteArray DefaultPicture; // bitmap file an image object starts with (DefaultImage)
    FontSpec DefaultFont;      // font a text object starts with (the default text style)
    // The pixels of all pictures together; a card beyond it is PictureTooLarge.
    std::int64_t PicturePixels = MaxCardPicturePixels;
};

struct CardReadResult {
    bool Ok = false;
    CardReadError Error = CardReadError::None;
    qsizetype Offset = 0; // where reading stopped, on failure
    CardVersion Version = CardVersion::Current;
    // The card read, complete: surface, objects in layer order, BaseIndex and Measure from the
    // context, CardPassword set. CardFileName, Mode and the modified state are the caller's.
    CardModel Card;
    CardNames Names;
    QByteArray Password; // plain: unscrambled for the current version, as stored for the old one
    // The cards-viewed counter the writer stored in the header (field 5); 0 for the old version,
    // which has no such field.
    std::int32_t CardsViewed = 0;
    // What more there is to say about the error; for PictureTooLarge the picture's size and why.
    QByteArray ErrorDetail;
    // On failure: the bytes ended before the card did, so the first bytes of a longer file may
    // read once more of it is given. Any other failure is the same for every longer file.
    bool RanOut = false;

    QByteArray ErrorText() const
    {
        return ErrorDetail.isEmpty() ? CardReadErrorText(Error) : CardReadErrorText(Error) + ' ' + ErrorDetail;
    }
};

// The largest card file the format allows, so that a file far larger is refused before it is
// read: the header with its nine counted strings at their longest (256 bytes each) and its five
// numbers, then MaxObjects objects, each its kind, one "Picture.Data" holding a bitmap of at most
// MaxBitmapFileBytes, and up to MaxObjectTextBytes for its other properties. Captions have no
// fixed bound in the format (a long text has a 32-bit length) but are typed by hand; 64 KiB per
// object is far more than a card shows. The sum is about 1.69 GB.
inline constexpr qsizetype MaxObjectTextBytes = qsizetype(64) << 10;
inline constexpr qsizetype MaxCardHeaderBytes = 9 * (4 + 256) + 5 * 4;
inline constexpr qsizetype MaxPictureDataBytes = 13 + 1 + 4 + 8 + 4 + MaxBitmapFileBytes;
inline constexpr qsizetype MaxCardFileBytes = MaxCardHeaderBytes + 200 * (4 + MaxObjectTextBytes + MaxPictureDataBytes);

// The version a file's first bytes announce, or nothing when they begin no card. `firstBytes`
// may be the whole file or its first CardSignatureBytes bytes.
inline constexpr qsizetype CardSignatureBytes = 4 + 256;
std::optional<CardVersion> CardSignatureOf(QByteArrayView firstBytes);

enum class CardFileOutcome {
    NoFile,      // nothing at the path, or not a regular file
    CannotOpen,  // the file is there but cannot be read
    NotACard,    // neither signature, a malformed header, or content no card writer produces
    TooLarge,    // a card's signature, but larger than MaxCardFileBytes, or a picture too large
    RecordError, // an object record that cannot be read ("Invalid property value" ...)
    Loaded,
};

struct CardFileLoad {
    CardFileOutcome Outcome = CardFileOutcome::NoFile;
    // What went wrong, naming the file: "PATH: Not a valid OQCard." and the like; empty once loaded.
    QString Message;
    // Why, beyond the outcome, for the user: the system's reason a file cannot be read, what
    // makes a card file too large; empty when the outcome says it all (a file that is no card).
    QString Detail;
    qint64 FileSize = 0;
    // The card read, when Loaded; on NotACard and RecordError the reader's error and offset.
    CardReadResult Read;
};

// Opens the file at `path`, checks the signature from its first bytes and its size against
// `maxBytes` (at most MaxCardFileBytes), and only then reads it whole and parses it. A file of
// any size that is not a card costs its first bytes; one too large is never read. Memory that
// cannot be had is TooLarge with a message, never an exception.
[[nodiscard]] CardFileLoad LoadCardFile(const QString &path, const CardReadContext &context,
                                        qint64 maxBytes = MaxCardFileBytes);

// The message for a card file larger than `maxBytes`, after "PATH: ".
QString CardFileTooLargeText(qint64 fileSize, qint64 maxBytes);
// The message for a card that could not be read for want of memory, after "PATH: ".
QString CardOutOfMemoryText(qint64 fileSize);

// One object as a "TPF0" record, exactly as the card file holds it.
QByteArray WriteObjectRecord(const CardObject &object);

// The whole card file in the current version. Objects lying in the trash are not written (the
// caller empties the trash before saving, so this is the same card).
QByteArray WriteCard(const CardModel &card, const CardNames &names, std::int32_t cardsViewed);

[[nodiscard]] CardReadResult ReadCard(QByteArrayView fileBytes, const CardReadContext &context);

// Reads the record at `offset` into `object`, whose Kind says which properties exist, and moves
// `offset` past it. `surface` is the card colour the object shows while its colour follows the
// surface. The object is not re-sized here; on failure `offset` is where reading stopped.
// Picture problems give NotACard (another kind than "TBitmap", a bitmap that fails the structure
// check) or PictureTooLarge.
[[nodiscard]] CardReadError ReadObjectRecord(QByteArrayView data, qsizetype &offset, CardObject &object,
                                             ColorValue surface);

} // namespace oq
