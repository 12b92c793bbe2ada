#include "platform/FontChoice.h"

#include <QFontDatabase>
#include <QStringList>

#include <cstdlib>
#include <tuple>

namespace oq {

namespace {

// Whether a style name speaks of a narrower (-1) or wider (+1) face than the family's normal one.
// The font database tells no width of a face, but its names always say so.
int WidthOfName(const QString &style)
{
    static const QStringList narrow = {QStringLiteral("condensed"), QStringLiteral("narrow"),
                                       QStringLiteral("compressed"), QStringLiteral("compact")};
    static const QStringList wide = {QStringLiteral("expanded"), QStringLiteral("extended"), QStringLiteral("wide")};
    for (const QString &word : narrow)
        if (style.contains(word, Qt::CaseInsensitive))
            return -1;
    for (const QString &word : wide)
        if (style.contains(word, Qt::CaseInsensitive))
            return 1;
    return 0;
}

int WidthOfFont(const QFont &font)
{
    const int stretch = font.stretch();
    if (stretch == QFont::AnyStretch || stretch == QFont::Unstretched)
        return 0;
    return stretch < QFont::Unstretched ? -1 : 1;
}

bool Slanted(const QFont &font)
{
    return font.style() != QFont::StyleNormal;
}

} // namespace

QString ListedStyleFor(const QString &family, const QFont &font)
{
    const QStringList styles = QFontDatabase::styles(family);
    QString best;
    std::tuple<bool, int, int, qsizetype> bestScore;
    for (const QString &style : styles) {
        const QFont face = QFontDatabase::font(family, style, 10);
        // Of two faces alike in slant, weight and width, the shorter name is the plainer one.
        const std::tuple<bool, int, int, qsizetype> score{
            Slanted(face) != Slanted(font), std::abs(face.weight() - font.weight()),
            std::abs(WidthOfName(style) - WidthOfFont(font)), style.size()};
        if (best.isEmpty() || score < bestScore) {
            best = style;
            bestScore = score;
        }
    }
    return best;
}

QFont AnsweredFont(const QFont &initial, const QString &shownFamily, const QString &shownStyle, const QFont &answer)
{
    if (shownStyle.isEmpty())
        return answer;
    const QFont shown = QFontDatabase::font(shownFamily, shownStyle, 10);
    if (answer.weight() != shown.weight() || Slanted(answer) != Slanted(shown))
        return answer;
    QFont kept = answer;
    kept.setWeight(initial.weight());
    kept.setStyle(initial.style());
    kept.setStretch(initial.stretch());
    // The face's own name would override the weight and slant just set.
    kept.setStyleName(initial.styleName());
    return kept;
}

} // namespace oq
