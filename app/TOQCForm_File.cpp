// The File menu: New, Open, Templates, Save, Save As, Information; loading and writing cards.
#include "app/TOQCForm.h"

#include "app/Globals.h"
#include "card/CardFile.h"
#include "card/CardPanelWidget.h"
#include "card/NewCardName.h"
#include "card/TCardInfo.h"
#include "card/TextMetrics.h"
#include "messages/AppMessages.h"
#include "platform/Platform.h"
#include "platform/SafeFile.h"
#include "platform/ShortString.h"
#include "settings/TPreferences.h"

#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace oq {

namespace {
// "OQCard files (*.oqc)|*.oqc" to Qt's "OQCard files (*.oqc)".
QString QtFilter(const QString &filter)
{
    return filter.section(QLatin1Char('|'), 0, 0);
}
} // namespace

void TOQCForm::New1Click()
{
    if (HelpInstead())
        return;
    QObject *who = Sender();
    if (Card.IsModified) {
        const int answer = ShowAppMessage(1);
        if (answer == mrYes)
            SaveCard(true);
        else if (answer == mrNo)
            Card.IsModified = false;
    }
    if (Card.IsModified)
        return;
    if (who == New1 || who == NewBtn1 || who == NewBtn2) {
        ClearPanel(PanelId::Card);
        SetMode(ModeBuilder);
    }
    const bool fromWindow = who == nullptr || who == this;
    if (!fromWindow && Preferences && Preferences->NewLaunch->checkedId() == 0) {
        CallAs(New1, &TOQCForm::OpenClick);
        return;
    }
    ClearPanel(PanelId::Card);
    ClearPanel(PanelId::Trash);
    Card.CardFileName = NewCardName(Preferences ? Preferences->WorkDir->text() : QString());
    UpdateCaption(Card.Mode == ModeBuilder);
}

void TOQCForm::OpenClick()
{
    if (HelpInstead())
        return;
    QObject *who = Sender();
    if (Card.IsModified) {
        const int answer = ShowAppMessage(1);
        if (answer == mrYes) {
            if (!SaveCard(true))
                return;
        } else if (answer != mrNo) {
            return;
        }
    }
    const bool openOnly = who == Open1 || who == OpenBtn1 || who == OpenBtn2;
    QString title = QStringLiteral("Open an OQCard");
    QString fileName = QStringLiteral("*.oqc");
    QString filter = QStringLiteral("OQCard files (*.oqc)|*.oqc");
    QString folder;
    if (Card.Mode == ModeFiler) {
        folder = Preferences->CardDir->text();
    } else if (who == Open1 || who == OpenBtn1) {
        folder = Preferences->WorkDir->text();
    } else {
        title = QStringLiteral("Open an OQCard Template");
        folder = Preferences->TempDir->text();
        fileName = QStringLiteral("*.oqt");
        filter = QStringLiteral("OQCard Templates (*.oqt)|*.oqt");
    }
    OpenDialog1->setProperty("title", title);
    OpenDialog1->setProperty("fileName", fileName);
    OpenDialog1->setProperty("filter", filter);
    OpenDialog1->setProperty("initialDir", folder);
    const QString chosen = ThePlatform().GetOpenFileName(this, title, folder, fileName, QtFilter(filter));
    if (!chosen.isEmpty())
        LoadCard(chosen);
    if (openOnly)
        return;
    // The template route, also when the dialog was cancelled or the file was not a card: the card
    // becomes a new one, without filing names; a template's password stays.
    Card.CardFileName = NewCardName(Preferences->WorkDir->text());
    Settings->ClearCardNames();
    UpdateCaption(Card.Mode == ModeBuilder);
    Modified(true, 0);
}

void TOQCForm::Save1Click()
{
    if (HelpInstead())
        return;
    SaveCard(true);
}

void TOQCForm::SaveAs1Click()
{
    if (HelpInstead())
        return;
    if (SaveAsCard())
        WriteCardFile();
}

