/*
 * Adapts the filer core's groups to Qt's item views: every count and name is read straight through
 * a reference to the core's groups, which must therefore outlive the model.
 */
#include "filer/FilerGroupListModel.h"

#include "filer/FilerCore.h"

namespace oq {

FilerGroupListModel::FilerGroupListModel(const FilerGroups &groups, QObject *parent)
    : QAbstractListModel(parent), Groups(groups)
{}

int FilerGroupListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Groups.Count();
}

QVariant FilerGroupListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    return QString::fromUtf8(Groups.Name(index.row())); // the store's text is UTF-8
}

Qt::ItemFlags FilerGroupListModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void FilerGroupListModel::GroupsReset()
{
    // The empty reset still makes attached views drop their indexes and selection and ask for the
    // rows again.
    beginResetModel();
    endResetModel();
}

} // namespace oq
