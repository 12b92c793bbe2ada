// Pictures from outside the program: files dropped on the card or the window, a picture on the
// system clipboard, and QR codes. Each makes new image objects through the editing session, so
// the object limit and undo are those of the image tool.
#include "app/TOQCForm.h"

#include "app/TOQCFormParts.h"
#include "builder/NewObjectPlace.h"
#include "builder/TQrDialog.h"
#include "card/CardFile.h"
#include "card/CardPanelWidget.h"
#include "card/LinkTarget.h"
#include "card/TextMetrics.h"
#include "pictures/PictureImport.h"
#include "pictures/QrCode.h"
#include "contacts/CardAsContact.h"
#include "platform/Platform.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

namespace oq {

namespace {

// Where the first new object of a paste or a QR code goes: the card's top-left corner + 8, 8.
constexpr QPoint NewPicturePlace(8, 8);
// Several dropped pictures step this far right and down from the drop point, one after another.
constexpr int DropStep = NewObjectStep;

bool IsCardFileName(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("oqc"), Qt::CaseInsensitive) == 0;
}

QStringList LocalFiles(const QMimeData *mime)
{
    QStringList files;
    if (!mime || !mime->hasUrls())
        return files;
    for (const QUrl &url : mime->urls())
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    return files;
}

} // namespace

void TOQCForm::SetupPictureActions()
{
    // Not registered as components: the card objects' indices follow the specified components.
    auto action = [this](const char *name, const QString &caption, const QKeySequence &shortcut = {}) {
        auto *a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(shortcut);
        return a;
    };
    PastePicture1 = action("PastePicture1", tr("Paste &Picture"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    Edit2->insertAction(Replicate2, PastePicture1);
    Edit2->addSeparator();
    InsertQrCode1 = action("InsertQrCode1", tr("Insert &QR Code..."));
    Edit2->addAction(InsertQrCode1);
    InsertQrCode2 = action("InsertQrCode2", tr("Insert &QR Code..."));
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(InsertQrCode2);
    InsertQrCode3 = action("InsertQrCode3", tr("Insert &QR Code..."));
    PopupMenu2->addAction(InsertQrCode3);
    for (QAction *a : {InsertQrCode2, InsertQrCode3})
        a->setShortcutContext(Qt::WidgetShortcut);

    connect(PastePicture1, &QAction::triggered, this, &TOQCForm::PastePictureClick);
    for (QAction *a : {InsertQrCode1, InsertQrCode2, InsertQrCode3})
        connect(a, &QAction::triggered, this, &TOQCForm::InsertQrCodeClick);
    connect(Edit2, &QMenu::aboutToShow, this, &TOQCForm::EnablePictureActions);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TOQCForm::EnablePictureActions);
    EnablePictureActions();
    setAcceptDrops(true);
}

void TOQCForm::EnablePictureActions()
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    PastePicture1->setEnabled(mime && mime->hasImage());
}

void TOQCForm::PastePictureClick()
{
    if (HelpInstead() || CurrentMode != ModeBuilder)
        return;
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    if (!mime || !mime->hasImage())
        return;
    QImage image = qvariant_cast<QImage>(mime->imageData());
    const QSize card(Session.Card().Width, Session.Card().Height);
    const PicturePlacement placed = FitPictureAt(image.size(), card, FreePlace(Session.Card(), NewPicturePlace, {}));
    const QSize kept = KeptPictureSize(image.size(), placed.Size, false);
    if (kept != image.size())
        image = image.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const PictureBitmap made = CardBitmapFromImage(image, ToQColor(Session.Card().Color));
    if (!made.Ok) {
        ThePlatform().ErrorBox(this, tr("Cannot paste the picture: %1.").arg(made.Reason));
        return;
    }
    Changes changes = NothingChanged;
    Session.AddPicture(placed.Place, made.BitmapFile, changes, placed.Size);
    Sync(changes);
}

