// Writes the sample cards, templates and bitmaps of the portable program folder with the
// program's own card writer, so the first start shows a filer with two cards in "Group 1" and
// the New command has templates to offer.
//
//   make_samples PROGRAM_FOLDER
//
// Writes PROGRAM_FOLDER/Cards/*.oqc, Template/*.oqt and Images/*.bmp (the folders are created),
// and the templates again in every language PROGRAM_FOLDER/translations has a catalogue for, into
// translations/Template_LANG/, which a first start copies for a desktop in that language.
// Needs a QGuiApplication for the fonts; it runs on the offscreen platform unless told otherwise.
// The same input gives the same files, so a rebuild leaves them as they were.

#include "card/CardFile.h"
#include "card/CardModel.h"
#include "pictures/DefaultImage.h"
#include "card/TextMetrics.h"
#include "filer/FilerStore.h"
#include "platform/ShortString.h"
#include "platform/SafeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTranslator>

#include <algorithm>
#include <cstdio>

namespace {

using namespace oq;

// Colour values hold red in the lowest byte.
constexpr ColorValue Rgb(int r, int g, int b)
{
    return ColorValue(r) | (ColorValue(g) << 8) | (ColorValue(b) << 16);
}

// ---- Bitmaps ---------------------------------------------------------------------------------

QByteArray BitmapFile(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    return bytes;
}

QImage Canvas(int w, int h, QColor fill)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// The OQCards emblem on the teal band of the program's card: two cards fanned over each other.
QImage OQCardsBand()
{
    QImage image = Canvas(118, 225, QColor(0x1F, 0x5F, 0x6B));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A slightly lighter stripe along the right edge.
    p.fillRect(QRect(112, 0, 6, 225), QColor(0xE8, 0xA8, 0x38));
    p.translate(56, 84);
    p.save();
    p.rotate(-12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xA8, 0x38));
    p.drawRoundedRect(QRectF(-30, -20, 56, 36), 5, 5);
    p.restore();
    p.rotate(6);
    p.setBrush(QColor(0xFA, 0xF7, 0xF0));
    p.setPen(QPen(QColor(0x17, 0x4A, 0x54), 1.5));
    p.drawRoundedRect(QRectF(-24, -14, 56, 36), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1F, 0x5F, 0x6B));
    p.drawEllipse(QRectF(-17, -7, 14, 14));
    p.setBrush(QColor(0x9C, 0xB8, 0xBD));
    p.drawRoundedRect(QRectF(2, -5, 24, 4), 2, 2);
    p.drawRoundedRect(QRectF(2, 3, 18, 4), 2, 2);
    p.drawRoundedRect(QRectF(-17, 12, 43, 3), 1.5, 1.5);
    return image;
}

// A thin rule in the accent colour.
QImage Rule(int w, int h, QColor colour)
{
    return Canvas(w, h, colour);
}

// The studio's mark: a leaf in a circle, on white.
QImage LeafMark()
{
    QImage image = Canvas(56, 56, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3E, 0x7C, 0x59));
    p.drawEllipse(QRectF(2, 2, 52, 52));
    QPainterPath leaf;
    leaf.moveTo(17, 40);
    leaf.cubicTo(14, 22, 26, 13, 41, 14);
    leaf.cubicTo(42, 30, 33, 41, 17, 40);
    p.setBrush(QColor(0xF4, 0xF1, 0xE6));
    p.drawPath(leaf);
    p.setPen(QPen(QColor(0x3E, 0x7C, 0x59), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 42), QPointF(35, 21));
    return image;
}

// The Team template's mark: a teal disc with a white ring, the team's own sign on every card it
// makes. A template for cards made by the dozen shows no placeholder that would print on them.
QImage TeamMark()
{
    QImage image = Canvas(64, 64, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1F, 0x5F, 0x6B));
    p.drawEllipse(QRectF(2, 2, 60, 60));
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(16, 16, 32, 32));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xA8, 0x38));
    p.drawEllipse(QRectF(27, 27, 10, 10));
    return image;
}

