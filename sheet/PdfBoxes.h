#pragma once
// What Qt's PDF writer does not do, done by rewriting its document with libqpdf: each page's
// MediaBox made exact (Qt rounds it to whole points) and its TrimBox and BleedBox set; drawings
// made once and placed on many pages (form XObjects). Core only: no Qt Gui either.

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

namespace oq {

// One page's boxes in points, measured as Qt draws: from the page's top-left corner, y down.
struct PdfPageBoxes {
    QRectF Media;
    QRectF Bleed;
    QRectF Trim;
};

// The document with the boxes of its pages set (the first box for the first page and so on; a
// page beyond the list keeps its own). The top of the page Qt wrote stays where it is, as Qt's
// drawing hangs from it. Empty with `error` set when the document cannot be read or written.
QByteArray SetPdfPageBoxes(const QByteArray &pdf, const std::vector<PdfPageBoxes> &boxes, QString *error);

// A document whose pages repeat the same drawings: the pages of `drawings` (as Qt wrote them) become
// drawings made once, and each new page places them where `pages` says. `paper` is the drawing
// whose page box the new pages take.
struct PdfPlacement {
    int Drawing = 0;
    QPointF TopLeft; // in points from the page's top-left corner, y down
};
QByteArray PlacePdfDrawings(const QByteArray &drawings, int paper, const std::vector<std::vector<PdfPlacement>> &pages,
                            QString *error);

} // namespace oq
