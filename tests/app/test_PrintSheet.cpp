// Print Sheet: the sheet dialog on its own (its preview, Save as PDF, Print, Cancel) and the
// window's command in both modes, which leaves the card as it was.
#include "../support/FormAccess.h"
#include "../support/FormFixture.h"
#include "../support/PdfPages.h"
#include "../support/TestFiles.h"
#include "card/CardFile.h"
#include "card/TextMetrics.h"
#include "filer/FilerStore.h"
#include "platform/IniFile.h"
#include "sheet/TSheetDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QBuffer>
#include <QTest>

using namespace oq;
using oq::test::FormFixture;

namespace {

// A card as a person makes one: a coloured surface, a name and a picture.
CardModel MakeCard(const QByteArray &name, ColorValue colour)
{
    // The name label is created first and the job title second. The group test relies on the name
    // when it reads the caption at BaseIndex and compares it with the names it filed.
    CardModel card;
    // The measure is set before any label is created, and the card loaded in the PDF test gets the
    // same function through its read context, so made and loaded cards measure captions alike.
    card.Measure = MeasureCaption;
    // A ColorValue keeps red in its lowest byte: 0xF0E0D0 is drawn as red 0xD0, green 0xE0, blue
    // 0xF0, which is what the preview test looks for.
    card.Color = colour;
    FontSpec font;
    font.Name = "Arial";
    font.Height = -24;
    font.Style = fsBold;
    card.CreateLabel(24, 30, PanelId::Card, name, font);
    font.Height = -13;
    font.Style = 0;
    card.CreateLabel(24, 70, PanelId::Card, "Head of Printing", font);
    QImage picture(40, 40, QImage::Format_RGB888);
    picture.fill(QColor(40, 110, 70));
    QByteArray bmp;
    // QBuffer writes straight into bmp, so the array holds the whole encoded picture as soon as
    // save returns. Without open for writing, save would leave it empty.
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    card.CreateImage(330, 20, PanelId::Card, bmp);
    return card;
}

// Gives the least a dialog needs: one card, a starting product and a document name, with Group
// left empty. Only the card's address goes in, so the card must stay alive while the input is in
// use.
SheetDialogInput InputFor(const CardModel *card)
{
    SheetDialogInput in;
    in.Card = card;
    in.Options.ProductId = QStringLiteral("avery-5371");
    // The name the file dialog offers comes from here: "ada" is proposed as "ada.pdf".
    in.DocumentName = QStringLiteral("ada");
    return in;
}

// Chooses a product by the id stored as item data, so the visible wording can change without
// touching the tests. The combo box signals the change as it does for a person's choice. An
// unknown id makes findData return -1, which leaves no product selected.
void SelectProduct(TSheetDialog &d, const char *id)
{
    d.Product->setCurrentIndex(d.Product->findData(QString::fromLatin1(id)));
}

// The pages of two PDFs as a reader sees them, at 50 dpi.
bool SamePages(const QString &a, const QString &b)
{
    const int pages = oq::test::PdfPageCount(a);
    // Files without a page never count as equal, so two empty results cannot pass for a match.
    if (pages < 1 || pages != oq::test::PdfPageCount(b))
        return false;
    for (int page = 1; page <= pages; ++page) {
        const QImage left = oq::test::PdfPage(a, page, 50), right = oq::test::PdfPage(b, page, 50);
        // Two null images compare equal, so a page that failed to render has to be ruled out
        // before the pixels are compared.
        if (left.isNull() || left != right)
            return false;
    }
    return true;
}

// Runs the command-line tool and gives its exit code, or -1 when it could not start or was still
// running after 60 seconds. A test that expects 0 therefore fails in those cases too.
int RunTool(const QStringList &args)
{
    QProcess tool;
    tool.start(QStringLiteral(OQCTOOL), args);
    return tool.waitForFinished(60000) ? tool.exitCode() : -1;
}

} // namespace

