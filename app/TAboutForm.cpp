/*
 * Lays out a fixed-size about box whose credits are one tall strip behind a low viewport, and
 * scrolls that strip. The constructor builds the strip at fixed coordinates, then sizes the
 * viewport from two frames in it and the dialog from the viewport. After that only the strip's y
 * position changes: showing the dialog resets it, the timer moves it up, and hiding the dialog
 * stops the timer. A double click on an address leaves as a signal, so opening it is up to whoever
 * is connected.
 */
#include "app/TAboutForm.h"
#include "platform/DialogButtons.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace oq {

namespace {

const QColor Teal(0, 128, 128);

// The label leaves equal margins of 8 in the 340-pixel strip. Its font is set in pixels to fit the
// fixed heights, and the text does not wrap, so a translation has to fit on one line.
QLabel *Line(QWidget *parent, const QString &text, int top, int pixelSize = 12, bool bold = false, int height = 18)
{
    auto *label = new QLabel(text, parent);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    label->setGeometry(8, top, 324, height);
    return label;
}

QPushButton *Button(QWidget *parent, const char *name, const QString &text, QRect geometry)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

// A caption longer than the English one (another language) widens its button by as much as it is
// longer, and at least so far that it keeps room on either side; the side it keeps stays in place.
// The English caption keeps the button as it is.
void GrowForCaption(QPushButton *button, const char *english, Qt::AlignmentFlag keep)
{
    if (button->text() == QLatin1String(english))
        return;
    const QFontMetrics metrics = button->fontMetrics();
    // Both needs have to be met, so the larger counts. With 20 pixels more, More Credits goes from
    // 16..91 to 16..111, and Close, which keeps its right side, from 248..323 to 228..323.
    const int longer =
        std::max(metrics.horizontalAdvance(button->text()) - metrics.horizontalAdvance(QLatin1String(english)),
                 CaptionWidth(*button) - button->width());
    if (longer > 0)
        button->setGeometry(
            button->geometry().adjusted(keep == Qt::AlignLeft ? 0 : -longer, 0, keep == Qt::AlignLeft ? longer : 0, 0));
}

// A read-only field, unlike a plain label, lets the address be selected and copied. Its double
// clicks reach the dialog through the event filter the constructor installs.
QLineEdit *Address(QWidget *parent, const char *name, const QString &text, int top)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignHCenter);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    font.setUnderline(true);
    edit->setFont(font);
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, Teal);
    pal.setColor(QPalette::Text, Qt::blue);
    edit->setPalette(pal);
    edit->setGeometry(40, top, 260, 18);
    edit->setCursor(Qt::PointingHandCursor);
    edit->setToolTip(TAboutForm::tr("Double-click to open"));
    return edit;
}

} // namespace

QString TAboutForm::WebAddress()
{
    return QStringLiteral("www.oqcards.example.org");
}
QString TAboutForm::MailAddress()
{
    return QStringLiteral("cards@oqcards.example.org");
}

