/*
 * Checks picture bytes of unknown origin and turns them into the bitmap file a card stores, in two
 * separate stages. The reading stage (ReadPictureFile, ReadPictureBytes) picks a reader by the
 * claimed kind and returns a PictureSource that still holds the original bytes, or a reason for
 * refusal. The making stage (MakeCardPicture, MakeCardBitmap) decodes or draws those bytes again
 * at the wanted size, blends them over the card colour and encodes the result. Bitmaps skip
 * decoding in both stages and pass through unchanged. Size and structure checks come before the
 * work they bound, so their order matters. Failures travel as an Ok flag with a Reason, and a
 * failed allocation that throws is caught at the two public entries that start Qt image work.
 */
#include "pictures/PictureImport.h"

#include "pictures/Bitmap.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <QThreadPool>

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace oq {

namespace {

// The allocation limit is one setting for the whole process, not for one reader, so setting it
// once is enough. It has to be in place before a reader decodes anything, which is why the paths
// that read call this first.
void SetReaderLimits()
{
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(PictureAllocationLimitMiB); });
}

// The reader's name of a format (QImageReader::format()).
QByteArray ReaderFormat(PictureFormat format)
{
    // None leaves the switch and gives an empty name, which FromReaderFormat never matches because
    // None is not in its list.
    switch (format) {
    case PictureFormat::Png: return "png";
    case PictureFormat::Jpeg: return "jpeg";
    case PictureFormat::Gif: return "gif";
    case PictureFormat::WebP: return "webp";
    case PictureFormat::Bitmap: return "bmp";
    case PictureFormat::Svg: return "svg";
    case PictureFormat::None: break;
    }
    return {};
}

// The inverse of ReaderFormat, found by trying each kind. An empty name (the reader recognised
// nothing) and a format Qt can read but a card does not take both come out as None.
PictureFormat FromReaderFormat(const QByteArray &name)
{
    for (PictureFormat f : {PictureFormat::Png, PictureFormat::Jpeg, PictureFormat::Gif, PictureFormat::WebP,
                            PictureFormat::Bitmap, PictureFormat::Svg})
        if (name == ReaderFormat(f))
            return f;
    return PictureFormat::None;
}

// Enough for the parts of an image's scaling or conversion, the only work Qt gives the pool here;
// the default (8 MiB a thread) costs more than 100 MiB of address space on a machine of many cores.
constexpr size_t ImageThreadStackBytes = size_t(1) << 20;

// The body of the trial threads in ImageThreadsCanStart. Each thread stays alive until the flag is
// set, so the threads exist side by side and their stacks take up address space at the same time;
// threads that ended at once could make room for one another.
void *WaitForRelease(void *flag)
{
    while (!static_cast<std::atomic<bool> *>(flag)->load())
        sched_yield();
    return nullptr;
}

// Shared by the two ways memory runs out here: the image threads cannot start, or an allocation
// throws.
QString NoMemory()
{
    return QCoreApplication::translate("PictureImport", "there is not enough memory for the picture");
}

// Ok keeps its default of false and Source stays empty, so a refusal carries nothing but its
// reason.
PictureRead Refused(const QString &reason)
{
    PictureRead read;
    read.Reason = reason;
    return read;
}

// Formats without an alpha channel are answered without looking at a pixel. Others are converted
// to ARGB32 first, so that each row can be read as plain QRgb values whatever the decoder
// delivered; the scan stops at the first pixel with alpha below 255.
bool AnyTransparent(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return true;
    }
    return false;
}

// ---- SVG: the structure is checked before Qt SVG sees the file ----

// Every url(...) in a value points into the document itself.
bool OnlyLocalUrls(QStringView value)
{
    // Spaces and quotes after the bracket are skipped before the test: "url( '#a')" passes,
    // "url(a.png)" does not, and a value that ends right after "url(" is refused as well. The
    // search goes on after each hit because one value can hold several.
    qsizetype at = 0;
    while ((at = value.indexOf(QLatin1String("url("), at, Qt::CaseInsensitive)) >= 0) {
        at += 4;
        while (at < value.size() && (value[at].isSpace() || value[at] == u'\'' || value[at] == u'"'))
            ++at;
        if (at >= value.size() || value[at] != u'#')
            return false;
    }
    return true;
}

// One element of the document. Its position in the vector is the order of the start tags, so node
// 0 is the root. Next holds the children first and gains the resolved references after parsing,
// which lets the counting treat both alike.
struct SvgNode {
    std::vector<int> Next; // children and the elements referred to by "#id"
    QList<QString> Refs;   // ids referred to, resolved once every id is known
};