void TOQCForm::InsertQrCodeClick()
{
    if (HelpInstead() || CurrentMode != ModeBuilder)
        return;
    if (!QrDialog)
        QrDialog = new TQrDialog(this);
    const int selected = Session.SelectedObject();
    const QString link = selected >= 0 ? LinkText(Session.Card().Object(selected)) : QString();
    const CardNames names = Document.Names();
    QrDialog->Prepare(link, CardQrContact(Session.Card(), names), LastQrValues);
    if (ThePlatform().ExecDialog(*QrDialog) != mrOk || !QrDialog->Accepted())
        return;
    LastQrValues = *QrDialog->Accepted();
    Changes changes = NothingChanged;
    const QSize shown = QrDialog->Code().Image.size();
    const QPoint place = FreePlace(Session.Card(), NewPicturePlace, shown);
    Session.AddPicture(place, KeptQrCode(QrDialog->Code()).BitmapFile, changes, shown);
    Sync(changes);
}

void TOQCForm::dragEnterEvent(QDragEnterEvent *event)
{
    // Card files are taken anywhere on the window; pictures only over the card, in Builder mode.
    const QStringList files = LocalFiles(event->mimeData());
    // A folder dropped on the filer adds its cards.
    const bool filer = CurrentMode == ModeFiler;
    const bool any = std::any_of(files.begin(), files.end(), [filer](const QString &f) {
        return IsCardFileName(f) || PictureFormatForName(f) != PictureFormat::None || (filer && QFileInfo(f).isDir());
    });
    if (any)
        event->acceptProposedAction();
}

void TOQCForm::dragMoveEvent(QDragMoveEvent *event)
{
    const QStringList files = LocalFiles(event->mimeData());
    const bool card = std::any_of(files.begin(), files.end(), IsCardFileName) ||
        (CurrentMode == ModeFiler &&
         std::any_of(files.begin(), files.end(), [](const QString &f) { return QFileInfo(f).isDir(); }));
    const bool overCard =
        CurrentMode == ModeBuilder && CardPanel->rect().contains(CardPanel->mapFrom(this, event->position().toPoint()));
    if (card || overCard)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TOQCForm::dropEvent(QDropEvent *event)
{
    const QStringList files = LocalFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    if (DropOnGrid(files, event->position().toPoint()))
        return;
    DropFiles(files, CardPanel->mapFrom(this, event->position().toPoint()));
}

void TOQCForm::DropFiles(const QStringList &files, QPoint cardPos)
{
    // A card file among them opens as File > Open does, asking first about unsaved changes.
    const auto card = std::find_if(files.begin(), files.end(), IsCardFileName);
    if (card != files.end()) {
        const SaveChoice choice = ConfirmSaveChanges();
        if (choice == SaveChoice::NotSaved || choice == SaveChoice::Cancel)
            return;
        (void)LoadCard(*card);
        return;
    }
    if (CurrentMode != ModeBuilder || !QRect(QPoint(0, 0), CardPanel->size()).contains(cardPos))
        return;
    const QSize surface(Session.Card().Width, Session.Card().Height);
    Changes changes = NothingChanged;
    int made = 0;
    for (const QString &path : files) {
        if (PictureFormatForName(path) == PictureFormat::None)
            continue;
        const QString shown = QDir::toNativeSeparators(path);
        const PictureRead read = ReadPictureFile(path);
        const PicturePlacement placed =
            FitPictureAt(read.Source.NaturalSize, surface, cardPos + QPoint(made, made) * DropStep);
        const PictureBitmap bitmap = read.Ok ? MakeCardPicture(read.Source, placed.Size, ToQColor(Session.Card().Color))
                                             : PictureBitmap{false, read.Reason, {}, {}};
        if (!bitmap.Ok) {
            ThePlatform().ErrorBox(this, tr("Cannot load the picture %1: %2.").arg(shown, bitmap.Reason));
            continue;
        }
        if (Session.Card().IsFull()) {
            // The limit's notice once, then the rest of the drop is dropped.
            Session.CanAddItem();
            break;
        }
        if (Session.AddPicture(placed.Place, bitmap.BitmapFile, changes, bitmap.Shown) >= 0)
            ++made;
    }
    Sync(changes);
}

} // namespace oq
