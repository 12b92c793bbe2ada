#pragma once
// What the sheet dialog is given: the last choice and the cards it may print.

#include "card/CardModel.h"
#include "sheet/SheetOptions.h"

#include <QString>

#include <vector>

namespace oq {

struct LabelDatabaseRead;

struct SheetDialogInput {
    SheetOptions Options;            // the last choice
    const CardModel *Card = nullptr; // the card shown
    // The open group's cards in the grid's order (Filer mode); empty in Builder mode.
    std::vector<const CardModel *> Group;
    int GroupUnreadable = 0; // cards of the group that could not be read
    QString DocumentName;    // the print job's and the PDF's name
    QString PdfFolder;       // where Save as PDF starts
    // The preferences file, where a layout saved under a name goes at once; empty: only with
    // the choice the dialog gives back.
    QString OptionsFile;
    // The label databases to offer (the ones installed on the machine, as the caller read them);
    // none given: only the program's own sheets.
    const LabelDatabaseRead *Databases = nullptr;
};

} // namespace oq