TAboutForm::TAboutForm(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("About OQCards"));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    CreditsPanel = new QWidget(this);
    CreditsPanel->setObjectName(QStringLiteral("CreditsPanel"));
    Credits = new QWidget(CreditsPanel);
    Credits->setObjectName(QStringLiteral("Credits"));
    Credits->resize(340, 658);
    QPalette teal = Credits->palette();
    teal.setColor(QPalette::Window, Teal);
    Credits->setPalette(teal);
    // A plain child widget does not fill its background by itself; without this the dialog's black
    // would show behind the text.
    Credits->setAutoFillBackground(true);

    // The top: the name in its frame, the two buttons and the line under them.
    Bevel3 = new QFrame(Credits);
    Bevel3->setObjectName(QStringLiteral("Bevel3"));
    Bevel3->setFrameStyle(QFrame::Box | QFrame::Raised);
    Bevel3->setGeometry(8, 8, 324, 120);
    Line(Credits, QStringLiteral("OQCards"), 22, 40, true, 50);
    Line(Credits, tr("Electronic business cards"), 76, 13);
    // The fixed number is used when no application version has been set.
    Line(Credits,
         tr("Version %1")
             .arg(QApplication::applicationVersion().isEmpty() ? QStringLiteral("1.0.3")
                                                               : QApplication::applicationVersion()),
         98, 12);
    MoreCreditsBtn = Button(Credits, "MoreCreditsBtn", tr("More Credits"), QRect(16, 136, 75, 25));
    CloseBtn = Button(Credits, "CloseBtn", tr("Close"), QRect(248, 136, 75, 25));
    GrowForCaption(MoreCreditsBtn, "More Credits", Qt::AlignLeft);
    GrowForCaption(CloseBtn, "Close", Qt::AlignRight);
    Bevel1 = new QFrame(Credits);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel1->setGeometry(0, 168, 340, 2);

    // Further down: the credits and how to reach the makers.
    int top = 190;
    const struct {
        QString text;
        int size;
        bool bold;
    } lines[] = {
        {tr("Design and programming"), 14, true},
        {tr("The OQCards project"), 12, false},
        {QString(), 12, false},
        {tr("Card builder"), 14, true},
        {tr("Text and picture objects, layers, undo"), 12, false},
        {QString(), 12, false},
        {tr("Card filer"), 14, true},
        {tr("Groups, notes and sorting"), 12, false},
        {QString(), 12, false},
        {tr("Built with"), 14, true},
        {tr("Qt, the Liberation fonts, GoogleTest"), 12, false},
        {tr("and Google Benchmark"), 12, false},
        {QString(), 12, false},
        {tr("Thanks to everyone who tried the cards"), 12, false},
        {tr("and told us what they needed."), 12, false},
        {QString(), 12, false},
        {tr("Contact us"), 14, true},
    };
    // An empty entry makes no label but still takes its 20 pixels as a gap. The 17 entries bring
    // top from 190 to 530, so the address fields land at 530 and 552 and the hint at 580, above
    // the button at 620.
    for (const auto &line : lines) {
        if (!line.text.isEmpty())
            Line(Credits, line.text, top, line.size, line.bold);
        top += 20;
    }
    Edit1 = Address(Credits, "Edit1", WebAddress(), top);
    Edit2 = Address(Credits, "Edit2", MailAddress(), top + 22);
    Line(Credits, tr("Double-click an address to open it."), top + 50, 11);
    Edit1->installEventFilter(this);
    Edit2->installEventFilter(this);
    // Comes into view at the end of the scroll: with the strip at -479 it sits at 620 - 479 = 141,
    // about where the first Close button was.
    CloseBtn2 = Button(Credits, "CloseBtn2", tr("Close"), QRect(260, 620, 73, 25));
    GrowForCaption(CloseBtn2, "Close", Qt::AlignRight);

    // Only the strip's top shows: down to the line under the two buttons.
    CreditsPanel->setGeometry(5, 5, Credits->width(), Bevel1->y() + Bevel3->y() + 3);
    Credits->move(0, 0);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, &TAboutForm::Timer1Timer);
    connect(MoreCreditsBtn, &QPushButton::clicked, this, &TAboutForm::MoreCreditsBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &TAboutForm::CloseCreditsBtnClick);
    connect(CloseBtn2, &QPushButton::clicked, this, &TAboutForm::CloseCreditsBtnClick);
    // With the line at 168 and the frame at 8 the viewport is 179 high, which makes the dialog 350
    // by 189 and leaves a black border of 5 pixels all round.
    setFixedSize(2 * CreditsPanel->x() + CreditsPanel->width(), 2 * CreditsPanel->y() + CreditsPanel->height());
}

void TAboutForm::showEvent(QShowEvent *event)
{
    setFixedSize(2 * CreditsPanel->x() + CreditsPanel->width(), 2 * CreditsPanel->y() + CreditsPanel->height());
    if (QScreen *screen = this->screen()) {
        const QRect area = screen->geometry();
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
    // Every showing starts with the credits at the top.
    Credits->move(0, -1);
    QDialog::showEvent(event);
}

// The dialog can be hidden without its Close buttons, by Escape for one, and shown again later. A
// timer left running would move the unseen strip and go on scrolling at the next showing.
void TAboutForm::hideEvent(QHideEvent *event)
{
    Timer1->stop();
    QDialog::hideEvent(event);
}

// Returning true keeps the double click from the field, which would otherwise select a word.
bool TAboutForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == Edit1) {
            emit OpenDocumentRequested(QStringLiteral("http://") + WebAddress());
            return true;
        }
        if (watched == Edit2) {
            emit OpenDocumentRequested(QStringLiteral("mailto:") + MailAddress());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutForm::MoreCreditsBtnClick()
{
    Timer1->start();
}

void TAboutForm::CloseCreditsBtnClick()
{
    Timer1->stop();
    close();
}

// The steps are of two pixels, so the start at -1 that showEvent sets matters: with a viewport of
// 179 and a strip of 658, y stops at -479, where 658 - 479 is exactly 179. From 0 it would run on
// to -480 and bare one row below the strip. The 239 steps of 50 ms take about 12 seconds.
void TAboutForm::Timer1Timer()
{
    // Up two pixels a tick until the strip's bottom meets the viewport's.
    if (CreditsPanel->height() < Credits->y() + Credits->height())
        Credits->move(0, Credits->y() - 2);
    else
        Timer1->stop();
}

} // namespace oq
