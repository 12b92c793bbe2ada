// The two object dialogs: their layout, the link fields under every sequence of changes, the
// font, colour and transparency of the sample, loading pictures, and what OK, Cancel and Undo do
// to the card object in the real window.
#include "app/Application.h"
#include "app/TOQCForm.h"
#include "builder/TImageDial.h"
#include "builder/TLabelDial.h"
#include "card/CardFile.h"
#include "pictures/DefaultImage.h"
#include "card/TextMetrics.h"
#include "platform/ShortString.h"
#include "../support/FormAccess.h"
#include "../support/FormFixture.h"
#include "../support/TestBytes.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace oq;
using oq::test::FormFixture;

namespace {

// The fonts the link rules switch between, the object's own and one chosen in the font dialog.
FontSpec TextStyle()
{
    // Left at the struct's defaults. The rows that expect "text" rely on the dialog handing back
    // the very font given to Prepare as its text font, so this value and that argument have to
    // come from the same function.
    return FontSpec{};
}
FontSpec LinkStyle()
{
    // Only colour and underline are changed from the defaults, so an address typed into an
    // unlinked object shows up as a change in just these two fields when compared with TextStyle.
    FontSpec f;
    f.Color = clBlue;
    f.Style = fsUnderline;
    return f;
}
FontSpec OwnFont()
{
    // Has to differ from the text, link and chosen fonts. A row that expects "own" shows that the
    // dialog left the font alone, and that would prove nothing if two of the fonts were equal.
    FontSpec f;
    f.Name = "Times New Roman";
    f.Height = -16;
    f.Style = fsBold;
    return f;
}
FontSpec ChosenFont()
{
    // Sets name, height, style and colour together, so comparing a whole FontSpec after the font
    // dialog shows that each of the four came through and not just the face and size.
    FontSpec f;
    f.Name = "Courier New";
    f.Height = -20;
    f.Style = fsItalic | fsStrikeOut;
    f.Color = 0x00336699;
    return f;
}
FontSpec NamedFont(const QString &name)
{
    // Turns the word in a row's last column into a font. Whatever is not "text", "link" or
    // "chosen" falls through to OwnFont, so a misspelt word in the table is not reported but
    // compared against the object's own font.
    if (name == QLatin1String("text"))
        return TextStyle();
    if (name == QLatin1String("link"))
        return LinkStyle();
    if (name == QLatin1String("chosen"))
        return ChosenFont();
    return OwnFont();
}

CardObject TextObject(std::int32_t tag = LinkNone, const QByteArray &hint = {})
{
    // Kind is not set here, so this relies on a default CardObject being a text object. Tag and
    // hint are taken as given and not matched against each other; a row may pair a web tag with
    // "mailto:abc" on purpose.
    CardObject o;
    o.Caption = "Label1";
    o.Font = OwnFont();
    o.Tag = tag;
    o.Hint = hint;
    return o;
}

CardObject ImageObject(std::int32_t tag = LinkNone, const QByteArray &hint = {})
{
    // Carries the placeholder picture of new image objects, so a test that loads nothing can
    // compare the result with DefaultImageBitmap() and see that the picture was left alone.
    CardObject o;
    o.Kind = ObjectKind::Image;
    o.SetPictureBytes(DefaultImageBitmap());
    o.Tag = tag;
    o.Hint = hint;
    return o;
}

using oq::test::I16;
using oq::test::I32;

// A bitmap file laid out by hand: `bits` per pixel, a grey palette below 16 bits, and rows of
// the given pixel bytes (or RLE data with compression 1 or 2).
QByteArray Bitmap(int width, int height, int bits, std::uint32_t compression = 0, QByteArray pixels = {})
{
    // Each palette entry is three equal bytes and a zero. With 1 bit the two greys are 0 and 255,
    // with 4 bits the step is 255 / 15 = 17, and with 8 bits entry i is grey i. Above 8 bits the
    // palette stays empty.
    QByteArray palette;
    if (bits <= 8)
        for (int i = 0; i < (1 << bits); ++i)
            palette += QByteArray(3, char(i * 255 / ((1 << bits) - 1))) + '\0';
    // Bytes passed by the caller are used as they are, which the RLE rows need. Otherwise every
    // row y is filled with 0x21 * (y + 1), so rows differ from each other; the value fits a byte
    // for up to 7 rows (0xE7), the tallest picture in the table.
    if (pixels.isEmpty()) {
        // Rows of a bitmap are padded to a multiple of 4 bytes. 13 pixels of 1 bit give (13 + 31)
        // / 32 * 4 = 4 bytes; 6 pixels of 24 bits give (144 + 31) / 32 * 4 = 20, that is 18 bytes
        // of colour and 2 of padding.
        const int stride = (width * bits + 31) / 32 * 4;
        for (int y = 0; y < height; ++y)
            pixels += QByteArray(stride, char(0x21 * (y + 1)));
    }
    // The 40-byte information header in its fixed order: own size, width, height, planes, bits,
    // compression, data size, two resolutions, colours used, colours important. Zero colours used
    // means the full palette for the depth, so the palette above has to hold all 1 << bits
    // entries.
    const QByteArray info = I32(40) + I32(std::uint32_t(width)) + I32(std::uint32_t(height)) + I16(1) + I16(bits) +
        I32(compression) + I32(std::uint32_t(pixels.size())) + I32(2835) + I32(2835) + I32(0) + I32(0);
    // Where the pixels start: 14 bytes of file header, the 40 of `info`, then the palette. That is
    // 14 + 40 + 8 = 62 for 1 bit, 1078 for 8 bits and 54 where there is no palette. The file size
    // written below adds the pixel bytes to it.
    const std::uint32_t at = std::uint32_t(14 + info.size() + palette.size());
    return "BM" + I32(at + std::uint32_t(pixels.size())) + I32(0) + I32(at) + info + palette + pixels;
}

// A picture of one colour as Qt writes it.
QByteArray SolidBitmap(int width, int height, QColor colour)
{
    // RGB32 has no alpha channel, so the picture is plain colour whatever QColor is passed.
    // QBuffer writes straight into `bytes`, and nothing has to be flushed or closed before the
    // array is returned.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // The folder has to exist already, since QFile does not create it. Empty data counts as
    // success: the file is created, write returns 0 and 0 equals the size, which the "empty" row
    // of the file dialog test needs.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The user empties a field: all of it selected, then Backspace.
void Erase(QLineEdit *field)
{
    // Done with a key and not with setText, because QLineEdit emits textEdited only for changes
    // made by the user. A dialog listening to either signal therefore sees the same thing as in
    // real use.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
}

// One expected widget. Geometry is relative to the widget's own parent, so "Image1" at (2, 2) is
// measured inside Panel1 and not from the corner of the dialog.
struct Placed {
    const char *Name;
    QRect Geometry; // a null size: only the place is tabled (labels size to their text)
    // Compared with the access-key "&" included. An empty string means the text is not checked, as
    // for fields, panels and picture-only buttons.
    const char *Text;
};

// QCOMPARE returns from the function it stands in. A mismatch here ends only this helper at the
// first wrong widget: the test is marked as failed, but the calling test function carries on with
// its next line.
void CheckLayout(QDialog &dialog, QSize client, const std::vector<Placed> &table)
{
    QCOMPARE(dialog.size(), client);
    QCOMPARE(dialog.minimumSize(), client); // a fixed border
    QCOMPARE(dialog.maximumSize(), client);
    for (const Placed &p : table) {
        auto *widget = Find<QWidget>(&dialog, p.Name);
        // QSize::isNull is true only when width and height are both 0, as in QRect(27, 8, 0, 0).
        // Label sizes depend on the fonts of the machine, so only their position can be fixed in a
        // table.
        if (p.Geometry.size().isNull())
            QCOMPARE(widget->pos(), p.Geometry.topLeft());
        else
            QCOMPARE(widget->geometry(), p.Geometry);
        if (!*p.Text)
            continue;
        // Only labels and buttons have a text read here. For another kind of widget it stays
        // empty, so a table row that gives such a widget a text fails instead of passing
        // unnoticed.
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text();
        QVERIFY2(text == QString::fromLatin1(p.Text), p.Name);
    }
}

// The widgets Tab visits, from `first` round to it again.
QStringList TabChain(QWidget *first)
{
    // Walks Qt's focus chain, which is a ring through every widget of the window, and keeps the
    // ones the Tab key would stop at. The limit of 30 names ends the walk if the ring does not
    // lead back to `first`.
    QStringList chain;
    QWidget *w = first;
    do {
        // isVisibleTo asks whether the widget would be visible once the window is, so the chain
        // can be read before the dialog is shown, as both layout tests do. StrongFocus and
        // WheelFocus contain the TabFocus bit and pass the mask too.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(first->window()) && w->isEnabled())
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != first && chain.size() < 30);
    return chain;
}

// Checks made inside a dialog script, which cannot end the test; reported once the window is back.
struct ScriptChecks {
    // QVERIFY expands to a bare return, which a script lambda that must give back an int cannot
    // contain. Failures are collected as text here, and the script runs on so that the dialog
    // still gets closed.
    QStringList Failed;
    void Check(bool ok, const char *what)
    {
        if (!ok)
            Failed << QString::fromLatin1(what);
    }
};
// The condition's own source text becomes the message, so the report shows which check failed
// without a separate description.
#define SCRIPT_CHECK(checks, condition) (checks).Check(bool(condition), #condition)
// Belongs in the test function itself, after the key or click that ran the dialog. Used earlier
// the list is still empty and the check passes without having looked at anything.
#define VERIFY_SCRIPT(checks)                                                                                          \
    QVERIFY2((checks).Failed.isEmpty(), qPrintable((checks).Failed.join(QStringLiteral("; "))))

} // namespace

// QTest finds the private slots through the meta-object and runs them in the order declared. A
// slot ending in _data fills the rows for the slot of the same name, which then runs once per row,
// with a new FormFixture built inside each run.
class ObjectDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Run once before the first test, so the application-wide setup is in place before a dialog or
    // window is constructed.
    void initTestCase() { SetUpApplication(); }
    void textDialogLayout();
    void imageDialogLayout();
    void fillingFromTheObject();
    void linkFieldSequences_data();
    void linkFieldSequences();
    void choosingATypeMovesIntoTheAddress();
    void fontColourAndTransparency();
    void theSampleSizesToItsText();
    void captionsACardCanHold();
    void anAmpersandShowsAsTyped_data();
    void anAmpersandShowsAsTyped();
    void ampersandsStayWithinACardsLength();
    void textDialogOkUndoUndo();
    void linesOfTextAndTheirAlignment();
    void cancelAndTheCloseBoxRecordNothing();
    void imageDialogLoadsResizesAndUndoes();
    void theFileDialogAndWhatItRefuses_data();
    void theFileDialogAndWhatItRefuses();
    void aTypedNameWithoutExtensionIsABitmap();
    void bitmapsKeepTheirBytes_data();
    void bitmapsKeepTheirBytes();
    void helpButtonsAskTheWindow();
    void theRealModalDialog();
};

