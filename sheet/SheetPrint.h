#pragma once
// Drawing sheets of cards: each card's face from the model by the card renderer, at the size of
// the product's card, with crop marks and outlines when asked. The printer, the PDF file, the
// dialog's preview and oqctool sheet all draw through PaintSheetPage, so what the preview shows is
// what lands on the paper. Qt Gui only: the printer comes in as a QPagedPaintDevice.

#include "card/CardModel.h"
#include "sheet/SheetLayout.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QLineF>
#include <QPointF>

#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace oq {

struct SheetJob {
    SheetLayout Layout;
    std::vector<const CardModel *> Cards; // in the order they are printed; not owned
    int Copies = 0;                       // as SheetPlan takes it
    int Start = 1;
    bool CropMarks = false;
    bool Outline = false;
    // Each card drawn with its own proportions and the paper left white beside it, instead of its
    // surface filling the whole place.
    bool Fit = false;
    QPointF OffsetMm;
    // Each card drawn into a bleed this wide around its place, its edges carried out into it, for
    // a layout of plain paper to cut (LayoutWithBleed sets the cards that far apart).
    qreal BleedMm = 0;

    SheetPlan Plan() const { return SheetPlan(Layout, int(Cards.size()), Copies, Start); }
    // Why the job cannot be printed (the layout's, the offset's or the plan's problem), or empty.
    QString Problem() const;

    Q_DECLARE_TR_FUNCTIONS(SheetPrint)
};

// A layout of plain paper to cut with room for a bleed around every card: the cards twice the
// bleed apart, as many rows and columns as fit with their bleeds inside the printable margin,
// centred anew. Card stock and a bleed of 0 keep their layout.
SheetLayout LayoutWithBleed(const SheetLayout &layout, qreal bleedMm);
inline constexpr qreal MaxSheetBleedMm = 10.0;

// The card's face (no frame) scaled by one factor to fit `target` with its proportions kept,
// centred in it and cut to it. The painter's units are points.
void PaintCardFace(QPainter &painter, const CardModel &card, const QRectF &target);
// A card on its place of the sheet: the face as PaintCardFace draws it, and unless `fit` the
// card's surface colour over the rest of the place, so that no white band shows after cutting.
void PaintCardInPlace(QPainter &painter, const CardModel &card, const QRectF &place, bool fit);

// The crop marks of a layout: short lines that continue the cards' edges outward from their
// corners, with every part that would come near any place of the sheet left out, and kept inside
// the paper's printable margin. In points, before the printer's offset.
// With a bleed the marks keep clear of every card's bleed, still on the lines of its trim.
std::vector<QLineF> SheetCropMarks(const SheetLayout &layout, qreal bleedMm = 0);

// One page of the job, the painter's units being points from the paper's top-left corner
// (the printer's offset is applied here).
void PaintSheetPage(QPainter &painter, const SheetJob &job, int page);

// Every page of the job on a printer or a PDF writer: the paper set from the layout, margins
// none, at the device's own resolution, text as text, pictures without loss. Empty when done,
// else why not (SheetNoMemoryText() when the memory ran out: the device is then unfinished).
QString PrintSheetJob(QPagedPaintDevice &device, const SheetJob &job);

// The job as PDF bytes; empty with `error` set when it could not be made (also when the memory
// for it ran out: SheetNoMemoryText()).
QByteArray SheetPdf(const SheetJob &job, QString *error = nullptr);
QString SheetNoMemoryText();

// A page as a picture `width` pixels wide, on white paper with its outline; the places the page
// leaves empty are shown dashed.
QImage SheetPreview(const SheetJob &job, int page, int width);

} // namespace oq
