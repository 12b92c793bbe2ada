#pragma once
// The filer grid's model: a read-only view of the filer core's rows. It holds no strings of its
// own; the window tells it when the rows changed.

#include <QAbstractTableModel>

namespace oq {

class FilerCore;

class FilerTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FilerTableModel(const FilerCore &core, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The rows were replaced (a group opened, a sort): the view starts over.
    void RowsReset();
    // One row's cells changed in place.
    void RowChanged(int row);

private:
    const FilerCore &Core;
};

} // namespace oq
