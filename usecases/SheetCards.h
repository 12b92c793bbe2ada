#pragma once
// The cards a sheet is made of, read from their files as the program reads a card to show it
// (text objects measured, the placeholder picture, the preferred text font): for the window's
// sheet dialog over a filer group and for `oqctool sheet` alike.

#include "card/CardModel.h"

#include <QString>
#include <QStringList>

#include <list>
#include <vector>

namespace oq {

struct SheetCards {
    std::list<CardModel> Cards; // in the order given; a list, so that pointers to them hold
    QStringList Unreadable;     // "PATH: why" for each file that did not read
};

SheetCards ReadSheetCards(const std::vector<QString> &files, const FontSpec &textFont);

} // namespace oq