// Small contact icons, drawn on the surface colour they are shown on.
QImage EnvelopeIcon(QColor background, QColor ink)
{
    QImage image = Canvas(16, 16, background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 1.5, 1.5);
    p.drawLine(QPointF(2, 4.5), QPointF(8, 9));
    p.drawLine(QPointF(14, 4.5), QPointF(8, 9));
    return image;
}

QImage GlobeIcon(QColor background, QColor ink)
{
    QImage image = Canvas(16, 16, background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.drawEllipse(QRectF(5, 1.5, 6, 13));
    p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
    return image;
}

QImage PhoneIcon(QColor background, QColor ink)
{
    QImage image = Canvas(16, 16, background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4.5, 1.5, 7, 13), 1.5, 1.5);
    p.drawLine(QPointF(7, 12.3), QPointF(9, 12.3));
    return image;
}

// ---- Cards -----------------------------------------------------------------------------------

FontSpec Font(int height, ColorValue colour, std::uint8_t style = 0)
{
    FontSpec font; // Arial, which the fonts map to Liberation Sans
    font.Height = -height;
    font.Color = colour;
    font.Style = style;
    return font;
}

// A template's text in the language the templates are being written in: the catalogue's, when a
// card can hold it, else the English text.
QByteArray Say(const char *english)
{
    const QString said = QCoreApplication::translate("Samples", english);
    return Unrepresentable(said).isEmpty() ? CutShort(FromQString(said)) : QByteArray(english);
}

// The picture placeholder of a template, its words in that language.
QByteArray PicturePlaceholder()
{
    //: The picture placeholder's first line; with the next three it reads "Double Click To Add An
    //: Image". Each line is drawn in a 65-pixel picture with a small pixel font: keep lines short.
    const char *line1 = QT_TRANSLATE_NOOP("Samples", "Double");
    //: The picture placeholder's second line.
    const char *line2 = QT_TRANSLATE_NOOP("Samples", "Click");
    //: The picture placeholder's third line.
    const char *line3 = QT_TRANSLATE_NOOP("Samples", "To Add");
    //: The picture placeholder's last line.
    const char *line4 = QT_TRANSLATE_NOOP("Samples", "An Image");
    QStringList lines;
    for (const char *line : {line1, line2, line3, line4})
        lines.append(QCoreApplication::translate("Samples", line));
    return DefaultImageBitmap(lines);
}

class CardBuilder {
public:
    explicit CardBuilder(ColorValue surface)
    {
        card.Measure = MeasureCaption;
        card.Color = surface;
    }

    // A text object; a link when hint is given (Tag 1 for "http://", 2 for "mailto:").
    int Text(int x, int y, const QByteArray &caption, const FontSpec &font, const QByteArray &hint = QByteArray(),
             bool transparent = false)
    {
        const int index = card.CreateLabel(x, y, PanelId::Card, caption, font);
        CardObject &o = card.Object(index);
        o.Transparent = transparent;
        Link(o, hint);
        return index;
    }
    // The same, with its right edge at x.
    int TextRight(int right, int y, const QByteArray &caption, const FontSpec &font,
                  const QByteArray &hint = QByteArray())
    {
        const int index = Text(0, y, caption, font, hint);
        card.Object(index).Left = right - card.Object(index).Width;
        return index;
    }
    int Image(int x, int y, const QByteArray &bitmap, const QByteArray &hint = QByteArray())
    {
        const int index = card.CreateImage(x, y, PanelId::Card, bitmap);
        Link(card.Object(index), hint);
        return index;
    }
    int Width(int index) const { return card.Object(index).Width; }

    CardModel card;

private:
    static void Link(CardObject &o, const QByteArray &hint)
    {
        if (hint.startsWith("http://"))
            o.Tag = LinkWWW;
        else if (hint.startsWith("mailto:"))
            o.Tag = LinkEmail;
        o.Hint = hint;
    }
};

struct Output {
    QString folder;
    bool ok = true;

