// Export to a bitmap and printing, through the real main window.
#include "app/Application.h"
#include "app/TOQCForm.h"
#include "card/CardFile.h"
#include "card/CardPanelWidget.h"
#include "card/CardRenderer.h"
#include "sheet/CardExport.h"
#include "../support/FormAccess.h"
#include "../support/FormFixture.h"
#include "../support/TestFiles.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QBuffer>
#include <QListView>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

using namespace oq;
using oq::test::Find;
using oq::test::FormFixture;

namespace {

// Builds the test picture in memory as BMP file bytes: 30 x 20 pixels of green crossed by a white
// diagonal. The diagonal's row is x * 2 / 3, so it runs from (0, 0) to (29, 19) and stays inside
// the image. Its slope makes a flipped or shifted picture differ from the right one, and the plain
// green on both sides gives the print test known colours to sample.
QByteArray PictureFile()
{
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(QColor(20, 160, 60));
    for (int x = 0; x < 30; ++x)
        image.setPixelColor(x, x * 2 / 3, Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer has to be open for writing before save() can put the encoded file into bytes.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A card with text and a picture on a coloured surface, selected, so the handles show.
void FillCard(TOQCForm *w)
{
    Parts(w).EditCard().Color = 0x00E0F0FF;
    Parts(w).SyncCard();
    Parts(w).CreateLabel(12, 14, PanelId::Card, "Anna Example");
    Parts(w).CreateImage(200, 60, PanelId::Card, PictureFile());
    // Selecting comes last, after both objects exist. The tests need visible handles at the start,
    // or their checks that exporting and printing hide them would prove nothing.
    Parts(w).SetShapes(Parts(w).Card().BaseIndex());
}

// Draws the widget with its children into an image. The conversion matters because QImage's
// comparison treats images of different formats as different, so both sides of a QCOMPARE are
// brought to RGB32.
QImage Grab(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The share of pixels whose channels differ by more than `tolerance`.
double Differing(const QImage &a, const QImage &b, int tolerance)
{
    // A pixel counts once however many of its channels are off, and a difference equal to the
    // tolerance still passes. The loops follow a's size, so b must be at least as large and a must
    // not be empty.
    int off = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > tolerance)
                ++off;
        }
    return double(off) / (a.width() * a.height());
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase once before the
// rest. Each test starts its own FormFixture and window, so no card, message or scripted answer
// carries over from one test to the next.
class ExportPrintTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }
    void exportWritesTheFramePictureBesideTheCard_data();
    void exportWritesTheFramePictureBesideTheCard();
    void exportThatCannotBeWrittenShowsNoMessage();
    void printToPdfLandsAtThePrintableCorner();
    void cancelledPrintPrintsNothing();
    void exportAndPrintNeedACard();
    void exportDialogWritesEachKind();
    void theToolDrawsACardAsTheWindowShowsIt();
};

// Supplies the rows for the test of the same name without _data, which runs once for each: first
// in the builder, then in the filer.
void ExportPrintTest::exportWritesTheFramePictureBesideTheCard_data()
{
    QTest::addColumn<bool>("filer");
    QTest::newRow("builder") << false;
    QTest::newRow("filer") << true;
}

void ExportPrintTest::exportWritesTheFramePictureBesideTheCard()
{
    QFETCH(bool, filer);
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    FillCard(w);
    // The card's name decides where the bitmap goes: Cards/smith.oqc gives Cards/smith.bmp. The
    // name is only set here and the card is not saved, which lets the test check later that
    // exporting did not write the .oqc file.
    Parts(w).EditCard().CardFileName = f.Path(QStringLiteral("Cards/smith.oqc"));
    // The edit state is noted before the mode switch and compared after the export, so in the
    // filer row neither step may mark the card modified or change what can be undone.
    const bool modified = Parts(w).Edit().IsModified();
    const Undoable undoKind = Parts(w).Edit().UndoKind();
    if (filer) {
        Parts(w).SetMode(ModeFiler);
        QCOMPARE(Parts(w).Mode(), ModeFiler);
    }
    // Geometry is taken after the mode switch, so a layout change that comes with the filer is not
    // mistaken for one made by the export.
    QWidget *border = Find<QWidget>(w, "CardBorder");
    const QRect borderBefore = border->geometry();
    const QSize windowBefore = w->size();
    // An older file is replaced without a question.
    QVERIFY(oq::test::WriteAll(f.Path(QStringLiteral("Cards/smith.bmp")), "old"));

    Find<QAction>(w, "ExportBitmap1")->trigger();

    // The handles are gone, and the window is as it was.
    for (int i = 1; i <= 8; ++i)
        QVERIFY(!Find<QWidget>(w, QStringLiteral("Shape%1").arg(i).toLatin1().constData())->isVisible());
    QCOMPARE(border->geometry(), borderBefore);
    QCOMPARE(w->size(), windowBefore);
    QCOMPARE(Parts(w).Edit().IsModified(), modified);
    QCOMPARE(Parts(w).Edit().UndoKind(), undoKind);
    QVERIFY(!QFile::exists(f.Path(QStringLiteral("Cards/smith.oqc"))));

    QCOMPARE(int(f.Messages.size()), 1);
    QCOMPARE(f.Messages[0].Number, 21);
    QVERIFY(QString::fromLatin1(f.Messages[0].Text).endsWith(QStringLiteral("Cards/smith.bmp")));
    const QByteArray bytes = oq::test::ReadAll(f.Path(QStringLiteral("Cards/smith.bmp")));
    // In a BMP file the 14-byte file header is followed by the info header, whose bits-per-pixel
    // field starts 14 bytes in. Byte 28 is therefore its low byte, and 24 means three bytes per
    // pixel with no palette.
    QCOMPARE(quint8(bytes[28]), quint8(24));
    QImage exported;
    QVERIFY(exported.loadFromData(bytes, "BMP"));
    QCOMPARE(exported.size(), QSize(404, 234));
    // The same picture as the frame on the screen, now that the handles are hidden.
    QCOMPARE(exported.convertToFormat(QImage::Format_RGB32), Grab(border));
}

void ExportPrintTest::exportThatCannotBeWrittenShowsNoMessage()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    FillCard(w);
    // The folder does not exist, so the file cannot be created. The failure must arrive as one
    // error naming smith.bmp, without the message that reports a finished export.
    Parts(w).EditCard().CardFileName = f.Path(QStringLiteral("no such folder/smith.oqc"));
    Find<QAction>(w, "ExportBitmap1")->trigger();
    QVERIFY(f.Messages.empty());
    QCOMPARE(int(f.Errors.size()), 1);
    QVERIFY(f.Errors[0].contains(QStringLiteral("smith.bmp")));
}

