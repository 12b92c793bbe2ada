// Filer > Groups: a group linked to a CardDAV address book and synced with it. The rules are the
// sync core's; these handlers ask for the account, run the network part on a thread of its own
// (the window keeps painting and its Cancel is heard) and show what the sync did.

#include "app/TOQCForm_p.h"

#include "platform/Platform.h"
#include "sync/SecretStore.h"
#include "usecases/AddressBookSync.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QProgressDialog>
#include <QThread>

#include <atomic>
#include <functional>

namespace oq {

namespace {

// The account of a link and where cards made from contacts go; with only the password asked
// when a sync finds none kept.
class AddressBookLinkDialog : public QDialog {
public:
    // Both forms build the same five fields, so the pointers are valid in either. The password
    // form shows server and user read-only and hides the template and folder rows.
    AddressBookLinkDialog(QWidget *parent, bool passwordOnly) : QDialog(parent)
    {
        setObjectName(passwordOnly ? QStringLiteral("AddressBookPasswordForm") : QStringLiteral("AddressBookLinkForm"));
        setWindowTitle(passwordOnly ? TOQCForm::tr("Address Book Password") : TOQCForm::tr("Link to Address Book"));
        auto *form = new QFormLayout(this);
        Server = Field(form, "ServerEdit", TOQCForm::tr("&Server address:"));
        User = Field(form, "UserEdit", TOQCForm::tr("&User:"));
        Password = Field(form, "PasswordEdit", TOQCForm::tr("&Password:"));
        Password->setEchoMode(QLineEdit::Password);
        Template = Field(form, "TemplateEdit", TOQCForm::tr("&Template for contacts without a card:"));
        Folder = Field(form, "FolderEdit", TOQCForm::tr("&Card folder:"));
        if (passwordOnly) {
            Server->setReadOnly(true);
            User->setReadOnly(true);
            for (QLineEdit *hidden : {Template, Folder}) {
                // The form layout made the label itself from the caption, so it has to be looked
                // up to be hidden with its field.
                form->labelForField(hidden)->hide();
                hidden->hide();
            }
        }
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->setObjectName(QStringLiteral("Buttons"));
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        form->addRow(buttons);
        // This comes last, so the height fits the rows actually shown; the password form comes out
        // shorter.
        resize(420, sizeHint().height());
    }
    QLineEdit *Server, *User, *Password, *Template, *Folder;

private:
    // Rows appear in the order of the calls. Text beyond 1000 characters is cut, whether typed or
    // set by a handler.
    QLineEdit *Field(QFormLayout *form, const char *name, const QString &caption)
    {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(1000);
        form->addRow(caption, edit);
        return edit;
    }
};

// Runs work on a thread of its own while a progress dialog with Cancel shows; the window's event
// loop keeps running until the work ends. work gets the flag Cancel sets and a way to show a step.
void RunWithProgress(QWidget *parent, const QString &text, bool cancellable,
                     const std::function<void(const std::atomic<bool> &, const std::function<void(int, int)> &)> &work)
{
    // With both bounds at 0 the bar shows only that work is going on, until the first step gives a
    // total. An empty caption leaves out the Cancel button.
    QProgressDialog progress(text, cancellable ? TOQCForm::tr("Cancel") : QString(), 0, 0, parent);
    progress.setObjectName(QStringLiteral("SyncProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // Without these two calls the dialog would reset and close when the value reaches the maximum,
    // though the work may still be running.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // Written on the window's thread and read on the worker's, hence atomic. Setting it does not
    // stop the thread: the work has to look at it and return by itself.
    std::atomic<bool> cancelled{false};
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [&cancelled, &progress] {
        cancelled = true;
        progress.setLabelText(TOQCForm::tr("Stopping after this step..."));
    });
    QProgressDialog *shown = &progress;
    const auto step = [shown](int done, int total) {
        // Widgets may be touched only on the window's thread, so each step is queued to it. The
        // numbers are copied because the worker goes on without waiting. The maximum is set before
        // the value: step(3, 10) gives a range up to 10, then 3.
        QMetaObject::invokeMethod(
            shown,
            [shown, done, total] {
                shown->setMaximum(total);
                shown->setValue(done);
            },
            Qt::QueuedConnection);
    };
    // The thread uses this function's locals by reference, so the function must not return before
    // the thread has ended.
    QThread *thread = QThread::create([&] { work(cancelled, step); });
    QEventLoop loop;
    // Connected before the start so that a very short job cannot finish unnoticed. The signal
    // comes from the other thread and is queued, so it still ends the loop if the work is done
    // before exec.
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    progress.show();
    thread->start();
    loop.exec();
    // finished is emitted slightly before the thread has really ended, and a QThread must not be
    // deleted while it runs.
    thread->wait();
    delete thread;
}

} // namespace

// Asks for the account once, then calls Link until it reports an error, a finished link or a list
// of books to choose from. A choice goes back into the same request for another round, without
// asking for the account again.
void TOQCForm::LinkAddressBook1Click()
{
    if (HelpInstead())
        return;
    const QString title = tr("Link to Address Book");
    const FilerGroupChoice group = d->FilerState.Groups.Choice();
    if (group.Index <= 0) {
        ThePlatform().Ask(this, title, tr("Choose the group to link first."), {}, {tr("OK")});
        return;
    }
    const QString programPath = d->SettingsStore->ProgramPath;
    AddressBookLinkDialog dialog(this, false);
    dialog.Folder->setText(QDir::toNativeSeparators(d->Prefs.CardDir));
    if (ThePlatform().ExecDialog(dialog) != mrOk)
        return;
    AddressBookLinkRequest request;
    request.ProgramPath = programPath;
    request.Group = group.Name;
    // fromUserInput accepts a server typed without its scheme. Server and user are trimmed, but
    // the password is taken as typed because spaces may belong to it.
    request.Account = {QUrl::fromUserInput(dialog.Server->text().trimmed()),
                       dialog.User->text().trimmed(),
                       dialog.Password->text(),
                       {}};
    const QString templateFile = dialog.Template->text().trimmed();
    request.Template = templateFile.isEmpty() ? QString() : QFileInfo(templateFile).absoluteFilePath();
    const QString folder = dialog.Folder->text().trimmed();
    // An empty QDir would mean the current folder, so an empty field falls back to Cards under the
    // program path. A relative folder is made absolute.
    request.Folder =
        QDir(folder.isEmpty() ? QDir(programPath).filePath(QStringLiteral("Cards")) : folder).absolutePath();

    for (;;) {
        AddressBookLinkOutcome outcome;
        QString kept;
        RunWithProgress(this, tr("Looking for the address books..."), false,
                        [&](const std::atomic<bool> &, const std::function<void(int, int)> &) {
                            // Runs on the worker thread; outcome and kept are read only after
                            // RunWithProgress has returned. The password is stored only once the
                            // link is made, so a failed attempt keeps nothing. The key is the
                            // server and user, which the sync looks up again.
                            outcome = AddressBookSync::Link(request);
                            if (outcome.Linked && !request.Account.Password.isEmpty())
                                SecretStore::Store(SecretStore::ServerOf(outcome.Url), request.Account.User,
                                                   request.Account.Password, &kept);
                        });
        if (!outcome.Error.isEmpty()) {
            ThePlatform().Ask(this, title, outcome.Error, {}, {tr("OK")});
            return;
        }
        if (outcome.Linked) {
            QString text = tr("%1 is linked to %2.").arg(QString::fromUtf8(group.Name), outcome.Url.toDisplayString());
            if (!kept.isEmpty())
                text += QLatin1Char('\n') + kept + QLatin1Char('\n') + tr("The password is asked again at each sync.");
            ThePlatform().Ask(this, title, text, {}, {tr("OK")});
            return;
        }
        QStringList names;
        // names must stay in step with outcome.Books, because the index chosen is handed back as
        // request.Choice. A book without a name is therefore listed by its address and not
        // skipped.
        for (const AddressBookInfo &book : outcome.Books)
            names << (book.Name.isEmpty() ? book.Url.toDisplayString() : book.Name);
        const int chosen =
            ThePlatform().Ask(this, title, tr("The server has several address books. Which one?"), {}, names);
        // An answer outside the list ends the command without a link.
        if (chosen < 0 || chosen >= int(names.size()))
            return;
        request.Choice = chosen;
    }
}

// Syncs in one round, or in two when no password is kept: the first then stops before syncing, the
// window asks, and the second uses the answer.
void TOQCForm::SyncAddressBook1Click()
{
    if (HelpInstead())
        return;
    const QString title = tr("Sync with Address Book");
    const FilerGroupChoice group = d->FilerState.Groups.Choice();
    if (group.Index <= 0) {
        ThePlatform().Ask(this, title, tr("Choose the group to sync first."), {}, {tr("OK")});
        return;
    }
    const QString programPath = d->SettingsStore->ProgramPath;
    QString error;
    const auto link = AddressBookSync::LinkOf(programPath, group.Name, &error);
    if (!link) {
        ThePlatform().Ask(this, title, error, {}, {tr("OK")});
        return;
    }
    // The sync reads the group from the store: what the grid changed is written first.
    if (d->FilerState.FilerChanged)
        SaveGroup(d->FilerState.OpenGroupIndex);

    AddressBookSyncRequest request;
    request.ProgramPath = programPath;
    request.Group = group.Name;
    // No value means the password has not been found or asked for yet. An empty string is an
    // answer, so it is not asked for again.
    std::optional<QString> password;
    for (;;) {
        SyncSummary summary;
        bool needPassword = false;
        RunWithProgress(this, tr("Syncing %1 with the address book...").arg(QString::fromUtf8(group.Name)), true,
                        [&](const std::atomic<bool> &cancelled, const std::function<void(int, int)> &step) {
                            // A link without a user skips the lookup and syncs with an empty
                            // password.
                            if (!password && !link->User.isEmpty()) {
                                QString why;
                                password =
                                    SecretStore::Lookup(SecretStore::ServerOf(QUrl(link->Url)), link->User, &why);
                                if (!password) {
                                    // A dialog cannot be shown from this thread, so the work ends
                                    // here and leaves the asking to the window.
                                    needPassword = true;
                                    return;
                                }
                            }
                            request.Password = password.value_or(QString());
                            // Returning false tells the sync that Cancel was pressed.
                            request.Progress = [&cancelled, &step](int done, int total) {
                                step(done, total);
                                return !cancelled;
                            };
                            summary = AddressBookSync::Sync(request);
                            // The callback refers to the flag and step function of this
                            // RunWithProgress call, while request outlives them, so it is cleared
                            // before the work ends.
                            request.Progress = {};
                        });
        if (needPassword) {
            AddressBookLinkDialog ask(this, true);
            ask.Server->setText(link->Url);
            ask.User->setText(link->User);
            if (ThePlatform().ExecDialog(ask) != mrOk)
                return;
            // The typed password serves this command only and is not stored here. Even an empty
            // one fills the optional, so the next round goes straight to the sync.
            password = ask.Password->text();
            continue;
        }
        // A cancelled sync comes through here too. The Filer is refreshed before the summary is
        // shown, so the message appears over the current list.
        SyncFiler(d->FilerState.StoreChanged());
        ThePlatform().Ask(this, title, SyncRules::Summary(summary), {}, {tr("OK")});
        return;
    }
}

} // namespace oq
