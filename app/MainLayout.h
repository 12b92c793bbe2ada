#pragma once
// The main window's arithmetic: where the side panel, the card and the filer go for a client
// size, and the window caption.

#include <QByteArray>
#include <QString>

namespace oq {

struct ResizeInput {
    bool Builder = true;
    int ClientWidth = 0;
    int ClientHeight = 0;
    int ObjectPanelWidth = 65;
    int GroupPanelWidth = 217;
    int CardBorderWidth = 404;
    int FilerPanelTop = 275;
    int StatusBarHeight = 21;
    int FilerHeadHeight = 17;
    int DeleteBtn1Left = 303;
    int PrintBtn2Left = 103;
    int HelpCursorBtnWidth = 25;
};

struct ResizeResult {
    int CardBorderLeft = 0;
    int GroupPanelLeft = 0;
    int ObjectPanelLeft = 0;
    int FilerPanelHeight = 0;
    int FilerPanelWidth = 0;
    int FilerGridHeight = 0;
    int FilerGridWidth = 0;
    int Toolbar1Width = 0;
    int ToolBar2Width = 0;
    int HelpCursorBtn1Left = 0;
    int HelpCursorBtn2Left = 0;
};

ResizeResult ComputeResize(const ResizeInput &in);

// "OQCard Builder --> [file.oqc]" (or Filer), then the quoted names when the first name is not
// empty; Windows-1252, cut at 255 characters.
QByteArray BuildCaption(bool builder, const QString &cardFileName, const QByteArray &fName, const QByteArray &lName,
                        const QByteArray &affil);

} // namespace oq
