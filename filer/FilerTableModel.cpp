/*
 * Answers the view's questions from the core at each call and keeps no copy, so a change in the
 * core is redrawn dependably only after RowsReset or RowChanged has been called.
 */
#include "filer/FilerTableModel.h"

#include "filer/FilerCore.h"

namespace oq {

FilerTableModel::FilerTableModel(const FilerCore &core, QObject *parent) : QAbstractTableModel(parent), Core(core) {}

int FilerTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and the cells of a flat table have no children.
    return parent.isValid() ? 0 : Core.GridRowCount();
}

int FilerTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : FilerColumns;
}

QVariant FilerTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QVariant();
    return Core.Cell(index.row(), index.column());
}

Qt::ItemFlags FilerTableModel::flags(const QModelIndex &index) const
{
    // The cells are not editable.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void FilerTableModel::RowsReset()
{
    beginResetModel();
    endResetModel();
}

void FilerTableModel::RowChanged(int row)
{
    // dataChanged includes both corners, hence the last column and not FilerColumns itself.
    emit dataChanged(index(row, 0), index(row, FilerColumns - 1));
}

} // namespace oq