void TOQCForm::ExportBitmapClick()
{
    if (HelpInstead())
        return;
}

void TOQCForm::Info1Click()
{
    if (HelpInstead())
        return;
    if (ShowCardInfo())
        Modified(true, 9);
}

void TOQCForm::Print1Click()
{
    if (HelpInstead())
        return;
}

bool TOQCForm::ShowCardInfo()
{
    if (!CardInfo)
        return false;
    CardInfo->FormShow();
    return ThePlatform().ExecDialog(*CardInfo) == mrOk;
}

bool TOQCForm::SaveAsCard()
{
    if (!ShowCardInfo())
        return false;
    SaveDialog1->setProperty("fileName", Card.CardFileName);
    const QFileInfo current(Card.CardFileName);
    const QString chosen = ThePlatform().GetSaveFileName(
        this, QStringLiteral("Save As"), current.absolutePath(), current.fileName(),
        QtFilter(SaveDialog1->property("filter").toString()));
    if (chosen.isEmpty())
        return false;
    // Every saved card ends in ".oqc": another extension is replaced, a missing one added.
    const QFileInfo info(chosen);
    QString name = info.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name.truncate(dot);
    name += QStringLiteral(".oqc");
    // No provisional file is written here: the card writer puts the whole file in place at once,
    // so a save that fails leaves whatever was at that name as it was.
    Card.CardFileName = info.dir().filePath(name);
    UpdateCaption(Card.Mode == ModeBuilder);
    return true;
}

bool TOQCForm::SaveCard(bool askInfo)
{
    if (!QFileInfo(Card.CardFileName).isFile()) {
        if (!SaveAsCard())
            return false;
    } else if (askInfo || !(CardInfo && CardInfo->ValidFields())) {
        if (!ShowCardInfo())
            return false;
    }
    return WriteCardFile();
}

bool TOQCForm::WriteCardFile()
{
    ClearPanel(PanelId::Trash);
    const CardNames names{Settings->CardFName, Settings->CardLName, Settings->CardAffil};
    const SaveResult result =
        WriteFileAtomically(Card.CardFileName, WriteCard(Card, names, Settings->CardsViewed));
    if (!result.ok) {
        // The old file is whole and the card stays modified.
        ThePlatform().ErrorBox(this, result.error);
        return false;
    }
    Modified(false, 0);
    UpdateCaption(Card.Mode == ModeBuilder);
    return true;
}

bool TOQCForm::LoadCard(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ThePlatform().ErrorBox(this, QStringLiteral("Cannot open file %1").arg(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    CardReadContext context;
    context.BaseIndex = Card.BaseIndex;
    context.Measure = Card.Measure;
    context.DefaultPicture = DefaultPicture;
    context.DefaultFont = Preferences ? Preferences->DefTextFont() : FontSpec{};
    CardReadResult result = ReadCard(bytes, context);
    if (!result.Ok) {
        // The card on screen, its names, password, file name and counter stay as they were.
        if (result.Error == CardReadError::NotACard) {
            ShowAppMessage(7);
            SetMode(Card.Mode);
        } else {
            ThePlatform().ErrorBox(this, ToQString(result.ErrorText()));
        }
        return false;
    }

    // The card read replaces the current one whole: surface and trash are emptied with it.
    const std::uint8_t mode = Card.Mode;
    const std::int32_t maxObjects = Card.MaxObjects;
    Card = std::move(result.Card);
    Card.Mode = mode;
    Card.MaxObjects = maxObjects;
    Card.CardFileName = path;
    Card.ShapesVisible = false;
    Modified(false, 0);
    Settings->CardFName = result.Names.FName;
    Settings->CardLName = result.Names.LName;
    Settings->CardAffil = result.Names.Affil;
    ClearShapes();
    CardPanel->SyncFromModel();

    ++Settings->CardsViewed;
    StatusPanel[0]->setText(QString::number(Settings->CardsViewed));
    SetMode(Card.Mode);
    return true;
}

} // namespace oq
