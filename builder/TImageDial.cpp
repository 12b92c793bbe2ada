/*
 * Lets the user replace an image object's picture and edit its link on a working copy, Shown,
 * which becomes the accepted value only when OK goes through. A chosen file takes one of two
 * paths: a bitmap's bytes are kept as read, while another kind stays in Source and is rendered
 * into a bitmap again for each size asked for. The preview, the size note and the row of size
 * boxes are all redrawn from Shown. Prepare must run before each opening, because it clears the
 * last result and lets the link handlers start working. The card's size and colour have to be set
 * before a picture is loaded to have a say in it.
 */
#include "builder/TImageDial.h"
#include "platform/HelpTopic.h"
#include "platform/DialogButtons.h"

#include "builder/ObjectDialogParts.h"
#include "builder/EditSession.h"
#include "card/TextMetrics.h"
#include "pictures/Bitmap.h"
#include "pictures/DefaultImage.h"
#include "messages/AppMessages.h"
#include "platform/Platform.h"
#include "platform/ShortString.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cmath>

namespace oq {

using namespace dialog;

PicturePreview::PicturePreview(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("Image1"));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCursor(Qt::PointingHandCursor);
}

// A click counts when the left button is released inside the label, so dragging off the picture
// before letting go cancels it.
void PicturePreview::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
}

TImageDial::TImageDial(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImageDial"));
    setWindowTitle(tr("Image Object Properties"));
    setProperty("helpContext", HelpContext(HelpTopic::ImageDialog));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(326, 254);
    const QFont font = DialogFont();
    setFont(font);

    LoadBitBtn = Button(this, "LoadBitBtn", tr("L&oad Image"), QRect(106, 8, 113, 25));
    LoadBitBtn->setIcon(SmallGlyph([](QPainter &p) {
        // A picture: sky, a hill and the sun, in a frame.
        p.fillRect(QRect(1, 2, 14, 12), QColor(170, 210, 250));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 150, 60));
        p.drawEllipse(QRectF(-2, 8, 14, 10));
        p.setBrush(QColor(250, 200, 40));
        p.drawEllipse(QRectF(9.5, 3.5, 4, 4));
        p.setBrush(Qt::NoBrush);
        p.setPen(QColor(60, 60, 60));
        p.drawRect(QRectF(0.5, 1.5, 14.5, 12.5));
    }));
    // A longer caption (another language) widens the button about its middle.
    if (const int grow = LoadBitBtn->sizeHint().width() - LoadBitBtn->width(); grow > 0)
        LoadBitBtn->setGeometry(LoadBitBtn->geometry().adjusted(-(grow + 1) / 2, 0, grow / 2 + 1, 0));
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(8, 40, 305, 137);
    Image1 = new PicturePreview(Panel1);
    Image1->setGeometry(2, 2, 65, 65);
    // The preview starts with the placeholder picture of new image objects.
    Shown.Kind = ObjectKind::Image;
    // Image1 and the Panel1 around it must already exist here, since ShowPicture writes straight
    // into the label.
    Shown.SetPictureBytes(DefaultImageBitmap());
    ShowPicture();

    LinkLabel = Caption(this, "LinkLabel", tr("&Link:"), {17, 184}, Bold(font));
    LinkType = LinkTypeList(this, QRect(56, 184, 65, 21));
    LinkLabel->setBuddy(LinkType);
    Preface = PrefaceField(this, QRect(128, 184, 41, 21));
    Link = Edit(this, "Link", QRect(168, 184, 145, 21));
    Link->setMaxLength(ShortStringMax);

    const OkCancelHelp row = MakeOkCancelHelp(*this, {"OKBtn", tr("&OK"), QRect(81, 216, 75, 25)},
                                              {"CancelBtn", tr("&Cancel"), QRect(161, 216, 75, 25)},
                                              {"BitBtn1", tr("&Help"), QRect(240, 216, 75, 25)},
                                              [this] { emit HelpRequested(HelpContext(HelpTopic::ImageDialog)); });
    OKBtn = row.Ok;
    CancelBtn = row.Cancel;
    BitBtn1 = row.Help;

    // The size row is laid out where the link row stands at first, both near y = 184. They never
    // overlap on screen, because ShowPictureRow moves the link row and the buttons down before it
    // shows this one.
    SizeLabel = Caption(this, "SizeLabel", tr("&Size:"), {17, 186}, Bold(font));
    PictureWidth = new QSpinBox(this);
    PictureHeight = new QSpinBox(this);
    QLabel *times = Caption(this, "SizeTimes", QStringLiteral("×"), {122, 186}, font);
    SizeUnit = Caption(this, "SizeUnit", tr("pixels"), {198, 186}, font);
    int left = 56;
    // The first box covers 56 to 116 and the second starts at 56 + 76 = 132, which leaves room for
    // the times sign at 122 and the unit at 198.
    for (QSpinBox *box : {PictureWidth, PictureHeight}) {
        box->setObjectName(box == PictureWidth ? QStringLiteral("PictureWidth") : QStringLiteral("PictureHeight"));
        box->setRange(1, MaxPictureSide);
        // The picture is made again when the number is complete, not at every digit typed.
        box->setKeyboardTracking(false);
        box->setGeometry(left, 184, 61, 21);
        left += 76;
    }
    SizeLabel->setBuddy(PictureWidth);
    KeptNote = Caption(this, "KeptNote", QString(), {56, 208}, font);
    TransparencyNote =
        Caption(this, "TransparencyNote", tr("Transparent parts are filled with the card colour"), {17, 228}, font);
    // Every widget of the row has to be in this list: ShowPictureRow shows and hides only what it
    // finds here.
    PictureRow = {SizeLabel, PictureWidth, times, PictureHeight, SizeUnit, KeptNote, TransparencyNote};
    // PictureRowShown is already false, so this moves nothing. It only hides the row, whose
    // widgets would otherwise appear together with the dialog.
    ShowPictureRow(false);

    // Tabbing skips hidden widgets, so the size boxes can stay in the chain while their row is not
    // shown. Preface is left out because it takes focus by click alone.
    setTabOrder(LoadBitBtn, PictureWidth);
    setTabOrder(PictureWidth, PictureHeight);
    setTabOrder(PictureHeight, LinkType);
    setTabOrder(LinkType, Link);
    setTabOrder(Link, OKBtn);

    // The signals are connected last, so the values set while building, such as the range that
    // lifts the size boxes from 0 to 1, reach no handler.
    connect(LoadBitBtn, &QPushButton::clicked, this, &TImageDial::Image1Click);
    connect(Image1, &PicturePreview::Clicked, this, &TImageDial::Image1Click);
    // The flag tells which side the user changed; the other side is then worked out from it.
    connect(PictureWidth, &QSpinBox::valueChanged, this, [this] { PictureSizeChange(true); });
    connect(PictureHeight, &QSpinBox::valueChanged, this, [this] { PictureSizeChange(false); });
    connect(LinkType, &QComboBox::currentIndexChanged, this, &TImageDial::LinkTypeChange);
    connect(Link, &QLineEdit::textChanged, this, &TImageDial::LinkChange);
}