// Prints to a PDF through the real button, turns the page back into pixels with pdftoppm and
// compares it with the card as RenderCardPicture draws it. Without pdftoppm the test fails rather
// than being skipped.
void ExportPrintTest::printToPdfLandsAtThePrintableCorner()
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QFAIL("pdftoppm is not installed (tools/install-deps.sh installs it)");
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    FillCard(w);
    const QString pdf = f.Path(QStringLiteral("page.pdf"));
    // Twice 96, so the picture is enlarged by exactly two and each screen pixel becomes a 2 x 2
    // block on the page.
    constexpr int Dpi = 192;
    QMarginsF margins;
    int asked = 0;
    // Takes the place of the print dialog: it sets up the printer as a user would and returns true
    // to accept. The locals it captures by reference are read after the click.
    ThePlatform().PrintDialog = [&](QWidget *, QPrinter &printer) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setResolution(Dpi);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Left and top margins differ, so a mix-up of the two would move the picture away from the
        // expected corner.
        printer.setPageMargins(QMarginsF(20, 30, 20, 20), QPageLayout::Millimeter);
        // Read back from the printer instead of reusing the requested numbers, because the page
        // layout may hold slightly different values and the corner is worked out from these.
        margins = printer.pageLayout().margins(QPageLayout::Millimeter);
        return true;
    };
    QTest::mouseClick(Find<QToolButton>(w, "PrintBtn1"), Qt::LeftButton);
    QCOMPARE(asked, 1);
    QVERIFY(QFile::exists(pdf));
    QVERIFY(f.Messages.empty());
    QVERIFY(!Find<QWidget>(w, "Shape1")->isVisible());

    QProcess raster;
    // Rasterising at the printer's own resolution makes one image pixel equal one printer dot.
    // With -singlefile the output is page.png, with no page number added to the name.
    raster.start(pdftoppm,
                 {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                  pdf, f.Path(QStringLiteral("page"))});
    QVERIFY(raster.waitForFinished(60000));
    QCOMPARE(raster.exitCode(), 0);
    const QImage page = QImage(f.Path(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!page.isNull());
    // A4 is 210 mm wide: 210 / 25.4 * 192 = 1587.4, rounded to 1587 pixels. A wrong page size or
    // resolution shows here, before any position is compared.
    QCOMPARE(page.width(), qRound(210 / 25.4 * Dpi));

    // The picture starts at the printable area's corner and is twice its screen size.
    const QPoint corner(qRound(margins.left() / 25.4 * Dpi), qRound(margins.top() / 25.4 * Dpi));
    // 404 x 234 screen pixels become 808 x 468.
    const QSize size(404 * Dpi / 96, 234 * Dpi / 96);
    const QImage printed = page.copy(QRect(corner, size));
    // The fast transformation repeats pixels without blending them, so edges stay sharp in the
    // expected picture and line up with the doubled ones on the page.
    const QImage expected =
        RenderCardPicture(Parts(w).Card(), CardFrameStyle::FromPalette(Find<QWidget>(w, "CardBorder")->palette()))
            .scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .convertToFormat(QImage::Format_RGB32);
    // Text is drawn at the page's resolution, so only its edges may differ.
    QVERIFY2(Differing(printed, expected, 48) < 0.015, qPrintable(QString::number(Differing(printed, expected, 48))));
    // The frame's lowered bevel and the picture's pixels, exactly where the scale puts them.
    const CardFrameStyle style = CardFrameStyle::FromPalette(Find<QWidget>(w, "CardBorder")->palette());
    // At double size, printed column 3 comes from screen column 1 and column 8 from screen column
    // 4.
    QCOMPARE(printed.pixel(3, 100), style.Dark.rgb());
    QCOMPARE(printed.pixel(8, 100), style.Face.rgb());
    // The picture was placed at (200, 60) on the card, and 4 more leads to its place within the
    // frame. This samples its column 0, row 10, where the diagonal is up at row 0. The next line
    // samples column 25, row 5, where the diagonal is down at row 16. Both must be plain green,
    // and the + 1 picks the second dot of the doubled pixel.
    QCOMPARE(QColor(printed.pixel(2 * (4 + 200) + 1, 2 * (4 + 60 + 10) + 1)), QColor(20, 160, 60));
    QCOMPARE(QColor(printed.pixel(2 * (4 + 225) + 1, 2 * (4 + 65) + 1)), QColor(20, 160, 60));
    // Outside the picture the page is blank.
    QCOMPARE(QColor(page.pixel(corner.x() + size.width() + 4, corner.y() + 10)), QColor(Qt::white));
    QCOMPARE(QColor(page.pixel(corner.x() + 10, corner.y() + size.height() + 4)), QColor(Qt::white));
    QCOMPARE(QColor(page.pixel(corner.x() - 2, corner.y() + 10)), QColor(Qt::white));
}

