// Pictures from outside in the real window: the image dialog converting a PNG logo, files
// dropped on the card and on the window, a picture pasted from the system clipboard, and a QR
// code inserted from its dialog. Screenshots of the dialog and of a card with a code are written
// into the build tree.
#include "app/TOQCForm.h"
#include "builder/TImageDial.h"
#include "builder/TQrDialog.h"
#include "pictures/Bitmap.h"
#include "card/CardFile.h"
#include "pictures/DefaultImage.h"
#include "../support/FormAccess.h"
#include "../support/FormFixture.h"

#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace oq;
using oq::test::FormFixture;

namespace {

// True only when the file opens and takes the whole array, so a short write counts as failure. An
// empty array passes, since 0 bytes written equals size 0, and the empty.png case relies on that.
// The folder must already exist, because QFile does not make one. The file is closed when the
// local goes out of scope, so it is complete on disk by the time a caller uses its path.
bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A logo on a transparent ground, as people have them: a round badge and a bar.
QImage Logo(QSize size)
{
    QImage logo(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the transparent fill has to come before the
    // painting.
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 90, 170));
    // All measures are fractions of the size, so probe points can be worked out after scaling. At
    // 240 x 90 the badge starts at 12, 9 and is 72 across, while the bar begins at x = 108.
    p.drawEllipse(QRectF(size.width() * 0.05, size.height() * 0.1, size.height() * 0.8, size.height() * 0.8));
    p.setBrush(QColor(230, 120, 20, 200));
    p.drawRoundedRect(QRectF(size.width() * 0.45, size.height() * 0.35, size.width() * 0.5, size.height() * 0.3), 8, 8);
    return logo;
}

// Returns a whole BMP file in memory, so a test can write it to disk and later compare it byte for
// byte with what the card stored.
QByteArray Bmp(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// What a file manager hands over: the files as URLs, dropped at a point of the card.
void DropOnCard(TOQCForm *w, const QStringList &files, QPoint cardPos)
{
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString &f : files)
        urls.append(QUrl::fromLocalFile(f));
    mime.setUrls(urls);
    // The caller gives a point in CardPanel's coordinates, but the events go to the window itself,
    // so the point is mapped to the window first. A negative coordinate lands beside the card.
    const QPointF at = Find<QWidget>(w, "CardPanel")->mapTo(w, cardPos);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The events are sent in the order of a real drag: enter, move, drop. sendEvent returns only
    // after handling, so the mime data can live on the stack; the events do not own it.
    QCoreApplication::sendEvent(w, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &drop);
}

std::vector<int> OnCard(TOQCForm *w)
{
    return Parts(w).Card().LayerOrder(PanelId::Card);
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void theImageDialogConvertsALogo();
    void theImageDialogRefusesAMislabelledPicture();
    void aLogoIsSavedAtThreeTimesItsObject();
    void droppedPicturesBecomeObjects();
    void aDroppedCardOpens();
    void aPictureIsPasted();
    void aQrCodeIsInserted();
};

