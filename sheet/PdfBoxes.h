#pragma once
// The page boxes Qt's PDF writer does not write: each page's MediaBox made exact (Qt rounds it to
// whole points) and its TrimBox and BleedBox set, by rewriting the document with libqpdf. Core
// only: no Qt Gui either.

#include <QByteArray>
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

} // namespace oq
