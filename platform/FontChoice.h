#pragma once
#include <QColor>
#include <QFont>
#include <QString>

namespace oq {

// A font as the font dialog shows and returns it: the face, size in points and style, and the
// colour chosen with it.
struct FontChoice {
    QFont Font;
    QColor Color;
};

// The entry of `family`'s style list (as QFontDatabase::styles gives it, the names the font
// dialog lists) whose face is nearest to `font`'s italic, weight and width, in that order; empty
// when the family lists none. The names differ between families and languages ("Book", "Regular",
// "Oblique", a translated "Fett"), so a face is found by what it is, never by its name.
QString ListedStyleFor(const QString &family, const QFont &font);

// The font a dialog's answer stands for. The dialog was shown on `shownFamily` with the style
// entry `shownStyle` selected; an answer whose face is still of that weight and slant means the
// style was left alone, and `initial`'s own weight, slant and width are kept (a style the shown
// family does not offer, or one the dialog could only approximate, is not lost). Family, size and
// effects are always the answer's.
QFont AnsweredFont(const QFont &initial, const QString &shownFamily, const QString &shownStyle, const QFont &answer);

} // namespace oq
