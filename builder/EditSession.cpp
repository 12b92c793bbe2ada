#include "builder/EditSession.h"

#include <algorithm>

namespace oq {

EditSession::EditSession(std::int32_t baseIndex, TextMeasure measure) : m_card(baseIndex)
{
    m_card.Measure = std::move(measure);
}

Changes EditSession::ReplaceCard(CardModel &&card)
{
    TextMeasure measure = m_card.Measure;
    m_card = std::move(card);
    if (!m_card.Measure)
        m_card.Measure = std::move(measure);
    m_shapesVisible = false;
    return Modified(false, 0) | AllChanged;
}

Changes EditSession::ClearPanel(PanelId panel)
{
    const CardModel::Renumbering renumber = m_card.ClearPanel(panel);
    const int base = m_card.BaseIndex();
    const int n = int(renumber.size());
    // The handles' tag follows its object down; a tag pointing at a destroyed object, or past
    // the old range, moves down by the number of destroyed objects below it.
    if (m_shapeTag >= base) {
        const int old = m_shapeTag - base;
        if (old < n && renumber[size_t(old)] >= 0) {
            m_shapeTag = renumber[size_t(old)];
        } else {
            int below = 0;
            for (int i = 0; i < std::min(old, n); ++i)
                below += renumber[size_t(i)] < 0;
            m_shapeTag -= below;
        }
    }
    Changes changes = ObjectsChanged;
    if (panel == PanelId::Card) {
        changes |= ClearShapes() | SurfaceChanged | DocumentChanged;
        changes |= Modified(false, 0);
    }
    return changes;
}

int EditSession::CreateLabel(std::int32_t x, std::int32_t y, PanelId panel, const QByteArray &caption,
                             const FontSpec &font)
{
    return m_card.CreateLabel(x, y, panel, caption, font);
}

int EditSession::CreateImage(std::int32_t x, std::int32_t y, PanelId panel, const QByteArray &bitmapFile)
{
    return m_card.CreateImage(x, y, panel, bitmapFile);
}

Changes EditSession::SetShapes(int index)
{
    if (!m_card.IsObjectIndex(index) || m_card.Object(index).Parent != PanelId::Card)
        return ClearShapes();
    m_shapeTag = index;
    m_shapesVisible = true;
    return SelectionChanged;
}

Changes EditSession::ClearShapes()
{
    const bool was = m_shapesVisible;
    m_shapesVisible = false;
    return was ? SelectionChanged : NothingChanged;
}

Changes EditSession::Modified(bool flag, int kind, int object)
{
    m_isModified = flag;
    if (object < 0)
        object = SelectedObject();
    const bool known = m_card.IsObjectIndex(object);
    switch (kind) {
    case 1:
    case 6:
        m_undoIndex = object;
        break;
    case 2:
    case 5:
        // A run of arrow keys on one object, and a drag of it that follows, is one undo step back
        // to where the run began.
        if (!(m_undoKind == 5 && m_undoIndex == object) && known) {
            m_undoIndex = object;
            m_undoLeft = m_card.Object(object).Left;
            m_undoTop = m_card.Object(object).Top;
        }
        break;
    case 3:
        m_undoIndex = object;
        if (known) {
            m_oldLabel = CardObject{};
            CopyObjectProperties(m_oldLabel, m_card.Object(object));
        }
        break;
    case 4:
        m_undoIndex = object;
        if (known) {
            m_oldImage = CardObject{};
            m_oldImage.Kind = ObjectKind::Image;
            CopyObjectProperties(m_oldImage, m_card.Object(object));
        }
        break;
    case 7:
        m_undoColor = m_card.Color;
        break;
    case 8:
        m_undoIndex = object;
        m_undoLayer = m_card.FindLayer(object);
        break;
    case 9:
        kind = 0;
        break;
    default:
        break;
    }
    m_undoKind = kind;
    return UndoChanged;
}

void CopyObjectProperties(CardObject &dest, const CardObject &source)
{
    if (dest.Kind != source.Kind)
        return;
    dest.Hint = source.Hint;
    dest.Tag = source.Tag;
    if (source.IsText()) {
        dest.Caption = source.Caption;
        dest.Font = source.Font;
        dest.Color = source.Color;
        dest.ParentColor = source.ParentColor;
        dest.Transparent = source.Transparent;
    } else {
        dest.Picture = source.Picture;
        dest.PictureCache = source.PictureCache; // the decoded picture is shared, not decoded again
    }
}

} // namespace oq
