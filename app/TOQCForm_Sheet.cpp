// File > Print Sheet: the card, or the open group's cards, at their real size many to a sheet.
// Everything is drawn from the card models: the card on screen, its modified mark, the undo
// record and the file stay as they were.
#include "app/TOQCForm_p.h"

#include "card/CardFile.h"
#include "pictures/DefaultImage.h"
#include "platform/Platform.h"
#include "sheet/TSheetDialog.h"
#include "usecases/SheetCards.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include <list>

namespace oq {

void TOQCForm::SetupSheetActions()
{
    d->PrintSheet1 = new QAction(tr("Print &Sheet..."), this);
    d->PrintSheet1->setObjectName(QStringLiteral("PrintSheet1"));
    d->PrintSheet1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    d->File1->addAction(d->PrintSheet1);
    connect(d->PrintSheet1, &QAction::triggered, this, &TOQCForm::PrintSheet1Click);
}

void TOQCForm::PrintSheet1Click()
{
    if (HelpInstead() || !d->SettingsStore)
        return;
    const CardModel &card = d->Session.Card();
    SheetDialogInput input;
    input.Options = ReadSheetOptionsFile(d->SettingsStore->Home.OptionsFile);
    input.Card = &card;
    input.DocumentName = QFileInfo(card.CardFileName).completeBaseName();
    input.PdfFolder = card.CardFileName.isEmpty() ? d->Prefs.CardDir : QFileInfo(card.CardFileName).absolutePath();
    // In Filer mode the open group's cards are offered too, read as the window reads a card.
    SheetCards group;
    if (d->CurrentMode == ModeFiler) {
        group = ReadSheetCards(d->FilerState.FilerFiles(), d->Prefs.TextFont());
        input.GroupUnreadable = int(group.Unreadable.size());
        for (const CardModel &member : group.Cards)
            input.Group.push_back(&member);
    }
    const std::optional<SheetOptions> used = RunSheetDialog(this, input);
    if (!used)
        return;
    if (const Result saved = WriteSheetOptionsFile(d->SettingsStore->Home.OptionsFile, *used); !saved.ok)
        ThePlatform().ErrorBox(this, saved.error);
}

} // namespace oq