// What one import may still spend, shared by an SVG and every picture embedded in it (at any
// depth): twenty embedded pictures each within the limits of one would cost twenty pictures.
struct SvgBudget {
    // Elements and Pixels only go down during an import. Nesting is different: it is the current
    // depth of embedded SVGs, raised before a nested check and lowered after it.
    qint64 Elements = MaxSvgElements;
    qint64 Pixels = MaxPicturePixels;
    int Nesting = 0;
};

// Declared ahead because this function and EmbeddedPictureProblem call each other: an SVG may
// embed an SVG.
QString SvgStructureProblem(const QByteArray &bytes, SvgBudget &budget);

// The quoted value is cut to 80 characters, so a very long reference cannot swell the message.
QString OutsideFile(QStringView value)
{
    return QCoreApplication::translate("PictureImport", "it refers to an outside file (%1)")
        .arg(value.left(80).toString());
}

// The picture an <image> draws, taken apart as Qt SVG takes it apart (everything after the last
// "base64,", decoded leniently, the kind found from the content), so that what is checked here
// is exactly what will be drawn. Only a data: URI of a raster kind or of an SVG is taken: any
// other reference, "#..." too, Qt SVG opens as a file name.
QString EmbeddedPictureProblem(QStringView href, SvgBudget &budget)
{
    if (!href.startsWith(QLatin1String("data:")))
        return OutsideFile(href);
    const qsizetype comma = href.indexOf(u',');
    const qsizetype base64 = href.lastIndexOf(QLatin1String("base64,"));
    // The comma inside "base64," is its seventh character, so this demands that the first comma of
    // the whole value is the one ending the last "base64,". There is then just one way to split
    // the value into a type and its data.
    if (comma < 0 || base64 < 0 || base64 + 6 != comma)
        return QCoreApplication::translate("PictureImport", "an embedded picture is not given in base64");
    // Skips "data:" (5) and drops ";base64" (7) before the comma. In "data:image/png;base64,AAAA"
    // the comma is at 21, so 21 - 5 - 7 = 9 characters are taken: "image/png". Any further
    // parameter stays in the text and matches no entry of the table.
    const QStringView type = href.mid(5, comma - 5 - 7).trimmed();
    static const std::pair<const char *, PictureFormat> types[] = {
        {"image/png", PictureFormat::Png}, {"image/jpeg", PictureFormat::Jpeg}, {"image/jpg", PictureFormat::Jpeg},
        {"image/gif", PictureFormat::Gif}, {"image/webp", PictureFormat::WebP}, {"image/svg+xml", PictureFormat::Svg}};
    PictureFormat claimed = PictureFormat::None;
    for (const auto &[name, format] : types)
        if (type.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            claimed = format;
    if (claimed == PictureFormat::None)
        return QCoreApplication::translate("PictureImport",
                                           "an embedded picture is of a kind a card does not take (%1)")
            .arg(type.left(40).toString());
    const QByteArray data = QByteArray::fromBase64(href.mid(comma + 1).toLatin1());

    // QImage::fromData, which Qt SVG calls, asks the reader without a format.
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const PictureFormat found = FromReaderFormat(reader.format());
    // The kind stated in the URI must agree with the kind found in the data, since the drawing
    // goes by the data alone.
    if (found != claimed)
        return QCoreApplication::translate("PictureImport", "an embedded picture is not the %1 it says it is")
            .arg(PictureFormatName(claimed));
    if (found == PictureFormat::Svg) {
        // Before the reader is asked its size: to learn it, the reader draws the SVG, and whatever
        // that SVG names would be opened.
        if (budget.Nesting >= MaxSvgNesting)
            return QCoreApplication::translate("PictureImport", "its embedded SVG pictures nest more than %1 deep")
                .arg(MaxSvgNesting);
        // The nested check gets the same budget object, so the elements it counts and the pixels
        // of its own embedded pictures are taken from the outer picture's allowance. The depth is
        // lowered again whatever the outcome, because pictures side by side do not nest.
        ++budget.Nesting;
        const QString problem = SvgStructureProblem(data, budget);
        --budget.Nesting;
        if (!problem.isEmpty())
            return QCoreApplication::translate("PictureImport", "an embedded SVG picture: %1").arg(problem);
    }
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return QCoreApplication::translate("PictureImport", "the size of an embedded picture cannot be read");
    // An SVG read as an image is drawn at its own size: as many pixels as a raster of that size.
    const qint64 pixels = qint64(size.width()) * size.height();
    // Compared before subtracting, so the remaining allowance never falls below zero. With
    // 25,000,000 pixels to spend, a first 4000 x 4000 picture leaves 9,000,000 and a second one of
    // that size is refused.
    if (pixels > budget.Pixels)
        return QCoreApplication::translate(
                   "PictureImport", "its embedded pictures have more than the %1 million pixels a picture may have")
            .arg(MaxPicturePixels / 1'000'000);
    budget.Pixels -= pixels;
    return {};
}

// Refuses an SVG that refers to anything outside itself (files, addresses, style sheets), that
// nests deeper or holds more elements than a picture needs, or whose references (<use>, inherited
// gradients) loop or multiply beyond MaxSvgExpandedElements. Qt SVG then renders only what the
// file itself holds, in bounded work.
QString SvgStructureProblem(const QByteArray &bytes, SvgBudget &budget)
{
    // Works in two passes: the token loop refuses outside references and records elements, ids and
    // references as a graph; then the graph is walked to find loops and to count what would be
    // drawn. An empty result means no problem was found.
    QXmlStreamReader xml(bytes);
    std::vector<SvgNode> nodes;
    QHash<QString, int> ids;
    std::vector<int> open;
    bool sawRoot = false;
    bool inStyle = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        // Entities defined by a text inside the document are allowed; one with a system or public
        // identifier names something outside it.
        case QXmlStreamReader::DTD:
            for (const QXmlStreamEntityDeclaration &entity : xml.entityDeclarations())
                if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty())
                    return OutsideFile(entity.systemId());
            break;
        case QXmlStreamReader::StartElement: {
            if (!sawRoot && xml.name() != QLatin1String("svg"))
                return QCoreApplication::translate("PictureImport", "it is not an SVG picture");
            sawRoot = true;
            // Tested before the element is pushed, so 64 elements may be open at once and a 65th
            // inside them is refused.
            if (int(open.size()) >= MaxSvgDepth)
                return QCoreApplication::translate("PictureImport", "its elements nest more than %1 deep")
                    .arg(MaxSvgDepth);
            if (budget.Elements <= 0)
                return QCoreApplication::translate("PictureImport", "it has more than %1 elements").arg(MaxSvgElements);
            --budget.Elements;
            const int index = int(nodes.size());
            nodes.emplace_back();
            if (!open.empty())
                nodes[size_t(open.back())].Next.push_back(index);
            open.push_back(index);
            // Remembered for the Characters case below, where text is only examined as a style
            // sheet when it belongs to a style element.
            inStyle = xml.name() == QLatin1String("style");
            const bool image = xml.name() == QLatin1String("image");
            for (const QXmlStreamAttribute &attribute : xml.attributes()) {
                // name() is the local name without its prefix, so "xlink:href" and plain "href"
                // both reach the branch below.
                if (attribute.name() == QLatin1String("id")) {
                    // When an id occurs twice, the later element replaces the earlier one.
                    ids.insert(attribute.value().trimmed().toString(), index);
                } else if (attribute.name() == QLatin1String("href")) {
                    // Taken untrimmed: Qt SVG decides on the value as it stands.
                    const QStringView value = attribute.value();
                    if (image) {
                        const QString problem = EmbeddedPictureProblem(value, budget);
                        if (!problem.isEmpty())
                            return problem;
                        // The embedded picture was checked in full above; the url(...) test below
                        // has nothing to add for it.
                        continue;
                    }
                    if (!value.trimmed().startsWith(u'#'))
                        return OutsideFile(value);
                    // Kept as text without the "#" for now, because the element with that id may
                    // come later in the document.
                    nodes[size_t(index)].Refs.append(value.trimmed().mid(1).toString());
                }
                // Applied whatever the attribute is called, so fill, filter, mask and inline style
                // values are all covered.
                if (!OnlyLocalUrls(attribute.value()))
                    return OutsideFile(attribute.value());
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            // The stream reader reports an end only for an element it has started, so there is
            // always an entry to pop.
            open.pop_back();
            inStyle = false;
            break;
        case QXmlStreamReader::Characters:
            if (inStyle &&
                (xml.text().contains(QLatin1String("@import"), Qt::CaseInsensitive) || !OnlyLocalUrls(xml.text())))
                return QCoreApplication::translate("PictureImport", "its style sheet refers to an outside file");
            break;
        case QXmlStreamReader::EntityReference:
            return QCoreApplication::translate("PictureImport", "it uses an entity that is not declared in it (%1)")
                .arg(xml.name().toString());
        default: break;
        }
    }
    // A parse error also makes atEnd() true and ends the loop above, so a broken or cut-off
    // document is only told apart from a complete one here.
    if (xml.hasError())
        return QCoreApplication::translate("PictureImport", "it is not a well-formed SVG picture (line %1: %2)")
            .arg(xml.lineNumber())
            .arg(xml.errorString());
    if (!sawRoot)
        return QCoreApplication::translate("PictureImport", "it is not an SVG picture");

    for (SvgNode &node : nodes)
        for (const QString &id : node.Refs) {
            const auto found = ids.constFind(id);
            // A reference to an id that no element has adds nothing to the graph and is not a
            // reason to refuse the picture.
            if (found != ids.constEnd())
                node.Next.push_back(*found);
        }
    // How many elements each one draws once its references are followed, counted without
    // recursion (a chain of references may be as long as the file); a reference back into an
    // element still being counted is a loop.
    enum : std::uint8_t { Unseen, Counting, Counted };
    std::vector<std::uint8_t> state(nodes.size(), Unseen);
    std::vector<qint64> drawn(nodes.size(), 0);
    for (size_t root = 0; root < nodes.size(); ++root) {
        if (state[root] != Unseen)
            continue;
        // Each entry is a node and the position of the next of its links to visit, which is all a
        // recursive call would have had to remember.
        std::vector<std::pair<int, size_t>> stack{{int(root), 0}};
        state[root] = Counting;
        while (!stack.empty()) {
            // These are references into the stack. The emplace_back below may move its storage, so
            // neither may be used after it; the position is advanced before the push, and the loop
            // then starts over with fresh references.
            auto &[node, next] = stack.back();
            const SvgNode &n = nodes[size_t(node)];
            if (next < n.Next.size()) {
                const int child = n.Next[next++];
                // A node still being counted is on the stack, so it is an ancestor or a referrer
                // of this one. A <use> inside a group that refers to that same group ends here.
                if (state[size_t(child)] == Counting)
                    return QCoreApplication::translate("PictureImport", "it refers to itself without end");
                if (state[size_t(child)] == Unseen) {
                    state[size_t(child)] = Counting;
                    stack.emplace_back(child, 0);
                }
                continue;
            }
            // One for the element itself plus the totals of everything it links to, with an
            // element counted again for each link. A group of 9 shapes totals 10, a <use> of it
            // 11, and a group of ten such uses 111. The cap at one above the limit keeps the sum
            // from overflowing as the levels multiply, while still showing that the limit was
            // passed.
            qint64 total = 1;
            for (int child : n.Next)
                total = std::min(total + drawn[size_t(child)], MaxSvgExpandedElements + 1);
            drawn[size_t(node)] = total;
            state[size_t(node)] = Counted;
            stack.pop_back();
        }
    }
    // Node 0 is the root and every other element hangs below it, so its total stands for the whole
    // document. Elements that are only defined for reuse count as children too.
    if (!nodes.empty() && drawn[0] > MaxSvgExpandedElements)
        return QCoreApplication::translate("PictureImport", "it would draw more than %1 elements")
            .arg(MaxSvgExpandedElements);
    return {};
}

