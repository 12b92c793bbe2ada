/*
 * Keeps a card's objects in creation order and, apart from them, a layer list of their indices in
 * stacking order. An index is the base index plus the object's place in the vector. AppendObject
 * extends both lists, MoveToLayer reorders the layers alone, and ClearPanel closes the gaps in
 * both, so indices held elsewhere must be mapped through the renumbering it returns. Pictures stay
 * as file bytes: sizes come from their headers through CheckBitmap, and Image() decodes the pixels
 * on first use and caches them.
 */
#include "card/CardModel.h"

#include "pictures/Bitmap.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <string>

namespace oq {

QImage DecodeBitmap(const QByteArray &bitmapFile)
{
    // The check first: the image reader allocates what the header claims before it reads a pixel.
    if (!CheckBitmap(bitmapFile).Ok())
        return {};
    QBuffer buffer;
    buffer.setData(BitmapForImageReader(bitmapFile));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "BMP");
    // Holds the reader to the BMP format named above instead of letting it probe the bytes for
    // another.
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    // A colour table shorter than the pixels' values reach (a bitmap may say it uses two colours
    // and hold any byte) would be read beyond its end when the picture is drawn: the colours it
    // does not give are black.
    const int entries = image.format() == QImage::Format_Indexed8 ? 256 : image.format() == QImage::Format_Mono ? 2 : 0;
    // An 8-bit picture with 2 colours gets 254 black ones added. A failed read gives a null image,
    // for which `entries` is 0, so it passes through unchanged.
    if (image.colorCount() < entries) {
        QList<QRgb> table = image.colorTable();
        table.resize(entries, qRgb(0, 0, 0));
        image.setColorTable(table);
    }
    return image;
}

const QImage &CardObject::Image() const
{
    // The same bytes as last time, as a rule the same shared array: compare the pointers first.
    const bool current = PictureCache &&
        (PictureCache->Bytes.constData() == Picture.constData() ? PictureCache->Bytes.size() == Picture.size()
                                                                : PictureCache->Bytes == Picture);
    if (!current) {
        // A new cache instead of a change to the old one, which copies of this object may share
        // and still need for the earlier bytes.
        PictureCache = std::make_shared<DecodedPicture>();
        PictureCache->Bytes = Picture;
    }
    if (!PictureCache->Decoded) {
        PictureCache->Image = Picture.isEmpty() ? QImage() : DecodeBitmap(Picture);
        // Set even when the result is a null image, so a picture that does not decode is not tried
        // again at each painting.
        PictureCache->Decoded = true;
    }
    return PictureCache->Image;
}

void CardObject::SetPictureBytes(const QByteArray &bitmapFile)
{
    Picture = bitmapFile;
    PictureCache = std::make_shared<DecodedPicture>();
    PictureCache->Bytes = bitmapFile;
}

void CardObject::ShowPictureAt(std::int32_t width, std::int32_t height)
{
    const BitmapCheck picture = CheckBitmap(Picture);
    // A picture of 800 x 450 asked for at 400 x 225 is stretched; at 800 x 450 or 0 x 225 it is
    // auto-sized to 800 x 450. One that fails the check is marked auto-sized too, but keeps the
    // object's present size.
    const bool own = !picture.Ok() || width < 1 || height < 1 || (width == picture.Width && height == picture.Height);
    Stretch = !own;
    AutoSize = own;
    if (own) {
        if (picture.Ok()) {
            Width = picture.Width;
            Height = picture.Height;
        }
        return;
    }
    Width = width;
    Height = height;
}

CardModel::CardModel(std::int32_t baseIndex) : m_baseIndex(baseIndex)
{
    // With base index 0 a zero is also a valid object index, so an unused slot is known by lying
    // past ObjectCount(), not by its value.
    m_layers.fill(0);
}

CardObject &CardModel::Object(int index)
{
    if (!IsObjectIndex(index))
        throw std::out_of_range("no card object with index " + std::to_string(index));
    return m_objects[size_t(index - m_baseIndex)];
}

const CardObject &CardModel::Object(int index) const
{
    return const_cast<CardModel *>(this)->Object(index);
}

std::vector<int> CardModel::LayerOrder(PanelId panel) const
{
    std::vector<int> order;
    order.reserve(size_t(ObjectCount()));
    for (int slot = 1; slot <= ObjectCount(); ++slot) {
        const int index = m_layers[size_t(slot)];
        if (IsObjectIndex(index) && Object(index).Parent == panel)
            order.push_back(index);
    }
    return order;
}

int CardModel::ObjectAt(int x, int y) const
{
    // From the front down, so the first hit is the top-most. Right and bottom edges are outside:
    // Left 10 with Width 20 covers x from 10 to 29.
    for (int slot = ObjectCount(); slot >= 1; --slot) {
        const int index = m_layers[size_t(slot)];
        if (!IsObjectIndex(index))
            continue;
        const CardObject &o = Object(index);
        // In 64 bits: a card file may place an object anywhere in 32.
        if (o.Parent == PanelId::Card && x >= o.Left && x < std::int64_t(o.Left) + o.Width && y >= o.Top &&
            y < std::int64_t(o.Top) + o.Height)
            return index;
    }
    return -1;
}

