#pragma once
// The fields of the dialogs that take a card's texts (filing names, password, captions, links).

class QLineEdit;
class QString;
class QWidget;

namespace oq {

// A card holds its texts in its own code page: a character outside it would be stored as "?" (and
// a password would then match other texts). When the field holds such characters, a warning
// names the field (`label`) and lists them, the field is selected for correcting, and the result
// is true: the dialog stays open.
bool RefuseUnrepresentable(QWidget *dialog, QLineEdit *field,
                           const char *label); // label: marked with QT_TRANSLATE_NOOP("CardTextFields", ...)
// The same for a field that shows its text otherwise than the card stores it: `stored` is the
// text as the card would hold it.
bool RefuseUnrepresentable(QWidget *dialog, QLineEdit *field, const char *label, const QString &stored);

} // namespace oq