PictureRead ReadSvg(const QByteArray &bytes)
{
    SetReaderLimits();
    SvgBudget budget;
    // Must come before the renderer below is built, since building it already loads the pictures
    // the SVG names.
    const QString problem = SvgStructureProblem(bytes, budget);
    if (!problem.isEmpty())
        return Refused(problem);
    SetReaderLimits();
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid())
        return Refused(QCoreApplication::translate("PictureImport", "it is not an SVG picture that can be drawn"));
    PictureRead read;
    read.Ok = true;
    read.Source.Format = PictureFormat::Svg;
    read.Source.Bytes = bytes;
    // The renderer serves here to prove that the file can be drawn and to give its size. It is not
    // kept: MakeRenderedBitmap parses the bytes again.
    QSize natural = renderer.defaultSize();
    // An SVG that gives no usable size still needs proportions to be offered at, so it is treated
    // as a 256 x 256 square.
    if (natural.isEmpty())
        natural = QSize(256, 256);
    read.Source.NaturalSize = natural;
    read.Source.HasTransparency = true;
    return read;
}

PictureRead ReadBitmap(const QByteArray &bytes)
{
    // Nothing is decoded: CheckBitmap alone decides, and the dimensions it reports become the
    // natural size. HasTransparency stays false.
    const BitmapCheck check = CheckBitmap(bytes);
    if (!check.Ok()) {
        QString reason = check.Problem == BitmapProblem::TooLarge
            ? QCoreApplication::translate("PictureImport", "the picture is larger than a card's picture may be")
            : QCoreApplication::translate("PictureImport", "it is not a valid bitmap image");
        if (!check.Reason.isEmpty())
            reason += QStringLiteral(" (%1)").arg(BitmapReasonText(check.Reason));
        return Refused(reason);
    }
    PictureRead read;
    read.Ok = true;
    read.Source.Format = PictureFormat::Bitmap;
    read.Source.Bytes = bytes;
    read.Source.NaturalSize = QSize(check.Width, check.Height);
    return read;
}

