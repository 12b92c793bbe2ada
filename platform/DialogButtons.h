#pragma once
// What the program's own dialogs share about their buttons.

class QAbstractButton;
class QDialog;

namespace oq {

// F1 presses the dialog's Help button, as it asks for the help contents in the main window.
void BindHelpKey(QDialog &dialog, QAbstractButton *help);

} // namespace oq