void ExportPrintTest::cancelledPrintPrintsNothing()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    // Ctrl+P below is a shortcut, and Qt delivers shortcuts only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(w));
    FillCard(w);
    const QString pdf = f.Path(QStringLiteral("page.pdf"));
    // The printer is fully set up for a PDF before the dialog is refused. If printing went ahead
    // despite the false, page.pdf would appear and the check below would fail.
    ThePlatform().PrintDialog = [&](QWidget *, QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return false;
    };
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!QFile::exists(pdf));
    // The handles are hidden even though the print was cancelled.
    QVERIFY(!Find<QWidget>(w, "Shape1")->isVisible());
    QVERIFY(f.Messages.empty() && f.Errors.empty());
}

// The filer with no card shows none: nothing to export or print. A card without a name asks
// where its picture goes, starting in the work folder.
void ExportPrintTest::exportAndPrintNeedACard()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    // Reads the enabled state of the menu items and both print buttons in one go, so the four can
    // be compared together after each change of mode.
    const auto offered = [w] {
        return QList<bool>{Find<QAction>(w, "ExportBitmap1")->isEnabled(), Find<QAction>(w, "Print1")->isEnabled(),
                           Find<QToolButton>(w, "PrintBtn1")->isEnabled(),
                           Find<QToolButton>(w, "PrintBtn2")->isEnabled()};
    };
    QCOMPARE(offered(), (QList<bool>{true, true, true, true}));
    Parts(w).SetMode(ModeFiler);
    auto *groups = Find<QListView>(w, "FilerGroup"); // "All", empty
    // Clicks the middle of the first row, as a user would, to choose the empty group and leave the
    // filer without a card.
    QTest::mouseClick(groups->viewport(), Qt::LeftButton, {},
                      groups->visualRect(groups->model()->index(0, 0)).center());
    QVERIFY(Parts(w).Card().CardFileName.isEmpty());
    QCOMPARE(offered(), (QList<bool>{false, false, false, false}));
    // The shortcut must do nothing while printing is disabled: no dialog and no message.
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(f.Dialogs.empty() && f.Messages.empty());

    Parts(w).SetMode(ModeBuilder);
    QCOMPARE(offered(), (QList<bool>{true, true, true, true}));
    // No answer has been queued in FileAnswers, so the file dialog counts as cancelled, but the
    // fixture still records its title, folder and filter.
    Find<QAction>(w, "ExportBitmap1")->trigger(); // cancelled
    QCOMPARE(int(f.FileDialogs.size()), 1);
    QCOMPARE(f.FileDialogs[0].Title, QStringLiteral("Export to Bitmap"));
    QCOMPARE(f.FileDialogs[0].Folder, f.Path(QStringLiteral("Work")));
    QCOMPARE(f.FileDialogs[0].Filter, QStringLiteral("Bitmap files (*.bmp)"));
    QVERIFY(f.Messages.empty());
    QVERIFY(QDir(f.Path(QStringLiteral("Work"))).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // The queued name has no extension, and the export has to add .bmp itself. The message must
    // then name the completed path.
    f.FileAnswers.push_back(f.Path(QStringLiteral("Work/mine")));
    Find<QAction>(w, "ExportBitmap1")->trigger();
    const QString written = f.Path(QStringLiteral("Work/mine.bmp"));
    QVERIFY(!QImage(written).isNull());
    QCOMPARE(int(f.Messages.size()), 1);
    QCOMPARE(f.Messages[0].Number, 21);
    QVERIFY(f.Messages[0].Text.endsWith(written.toUtf8()));
}

