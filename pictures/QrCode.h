#pragma once
// QR codes for a card: the symbol from libqrencode, drawn as a 1-bit bitmap of whole modules with
// the 4-module quiet zone the standard asks for, black on white, so it scans sharp on screen and
// in print; and the link of an object, as a code holds it (the card as a contact is read in
// contacts/CardAsContact.h).

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace oq {

enum class QrLevel { L, M, Q, H };

inline constexpr int QrQuietModules = 4;
inline constexpr int MinQrModulePixels = 1;
inline constexpr int MaxQrModulePixels = 16;
inline constexpr int DefaultQrModulePixels = 3;

// "L", "M", "Q" or "H" to a level (letter case aside); nothing for any other text.
std::optional<QrLevel> QrLevelFromName(const QString &name);
QChar QrLevelName(QrLevel level);

struct QrPicture {
    bool Ok = false;
    QString Error;         // why no code was made
    int Modules = 0;       // the symbol's side in modules, without the quiet zone
    QImage Image;          // 1 bit a pixel: black modules on white
    QByteArray BitmapFile; // the same as a Windows bitmap file, as a card holds it
};

// The code of `text` (as UTF-8) at `level`, each module `modulePixels` square. A text too long
// for any QR code at that level is refused, saying how many of its characters would fit.
QrPicture MakeQrCode(const QString &text, QrLevel level, int modulePixels);
// How many characters from the start of `text` fit in a QR code at `level`.
int QrCharactersThatFit(const QString &text, QrLevel level);
// The code as a card keeps it: each module KeptPictureScale times its pixels (fewer when a side
// would pass MaxPictureSide), whole pixels still, so that it prints sharp; the object shows it at
// `code`'s size. A code that cannot grow comes back as it is.
QrPicture KeptQrCode(const QrPicture &code);

} // namespace oq
