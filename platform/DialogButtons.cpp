/*
 * Builds the OK, Cancel and Help buttons of a dialog at given places, connects them to accept,
 * reject and the caller's help function, and lets the help key press the Help button.
 */
#include "platform/DialogButtons.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPushButton>
#include <QShortcut>

namespace oq {

namespace {
QPushButton *MakeButton(QDialog &dialog, const DialogButton &spec)
{
    // The dialog is the parent and so deletes the button; the pointers handed out in the row must
    // not outlive it.
    auto *button = new QPushButton(spec.Text, &dialog);
    button->setObjectName(QString::fromLatin1(spec.Name));
    button->setGeometry(spec.Geometry);
    return button;
}
} // namespace

OkCancelHelp MakeOkCancelHelp(QDialog &dialog, const DialogButton &ok, const DialogButton &cancel,
                              const DialogButton &help, std::function<void()> helpRequested)
{
    OkCancelHelp row{MakeButton(dialog, ok), MakeButton(dialog, cancel), MakeButton(dialog, help)};
    row.Ok->setDefault(true);
    QWidget::setTabOrder(row.Ok, row.Cancel);
    QWidget::setTabOrder(row.Cancel, row.Help);
    QObject::connect(row.Ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(row.Cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(row.Help, &QPushButton::clicked, &dialog, std::move(helpRequested));
    BindHelpKey(dialog, row.Help);
    return row;
}

void BindHelpKey(QDialog &dialog, QAbstractButton *help)
{
    // A shortcut of its own rather than the button's: the button keeps its Alt+H mnemonic.
    auto *key = new QShortcut(QKeySequence::HelpContents, &dialog);
    // Going through click() gives the key the same path as the mouse, so a disabled Help button
    // ignores it too.
    QObject::connect(key, &QShortcut::activated, help, &QAbstractButton::click);
}

} // namespace oq