void ObjectDialogsTest::textDialogLayout()
{
    TLabelDial d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Text Object Properties"));
    // Looks at the dialog as constructed, before Prepare has been called, so the table describes
    // the bare form without any object's values in it.
    CheckLayout(d, QSize(336, 194),
                {{"Label1", QRect(27, 8, 0, 0), "&Text:"},
                 {"LCaption", QRect(72, 8, 257, 21), ""},
                 {"Label2", QRect(29, 38, 0, 0), "&Link:"},
                 {"LinkType", QRect(72, 36, 65, 21), ""},
                 {"Preface", QRect(144, 36, 41, 21), ""},
                 {"Link", QRect(184, 36, 145, 21), ""},
                 {"Label3", QRect(22, 68, 0, 0), "Style:"},
                 {"FontBtn", QRect(72, 64, 57, 25), "&Font"},
                 {"ColorBtn", QRect(135, 64, 98, 25), "&Background"},
                 {"LTransparent", QRect(248, 64, 81, 17), "T&ransparent"},
                 {"Label4", QRect(4, 96, 0, 0), "Sample:"},
                 {"AlignLeftBtn", QRect(4, 128, 21, 21), ""},
                 {"AlignCenterBtn", QRect(26, 128, 21, 21), ""},
                 {"AlignRightBtn", QRect(48, 128, 21, 21), ""},
                 {"Panel1", QRect(72, 96, 257, 57), ""},
                 {"OKBtn", QRect(84, 160, 75, 25), "&OK"},
                 {"CancelBtn", QRect(172, 160, 75, 25), "&Cancel"},
                 {"HelpBtn", QRect(256, 160, 75, 25), "&Help"}});
    // The sample is not in the table, because its size follows its text. Its place in the panel
    // matters on its own: the panel clips it, which theSampleSizesToItsText depends on.
    QCOMPARE(d.Sample->parentWidget(), d.Panel1);
    QCOMPARE(d.Sample->pos(), QPoint(4, 4));
    QCOMPARE(d.Label1->font().pixelSize(), 13);
    for (QLabel *label : {d.Label1, d.Label2, d.Label3, d.Label4})
        QVERIFY(label->font().bold());
    QVERIFY(d.FontBtn->font().bold() && d.ColorBtn->font().bold());
    QVERIFY(!d.FontBtn->icon().isNull() && !d.ColorBtn->icon().isNull());
    QCOMPARE(d.Panel1->frameShadow(), QFrame::Sunken);
    QCOMPARE(d.LTransparent->toolTip(), QStringLiteral("Blank Background"));
    QVERIFY(d.Preface->isReadOnly());
    const QStringList items{"[none]", "WWW", "Email"};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(d.LinkType->itemText(i), items[i]);
    QCOMPARE(d.LinkType->count(), 3);
    QVERIFY(!d.LinkType->isEditable());
    // The same number has to arrive with HelpRequested when the Help button is pressed;
    // helpButtonsAskTheWindow checks that end of it.
    QCOMPARE(d.property("helpContext").toInt(), 204);
    // Preface is missing from the list on purpose. It is read-only and shows what the link type
    // decides, so Tab goes from the type straight to the address.
    QCOMPARE(TabChain(d.LCaption),
             (QStringList{"LCaption", "LinkType", "Link", "FontBtn", "ColorBtn", "LTransparent", "AlignLeftBtn",
                          "AlignCenterBtn", "AlignRightBtn", "OKBtn", "CancelBtn", "HelpBtn"}));

    // The access keys of the two captions focus their fields.
    FormFixture f;
    d.Prepare(TextObject(), clWhite, TextStyle(), LinkStyle());
    d.show();
    // Access keys are window shortcuts, which Qt only delivers in the active window. Waiting for
    // mere exposure would let the Alt keys below get lost.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QCOMPARE(d.frameGeometry().center(), d.screen()->availableGeometry().center());
    QCOMPARE(d.focusWidget(), d.LCaption);
    QTest::keyClick(&d, Qt::Key_L, Qt::AltModifier);
    QCOMPARE(d.focusWidget(), d.LinkType);
    // Alt+T belongs to "&Text:". The Transparent box has its mark before the r, so the two do not
    // compete for the key; a shared letter would make the shortcut ambiguous and move no focus
    // here.
    QTest::keyClick(&d, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(d.focusWidget(), d.LCaption);
}

void ObjectDialogsTest::imageDialogLayout()
{
    TImageDial d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Image Object Properties"));
    CheckLayout(d, QSize(326, 254),
                {{"LoadBitBtn", QRect(106, 8, 113, 25), "L&oad Image"},
                 {"Panel1", QRect(8, 40, 305, 137), ""},
                 {"Image1", QRect(2, 2, 65, 65), ""},
                 {"LinkLabel", QRect(17, 184, 0, 0), "&Link:"},
                 {"LinkType", QRect(56, 184, 65, 21), ""},
                 {"Preface", QRect(128, 184, 41, 21), ""},
                 {"Link", QRect(168, 184, 145, 21), ""},
                 {"OKBtn", QRect(81, 216, 75, 25), "&OK"},
                 {"CancelBtn", QRect(161, 216, 75, 25), "&Cancel"},
                 {"BitBtn1", QRect(240, 216, 75, 25), "&Help"}});
    QCOMPARE(d.Image1->parentWidget(), d.Panel1);
    QVERIFY(d.LinkLabel->font().bold());
    QVERIFY(!d.LoadBitBtn->icon().isNull());
    QCOMPARE(d.property("helpContext").toInt(), 206);
    // The preview starts with the placeholder picture of new image objects.
    QCOMPARE(d.Preview().Picture, DefaultImageBitmap());
    // QImage's comparison also takes the format into account, so both pictures are brought to
    // RGB32 first and only their pixels decide.
    QCOMPARE(d.Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             DecodeBitmap(DefaultImageBitmap()).convertToFormat(QImage::Format_RGB32));
    // Begins at the load button, which is first in the ring. The picture and the read-only Preface
    // are absent: the picture answers a mouse click but is no Tab stop.
    QCOMPARE(TabChain(d.LoadBitBtn), (QStringList{"LoadBitBtn", "LinkType", "Link", "OKBtn", "CancelBtn", "BitBtn1"}));

    FormFixture f;
    d.Prepare(ImageObject(), QString());
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QCOMPARE(d.frameGeometry().center(), d.screen()->availableGeometry().center());
    // L is the link caption's key. The load button also starts with an L but has its mark before
    // the o, which keeps Alt+L unambiguous.
    QTest::keyClick(&d, Qt::Key_L, Qt::AltModifier);
    QCOMPARE(d.focusWidget(), d.LinkType);
}

void ObjectDialogsTest::fillingFromTheObject()
{
    FormFixture f;
    TLabelDial d;
    CardObject o = TextObject(LinkWWW, "http://example.org");
    o.Caption = "Ann &Smith";
    o.Color = 0x00102030;
    o.ParentColor = false;
    o.Transparent = true;
    d.Prepare(o, clWhite, TextStyle(), LinkStyle());
    QCOMPARE(d.LCaption->text(), QStringLiteral("Ann &Smith"));
    QCOMPARE(d.LinkType->currentIndex(), 1);
    QCOMPARE(d.Preface->text(), QStringLiteral("http://"));
    QCOMPARE(d.Link->text(), QStringLiteral("example.org"));
    QVERIFY(d.LTransparent->isChecked());
    // The whole caption is selected after Prepare, so the first key typed replaces it.
    // theRealModalDialog depends on this, and tests that want to append have to move the cursor to
    // the end first.
    QCOMPARE(d.LCaption->selectedText(), d.LCaption->text());
    const CardObject &s = d.Sample->Object();
    QCOMPARE(s.Caption, o.Caption);
    QCOMPARE(s.Font, OwnFont());
    QCOMPARE(s.Color, o.Color);
    QVERIFY(!s.ParentColor);
    QVERIFY(s.Transparent);
    QCOMPARE(s.Hint, o.Hint);

    // Opened again on another object, nothing of the last one stays.
    d.Prepare(TextObject(), clWhite, TextStyle(), LinkStyle());
    QCOMPARE(d.LinkType->currentIndex(), 0);
    QVERIFY(d.Preface->text().isEmpty() && d.Link->text().isEmpty());
    QVERIFY(!d.LTransparent->isChecked());
    QVERIFY(d.Sample->Object().Hint.isEmpty());
    // Accepted() stays empty until OK has been pressed; preparing the dialog, or preparing it
    // again, does not count as an answer.
    QVERIFY(!d.Accepted());

    TImageDial image;
    image.Prepare(ImageObject(LinkEmail, "mailto:ann@example.org"), QString());
    // The index in the type list is also the tag value: 0 for no link, 1 for WWW, 2 for Email.
    // linkFieldSequences compares one number with both, so the order of the list items cannot
    // change by itself.
    QCOMPARE(image.LinkType->currentIndex(), 2);
    QCOMPARE(image.Preface->text(), QStringLiteral("mailto:"));
    QCOMPARE(image.Link->text(), QStringLiteral("ann@example.org"));
}

// Each row: the dialog, the object's link, what the user does, and what the link fields and the
// preview (or, after "ok", the accepted values) hold then. Actions: "type:TEXT" into the address,
// "back" (one Backspace), "erase" (the whole address), "choose:N" (the type), "font" (a font
// chosen in the font dialog), "ok".
void ObjectDialogsTest::linkFieldSequences_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("startTag");
    QTest::addColumn<QByteArray>("startHint");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("preface");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("hint");
    QTest::addColumn<QString>("font");

    // 7 + 300 = 307 characters. The address field shows only 255 of the x's, while the hint keeps
    // all 307 as long as the user edits nothing.
    const QByteArray longLink = "http://" + QByteArray(300, 'x');
    // The rows follow a few rules. An address typed where there was no link makes a web link in
    // the link font, even over a font chosen just before. Switching between WWW and Email keeps
    // font and address. Emptying the address or choosing "[none]" drops the link and sets the text
    // font, not the font the object came with. A font chosen while a link exists survives further
    // typing.
    struct Row {
        const char *Name;
        int StartTag;
        QByteArray StartHint;
        QStringList Actions;
        int Tag;
        const char *Preface;
        QString Address;
        QByteArray Hint;
        const char *Font;
    } rows[] = {
        {"no link: nothing changes", 0, "", {}, 0, "", "", "", "own"},
        {"an address makes a web link",
         0,
         "",
         {"type:example.org"},
         1,
         "http://",
         "example.org",
         "http://example.org",
         "link"},
        {"Email on no link", 0, "", {"choose:2"}, 2, "mailto:", "", "mailto:", "link"},
        {"Email, OK without an address: no link", 0, "", {"choose:2", "ok"}, 0, "", "", "", "text"},
        {"WWW then an address", 0, "", {"choose:1", "type:abc"}, 1, "http://", "abc", "http://abc", "link"},
        {"web to Email keeps font and address",
         1,
         "http://a.b",
         {"choose:2"},
         2,
         "mailto:",
         "a.b",
         "mailto:a.b",
         "own"},
        {"Email to web keeps font and address",
         2,
         "mailto:a@b",
         {"choose:1"},
         1,
         "http://",
         "a@b",
         "http://a@b",
         "own"},
        {"clearing resets type and font", 1, "http://a.b", {"erase"}, 0, "", "", "", "text"},
        {"clearing after a chosen font", 1, "http://a.b", {"font", "erase"}, 0, "", "", "", "text"},
        {"[none] on a link", 2, "mailto:x@y", {"choose:0"}, 0, "", "", "", "text"},
        {"[none] then an address again",
         2,
         "mailto:x@y",
         {"choose:0", "type:q"},
         1,
         "http://",
         "q",
         "http://q",
         "link"},
        {"typed, then taken back", 0, "", {"type:ab", "back", "back"}, 0, "", "", "", "text"},
        {"a font, then an address", 0, "", {"font", "type:q"}, 1, "http://", "q", "http://q", "link"},
        {"a font on a link stays", 1, "http://a.b", {"font", "type:c"}, 1, "http://", "a.bc", "http://a.bc", "chosen"},
        {"OK keeps a full link", 1, "http://a.b", {"type:c", "ok"}, 1, "http://", "a.bc", "http://a.bc", "own"},
        {"the preface is skipped, not checked", 1, "mailto:abc", {}, 1, "http://", "abc", "mailto:abc", "own"},
        {"a long link shows 255 characters",
         1,
         longLink,
         {},
         1,
         "http://",
         QString(255, QLatin1Char('x')),
         longLink,
         "own"},
        {"an address typed with https keeps it",
         0,
         "",
         {"type:https://northbeam.example"},
         1,
         "https://",
         "northbeam.example",
         "https://northbeam.example",
         "link"},
        {"an https link shows its scheme",
         1,
         "https://northbeam.example",
         {},
         1,
         "https://",
         "northbeam.example",
         "https://northbeam.example",
         "own"},
        {"an https link edited stays one",
         1,
         "https://a.b",
         {"type:c", "ok"},
         1,
         "https://",
         "a.bc",
         "https://a.bc",
         "own"},
        {"http typed over an https link",
         1,
         "https://a.b",
         {"erase", "type:http://a.b"},
         1,
         "http://",
         "a.b",
         "http://a.b",
         "link"},
        {"a doubled scheme reads as the address typed",
         1,
         "http://https://a.b",
         {"type:c"},
         1,
         "https://",
         "a.bc",
         "https://a.bc",
         "own"},
    };
    // Both dialogs must obey the same link rules, so they share the rows. The image dialog has no
    // font, and the Font column is simply not looked at there.
    for (const char *dialog : {"text", "image"})
        for (const Row &r : rows) {
            // There is no font button on the image dialog to carry out this action, so such rows
            // exist for the text dialog only.
            if (QLatin1String(dialog) == QLatin1String("image") && r.Actions.contains(QStringLiteral("font")))
                continue;
            // The dialog's name goes in front because row names should be unique: the same row is
            // added twice, as "text: ..." and "image: ...".
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(dialog), QLatin1String(r.Name))))
                << QString::fromLatin1(dialog) << r.StartTag << r.StartHint << r.Actions << r.Tag
                << QString::fromLatin1(r.Preface) << r.Address << r.Hint << QString::fromLatin1(r.Font);
        }
}