void PicturesTest::theImageDialogConvertsALogo()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).EditCard().Color = 0x00E8F4FF; // a warm white card
    Parts(w).CreateImage(10, 10, PanelId::Card, DefaultImageBitmap());
    const QString png = f.Path(QStringLiteral("Images/logo.png"));
    QVERIFY(Logo(QSize(800, 300)).save(png, "PNG"));
    const QString bmp = f.Path(QStringLiteral("Images/plain.bmp"));
    const QByteArray bmpBytes = Bmp(QSize(30, 20), Qt::darkGreen);
    QVERIFY(WriteBytes(bmp, bmpBytes));
    f.FileAnswers = {png};
    bool checked = false;
    f.DialogScript.push_back([&](QDialog &dialog) {
        auto &d = static_cast<TImageDial &>(dialog);
        d.show();
        d.LoadBitBtn->click();
        // Larger than the card (394 x 225): offered at the card's width, proportions kept.
        [&] {
            QCOMPARE(d.PictureWidth->value(), 394);
            QCOMPARE(d.PictureHeight->value(), 148);
            QCOMPARE(d.Image1->size(), QSize(394, 148));
            QVERIFY(d.PictureWidth->isVisible() && d.TransparencyNote->isVisible());
            QCOMPARE(d.TransparencyNote->text(), QStringLiteral("Transparent parts are filled with the card colour"));
            QCOMPARE(d.size(), QSize(326, 324));
            QCOMPARE(d.OKBtn->geometry(), QRect(81, 286, 75, 25));
            // The logo has twice the pixels of the card's width: that many are kept.
            QCOMPARE(d.Preview().Image().size(), QSize(799, 300));
            QCOMPARE(d.KeptNote->text(), QStringLiteral("kept at 228 ppi at 3.5 × 1.31 in"));
            QVERIFY(d.grab().save(QStringLiteral(OQ_SCREENSHOT_DIR "/dialog-image-png.png")));
            // Another width: the height follows, the picture is made again at that size.
            d.PictureWidth->setValue(240);
            QCOMPARE(d.PictureHeight->value(), 90);
            QCOMPARE(d.Image1->size(), QSize(240, 90));
            QCOMPARE(d.Preview().Image().size(), QSize(720, 270));
            QCOMPARE(d.KeptNote->text(), QStringLiteral("kept at 338 ppi at 2.13 × 0.8 in"));
            checked = true;
        }();
        d.OKBtn->click();
        return int(mrOk);
    });
    Parts(w).SetShapes(base);
    QTest::keyClick(w, Qt::Key_F2);
    QVERIFY(checked);
    const CardObject &o = Parts(w).Card().Object(base);
    QCOMPARE(QSize(o.Width, o.Height), QSize(240, 90));
    QVERIFY(CheckBitmap(o.Picture).Ok());
    QVERIFY(o.IsStretched());
    QCOMPARE(o.Image().size(), QSize(720, 270));
    // The transparent corner shows the card colour; the badge its own.
    const QImage shown = o.Image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.pixel(2, 2), qRgb(0xFF, 0xF4, 0xE8));
    QCOMPARE(shown.pixel((12 + 34) * 3, 45 * 3), qRgb(20, 90, 170));
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::ImageProperties);

    // A bitmap loaded after it: kept as it is, and the dialog is its own size again.
    f.FileAnswers = {png, bmp};
    f.DialogScript.push_back([&](QDialog &dialog) {
        auto &d = static_cast<TImageDial &>(dialog);
        d.LoadBitBtn->click();
        d.LoadBitBtn->click();
        checked = d.size() == QSize(326, 254) && !d.PictureWidth->isVisibleTo(&d) && d.OKBtn->y() == 216;
        d.OKBtn->click();
        return int(mrOk);
    });
    QTest::keyClick(w, Qt::Key_F2);
    QVERIFY(checked);
    QCOMPARE(Parts(w).Card().Object(base).Picture, bmpBytes);
    // The bitmap is shown at its own size: the object no longer scales a picture.
    const CardObject &plain = Parts(w).Card().Object(base);
    QVERIFY(!plain.IsStretched() && plain.AutoSize);
    QCOMPARE(QSize(plain.Width, plain.Height), QSize(30, 20));
}

void PicturesTest::aLogoIsSavedAtThreeTimesItsObject()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateImage(10, 10, PanelId::Card, DefaultImageBitmap());
    const QString png = f.Path(QStringLiteral("Images/logo.png"));
    QVERIFY(Logo(QSize(1200, 800)).save(png, "PNG"));
    f.FileAnswers = {png};
    f.DialogScript.push_back([&](QDialog &dialog) {
        auto &d = static_cast<TImageDial &>(dialog);
        d.LoadBitBtn->click();
        d.PictureWidth->setValue(200);
        d.OKBtn->click();
        return int(mrOk);
    });
    Parts(w).SetShapes(base);
    QTest::keyClick(w, Qt::Key_F2);
    const CardObject &o = Parts(w).Card().Object(base);
    QCOMPARE(QSize(o.Width, o.Height), QSize(200, 133));

    // Written as a save writes it, and read back.
    const CardReadResult back = ReadCard(WriteCard(Parts(w).Card(), CardNames{}, 0), CardReadContext{});
    QVERIFY(back.Ok);
    const CardObject &read = back.Card.Object(back.Card.BaseIndex());
    QCOMPARE(QSize(read.Width, read.Height), QSize(200, 133));
    QCOMPARE(read.Image().size(), QSize(600, 399));
    QCOMPARE(read.Picture, o.Picture);
}