    void Write(const QString &relative, const QByteArray &bytes)
    {
        const QString path = folder + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        // A file that already holds these bytes is left alone, so its time stays as it was.
        QFile existing(path);
        if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
            return;
        existing.close();
        const Result saved = WriteFileAtomically(path, bytes);
        if (!saved.ok) {
            std::fprintf(stderr, "make_samples: %s\n", qPrintable(saved.error));
            ok = false;
        }
    }
};

constexpr ColorValue Teal = Rgb(0x1F, 0x5F, 0x6B);
constexpr ColorValue Ink = Rgb(0x2B, 0x2F, 0x33);
constexpr ColorValue Grey = Rgb(0x6B, 0x72, 0x78);
constexpr ColorValue LinkBlue = Rgb(0x1A, 0x4F, 0x9C);
constexpr ColorValue Cream = Rgb(0xFA, 0xF7, 0xF0);
constexpr ColorValue Sage = Rgb(0x3E, 0x7C, 0x59);

// The program's own card: a teal band with the emblem, the name and the two links.
CardModel OQCardsCard(const QByteArray &band, const QByteArray &rule, const QByteArray &globe,
                      const QByteArray &envelope)
{
    CardBuilder b(Cream);
    b.Image(0, 0, band);
    // The band's two lines are centred on its teal part (the accent stripe is its last 6 pixels).
    for (int index : {b.Text(0, 132, "OQCards", Font(17, clWhite, fsBold), QByteArray(), true),
                      b.Text(0, 155, "by Oqara", Font(11, Rgb(0xD6, 0xE4, 0xE6)), QByteArray(), true)})
        b.card.Object(index).Left = (112 - b.Width(index)) / 2;

    constexpr int x = 140;
    b.Text(x, 26, "OQCards", Font(30, Teal, fsBold));
    b.Text(x + 2, 64, "Electronic business cards", Font(14, Grey, fsItalic));
    b.Image(x + 2, 90, rule);
    b.Text(x + 2, 102, "Design them.  View them.  File them.", Font(12, Ink));
    b.Image(x + 2, 150, globe);
    b.Text(x + 24, 150, "www.oqara.example", Font(13, LinkBlue, fsUnderline), "http://www.oqara.example/oqcards");
    b.Image(x + 2, 174, envelope);
    b.Text(x + 24, 174, "cards@oqara.example", Font(13, LinkBlue, fsUnderline), "mailto:cards@oqara.example");
    b.TextRight(380, 203, "Oqara", Font(11, Grey, fsBold));
    return b.card;
}

// A sample person's card: a studio mark, the name, the title and the contact lines.
CardModel StudioCard(const QByteArray &mark, const QByteArray &bar, const QByteArray &phone, const QByteArray &globe,
                     const QByteArray &envelope)
{
    CardBuilder b(clWhite);
    b.Image(0, 217, bar);
    b.Image(22, 30, mark, "http://www.lindqvist-design.example");
    b.Text(92, 34, "Ada Lindqvist", Font(24, Ink, fsBold));
    b.Text(93, 64, "Creative Director", Font(13, Grey));

    b.Text(93, 86, "LINDQVIST DESIGN STUDIO", Font(11, Sage, fsBold));
    b.Text(22, 190, "12 Harbour Lane, Westport", Font(12, Grey));

    // The contact block ends 22 pixels from the right edge: its longest line decides its start.
    const int lines[] = {
        b.Text(0, 146, "+1 555 0147 2210", Font(12, Ink)),
        b.Text(0, 168, "ada@lindqvist-design.example", Font(12, LinkBlue, fsUnderline),
               "mailto:ada@lindqvist-design.example"),
        b.Text(0, 190, "lindqvist-design.example", Font(12, LinkBlue, fsUnderline),
               "http://www.lindqvist-design.example"),
    };
    int widest = 0;
    for (int index : lines)
        widest = std::max(widest, b.Width(index));
    const int x = b.card.Width - 22 - widest - 22;
    for (int index : lines)
        b.card.Object(index).Left = x + 22;
    b.Image(x, 146, phone);
    b.Image(x, 168, envelope);
    b.Image(x, 190, globe);
    return b.card;
}