void ObjectDialogsTest::linkFieldSequences()
{
    QFETCH(QString, dialog);
    QFETCH(int, startTag);
    QFETCH(QByteArray, startHint);
    QFETCH(QStringList, actions);
    QFETCH(int, tag);
    QFETCH(QString, preface);
    QFETCH(QString, address);
    QFETCH(QByteArray, hint);
    QFETCH(QString, font);

    FormFixture f;
    // One answer is enough, as no row contains the "font" action more than once. A second click on
    // the font button would find the queue used up.
    f.FontAnswers = {ChosenFont()};
    TLabelDial text;
    TImageDial image;
    const bool isText = dialog == QLatin1String("text");
    // Both dialogs are constructed, but only the one under test is prepared and shown. The
    // pointers below let the action loop work on either without knowing which it is.
    QDialog &d = isText ? static_cast<QDialog &>(text) : static_cast<QDialog &>(image);
    QComboBox *linkType = isText ? text.LinkType : image.LinkType;
    QLineEdit *prefaceField = isText ? text.Preface : image.Preface;
    QLineEdit *link = isText ? text.Link : image.Link;
    if (isText)
        text.Prepare(TextObject(startTag, startHint), clWhite, TextStyle(), LinkStyle());
    else
        image.Prepare(ImageObject(startTag, startHint), QString());
    d.show();
    // Exposure is enough here, because the keys are sent to the fields directly and not to
    // whichever widget has the focus.
    QVERIFY(QTest::qWaitForWindowExposed(&d));

    bool closed = false;
    // Typing continues at the cursor, which stands at the end of the address after Prepare: "a.b"
    // and "type:c" give "a.bc". The prefix is cut off by its length, 5 for "type:" and 7 for
    // "choose:", so an address may itself contain a colon.
    for (const QString &action : actions) {
        if (action.startsWith(QLatin1String("type:")))
            QTest::keyClicks(link, action.mid(5));
        else if (action == QLatin1String("back"))
            QTest::keyClick(link, Qt::Key_Backspace);
        else if (action == QLatin1String("erase"))
            Erase(link);
        else if (action.startsWith(QLatin1String("choose:")))
            linkType->setCurrentIndex(action.mid(7).toInt());
        else if (action == QLatin1String("font"))
            text.FontBtn->click();
        else if (action == QLatin1String("ok")) {
            (isText ? text.OKBtn : image.OKBtn)->click();
            closed = true;
        }
    }
    // Looked at after OK as well, because OK can change the fields. Email without an address holds
    // "mailto:" until OK is pressed, then goes back to type 0 with both fields empty.
    QCOMPARE(linkType->currentIndex(), tag);
    QCOMPARE(prefaceField->text(), preface);
    QCOMPARE(link->text(), address);
    if (closed) {
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    const std::optional<CardObject> accepted = isText ? text.Accepted() : image.Accepted();
    // Has to come before `values` is bound: it establishes that `accepted` holds something exactly
    // when OK was pressed, and the next line dereferences it on that ground.
    QCOMPARE(bool(accepted), closed);
    const CardObject &values = closed ? *accepted : isText ? text.Sample->Object() : image.Preview();
    QCOMPARE(values.Tag, tag);
    QCOMPARE(values.Hint, hint);
    if (isText)
        QCOMPARE(values.Font, NamedFont(font));
    else
        QCOMPARE(values.Picture, DefaultImageBitmap());
}

void ObjectDialogsTest::choosingATypeMovesIntoTheAddress()
{
    FormFixture f;
    TLabelDial text;
    TImageDial image;
    text.Prepare(TextObject(LinkWWW, "http://example.org"), clWhite, TextStyle(), LinkStyle());
    image.Prepare(ImageObject(LinkWWW, "http://example.org"), QString());
    const struct {
        QDialog *Dialog;
        QComboBox *LinkType;
        QLineEdit *Link;
    } cases[] = {{&text, text.LinkType, text.Link}, {&image, image.LinkType, image.Link}};
    for (const auto &c : cases) {
        c.Dialog->show();
        // Focus is what this test is about, so each dialog has to be the active window before its
        // widgets are asked for it.
        QVERIFY(QTest::qWaitForWindowActive(c.Dialog));
        c.LinkType->setFocus();
        // The object starts as a web link, index 1, so one press of Down lands on 2 and the user
        // has picked a type by keyboard.
        QTest::keyClick(c.LinkType, Qt::Key_Down); // "Email"
        QCOMPARE(c.LinkType->currentIndex(), 2);
        QCOMPARE(c.Dialog->focusWidget(), c.Link);
        // The old address stays but is selected, so a new one can be typed over it at once, or the
        // old one kept for the new type.
        QCOMPARE(c.Link->selectedText(), QStringLiteral("example.org"));
        // "[none]" empties the address and leaves the focus where it is.
        c.LinkType->setFocus();
        c.LinkType->setCurrentIndex(0);
        QCOMPARE(c.Dialog->focusWidget(), c.LinkType);
        QVERIFY(c.Link->text().isEmpty());
        // Takes the first dialog off the screen so that the second can become the active window in
        // the next round.
        c.Dialog->hide();
    }
}

void ObjectDialogsTest::fontColourAndTransparency()
{
    FormFixture f;
    TLabelDial d;
    // The card colour passed in is a light grey and not white, so the sample following the card
    // can be told apart from a widget that merely paints a default background.
    d.Prepare(TextObject(), 0x00E0E0E0, TextStyle(), LinkStyle());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));

    // The font dialog starts at the sample's font; a cancel leaves it.
    d.FontBtn->click();
    // No font answer has been queued yet, which acts as a cancelled font dialog. The request
    // itself is still recorded with the font it started from.
    QCOMPARE(int(f.FontsAsked.size()), 1);
    QCOMPARE(f.FontsAsked[0].Name, OwnFont().Name);
    QCOMPARE(f.FontsAsked[0].Height, OwnFont().Height);
    QCOMPARE(f.FontsAsked[0].Style, OwnFont().Style);
    QCOMPARE(d.Sample->Object().Font, OwnFont());
    f.FontAnswers = {ChosenFont()};
    d.FontBtn->click();
    QCOMPARE(d.Sample->Object().Font, ChosenFont()); // name, size, style and colour
    // The second request still started from the object's own font, which shows that the cancelled
    // first one left nothing behind.
    QCOMPARE(f.FontsAsked[1].Name, OwnFont().Name);

    // The colour dialog starts at the colour the sample shows: the card's, while it follows it.
    d.LTransparent->click();
    QVERIFY(d.Sample->Object().Transparent);
    d.ColorBtn->click(); // cancelled
    QCOMPARE(f.ColorsAsked.back(), QColor(0xE0, 0xE0, 0xE0));
    QVERIFY(d.LTransparent->isChecked());
    QVERIFY(d.Sample->Object().ParentColor);
    f.ColorAnswers = {QColor(0x12, 0x34, 0x56)};
    d.ColorBtn->click();
    // Card colours keep red in the lowest byte and blue in the third: red 0x12, green 0x34 and
    // blue 0x56 become 0x563412.
    QCOMPARE(d.Sample->Object().Color, ColorValue(0x563412));
    QVERIFY(!d.Sample->Object().ParentColor);
    // Choosing a colour switches transparency off, since a transparent text would not show it. The
    // cancelled dialog above left the box ticked. Scripts that want both must pick the colour
    // first and tick the box afterwards.
    QVERIFY(!d.LTransparent->isChecked());
    QVERIFY(!d.Sample->Object().Transparent);

    // Transparency hides the colour and gives it back; the preview shows the card through.
    auto pixel = [&] { return d.Sample->grab().toImage().pixelColor(d.Sample->width() - 1, d.Sample->height() - 1); };
    // Reads the bottom right corner of the sample, a spot taken for background. The sample is
    // grabbed anew on every call, so each click before it is reflected.
    QCOMPARE(pixel(), QColor(0x12, 0x34, 0x56));
    d.LTransparent->click();
    QCOMPARE(pixel(), QColor(0xE0, 0xE0, 0xE0));
    // The colour is kept while transparency hides it. That is what lets the next click bring back
    // 0x12, 0x34, 0x56 without asking again.
    QCOMPARE(d.Sample->Object().Color, ColorValue(0x563412));
    d.LTransparent->click();
    QCOMPARE(pixel(), QColor(0x12, 0x34, 0x56));
    // The dialog now has to start at the sample's own colour and not at the card's grey, because
    // the object stopped following the card when a colour was chosen.
    f.ColorAnswers = {QColor(0x12, 0x34, 0x56)};
    d.ColorBtn->click();
    QCOMPARE(f.ColorsAsked.back(), QColor(0x12, 0x34, 0x56));

    d.OKBtn->click();
    const CardObject &accepted = *d.Accepted();
    QCOMPARE(accepted.Font, ChosenFont());
    QCOMPARE(accepted.Color, ColorValue(0x563412));
    QVERIFY(!accepted.Transparent);
}