// File > Export...: the bitmap as Export to Bitmap makes it (the default kind), the other kinds
// where the user says, a print shop's PDF with the trim and bleed chosen in the dialog.
void ExportPrintTest::exportDialogWritesEachKind()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    FillCard(w);
    Parts(w).EditCard().CardFileName = f.Path(QStringLiteral("Cards/smith.oqc"));
    QAction *exportItem = Find<QAction>(w, "Export1");
    QVERIFY(exportItem->isEnabled());

    // Cancelled: nothing is asked or written.
    exportItem->trigger();
    // With nothing in DialogScript the dialog counts as cancelled, though its name is still
    // recorded.
    QCOMPARE(f.Dialogs, std::vector<QString>{QStringLiteral("ExportDialog")});
    QVERIFY(f.FileDialogs.empty());

    // Starts at -1, which is no kind, so the check below also fails if the script never ran.
    int kindShown = -1;
    f.DialogScript.push_back([&](QDialog &dialog) {
        kindShown = dialog.findChild<QComboBox *>(QStringLiteral("Kind"))->currentIndex();
        return int(QDialog::Accepted);
    });
    exportItem->trigger();
    QCOMPARE(kindShown, int(ExportKind::Bitmap));
    // The bitmap kind goes straight beside the card, without asking for a file name.
    QVERIFY(f.FileDialogs.empty());
    QCOMPARE(QImage(f.Path(QStringLiteral("Cards/smith.bmp"))).size(), QSize(404, 234));

    // The first name lacks an extension, so the export must turn it into picture.png; the other
    // two are complete and must be kept as they are.
    const struct {
        ExportKind Kind;
        const char *File;
    } kinds[] = {{ExportKind::Png, "Work/picture"},
                 {ExportKind::Pdf, "Work/page.pdf"},
                 {ExportKind::PrintShopPdf, "Work/shop.pdf"}};
    for (const auto &k : kinds) {
        // Trim and bleed are set for every kind, but only the print shop's PDF is checked for them
        // at the end. The script captures k by reference, which holds because the trigger runs it
        // within the same round.
        f.DialogScript.push_back([&](QDialog &dialog) {
            dialog.findChild<QComboBox *>(QStringLiteral("Kind"))->setCurrentIndex(int(k.Kind));
            auto *trim = dialog.findChild<QComboBox *>(QStringLiteral("Trim"));
            trim->setCurrentIndex(trim->findText(QStringLiteral("85.0 x 55.0 mm")));
            dialog.findChild<QDoubleSpinBox *>(QStringLiteral("Bleed"))->setValue(2);
            return int(QDialog::Accepted);
        });
        f.FileAnswers.push_back(f.Path(QString::fromLatin1(k.File)));
        // Messages pile up across exports, so they are cleared to let each round expect exactly
        // one. The recorded file dialogs are not cleared, hence back() below.
        f.Messages.clear();
        exportItem->trigger();
        QVERIFY(f.Errors.empty());
        // The dialog must suggest the card's own folder and base name, for example smith.png,
        // although the queued answer then sends the file to Work.
        QCOMPARE(f.FileDialogs.back().Folder, f.Path(QStringLiteral("Cards")));
        QCOMPARE(f.FileDialogs.back().FileName, QStringLiteral("smith.") + ExportExtension(k.Kind));
        QCOMPARE(int(f.Messages.size()), 1);
        QCOMPARE(f.Messages[0].Number, 21);
    }
    QCOMPARE(QImage(f.Path(QStringLiteral("Work/picture.png"))).size(), QSize(404, 234));
    QVERIFY(oq::test::ReadAll(f.Path(QStringLiteral("Work/page.pdf"))).startsWith("%PDF"));
    QProcess info;
    // With -box, pdfinfo also lists the page boxes. The texts compared below include its column
    // spacing.
    info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-box"), f.Path(QStringLiteral("Work/shop.pdf"))});
    QVERIFY(info.waitForFinished(60000));
    const QString boxes = QString::fromUtf8(info.readAllStandardOutput());
    // 85 x 55 mm and 2 mm on every side: 252.28 x 167.24 points.
    QVERIFY2(boxes.contains(QStringLiteral("Page size:       252.283 x 167.244 pts")), qPrintable(boxes));
    // The trim box starts one bleed in from the page edge: 2 / 25.4 * 72 = 5.67 points.
    QVERIFY2(boxes.contains(QStringLiteral("TrimBox:             5.67")), qPrintable(boxes));
}

