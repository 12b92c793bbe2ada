#include "builder/ObjectDialogParts.h"

#include "card/TextMetrics.h"
#include "messages/AppMessages.h"
#include "platform/Platform.h"
#include "platform/ShortString.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

namespace oq {

namespace dialog {

// The dialogs' own face: MS Sans Serif at 11 pixels, as the card's default dialogs use.
QFont DialogFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

QLabel *Caption(QWidget *parent, const char *name, const QString &text, QPoint place, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->move(place);
    // Sizing comes after the font is set, since the label's size depends on it.
    label->adjustSize();
    return label;
}

QLineEdit *Edit(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    return edit;
}

QPushButton *Button(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

// "[none]", "WWW", "Email": the item index is the link type.
QComboBox *LinkTypeList(QWidget *parent, const QRect &geometry)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("LinkType"));
    list->setGeometry(geometry);
    list->addItems({QCoreApplication::translate("ObjectDialogParts", "[none]"), QStringLiteral("WWW"),
                    QCoreApplication::translate("ObjectDialogParts", "Email")});
    return list;
}

QLineEdit *PrefaceField(QWidget *parent, const QRect &geometry)
{
    QLineEdit *preface = Edit(parent, "Preface", geometry);
    preface->setReadOnly(true);
    // Clicking still focuses the field, so its text can be selected and copied.
    preface->setFocusPolicy(Qt::ClickFocus); // no tab stop
    return preface;
}

QIcon SmallGlyph(const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap(16, 16);
    // A new pixmap's contents are undefined, so it is cleared before anything is drawn; what draw
    // leaves untouched stays see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return QIcon(pixmap);
}

// A fixed dialog in the middle of the screen its parent is on.
void CentreOnScreen(QWidget *dialog)
{
    QScreen *screen = dialog->parentWidget() ? dialog->parentWidget()->screen() : dialog->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame rectangle includes the title bar and borders, and move() places a window by its
    // frame corner, so the whole window is centred, not just its contents.
    QRect frame = dialog->frameGeometry();
    frame.moveCenter(area.center());
    dialog->move(frame.topLeft());
}

LinkFields ReadLinkFields(const QComboBox *type, const QLineEdit *preface, const QLineEdit *address)
{
    return LinkFields{type->currentIndex(), preface->text(), address->text()};
}

void ShowLinkFields(const LinkStep &step, QComboBox *type, QLineEdit *preface, QLineEdit *address)
{
    {
        // Text set again, even the same, would move the cursor of the user typing in it.
        const QSignalBlocker quietType(type), quietAddress(address);
        if (type->currentIndex() != step.Fields.Type)
            type->setCurrentIndex(step.Fields.Type);
        if (preface->text() != step.Fields.Preface)
            preface->setText(step.Fields.Preface);
        if (address->text() != step.Fields.Address) {
            // A scheme typed before the address went into the preface: the cursor stays behind
            // the character it was behind.
            const QString before = address->text();
            const int cursor = address->cursorPosition();
            address->setText(step.Fields.Address);
            if (before.endsWith(step.Fields.Address))
                address->setCursorPosition(std::max(0, cursor - int(before.size() - step.Fields.Address.size())));
        }
    }
    if (step.FocusAddress) {
        address->selectAll();
        address->setFocus();
    }
}

} // namespace dialog

} // namespace oq
