#pragma once
// What the program's own dialogs share about their buttons.

#include <QRect>
#include <QString>

#include <functional>

class QAbstractButton;
class QDialog;
class QPushButton;
class QWidget;

namespace oq {

// One button of a dialog: its object name, caption and place.
struct DialogButton {
    const char *Name;
    QString Text;
    QRect Geometry;
};

// The row a dialog closes with: OK (the default button) accepts, Cancel rejects, Help and F1 ask
// for the dialog's topic.
struct OkCancelHelp {
    QPushButton *Ok = nullptr;
    QPushButton *Cancel = nullptr;
    QPushButton *Help = nullptr;
};

// Makes the row on `dialog`, in the tab order OK, Cancel, Help.
OkCancelHelp MakeOkCancelHelp(QDialog &dialog, const DialogButton &ok, const DialogButton &cancel,
                              const DialogButton &help, std::function<void()> helpRequested);

// The width a button needs to show its caption with room on either side, so that a longer
// caption (another language) does not touch the button's edges.
int CaptionWidth(const QPushButton &button);

// The width a window needs so that a window manager shows its whole title: the title in the
// window's font made bold (as title bars use one), and room for the window's icon and its
// buttons beside it.
int TitleBarWidth(const QWidget &window);

// F1 presses the dialog's Help button, as it asks for the help contents in the main window.
void BindHelpKey(QDialog &dialog, QAbstractButton *help);

} // namespace oq