// A reader over the bytes that decides the format from the content, whatever the name said.
struct ContentReader {
    explicit ContentReader(const QByteArray &bytes) : Data(bytes), Buffer(&Data)
    {
        SetReaderLimits();
        Buffer.open(QIODevice::ReadOnly);
        Reader.setDevice(&Buffer);
        Reader.setDecideFormatFromContent(true);
    }
    // The order of these members matters: the buffer points at Data and the reader at the buffer.
    // They are built in this order and destroyed in reverse, so neither pointer outlives its
    // target.
    QByteArray Data;
    QBuffer Buffer;
    QImageReader Reader;
};

PictureRead ReadRaster(const QByteArray &bytes, PictureFormat claimed)
{
    ContentReader content(bytes);
    QImageReader &reader = content.Reader;
    const PictureFormat found = FromReaderFormat(reader.format());
    // A file whose content is of another kind is refused even if that kind is one a card takes;
    // the message then names both kinds.
    if (found != claimed) {
        if (found == PictureFormat::None)
            return Refused(
                QCoreApplication::translate("PictureImport", "it is not a %1 picture").arg(PictureFormatName(claimed)));
        return Refused(QCoreApplication::translate("PictureImport", "it holds a %1 picture, not the %2 its name says")
                           .arg(PictureFormatName(found), PictureFormatName(claimed)));
    }
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return Refused(QCoreApplication::translate("PictureImport", "its size cannot be read"));
    // The product is formed in 64 bits, as two int sides can exceed 32. A 6000 x 4000 picture
    // (24,000,000) passes, one of 5001 x 5000 (25,005,000) does not.
    if (qint64(size.width()) * size.height() > MaxPicturePixels)
        return Refused(QCoreApplication::translate(
                           "PictureImport", "it claims %1 × %2 pixels, more than the %3 million a picture may have")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(MaxPicturePixels / 1'000'000));
    // Decoded in full so that damaged data is found now and not when the card's bitmap is made.
    // Only the size and the transparency are taken from the image; the source keeps the undecoded
    // bytes.
    const QImage image = reader.read();
    if (image.isNull())
        return Refused(
            QCoreApplication::translate("PictureImport", "it cannot be decoded (%1)").arg(reader.errorString()));
    PictureRead read;
    read.Ok = true;
    read.Source.Format = claimed;
    read.Source.Bytes = bytes;
    read.Source.NaturalSize = image.size();
    read.Source.HasTransparency = AnyTransparent(image);
    return read;
}