// Templates: placeholders the user replaces; the picture placeholder asks for a double-click.
CardModel ClassicTemplate(const QByteArray &rule)
{
    CardBuilder b(clWhite);
    b.Image(20, 20, PicturePlaceholder());
    b.Text(104, 26, Say(QT_TRANSLATE_NOOP("Samples", "Your Name")), Font(24, Ink, fsBold));
    b.Text(105, 56, Say(QT_TRANSLATE_NOOP("Samples", "Your Title")), Font(13, Grey));
    b.Image(105, 80, rule);
    b.Text(20, 112, Say(QT_TRANSLATE_NOOP("Samples", "Company Name")), Font(13, Teal, fsBold));
    b.Text(20, 132, Say(QT_TRANSLATE_NOOP("Samples", "Street and Number, Town")), Font(12, Grey));
    b.Text(20, 158, Say(QT_TRANSLATE_NOOP("Samples", "Phone: +1 555 0100")), Font(12, Ink));
    b.Text(20, 178, "name@example.com", Font(12, LinkBlue, fsUnderline), "mailto:name@example.com");
    b.Text(20, 198, "www.example.com", Font(12, LinkBlue, fsUnderline), "http://www.example.com");
    return b.card;
}

// The template for Make Cards from Contacts: each text a placeholder a contact's field fills in.
CardModel TeamTemplate(const QByteArray &rule, const QByteArray &mark)
{
    CardBuilder b(clWhite);
    b.Image(20, 20, mark);
    b.Text(104, 26, "{FN}", Font(24, Ink, fsBold));
    b.Text(105, 56, "{TITLE}", Font(13, Grey));
    b.Image(105, 80, rule);
    b.Text(20, 112, "{ORG}", Font(13, Teal, fsBold));
    b.Text(20, 132, "{ADR}", Font(12, Grey));
    b.Text(20, 158, "{TEL}", Font(12, Ink));
    b.Text(20, 178, "{EMAIL}", Font(12, LinkBlue, fsUnderline), "mailto:name@example.com");
    b.Text(20, 198, "{URL}", Font(12, LinkBlue, fsUnderline), "http://www.example.com");
    return b.card;
}

CardModel EveningTemplate()
{
    constexpr ColorValue Night = Rgb(0x23, 0x2A, 0x36);
    constexpr ColorValue Gold = Rgb(0xE8, 0xB9, 0x5A);
    constexpr ColorValue Mist = Rgb(0xC9, 0xD1, 0xDB);
    CardBuilder b(Night);
    b.Text(28, 60, Say(QT_TRANSLATE_NOOP("Samples", "Your Name")), Font(28, clWhite, fsBold));
    b.Text(30, 96, Say(QT_TRANSLATE_NOOP("Samples", "Your Title  |  Company Name")), Font(13, Gold));
    b.Image(30, 124, BitmapFile(Rule(60, 2, QColor(0xE8, 0xB9, 0x5A))));
    b.Text(30, 150, Say(QT_TRANSLATE_NOOP("Samples", "Phone: +1 555 0100")), Font(12, Mist));
    b.Text(30, 170, "name@example.com", Font(12, Mist, fsUnderline), "mailto:name@example.com");
    b.Text(30, 190, "www.example.com", Font(12, Mist, fsUnderline), "http://www.example.com");
    b.Image(310, 28, PicturePlaceholder());
    return b.card;
}

