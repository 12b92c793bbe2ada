#include "contacts/MergeCards.h"

#include "card/CardFile.h"
#include "contacts/CardContacts.h"
#include "filer/FilerStore.h"
#include "filer/GroupEditor.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace oq {

namespace {

// The file at path is a plain file holding exactly these bytes.
bool Holds(const QString &path, const QByteArray &bytes)
{
    struct stat there {};
    if (::lstat(QFile::encodeName(path).constData(), &there) != 0 || !S_ISREG(there.st_mode)
        || there.st_size != bytes.size())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(bytes.size() + 1) == bytes;
}

// The group is one the filer has, or is made now when the request says so. False (with the
// reason in outcome) when it is neither.
bool PrepareGroup(const MergeRequest &request, MergeOutcome &outcome)
{
    const QString name = QString::fromUtf8(request.Group);
    QString refused;
    const Result used = UseStore(request.ProgramPath, [&](FilerStore &store) {
        const QList<QByteArray> groups = store.GroupNames();
        if (IsAllGroup(request.Group) || groups.contains(request.Group))
            return;
        if (!request.CreateGroup) {
            refused = QCoreApplication::translate("MergeCards", "The filer has no group \"%1\"; no card was made.").arg(name);
            return;
        }
        GroupEditor editor;
        editor.Entries = groups;
        GroupAsk ask;
        ask.Input = [&](const QString &, const QString &, const QString &) { return std::optional<QString>(name); };
        ask.Message = [&](int number, const QString &) {
            refused = number == 16 ? QCoreApplication::translate("MergeCards", "The group \"%1\" cannot be made: the filer holds as many groups as it can; no card was made.").arg(name)
                                   : QCoreApplication::translate("MergeCards", "The group \"%1\" cannot be made; no card was made.").arg(name);
            return 0;
        };
        ask.Refuse = [&](const QString &why) { refused = QCoreApplication::translate("MergeCards", "The group \"%1\" cannot be made: %2").arg(name, why); };
        editor.Add(ask);
        if (refused.isEmpty() && editor.Entries.size() > groups.size()) {
            store.WriteGroupNames(editor.Entries);
            outcome.GroupMade = true;
        }
    });
    if (!used.ok)
        refused = used.error;
    if (refused.isEmpty())
        return true;
    outcome.GroupRefused = true;
    outcome.StoreError = refused;
    return false;
}

} // namespace

MergeOutcome MergeCards(const MergeRequest &request, const std::function<bool(int, int)> &progress)
{
    MergeOutcome outcome;
    const int total = int(request.Contacts.size());
    if (!request.Group.isEmpty() && !PrepareGroup(request, outcome))
        return outcome;
    if (!QDir().mkpath(request.Folder)) {
        outcome.FolderError = QCoreApplication::translate("MergeCards", "Cannot create folder %1: %2")
                                  .arg(QDir::toNativeSeparators(request.Folder), QString::fromLocal8Bit(std::strerror(errno ? errno : EACCES)));
        return outcome;
    }
    const QDir folder(request.Folder);
    ContactFileNames fileNames(folder);
    QStringList cards; // written or kept, in the order of the contacts, for the filing
    QList<CardNames> names;
    for (int i = 0; i < total; ++i) {
        if (progress && !progress(i, total)) {
            outcome.Cancelled = true;
            break;
        }
        const Contact &contact = request.Contacts[i];
        const QString who = contact.DisplayName().isEmpty()
                                ? QCoreApplication::translate("MergeCards", "contact %1").arg(i + 1)
                                : QCoreApplication::translate("MergeCards", "contact %1 (%2)").arg(i + 1).arg(contact.DisplayName());
        const ContactCard made = MakeContactCard(request.Template, contact);
        if (!made.Ok) {
            outcome.Skipped.append(QStringLiteral("%1: %2").arg(who, made.Problems.join(QStringLiteral("; "))));
            continue;
        }
        CardModel card = made.Card;
        card.SetCursorsForMode(true);
        const QByteArray bytes = WriteCard(card, made.Names, 0);
        const QString stem = ContactCardStem(contact);
        QString path;
        bool earlier = false;
        QString failed;
        // Names held by anything else are passed over; the exclusive write settles a race with
        // another writer, which then gets the next name.
        for (;;) {
            path = fileNames.Next(stem);
            if (Holds(path, bytes)) {
                earlier = true;
                break;
            }
            bool taken = false;
            const Result saved = WriteNewFile(path, bytes, &taken);
            if (saved.ok)
                break;
            if (!taken) {
                failed = saved.error;
                break;
            }
        }
        if (!failed.isEmpty()) {
            outcome.Skipped.append(QStringLiteral("%1: %2").arg(who, failed));
            continue;
        }
        (earlier ? outcome.Existing : outcome.Written).append(path);
        for (const QString &note : made.Notes)
            outcome.Notes.append(QStringLiteral("%1: %2").arg(who, note));
        cards.append(path);
        names.append(made.Names);
        if (request.OnCard)
            request.OnCard(path, earlier);
    }
    if (!request.Group.isEmpty() && !cards.isEmpty()) {
        const Result filed = UseStore(request.ProgramPath, [&](FilerStore &store) {
            for (qsizetype i = 0; i < cards.size(); ++i) {
                const AddResult added = store.AddCardToGroup(
                    request.Group, PathToStore(QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(cards[i]).absoluteFilePath()))), names[i]);
                if (added.Outcome == AddOutcome::StoreFull) {
                    outcome.StoreFull = true;
                    outcome.NotFiled = int(cards.size() - i);
                    break;
                }
                if (added.Outcome == AddOutcome::AlreadyInGroup)
                    ++outcome.AlreadyFiled;
                else
                    ++outcome.Filed;
            }
        });
        if (!filed.ok) {
            outcome.StoreError = filed.error;
            outcome.Filed = outcome.AlreadyFiled = 0;
            outcome.NotFiled = int(cards.size());
        }
    }
    if (progress)
        progress(total, total);
    return outcome;
}

