// File > Print Sheet: the card, or the open group's cards, at their real size many to a sheet.
// Everything is drawn from the card models: the card on screen, its modified mark, the undo
// record and the file stay as they were.
#include "app/TOQCForm.h"

#include "card/CardFile.h"
#include "pictures/DefaultImage.h"
#include "platform/Platform.h"
#include "sheet/TSheetDialog.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include <list>

namespace oq {

void TOQCForm::SetupSheetActions()
{
    // Not one of the window's numbered components: the card objects' indexes stay as they are.
    PrintSheet1 = new QAction(tr("Print &Sheet..."), this);
    PrintSheet1->setObjectName(QStringLiteral("PrintSheet1"));
    PrintSheet1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    File1->addAction(PrintSheet1);
    connect(PrintSheet1, &QAction::triggered, this, &TOQCForm::PrintSheet1Click);
}

void TOQCForm::PrintSheet1Click()
{
    if (HelpInstead() || !SettingsStore)
        return;
    const CardModel &card = Session.Card();
    SheetDialogInput input;
    input.Options = ReadSheetOptionsFile(SettingsStore->Home.OptionsFile);
    input.Card = &card;
    input.DocumentName = QFileInfo(card.CardFileName).completeBaseName();
    input.OptionsFile = SettingsStore->Home.OptionsFile;
    input.PdfFolder = card.CardFileName.isEmpty() ? Prefs.CardDir : QFileInfo(card.CardFileName).absolutePath();
    // In Filer mode the open group's cards are offered too, read as the window reads a card.
    std::list<CardModel> group;
    if (CurrentMode == ModeFiler) {
        CardReadContext context;
        context.Measure = card.Measure;
        context.DefaultPicture = DefaultImageBitmap();
        context.DefaultFont = Prefs.TextFont();
        for (const QString &path : FilerState.FilerFiles()) {
            if (path.isEmpty())
                continue;
            CardFileLoad load = LoadCardFile(path, context);
            if (load.Outcome != CardFileOutcome::Loaded) {
                ++input.GroupUnreadable;
                continue;
            }
            group.push_back(std::move(load.Read.Card));
            input.Group.push_back(&group.back());
        }
    }
    const std::optional<SheetOptions> used = RunSheetDialog(this, input);
    if (!used)
        return;
    if (const Result saved = WriteSheetOptionsFile(SettingsStore->Home.OptionsFile, *used); !saved.ok)
        ThePlatform().ErrorBox(this, saved.error);
}

} // namespace oq
