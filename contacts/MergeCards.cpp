/*
 * Turns a list of contacts into card files in one folder and, when a group is named, files those
 * cards in the filer's store. MergeCards settles the group first, then the folder, then makes the
 * cards in batches, and opens the store again for filing once the files are on disk. Its local
 * lists of paths and names grow in step and carry the finished cards to the filing. What happened
 * is gathered in a MergeOutcome, which MergeSummary turns into text for the user.
 */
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
    // lstat does not follow links, so a symbolic link to an identical file does not count.
    // Comparing sizes first saves reading files that cannot match.
    if (::lstat(QFile::encodeName(path).constData(), &there) != 0 || !S_ISREG(there.st_mode) ||
        there.st_size != bytes.size())
        return false;
    QFile file(path);
    // One byte more than expected is asked for, so a file that grew after the size was taken
    // compares unequal instead of matching on its first bytes.
    return file.open(QIODevice::ReadOnly) && file.read(bytes.size() + 1) == bytes;
}

// The group is one the filer has, or is made now when the request says so. False (with the
// reason in outcome) when it is neither.
bool PrepareGroup(const MergeRequest &request, MergeOutcome &outcome)
{
    const QString name = QString::fromUtf8(request.Group);
    QString refused;
    // The callback reports through refused, because UseStore's own result tells only of the store.
    // Empty at the end means the group can be used.
    const Result used = UseStore(request.ProgramPath, [&](FilerStore &store) {
        const QList<QByteArray> groups = store.GroupNames();
        if (IsAllGroup(request.Group) || groups.contains(request.Group))
            return;
        if (!request.CreateGroup) {
            refused =
                QCoreApplication::translate("MergeCards", "The filer has no group \"%1\"; no card was made.").arg(name);
            return;
        }
        GroupEditor editor;
        editor.Entries = groups;
        GroupAsk ask;
        // GroupEditor asks its questions through these callbacks. Here the name is answered from
        // the request, and messages and refusals become the reason in refused, so no dialog is
        // needed.
        ask.Input = [&](const QString &, const QString &, const QString &) { return std::optional<QString>(name); };
        ask.Message = [&](int number, const QString &) {
            refused = number == 16
                ? QCoreApplication::translate(
                      "MergeCards",
                      "The group \"%1\" cannot be made: the filer holds as many groups as it can; no card was made.")
                      .arg(name)
                : QCoreApplication::translate("MergeCards", "The group \"%1\" cannot be made; no card was made.")
                      .arg(name);
            return 0;
        };
        ask.Refuse = [&](const QString &why) {
            refused = QCoreApplication::translate("MergeCards", "The group \"%1\" cannot be made: %2").arg(name, why);
        };
        editor.Add(ask);
        // The names are written back only when the editor raised no objection and its list really
        // grew, so a refused name leaves the store's groups as they were.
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

// An empty Group means no filing, and the store is then not opened at all. A refused group or a
// folder that cannot be made returns before any card is written, and without a call to progress.
MergeOutcome MergeCards(const MergeRequest &request, const std::function<bool(int, int)> &progress)
{
    MergeOutcome outcome;
    const int total = int(request.Contacts.size());
    if (!request.Group.isEmpty() && !PrepareGroup(request, outcome))
        return outcome;
    if (!QDir().mkpath(request.Folder)) {
        // errno may be zero after a failed mkpath, and strerror(0) would describe a success, so
        // EACCES stands in.
        outcome.FolderError = QCoreApplication::translate("MergeCards", "Cannot create folder %1: %2")
                                  .arg(QDir::toNativeSeparators(request.Folder),
                                       QString::fromLocal8Bit(std::strerror(errno ? errno : EACCES)));
        return outcome;
    }
    const QDir folder(request.Folder);
    ContactFileNames fileNames(folder);
    QStringList cards; // written or kept, in the order of the contacts, for the filing
    QList<CardNames> names;
    // The next name for the stem that nothing in the folder holds.
    const auto freeName = [&](const QString &stem) {
        // Ends only because Next moves on to another name at each call. lstat also sees a dangling
        // link as taken, where a check that follows links would call the name free.
        for (;;) {
            const QString path = fileNames.Next(stem);
            struct stat there {};
            if (::lstat(QFile::encodeName(path).constData(), &there) != 0)
                return path;
        }
    };
    // Cards are written in batches, each made durable with one sync before its cards get their
    // names; a sync per card made the disk, not the work, set the pace.
    constexpr qsizetype BatchSize = 256;
    NewFileBatch batch;
    struct Waiting {
        QString Who;
        QString Stem;
        CardNames Names;
        QStringList Notes;
    };
    std::vector<Waiting> waiting;
    // Records a finished card. cards and names must be appended together, since the filing pairs
    // them by index.
    const auto kept = [&](const QString &who, const QString &path, const CardNames &cardNames, const QStringList &notes,
                          bool earlier) {
        (earlier ? outcome.Existing : outcome.Written).append(path);
        for (const QString &note : notes)
            outcome.Notes.append(QStringLiteral("%1: %2").arg(who, note));
        cards.append(path);
        names.append(cardNames);
        if (request.OnCard)
            request.OnCard(path, earlier);
    };
    // Commit's results are matched to waiting by index, so waiting must hold one entry for each
    // card added to the batch, in the same order. A card that could not be named goes to Skipped
    // and is not filed.
    const auto flush = [&] {
        // A name another merge took meanwhile is given up for the next free one.
        const std::vector<NewFileBatch::Named> named =
            batch.Commit([&](qsizetype i) { return freeName(waiting[size_t(i)].Stem); });
        for (size_t i = 0; i < named.size(); ++i) {
            const Waiting &card = waiting[i];
            if (named[i].Path.isEmpty())
                outcome.Skipped.append(QStringLiteral("%1: %2").arg(card.Who, named[i].Error));
            else
                kept(card.Who, named[i].Path, card.Names, card.Notes, false);
        }
        waiting.clear();
    };
    for (int i = 0; i < total; ++i) {
        // Stopping leaves the loop but not the function: cards still waiting are flushed below,
        // and the cards made so far are filed in the group.
        if (progress && !progress(i, total)) {
            outcome.Cancelled = true;
            break;
        }
        const Contact &contact = request.Contacts[i];
        // Contacts are counted from 1 for the reader. The name is put in after the number, so a
        // percent sign and digit inside a name cannot catch the number.
        const QString who = contact.DisplayName().isEmpty()
            ? QCoreApplication::translate("MergeCards", "contact %1").arg(i + 1)
            : QCoreApplication::translate("MergeCards", "contact %1 (%2)").arg(i + 1).arg(contact.DisplayName());
        const ContactCard made = MakeContactCard(request.Template, contact);
        if (!made.Ok) {
            outcome.Skipped.append(QStringLiteral("%1: %2").arg(who, made.Problems.join(QStringLiteral("; "))));
            continue;
        }
        CardModel card = made.Card;
        // The cursors are set before the bytes are written, as these same bytes are compared with
        // files from earlier runs. A change to what is written here makes those older cards count
        // as different, and new ones are made beside them.
        card.SetCursorsForMode(true);
        const QByteArray bytes = WriteCard(card, made.Names, 0);
        const QString stem = ContactCardStem(contact);
        // Names held by anything else are passed over, except a card of exactly these bytes: an
        // earlier run made it.
        QString path;
        bool earlier = false;
        // If the first name holds a different card and the second holds exactly these bytes, the
        // second is kept and nothing is written. If neither matches, the search goes on to the
        // first name not in use.
        for (;;) {
            path = fileNames.Next(stem);
            struct stat there {};
            if (::lstat(QFile::encodeName(path).constData(), &there) != 0)
                break;
            if (S_ISREG(there.st_mode) && Holds(path, bytes)) {
                earlier = true;
                break;
            }
        }
        if (earlier) {
            // With contacts 1 and 2 waiting and contact 3 found on disk, flushing first records 1,
            // 2, 3; without it 3 would come before them.
            flush(); // the cards told in the order of the contacts
            kept(who, path, made.Names, made.Notes, true);
            continue;
        }
        QString error;
        // A card that fails here must not enter waiting, or the later results would be matched to
        // the wrong contacts. Its message is recorded at once, so it can stand before that of an
        // earlier contact whose commit fails later.
        if (!batch.Add(path, bytes, &error)) {
            outcome.Skipped.append(QStringLiteral("%1: %2").arg(who, error));
            continue;
        }
        waiting.push_back({who, stem, made.Names, made.Notes});
        // 600 new cards are committed as 256, 256 and, after the loop, the remaining 88.
        if (batch.Size() >= BatchSize)
            flush();
    }
    flush();
    if (!request.Group.isEmpty() && !cards.isEmpty()) {
        // All cards are filed in one use of the store, after the last flush, so no entry is made
        // for a file that did not get its name.
        const Result filed = UseStore(request.ProgramPath, [&](FilerStore &store) {
            for (qsizetype i = 0; i < cards.size(); ++i) {
                // The path is made absolute and cleaned before it is stored, so the entry does not
                // depend on the working directory when Folder is relative.
                const AddResult added = store.AddCardToGroup(
                    request.Group,
                    PathToStore(QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(cards[i]).absoluteFilePath()))),
                    names[i]);
                // With 10 cards and a store found full at index 7, seven have been counted as
                // filed or already there and NotFiled becomes 3. The files themselves stay in the
                // folder.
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
        // When the store reports failure, the counts made in the callback no longer hold, so all
        // cards are counted as not filed.
        if (!filed.ok) {
            outcome.StoreError = filed.error;
            outcome.Filed = outcome.AlreadyFiled = 0;
            outcome.NotFiled = int(cards.size());
        }
    }
    // Reports the end after a stop as well; the answer is ignored, as nothing is left to cancel.
    if (progress)
        progress(total, total);
    return outcome;
}

QString MergeSummary(const MergeOutcome &outcome)
{
    QStringList lines;
    // The texts arrive marked with QT_TRANSLATE_NOOP, so the translation tools find them although
    // translate sees only a variable. Zero takes the plural, as in "0 cards made."
    const auto count = [](qsizetype n, const char *one, const char *many) {
        return n == 1 ? QCoreApplication::translate("MergeCards", one)
                      : QCoreApplication::translate("MergeCards", many).arg(n);
    };
    // Nothing was made in these cases, so the reason is the whole summary. A StoreError further
    // down therefore comes from the filing.
    if (outcome.GroupRefused || !outcome.FolderError.isEmpty())
        return outcome.GroupRefused ? outcome.StoreError : outcome.FolderError;
    lines.append(count(outcome.Written.size(), QT_TRANSLATE_NOOP("MergeCards", "1 card made."),
                       QT_TRANSLATE_NOOP("MergeCards", "%1 cards made.")));
    if (!outcome.Existing.isEmpty())
        lines.append(count(
            outcome.Existing.size(),
            QT_TRANSLATE_NOOP("MergeCards", "1 card was there from an earlier run and is kept as it was."),
            QT_TRANSLATE_NOOP("MergeCards", "%1 cards were there from an earlier run and are kept as they were.")));
    if (outcome.Cancelled)
        lines.append(QCoreApplication::translate(
            "MergeCards", "Stopped before the end of the list; the cards made so far are kept."));
    if (outcome.GroupMade)
        lines.append(QCoreApplication::translate("MergeCards", "The group was made in the filer."));
    // The line also appears with a count of zero when cards were in the group already or the store
    // was full, so the lines after it have something to refer to.
    if (outcome.Filed > 0 || outcome.AlreadyFiled > 0 || outcome.StoreFull)
        lines.append(count(outcome.Filed, QT_TRANSLATE_NOOP("MergeCards", "1 filed in the group."),
                           QT_TRANSLATE_NOOP("MergeCards", "%1 filed in the group.")));
    if (outcome.AlreadyFiled > 0)
        lines.append(count(outcome.AlreadyFiled, QT_TRANSLATE_NOOP("MergeCards", "1 was in the group already."),
                           QT_TRANSLATE_NOOP("MergeCards", "%1 were in the group already.")));
    if (outcome.StoreFull) {
        lines.append(QCoreApplication::translate("MergeCards", "Maximum number of OQCards reached."));
        // arg replaces the lowest marker left. The plural has had %1 filled by count and the
        // singular has none, so MaxCards lands in %2 in both.
        lines.append(
            count(outcome.NotFiled,
                  QT_TRANSLATE_NOOP("MergeCards", "1 card was not filed: the filer holds at most %2 cards."),
                  QT_TRANSLATE_NOOP("MergeCards", "%1 cards were not filed: the filer holds at most %2 cards."))
                .arg(MaxCards));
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
