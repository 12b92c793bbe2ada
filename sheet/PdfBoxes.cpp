#include "sheet/PdfBoxes.h"

#include <QCoreApplication>

// This file uses none of qpdf's old pointer holder.
#define POINTERHOLDER_TRANSITION 4

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <stdexcept>
#include <memory>

namespace oq {

QByteArray SetPdfPageBoxes(const QByteArray &pdf, const std::vector<PdfPageBoxes> &boxes, QString *error)
{
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        // Our own writer's bytes: a document that needs mending is not one to hand a print shop.
        document.setAttemptRecovery(false);
        document.processMemoryFile("page boxes", pdf.constData(), size_t(pdf.size()));
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(document).getAllPages();
        for (size_t i = 0; i < pages.size() && i < boxes.size(); ++i) {
            QPDFObjectHandle page = pages[i].getObjectHandle();
            // Qt's drawing hangs from the top of the page it wrote: its y is measured down from
            // there, whatever the height of the box around it.
            QPDFObjectHandle media = pages[i].getMediaBox();
            if (!media.isRectangle())
                throw std::runtime_error("a page without a MediaBox");
            const double top = media.getArrayAsRectangle().ury;
            const auto box = [top](const QRectF &r) {
                return QPDFObjectHandle::newArray(
                    QPDFObjectHandle::Rectangle(r.left(), top - r.bottom(), r.right(), top - r.top()));
            };
            page.replaceKey("/MediaBox", box(boxes[i].Media));
            page.replaceKey("/BleedBox", box(boxes[i].Bleed));
            page.replaceKey("/TrimBox", box(boxes[i].Trim));
        }
        QPDFWriter writer(document);
        writer.setOutputMemory();
        // The same cards give the same bytes.
        writer.setDeterministicID(true);
        writer.write();
        const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char *>(out->getBuffer()), qsizetype(out->getSize()));
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &e) {
        if (error)
            *error = QCoreApplication::translate("PrintShopPdf", "the page boxes could not be set: %1")
                         .arg(QString::fromLocal8Bit(e.what()));
        return {};
    }
}

} // namespace oq
