#pragma once
// One card's picture as the bytes of a file: a Windows bitmap, a PNG, a PDF of its picture or a
// print shop's PDF. The window's Export dialog and oqctool export both make their files here, so
// that the same choice gives the same bytes. Qt Gui only.

#include "card/CardModel.h"
#include "card/CardRenderer.h"
#include "sheet/PrintShop.h"

#include <QByteArray>
#include <QString>

namespace oq {

enum class ExportKind { Bitmap, Png, Pdf, PrintShopPdf };

struct ExportRequest {
    ExportKind Kind = ExportKind::Bitmap;
    qreal Scale = 1.0;     // the picture's, not the print shop's
    bool CardOnly = false; // the surface alone, without the frame
    CardFrameStyle Style;  // the frame's colours
    PrintShopOptions PrintShop;
};

struct ExportOutcome {
    QByteArray Bytes;
    QString Problem; // why there are no bytes
};

ExportOutcome ExportCardBytes(const CardModel &card, const ExportRequest &request);

// The extension of the kind's files, without the dot: "bmp", "png", "pdf".
QString ExportExtension(ExportKind kind);

} // namespace oq
