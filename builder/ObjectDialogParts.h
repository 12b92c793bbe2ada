#pragma once
// What the two object dialogs share: the link fields' rules, the refusal of characters a card
// cannot hold, and the controls they are built from.

#include "card/CardModel.h"
#include "card/CardTextFields.h"

#include <QFont>
#include <QIcon>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QWidget;

namespace oq {

// The preface a link type puts before the address: "http://", "mailto:" or nothing.
QByteArray LinkPreface(std::int32_t linkType);
// The address an object's link text shows in the address field: the text after the preface's
// length (the preface is skipped, not checked), at most 255 characters; empty without a link.
QString LinkAddress(const CardObject &object);

namespace dialog {
// The dialogs' face: MS Sans Serif at 11 pixels.
QFont DialogFont();
QFont Bold(QFont font);
// A label at its place, sized to its text.
QLabel *Caption(QWidget *parent, const char *name, const QString &text, QPoint place, const QFont &font);
QLineEdit *Edit(QWidget *parent, const char *name, const QRect &geometry);
QPushButton *Button(QWidget *parent, const char *name, const QString &text, const QRect &geometry);
// The drop-down list "[none]", "WWW", "Email": the item index is the link type.
QComboBox *LinkTypeList(QWidget *parent, const QRect &geometry);
// The read-only preface field, out of the tab order.
QLineEdit *PrefaceField(QWidget *parent, const QRect &geometry);
// A 16 x 16 glyph for a button face.
QIcon SmallGlyph(const std::function<void(QPainter &)> &draw);
// Places a dialog in the middle of the screen its parent is on.
void CentreOnScreen(QWidget *dialog);
// A colour from a colour dialog as a colour value.
ColorValue FromQColor(const QColor &c);
} // namespace dialog

} // namespace oq
