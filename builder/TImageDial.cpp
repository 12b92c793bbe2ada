#include "builder/TImageDial.h"
#include "platform/HelpTopic.h"
#include "platform/DialogButtons.h"

#include "builder/ObjectDialogParts.h"
#include "builder/EditSession.h"
#include "card/Bitmap.h"
#include "card/DefaultImage.h"
#include "messages/AppMessages.h"
#include "platform/Platform.h"
#include "platform/ShortString.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

namespace oq {

using namespace dialog;

PicturePreview::PicturePreview(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("Image1"));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCursor(Qt::PointingHandCursor);
}

void PicturePreview::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
}

TImageDial::TImageDial(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImageDial"));
    setWindowTitle(QStringLiteral("Image Object Properties"));
    setProperty("helpContext", HelpContext(HelpTopic::ImageDialog));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(326, 254);
    const QFont font = DialogFont();
    setFont(font);

    LoadBitBtn = Button(this, "LoadBitBtn", QStringLiteral("L&oad Image"), QRect(106, 8, 113, 25));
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
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(8, 40, 305, 137);
    Image1 = new PicturePreview(Panel1);
    Image1->setGeometry(2, 2, 65, 65);
    // The preview starts with the placeholder picture of new image objects.
    Shown.Kind = ObjectKind::Image;
    Shown.SetPictureBytes(DefaultImageBitmap());
    ShowPicture();

    LinkLabel = Caption(this, "LinkLabel", QStringLiteral("&Link:"), {17, 184}, Bold(font));
    LinkType = LinkTypeList(this, QRect(56, 184, 65, 21));
    LinkLabel->setBuddy(LinkType);
    Preface = PrefaceField(this, QRect(128, 184, 41, 21));
    Link = Edit(this, "Link", QRect(168, 184, 145, 21));
    Link->setMaxLength(ShortStringMax);

    const OkCancelHelp row = MakeOkCancelHelp(*this, {"OKBtn", QStringLiteral("&OK"), QRect(81, 216, 75, 25)},
                                              {"CancelBtn", QStringLiteral("&Cancel"), QRect(161, 216, 75, 25)},
                                              {"BitBtn1", QStringLiteral("&Help"), QRect(240, 216, 75, 25)},
                                              [this] { emit HelpRequested(HelpContext(HelpTopic::ImageDialog)); });
    OKBtn = row.Ok;
    CancelBtn = row.Cancel;
    BitBtn1 = row.Help;

    setTabOrder(LoadBitBtn, LinkType);
    setTabOrder(LinkType, Link);
    setTabOrder(Link, OKBtn);

    connect(LoadBitBtn, &QPushButton::clicked, this, &TImageDial::Image1Click);
    connect(Image1, &PicturePreview::Clicked, this, &TImageDial::Image1Click);
    connect(LinkType, &QComboBox::currentIndexChanged, this, &TImageDial::LinkTypeChange);
    connect(Link, &QLineEdit::textChanged, this, &TImageDial::LinkChange);
}

void TImageDial::Prepare(const CardObject &object, const QString &imagesFolder)
{
    FieldsReady = false;
    AcceptedValues.reset();
    ImagesFolder = imagesFolder;
    Shown = CardObject{};
    Shown.Kind = ObjectKind::Image;
    CopyObjectProperties(Shown, object);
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
    // The preview takes the picture's size; the panel clips what does not fit.
    const QImage &image = Shown.Image();
    if (image.isNull()) {
        Image1->clear();
        Image1->resize(65, 65);
        return;
    }
    Image1->setPixmap(QPixmap::fromImage(image));
    Image1->resize(image.size());
}

void TImageDial::LinkTypeChange()
{
    if (!FieldsReady)
        return;
    ApplyLinkStep(ChooseLinkType(ReadLinkFields(LinkType, Preface, Link), LinkType->currentIndex(),
                                 Shown.Tag != LinkNone));
}

void TImageDial::LinkChange()
{
    if (!FieldsReady)
        return;
    ApplyLinkStep(EditLinkAddress(ReadLinkFields(LinkType, Preface, Link)));
}

void TImageDial::ApplyLinkStep(const LinkStep &step)
{
    // A picture has no font: only the link follows.
    ShowLinkFields(step, LinkType, Preface, Link);
    Shown.Hint = step.Fields.Hint();
    Shown.Tag = step.Fields.Type;
}

void TImageDial::Image1Click()
{
    QString path = ThePlatform().GetOpenFileName(this, QStringLiteral("Load a Bitmap Image"), ImagesFolder,
                                                 QString(), QStringLiteral("Bitmap files (*.BMP)"));
    if (path.isEmpty())
        return;
    // A name typed without an extension means the bitmap of that name, as the file dialog's
    // filter suggests; a file that really has no extension is still refused below.
    if (QFileInfo(path).suffix().isEmpty() && !QFileInfo::exists(path))
        path += QStringLiteral(".bmp");
    if (QFileInfo(path).suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) != 0) {
        if (const auto message = ComposeAppMessage(17, {}))
            ThePlatform().MessageBox(this, *message);
        return;
    }
    // The file's bytes are kept as they were read: the card saves them unchanged.
    const QString shownPath = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ThePlatform().ErrorBox(this, QStringLiteral("Cannot open file %1: %2").arg(shownPath, file.errorString()));
        return;
    }
    if (file.size() > MaxBitmapFileBytes) {
        ThePlatform().ErrorBox(this, QStringLiteral("Cannot load the bitmap %1: it is larger than a card's picture may be.")
                                         .arg(shownPath));
        return;
    }
    const QByteArray bytes = file.readAll();
    // The picture is decoded once, here: the preview shows that decoding and the object shares it.
    CardObject loaded = Shown;
    const BitmapCheck check = CheckBitmap(bytes);
    if (check.Ok())
        loaded.SetPictureBytes(bytes);
    if (!check.Ok() || loaded.Image().isNull()) {
        QString reason = check.Problem == BitmapProblem::TooLarge
                             ? QStringLiteral("the picture is larger than a card's picture may be")
                             : QStringLiteral("it is not a valid bitmap image");
        if (!check.Reason.isEmpty())
            reason += QStringLiteral(" (%1)").arg(QString::fromLatin1(check.Reason));
        ThePlatform().ErrorBox(this, QStringLiteral("Cannot load the bitmap %1: %2.").arg(shownPath, reason));
        return;
    }
    Shown = loaded;
    ShowPicture();
}

void TImageDial::done(int result)
{
    if (result == QDialog::Accepted) {
        if (RefuseUnrepresentable(this, Link, "Link"))
            return;
        // A link type without an address is no link.
        if (Shown.Tag != LinkNone && Link->text().isEmpty())
            LinkType->setCurrentIndex(LinkNone);
        AcceptedValues = Shown;
    }
    QDialog::done(result);
}

} // namespace oq