// A card the program wrote, with text in many faces, styles and sizes: oqctool's picture of it is
// the window's card panel, pixel for pixel, however the two measure and draw their text.
void ExportPrintTest::theToolDrawsACardAsTheWindowShowsIt()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    CardModel &card = Parts(w).EditCard();
    card.Color = 0x00E0F0FF;
    static const char *const Names[] = {"Arial", "Times New Roman", "Courier New", "Verdana", "No Such Face"};
    // These cover single and doubled ampersands, a line break, a tab, bytes above ASCII and an
    // empty caption.
    static const QByteArray Captions[] = {
        "Anna Example", "&Sales && Service", "Line one\r\nLine two", "Tab\there", "S\xE3o Paulo \xABna\xEFve\xBB", ""};
    int n = 0;
    // Six heights of both signs by five faces give 30 labels. Captions repeat every six and faces
    // every five, so each face meets each caption exactly once, and n % 16 runs through all
    // sixteen style values.
    for (std::int32_t height : {-9, -12, -16, 14, -22, 30}) {
        for (const char *name : Names) {
            // Four columns 95 apart, with rows only 8 apart, so labels overlap and drawing order
            // and transparency count too. The last label, n = 29, lands at (103, 60).
            const int index = Parts(w).CreateLabel(8 + n % 4 * 95, 4 + n / 4 * 8 % 200, PanelId::Card,
                                                   Captions[n % std::size(Captions)]);
            CardObject &o = card.Object(index);
            o.Font.Name = name;
            o.Font.Height = height;
            o.Font.Style = std::uint8_t(n % 16);
            o.Font.Color = ColorValue(0x00402000 + n * 0x030507);
            o.Transparent = n % 3 == 0;
            // Has to follow the font changes, so that the label is sized for its final face,
            // height and style.
            card.AutoSizeObject(index);
            ++n;
        }
    }
    Parts(w).CreateImage(250, 150, PanelId::Card, PictureFile());
    // The loop wrote to the card model directly, so the window is synchronised before its panel is
    // compared.
    Parts(w).SyncCard();
    const QString path = f.Path(QStringLiteral("Cards/rich.oqc"));
    QVERIFY(oq::test::WriteAll(path, WriteCard(Parts(w).Card(), {"Anna", "Example", ""}, 0)));

    const QString out = f.Path(QStringLiteral("rich.png"));
    QProcess tool;
    // OQCTOOL is a string the build defines, the program to start. It reads the card from the file
    // just written, so the comparison covers writing and reading the card as well as drawing it.
    tool.start(QStringLiteral(OQCTOOL), {QStringLiteral("export"), QStringLiteral("--card-only"), path, out});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
    QImage drawn;
    QVERIFY(drawn.load(out));
    // The panel alone, without CardBorder around it, is the counterpart of --card-only.
    QWidget *panel = Find<QWidget>(w, "CardPanel");
    QCOMPARE(drawn.convertToFormat(QImage::Format_RGB32), Grab(panel));
}

// Supplies main() with the application object and runs the slots. The .moc include below is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(ExportPrintTest)
#include "test_ExportPrint.moc"
