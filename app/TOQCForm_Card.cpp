// The card surface and its objects: the object tools, presses and double-clicks.
#include "app/TOQCForm.h"

#include "app/Glyphs.h"
#include "app/Panel.h"
#include "app/TOQCFormParts.h"
#include "card/CardPanelWidget.h"

#include <QButtonGroup>
#include <QLabel>
#include <QToolButton>

namespace oq {

using namespace form;

void TOQCForm::SetupCardActions()
{
    ObjectPanel = Own(new Panel(ClientArea), "ObjectPanel");
    ObjectPanel->resize(65, 89);
    SetHelpContext(ObjectPanel, 202);
    ArrowButton = Own(new QToolButton(ObjectPanel), "ArrowButton");
    ArrowButton->setGeometry(8, 6, 50, 25);
    ArrowButton->setIcon(GlyphIcon(Glyph::ArrowTool));
    ArrowButton->setProperty("hint", QStringLiteral("Arrow Tool|Click here for the Arrow Tool."));
    Label1 = Own(new QLabel(QStringLiteral("Objects"), ObjectPanel), "Label1");
    QFont heading(QStringLiteral("MS Sans Serif"));
    heading.setPixelSize(13);
    heading.setBold(true);
    heading.setUnderline(true);
    Label1->setFont(heading);
    Label1->move(5, 36);
    Label1->adjustSize();
    TextButton = Own(new QToolButton(ObjectPanel), "TextButton");
    TextButton->setGeometry(8, 56, 25, 25);
    QFont times(QStringLiteral("Times New Roman"));
    times.setPixelSize(24);
    times.setBold(true);
    TextButton->setFont(times);
    TextButton->setText(QStringLiteral("A"));
    TextButton->setProperty("hint", QStringLiteral("Text Tool|Click here then on the OQCard Panel to Add a Text Object."));
    ImageButton = Own(new QToolButton(ObjectPanel), "ImageButton");
    ImageButton->setGeometry(33, 56, 25, 25);
    ImageButton->setIcon(GlyphIcon(Glyph::ImageTool));
    ImageButton->setIconSize(QSize(16, 16));
    ImageButton->setProperty("hint", QStringLiteral("Image Tool|Click here then on the OQCard Panel to Add an Image Object."));
    ObjectTools = new QButtonGroup(ObjectPanel);
    ObjectTools->setExclusive(true);
    for (QToolButton *button : {ArrowButton, TextButton, ImageButton}) {
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTip(ShortHint(button->property("hint").toString()));
        ObjectTools->addButton(button);
        connect(button, &QToolButton::clicked, this, &TOQCForm::ObjectButtonClick);
    }
    ArrowButton->setChecked(true);

    connect(CardPanel, &CardPanelWidget::MouseDown, this, &TOQCForm::CardPanelMouseDown);
    connect(CardPanel, &CardPanelWidget::DoubleClicked, this, &TOQCForm::CardPanelDblClick);
    connect(CardPanel, &CardPanelWidget::HintChanged, this, &TOQCForm::DisplayHint);
}

void TOQCForm::ApplyToolCursor()
{
    if (CurrentMode != ModeBuilder || Session.CurrentTool == ObjectTool::Arrow) {
        CardPanel->SetPanelCursor(QCursor(Qt::ArrowCursor));
        CardPanel->SetPanelHint(QString());
    } else if (Session.CurrentTool == ObjectTool::Text) {
        CardPanel->SetPanelCursor(QCursor(Qt::IBeamCursor));
        CardPanel->SetPanelHint(QStringLiteral("Click to Add a Text Object"));
    } else {
        CardPanel->SetPanelCursor(ImageToolCursor());
        CardPanel->SetPanelHint(QStringLiteral("Click to Add an Image Object"));
    }
}

void TOQCForm::ObjectButtonClick()
{
    // The tool buttons show their help and still switch the tool.
    if (HelpCursorMode)
        HelpMenuClick();
    Session.CurrentTool = TextButton->isChecked()    ? ObjectTool::Text
                          : ImageButton->isChecked() ? ObjectTool::Image
                                                     : ObjectTool::Arrow;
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
    if (CurrentMode != ModeBuilder)
        ClearShapes();
}

void TOQCForm::CardPanelDblClick(int object)
{
    if (HelpInstead())
        return;
    Q_UNUSED(object);
}

} // namespace oq