QString OutputProblem(QSize size)
{
    if (size.width() < 1 || size.height() < 1 || size.width() > MaxPictureSide || size.height() > MaxPictureSide)
        return QCoreApplication::translate(
                   "PictureImport", "a picture of %1 × %2 pixels cannot be made; each side may be 1 to %3 pixels")
            .arg(size.width())
            .arg(size.height())
            .arg(MaxPictureSide);
    // The largest bitmap made is 24 bits a pixel, rows padded to four bytes.
    const qint64 bytes = 54 + ((qint64(size.width()) * 3 + 3) & ~qint64(3)) * size.height();
    // For 65 x 65 pixels a row is 195 bytes, padded to 196; 65 rows make 12,740 and the 54 bytes
    // of headers bring it to 12,794. The sides were bounded above, so the product stays far inside
    // 64 bits.
    if (bytes > MaxBitmapFileBytes)
        return QCoreApplication::translate("PictureImport",
                                           "a picture of %1 × %2 pixels is larger than a card's picture may be")
            .arg(size.width())
            .arg(size.height());
    return {};
}

// RGB32 has no alpha, so the painter's normal blending onto the filled image leaves each pixel
// opaque. When the image cannot be allocated a null one is returned, which the caller has to test
// for.
QImage BlendOver(const QImage &image, QColor background)
{
    QImage out(image.size(), QImage::Format_RGB32);
    if (out.isNull())
        return out;
    out.fill(background);
    QPainter painter(&out);
    painter.drawImage(0, 0, image);
    return out;
}

PictureBitmap Failed(const QString &reason)
{
    PictureBitmap made;
    made.Reason = reason;
    return made;
}

} // namespace

bool ImageThreadsCanStart()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    static std::once_flag once;
    std::call_once(once, [pool] {
        // Zero means no size was chosen and the system default applies. A size the program has
        // already set is left alone.
        if (pool->stackSize() == 0)
            pool->setStackSize(uint(ImageThreadStackBytes));
    });
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return false;
    // The trial stacks are at least as large as the pool's own, so a successful trial is not owed
    // to smaller threads.
    pthread_attr_setstacksize(&attributes, std::max<size_t>(pool->stackSize(), ImageThreadStackBytes));
    // All of them at once, as the pool would have them.
    std::atomic<bool> release{false};
    std::vector<pthread_t> started;
    bool all = true;
    // Stops at the first thread that cannot be created. The ones started before it are still
    // released and joined below.
    for (int i = 0; i < pool->maxThreadCount() && all; ++i) {
        pthread_t thread;
        all = pthread_create(&thread, &attributes, WaitForRelease, &release) == 0;
        if (all)
            started.push_back(thread);
    }
    // Has to come before the joins, as the threads wait for it and a join would never return. The
    // joins in turn must finish before this function returns, because the flag lives on its stack.
    release = true;
    for (pthread_t thread : started)
        pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    return all;
}

