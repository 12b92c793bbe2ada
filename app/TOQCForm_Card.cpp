// The card surface and its objects: the tools, presses and double-clicks.
#include "app/TOQCForm.h"

#include "card/CardPanelWidget.h"

#include <QToolButton>

namespace oq {

void TOQCForm::ObjectButtonClick()
{
    // The tool buttons show their help and still switch the tool.
    if (HelpCursorMode)
        HelpMenuClick();
    ApplyToolCursor();
}

void TOQCForm::CardPanelMouseDown(int object, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos)
{
    if (HelpCursorMode)
        return;
    Q_UNUSED(object);
    Q_UNUSED(button);
    Q_UNUSED(shift);
    Q_UNUSED(pos);
    if (Card.Mode != ModeBuilder)
        ClearShapes();
}

void TOQCForm::CardPanelDblClick(int object)
{
    if (HelpInstead())
        return;
    Q_UNUSED(object);
}

} // namespace oq
