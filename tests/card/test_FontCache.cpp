// The card's font cache: measuring and painting with kept fonts give exactly what fresh fonts give,
// and the cache tells apart every font property that changes the font.
#include "card/CardPanelWidget.h"
#include "pictures/DefaultImage.h"
#include "card/FontCache.h"
#include "card/TextMetrics.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <limits>
#include <vector>

using namespace oq;

namespace {

FontSpec Font(const char *name, std::int32_t height, std::uint8_t style = 0, FontPitch pitch = FontPitch::Default,
              std::int32_t charset = ANSI_CHARSET, ColorValue color = clBlack)
{
    FontSpec f;
    f.Name = name;
    f.Height = height;
    f.Style = style;
    f.Pitch = pitch;
    f.Charset = charset;
    f.Color = color;
    return f;
}

// Fonts that differ from a neighbour in one property each (a face not installed, so that the
// pitch picks another fallback), cell and character heights, the extremes a card file may hold,
// and every style.
std::vector<FontSpec> FixtureFonts()
{
    std::vector<FontSpec> fonts = {
        Font("Arial", -13),
        Font("Arial", -13, 0, FontPitch::Default, ANSI_CHARSET, clBlue),
        Font("Arial", 13),
        Font("Arial", -14),
        Font("Times New Roman", -13),
        Font("Courier New", -13),
        Font("No Such Face", -15),
        Font("No Such Face", -15, 0, FontPitch::Fixed),
        Font("No Such Face", -15, 0, FontPitch::Variable),
        Font("No Such Face", -15, 0, FontPitch::Default, 238),
        Font("Arial", 0),
        Font("Arial", -1),
        Font("Arial", 1),
        Font("Times New Roman", 40),
        Font("Times New Roman", 40, fsBold | fsStrikeOut),
        Font("Times New Roman", 40, fsBold | fsItalic),
        Font("Times New Roman", 40, fsItalic | fsUnderline),
        Font("Arial", 13, fsUnderline),
        Font("No Such Face", 15, 0, FontPitch::Fixed),
        Font("No Such Face", 15),
        // Faces whose cells hold visibly different character heights at this size.
        Font("DejaVu Sans", 200),
        Font("DejaVu Sans", 200, fsBold),
        Font("Liberation Serif", 200, fsItalic),
        Font("Arial", std::numeric_limits<std::int32_t>::min()),
        Font("Arial", std::numeric_limits<std::int32_t>::max()),
    };
    for (std::uint8_t style = 1; style < 16; ++style)
        fonts.push_back(Font(style % 2 ? "Arial" : "Times New Roman", -12 - style % 5, style));
    return fonts;
}

// A card with one text object per fixture font, with captions a card may hold: empty, a lone
// access-key mark, several lines, tabs, accents.
CardModel FixtureCard()
{
    static const QByteArray Captions[] = {
        "Ann Smith", "", "&", "A&&B &Sales", "Line one\r\nLine two", "Tab\there", "S\xE3o Paulo \xABna\xEFve\xBB", "W",
        "Tel.\r\n"};
    CardModel card;
    card.Measure = MeasureCaption;
    card.Width = 394;
    card.Height = 225;
    card.Color = 0x00E0FFFF;
    const std::vector<FontSpec> fonts = FixtureFonts();
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        const int index = card.CreateLabel(int(i % 4) * 95, int(i / 4) * 26 % 220, PanelId::Card,
                                           Captions[i % std::size(Captions)], fonts[i]);
        card.Object(index).Transparent = i % 3 == 0;
    }
    card.CreateImage(300, 150, PanelId::Card, DefaultImageBitmap());
    return card;
}

QImage Painted(const CardModel &card)
{
    QImage image(card.Width, card.Height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    PaintCard(painter, card);
    return image;
}

std::vector<QSize> Sizes(const CardModel &card)
{
    std::vector<QSize> sizes;
    for (int index : card.LayerOrder(PanelId::Card))
        sizes.emplace_back(card.Object(index).Width, card.Object(index).Height);
    return sizes;
}

} // namespace

class FontCacheTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutes(); }
    void cleanup()
    {
        CardFonts().SetEnabled(true);
        CardFonts().Clear();
    }

    void measuresAndPaintsAsFreshFonts()
    {
        CardFonts().SetEnabled(false);
        const CardModel fresh = FixtureCard();
        const QImage freshImage = Painted(fresh);
        QCOMPARE(CardFonts().Count(), std::size_t(0));

        CardFonts().SetEnabled(true);
        const CardModel cached = FixtureCard();
        QVERIFY(CardFonts().Count() > 20);
        const QImage first = Painted(cached);
        const QImage again = Painted(cached);
        // The next card starts with no fonts but the faces' cell ratios kept.
        CardFonts().Clear();
        const CardModel next = FixtureCard();

        const std::vector<QSize> freshSizes = Sizes(fresh);
        for (const CardModel *card : {&cached, &next}) {
            const std::vector<QSize> sizes = Sizes(*card);
            QCOMPARE(sizes.size(), freshSizes.size());
            for (std::size_t i = 0; i < freshSizes.size(); ++i)
                QVERIFY2(sizes[i] == freshSizes[i], qPrintable(QStringLiteral("object %1").arg(i)));
        }
        QVERIFY(first == freshImage);
        QVERIFY(again == freshImage);
        QVERIFY(Painted(next) == freshImage);
    }

    void keysOnEveryPropertyButColour()
    {
        const std::vector<FontSpec> fonts = FixtureFonts();
        for (const FontSpec &spec : fonts) {
            const FontCache::Entry &entry = CardFonts().Get(spec);
            QCOMPARE(entry.Font, FontFromSpec(spec));
            const QFontMetrics fresh(FontFromSpec(spec));
            // Characters no card face has come from fallback faces.
            for (const QString &text : {QStringLiteral("Wy &Sales"), QStringLiteral("Tab\tline\nnext"),
                                        QStringLiteral("Tel \u260E \u6771\u4EAC \u2211\u03A9 \U0001F600")})
                QCOMPARE(CaptionSize(entry.Font, entry.Raw, text), fresh.size(CaptionDrawFlags(), text));
            if (entry.Raw.isValid())
                QCOMPARE(qRound(entry.Raw.ascent()) + qRound(entry.Raw.descent()), fresh.height());
        }
        // The second fixture font differs from the first only in colour.
        QCOMPARE(CardFonts().Count(), fonts.size() - 1);
        CardFonts().Get(fonts[0]);
        QCOMPARE(CardFonts().Count(), fonts.size() - 1);

        CardFonts().Clear();
        QCOMPARE(CardFonts().Count(), std::size_t(0));
        CardFonts().Get(fonts[0]);
        InstallFontSubstitutes(); // fonts matched before the substitutes would show other faces
        QCOMPARE(CardFonts().Count(), std::size_t(0));
    }

    void startsOverPastItsLimit()
    {
        for (std::size_t i = 0; i <= FontCache::Limit; ++i)
            CardFonts().Get(Font("Arial", -8 - std::int32_t(i % 40), std::uint8_t(i / 40)));
        QCOMPARE(CardFonts().Count(), std::size_t(1));
    }
};

QTEST_MAIN(FontCacheTest)
#include "test_FontCache.moc"