PictureFormat PictureFormatForName(const QString &path)
{
    // Only the part after the last dot counts, and the file is not opened: "a.b.PNG" is a PNG by
    // name. Whether the content agrees is for the readers to find out.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("bmp"))
        return PictureFormat::Bitmap;
    if (suffix == QLatin1String("png"))
        return PictureFormat::Png;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") || suffix == QLatin1String("jpe"))
        return PictureFormat::Jpeg;
    if (suffix == QLatin1String("gif"))
        return PictureFormat::Gif;
    if (suffix == QLatin1String("webp"))
        return PictureFormat::WebP;
    if (suffix == QLatin1String("svg"))
        return PictureFormat::Svg;
    return PictureFormat::None;
}

QString PictureFileFilter()
{
    // The second list holds the same extensions that PictureFormatForName knows; a kind added
    // there has to be added here to be offered.
    return QStringLiteral("Bitmap files (*.BMP);;"
                          "All pictures (*.bmp *.png *.jpg *.jpeg *.jpe *.gif *.webp *.svg)");
}

QString PictureFormatName(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Bitmap: return QCoreApplication::translate("PictureImport", "bitmap");
    case PictureFormat::Png: return QStringLiteral("PNG");
    case PictureFormat::Jpeg: return QStringLiteral("JPEG");
    case PictureFormat::Gif: return QStringLiteral("GIF");
    case PictureFormat::WebP: return QStringLiteral("WebP");
    case PictureFormat::Svg: return QStringLiteral("SVG");
    case PictureFormat::None: break;
    }
    // None has no name of its own, so a message gets the general word.
    return QCoreApplication::translate("PictureImport", "picture");
}

PictureRead ReadPictureBytes(const QByteArray &bytes, PictureFormat claimed)
{
    if (claimed == PictureFormat::None)
        return Refused(QCoreApplication::translate("PictureImport", "it is none of the kinds of picture a card takes"));
    // Taken ahead of the thread check because a bitmap is only checked, not decoded, and so needs
    // none of Qt's image threads.
    if (claimed == PictureFormat::Bitmap)
        return ReadBitmap(bytes);
    if (!ImageThreadsCanStart())
        return Refused(NoMemory());
    // Within the budgets a picture may still need more memory than there is (an SVG of many
    // elements under a tight limit): a refusal, not the end of the program.
    try {
        // The call is made inside the try, so an allocation that throws anywhere in either reader
        // becomes an ordinary refusal.
        return claimed == PictureFormat::Svg ? ReadSvg(bytes) : ReadRaster(bytes, claimed);
    } catch (const std::bad_alloc &) {
        return Refused(NoMemory());
    }
}