// Fills the dialog from an object. FieldsReady stays false until the end, so the link handlers
// cannot write half-filled fields back into Shown.
void TImageDial::Prepare(const CardObject &object, const QString &imagesFolder)
{
    FieldsReady = false;
    // Without this, a Cancel would leave the values of the previous opening to be read as
    // accepted.
    AcceptedValues.reset();
    ImagesFolder = imagesFolder;
    Shown = CardObject{};
    Shown.Kind = ObjectKind::Image;
    CopyObjectProperties(Shown, object);
    // The object carries only its finished bitmap. With no Source there is nothing to render
    // again, so PictureSizeChange does nothing until another picture is loaded.
    Source.reset();
    ShowPictureRow(false);
    ShowPicture();
    ShowLinkFields(LinkStep{LinkFields::Of(object)}, LinkType, Preface, Link);
    FieldsReady = true;
}

void TImageDial::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

void TImageDial::ShowPicture()
{
    // The preview takes the size the object shows; the panel clips what does not fit.
    const QImage &image = Shown.Image();
    // With no picture to show, the label goes blank but keeps an area of 65 x 65, so it can still
    // be clicked to load one.
    if (image.isNull()) {
        Image1->clear();
        Image1->resize(65, 65);
        return;
    }
    if (!Shown.IsStretched()) {
        Image1->setPixmap(QPixmap::fromImage(image));
        Image1->resize(image.size());
        return;
    }
    // A picture kept at more pixels is shown as the card shows it: scaled smoothly, with as many
    // of its pixels as the screen has.
    const QSize shown(Shown.Width, Shown.Height);
    const qreal ratio = devicePixelRatioF();
    // At a ratio of 1.5 an object of 200 x 100 is scaled to 300 x 150 real pixels, and the ratio
    // set on the pixmap makes it lie at 200 x 100 again. The proportions are ignored because Width
    // and Height already settle both sides.
    QPixmap pixmap = QPixmap::fromImage(image.scaled(shown * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    Image1->setPixmap(pixmap);
    Image1->resize(shown);
}

// The resolution grows with the pixels kept for each pixel shown: an image 800 wide shown at 200
// gives four times CardPixelsPerInch. A width of 0 counts as 1, which avoids a division by zero.
void TImageDial::ShowKeptNote()
{
    // The pixels kept per inch of the card as it prints (CardPixelsPerInch), and the size the
    // object prints at.
    const double ppi = CardPixelsPerInch * Shown.Image().width() / std::max(Shown.Width, 1);
    // Rounds to hundredths of an inch; the 'g' format then drops trailing zeros, so 2.50 reads
    // 2.5.
    const auto inches = [](std::int32_t pixels) {
        return QLocale().toString(std::round(pixels / CardPixelsPerInch * 100) / 100, 'g', 6);
    };
    KeptNote->setText(
        tr("kept at %1 ppi at %2 × %3 in").arg(std::lround(ppi)).arg(inches(Shown.Width), inches(Shown.Height)));
    KeptNote->adjustSize();
}

void TImageDial::LinkTypeChange()
{
    if (!FieldsReady)
        return;
    // The list has already changed when its signal arrives, so the row is read with the new type.
    // Shown.Tag still holds the old one and tells whether there was a link before.
    ApplyLinkStep(
        ChooseLinkType(ReadLinkFields(LinkType, Preface, Link), LinkType->currentIndex(), Shown.Tag != LinkNone));
}

void TImageDial::LinkChange()
{
    if (!FieldsReady)
        return;
    ApplyLinkStep(EditLinkAddress(ReadLinkFields(LinkType, Preface, Link)));
}

// Widgets and Shown are both set from the same step, so they agree. ShowLinkFields blocks the
// signals of the type and the address, which keeps this from calling itself through the handlers.
void TImageDial::ApplyLinkStep(const LinkStep &step)
{
    // A picture has no font: only the link follows.
    ShowLinkFields(step, LinkType, Preface, Link);
    Shown.Hint = step.Fields.Hint();
    Shown.Tag = step.Fields.Type;
}

void TImageDial::Image1Click()
{
    QString path =
        ThePlatform().GetOpenFileName(this, tr("Load a Bitmap Image"), ImagesFolder, QString(), PictureFileFilter());
    if (path.isEmpty())
        return;
    // A name typed without an extension means the bitmap of that name, as the file dialog's first
    // filter suggests; a file that really has no extension is still refused below.
    if (QFileInfo(path).suffix().isEmpty() && !QFileInfo::exists(path))
        path += QStringLiteral(".bmp");
    // The result is not needed here: a failed load has left the preview as it was.
    LoadPictureFile(path);
}

// Returns true once the picture is in the preview. On each failure Shown and Source are as they
// were before the call.
bool TImageDial::LoadPictureFile(const QString &path)
{
    const PictureFormat format = PictureFormatForName(path);
    if (format == PictureFormat::None) {
        // The message's own words speak of bitmaps only; the file and the kinds that do load are
        // said beneath it.
        if (auto message = ComposeAppMessage(17, {})) {
            message->Detail = QDir::toNativeSeparators(path) + QStringLiteral("\n\n") +
                tr("Pictures load from Windows bitmap (BMP), PNG, JPEG, GIF, WebP and SVG files.");
            ThePlatform().MessageBox(this, *message);
        }
        return false;
    }
    const QString shownPath = QDir::toNativeSeparators(path);
    const PictureRead read = ReadPictureFile(path);
    if (!read.Ok) {
        const QString text = format == PictureFormat::Bitmap ? tr("Cannot load the bitmap %1: %2.")
                                                             : tr("Cannot load the picture %1: %2.");
        ThePlatform().ErrorBox(this, text.arg(shownPath, read.Reason));
        return false;
    }
    // Decoding is tried on a copy, so a broken bitmap never replaces the picture in Shown.
    if (read.Source.KeptAsIs()) {
        // A bitmap's bytes are kept as they were read: the card saves them unchanged. The
        // picture is decoded once, here: the preview shows that decoding and the object shares it.
        CardObject loaded = Shown;
        loaded.SetPictureBytes(read.Source.Bytes);
        loaded.ShowPictureAt(0, 0); // a bitmap is shown at its own size
        if (loaded.Image().isNull()) {
            ThePlatform().ErrorBox(this,
                                   tr("Cannot load the bitmap %1: it is not a valid bitmap image.").arg(shownPath));
            return false;
        }
        // A bitmap has no other size to be made at, so the source of an earlier picture is dropped
        // and the size row goes with it.
        Source.reset();
        ShowPictureRow(false);
        Shown = loaded;
        ShowPicture();
        return true;
    }
    // RenderSource reads the member, so the new source goes in before the attempt. The old one is
    // put back on failure, which keeps the size boxes working for the picture still shown.
    const std::optional<PictureSource> before = Source;
    Source = read.Source;
    const QSize offered = OfferedPictureSize(read.Source.NaturalSize, SurfaceSize);
    if (!RenderSource(offered)) {
        ThePlatform().ErrorBox(this, tr("Cannot load the picture %1: %2.").arg(shownPath, LastRenderProblem));
        Source = before;
        return false;
    }
    {
        // Unblocked, the first setValue would run PictureSizeChange and render the picture again
        // while the second box still held an old number.
        const QSignalBlocker quietWidth(PictureWidth), quietHeight(PictureHeight);
        PictureWidth->setValue(offered.width());
        PictureHeight->setValue(offered.height());
    }
    // Must be set before ShowPictureRow, which reads it to decide whether the note appears.
    TransparencyNote->setProperty("needed", read.Source.HasTransparency);
    ShowPictureRow(true);
    return true;
}

// Only stores the values. A picture already made keeps its size and fill colour until it is
// rendered again.
void TImageDial::SetCardSurface(QSize size, ColorValue color)
{
    SurfaceSize = size;
    SurfaceColor = color;
}

// Source must be set. Shown changes only after the picture was made; a failure leaves just its
// reason in LastRenderProblem for the caller to report.
bool TImageDial::RenderSource(QSize size)
{
    const PictureBitmap made = MakeCardPicture(*Source, size, ToQColor(SurfaceColor));
    if (!made.Ok) {
        LastRenderProblem = made.Reason;
        return false;
    }
    Shown.SetPictureBytes(made.BitmapFile);
    Shown.ShowPictureAt(made.Shown.width(), made.Shown.height());
    ShowPicture();
    ShowKeptNote();
    return true;
}

void TImageDial::PictureSizeChange(bool widthChanged)
{
    if (!Source)
        return;
    // Taken before RenderSource overwrites Shown, so that a failed size can be undone in the
    // boxes.
    const QSize before(Shown.Width, Shown.Height);
    QSize size(PictureWidth->value(), PictureHeight->value());
    // One side follows the other: the picture keeps its proportions.
    if (widthChanged)
        size.setHeight(ProportionalSide(Source->NaturalSize, size.width(), true));
    else
        size.setWidth(ProportionalSide(Source->NaturalSize, size.height(), false));
    const bool made = RenderSource(size);
    if (!made)
        ThePlatform().ErrorBox(this, tr("Cannot make the picture at that size: %1.").arg(LastRenderProblem));
    // With a natural size of 800 x 600, a width of 200 brings the height to 150. After a failure
    // both boxes return to the size still shown. The signals are blocked because correcting one
    // box would otherwise start this method again for the other side.
    const QSize shown = made ? size : before;
    const QSignalBlocker quietWidth(PictureWidth), quietHeight(PictureHeight);
    PictureWidth->setValue(shown.width());
    PictureHeight->setValue(shown.height());
}

void TImageDial::ShowPictureRow(bool shown)
{
    // The row takes room below the preview; the link and the buttons move down by it.
    constexpr int RowHeight = 70;
    const int offset = shown ? RowHeight : 0;
    // The moves are relative, so they happen only on a real change; a second call with the same
    // value would push the widgets another 70 pixels. Showing takes the link from 184 to 254,
    // hiding brings it back.
    if (PictureRowShown != shown) {
        const int step = shown ? RowHeight : -RowHeight;
        for (QWidget *w : {static_cast<QWidget *>(LinkLabel), static_cast<QWidget *>(LinkType),
                           static_cast<QWidget *>(Preface), static_cast<QWidget *>(Link), static_cast<QWidget *>(OKBtn),
                           static_cast<QWidget *>(CancelBtn), static_cast<QWidget *>(BitBtn1)})
            w->move(w->x(), w->y() + step);
        PictureRowShown = shown;
    }
    // Runs even when the row was already shown, since the next picture loaded may differ in
    // whether it needs the transparency note.
    for (QWidget *w : PictureRow)
        w->setVisible(shown && (w != TransparencyNote || TransparencyNote->property("needed").toBool()));
    setFixedSize(326, 254 + offset);
}

// OK, Cancel and the close box all end here. Returning before the base call keeps the dialog open,
// as when the link is refused.
void TImageDial::done(int result)
{
    if (result == QDialog::Accepted) {
        if (RefuseUnrepresentable(this, Link, QT_TRANSLATE_NOOP("CardTextFields", "Link")))
            return;
        // A link type without an address is no link.
        if (Shown.Tag != LinkNone && Link->text().isEmpty())
            LinkType->setCurrentIndex(LinkNone);
        // Copied only after the link type may have been reset: that change runs LinkTypeChange at
        // once, which brings Shown up to date.
        AcceptedValues = Shown;
    }
    QDialog::done(result);
}

} // namespace oq
