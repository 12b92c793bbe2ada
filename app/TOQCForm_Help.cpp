// Help: the help cursor and the choice of a topic.
#include "app/TOQCForm.h"

#include "app/Globals.h"
#include "app/Panel.h"
#include "app/TAboutForm.h"
#include "platform/Platform.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

namespace oq {

bool TOQCForm::HelpInstead()
{
    if (!HelpCursorMode)
        return false;
    HelpMenuClick();
    return true;
}

void TOQCForm::ToggleHelpCursor(bool on)
{
    HelpCursorMode = on;
    HelpCursorBtn1->setChecked(on);
    HelpCursorBtn2->setChecked(on);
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
    ToggleHelpCursor(button ? button->isChecked() : !HelpCursorMode);
}

void TOQCForm::CallForHelp()
{
    if (HelpCursorMode)
        HelpMenuClick();
}

int TOQCForm::HelpContextFor(QObject *who) const
{
    if (!who)
        return 0;
    if (who == ArrowButton)
        return 202;
    if (who == TextButton)
        return 203;
    if (who == ImageButton)
        return 205;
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
    if (context == 101)
        context = Card.Mode == ModeBuilder ? 200 : 400;
    // The help viewer is not part of the program yet; without the help file there is nothing to
    // show, which is what the help-files notice says.
    ShowHelpTopic(context);
}

void TOQCForm::ShowHelpTopic(int context)
{
    const QString helpFile = property("helpFile").toString();
    if (context != 0 || !QFileInfo::exists(helpFile))
        ShowAppMessage(9, helpFile);
}

void TOQCForm::HelpAboutClick()
{
    if (AboutForm)
        ThePlatform().ExecDialog(*AboutForm);
}

} // namespace oq