PictureRead ReadPictureFile(const QString &path)
{
    // A name of no known kind is not refused yet; the file is read under the general limit and
    // ReadPictureBytes turns it down.
    const PictureFormat claimed = PictureFormatForName(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refused(file.errorString());
    const qint64 limit = claimed == PictureFormat::Bitmap ? qint64(MaxBitmapFileBytes) : MaxPictureFileBytes;
    if (file.size() > limit)
        return Refused(QCoreApplication::translate("PictureImport", "the file is larger than %1 MiB").arg(limit >> 20));
    // One byte more than allowed is asked for, because size() may not tell the whole truth: a file
    // can grow after the test above, and a pipe has no size to report. Getting that extra byte
    // proves the file is too large without reading the rest.
    const QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return Refused(file.errorString());
    if (bytes.size() > limit)
        return Refused(QCoreApplication::translate("PictureImport", "the file is larger than %1 MiB").arg(limit >> 20));
    return ReadPictureBytes(bytes, claimed);
}

QSize OfferedPictureSize(QSize natural, QSize card)
{
    if (natural.isEmpty())
        return natural;
    if (card.isEmpty() || (natural.width() <= card.width() && natural.height() <= card.height()))
        return natural;
    // Computed in 64 bits: an SVG may claim any size.
    const qint64 w = natural.width(), h = natural.height();
    // Cross-multiplied to learn which side meets the card's edge first. On a 400 x 200 card a 4000
    // x 1000 picture gives 800,000 > 400,000, so the width is the limit and the result is 400 x
    // 100. Adding half the divisor rounds to the nearest pixel, and the lower bound of 1 keeps a
    // very thin picture from vanishing.
    if (w * card.height() > h * card.width())
        return QSize(card.width(), int(std::max<qint64>(1, (h * card.width() + w / 2) / w)));
    // Here the height is the limit: a 4000 x 3000 picture on the same 400 x 200 card becomes
    // (800,000 + 1,500) / 3,000 = 267 wide and 200 high.
    return QSize(int(std::max<qint64>(1, (w * card.height() + h / 2) / h)), card.height());
}

int ProportionalSide(QSize natural, int side, bool sideIsWidth)
{
    if (natural.isEmpty() || side < 1)
        return 1;
    const qint64 from = sideIsWidth ? natural.width() : natural.height();
    const qint64 to = sideIsWidth ? natural.height() : natural.width();
    // For a 300 x 200 picture and a width of 150 this is (30,000 + 150) / 300 = 100. The upper
    // bound of 64,000 keeps the result within an int; it lies above MaxPictureSide, so a side too
    // large to make can still be returned, and OutputProblem refuses it later.
    return int(std::clamp<qint64>((qint64(side) * to + from / 2) / from, 1, qint64(MaxPictureSide) * 16));
}

QSize KeptPictureSize(QSize natural, QSize shown, bool drawn)
{
    // An unusable size is handed back unchanged, and OutputProblem refuses it when the bitmap is
    // to be made.
    if (shown.width() < 1 || shown.height() < 1)
        return shown;
    // How many times the object's pixels the picture has, side by side; an SVG has any number.
    double factor = KeptPictureScale;
    if (!drawn) {
        if (natural.width() < 1 || natural.height() < 1)
            return shown;
        // The smaller ratio wins, so neither side asks for pixels the picture lacks. A 1000 x 500
        // picture shown at 400 x 200 gets 2.5 and is kept at its full size; shown at 200 x 100 it
        // gets 3 and is kept at 600 x 300.
        factor = std::min({factor, double(natural.width()) / shown.width(), double(natural.height()) / shown.height()});
    }
    const auto keptAt = [&](double f) {
        QSize kept(int(std::lround(shown.width() * f)), int(std::lround(shown.height() * f)));
        // Rounding may land a pixel above what the picture has, which this takes back. The bound
        // below it does the same for falling short of the shown size, and comes last so that it
        // prevails.
        if (!drawn)
            kept = kept.boundedTo(natural);
        return kept.expandedTo(shown);
    };
    if (factor <= 1)
        return shown;
    // The budgets a bitmap made here must keep (OutputProblem): the longest side, then the bytes of
    // 24 bits a pixel with padded rows, approached from above in small steps.
    factor = std::min(factor, double(MaxPictureSide) / std::max(shown.width(), shown.height()));
    const auto bytes = [](QSize s) { return 54 + ((qint64(s.width()) * 3 + 3) & ~qint64(3)) * s.height(); };
    // Solves 3 x width x height x factor² = limit, leaving out headers, padding and rounding.
    // Starting the search just above this estimate spares the loop below up to 2,000 steps on its
    // way from 3 to 1.
    const double fits = std::sqrt(double(MaxBitmapFileBytes) / (3.0 * shown.width() * shown.height()));
    factor = std::min(factor, fits + 0.01);
    while (factor > 1 && bytes(keptAt(factor)) > MaxBitmapFileBytes)
        factor = std::max(1.0, factor - 0.001);
    // At a factor of 1 the shown size is returned even if its bitmap would be too large; the
    // refusal is left to OutputProblem.
    return factor > 1 ? keptAt(factor) : shown;
}

QByteArray EncodeOpaqueBitmap(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> index;
    QList<QRgb> table;
    bool few = true;
    for (int y = 0; y < rgb.height() && few; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // The top byte of an RGB32 pixel carries no meaning. Setting it to 255 here and again
            // at the lookup below makes equal colours compare equal.
            const QRgb c = line[x] | 0xff000000u;
            if (index.contains(c))
                continue;
            // Reached on the 257th different colour. Clearing the flag ends the outer loop too,
            // and the picture is written without a table.
            if (table.size() == 256) {
                few = false;
                break;
            }
            index.insert(c, int(table.size()));
            table.append(c);
        }
    }
    QImage out = rgb;
    // Colours are numbered in the order they first appear, from the top left. Since the scan ran
    // to the end, each pixel has an entry, and with 256 at most every index fits the one byte it
    // is stored in.
    if (few) {
        // The colour table holds exactly the picture's colours: no colour is approximated.
        out = QImage(rgb.size(), QImage::Format_Indexed8);
        if (out.isNull())
            return {};
        // The row padding too: the bitmap writer copies whole rows into the file.
        std::memset(out.bits(), 0, size_t(out.sizeInBytes()));
        out.setColorTable(table);
        for (int y = 0; y < rgb.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
            uchar *dest = out.scanLine(y);
            for (int x = 0; x < rgb.width(); ++x)
                dest[x] = uchar(index.value(line[x] | 0xff000000u));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named outright because a buffer has no file name to take it from. An empty
    // result is the only sign of failure, and the callers test for it.
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(out))
        return {};
    return bytes;
}

PictureBitmap CardBitmapFromImage(const QImage &image, QColor background)
{
    if (image.isNull())
        return Failed(QCoreApplication::translate("PictureImport", "there is no picture"));
    const QString problem = OutputProblem(image.size());
    if (!problem.isEmpty())
        return Failed(problem);
    const QImage opaque = BlendOver(image, background);
    if (opaque.isNull())
        return Failed(NoMemory());
    PictureBitmap made;
    made.BitmapFile = EncodeOpaqueBitmap(opaque);
    // The finished file has to pass the same check as a bitmap that is loaded, so a card does not
    // receive one that ReadBitmap would refuse.
    made.Ok = !made.BitmapFile.isEmpty() && CheckBitmap(made.BitmapFile).Ok();
    if (!made.Ok)
        made.Reason = QCoreApplication::translate("PictureImport", "the bitmap could not be made");
    return made;
}

namespace {

PictureBitmap MakeRenderedBitmap(const PictureSource &source, QSize size, QColor background)
{
    // Comes before any allocation or decoding at the requested size.
    const QString problem = OutputProblem(size);
    if (!problem.isEmpty())
        return Failed(problem);
    if (source.Format == PictureFormat::Svg) {
        // The structure check of ReadSvg is not repeated, so the source has to be one that
        // ReadPictureBytes accepted.
        QSvgRenderer renderer(source.Bytes);
        if (!renderer.isValid())
            return Failed(QCoreApplication::translate("PictureImport", "it is not an SVG picture that can be drawn"));
        // Drawn at the size asked, onto the card colour: sharp at every size, and the
        // transparent parts blended as the vectors are drawn.
        QImage out(size, QImage::Format_RGB32);
        if (out.isNull())
            return Failed(NoMemory());
        out.fill(background);
        // If the requested size has other proportions than the SVG, the drawing is fitted inside
        // it and the rest keeps the background colour. A raster picture is stretched to the size
        // instead.
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        {
            // The painter lives in a block of its own so that it has finished with the image
            // before the image is encoded.
            QPainter painter(&out);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        PictureBitmap made;
        made.BitmapFile = EncodeOpaqueBitmap(out);
        made.Ok = !made.BitmapFile.isEmpty();
        if (!made.Ok)
            made.Reason = QCoreApplication::translate("PictureImport", "the bitmap could not be made");
        return made;
    }
    ContentReader content(source.Bytes);
    // Without this call the reader delivers the picture at its own size, so the scaling step is
    // left out when it would change nothing.
    if (size != source.NaturalSize)
        content.Reader.setScaledSize(size);
    const QImage image = content.Reader.read();
    if (image.isNull())
        return Failed(QCoreApplication::translate("PictureImport", "it cannot be decoded (%1)")
                          .arg(content.Reader.errorString()));
    return CardBitmapFromImage(image, background);
}

} // namespace

PictureBitmap MakeCardBitmap(const PictureSource &source, QSize size, QColor background)
{
    // Size and background play no part for a bitmap; the stored bytes are the answer.
    if (source.KeptAsIs()) {
        PictureBitmap made;
        made.Ok = true;
        made.BitmapFile = source.Bytes;
        return made;
    }
    // Asked again although reading asked too, because the memory available may have changed since
    // then.
    if (!ImageThreadsCanStart())
        return Failed(NoMemory());
    try {
        return MakeRenderedBitmap(source, size, background);
    } catch (const std::bad_alloc &) {
        return Failed(NoMemory());
    }
}

PictureBitmap MakeCardPicture(const PictureSource &source, QSize shown, QColor background)
{
    if (source.KeptAsIs()) {
        // The requested size is ignored for a bitmap, so the object takes the picture's own size
        // as its shown size.
        PictureBitmap made = MakeCardBitmap(source, source.NaturalSize, background);
        made.Shown = source.NaturalSize;
        return made;
    }
    // The stored pixels and the displayed size part ways here: a 1000 x 500 photograph shown at
    // 200 x 100 is stored at 600 x 300, while Shown stays 200 x 100. Shown is filled in even when
    // making the bitmap failed, so Ok has to be tested first.
    const QSize kept = KeptPictureSize(source.NaturalSize, shown, source.Format == PictureFormat::Svg);
    PictureBitmap made = MakeCardBitmap(source, kept, background);
    made.Shown = shown;
    return made;
}

} // namespace oq
