#include "card/CardModel.h"

#include "card/Bitmap.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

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
    reader.setDecideFormatFromContent(false);
    return reader.read();
}

const QImage &CardObject::Image() const
{
    // The same bytes as last time, as a rule the same shared array: compare the pointers first.
    const bool current = PictureCache
        && (PictureCache->Bytes.constData() == Picture.constData()
                ? PictureCache->Bytes.size() == Picture.size()
                : PictureCache->Bytes == Picture);
    if (!current) {
        PictureCache = std::make_shared<DecodedPicture>();
        PictureCache->Bytes = Picture;
    }
    if (!PictureCache->Decoded) {
        PictureCache->Image = Picture.isEmpty() ? QImage() : DecodeBitmap(Picture);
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

CardModel::CardModel()
{
    Layers.fill(0);
}

std::vector<int> CardModel::LayerOrder(PanelId panel) const
{
    std::vector<int> order;
    order.reserve(size_t(ObjectCount()));
    for (int slot = 1; slot <= ObjectCount(); ++slot) {
        const int index = Layers[size_t(slot)];
        if (IsObjectIndex(index) && Object(index).Parent == panel)
            order.push_back(index);
    }
    return order;
}

int CardModel::ObjectAt(int x, int y) const
{
    for (int slot = ObjectCount(); slot >= 1; --slot) {
        const int index = Layers[size_t(slot)];
        if (!IsObjectIndex(index))
            continue;
        const CardObject &o = Object(index);
        if (o.Parent == PanelId::Card && x >= o.Left && x < o.Left + o.Width && y >= o.Top
            && y < o.Top + o.Height)
            return index;
    }
    return -1;
}

int CardModel::AppendObject(CardObject &&object)
{
    Objects.push_back(std::move(object));
    const int n = int(Objects.size());
    const int index = BaseIndex + n - 1;
    Layers[size_t(n)] = index;
    return index;
}

int CardModel::CreateLabel(std::int32_t x, std::int32_t y, PanelId panel, const QByteArray &caption,
                           const FontSpec &font)
{
    ++TextCount;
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
    ++ImageCount;
    CardObject o;
    o.Kind = ObjectKind::Image;
    o.Parent = panel;
    o.Left = x;
    o.Top = y;
    o.SetPictureBytes(bitmapFile);
    const int index = AppendObject(std::move(o));
    AutoSizeObject(index);
    return index;
}

void CardModel::AutoSizeObject(int index)
{
    CardObject &o = Object(index);
    if (!o.AutoSize)
        return;
    if (o.IsText()) {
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

int CardModel::ClearPanel(PanelId panel)
{
    // Old index -> new index, or -1 for a destroyed object.
    const int n = ObjectCount();
    std::vector<int> renumber(size_t(n), -1);
    std::vector<CardObject> kept;
    kept.reserve(size_t(n));
    int destroyed = 0;
    for (int i = 0; i < n; ++i) {
        CardObject &o = Objects[size_t(i)];
        if (o.Parent == panel) {
            ++destroyed;
            if (o.IsText())
                --TextCount;
            else
                --ImageCount;
            continue;
        }
        renumber[size_t(i)] = BaseIndex + int(kept.size());
        kept.push_back(std::move(o));
    }
    Objects = std::move(kept);

    int slot = 1;
    for (int s = 1; s <= n; ++s) {
        const int old = Layers[size_t(s)] - BaseIndex;
        if (old >= 0 && old < n && renumber[size_t(old)] >= 0)
            Layers[size_t(slot++)] = renumber[size_t(old)];
    }
    for (; slot <= n; ++slot)
        Layers[size_t(slot)] = 0;

    // The handles' tag follows its object down; a tag at or above the old range, or pointing at a
    // destroyed object, moves down by the number of destroyed objects below it.
    if (ShapeTag >= BaseIndex) {
        const int old = ShapeTag - BaseIndex;
        if (old < n && renumber[size_t(old)] >= 0) {
            ShapeTag = renumber[size_t(old)];
        } else {
            int below = 0;
            for (int i = 0; i < std::min(old, n); ++i)
                below += renumber[size_t(i)] < 0;
            ShapeTag -= below;
        }
    }

    if (panel == PanelId::Card) {
        Color = clWhite;
        CardPassword.clear();
        CardFileName.clear();
        ShapesVisible = false;
        IsModified = false;
        UndoKind = 0;
    }
    return destroyed;
}

} // namespace oq