class PrintSheetTest : public QObject {
    Q_OBJECT
private slots:
    void init() { ResetPlatform(); }
    void cleanup() { ResetPlatform(); }
    void previewFollowsProductStartAndOptions();
    void savePdfAndPrintWriteWhatTheToolWrites();
    void cancelAndRefusedChoicesDoNothing();
    void otherPaperChosenInThePrintDialog();
    void sizesShownRoundedAndKeptExact();
    void windowCommandInBuilderLeavesTheCardAlone();
    void windowCommandInFilerOffersTheGroup();
    void screenshots();
};

void PrintSheetTest::previewFollowsProductStartAndOptions()
{
    const CardModel card = MakeCard("Ada Lindqvist", 0xF0E0D0);
    TSheetDialog d(nullptr, InputFor(&card));
    const QImage letter = d.PreviewImage();
    QVERIFY(!letter.isNull());
    // Letter is 8.5 x 11: the preview keeps the paper's shape.
    QCOMPARE(letter.height(), qRound(letter.width() * 11 / 8.5));
    QCOMPARE(d.Start->maximum(), 10);

    SelectProduct(d, "avery-l7414");
    const QImage a4 = d.PreviewImage();
    QCOMPARE(a4.height(), qRound(a4.width() * 842.0 / 595.0));
    SelectProduct(d, "letter-3.5x2");
    QCOMPARE(d.Start->maximum(), 8);
    const QImage cut = d.PreviewImage();
    QVERIFY(cut != letter);
    QCOMPARE(d.Job().Layout.Id, QStringLiteral("letter-3.5x2"));

    // A later start leaves the first places empty: the first place no longer shows the card.
    const QRectF first = d.Job().Layout.SlotRect(0);
    const qreal scale = cut.width() / d.Job().Layout.PaperSize().width();
    const QPoint inFirst = (first.topLeft() * scale + QPointF(6, 6)).toPoint();
    QCOMPARE(cut.pixelColor(inFirst), QColor(0xD0, 0xE0, 0xF0));
    d.Start->setValue(3);
    QVERIFY(d.PreviewImage() != cut);
    QCOMPARE(d.PreviewImage().pixelColor(inFirst), QColor(Qt::white));
    QCOMPARE(d.Job().Plan().Total(), 6); // one card fills what is left
    // Crop marks show in the preview too.
    const QImage withoutMarks = d.PreviewImage();
    d.CropMarks->setChecked(true);
    QVERIFY(d.PreviewImage() != withoutMarks);
    // A card of other proportions (394 x 150) fills its place with its colour; fitted, it leaves
    // the paper white above and below it.
    CardModel narrow = MakeCard("Ada Lindqvist", 0xF0E0D0);
    narrow.Height = 150;
    TSheetDialog n(nullptr, InputFor(&narrow));
    SelectProduct(n, "letter-3.5x2");
    const QRectF place = n.Job().Layout.SlotRect(0);
    const QPoint nearTop = ((place.topLeft() + QPointF(place.width() / 2, 3)) * scale).toPoint();
    QVERIFY(!n.Job().Fit);
    QCOMPARE(n.PreviewImage().pixelColor(nearTop), QColor(0xD0, 0xE0, 0xF0));
    n.Fit->setChecked(true);
    QVERIFY(n.Job().Fit);
    QVERIFY(n.Chosen().Fit);
    QCOMPARE(n.PreviewImage().pixelColor(nearTop), QColor(Qt::white));

    // A layout of one's own: the fields open up and the preview follows them.
    SelectProduct(d, "custom");
    QVERIFY(d.Columns->isEnabled());
    d.Columns->setValue(1);
    QCOMPARE(d.Job().Layout.Columns, 1);
    QCOMPARE(d.Chosen().Custom.Columns, 1);
    QCOMPARE(d.Chosen().ProductId, QStringLiteral("custom"));
    SelectProduct(d, "avery-5371");
    QVERIFY(!d.Columns->isEnabled());
    QCOMPARE(d.Columns->value(), 2);
    // The custom layout is remembered while another product is shown.
    QCOMPARE(d.Chosen().Custom.Columns, 1);
}