void PicturesTest::theImageDialogRefusesAMislabelledPicture()
{
    FormFixture f;
    TImageDial d;
    CardObject o;
    o.Kind = ObjectKind::Image;
    o.SetPictureBytes(DefaultImageBitmap());
    d.Prepare(o, f.Path(QStringLiteral("Images")));
    const struct {
        const char *Name;
        QByteArray Bytes;
        const char *Why;
    } cases[] = {
        {"photo.jpg",
         [] {
             QByteArray b;
             QBuffer buffer(&b);
             buffer.open(QIODevice::WriteOnly);
             Logo(QSize(40, 20)).save(&buffer, "PNG");
             return b;
         }(),
         "holds a PNG picture, not the JPEG its name says"},
        {"drawing.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><image href=\"/etc/hostname\"/></svg>",
         "refers to an outside file"},
        {"empty.png", QByteArray(), "it is not a PNG picture"},
    };
    for (const auto &c : cases) {
        const QString path = f.Path(QStringLiteral("Images/") + QLatin1String(c.Name));
        QVERIFY(WriteBytes(path, c.Bytes));
        f.Errors.clear();
        f.FileAnswers = {path};
        d.LoadBitBtn->click();
        QCOMPARE(int(f.Errors.size()), 1);
        QVERIFY2(f.Errors[0].contains(QDir::toNativeSeparators(path)) && f.Errors[0].contains(QLatin1String(c.Why)),
                 qPrintable(f.Errors[0]));
        QCOMPARE(d.Preview().Picture, DefaultImageBitmap());
        QVERIFY(!d.PictureWidth->isVisibleTo(&d));
    }
    QVERIFY(f.Messages.empty());
}

void PicturesTest::droppedPicturesBecomeObjects()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const QString png = f.Path(QStringLiteral("logo.png"));
    QVERIFY(Logo(QSize(60, 30)).save(png, "PNG"));
    const QString bmp1 = f.Path(QStringLiteral("one.bmp")), bmp2 = f.Path(QStringLiteral("two.BMP"));
    const QByteArray bytes1 = Bmp(QSize(20, 10), Qt::red), bytes2 = Bmp(QSize(25, 15), Qt::blue);
    QVERIFY(WriteBytes(bmp1, bytes1) && WriteBytes(bmp2, bytes2));
    const QString notes = f.Path(QStringLiteral("notes.txt"));
    QVERIFY(WriteBytes(notes, "words"));

    DropOnCard(w, {png, notes, bmp1, bmp2}, QPoint(50, 60));
    const std::vector<int> objects = OnCard(w);
    QCOMPARE(int(objects.size()), 3);
    const QRect expected[] = {QRect(50, 60, 60, 30), QRect(58, 68, 20, 10), QRect(66, 76, 25, 15)};
    for (int i = 0; i < 3; ++i) {
        const CardObject &o = Parts(w).Card().Object(objects[size_t(i)]);
        QCOMPARE(QRect(o.Left, o.Top, o.Width, o.Height), expected[i]);
        QVERIFY(o.IsImage());
    }
    QCOMPARE(Parts(w).Card().Object(objects[1]).Picture, bytes1);
    QCOMPARE(Parts(w).Card().Object(objects[2]).Picture, bytes2);
    QVERIFY(Parts(w).Edit().IsModified());
    QCOMPARE(Parts(w).Edit().SelectedObject(), objects[2]);
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(OnCard(w), (std::vector<int>{objects[0], objects[1]}));

    // A photo dropped in the middle of the card: smaller, so that it ends at the card's edge.
    const QString photo = f.Path(QStringLiteral("photo.png"));
    QVERIFY(Logo(QSize(640, 480)).save(photo, "PNG"));
    DropOnCard(w, {photo}, QPoint(150, 80));
    QCOMPARE(int(OnCard(w).size()), 3);
    const CardObject &dropped = Parts(w).Card().Object(OnCard(w).back());
    QCOMPARE(QRect(dropped.Left, dropped.Top, dropped.Width, dropped.Height), QRect(150, 80, 193, 145));

    // Outside the card, or in Filer mode, a picture makes nothing.
    DropOnCard(w, {bmp1}, QPoint(-30, 10));
    QCOMPARE(int(OnCard(w).size()), 3);
    QVERIFY(f.Errors.empty() && f.Messages.empty());

    // A full card: the limit's notice, once.
    while (!Parts(w).Card().IsFull())
        Parts(w).CreateImage(0, 0, PanelId::Card, bytes1);
    DropOnCard(w, {bmp1, bmp2}, QPoint(10, 10));
    QCOMPARE(int(f.Messages.size()), 1);
    QCOMPARE(f.Messages[0].Number, 13);
}