void ObjectDialogsTest::theSampleSizesToItsText()
{
    FormFixture f;
    TLabelDial d;
    d.Prepare(TextObject(), clWhite, TextStyle(), LinkStyle());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The expected sizes come from MeasureCaption and not from fixed numbers, so they hold with
    // whatever fonts are installed; the test is about the sample agreeing with that measurement.
    auto measured = [](const QByteArray &caption, const FontSpec &font) {
        std::int32_t w = 0, h = 0;
        MeasureCaption(caption, font, w, h);
        return QSize(w, h);
    };
    QCOMPARE(d.Sample->size(), measured("Label1", OwnFont()));
    d.LCaption->selectAll();
    QTest::keyClicks(d.LCaption, QStringLiteral("A text far too long for the sample's panel to show whole"));
    QCOMPARE(d.Sample->Object().Caption, QByteArray("A text far too long for the sample's panel to show whole"));
    QCOMPARE(d.Sample->size(), measured(d.Sample->Object().Caption, OwnFont()));
    // The panel clips what does not fit.
    QVERIFY(d.Sample->width() > d.Panel1->width());
    QVERIFY(d.Panel1->rect().contains(d.Sample->geometry().intersected(d.Panel1->rect())));
    // visibleRegion is in the sample's own coordinates. With the sample 4 pixels into a panel 257
    // wide, the last column that can be seen is at most 256 - 4 = 252, below the panel's width
    // although the sample itself is wider.
    QVERIFY(d.Sample->visibleRegion().boundingRect().right() < d.Panel1->width());
    // An empty text is allowed; the sample keeps a blank's size.
    Erase(d.LCaption);
    QVERIFY(d.Sample->Object().Caption.isEmpty());
    // Without the size of a blank an empty caption would leave a sample with no width, and nothing
    // of its background could be seen.
    QCOMPARE(d.Sample->size(), measured(" ", OwnFont()));
    d.OKBtn->click();
    QVERIFY(d.Accepted());
    QVERIFY(d.Accepted()->Caption.isEmpty());
}

