#pragma once
// "Position and Size": the selected object's left, top, width and height, in card pixels and in
// millimetres at the card's real size; either field of a pair follows the other. OK hands back
// the box; Cancel nothing.

#include <QDialog>
#include <QRect>

#include <optional>

class QDoubleSpinBox;
class QPushButton;
class QSpinBox;

namespace oq {

class TPositionDialog : public QDialog {
    Q_OBJECT
public:
    explicit TPositionDialog(QWidget *parent = nullptr);

    // Left, top, width, height: each a pixel field and its millimetre field.
    QSpinBox *Pixels[4] = {};
    QDoubleSpinBox *Millimetres[4] = {};
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    // The object's box now.
    void Prepare(const QRect &box);
    const std::optional<QRect> &Accepted() const { return AcceptedBox; }
    QRect CurrentBox() const;

    void done(int result) override;

private:
    void PixelsChanged(int field);
    void MillimetresChanged(int field);

    bool Following = false; // one field of a pair is being set from the other
    std::optional<QRect> AcceptedBox;
};

} // namespace oq
