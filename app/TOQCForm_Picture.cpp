// Pictures from outside the program: files dropped on the card or the window, a picture on the
// system clipboard, and QR codes. Each makes new image objects through the editing session, so
// the object limit and undo are those of the image tool.
#include "app/TOQCForm_p.h"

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
#include "usecases/PlacePictures.h"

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

// Takes card files, pictures and QR codes into the window. A drag passes dragEnterEvent, which
// checks the kinds of file, then dragMoveEvent, which checks the place, then dropEvent, which
// offers the files to the grid before DropFiles opens a card or places pictures. Pasting, dropping
// pictures and inserting a QR code work in Builder mode only and all end in ShowPlaced, which
// reports problems and brings the window up to date.
bool IsCardFileName(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("oqc"), Qt::CaseInsensitive) == 0;
}

// Missing data, or data without URLs, gives an empty list, and URLs that are not local files are
// left out. The three drag handlers share this, so they judge the same list.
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
    auto action = [this](const char *name, const QString &caption, const QKeySequence &shortcut = {}) {
        auto *a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(shortcut);
        return a;
    };
    d->PastePicture1 = action("PastePicture1", tr("Paste &Picture"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    // Replicate2 and the three menus must exist before this runs, because the new action goes
    // directly in front of Replicate2.
    d->Edit2->insertAction(d->Replicate2, d->PastePicture1);
    d->Edit2->addSeparator();
    d->InsertQrCode1 = action("InsertQrCode1", tr("Insert &QR Code..."));
    d->Edit2->addAction(d->InsertQrCode1);
    d->InsertQrCode2 = action("InsertQrCode2", tr("Insert &QR Code..."));
    d->PopupMenu1->addSeparator();
    d->PopupMenu1->addAction(d->InsertQrCode2);
    d->InsertQrCode3 = action("InsertQrCode3", tr("Insert &QR Code..."));
    d->PopupMenu2->addAction(d->InsertQrCode3);
    for (QAction *a : {d->InsertQrCode2, d->InsertQrCode3})
        a->setShortcutContext(Qt::WidgetShortcut);

    connect(d->PastePicture1, &QAction::triggered, this, &TOQCForm::PastePictureClick);
    for (QAction *a : {d->InsertQrCode1, d->InsertQrCode2, d->InsertQrCode3})
        connect(a, &QAction::triggered, this, &TOQCForm::InsertQrCodeClick);
    connect(d->Edit2, &QMenu::aboutToShow, this, &TOQCForm::EnablePictureActions);
    // Opening the menu is not enough: a disabled action ignores its shortcut, so the clipboard's
    // own signal keeps Ctrl+Shift+V right while the menu stays closed. The direct call below
    // covers an image that is already on the clipboard.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TOQCForm::EnablePictureActions);
    EnablePictureActions();
    setAcceptDrops(true);
}

void TOQCForm::EnablePictureActions()
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    d->PastePicture1->setEnabled(mime && mime->hasImage());
}

void TOQCForm::PastePictureClick()
{
    if (HelpInstead() || d->CurrentMode != ModeBuilder)
        return;
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    if (!mime || !mime->hasImage())
        return;
    ShowPlaced(PastePicture(d->Session, qvariant_cast<QImage>(mime->imageData())));
}

// Each problem gets its own box. Sync runs even when there were problems, so objects that were
// placed still show when another file failed.
void TOQCForm::ShowPlaced(const PicturesPlaced &placed)
{
    for (const QString &problem : placed.Problems)
        ThePlatform().ErrorBox(this, problem);
    Sync(placed.Changed);
}

void TOQCForm::InsertQrCodeClick()
{
    if (HelpInstead() || d->CurrentMode != ModeBuilder)
        return;
    // The dialog is made on first use and then kept, with the window as its parent. Since it is
    // reused, Prepare has to set it up again before each showing.
    if (!d->QrDialog)
        d->QrDialog = new TQrDialog(this);
    // A negative index means nothing is selected, and the link offered is then empty.
    const int selected = d->Session.SelectedObject();
    const QString link = selected >= 0 ? LinkText(d->Session.Card().Object(selected)) : QString();
    const CardNames names = d->Document.Names();
    d->QrDialog->Prepare(link, CardQrContact(d->Session.Card(), names), d->LastQrValues);
    if (ThePlatform().ExecDialog(*d->QrDialog) != mrOk || !d->QrDialog->Accepted())
        return;
    // The values are remembered before the code is inserted, so the next showing starts from them
    // even if placing it reports a problem.
    d->LastQrValues = *d->QrDialog->Accepted();
    ShowPlaced(InsertQrCode(d->Session, d->QrDialog->Code()));
}

void TOQCForm::dragEnterEvent(QDragEnterEvent *event)
{
    // Card files are taken anywhere on the window; pictures only over the card, in Builder mode.
    const QStringList files = LocalFiles(event->mimeData());
    // A folder dropped on the filer adds its cards.
    const bool filer = d->CurrentMode == ModeFiler;
    // One suitable file is enough: a picture dragged together with a text file is accepted. Mode
    // and position do not limit pictures yet, since the pointer may still be on its way to the
    // card.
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
        (d->CurrentMode == ModeFiler &&
         std::any_of(files.begin(), files.end(), [](const QString &f) { return QFileInfo(f).isDir(); }));
    // File kinds were checked on entry, so this asks only for the mode and place. mapFrom turns
    // window coordinates into the panel's: with the panel at (100, 50), a pointer at (130, 90)
    // becomes (30, 40).
    const bool overCard = d->CurrentMode == ModeBuilder &&
        d->CardPanel->rect().contains(d->CardPanel->mapFrom(this, event->position().toPoint()));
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
    DropFiles(files, d->CardPanel->mapFrom(this, event->position().toPoint()));
}

void TOQCForm::DropFiles(const QStringList &files, QPoint cardPos)
{
    // A card file among them opens as File > Open does, asking first about unsaved changes.
    const auto card = std::find_if(files.begin(), files.end(), IsCardFileName);
    // The first card file wins and the rest of the drop is ignored: a.png, b.oqc and c.oqc
    // together open b.oqc alone.
    if (card != files.end()) {
        const SaveChoice choice = ConfirmSaveChanges();
        if (choice == SaveChoice::NotSaved || choice == SaveChoice::Cancel)
            return;
        (void)LoadCard(*card);
        return;
    }
    // cardPos is in the panel's coordinates. A panel of 300 by 200 takes x from 0 to 299 and y
    // from 0 to 199; elsewhere, or outside Builder mode, the drop ends without a message.
    if (d->CurrentMode != ModeBuilder || !QRect(QPoint(0, 0), d->CardPanel->size()).contains(cardPos))
        return;
    ShowPlaced(DropPictures(d->Session, files, cardPos));
}

} // namespace oq
