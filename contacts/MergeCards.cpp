/*
 * Makes one card file per contact and then files the finished cards in a filer group. The first
 * loop fills the template, picks a file name and writes the card; a contact that fails is noted in
 * Skipped and the loop goes on. Filing comes after that loop in a single UseStore call, and
 * MergeSummary turns the resulting MergeOutcome into text.
 */
#include "contacts/MergeCards.h"

#include "card/CardFile.h"
#include "contacts/CardContacts.h"
#include "filer/FilerStore.h"
#include "platform/SafeFile.h"

#include <QDir>

#include <QCoreApplication>

namespace oq {

MergeOutcome MergeCards(const MergeRequest &request, const std::function<bool(int, int)> &progress)
{
    MergeOutcome outcome;
    const int total = int(request.Contacts.size());
    const QDir folder(request.Folder);
    QList<CardNames> names;
    for (int i = 0; i < total; ++i) {
        // i is the number of contacts already handled. A stop ends the making only: the cards
        // written so far are still filed below.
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
            // Both places are filled in one arg call, so a "%2" inside a contact's name is not
            // replaced by the problem text.
            outcome.Skipped.append(QStringLiteral("%1: %2").arg(who, made.Problems.join(QStringLiteral("; "))));
            continue;
        }
        CardModel card = made.Card;
        card.SetCursorsForMode(true);
        // Chosen after the previous card was written, so a second Ann Lee finds "Lee Ann.oqc"
        // there and gets "Lee Ann (2).oqc".
        const QString path = ContactCardFileName(folder, contact, outcome.Written);
        if (const Result saved = WriteFileAtomically(path, WriteCard(card, made.Names, 0)); !saved.ok) {
            outcome.Skipped.append(QStringLiteral("%1: %2").arg(who, saved.error));
            continue;
        }
        // Written and names grow together, and only on success; the filing loop relies on the same
        // index naming the same card in both.
        outcome.Written.append(path);
        names.append(made.Names);
    }
    if (!request.Group.isEmpty() && !outcome.Written.isEmpty()) {
        const Result filed = UseStore(request.ProgramPath, [&](FilerStore &store) {
            for (qsizetype i = 0; i < outcome.Written.size(); ++i) {
                const AddResult added = store.AddCardToGroup(request.Group, PathToStore(outcome.Written[i]), names[i]);
                // The remaining cards stay unfiled, but their files and the references already
                // added are kept.
                if (added.Outcome == AddOutcome::StoreFull) {
                    outcome.StoreFull = true;
                    break;
                }
                if (added.Outcome != AddOutcome::AlreadyInGroup)
                    ++outcome.Filed;
            }
        });
        if (!filed.ok)
            outcome.StoreError = filed.error;
    }
    // The closing call is made after a stop as well, and its result is not used.
    if (progress)
        progress(total, total);
    return outcome;
}

QString MergeSummary(const MergeOutcome &outcome)
{
    QStringList lines;
    lines.append(outcome.Written.size() == 1 ? QCoreApplication::translate("MergeCards", "1 card made.")
                                             : QCoreApplication::translate("MergeCards", "%1 cards made.").arg(outcome.Written.size()));
    if (outcome.Cancelled)
        lines.append(QCoreApplication::translate("MergeCards", "Stopped before the end of the list; the cards made so far are kept."));
    // The count is shown even when it is 0 if the store was full, so that the next line has its
    // context.
    if (outcome.Filed > 0 || outcome.StoreFull)
        lines.append(QCoreApplication::translate("MergeCards", "%1 filed in the group.").arg(outcome.Filed));
    if (outcome.StoreFull)
        lines.append(QCoreApplication::translate("MergeCards", "Maximum number of OQCards reached."));
    if (!outcome.StoreError.isEmpty())
        lines.append(outcome.StoreError);
    if (!outcome.Skipped.isEmpty()) {
        lines.append(outcome.Skipped.size() == 1 ? QCoreApplication::translate("MergeCards", "1 contact gave no card:")
                                                 : QCoreApplication::translate("MergeCards", "%1 contacts gave no card:").arg(outcome.Skipped.size()));
        lines += outcome.Skipped;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace oq