QString MergeSummary(const MergeOutcome &outcome)
{
    QStringList lines;
    const auto count = [](qsizetype n, const char *one, const char *many) {
        return n == 1 ? QCoreApplication::translate("MergeCards", one) : QCoreApplication::translate("MergeCards", many).arg(n);
    };
    if (outcome.GroupRefused || !outcome.FolderError.isEmpty())
        return outcome.GroupRefused ? outcome.StoreError : outcome.FolderError;
    lines.append(count(outcome.Written.size(), QT_TRANSLATE_NOOP("MergeCards", "1 card made."),
                           QT_TRANSLATE_NOOP("MergeCards", "%1 cards made.")));
    if (!outcome.Existing.isEmpty())
        lines.append(count(outcome.Existing.size(), QT_TRANSLATE_NOOP("MergeCards", "1 card was there from an earlier run and is kept as it was."),
                           QT_TRANSLATE_NOOP("MergeCards", "%1 cards were there from an earlier run and are kept as they were.")));
    if (outcome.Cancelled)
        lines.append(QCoreApplication::translate("MergeCards", "Stopped before the end of the list; the cards made so far are kept."));
    if (outcome.GroupMade)
        lines.append(QCoreApplication::translate("MergeCards", "The group was made in the filer."));
    if (outcome.Filed > 0 || outcome.AlreadyFiled > 0 || outcome.StoreFull)
        lines.append(count(outcome.Filed, QT_TRANSLATE_NOOP("MergeCards", "1 filed in the group."),
                           QT_TRANSLATE_NOOP("MergeCards", "%1 filed in the group.")));
    if (outcome.AlreadyFiled > 0)
        lines.append(count(outcome.AlreadyFiled, QT_TRANSLATE_NOOP("MergeCards", "1 was in the group already."),
                           QT_TRANSLATE_NOOP("MergeCards", "%1 were in the group already.")));
    if (outcome.StoreFull) {
        lines.append(QCoreApplication::translate("MergeCards", "Maximum number of OQCards reached."));
        lines.append(count(outcome.NotFiled, QT_TRANSLATE_NOOP("MergeCards", "1 card was not filed: the filer holds at most %2 cards."),
                           QT_TRANSLATE_NOOP("MergeCards", "%1 cards were not filed: the filer holds at most %2 cards.")).arg(MaxCards));
    }
    if (!outcome.StoreError.isEmpty())
        lines.append(outcome.StoreError);
    if (!outcome.Skipped.isEmpty()) {
        lines.append(count(outcome.Skipped.size(), QT_TRANSLATE_NOOP("MergeCards", "1 contact gave no card:"),
                           QT_TRANSLATE_NOOP("MergeCards", "%1 contacts gave no card:")));
        lines += outcome.Skipped;
    }
    if (!outcome.Notes.isEmpty()) {
        lines.append(QCoreApplication::translate("MergeCards", "Cards that show a contact differently:"));
        lines += outcome.Notes;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace oq
