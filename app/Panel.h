#pragma once
// A plain container with the raised and lowered edges the main window's panels are drawn with.

#include <QWidget>

namespace oq {

class Panel : public QWidget {
    Q_OBJECT
public:
    enum class Bevel { None, Raised, Lowered };

    explicit Panel(QWidget *parent = nullptr);

    void SetBevels(Bevel outer, Bevel inner, int bevelWidth = 1);
    // Fills the panel with this colour instead of the window colour.
    void SetFill(const QColor &color);

    Bevel Outer() const { return OuterBevel; }
    Bevel Inner() const { return InnerBevel; }
    int BevelWidth() const { return Width; }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Bevel OuterBevel = Bevel::Raised;
    Bevel InnerBevel = Bevel::None;
    int Width = 1;
};

} // namespace oq
