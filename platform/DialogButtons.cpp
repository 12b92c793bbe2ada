#include "platform/DialogButtons.h"

#include <QAbstractButton>
#include <QDialog>
#include <QShortcut>

namespace oq {

void BindHelpKey(QDialog &dialog, QAbstractButton *help)
{
    // A shortcut of its own rather than the button's: the button keeps its Alt+H mnemonic.
    auto *key = new QShortcut(QKeySequence::HelpContents, &dialog);
    QObject::connect(key, &QShortcut::activated, help, &QAbstractButton::click);
}

} // namespace oq