void PrintSheetTest::savePdfAndPrintWriteWhatTheToolWrites()
{
    QTemporaryDir dir;
    const CardModel made = MakeCard("Ada Lindqvist", 0xF0E0D0);
    const QString cardFile = dir.filePath(QStringLiteral("ada.oqc"));
    QVERIFY(oq::test::WriteAll(cardFile, WriteCard(made, CardNames{}, 0)));
    // The card as the program loads it.
    CardReadContext context;
    context.Measure = MeasureCaption;
    const CardFileLoad load = LoadCardFile(cardFile, context);
    QCOMPARE(int(load.Outcome), int(CardFileOutcome::Loaded));
    const CardModel &card = load.Read.Card;

    const QString toolPdf = dir.filePath(QStringLiteral("tool.pdf"));
    QCOMPARE(RunTool({QStringLiteral("sheet"), QStringLiteral("--product"), QStringLiteral("a4-85x55"),
                      QStringLiteral("--copies"), QStringLiteral("12"), QStringLiteral("--start"), QStringLiteral("4"),
                      QStringLiteral("--crop-marks"), QStringLiteral("--outline"), QStringLiteral("--offset"),
                      QStringLiteral("1.5,-2"), cardFile, toolPdf}),
             0);

    auto setUp = [](TSheetDialog &d) {
        SelectProduct(d, "a4-85x55");
        d.Copies->setValue(12);
        d.Start->setValue(4);
        d.CropMarks->setChecked(true);
        d.Outline->setChecked(true);
        d.OffsetX->setValue(1.5);
        d.OffsetY->setValue(-2);
    };
    const QString savedPdf = dir.filePath(QStringLiteral("saved.pdf"));
    QStringList asked;
    ThePlatform().GetSaveFileName = [&](QWidget *, const QString &title, const QString &folder, const QString &name,
                                        const QString &filter) {
        asked << title << folder << name << filter;
        return savedPdf;
    };
    {
        SheetDialogInput in = InputFor(&card);
        in.PdfFolder = dir.path();
        TSheetDialog d(nullptr, in);
        setUp(d);
        d.PdfButton->click();
        QCOMPARE(asked,
                 (QStringList{QStringLiteral("Save as PDF"), dir.path(), QStringLiteral("ada.pdf"),
                              QStringLiteral("PDF files (*.pdf)")}));
        QVERIFY(d.Accepted());
        QCOMPARE(d.Accepted()->ProductId, QStringLiteral("a4-85x55"));
        QCOMPARE(d.Accepted()->Start, 4);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QCOMPARE(oq::test::PdfPageCount(savedPdf), 2);
    QVERIFY(SamePages(savedPdf, toolPdf));
    QCOMPARE(oq::test::PdfText(savedPdf).count(QStringLiteral("Ada Lindqvist")), 12);

    // Print: the print dialog set to a PDF file, as "Print to File (PDF)" does.
    const QString printedPdf = dir.filePath(QStringLiteral("printed.pdf"));
    QPageSize offered;
    ThePlatform().PrintDialog = [&](QWidget *, QPrinter &printer) {
        offered = printer.pageLayout().pageSize();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printedPdf);
        return true;
    };
    {
        TSheetDialog d(nullptr, InputFor(&card));
        setUp(d);
        d.PrintButton->click();
        QVERIFY(d.Accepted());
    }
    // The dialog opens on the sheet's paper.
    QCOMPARE(offered.id(), QPageSize::A4);
    QVERIFY(SamePages(printedPdf, toolPdf));
}