// Shift+Enter starts a new line of the text (shown as a mark, stored as CR LF); Enter still presses
// OK. The alignment buttons lay the sample's lines out and go with the values.
void ObjectDialogsTest::linesOfTextAndTheirAlignment()
{
    FormFixture f;
    TLabelDial d;
    CardObject object = TextObject();
    object.Caption = "12 Harbour Road\r\nNorthbeam";
    object.Alignment = TextAlignment::Right;
    d.Prepare(object, clWhite, TextStyle(), LinkStyle());
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // A line break is one character in the field but two bytes, CR LF, in the caption. The mark is
    // taken from its constant so the test follows if another character is picked.
    const QString mark{QChar(CaptionLineBreakMark)};
    QCOMPARE(d.LCaption->text(), QStringLiteral("12 Harbour Road") + mark + QStringLiteral("Northbeam"));
    QVERIFY(d.AlignRightBtn->isChecked());
    QVERIFY(!d.AlignLeftBtn->isChecked());
    QCOMPARE(d.AlignCenterBtn->toolTip(), QStringLiteral("Centre"));

    // Everything is selected after opening. Moving to the end without selecting drops that
    // selection, as otherwise the next key would replace the whole address.
    d.LCaption->end(false);
    QTest::keyClick(d.LCaption, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(d.LCaption, QStringLiteral("NB4 & 2QX"));
    QVERIFY(d.isVisible());
    // Two conversions meet in the last line: the mark goes back to CR LF, and the typed "&" is
    // stored as "&&" so that the card does not take it for an access key.
    QCOMPARE(d.Sample->Object().Caption, QByteArray("12 Harbour Road\r\nNorthbeam\r\nNB4 && 2QX"));
    std::int32_t w = 0, oneLine = 0;
    MeasureCaption("12 Harbour Road", OwnFont(), w, oneLine);
    // Only the height of one line is needed from the measurement. More than twice that height
    // cannot be two lines, so the third break really reached the layout.
    QVERIFY(d.Sample->height() > 2 * oneLine); // three lines
    d.AlignCenterBtn->click();
    QCOMPARE(d.Sample->Object().Alignment, TextAlignment::Center);
    QTest::keyClick(d.LCaption, Qt::Key_Return); // the default button
    QVERIFY(!d.isVisible());
    QVERIFY(d.Accepted());
    QCOMPARE(d.Accepted()->Caption, QByteArray("12 Harbour Road\r\nNorthbeam\r\nNB4 && 2QX"));
    QCOMPARE(d.Accepted()->Alignment, TextAlignment::Center);
    QVERIFY(f.Messages.empty()); // the mark is no character the card refuses

    // A text opened unchanged keeps its bytes (a lone LF included); the left button comes back.
    object.Caption = "One\nTwo";
    object.Alignment = TextAlignment::Left;
    d.Prepare(object, clWhite, TextStyle(), LinkStyle());
    QVERIFY(d.AlignLeftBtn->isChecked());
    QCOMPARE(d.LCaption->text(), QStringLiteral("One") + mark + QStringLiteral("Two"));
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    d.OKBtn->click();
    QCOMPARE(d.Accepted()->Caption, QByteArray("One\nTwo"));
    QCOMPARE(d.Accepted()->Alignment, TextAlignment::Left);
}

void ObjectDialogsTest::captionsACardCanHold()
{
    FormFixture f;
    TLabelDial d;
    d.Prepare(TextObject(), clWhite, TextStyle(), LinkStyle());
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // The edit takes no more than a card's 255 characters.
    d.LCaption->selectAll();
    // Sent over a selected caption, so the count begins at zero: of 300 letters the first 255 are
    // taken and the other 45 have no effect on field or sample.
    QTest::keyClicks(d.LCaption, QString(300, QLatin1Char('w')));
    QCOMPARE(d.LCaption->text().size(), 255);
    QCOMPARE(d.Sample->Object().Caption.size(), 255);

    // Characters outside the card's code page are reported, and OK waits for them to go.
    d.LCaption->setText(QStringLiteral("Caf\u00e9 \u03a9mega \u2603"));
    d.OKBtn->click();
    QVERIFY(d.isVisible());
    QVERIFY(!d.Accepted());
    QCOMPARE(int(f.Messages.size()), 1);
    QCOMPARE(f.Messages[0].Detail, QStringLiteral("\u03a9\u2603"));
    // The focus goes to the field that was refused, so the user lands where the correction is
    // needed. The same is expected of the address further down.
    QCOMPARE(d.focusWidget(), d.LCaption);
    // The second attempt has a caption that is fine and an address that is not, which shows that
    // the address is checked as well and reported by itself.
    d.Link->setText(QStringLiteral("\u4e2d.example"));
    d.LCaption->setText(QStringLiteral("Caf\u00e9 \u20ac"));
    d.OKBtn->click();
    QVERIFY(d.isVisible());
    QCOMPARE(f.Messages.back().Detail, QStringLiteral("\u4e2d"));
    QCOMPARE(d.focusWidget(), d.Link);
    d.Link->setText(QStringLiteral("example.org"));
    d.OKBtn->click();
    QVERIFY(!d.isVisible());
    // In the single-byte code page é is 0xE9 and the euro sign 0x80, so the six characters typed
    // make six bytes.
    QCOMPARE(d.Accepted()->Caption, QByteArray("Caf\xe9 \x80"));
    QCOMPARE(d.Accepted()->Hint, QByteArray("http://example.org"));
    // The third OK added no message; only the two refusals are in the list. The image dialog below
    // uses the same fixture, which is why its refusal makes the count 3.
    QCOMPARE(int(f.Messages.size()), 2);

    TImageDial image;
    image.Prepare(ImageObject(), QString());
    image.show();
    image.Link->setText(QStringLiteral("\u4e2d.example"));
    image.OKBtn->click();
    QVERIFY(image.isVisible());
    QVERIFY(!image.Accepted());
    QCOMPARE(int(f.Messages.size()), 3);
}

// "&" marks an access key on a card: the dialog stores a typed "&" so that the card shows it,
// gives the stored text back as it was typed, and leaves a caption it did not change as it was.
void ObjectDialogsTest::anAmpersandShowsAsTyped_data()
{
    QTest::addColumn<QByteArray>("startCaption");
    QTest::addColumn<QString>("shown"); // the text field on opening
    QTest::addColumn<QString>("typed"); // typed over the whole text; empty: left as it was
    QTest::addColumn<QByteArray>("stored");
    // Expected bytes are built with FromQString, because the umlauts take one byte each in a
    // caption but two in this UTF-8 source text.
    QTest::newRow("typed") << QByteArray("Label1") << QStringLiteral("Label1") << QStringLiteral("Müller & Söhne GmbH")
                           << FromQString(QStringLiteral("Müller && Söhne GmbH"));
    QTest::newRow("shown back as typed") << FromQString(QStringLiteral("Müller && Söhne GmbH"))
                                         << QStringLiteral("Müller & Söhne GmbH") << QString()
                                         << FromQString(QStringLiteral("Müller && Söhne GmbH"));
    // "&Name" and "&&Name" would both be shown as "&Name". The field cannot tell which one was
    // stored, so a caption nobody touched has to go back as it came and keep its access key.
    QTest::newRow("an access key of another card, untouched")
        << QByteArray("&Name") << QStringLiteral("&Name") << QString() << QByteArray("&Name");
    // Once the text has been edited it counts as typed: the "&" becomes a visible character and is
    // doubled, and the access key is gone.
    QTest::newRow("an access key of another card, retyped")
        << QByteArray("&Name") << QStringLiteral("&Name") << QStringLiteral("&Names") << QByteArray("&&Names");
}

void ObjectDialogsTest::anAmpersandShowsAsTyped()
{
    QFETCH(QByteArray, startCaption);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    FormFixture f;
    TLabelDial d;
    CardObject object = TextObject();
    object.Caption = startCaption;
    d.Prepare(object, clWhite, TextStyle(), LinkStyle());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.LCaption->text(), shown);
    // An empty `typed` means the user only looks and presses OK; the field is then not touched at
    // all, as even writing the same text back might count as a change.
    if (!typed.isEmpty()) {
        // As typed or pasted over the text (keyClicks knows no letters beyond ASCII).
        d.LCaption->selectAll();
        d.LCaption->insert(typed);
    }
    QCOMPARE(d.Sample->Object().Caption, stored);
    d.OKBtn->click();
    QVERIFY(d.Accepted());
    QCOMPARE(d.Accepted()->Caption, stored);
    // The sample draws what the card will: no underlined letter where an "&" was typed.
    QCOMPARE(ShownCaption(d.Accepted()->Caption), typed.isEmpty() ? ShownCaption(startCaption) : typed);
}

