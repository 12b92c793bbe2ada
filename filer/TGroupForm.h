#pragma once
#include <QDialog>

namespace oq {

// The group dialog: adds, renames, removes and orders the filer's groups.
class TGroupForm : public QDialog {
    Q_OBJECT
public:
    explicit TGroupForm(QWidget *parent = nullptr);
};

} // namespace oq