void PrintSheetTest::cancelAndRefusedChoicesDoNothing()
{
    QTemporaryDir dir;
    const CardModel card = MakeCard("Bo Berg", 0xFFFFFF);
    int asked = 0;
    ThePlatform().GetSaveFileName = [&](QWidget *, const QString &, const QString &, const QString &, const QString &) {
        ++asked;
        return QString(); // the file dialog cancelled
    };
    ThePlatform().PrintDialog = [&](QWidget *, QPrinter &) {
        ++asked;
        return false;
    };
    TSheetDialog d(nullptr, InputFor(&card));
    d.PdfButton->click();
    d.PrintButton->click();
    QCOMPARE(asked, 2);
    QVERIFY(!d.Accepted());
    d.CancelButton->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(!d.Accepted());

    // A layout that cannot be printed says why and offers nothing to print.
    TSheetDialog broken(nullptr, InputFor(&card));
    SelectProduct(broken, "custom");
    broken.PitchX->setValue(1);
    QVERIFY(!broken.PrintButton->isEnabled());
    QVERIFY(!broken.PdfButton->isEnabled());
    QVERIFY(!broken.ProblemLabel->text().isEmpty());
    // So does an offset that moves the right column off the paper, until it is taken back.
    TSheetDialog offset(nullptr, InputFor(&card));
    QVERIFY(offset.PrintButton->isEnabled());
    offset.OffsetX->setValue(30);
    QVERIFY(!offset.PrintButton->isEnabled());
    QVERIFY(!offset.PdfButton->isEnabled());
    QVERIFY(!offset.PreviewButton->isEnabled());
    QVERIFY2(offset.ProblemLabel->text().contains(QStringLiteral("off the paper")),
             qPrintable(offset.ProblemLabel->text()));
    offset.PrintButton->click();
    QCOMPARE(asked, 2);
    offset.OffsetX->setValue(3);
    QVERIFY(offset.PrintButton->isEnabled());
    QVERIFY(offset.ProblemLabel->isHidden());
    // A file that cannot be written is reported, and the dialog stays.
    ThePlatform().GetSaveFileName = [&](QWidget *, const QString &, const QString &, const QString &, const QString &) {
        return dir.filePath(QStringLiteral("missing/out.pdf"));
    };
    QStringList errors;
    ThePlatform().ErrorBox = [&](QWidget *, const QString &text) { errors << text; };
    TSheetDialog unwritable(nullptr, InputFor(&card));
    unwritable.PdfButton->click();
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.front().contains(QStringLiteral("out.pdf")));
    QVERIFY(!unwritable.Accepted());
}