void ObjectDialogsTest::ampersandsStayWithinACardsLength()
{
    FormFixture f;
    TLabelDial d;
    d.Prepare(TextObject(), clWhite, TextStyle(), LinkStyle());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Every "&" takes two of a card's 255 characters: typing stops where the card is full.
    d.LCaption->selectAll();
    // 250 letters and two "&" come to 250 + 2 * 2 = 254 stored characters. A third "&" would need
    // 256, so it and the rest of the five are refused although the field itself holds only 252.
    QTest::keyClicks(d.LCaption, QString(250, QLatin1Char('w')) + QString(5, QLatin1Char('&')));
    QCOMPARE(d.LCaption->text(), QString(250, QLatin1Char('w')) + QStringLiteral("&&"));
    QCOMPARE(d.Sample->Object().Caption, QByteArray(250, 'w') + "&&&&");
    // One place is left after 254, enough for a plain letter but not for another "&". The caption
    // is now exactly 255 long.
    QTest::keyClick(d.LCaption, Qt::Key_A);
    QCOMPARE(d.Sample->Object().Caption, QByteArray(250, 'w') + "&&&&a");
    // A caption that came in longer (single marks shown as typed) can still be shortened, and
    // is never cut through a doubled "&".
    CardObject full = TextObject();
    // Stored as it is, this is 250 + 5 = 255 characters. Taken as typed text, with each of its
    // three "&" doubled, it would need 258, so it breaks the limit the moment it is edited.
    full.Caption = QByteArray(250, 'w') + "&a&b&";
    d.Prepare(full, clWhite, TextStyle(), LinkStyle());
    QCOMPARE(d.LCaption->text(), QString::fromLatin1(full.Caption));
    d.LCaption->end(false);
    QTest::keyClick(d.LCaption, Qt::Key_Backspace);
    QCOMPARE(d.LCaption->text(), QString(250, QLatin1Char('w')) + QStringLiteral("&a&b"));
    // After Backspace the text "...&a&b" needs 250 + 6 = 256 characters, still one too many. The
    // stored caption loses the "b" and ends in a whole "&&" at exactly 255, while the field goes
    // on showing what was typed.
    QCOMPARE(d.Sample->Object().Caption, QByteArray(250, 'w') + "&&a&&");
}

void ObjectDialogsTest::textDialogOkUndoUndo()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The index the first created object will get. Objects made afterwards follow on, so
    // cancelAndTheCloseBoxRecordNothing finds its picture at base + 1.
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateLabel(20, 30, PanelId::Card, "Label1");
    Parts(w).SetShapes(base);
    // A copy and not a reference, because the dialog's values are written into the card's object
    // and the old ones are needed to judge the undo.
    const CardObject before = Parts(w).Card().Object(base);
    f.FontAnswers = {ChosenFont()};
    f.ColorAnswers = {QColor(0x12, 0x34, 0x56)};
    ScriptChecks checks;
    // Runs in place of the modal loop when the window opens the dialog. The script works the real
    // widgets, and the value it returns is what the window takes as the dialog's result.
    f.DialogScript.push_back([&](QDialog &dialog) {
        auto &d = static_cast<TLabelDial &>(dialog);
        // The dialog shows the object and the preferences' fonts.
        SCRIPT_CHECK(checks, d.LCaption->text() == QStringLiteral("Label1"));
        SCRIPT_CHECK(checks, d.Sample->Object().Font == Parts(w).PreferenceValues().TextFont());
        d.LCaption->selectAll();
        QTest::keyClicks(d.LCaption, QStringLiteral("Ann Smith"));
        // Typing an address into an unlinked object switches the font to the link font. The font
        // button has to come after it; the other way round the chosen font would be replaced.
        QTest::keyClicks(d.Link, QStringLiteral("example.org"));
        SCRIPT_CHECK(checks, d.Sample->Object().Font == Parts(w).PreferenceValues().LinkFont());
        d.FontBtn->click();
        d.ColorBtn->click();
        // Ticked after the colour was picked, since picking a colour clears the box. In the other
        // order the object would end up opaque.
        d.LTransparent->click();
        d.OKBtn->click();
        return int(mrOk);
    });
    QTest::keyClick(w, Qt::Key_F2);
    QCOMPARE(f.Dialogs, std::vector<QString>{QStringLiteral("LabelDial")});
    VERIFY_SCRIPT(checks);

    // Kept as a reference on purpose: undo writes back into the same object, so the checks after
    // each Ctrl+Z read its new state through `o`.
    const CardObject &o = Parts(w).Card().Object(base);
    QCOMPARE(o.Caption, QByteArray("Ann Smith"));
    QCOMPARE(o.Hint, QByteArray("http://example.org"));
    QCOMPARE(o.Tag, LinkWWW);
    QCOMPARE(o.Font, ChosenFont());
    QCOMPARE(o.Color, ColorValue(0x563412));
    QVERIFY(!o.ParentColor);
    QVERIFY(o.Transparent);
    QCOMPARE(QPoint(o.Left, o.Top), QPoint(20, 30));
    QVERIFY(o.Width > before.Width);
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::TextProperties);
    QVERIFY(Parts(w).Edit().IsModified());
    QVERIFY(Find<QWidget>(w, "UndoBtn1")->isEnabled());
    // The handles sit around the new size.
    QCOMPARE(Find<QWidget>(w, "Shape8")->geometry(), QRect(20 + o.Width - 3, 30 + o.Height - 3, 6, 6));

    // Undo exchanges the object's values with the recorded ones. The first Ctrl+Z brings back the
    // old text, size and font, the second brings the changes again, and the kind of undo stays
    // TextProperties throughout.
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(o.Caption, before.Caption);
    QCOMPARE(o.Hint, before.Hint);
    QCOMPARE(o.Tag, before.Tag);
    QCOMPARE(o.Font, before.Font);
    QCOMPARE(o.ParentColor, true);
    QCOMPARE(o.Transparent, false);
    QCOMPARE(QSize(o.Width, o.Height), QSize(before.Width, before.Height));
    QCOMPARE(Find<QWidget>(w, "Shape8")->geometry(), QRect(20 + o.Width - 3, 30 + o.Height - 3, 6, 6));
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(o.Caption, QByteArray("Ann Smith"));
    QCOMPARE(o.Font, ChosenFont());
    QVERIFY(o.Transparent);
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::TextProperties);
}

void ObjectDialogsTest::cancelAndTheCloseBoxRecordNothing()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateLabel(20, 30, PanelId::Card, "Label1");
    Parts(w).CreateImage(100, 30, PanelId::Card, DefaultImageBitmap());
    const QString picture = f.Path(QStringLiteral("Images/wide.bmp"));
    QVERIFY(WriteBytes(picture, SolidBitmap(200, 100, Qt::red)));
    // Two answers each, because both ways of closing go through the same script and every round
    // asks once for a file and once for a font.
    f.FileAnswers = {picture, picture};
    f.FontAnswers = {ChosenFont(), ChosenFont()};
    ScriptChecks checks;
    const std::function<void(QDialog &)> closers[] = {
        [](QDialog &d) { QMetaObject::invokeMethod(d.findChild<QPushButton *>(QStringLiteral("CancelBtn")), "click"); },
        [](QDialog &d) { d.reject(); }, // the close box and Esc
    };
    for (const auto &close : closers) {
        // The scripts hold `close` by reference. That works because the keys at the end of the
        // same round run them, while the loop variable still exists; they must not be left queued
        // for a later round.
        f.DialogScript.push_back([&](QDialog &dialog) {
            auto &d = static_cast<TLabelDial &>(dialog);
            d.LCaption->setText(QStringLiteral("Changed"));
            d.Link->setText(QStringLiteral("example.org"));
            d.FontBtn->click();
            d.LTransparent->click();
            close(d);
            // The result is read from the dialog and not fixed to cancel, so if closing it counted
            // as accepting, the window would be told so and the checks below would fail.
            return d.result() == QDialog::Accepted ? int(mrOk) : int(mrCancel);
        });
        f.DialogScript.push_back([&](QDialog &dialog) {
            auto &d = static_cast<TImageDial &>(dialog);
            d.LoadBitBtn->click();
            // Makes sure the picture really was changed before the dialog is dismissed. Without
            // this, finding the old picture afterwards would show nothing.
            SCRIPT_CHECK(checks, d.Image1->size() == QSize(200, 100));
            d.Link->setText(QStringLiteral("example.org"));
            close(d);
            return d.result() == QDialog::Accepted ? int(mrOk) : int(mrCancel);
        });
        Parts(w).SetShapes(base);
        QTest::keyClick(w, Qt::Key_F2);
        Parts(w).SetShapes(base + 1);
        // Return opens the properties like F2 does, so both keys are covered, one on each object.
        QTest::keyClick(w, Qt::Key_Return);
    }
    // Two ways of closing times two dialogs. With the script list empty as well, every script was
    // used and no dialog opened unasked.
    QCOMPARE(int(f.Dialogs.size()), 4);
    QVERIFY(f.DialogScript.empty());
    VERIFY_SCRIPT(checks);
    const CardObject &text = Parts(w).Card().Object(base);
    QCOMPARE(text.Caption, QByteArray("Label1"));
    QVERIFY(text.Hint.isEmpty());
    QCOMPARE(text.Font, Parts(w).PreferenceValues().TextFont());
    QVERIFY(!text.Transparent);
    const CardObject &image = Parts(w).Card().Object(base + 1);
    QCOMPARE(image.Picture, DefaultImageBitmap());
    QCOMPARE(QSize(image.Width, image.Height), QSize(65, 65));
    QVERIFY(image.Hint.isEmpty());
    // Creating the two objects through Parts records no undo step and does not mark the card as
    // modified, so anything found here could only have come from the cancelled dialogs.
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::Nothing);
    QVERIFY(!Parts(w).Edit().IsModified());
}

