#pragma once
// The cards of a filer group as the filer grid shows them right after the group is chosen: the
// first MaxCards references whose group list holds the group, sorted by last name, then by any
// further columns as header clicks. The window's grid holds these rows once a group is open;
// oqctool reads them from the store, so both hand on the same cards in the same order.

#include "filer/FilerCore.h"
#include "filer/FilerStore.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

namespace oq {

struct MissingCard {
    QString Path;
    CardReference Reference;
};

struct GroupCards {
    std::vector<FilerRow> Rows; // last name, first name, affiliation, notes
    std::vector<QString> Files; // the card file of each row
    // References whose card file is not there: left in the store, which this does not change.
    std::vector<MissingCard> Missing;
};

GroupCards CardsOfGroup(const FilerStore &store, const QByteArray &group, const QList<int> &sortColumns = {});

// The rows of a filer grid as they are shown now (the window's own order and sort).
GroupCards CardsOfGrid(const FilerCore &grid);

// The cards the filer's search field shows for `query`: every word in the row's names,
// affiliation or notes or on the card itself, as FilerSearchIndex matches them; an empty query
// keeps every card.
GroupCards FoundInGroup(const GroupCards &cards, const QString &query);

} // namespace oq