// The print dialog left on other paper than the sheet's: stock asks before it is printed on its
// own paper; a sheet to cut is printed on the paper chosen, its cards centred there.
void PrintSheetTest::otherPaperChosenInThePrintDialog()
{
    QTemporaryDir dir;
    const CardModel card = MakeCard("Cy Castro", 0xF0E0D0);
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    QPageSize::PageSizeId paper = QPageSize::Letter;
    ThePlatform().PrintDialog = [&](QWidget *, QPrinter &printer) {
        printer.setPageSize(QPageSize(paper));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    QStringList asked;
    int answer = 1;
    ThePlatform().Ask = [&](QWidget *, const QString &, const QString &text, const QString &,
                            const QStringList &buttons) {
        asked << text << buttons;
        return answer;
    };
    const struct {
        const char *product;
        QPageSize::PageSizeId chosen;
        int answer;
        bool asks, prints;
        QPageSize::PageSizeId printedOn;
    } cases[] = {
        {"avery-l7414", QPageSize::Letter, 1, true, false, QPageSize::A4},
        {"avery-l7414", QPageSize::Letter, 0, true, true, QPageSize::A4},
        {"avery-l7414", QPageSize::A4, 1, false, true, QPageSize::A4},
        {"avery-5371", QPageSize::A4, 0, true, true, QPageSize::Letter},
        {"letter-3.5x2", QPageSize::A4, 1, false, true, QPageSize::A4},
        {"a4-85x55", QPageSize::Letter, 0, true, true, QPageSize::A4},
    };
    for (const auto &c : cases) {
        const QString name = QStringLiteral("%1 on %2").arg(QLatin1String(c.product), QPageSize::name(c.chosen));
        QFile::remove(pdf);
        asked.clear();
        paper = c.chosen;
        answer = c.answer;
        TSheetDialog d(nullptr, InputFor(&card));
        SelectProduct(d, c.product);
        d.PrintButton->click();
        QVERIFY2(asked.isEmpty() != c.asks, qPrintable(name));
        if (c.asks) {
            const QString needed = QPageSize::name(d.Job().Layout.Paper.id());
            QVERIFY2(asked.front().contains(QLatin1String(c.product)) && asked.front().contains(needed) &&
                         asked.front().contains(QPageSize::name(c.chosen)),
                     qPrintable(asked.front()));
            QCOMPARE(asked.mid(1), (QStringList{QStringLiteral("Print on %1").arg(needed), QStringLiteral("Cancel")}));
        }
        QCOMPARE(QFileInfo::exists(pdf), c.prints);
        QCOMPARE(bool(d.Accepted()), c.prints);
        if (!c.prints)
            continue;
        const QImage page = oq::test::PdfPage(pdf, 1, 72);
        const QSize expected = QPageSize(c.printedOn).sizePoints();
        QVERIFY2(qAbs(page.width() - expected.width()) <= 1 && qAbs(page.height() - expected.height()) <= 1,
                 qPrintable(name));
        if (QLatin1String(c.product) == QLatin1String("letter-3.5x2")) {
            // Centred on A4: the middle of the paper lies where the four middle cards meet.
            const QPoint middle(expected.width() / 2, expected.height() / 2);
            for (const QPoint &step : {QPoint(-20, 0), QPoint(20, 0)})
                QCOMPARE(page.pixelColor(middle + step + QPoint(0, 30)), QColor(0xD0, 0xE0, 0xF0));
            QCOMPARE(page.pixelColor(middle + QPoint(0, 30)), QColor(Qt::white)); // the gap between the columns
        }
    }
}

// A product of 255.1 x 147.4 pt shows 90.0 x 52.0 mm, and a layout of one's own keeps its exact
// lengths until the user changes them.
void PrintSheetTest::sizesShownRoundedAndKeptExact()
{
    const CardModel card = MakeCard("Bo Berg", 0xFFFFFF);
    SheetDialogInput in = InputFor(&card);
    TSheetDialog d(nullptr, in);
    SelectProduct(d, "avery-l7414");
    QCOMPARE(d.CardWidth->decimals(), 1);
    QCOMPARE(d.CardWidth->value(), 90.0);
    QCOMPARE(d.CardHeight->value(), 52.0);
    QCOMPARE(d.Left->value(), 15.0);
    QVERIFY2(d.CardWidth->text().startsWith(QStringLiteral("90")), qPrintable(d.CardWidth->text()));
    QCOMPARE(d.Job().Layout.Card, QSizeF(255.1, 147.4));
    d.Unit->setCurrentIndex(1);
    QCOMPARE(d.CardWidth->decimals(), 3);
    QCOMPARE(d.CardWidth->value(), 3.543);
    d.Unit->setCurrentIndex(0);

    in.Options.ProductId = QStringLiteral("custom");
    in.Options.Custom.Card = QSizeF(255.1, 147.4);
    in.Options.Custom.Pitch = QSizeF(255.1, 147.4);
    in.Options.Custom.First = QPointF(42.51, 52.44);
    TSheetDialog custom(nullptr, in);
    QCOMPARE(custom.CardWidth->value(), 90.0);
    custom.Rows->setValue(4); // another field changed: the lengths stay as they were
    QCOMPARE(custom.Chosen().Custom.Card, QSizeF(255.1, 147.4));
    QCOMPARE(custom.Chosen().Custom.First, QPointF(42.51, 52.44));
    QCOMPARE(custom.Chosen().Custom.Rows, 4);
    custom.CardWidth->setValue(85); // a length typed is taken as typed
    QVERIFY(qAbs(custom.Chosen().Custom.Card.width() - 85 * 72 / 25.4) < 1e-9);
    QCOMPARE(custom.Chosen().Custom.Card.height(), 147.4);
}

void PrintSheetTest::windowCommandInBuilderLeavesTheCardAlone()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    auto *action = Find<QAction>(w, "PrintSheet1");
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    QCOMPARE(action->text(), QStringLiteral("Print &Sheet..."));
    // Right after Print in the File menu.
    const QList<QAction *> items = Find<QMenu>(w, "File1")->actions();
    const qsizetype print = items.indexOf(Find<QAction>(w, "Print1"));
    QVERIFY(print >= 0 && print + 1 < items.size());
    QCOMPARE(items[print + 1], action);
    QVERIFY(action->isEnabled());

    Parts(w).CreateLabel(20, 20, PanelId::Card, "Ada");
    Parts(w).Modified(false, Undoable::Nothing);
    const QByteArray before = WriteCard(Parts(w).Card(), CardNames{}, 0);
    const Undoable undoBefore = Parts(w).Edit().UndoKind();

    // The dialog runs through the platform's dialog seam: the first time it saves a PDF of the
    // sheet chosen, the second time it is cancelled.
    int shown = 0;
    std::optional<SheetOptions> chosen;
    const QString pdf = f.Path(QStringLiteral("sheet.pdf"));
    const auto script = [&](QDialog &dialog) -> int {
        ++shown;
        auto *sheet = qobject_cast<TSheetDialog *>(&dialog);
        [&] {
            QVERIFY(sheet);
            QCOMPARE(sheet->parentWidget(), static_cast<QWidget *>(w));
            QCOMPARE(sheet->Given().Card, &Parts(w).Card());
            QVERIFY(sheet->Given().Group.empty()); // Builder mode prints the current card
        }();
        if (!sheet)
            return mrCancel;
        if (shown == 2) {
            // The last choice comes back the next time.
            [&] {
                QVERIFY(chosen);
                QCOMPARE(sheet->Given().Options, *chosen);
                QCOMPARE(sheet->Start->value(), 5);
            }();
            return mrCancel;
        }
        SelectProduct(*sheet, "letter-3.5x2");
        sheet->Start->setValue(5);
        sheet->CropMarks->setChecked(true);
        f.FileAnswers.push_back(pdf);
        sheet->PdfButton->click();
        chosen = sheet->Accepted();
        return chosen ? mrOk : mrCancel;
    };
    f.DialogScript.push_back(script);
    f.DialogScript.push_back(script);
    action->trigger();
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(shown, 2);
    QCOMPARE(f.Dialogs, (std::vector<QString>{QStringLiteral("SheetDialog"), QStringLiteral("SheetDialog")}));
    QVERIFY(chosen);
    QCOMPARE(chosen->ProductId, QStringLiteral("letter-3.5x2"));
    QVERIFY(chosen->CropMarks);
    QVERIFY(oq::test::ReadAll(pdf).startsWith("%PDF"));
    QVERIFY(!Parts(w).Edit().IsModified());
    QCOMPARE(Parts(w).Edit().UndoKind(), undoBefore);
    QCOMPARE(WriteCard(Parts(w).Card(), CardNames{}, 0), before);
    // The choice is kept in the preferences file beside the others.
    IniFile ini(OptionsFileName(f.Path(QStringLiteral("oqcards"))));
    QVERIFY(ini.Load().ok);
    QCOMPARE(ini.ReadText("Sheet", "Product"), QStringLiteral("letter-3.5x2"));
    QCOMPARE(ini.ReadInteger("Sheet", "Start", 0), 5);
    QVERIFY(f.Errors.empty());
}

