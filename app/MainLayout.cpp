/*
 * Works out pixel positions for the main window and composes its caption without touching a
 * widget: the caller passes in the measurements and applies the results itself.
 */
#include "app/MainLayout.h"

#include "platform/ShortString.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace oq {

ResizeResult ComputeResize(const ResizeInput &in)
{
    ResizeResult r;
    // For the builder, with s 65 and c 404, a client width of 600 puts the card at (600 - 473) / 2
    // + 65 + 4 = 132 and the object panel at 63; at 481 or less the card stays at 73.
    const int s = in.Builder ? in.ObjectPanelWidth : in.GroupPanelWidth;
    const int c = in.CardBorderWidth;
    const int w = in.ClientWidth;
    // The side panel and the card form one block, centred when there is room to spare.
    if (s + c + 12 < w)
        r.CardBorderLeft = (w - (s + c + 4)) / 2 + s + 4;
    else
        r.CardBorderLeft = s + 8;
    r.GroupPanelLeft = r.CardBorderLeft - in.GroupPanelWidth - 4;
    r.ObjectPanelLeft = r.CardBorderLeft - in.ObjectPanelWidth - 4;
    r.FilerPanelHeight = in.ClientHeight - in.FilerPanelTop - in.StatusBarHeight - 1;
    r.FilerPanelWidth = w - 8;
    r.FilerGridHeight = r.FilerPanelHeight - in.FilerHeadHeight - 6;
    r.FilerGridWidth = r.FilerPanelWidth - 8;
    // With the default sizes the bar stops shrinking at 303 + 65 = 368, so the help button, placed
    // from its right end, never comes left of 341.
    r.Toolbar1Width = std::max(w, in.DeleteBtn1Left + 65);
    r.ToolBar2Width = std::max(w, in.PrintBtn2Left + 65);
    r.HelpCursorBtn1Left = r.Toolbar1Width - in.HelpCursorBtnWidth - 2;
    r.HelpCursorBtn2Left = r.ToolBar2Width - in.HelpCursorBtnWidth - 2;
    return r;
}

QByteArray BuildCaption(bool builder, const QString &cardFileName, const QByteArray &fName, const QByteArray &lName,
                        const QByteArray &affil)
{
    QByteArray caption = FromQString(builder ? QCoreApplication::translate("MainLayout", "OQCard Builder")
                                             : QCoreApplication::translate("MainLayout", "OQCard Filer"));
    caption += " --> [";
    if (!cardFileName.isEmpty())
        caption += FromQString(QFileInfo(cardFileName).fileName());
    caption += "]";
    // Without a first name, the last name and the affiliation are left out too.
    if (!fName.isEmpty())
        caption += " \"" + fName + " " + lName + ", " + affil + "\"";
    return CutShort(caption);
}

} // namespace oq
