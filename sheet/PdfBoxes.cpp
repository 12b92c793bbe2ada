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
#include <map>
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

QByteArray PlacePdfDrawings(const QByteArray &drawings, int paper, const std::vector<std::vector<PdfPlacement>> &pages,
                            QString *error)
{
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.setAttemptRecovery(false);
        document.processMemoryFile("drawings", drawings.constData(), size_t(drawings.size()));
        QPDFPageDocumentHelper helper(document);
        std::vector<QPDFPageObjectHelper> drawn = helper.getAllPages();
        if (paper < 0 || size_t(paper) >= drawn.size())
            throw std::runtime_error("no paper");
        // Each drawing once, as a form; the resources of every page name them all.
        std::vector<double> tops;
        QPDFObjectHandle names = QPDFObjectHandle::newDictionary();
        for (size_t i = 0; i < drawn.size(); ++i) {
            QPDFObjectHandle media = drawn[i].getMediaBox();
            if (!media.isRectangle())
                throw std::runtime_error("a page without a MediaBox");
            const QPDFObjectHandle::Rectangle r = media.getArrayAsRectangle();
            tops.push_back(r.ury);
            QPDFObjectHandle form = drawn[i].getFormXObjectForPage(false);
            // The drawings keep within their places themselves (their clips and fills); an outline
            // drawn on a place's edge reaches half its width beyond the page it was drawn on.
            form.getDict().replaceKey("/BBox",
                                      QPDFObjectHandle::newArray(
                                          QPDFObjectHandle::Rectangle(r.llx - 72, r.lly - 72, r.urx + 72, r.ury + 72)));
            names.replaceKey("/D" + std::to_string(i), document.makeIndirectObject(form));
        }
        QPDFObjectHandle paperBox = drawn[size_t(paper)].getMediaBox();
        const double paperTop = paperBox.getArrayAsRectangle().ury;
        QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/XObject", names);
        resources = document.makeIndirectObject(resources);
        for (QPDFPageObjectHelper &page : drawn)
            helper.removePage(page);
        // Full pages of the same cards place the same things: one content stream serves them all.
        std::map<QByteArray, QPDFObjectHandle> contents;
        for (const std::vector<PdfPlacement> &placements : pages) {
            QByteArray content;
            for (const PdfPlacement &p : placements) {
                if (p.Drawing < 0 || size_t(p.Drawing) >= tops.size())
                    throw std::runtime_error("no such drawing");
                // Qt's drawing hangs from the top of its page: that top goes to the place's.
                const double dy = paperTop - p.TopLeft.y() - tops[size_t(p.Drawing)];
                content += "q 1 0 0 1 " + QByteArray::number(p.TopLeft.x(), 'f', 4) + ' ' +
                    QByteArray::number(dy, 'f', 4) + " cm /D" + QByteArray::number(p.Drawing) + " Do Q\n";
            }
            QPDFObjectHandle dict = QPDFObjectHandle::newDictionary();
            dict.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
            dict.replaceKey("/MediaBox", paperBox.shallowCopy());
            dict.replaceKey("/Resources", resources);
            auto stream = contents.find(content);
            if (stream == contents.end())
                stream = contents.emplace(content, QPDFObjectHandle::newStream(&document, content.toStdString())).first;
            dict.replaceKey("/Contents", stream->second);
            helper.addPage(QPDFPageObjectHelper(document.makeIndirectObject(dict)), false);
        }
        QPDFWriter writer(document);
        writer.setOutputMemory();
        writer.setDeterministicID(true);
        // Pages that differ in a number or two cost a few bytes each when packed together.
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.write();
        const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char *>(out->getBuffer()), qsizetype(out->getSize()));
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &e) {
        if (error)
            *error = QCoreApplication::translate("PrintShopPdf", "the pages could not be made: %1")
                         .arg(QString::fromLocal8Bit(e.what()));
        return {};
    }
}

} // namespace oq