void PrintSheetTest::windowCommandInFilerOffersTheGroup()
{
    FormFixture f;
    // Three cards in one group, filed as the filer files them.
    QStringList paths;
    const char *names[] = {"Cy Castro", "Ann Berg", "Bo Dahl"};
    for (int i = 0; i < 3; ++i) {
        CardModel card = MakeCard(names[i], ColorValue(0x101010 * (i + 4)));
        paths << f.Path(QStringLiteral("Cards/card%1.oqc").arg(i));
        QVERIFY(oq::test::WriteAll(paths.back(), WriteCard(card, CardNames{}, 0)));
    }
    QVERIFY(UseStore(f.Path(QString()), [&](FilerStore &store) {
                store.WriteGroupNames({"Team"});
                for (int i = 0; i < 3; ++i) {
                    const QByteArray first = QByteArray(names[i]).split(' ')[0],
                                     last = QByteArray(names[i]).split(' ')[1];
                    const int n = store.AppendCardReference({first, last, ""}, PathToStore(paths[i]));
                    store.SetGroupList(n, "Team");
                }
            }).ok);
    f.StoreOptions([](Options &o) { o.StartView = 1; });
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *list = Find<QListView>(w, "FilerGroup");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    QTRY_COMPARE(int(Parts(w).Filer().FilerFiles().size()), 3);
    QVERIFY(Find<QAction>(w, "PrintSheet1")->isEnabled());

    QStringList groupNames;
    f.DialogScript.push_back([&](QDialog &dialog) -> int {
        if (auto *sheet = qobject_cast<TSheetDialog *>(&dialog))
            for (const CardModel *card : sheet->Given().Group)
                groupNames << ToQString(card->Object(card->BaseIndex()).Caption);
        return mrCancel;
    });
    Find<QAction>(w, "PrintSheet1")->trigger();
    // In the grid's order.
    QStringList expected;
    for (const QString &file : Parts(w).Filer().FilerFiles())
        expected << QString::fromLatin1(names[paths.indexOf(QFileInfo(file).absoluteFilePath())]);
    QCOMPARE(groupNames, expected);
    QVERIFY(f.Errors.empty());

    // The whole group saved as a PDF is what "oqctool sheet" makes of the same files in the
    // grid's order: the cards read the same way.
    const QString savedPdf = f.Path(QStringLiteral("group.pdf"));
    ThePlatform().GetSaveFileName = [&](QWidget *, const QString &, const QString &, const QString &, const QString &) {
        return savedPdf;
    };
    f.DialogScript.push_back([&](QDialog &dialog) -> int {
        auto *sheet = qobject_cast<TSheetDialog *>(&dialog);
        if (!sheet)
            return mrCancel;
        SelectProduct(*sheet, "a4-85x55");
        sheet->WholeGroup->setChecked(true);
        sheet->PdfButton->click();
        return mrOk;
    });
    Find<QAction>(w, "PrintSheet1")->trigger();
    QStringList args{QStringLiteral("sheet"), QStringLiteral("--product"), QStringLiteral("a4-85x55")};
    for (const QString &file : Parts(w).Filer().FilerFiles())
        args << file;
    const QString toolPdf = f.Path(QStringLiteral("tool.pdf"));
    QCOMPARE(RunTool(args << toolPdf), 0);
    QVERIFY(SamePages(savedPdf, toolPdf));
}

