#include "builder/CardDocument.h"

#include "card/FontCache.h"
#include "card/NewCardName.h"
#include "platform/MessageBox.h"
#include "platform/SafeFile.h"
#include "platform/ShortString.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace oq {

void CardDocument::SetNames(const CardNames &names)
{
    m_names = names;
    Note(DocumentChanged);
}

Changes CardDocument::TakeChanges()
{
    return std::exchange(m_pending, NothingChanged);
}

void CardDocument::ClearCard()
{
    m_names = CardNames{};
    CardFonts().Clear(); // the fonts of the card that goes
    Note(m_session.ClearPanel(PanelId::Card));
    CardModel &card = m_session.EditCard();
    if (Settings.NewCardSize.isValid() && Settings.NewCardSize != QSize(card.Width, card.Height)) {
        card.Width = Settings.NewCardSize.width();
        card.Height = Settings.NewCardSize.height();
        Note(SurfaceChanged);
    }
}

void CardDocument::NameNewCard()
{
    m_session.EditCard().CardFileName = NewCardName(Settings.WorkDir);
    Note(DocumentChanged);
}

SaveChoice CardDocument::ConfirmSaveChanges()
{
    if (!m_session.IsModified())
        return SaveChoice::Unmodified;
    switch (Ask.Message(1, QString())) {
    case mrYes: return Save(true) ? SaveChoice::Saved : SaveChoice::NotSaved;
    case mrNo: return SaveChoice::Discard;
    default: return SaveChoice::Cancel;
    }
}

void CardDocument::New(NewRequest who)
{
    // Yes saves, whatever comes of it; No drops the mark; either way a card still modified stops.
    if (ConfirmSaveChanges() == SaveChoice::Discard)
        m_session.MarkUnmodified();
    if (m_session.IsModified())
        return;
    if (who == NewRequest::Command) {
        ClearCard();
        Ask.ShowBuilder();
    }
    if (who != NewRequest::Start && Settings.OfferTemplates) {
        Open(OpenRequest::Templates, false);
        return;
    }
    ClearCard();
    Note(m_session.ClearPanel(PanelId::Trash));
    NameNewCard();
}

void CardDocument::Open(OpenRequest how, bool filer)
{
    const SaveChoice choice = ConfirmSaveChanges();
    if (choice == SaveChoice::NotSaved || choice == SaveChoice::Cancel)
        return;

    FileQuestion question{QCoreApplication::translate("CardDocument", "Open an OQCard"), QString(),
                          QStringLiteral("*.oqc"),
                          QCoreApplication::translate("CardDocument", "OQCard files (*.oqc)|*.oqc")};
    if (filer) {
        question.Folder = Settings.CardDir;
    } else if (how == OpenRequest::Open) {
        question.Folder = Settings.WorkDir;
    } else {
        question = {QCoreApplication::translate("CardDocument", "Open an OQCard Template"), Settings.TempDir,
                    QStringLiteral("*.oqt"),
                    QCoreApplication::translate("CardDocument", "OQCard Templates (*.oqt)|*.oqt")};
    }
    const QString chosen = Ask.OpenFile(question);
    // A record that cannot be read ends the command, template route included.
    if (!chosen.isEmpty() && Load(chosen) == LoadOutcome::RecordError)
        return;
    if (how != OpenRequest::Templates)
        return;
    // The template route, also when the dialog was cancelled or the file was not a card: the card
    // becomes a new one, without filing names; a template's password stays. A new card starts
    // with an empty trash, so the objects of the old one neither count nor come back.
    Note(m_session.ClearPanel(PanelId::Trash));
    NameNewCard();
    m_names = CardNames{};
    Note(m_session.Modified(true, Undoable::Nothing) | DocumentChanged);
}

bool CardDocument::FilingInformation()
{
    // Names the card lacks take the user's own; that stays even when the dialog is cancelled.
    const CardNames user = Ask.UserNames();
    if (m_names.FName.isEmpty())
        m_names.FName = user.FName;
    if (m_names.LName.isEmpty())
        m_names.LName = user.LName;
    if (m_names.Affil.isEmpty())
        m_names.Affil = user.Affil;
    Note(DocumentChanged);
    const std::optional<CardInfoValues> accepted =
        Ask.FilingInformation(CardInfoValues{m_names.FName, m_names.LName, m_names.Affil, Card().CardPassword});
    if (!accepted)
        return false;
    m_names = CardNames{accepted->FName, accepted->LName, accepted->Affil};
    Ask.KeepUserNames(m_names);
    m_session.EditCard().CardPassword = accepted->Password;
    return true;
}

