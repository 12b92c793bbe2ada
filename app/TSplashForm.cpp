/*
 * Paints a splash picture in code and shows it in a small frameless dialog that closes itself. The
 * constructor turns the painted image into a label, sizes the window from that label, lays the
 * version button over it and starts the timer. The timer and the button end the same way, by
 * stopping the timer and closing the dialog. Placing on the screen waits until the dialog is
 * shown.
 */
#include "app/TSplashForm.h"

#include "card/TextMetrics.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace oq {

QImage SplashPicture()
{
    QImage image(340, 202, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 340, 202);
    sky.setColorAt(0, QColor(18, 52, 86));
    sky.setColorAt(1, QColor(6, 20, 38));
    p.fillRect(image.rect(), sky);

    // Three cards fanned out, the front one carrying the name.
    auto card = [&](qreal angle, const QColor &color, qreal dx) {
        // The origin moves to the card's centre, so the rectangle from -80 to 80 turns about its
        // own middle; restore() keeps one card's turn out of the next.
        p.save();
        p.translate(120 + dx, 110);
        p.rotate(angle);
        QPainterPath path;
        path.addRoundedRect(QRectF(-80, -48, 160, 96), 6, 6);
        // The shadow goes first, so that the card covers all but its offset edge.
        p.fillPath(path.translated(3, 4), QColor(0, 0, 0, 90));
        p.fillPath(path, color);
        p.restore();
    };
    // Drawn back to front, with centres at x = 102, 112 and 120.
    card(-14, QColor(64, 150, 200), -18);
    card(-6, QColor(240, 190, 70), -8);
    card(3, QColor(250, 250, 246), 0);

    // The same shift and angle as the front card, so the text and the square sit in its
    // coordinates; change both together.
    p.save();
    p.translate(120, 110);
    p.rotate(3);
    p.setPen(QColor(30, 40, 60));
    QFont name(QStringLiteral("Liberation Sans"));
    name.setPixelSize(17);
    name.setBold(true);
    p.setFont(name);
    p.drawText(QPointF(-66, -18), TSplashForm::tr("Your Name"));
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(10);
    p.setFont(small);
    p.setPen(QColor(90, 100, 120));
    p.drawText(QPointF(-66, -2), TSplashForm::tr("Affiliation"));
    p.setPen(QColor(20, 90, 200));
    p.drawText(QPointF(-66, 30), QStringLiteral("http://www.example.org"));
    p.fillRect(QRectF(36, -36, 30, 30), QColor(64, 150, 200));
    p.restore();

    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(30);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(200, 18, 130, 40), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("OQCards"));
    QFont sub(QStringLiteral("Liberation Sans"));
    sub.setPixelSize(11);
    // A motto longer than the English one (another language) is set smaller, so that it stays
    // clear of the cards as the English one does.
    const QString motto = TSplashForm::tr("design · view · file");
    const int room = QFontMetrics(sub).horizontalAdvance(QStringLiteral("design · view · file")) + 12;
    // At most three steps, from 11 to 8 pixels; a motto still too wide at 8 is drawn at that size.
    while (sub.pixelSize() > 8 && QFontMetrics(sub).horizontalAdvance(motto) > room)
        sub.setPixelSize(sub.pixelSize() - 1);
    p.setFont(sub);
    p.setPen(QColor(170, 200, 230));
    p.drawText(QRect(170, 56, 160, 16), Qt::AlignRight | Qt::AlignVCenter, motto);
    // A picture of 256 colours.
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

TSplashForm::TSplashForm(QWidget *parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("SplashForm"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap::fromImage(SplashPicture()));
    // The label must have the pixmap's size before the window is sized from it: 340 x 202 gives a
    // window of 350 x 212.
    Image1->adjustSize();
    Image1->move(5, 5);
    // The window is the picture plus a 5-pixel black edge all round.
    setFixedSize(Image1->width() + 10, Image1->height() + 10);

    // Created after Image1 and so stacked above it; in the other order the picture would hide the
    // button.
    VersionBtn = new QToolButton(this);
    VersionBtn->setObjectName(QStringLiteral("VersionBtn"));
    VersionBtn->setAutoRaise(true);
    VersionBtn->setGeometry(192, 152, 145, 25);
    QFont font = FormFace(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    font.setBold(true);
    font.setItalic(true);
    VersionBtn->setFont(font);
    VersionBtn->setText(tr("Version %1").arg(QStringLiteral("1.0.3")));
    VersionBtn->setStyleSheet(QStringLiteral("QToolButton { color: white; background: transparent; }"));
    connect(VersionBtn, &QToolButton::clicked, this, &TSplashForm::VersionBtnClick);

    // The four seconds run from creation, not from showing.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(4000);
    connect(Timer1, &QTimer::timeout, this, &TSplashForm::Timer1Timer);
    Timer1->start();
}

// The size is already fixed by the constructor, so rect() can be relied on here. On a 1920 x 1080
// screen at the origin, (959, 539) less (174, 105) puts the corner at (785, 434).
void TSplashForm::showEvent(QShowEvent *event)
{
    // Centred on the screen, not on the main window.
    if (QScreen *screen = this->screen())
        move(screen->geometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TSplashForm::VersionBtnClick()
{
    Timer1->stop();
    close();
}

// The timer repeats, so without the stop it would fire again every four seconds after the dialog
// has closed.
void TSplashForm::Timer1Timer()
{
    Timer1->stop();
    close();
}

} // namespace oq