void ObjectDialogsTest::imageDialogLoadsResizesAndUndoes()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateImage(100, 30, PanelId::Card, DefaultImageBitmap());
    const QString picture = f.Path(QStringLiteral("Images/wide.bmp"));
    const QByteArray bytes = SolidBitmap(200, 100, QColor(0, 128, 255));
    QVERIFY(WriteBytes(picture, bytes));
    f.FileAnswers = {picture};
    ScriptChecks checks;
    f.DialogScript.push_back([&](QDialog &dialog) {
        auto &d = static_cast<TImageDial &>(dialog);
        SCRIPT_CHECK(checks, d.Preview().Picture == DefaultImageBitmap());
        SCRIPT_CHECK(checks, d.LinkType->currentIndex() == 0);
        SCRIPT_CHECK(checks, d.Preface->text().isEmpty() && d.Link->text().isEmpty());
        QTest::mouseClick(d.Image1, Qt::LeftButton); // the picture itself loads too
        SCRIPT_CHECK(checks, d.Image1->size() == QSize(200, 100));
        SCRIPT_CHECK(checks, d.Image1->parentWidget() == d.Panel1);
        d.LinkType->setCurrentIndex(2);
        QTest::keyClicks(d.Link, QStringLiteral("ann@example.org"));
        d.OKBtn->click();
        return int(mrOk);
    });
    // A double click on the picture opens the dialog.
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, Find<QWidget>(w, "CardPanel")->mapTo(w, QPoint(110, 40)));
    // The point that was double-clicked, (110, 40) on the card, lies 10 pixels inside the picture
    // placed at (100, 30). The event goes to the window and not to a widget, so finding the object
    // under the mouse is part of what is tested.
    QCOMPARE(f.Dialogs, std::vector<QString>{QStringLiteral("ImageDial")});
    VERIFY_SCRIPT(checks);
    QCOMPARE(int(f.FileDialogs.size()), 1);
    QCOMPARE(f.FileDialogs[0].Title, QStringLiteral("Load a Bitmap Image"));
    QCOMPARE(f.FileDialogs[0].Folder, Parts(w).PreferenceValues().ImagDir);
    // The bitmap filter stays first; every kind of picture the program converts follows.
    QVERIFY(f.FileDialogs[0].Filter.startsWith(QStringLiteral("Bitmap files (*.BMP);;All pictures (")));

    const CardObject &o = Parts(w).Card().Object(base);
    // Loading a picture resizes the object to the picture's 200 by 100 and leaves the upper left
    // corner where it was.
    QCOMPARE(QRect(o.Left, o.Top, o.Width, o.Height), QRect(100, 30, 200, 100));
    QCOMPARE(o.Picture, bytes);
    QCOMPARE(o.Hint, QByteArray("mailto:ann@example.org"));
    QCOMPARE(o.Tag, LinkEmail);
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::ImageProperties);
    QCOMPARE(Parts(w).Edit().SelectedObject(), base);
    QCOMPARE(Find<QWidget>(w, "Shape1")->geometry(), QRect(98, 28, 6, 6));
    // 100 + 200 - 3 = 297 and 30 + 100 - 3 = 127: the handle has moved with the new size. After
    // the undo the object is 65 by 65 again, and the same sum gives 162 and 92.
    QCOMPARE(Find<QWidget>(w, "Shape8")->geometry(), QRect(297, 127, 6, 6));

    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(QRect(o.Left, o.Top, o.Width, o.Height), QRect(100, 30, 65, 65));
    QCOMPARE(o.Picture, DefaultImageBitmap());
    QVERIFY(o.Hint.isEmpty());
    QCOMPARE(o.Tag, LinkNone);
    QCOMPARE(Find<QWidget>(w, "Shape8")->geometry(), QRect(162, 92, 6, 6));
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(QSize(o.Width, o.Height), QSize(200, 100));
    QCOMPARE(o.Picture, bytes);
    QCOMPARE(o.Tag, LinkEmail);
}

// What the file dialog hands back, and whether the preview takes it.
void ObjectDialogsTest::theFileDialogAndWhatItRefuses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("taken");
    // The two kinds of refusal exclude each other in the table: message 17 for a name whose
    // extension is not a known kind of picture, the error box for a known extension with content
    // that does not match it.
    QTest::addColumn<int>("message");   // a numbered message shown, or 0
    QTest::addColumn<bool>("errorBox"); // the error box, naming the file

    const QByteArray good = SolidBitmap(40, 30, Qt::green);
    // The missing 100 bytes come off the end, so the header is intact and promises more pixel data
    // than the file holds.
    QByteArray cut = good.left(good.size() - 100);
    QByteArray badHeader = good;
    // Byte 28 is the low byte of the bits per pixel: 14 bytes of file header, then size, width,
    // height and planes with 4 + 4 + 4 + 2 bytes.
    badHeader[28] = 7; // 7 bits per pixel
    QTest::newRow("lower-case .bmp") << "pic.bmp" << good << true << 0 << false;
    QTest::newRow("capital .BMP") << "PIC.BMP" << good << true << 0 << false;
    QTest::newRow("mixed .Bmp") << "pic.Bmp" << good << true << 0 << false;
    // A GIF is a picture the dialog converts; one without any image in it is refused, naming it.
    QTest::newRow("a GIF without a picture")
        << "pic.gif" << QByteArray("GIF89a\x01\0\x01\0\0\0\0;", 14) << false << 0 << true;
    // The bytes are a good bitmap, yet the name says GIF. The extension decides how the file is
    // read, so the two have to agree.
    QTest::newRow("a bitmap named .gif") << "pic.gif" << good << false << 0 << true;
    QTest::newRow("a text file") << "notes.txt" << QByteArray("words") << false << 17 << false;
    QTest::newRow("no extension") << "picture" << good << false << 17 << false;
    QTest::newRow(".bmp.txt") << "pic.bmp.txt" << good << false << 17 << false;
    QTest::newRow("cut short") << "cut.bmp" << cut << false << 0 << true;
    QTest::newRow("a bad header") << "odd.bmp" << badHeader << false << 0 << true;
    QTest::newRow("text named .bmp") << "notes.bmp" << QByteArray("just some words") << false << 0 << true;
    QTest::newRow("empty") << "empty.bmp" << QByteArray() << false << 0 << true;
    // An empty name leads to an empty path, the answer of a cancelled file dialog: nothing changes
    // and nothing is reported.
    QTest::newRow("cancelled") << "" << QByteArray() << false << 0 << false;
}

void ObjectDialogsTest::theFileDialogAndWhatItRefuses()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, taken);
    QFETCH(int, message);
    QFETCH(bool, errorBox);

    FormFixture f;
    TImageDial d;
    const QString folder = f.Path(QStringLiteral("Images"));
    const QString path = name.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
    if (!path.isEmpty())
        QVERIFY(WriteBytes(path, bytes));
    f.FileAnswers = {path};
    // Of another size and colour than the 40 by 30 pictures in the rows, so both the bytes and the
    // size of the preview show whether the old picture stayed.
    const QByteArray before = SolidBitmap(10, 10, Qt::blue);
    CardObject o = ImageObject();
    o.SetPictureBytes(before);
    d.Prepare(o, folder);
    d.LoadBitBtn->click();
    QCOMPARE(f.FileDialogs.size(), size_t(1));
    QCOMPARE(f.FileDialogs[0].Folder, folder);
    QCOMPARE(d.Preview().Picture, taken ? bytes : before);
    QCOMPARE(d.Image1->size(), taken ? QSize(40, 30) : QSize(10, 10));
    QCOMPARE(int(f.Messages.size()), message ? 1 : 0);
    if (message) {
        QCOMPARE(f.Messages[0].Number, message);
        QCOMPARE(f.Messages[0].Text, QByteArray("Image file must be a Bitmap!"));
        // Beneath it: the file, and the kinds that would have loaded.
        const QString detail = f.Messages[0].Detail;
        QVERIFY2(detail.startsWith(QDir::toNativeSeparators(path)), qPrintable(detail));
        for (const char *kind : {"BMP", "PNG", "JPEG", "GIF", "WebP", "SVG"})
            QVERIFY2(detail.contains(QLatin1String(kind)), qPrintable(detail));
    }
    QCOMPARE(int(f.Errors.size()), errorBox ? 1 : 0);
    if (errorBox)
        QVERIFY2(f.Errors[0].contains(name), qPrintable(f.Errors[0]));
    // A refused file does not stand in the way of OK; the dialog then hands over the picture it
    // had before.
    d.OKBtn->click();
    QCOMPARE(d.Accepted()->Picture, taken ? bytes : before);
    // The object takes the decoding the preview made; it is not decoded again for the card.
    QVERIFY(d.Accepted()->PictureCache && d.Accepted()->PictureCache == d.Preview().PictureCache);
    QVERIFY(d.Accepted()->PictureCache->Decoded);
}

