#pragma once
// The one object through which the program asks its modal questions and reaches the shell. Each
// member is a plain function: the defaults open the real Qt dialogs; tests replace a member with
// a scripted answer and record what was asked.

#include "platform/FontChoice.h"
#include "platform/MessageBox.h"

#include <QColor>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QMessageBox;
class QPrinter;
class QWidget;

namespace oq {

using HelpViewer = std::function<bool(QWidget *parent, const QString &helpFile, int context)>;

struct Platform {
    // Shows a numbered message; returns its answer code (6 Yes, 7 No, 2 Cancel, 1 OK, 0 plain).
    std::function<int(QWidget *parent, const AppMessage &message)> MessageBox;
    // Runs one of the program's own dialogs modally (the password dialog, the filing information
    // when another form asks for it, the sheet dialog); returns the dialog's result code (1 OK,
    // 2 Cancel).
    std::function<int(QDialog &dialog)> ExecDialog;
    // Opens a document or an address with the application the desktop associates with it.
    std::function<bool(const QUrl &url)> OpenUrl;
    // The standard error box for a failure of the file layer or the card reader: the text as it
    // stands, an error icon, one OK button.
    std::function<void(QWidget *parent, const QString &text)> ErrorBox;
    // File dialogs; an empty result means the user cancelled. `filter` is in Qt's form
    // ("OQCard files (*.oqc)"); the save dialog asks before replacing an existing file.
    std::function<QString(QWidget *parent, const QString &title, const QString &folder, const QString &fileName,
                          const QString &filter)>
        GetOpenFileName;
    std::function<QString(QWidget *parent, const QString &title, const QString &folder, const QString &fileName,
                          const QString &filter)>
        GetSaveFileName;
    // The open dialog taking any number of existing files; empty when cancelled.
    std::function<QStringList(QWidget *parent, const QString &title, const QString &folder, const QString &filter)>
        GetOpenFileNames;
    // A question of the program's own beyond the numbered messages: the text, a detail line and
    // the buttons in order (the first the default); the index of the button pressed, -1 when the
    // box was closed or Escape pressed. One button makes it a notice.
    std::function<int(QWidget *parent, const QString &title, const QString &text, const QString &detail,
                      const QStringList &buttons)>
        Ask;
    // The font dialog, preset with a font (its family shown as the face it resolves to here, as
    // the list holds only installed families); nothing when cancelled. The colour is chosen with
    // it. The answer's family is the one listed: the caller maps it back to the name it keeps.
    std::function<std::optional<FontChoice>(QWidget *parent, const FontChoice &initial)> ChooseFont;
    // The colour dialog, preset with a colour; nothing when cancelled.
    std::function<std::optional<QColor>(QWidget *parent, const QColor &initial)> ChooseColor;
    // The folder dialog, starting at `start`, allowing a new folder to be made; empty when cancelled.
    std::function<QString(QWidget *parent, const QString &start)> ChooseDirectory;
    // Shows the splash window at start; benchmarks and tests leave it out.
    std::function<void(QDialog &splash)> ShowSplash;
    // The print dialog (PrintDialog1) on a printer; true when it closed with OK, the printer then
    // set up as chosen. It warns when the chosen printer is not installed.
    std::function<bool(QWidget *parent, QPrinter &printer)> PrintDialog;
    // The program's help window on the help collection `helpFile`: the contents for context 0,
    // else the topic with that help context. False when the file or the topic cannot be shown.
    HelpViewer ShowHelp;
};

// The standard box for a numbered message, as the real message seam shows it.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget *parent, const AppMessage &message);

// The program's platform object.
Platform &ThePlatform();
// The help viewer the program brings (its help window): the default of ShowHelp from now on.
void SetDefaultHelpViewer(HelpViewer viewer);
// Puts every member back to the real dialogs.
void ResetPlatform();

} // namespace oq
