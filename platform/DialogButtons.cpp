#include "platform/DialogButtons.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFontMetrics>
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

int CaptionWidth(const QPushButton &button)
{
    QString caption = button.text();
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    constexpr int Room = 12; // on either side, past the button's frame
    return QFontMetrics(button.font()).horizontalAdvance(caption) + 2 * Room;
}

int TitleBarWidth(const QWidget &window)
{
    QFont font = window.font();
    font.setBold(true);
    // The window icon, minimise, maximise and close, and the bar's margins: what common window
    // managers put beside a dialog's title.
    constexpr int Decorations = 128;
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + Decorations;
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