void PicturesTest::aDroppedCardOpens()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    CardModel other;
    other.Color = 0x0000C0FF;
    other.CreateImage(30, 40, PanelId::Card, DefaultImageBitmap());
    const QString card = f.Path(QStringLiteral("Cards/other.oqc"));
    QVERIFY(WriteBytes(card, WriteCard(other, CardNames{}, 0)));
    Parts(w).CreateLabel(5, 5, PanelId::Card, "changed");
    // Marks the card as changed, so that opening another one has to ask first.
    Parts(w).Modified(true, Undoable::Created);
    // Cancel at message 1 keeps the card; No opens the dropped one.
    f.Answers = {mrCancel, mrNo};
    DropOnCard(w, {card}, QPoint(100, 100));
    QCOMPARE(int(f.Messages.size()), 1);
    QCOMPARE(f.Messages[0].Number, 1);
    QVERIFY(Parts(w).Card().CardFileName != card);
    DropOnCard(w, {card}, QPoint(100, 100));
    QCOMPARE(int(f.Messages.size()), 2);
    QCOMPARE(QDir::cleanPath(Parts(w).Card().CardFileName), QDir::cleanPath(card));
    QCOMPARE(Parts(w).Card().Color, ColorValue(0x0000C0FF));
    // The one object is the picture from the dropped card; the label made above went with the old
    // card.
    QCOMPARE(int(OnCard(w).size()), 1);
    QVERIFY(!Parts(w).Edit().IsModified());
}

void PicturesTest::aPictureIsPasted()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QAction *paste = Find<QAction>(w, "PastePicture1");
    QGuiApplication::clipboard()->setText(QStringLiteral("no picture"));
    QTRY_VERIFY(!paste->isEnabled());
    QGuiApplication::clipboard()->setImage(Logo(QSize(1000, 500)));
    QTRY_VERIFY(paste->isEnabled());
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    const std::vector<int> objects = OnCard(w);
    QCOMPARE(int(objects.size()), 1);
    const CardObject &o = Parts(w).Card().Object(objects[0]);
    // Larger than the card: made to fit it from the card's top-left + 8, 8.
    QCOMPARE(QRect(o.Left, o.Top, o.Width, o.Height), QRect(8, 8, 386, 193));
    QCOMPARE(o.Image().pixel(1, 1) & 0xffffff, 0xffffffu); // the white card under the transparency
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::Created);
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(OnCard(w).empty());

    // A photo twice: each inside the card, the second beside the first instead of on it.
    QGuiApplication::clipboard()->setImage(Logo(QSize(640, 480)));
    QTRY_VERIFY(paste->isEnabled());
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    const std::vector<int> photos = OnCard(w);
    QCOMPARE(int(photos.size()), 2);
    const QRect expected[] = {QRect(8, 8, 289, 217), QRect(16, 16, 279, 209)};
    // Each keeps the photo's pixels it shows at less than a third of them.
    const QSize kept[] = {QSize(639, 480), QSize(640, 479)};
    for (int i = 0; i < 2; ++i) {
        const CardObject &photo = Parts(w).Card().Object(photos[size_t(i)]);
        QCOMPARE(QRect(photo.Left, photo.Top, photo.Width, photo.Height), expected[i]);
        QCOMPARE(photo.Image().size(), kept[i]);
    }
}

