#pragma once
// The card document: the card being shown and edited (inside its editing session) together with
// its filing names, and the file commands on it: New, Open and the template route, Save, Save As,
// the filing information and the load of a card file. Every question a command asks (message 1,
// the filing information, the file dialogs, the password) goes out through Ask, so each branch
// runs in a table test without a display. The window calls one command, then syncs its view
// from TakeChanges().

#include "builder/EditSession.h"
#include "card/CardFile.h"
#include "card/CardInfoValues.h"

#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace oq {

// A file dialog's set-up. `Filter` is written "OQCard files (*.oqc)|*.oqc": the text the dialog
// shows, then the pattern.
struct FileQuestion {
    QString Title;
    QString Folder;
    QString FileName;
    QString Filter;
};

// What a load did. Each caller follows its own rule for each outcome.
enum class LoadOutcome {
    Loaded,      // the card read replaced the current one
    NoFile,      // nothing at that path: nothing was shown or changed
    NotACard,    // message 7 was shown; the card is unchanged and the mode applied again
    RecordError, // the reader's error was shown; the card is unchanged and the command ends
};

// The answer to message 1 ("save the changes?") and what came of it.
enum class SaveChoice {
    Unmodified, // there were no changes: nothing was asked
    Saved,      // Yes, and the card was written
    NotSaved,   // Yes, but the save was cancelled or failed: the card is still modified
    Discard,    // No
    Cancel,     // Cancel
};

// Who asked for a new card.
enum class NewRequest {
    Command, // the New command (menu or a toolbar button)
    Start,   // the window at start, without a card to show
    Other,   // another command that wants a new card
};

// The ways into the open-file dialog.
enum class OpenRequest {
    Open,      // File > Open and the Builder's button: the work folder
    FilerOpen, // the filer toolbar's button: the card folder
    Templates, // File > Templates and New offering the templates: the template route
};

// The folders and defaults the commands take from the preferences.
struct CardDocumentSettings {
    QString WorkDir;
    QString TempDir;
    QString CardDir;
    bool OfferTemplates = true;  // New offers the templates (else a blank card)
    QSize NewCardSize{394, 225}; // a card made from nothing (NewCardSize.h); a template has its own
    FontSpec DefaultFont;        // for text objects a card file leaves without a font
    QByteArray DefaultPicture;   // for image objects without a picture
};

struct CardDocumentAsk {
    // A numbered message, with a detail line under its text when `detail` is not empty; returns
    // the answer (mrYes, mrNo, mrCancel, mrOk).
    std::function<int(int number, const QString &detail)> Message;
    // The error box for the file layer and the card reader.
    std::function<void(const QString &text)> Error;
    // The filing information dialog preset with these values: the values of OK, or nothing.
    std::function<std::optional<CardInfoValues>(const CardInfoValues &shown)> FilingInformation;
    // The file dialogs: the path chosen, or empty when cancelled.
    std::function<QString(const FileQuestion &question)> OpenFile;
    std::function<QString(const FileQuestion &question)> SaveFile;
    // The password dialog: the text typed, or nothing when cancelled.
    std::function<std::optional<QString>()> Password;
    // The user's own filing names (kept between runs), which a card without names takes.
    std::function<CardNames()> UserNames;
    std::function<void(const CardNames &names)> KeepUserNames;
    // The count of cards viewed, which every saved card carries.
    std::function<std::int32_t()> CardsViewed;
    // A card was read and replaced the current one.
    std::function<void()> Viewed;
    // The window shows its mode again over the card now held (asking for the password when the
    // mode is the Builder): after a load, and after a file that was no card.
    std::function<void()> ApplyMode;
    // The window switches to the Builder (the New command).
    std::function<void()> ShowBuilder;
};

class CardDocument {
public:
    CardDocumentAsk Ask;
    CardDocumentSettings Settings;

    EditSession &Session() { return m_session; }
    const EditSession &Session() const { return m_session; }
    const CardModel &Card() const { return m_session.Card(); }
    // The card's filing names as its file holds them (empty for a new card).
    const CardNames &Names() const { return m_names; }
    void SetNames(const CardNames &names);
    // What the commands since the last call changed, for the view to follow.
    Changes TakeChanges();

    // -- The commands
    void New(NewRequest who);
    // `filer`: the window is in Filer mode, where every open starts in the card folder.
    void Open(OpenRequest how, bool filer);
    // Save: a card never written goes through Save As; one with a file asks for the filing
    // information when `askInfo` or when a name is missing. True once the file is written.
    bool Save(bool askInfo);
    // Save As: the filing information, then the file name (always ending in ".oqc"). True when
    // both were given; nothing is written yet.
    bool SaveAs();
    // Empties the trash and writes the card to its file, atomically. True when written.
    bool WriteFile();
    // The filing information: blank names take the user's own first (that stays even when
    // cancelled); OK gives the card, and the user, the names and the card its password.
    bool FilingInformation();
    // Message 1 when the card is modified; Yes saves it.
    SaveChoice ConfirmSaveChanges();
    // Reads the card at `path` in place of the current one. The card on show, its names,
    // password, file name and counter stay as they were whatever fails.
    LoadOutcome Load(const QString &path);
    // The reader's refusal of `path` as the user is told it (message 7 or the error box).
    LoadOutcome Refused(const QString &path, const CardFileLoad &load);

    // -- Steps the window and the filer share
    // Empties the surface: no objects, names, file name, password or colour.
    void ClearCard();
    // The new card's name in the work folder.
    void NameNewCard();
    // Entering the Builder on a reserved card: true when the password was given correctly
    // (message 11 when it was not).
    bool ProvePassword();

private:
    void Note(Changes changes) { m_pending |= changes; }

    EditSession m_session;
    CardNames m_names;
    Changes m_pending = NothingChanged;
};

} // namespace oq
