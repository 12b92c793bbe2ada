// Help: the help cursor and the choice of a topic.
#include "app/TOQCForm_p.h"

#include "app/Glyphs.h"
#include "app/Panel.h"
#include "app/TAboutForm.h"
#include "app/TOQCFormParts.h"
#include "platform/Platform.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <QToolButton>

namespace oq {

using namespace form;

void TOQCForm::SetupHelpActions()
{
    d->Help1 = TopMenu("Help1", tr("&Help"));
    d->Contents1 = Item(d->Help1, "Contents1", tr("&Contents"));
    d->GettingStarted1 = Item(d->Help1, "GettingStarted1", tr("&Getting Started"), {}, HelpTopic::GettingStarted);
    d->ContactUs1 = Item(d->Help1, "ContactUs1", tr("Contact &Us"), {}, HelpTopic::ContactUs);
    d->Help1->addSeparator();
    d->About1 = Item(d->Help1, "About1", tr("&About"));

    const QString helpHint = tr("Help Cursor|Click here and then on the Item that you need help.");
    d->HelpCursorBtn1 = ToolButton(d->Toolbar1, "HelpCursorBtn1", 374, helpHint, int(Glyph::HelpCursor));
    d->HelpCursorBtn1->setCheckable(true);
    d->HelpCursorBtn2 = ToolButton(d->ToolBar2, "HelpCursorBtn2", 358, helpHint, int(Glyph::HelpCursor));
    d->HelpCursorBtn2->setCheckable(true);

    connect(d->Contents1, &QAction::triggered, this, &TOQCForm::HelpMenuClick);
    // F1 is the Contents command; the menu keeps its item as it is. An open dialog takes F1
    // for its own topic.
    auto *helpKey = new QShortcut(QKeySequence::HelpContents, this);
    connect(helpKey, &QShortcut::activated, this, [this] { CallAs(d->Contents1, &TOQCForm::HelpMenuClick); });
    connect(d->GettingStarted1, &QAction::triggered, this, &TOQCForm::HelpMenuClick);
    connect(d->ContactUs1, &QAction::triggered, this, &TOQCForm::HelpMenuClick);
    connect(d->About1, &QAction::triggered, this, &TOQCForm::HelpAboutClick);
    connect(d->HelpCursorBtn1, &QToolButton::clicked, this, &TOQCForm::HelpCursorBtnClick);
    connect(d->HelpCursorBtn2, &QToolButton::clicked, this, &TOQCForm::HelpCursorBtnClick);
    // A click on a panel itself asks for its help in help-cursor mode.
    // (The Filer's two panels connect theirs when they are made.)
    for (Panel *p : {d->Toolbar1, d->ToolBar2, d->ObjectPanel})
        connect(p, &Panel::Clicked, this, &TOQCForm::CallForHelp);
}

void TOQCForm::mouseReleaseEvent(QMouseEvent *event)
{
    // Presses on the free area and on the plain controls that take no mouse themselves end up here.
    if (event->button() == Qt::LeftButton && d->HelpCursorMode)
        CallAs(this, &TOQCForm::CallForHelp);
    QMainWindow::mouseReleaseEvent(event);
}

bool TOQCForm::HelpInstead()
{
    if (!d->HelpCursorMode)
        return false;
    HelpMenuClick();
    return true;
}

void TOQCForm::ToggleHelpCursor(bool on)
{
    d->HelpCursorMode = on;
    d->HelpCursorBtn1->setChecked(on);
    d->HelpCursorBtn2->setChecked(on);
    if (on) {
        if (!QApplication::overrideCursor())
            QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    } else {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
}

void TOQCForm::HelpCursorBtnClick()
{
    auto *button = qobject_cast<QToolButton *>(Sender());
    ToggleHelpCursor(button ? button->isChecked() : !d->HelpCursorMode);
}

void TOQCForm::CallForHelp()
{
    if (d->HelpCursorMode)
        HelpMenuClick();
}

int TOQCForm::HelpContextFor(QObject *who) const
{
    if (!who)
        return 0;
    if (who == d->ArrowButton)
        return HelpContext(HelpTopic::ObjectPanel);
    if (who == d->TextButton)
        return HelpContext(HelpTopic::TextObjects);
    if (who == d->ImageButton)
        return HelpContext(HelpTopic::ImageObjects);
    if (qobject_cast<QToolButton *>(who)) {
        // A speed button gives the topic of the control it sits on.
        QObject *parent = who->parent();
        return parent ? parent->property("helpContext").toInt() : 0;
    }
    return who->property("helpContext").toInt();
}

void TOQCForm::HelpMenuClick()
{
    QObject *who = Sender();
    ToggleHelpCursor(false);
    int context = HelpContextFor(who);
    if (context == HelpContext(HelpTopic::MainWindow))
        context = HelpContext(d->CurrentMode == ModeBuilder ? HelpTopic::Builder : HelpTopic::Filer);
    const QString helpFile = d->HelpFile;
    // A topic that cannot be shown and contents without a help file both give the help-files
    // notice.
    if (context == 0 && !QFileInfo::exists(helpFile)) {
        ShowAppMessage(9);
        return;
    }
    if (!ShowHelp(helpFile, context))
        ShowAppMessage(9);
}

bool TOQCForm::ShowHelp(const QString &helpFile, int context)
{
    const auto &viewer = ThePlatform().ShowHelp;
    return viewer && viewer(this, helpFile.left(255), context);
}

void TOQCForm::ShowHelpTopic(int context)
{
    if (!ShowHelp(d->HelpFile, context))
        ShowAppMessage(9);
}

void TOQCForm::ShowDialogHelp(int context)
{
    // A dialog's Help button: what the viewer makes of it is not looked at.
    (void)ShowHelp(d->HelpFile, context);
}

void TOQCForm::HelpAboutClick()
{
    ThePlatform().ExecDialog(AboutForm());
}

} // namespace oq
