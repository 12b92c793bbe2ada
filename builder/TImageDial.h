#pragma once
#include <QDialog>

namespace oq {

// The image object dialog: the picture and the link of an image object.
class TImageDial : public QDialog {
    Q_OBJECT
public:
    explicit TImageDial(QWidget *parent = nullptr);
};

} // namespace oq