bool CardDocument::SaveAs()
{
    if (!FilingInformation())
        return false;
    const QFileInfo current(Card().CardFileName);
    const QString chosen = Ask.SaveFile(
        FileQuestion{QCoreApplication::translate("CardDocument", "Save As"), current.absolutePath(), current.fileName(),
                     QCoreApplication::translate("CardDocument", "OQCard files (*.oqc)|*.oqc")});
    if (chosen.isEmpty())
        return false;
    // Every saved card ends in ".oqc": another extension is replaced, a missing one added.
    const QFileInfo chosenInfo(chosen);
    QString name = chosenInfo.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name.truncate(dot);
    name += QStringLiteral(".oqc");
    // No provisional file is written here: the card writer puts the whole file in place at once,
    // so a save that fails leaves whatever was at that name as it was.
    m_session.EditCard().CardFileName = chosenInfo.dir().filePath(name);
    Note(DocumentChanged);
    return true;
}

bool CardDocument::Save(bool askInfo)
{
    const bool named = !m_names.FName.isEmpty() && !m_names.LName.isEmpty() && !m_names.Affil.isEmpty();
    if (!QFileInfo(Card().CardFileName).isFile()) {
        if (!SaveAs())
            return false;
    } else if (askInfo || !named) {
        if (!FilingInformation())
            return false;
    }
    return WriteFile();
}

bool CardDocument::WriteFile()
{
    Note(m_session.ClearPanel(PanelId::Trash));
    const Result result = WriteFileAtomically(Card().CardFileName, WriteCard(Card(), m_names, Ask.CardsViewed()));
    if (!result.ok) {
        // The old file is whole and the card stays modified.
        Ask.Error(result.error);
        return false;
    }
    Note(m_session.Modified(false, Undoable::Nothing) | DocumentChanged);
    return true;
}

LoadOutcome CardDocument::Refused(const QString &path, const CardFileLoad &load)
{
    const auto notACard = [&](const QString &detail) {
        QString text = QDir::toNativeSeparators(path);
        if (!detail.isEmpty())
            text += QStringLiteral("\n") + detail;
        Ask.Message(7, text);
        Ask.ApplyMode();
        return LoadOutcome::NotACard;
    };
    switch (load.Outcome) {
    case CardFileOutcome::NoFile: return LoadOutcome::NoFile;
    case CardFileOutcome::NotACard:
    case CardFileOutcome::TooLarge: return notACard(load.Detail);
    case CardFileOutcome::CannotOpen:
        Ask.Error(QCoreApplication::translate("CardDocument", "Cannot open file %1: %2")
                      .arg(QDir::toNativeSeparators(path), load.Detail));
        return LoadOutcome::RecordError;
    case CardFileOutcome::RecordError: Ask.Error(ToQString(load.Read.ErrorText())); return LoadOutcome::RecordError;
    case CardFileOutcome::Loaded: break;
    }
    return LoadOutcome::Loaded;
}

LoadOutcome CardDocument::Load(const QString &given)
{
    const QFileInfo info(given);
    if (given.isEmpty() || !info.exists())
        return LoadOutcome::NoFile;
    const QString path = info.absoluteFilePath();
    // Only a regular file can be a card; a folder or a pipe is refused without being opened.
    if (!info.isFile()) {
        CardFileLoad refused;
        refused.Outcome = CardFileOutcome::NotACard;
        return Refused(path, refused);
    }
    // The fonts of the card shown go; measuring the new one fills the cache its first paint uses.
    CardFonts().Clear();
    CardReadContext context;
    context.BaseIndex = Card().BaseIndex();
    context.Measure = Card().Measure;
    context.DefaultPicture = Settings.DefaultPicture;
    context.DefaultFont = Settings.DefaultFont;
    // The signature and the size are checked before the file is read whole.
    CardFileLoad load = LoadCardFile(path, context);
    if (load.Outcome != CardFileOutcome::Loaded)
        return Refused(path, load);

    // The card read replaces the current one whole: surface and trash are emptied with it.
    load.Read.Card.CardFileName = path;
    Note(m_session.ReplaceCard(std::move(load.Read.Card)) | DocumentChanged);
    m_names = load.Read.Names;
    Ask.Viewed();
    Ask.ApplyMode();
    return LoadOutcome::Loaded;
}

bool CardDocument::ProvePassword()
{
    const std::optional<QString> typed = Ask.Password();
    if (!typed)
        return false;
    // A character the card's code page cannot hold never matches: it would read as "?".
    if (Unrepresentable(*typed).isEmpty() && FromQString(*typed) == Card().CardPassword)
        return true;
    Ask.Message(11, QString());
    return false;
}

} // namespace oq
