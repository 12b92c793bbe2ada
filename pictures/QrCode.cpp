#include "pictures/QrCode.h"

#include "pictures/PictureImport.h"
#include "platform/ShortString.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>

#include <qrencode.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace oq {

namespace {

// The translation context of the codes' messages.
class QrCode {
    Q_DECLARE_TR_FUNCTIONS(QrCode)
};

QRecLevel EncoderLevel(QrLevel level)
{
    switch (level) {
    case QrLevel::L: return QR_ECLEVEL_L;
    case QrLevel::M: return QR_ECLEVEL_M;
    case QrLevel::Q: return QR_ECLEVEL_Q;
    case QrLevel::H: return QR_ECLEVEL_H;
    }
    return QR_ECLEVEL_M;
}

struct CodeFree {
    void operator()(QRcode *code) const { QRcode_free(code); }
};
using Code = std::unique_ptr<QRcode, CodeFree>;

// The smallest symbol that holds the text. ASCII text goes through the encoder's segmenting
// (numeric and alphanumeric runs where they are shorter); other text goes whole as bytes behind
// the ECI header that names UTF-8, since without it readers guess the encoding and a name such
// as "Müller" came back from one decoder in Japanese characters.
Code Encode(const QByteArray &utf8, QrLevel level)
{
    bool ascii = true;
    for (char c : utf8)
        ascii = ascii && c != '\0' && uchar(c) < 0x80;
    if (ascii)
        return Code(QRcode_encodeString(utf8.constData(), 0, EncoderLevel(level), QR_MODE_8, 1));
    struct InputFree {
        void operator()(QRinput *input) const { QRinput_free(input); }
    };
    const std::unique_ptr<QRinput, InputFree> input(QRinput_new2(0, EncoderLevel(level)));
    constexpr unsigned EciUtf8 = 26;
    if (!input || QRinput_appendECIheader(input.get(), EciUtf8) != 0 ||
        QRinput_append(input.get(), QR_MODE_8, int(utf8.size()),
                       reinterpret_cast<const unsigned char *>(utf8.constData())) != 0)
        return nullptr;
    return Code(QRcode_encodeInput(input.get()));
}

// The longest prefix (in characters) that still encodes. Encoding is monotone in the prefix, so
// a binary search needs a dozen encodings at most.
int LongestPrefix(const QList<uint> &characters, QrLevel level)
{
    // No QR code holds more than 7089 characters (digits at level L).
    int low = 0, high = int(std::min<qsizetype>(characters.size(), 7089));
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        const QString prefix = QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()), mid);
        if (Encode(prefix.toUtf8(), level))
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

// The picture with its image and that image as a bitmap file.
QrPicture WithBitmap(QrPicture picture, const QImage &image)
{
    QBuffer buffer(&picture.BitmapFile);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image)) {
        picture.Error = QrCode::tr("The QR code's bitmap could not be made.");
        picture.BitmapFile.clear();
        return picture;
    }
    picture.Ok = true;
    picture.Image = image;
    return picture;
}

} // namespace

std::optional<QrLevel> QrLevelFromName(const QString &name)
{
    const QString upper = name.trimmed().toUpper();
    if (upper == QLatin1String("L"))
        return QrLevel::L;
    if (upper == QLatin1String("M"))
        return QrLevel::M;
    if (upper == QLatin1String("Q"))
        return QrLevel::Q;
    if (upper == QLatin1String("H"))
        return QrLevel::H;
    return std::nullopt;
}

QChar QrLevelName(QrLevel level)
{
    return QLatin1Char("LMQH"[int(level)]);
}

int QrCharactersThatFit(const QString &text, QrLevel level)
{
    const QList<uint> characters = text.toUcs4();
    if (Encode(text.toUtf8(), level))
        return int(characters.size());
    return LongestPrefix(characters, level);
}

QrPicture MakeQrCode(const QString &text, QrLevel level, int modulePixels)
{
    QrPicture picture;
    if (modulePixels < MinQrModulePixels || modulePixels > MaxQrModulePixels) {
        picture.Error =
            QrCode::tr("The module size must be %1 to %2 pixels.").arg(MinQrModulePixels).arg(MaxQrModulePixels);
        return picture;
    }
    if (text.isEmpty()) {
        picture.Error = QrCode::tr("There is no text for the QR code.");
        return picture;
    }
    errno = 0;
    const Code code = Encode(text.toUtf8(), level);
    if (!code) {
        if (errno == ENOMEM) {
            picture.Error = QrCode::tr("There is not enough memory for the QR code.");
            return picture;
        }
        const int fit = QrCharactersThatFit(text, level);
        picture.Error = QrCode::tr("The text is too long for a QR code at level %1: it has %2 characters, "
                                   "and at most %3 of them fit.")
                            .arg(QrLevelName(level))
                            .arg(text.toUcs4().size())
                            .arg(fit);
        return picture;
    }
    const int modules = code->width;
    const int side = (modules + 2 * QrQuietModules) * modulePixels;
    QImage image(side, side, QImage::Format_Mono);
    if (image.isNull()) {
        picture.Error = QrCode::tr("There is not enough memory for the QR code.");
        return picture;
    }
    // Index 0 white, 1 black: the white is the quiet zone, the modules are set on it. The whole
    // buffer is cleared, row padding included: QImage::fill leaves the padding as it was, and the
    // bitmap writer copies whole rows into the file.
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    std::memset(image.bits(), 0, size_t(image.sizeInBytes()));
    for (int my = 0; my < modules; ++my)
        for (int mx = 0; mx < modules; ++mx) {
            // The encoder's lowest bit of each byte says whether the module is dark.
            if (!(code->data[my * modules + mx] & 1))
                continue;
            for (int y = 0; y < modulePixels; ++y) {
                const int row = (QrQuietModules + my) * modulePixels + y;
                for (int x = 0; x < modulePixels; ++x)
                    image.setPixel((QrQuietModules + mx) * modulePixels + x, row, 1);
            }
        }
    picture.Modules = modules;
    return WithBitmap(std::move(picture), image);
}

QrPicture KeptQrCode(const QrPicture &code)
{
    const int side = std::max(code.Image.width(), code.Image.height());
    if (!code.Ok || side < 1 || code.Image.format() != QImage::Format_Mono)
        return code;
    const int factor = std::min(KeptPictureScale, MaxPictureSide / side);
    if (factor <= 1)
        return code;
    QImage image(code.Image.width() * factor, code.Image.height() * factor, QImage::Format_Mono);
    if (image.isNull())
        return code;
    image.setColorTable(code.Image.colorTable());
    std::memset(image.bits(), 0, size_t(image.sizeInBytes())); // the row padding too, as above
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (code.Image.pixelIndex(x / factor, y / factor))
                image.setPixel(x, y, 1);
    QrPicture kept;
    kept.Modules = code.Modules;
    kept = WithBitmap(std::move(kept), image);
    return kept.Ok ? kept : code;
}

} // namespace oq
