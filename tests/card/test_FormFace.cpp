// The faces the forms name: shown as the name alone shows them (the same face, size and drawing
// of every text), without fontconfig sorting every installed font for a name the machine lacks.
// The sorts are counted by standing in for fontconfig's own function, so this file has a
// program of its own.

#include "card/TextMetrics.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <vector>

namespace {

int Sorts = 0;

} // namespace

// Qt asks fontconfig for the fallbacks of a family with FcFontSort; the program's definition is
// the one Qt's calls reach.
extern "C" FcFontSet *FcFontSort(FcConfig *config, FcPattern *pattern, FcBool trim, FcCharSet **charsets,
                                 FcResult *result)
{
    using Sort = FcFontSet *(*)(FcConfig *, FcPattern *, FcBool, FcCharSet **, FcResult *);
    static const auto real = reinterpret_cast<Sort>(dlsym(RTLD_NEXT, "FcFontSort"));
    ++Sorts;
    return real(config, pattern, trim, charsets, result);
}

using namespace oq;

namespace {

std::string Families(const QString &name)
{
    return FormFace(name).families().join(u',').toStdString();
}

struct FormFont {
    const char *Name;
    int Pixels;
    bool Bold, Italic, Underline;
};

// The window's fonts, its object panel's heading and tool button, the splash's button.
const FormFont WindowFonts[] = {{"MS Sans Serif", 11, false, false, false},
                                {"MS Sans Serif", 11, true, false, false},
                                {"MS Sans Serif", 13, true, false, true},
                                {"MS Sans Serif", 13, true, true, false},
                                {"Times New Roman", 24, true, false, false}};

QFont Styled(QFont font, const FormFont &form)
{
    font.setPixelSize(form.Pixels);
    font.setBold(form.Bold);
    font.setItalic(form.Italic);
    font.setUnderline(form.Underline);
    return font;
}

// Texts of the window in its three languages, and characters the substitutes lack (drawn with
// a fallback face, or as a box where the machine has none).
const char16_t *const Texts[] = {u"Objects",
                                 u"OQCard Builder --> [NewCard1.oqc]",
                                 u"Gr\u00F6\u00DFe \u00E4ndern \u2026",
                                 u"Cr\u00E9er une carte \u00AB vierge \u00BB",
                                 u"Version 1.0.3",
                                 u"A",
                                 u"\u4E2D\u6587 \u2603 \U0001F600"};

QImage Drawn(const QFont &font, const QString &text)
{
    QImage image(400, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(2, 30), text);
    painter.end();
    return image;
}

bool HasSubstitutes()
{
    const QStringList families = QFontDatabase::families();
    return families.contains(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive) &&
        families.contains(QStringLiteral("Liberation Serif"), Qt::CaseInsensitive);
}

} // namespace

// First in the program: a sort once made is kept by Qt, and the count would miss it.
TEST(FormFace, MatchesASubstituteWithoutSortingTheFonts)
{
    InstallFontSubstitutes();
    if (!HasSubstitutes())
        GTEST_SKIP() << "the Liberation faces are not installed";
    ASSERT_FALSE(QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive));

    std::vector<QFont> faces;
    Sorts = 0;
    for (const FormFont &form : WindowFonts) {
        faces.push_back(Styled(FormFace(QString::fromLatin1(form.Name)), form));
        // What the window asks of its fonts before its first paint.
        (void)QFontInfo(faces.back()).family();
        (void)QFontMetrics(faces.back()).horizontalAdvance(QStringLiteral("Objects"));
    }
    EXPECT_EQ(Sorts, 0);

    // The name alone: the same face, drawn the same, but found only after a sort.
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const FormFont &form = WindowFonts[i];
        SCOPED_TRACE(std::string(form.Name) + ' ' + std::to_string(form.Pixels));
        const QFont named = Styled(QFont(QString::fromLatin1(form.Name)), form);
        const QFontInfo face(faces[i]), asNamed(named);
        EXPECT_EQ(face.family(), asNamed.family());
        EXPECT_EQ(face.styleName(), asNamed.styleName());
        EXPECT_EQ(face.pixelSize(), asNamed.pixelSize());
        EXPECT_EQ(face.bold(), asNamed.bold());
        EXPECT_EQ(face.italic(), asNamed.italic());
        EXPECT_EQ(face.underline(), asNamed.underline());
        const QFontMetrics metrics(faces[i]), namedMetrics(named);
        EXPECT_EQ(metrics.height(), namedMetrics.height());
        for (const char16_t *text : Texts) {
            const QString string = QString::fromUtf16(text);
            SCOPED_TRACE(string.toStdString());
            EXPECT_EQ(metrics.horizontalAdvance(string), namedMetrics.horizontalAdvance(string));
            EXPECT_EQ(metrics.boundingRect(string), namedMetrics.boundingRect(string));
            EXPECT_TRUE(Drawn(faces[i], string) == Drawn(named, string));
        }
    }
    EXPECT_GT(Sorts, 0) << "the count sees no sort at all";
}

// A face the machine has, or one without a substitute, is asked for by its own name.
TEST(FormFace, KeepsTheNameWhereNoSubstituteIsWanted)
{
    InstallFontSubstitutes();
    for (const char *name : {"Liberation Sans", "DejaVu Sans", "No Such Face", "Tahoma"})
        EXPECT_EQ(Families(QString::fromLatin1(name)), name);
    if (HasSubstitutes()) {
        EXPECT_EQ(Families(QStringLiteral("MS Sans Serif")), "Liberation Sans");
        EXPECT_EQ(Families(QStringLiteral("times new roman")), "Liberation Serif");
    }
    // A face made available as a substitute's stand-in later is asked for from then on.
    QFont::insertSubstitution(QStringLiteral("No Such Face"), QStringLiteral("Liberation Mono"));
    InstallFontSubstitutes();
    if (QFontDatabase::families().contains(QStringLiteral("Liberation Mono"))) {
        EXPECT_EQ(Families(QStringLiteral("No Such Face")), "Liberation Mono");
    }
    QFont::removeSubstitutions(QStringLiteral("No Such Face"));
    InstallFontSubstitutes();
}