// Each kind of bitmap a card can hold goes in as read and comes out of the card file the same.
void ObjectDialogsTest::bitmapsKeepTheirBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    // The widths are picked so that padding matters: 13 pixels of 1 bit, 7 of 4 bits, 5 of 8, 3 of
    // 16 and 6 of 24 do not fill a multiple of 4 bytes. Only the 32-bit rows need none.
    QTest::newRow("1 bit") << Bitmap(13, 5, 1) << QSize(13, 5);
    QTest::newRow("4 bits") << Bitmap(7, 3, 4) << QSize(7, 3);
    QTest::newRow("8 bits") << Bitmap(5, 4, 8) << QSize(5, 4);
    QTest::newRow("16 bits") << Bitmap(3, 3, 16) << QSize(3, 3);
    QTest::newRow("24 bits") << Bitmap(6, 2, 24) << QSize(6, 2);
    QTest::newRow("32 bits") << Bitmap(2, 7, 32) << QSize(2, 7);
    // Runs of 4 pixels of colour 9 and 2 of colour 200, an end of line each row, end of bitmap.
    QTest::newRow("RLE8") << Bitmap(6, 2, 8, 1,
                                    QByteArray::fromHex("0409"
                                                        "02c8"
                                                        "0000"
                                                        "0409"
                                                        "02c8"
                                                        "0000"
                                                        "0001"))
                          << QSize(6, 2);
    // Runs of 6 pixels alternating colours 1 and 2, twice.
    QTest::newRow("RLE4") << Bitmap(6, 2, 4, 2,
                                    QByteArray::fromHex("0612"
                                                        "0000"
                                                        "0612"
                                                        "0000"
                                                        "0001"))
                          << QSize(6, 2);
}

void ObjectDialogsTest::bitmapsKeepTheirBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    // Checked by itself first, so a picture that cannot be decoded is reported here and not as a
    // mismatch somewhere in the window.
    QVERIFY(!DecodeBitmap(bytes).isNull());
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateImage(50, 60, PanelId::Card, DefaultImageBitmap());
    Parts(w).SetShapes(base);
    const QString picture = f.Path(QStringLiteral("Images/kind.bmp"));
    QVERIFY(WriteBytes(picture, bytes));
    f.FileAnswers = {picture};
    f.DialogScript.push_back([](QDialog &dialog) {
        auto &d = static_cast<TImageDial &>(dialog);
        d.LoadBitBtn->click();
        d.OKBtn->click();
        return int(mrOk);
    });
    QTest::keyClick(w, Qt::Key_F2);
    QCOMPARE(f.Errors, std::vector<QString>{});
    // The object must hold the file's own bytes. A picture decoded and written again could look
    // the same and still lose its depth, palette or RLE form.
    QCOMPARE(Parts(w).Card().Object(base).Picture, bytes);
    QCOMPARE(QSize(Parts(w).Card().Object(base).Width, Parts(w).Card().Object(base).Height), size);

    QVERIFY(Parts(w).WriteCardFile());
    QFile file(Parts(w).Card().CardFileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Reads the saved file back into a separate card, so the comparison below is with what was
    // written to disk and not with the object still in memory.
    const CardReadResult read = ReadCard(file.readAll(), CardReadContext{0, {}, DefaultImageBitmap(), {}});
    QVERIFY(read.Ok);
    QCOMPARE(read.Card.Object(read.Card.BaseIndex()).Picture, bytes);
}

void ObjectDialogsTest::helpButtonsAskTheWindow()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The window's own dialogs are used and not new ones, because the point is what happens when
    // one belonging to the window asks for help.
    TLabelDial *LabelDial = &Parts(w).LabelDial();
    TImageDial *ImageDial = &Parts(w).ImageDial();
    // The spies have to be connected before the buttons are clicked, since they record only what
    // is emitted from then on.
    QSignalSpy textHelp(LabelDial, &TLabelDial::HelpRequested);
    QSignalSpy imageHelp(ImageDial, &TImageDial::HelpRequested);
    LabelDial->HelpBtn->click();
    ImageDial->BitBtn1->click();
    QCOMPARE(textHelp.size(), 1);
    QCOMPARE(textHelp[0][0].toInt(), 204);
    QCOMPARE(imageHelp.size(), 1);
    QCOMPARE(imageHelp[0][0].toInt(), 206);
    // The window hands them to the help viewer; a dialog's Help button shows no notice of its own.
    QCOMPARE(int(f.Messages.size()), 0);
    QVERIFY(!LabelDial->Accepted() && !ImageDial->Accepted());
}

// The dialog run as the program runs it, modally: it opens with the text selected and focused,
// and OK from the keyboard reaches the object.
void ObjectDialogsTest::theRealModalDialog()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateLabel(20, 30, PanelId::Card, "Label1");
    Parts(w).SetShapes(base);
    // Replaces the way dialogs are run, so for this test a real modal loop takes the place of a
    // script. The result is still translated into the mrOk and mrCancel the window expects.
    ThePlatform().ExecDialog = [](QDialog &dialog) {
        return dialog.exec() == QDialog::Accepted ? int(mrOk) : int(mrCancel);
    };
    QString seen;
    // exec() does not return to the test until the dialog is closed, so everything to be done
    // inside it is queued beforehand and runs from the dialog's own event loop.
    QTimer::singleShot(50, [&] {
        auto *d = qobject_cast<TLabelDial *>(QApplication::activeModalWidget());
        if (!d)
            return;
        seen = QApplication::focusWidget() == d->LCaption ? d->LCaption->selectedText() : QStringLiteral("(no focus)");
        // No selectAll here: the caption is expected to be selected on opening, and only then does
        // typing give "Typed" and not "Label1" with something added.
        QTest::keyClicks(d->LCaption, QStringLiteral("Typed"));
        QTest::keyClick(d->LCaption, Qt::Key_Return); // the default button
    });
    // Should the dialog not come up or not close, it is closed so the test fails instead of hanging.
    QTimer::singleShot(5000, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    // Blocks until the dialog has been closed, by the Return sent in the first timer or by the
    // second timer after five seconds.
    QTest::keyClick(w, Qt::Key_F2);
    QCOMPARE(seen, QStringLiteral("Label1"));
    QCOMPARE(Parts(w).Card().Object(base).Caption, QByteArray("Typed"));
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::TextProperties);
}

// "globe" typed into the file dialog loads globe.bmp: with a scripted answer, and in the real
// file dialog, typed and confirmed with Enter.
void ObjectDialogsTest::aTypedNameWithoutExtensionIsABitmap()
{
    FormFixture f;
    const QString folder = f.Path(QStringLiteral("Images"));
    const QByteArray globe = SolidBitmap(40, 30, Qt::green);
    QVERIFY(WriteBytes(folder + QStringLiteral("/globe.bmp"), globe));
    TImageDial d;
    d.Prepare(ImageObject(), folder);
    // The answer has no extension and no file has exactly this name, so the picture can only be
    // found by trying it with .bmp added.
    f.FileAnswers = {folder + QStringLiteral("/globe")};
    d.LoadBitBtn->click();
    QCOMPARE(d.Preview().Picture, globe);
    QVERIFY(f.Messages.empty() && f.Errors.empty());

    // Drops the fixture's scripted answers so that the real file dialog opens. The error box is
    // then replaced again, because a real one would wait for a click; its text goes into the list
    // checked at the end.
    ResetPlatform();
    ThePlatform().ErrorBox = [&](QWidget *, const QString &text) { f.Errors.push_back(text); };
    // Puts the placeholder picture back. Otherwise the globe loaded in the first half would still
    // be in the preview and the last comparison would pass without a file having been loaded.
    d.Prepare(ImageObject(), folder);
    QTimer::singleShot(100, [] {
        // Works with Qt's own widget dialog, whose name field is called fileNameEdit. If another
        // kind of dialog is active the cast gives null, nothing is typed, and the timer below
        // closes whatever modal widget there is.
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name)
            return;
        name->setText(QStringLiteral("globe"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    QTimer::singleShot(5000, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    // Runs the file dialog modally, so both timers have to be started before this click.
    d.LoadBitBtn->click();
    QCOMPARE(d.Preview().Picture, globe);
    QVERIFY(f.Errors.empty());
}

// Provides main with a QApplication, which the widgets need. The .moc file has to be included
// after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(ObjectDialogsTest)
#include "test_ObjectDialogs.moc"