void PicturesTest::aQrCodeIsInserted()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateLabel(150, 150, PanelId::Card, "www.example.org");
    Parts(w).EditCard().Object(base).Tag = LinkWWW;
    Parts(w).EditCard().Object(base).Hint = "http://www.example.org";
    Parts(w).SetShapes(base);

    // The selected object's link is offered first; a text too long keeps the dialog open.
    bool checked = false;
    f.DialogScript.push_back([&](QDialog &dialog) {
        auto &d = static_cast<TQrDialog &>(dialog);
        [&] {
            QVERIFY(d.LinkChoice->isEnabled() && d.LinkChoice->isChecked());
            QCOMPARE(d.CodeText->toPlainText(), QStringLiteral("http://www.example.org"));
            QVERIFY(d.CodeText->isReadOnly());
            QCOMPARE(d.ModuleSize->value(), 3);
            QCOMPARE(d.Level->currentIndex(), int(QrLevel::M));
            d.TextChoice->setChecked(true);
            d.CodeText->setPlainText(QString(3000, QLatin1Char('x')));
            d.Level->setCurrentIndex(int(QrLevel::H));
            d.OKBtn->click();
            QCOMPARE(int(f.Errors.size()), 1);
            QVERIFY2(f.Errors[0].contains(QLatin1String("at most 1273")), qPrintable(f.Errors[0]));
            QVERIFY(!d.Accepted());
            d.LinkChoice->setChecked(true);
            d.ModuleSize->setValue(4);
            checked = true;
        }();
        d.OKBtn->click();
        return d.result() == QDialog::Accepted ? int(mrOk) : int(mrCancel);
    });
    Find<QAction>(w, "InsertQrCode1")->trigger();
    QVERIFY(checked);
    std::vector<int> objects = OnCard(w);
    QCOMPARE(int(objects.size()), 2);
    const CardObject &code = Parts(w).Card().Object(objects[1]);
    QVERIFY(code.IsImage());
    QCOMPARE(std::uint8_t(code.Picture[28]), 1);
    // The code of the link at the level and module size chosen, quiet zone included.
    const QrPicture expected = MakeQrCode(QStringLiteral("http://www.example.org"), QrLevel::H, 4);
    QCOMPARE(code.Picture, KeptQrCode(expected).BitmapFile);
    QCOMPARE(code.Image().size(), expected.Image.size() * 3);
    const int side = (expected.Modules + 2 * QrQuietModules) * 4;
    QCOMPARE(QRect(code.Left, code.Top, code.Width, code.Height), QRect(8, 8, side, side));
    QVERIFY(w->grab().save(QStringLiteral(OQ_SCREENSHOT_DIR "/card-qr-code.png")));
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::Created);

    // Without a selection the card's contact is offered, from the card's filing names.
    Parts(w).ClearShapes();
    oq::test::SetCardNames(w, CardNames{"Ann", "Smith", ""});
    f.DialogScript.push_back([&](QDialog &dialog) {
        auto &d = static_cast<TQrDialog &>(dialog);
        checked = !d.LinkChoice->isEnabled() && d.ContactChoice->isChecked() &&
            d.CodeText->toPlainText().contains(QLatin1String("N:Smith;Ann;;;")) &&
            d.CodeText->toPlainText().contains(QLatin1String("URL:http://www.example.org")) &&
            d.ModuleSize->value() == 4 && d.Level->currentIndex() == int(QrLevel::H);
        d.grab().save(QStringLiteral(OQ_SCREENSHOT_DIR "/dialog-qr-code.png"));
        d.CancelBtn->click();
        return int(mrCancel);
    });
    Find<QAction>(w, "InsertQrCode1")->trigger();
    QVERIFY(checked);
    QCOMPARE(int(OnCard(w).size()), 2);

    // A second and a third code: each steps off the one before instead of hiding it.
    for (const QPoint at : {QPoint(16, 16), QPoint(24, 24)}) {
        f.DialogScript.push_back([&](QDialog &dialog) {
            auto &d = static_cast<TQrDialog &>(dialog);
            d.OKBtn->click();
            return d.result() == QDialog::Accepted ? int(mrOk) : int(mrCancel);
        });
        Find<QAction>(w, "InsertQrCode1")->trigger();
        objects = OnCard(w);
        const CardObject &next = Parts(w).Card().Object(objects.back());
        QCOMPARE(QPoint(next.Left, next.Top), at);
    }
    QCOMPARE(int(objects.size()), 4);
}

// Supplies main() with the application object the widgets need. The moc output is included after
// it because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(PicturesTest)
#include "test_Pictures.moc"
