// The filer: groups, the grid of card references, notes, sorting.
#include "app/TOQCForm.h"

#include <QTableWidget>

namespace oq {

void TOQCForm::FilerGroupClick()
{
    if (HelpInstead())
        return;
}

void TOQCForm::FilerGridClick()
{
    if (HelpInstead())
        return;
}

void TOQCForm::FilerHeadSectionClick(int section)
{
    if (HelpInstead())
        return;
    Q_UNUSED(section);
}

void TOQCForm::FilerHeadSectionResize(int section, int oldSize, int newSize)
{
    Q_UNUSED(section);
    Q_UNUSED(oldSize);
    Q_UNUSED(newSize);
}

void TOQCForm::NotesChange() {}

void TOQCForm::CardAddBtnClick()
{
    if (HelpInstead())
        return;
}

void TOQCForm::CardRemoveBtnClick()
{
    if (HelpInstead())
        return;
}

void TOQCForm::SortClick()
{
    if (HelpInstead())
        return;
}

void TOQCForm::Modify1Click()
{
    if (HelpInstead())
        return;
}

void TOQCForm::SetNotesColSize()
{
    // The notes column takes the grid's width that the other three leave.
    const int used = FilerGrid->columnWidth(0) + FilerGrid->columnWidth(1) + FilerGrid->columnWidth(2);
    FilerGrid->setColumnWidth(3, std::max(20, FilerGrid->viewport()->width() - used));
}

void TOQCForm::SaveGroup(int index)
{
    Q_UNUSED(index);
    FilerChanged = false;
}

} // namespace oq
