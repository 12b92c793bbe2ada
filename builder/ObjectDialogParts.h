#pragma once
// What the two object dialogs share: the link fields' rules, the refusal of characters a card
// cannot hold, and the controls they are built from.

#include "card/LinkTarget.h"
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
// The link row as its three widgets show it.
LinkFields ReadLinkFields(const QComboBox *type, const QLineEdit *preface, const QLineEdit *address);
// Shows a step's row without any of the row's own handlers running, selecting the address when
// the step asks for it.
void ShowLinkFields(const LinkStep &step, QComboBox *type, QLineEdit *preface, QLineEdit *address);
// A 16 x 16 glyph for a button face.
QIcon SmallGlyph(const std::function<void(QPainter &)> &draw);
// Places a dialog in the middle of the screen its parent is on.
void CentreOnScreen(QWidget *dialog);
} // namespace dialog

} // namespace oq
