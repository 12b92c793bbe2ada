#pragma once
// The group list's model: a read-only view of the filer core's groups ("All", then the store's
// groups). It holds no names of its own; the window tells it when the groups changed.

#include <QAbstractListModel>

namespace oq {

class FilerGroups;

class FilerGroupListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit FilerGroupListModel(const FilerGroups &groups, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The names were replaced: the view starts over.
    void GroupsReset();

private:
    const FilerGroups &Groups;
};

} // namespace oq
