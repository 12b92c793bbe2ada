#pragma once
#include <QDialog>

namespace oq {

// The text object dialog: text, font, background, transparency and link of a text object.
class TLabelDial : public QDialog {
    Q_OBJECT
public:
    explicit TLabelDial(QWidget *parent = nullptr);
};

} // namespace oq