// The caller must have checked IsFull(), because the layer list has no slot past MaxObjects, and
// must have set Kind, which decides the count that grows. With base index 10 and two objects
// present, the new one gets index 12 and slot 3.
int CardModel::AppendObject(CardObject &&object)
{
    if (object.IsText())
        ++m_textCount;
    else
        ++m_imageCount;
    m_objects.push_back(std::move(object));
    const int n = int(m_objects.size());
    const int index = m_baseIndex + n - 1;
    m_layers[size_t(n)] = index;
    return index;
}

int CardModel::CreateLabel(std::int32_t x, std::int32_t y, PanelId panel, const QByteArray &caption,
                           const FontSpec &font)
{
    if (IsFull())
        return -1;
    CardObject o;
    o.Kind = ObjectKind::Text;
    o.Parent = panel;
    o.Left = x;
    o.Top = y;
    o.Caption = caption;
    o.Font = font;
    const int index = AppendObject(std::move(o));
    AutoSizeObject(index);
    return index;
}

int CardModel::CreateImage(std::int32_t x, std::int32_t y, PanelId panel, const QByteArray &bitmapFile)
{
    if (IsFull())
        return -1;
    CardObject o;
    o.Kind = ObjectKind::Image;
    o.Parent = panel;
    o.Left = x;
    o.Top = y;
    o.SetPictureBytes(bitmapFile);
    const int index = AppendObject(std::move(o));
    // Bytes that fail CheckBitmap still make an object; its size then stays 0 x 0.
    AutoSizeObject(index);
    return index;
}

int CardModel::FindLayer(int index) const
{
    int found = 0;
    for (int slot = 1; slot <= ObjectCount(); ++slot)
        if (m_layers[size_t(slot)] == index)
            found = slot;
    return found;
}

int CardModel::MoveToLayer(int index, int layer)
{
    const int old = FindLayer(index);
    if (old == 0 || layer == old || layer < 1 || layer > ObjectCount())
        return old;
    if (layer < old) {
        // Copies from the high end down so that no entry is overwritten before it has moved: in A
        // B C D, moving D to slot 2 gives A D B C.
        for (int k = old; k > layer; --k)
            m_layers[size_t(k)] = m_layers[size_t(k - 1)];
    } else {
        // Towards the front the copying runs upwards for the same reason: moving A to slot 3 gives
        // B C A D.
        for (int k = old; k < layer; ++k)
            m_layers[size_t(k)] = m_layers[size_t(k + 1)];
    }
    m_layers[size_t(layer)] = index;
    return old;
}

void CardModel::SetCursorsForMode(bool builder)
{
    // Goes by the hint, not by Tag, and covers the objects in the trash as well.
    for (CardObject &o : m_objects)
        o.Cursor = (!builder && !o.Hint.isEmpty()) ? crLink : crDefault;
}

void CardModel::AutoSizeObject(int index)
{
    CardObject &o = Object(index);
    // A stretched picture has AutoSize off, so it keeps its chosen size even when SetPicture gives
    // it other bytes.
    if (!o.AutoSize)
        return;
    if (o.IsText()) {
        // Without a measuring function a text object keeps the size it has.
        if (Measure)
            Measure(o.Caption, o.Font, o.Width, o.Height);
    } else if (const BitmapCheck picture = CheckBitmap(o.Picture); picture.Ok()) {
        // The size the headers give; the pixels are not decoded for it.
        o.Width = picture.Width;
        o.Height = picture.Height;
    }
}

bool CardModel::SetPicture(int index, const QByteArray &bitmapFile)
{
    if (!CheckBitmap(bitmapFile).Ok())
        return false;
    Object(index).SetPictureBytes(bitmapFile);
    AutoSizeObject(index);
    return true;
}

CardModel::Renumbering CardModel::ClearPanel(PanelId panel)
{
    // Taken before any object goes: ObjectCount() falls as the counts drop below, while the loops
    // must cover every old object and slot.
    const int n = ObjectCount();
    Renumbering renumber(size_t(n), -1);
    std::vector<CardObject> kept;
    kept.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        CardObject &o = m_objects[size_t(i)];
        if (o.Parent == panel) {
            if (o.IsText())
                --m_textCount;
            else
                --m_imageCount;
            continue;
        }
        renumber[size_t(i)] = m_baseIndex + int(kept.size());
        kept.push_back(std::move(o));
    }
    m_objects = std::move(kept);

    int slot = 1;
    // Packs the layers in place; `slot` never passes `s`, so no entry is overwritten unread. With
    // base index 0 and object 1 of three destroyed, `renumber` is 0, -1, 1 and the layers 2 1 0
    // become 1 0, with the third slot zeroed afterwards.
    for (int s = 1; s <= n; ++s) {
        const int old = m_layers[size_t(s)] - m_baseIndex;
        if (old >= 0 && old < n && renumber[size_t(old)] >= 0)
            m_layers[size_t(slot++)] = renumber[size_t(old)];
    }
    for (; slot <= n; ++slot)
        m_layers[size_t(slot)] = 0;

    // The surface keeps its Width and Height.
    if (panel == PanelId::Card) {
        Color = clWhite;
        CardPassword.clear();
        CardFileName.clear();
    }
    return renumber;
}

} // namespace oq