// The dialog on the sample card, and a sheet of it with crop marks as pdftoppm shows the PDF.
void PrintSheetTest::screenshots()
{
    const QString dir = QStringLiteral(OQ_SCREENSHOT_DIR);
    QVERIFY(QDir().mkpath(dir));
    CardReadContext context;
    context.Measure = MeasureCaption;
    const CardFileLoad load = LoadCardFile(QStringLiteral(OQ_SAMPLES_DIR "/Cards/Lindqvist.oqc"), context);
    QCOMPARE(int(load.Outcome), int(CardFileOutcome::Loaded));
    SheetDialogInput in = InputFor(&load.Read.Card);
    TSheetDialog d(nullptr, in);
    SelectProduct(d, "a4-85x55");
    d.CropMarks->setChecked(true);
    d.Start->setValue(3);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QVERIFY(d.grab().save(dir + QStringLiteral("/sheet-dialog.png")));

    const QString pdf = dir + QStringLiteral("/sheet.pdf");
    ThePlatform().GetSaveFileName = [&](QWidget *, const QString &, const QString &, const QString &, const QString &) {
        return pdf;
    };
    d.Start->setValue(1);
    d.PdfButton->click();
    QVERIFY(d.Accepted());
    const QImage page = oq::test::PdfPage(pdf, 1, 100);
    QVERIFY(!page.isNull());
    QVERIFY(page.save(dir + QStringLiteral("/sheet-page.png")));
}

QTEST_MAIN(PrintSheetTest)
#include "test_PrintSheet.moc"