CardModel CentredTemplate()
{
    CardBuilder b(Rgb(0xF3, 0xF6, 0xF4));
    const int name = b.Text(0, 58, Say(QT_TRANSLATE_NOOP("Samples", "Your Name")), Font(26, Sage, fsBold));
    const int title = b.Text(0, 94, Say(QT_TRANSLATE_NOOP("Samples", "Your Title")), Font(13, Grey, fsItalic));
    const int rule = b.Image(0, 122, BitmapFile(Rule(120, 1, QColor(0x3E, 0x7C, 0x59))));
    const int contact = b.Text(0, 140, "+1 555 0100   |   name@example.com", Font(12, Ink), "mailto:name@example.com");
    const int web = b.Text(0, 160, "www.example.com", Font(12, LinkBlue, fsUnderline), "http://www.example.com");
    for (int index : {name, title, rule, contact, web})
        b.card.Object(index).Left = (b.card.Width - b.Width(index)) / 2;
    return b.card;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_samples PROGRAM_FOLDER\n");
        return 2;
    }
    InstallFontSubstitutes();
    Output out{QString::fromLocal8Bit(argv[1])};

    const QByteArray band = BitmapFile(OQCardsBand());
    const QByteArray amberRule = BitmapFile(Rule(150, 2, QColor(0xE8, 0xA8, 0x38)));
    const QByteArray tealRule = BitmapFile(Rule(60, 2, QColor(0x1F, 0x5F, 0x6B)));
    const QByteArray sageBar = BitmapFile(Rule(394, 8, QColor(0x3E, 0x7C, 0x59)));
    const QByteArray mark = BitmapFile(LeafMark());
    const QColor cream(0xFA, 0xF7, 0xF0), teal(0x1F, 0x5F, 0x6B), sage(0x3E, 0x7C, 0x59);
    const QByteArray creamGlobe = BitmapFile(GlobeIcon(cream, teal));
    const QByteArray creamEnvelope = BitmapFile(EnvelopeIcon(cream, teal));
    const QByteArray phone = BitmapFile(PhoneIcon(Qt::white, sage));
    const QByteArray globe = BitmapFile(GlobeIcon(Qt::white, sage));
    const QByteArray envelope = BitmapFile(EnvelopeIcon(Qt::white, sage));

    out.Write(QStringLiteral("Images/oqcards-band.bmp"), band);
    out.Write(QStringLiteral("Images/leaf-mark.bmp"), mark);
    out.Write(QStringLiteral("Images/phone.bmp"), phone);
    out.Write(QStringLiteral("Images/globe.bmp"), globe);
    out.Write(QStringLiteral("Images/envelope.bmp"), envelope);

    const SampleCard &first = FirstSampleCard();
    const SampleCard &second = SecondSampleCard();
    out.Write(QStringLiteral("Cards/") + QLatin1String(first.FileName),
              WriteCard(OQCardsCard(band, amberRule, creamGlobe, creamEnvelope), first.Names, 0));
    out.Write(QStringLiteral("Cards/") + QLatin1String(second.FileName),
              WriteCard(StudioCard(mark, sageBar, phone, globe, envelope), second.Names, 0));

    // The templates in English, then in each language of the catalogues beside the program.
    const CardNames none;
    const auto writeTemplates = [&](const QString &folder) {
        out.Write(folder + QStringLiteral("/Classic.oqt"), WriteCard(ClassicTemplate(tealRule), none, 0));
        out.Write(folder + QStringLiteral("/Evening.oqt"), WriteCard(EveningTemplate(), none, 0));
        out.Write(folder + QStringLiteral("/Centred.oqt"), WriteCard(CentredTemplate(), none, 0));
        out.Write(folder + QStringLiteral("/Team.oqt"),
                  WriteCard(TeamTemplate(tealRule, BitmapFile(TeamMark())), none, 0));
    };
    writeTemplates(QStringLiteral("Template"));
    const QDir translations(out.folder + QStringLiteral("/translations"));
    for (const QString &catalogue : translations.entryList({QStringLiteral("oqcards_*.qm")}, QDir::Files)) {
        const QString language = catalogue.mid(8).chopped(3);
        QTranslator translator;
        if (!translator.load(translations.filePath(catalogue))) {
            std::fprintf(stderr, "make_samples: cannot read %s\n", qPrintable(translations.filePath(catalogue)));
            out.ok = false;
            continue;
        }
        QCoreApplication::installTranslator(&translator);
        writeTemplates(QStringLiteral("translations/Template_") + language);
        QCoreApplication::removeTranslator(&translator);
    }
    return out.ok ? 0 : 1;
}
