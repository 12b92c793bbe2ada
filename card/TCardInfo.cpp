/*
 * Asks for the card's filing information: first name, last name, affiliation and an optional
 * password. Prepare must run before each showing, as it loads the fields and clears the previous
 * result. Closing goes through done, which checks the fields, has a typed password confirmed in a
 * second dialog and only then fills AcceptedValues, so a cancelled run leaves them empty. The
 * layout starts from fixed positions, which FitToTexts widens once, at construction, for longer
 * texts.
 */
#include "card/TCardInfo.h"
#include "platform/HelpTopic.h"
#include "platform/DialogButtons.h"

#include "card/CardTextFields.h"
#include "card/TPasswordDlg.h"
#include "messages/AppMessages.h"
#include "platform/Platform.h"
#include "platform/ShortString.h"

#include <QLabel>

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace oq {

namespace {
// Places the caption 16 pixels above its field. The buddy link gives the caption's "&" letter its
// effect and is also how FitToTexts finds the field a caption belongs to. The parent owns both
// widgets.
QLineEdit *Field(QWidget *parent, const QString &name, const QString &label, const QRect &geometry)
{
    auto *caption = new QLabel(label, parent);
    caption->setGeometry(geometry.left(), geometry.top() - 16, geometry.width() + 40, 14);
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    caption->setBuddy(edit);
    return edit;
}

// A name as stored: trailing blanks removed, cut to a short string.
QByteArray Stored(const QLineEdit *field)
{
    // Blanks go before the cut, so they do not count towards the short string's length. Leading
    // blanks stay.
    QString text = field->text();
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return ShortFromQString(text);
}

void ShowMessage(QWidget *parent, int number)
{
    // A number for which no message can be composed shows nothing.
    if (const auto message = ComposeAppMessage(number, {}))
        ThePlatform().MessageBox(parent, *message);
}

} // namespace

TCardInfo::TCardInfo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CardInfo"));
    setWindowTitle(tr("OQCard Filing Information"));
    setFixedSize(264, 182);
    setProperty("helpContext", HelpContext(HelpTopic::FilingInformation));
    FName = Field(this, QStringLiteral("FName"), tr("&First Name:"), QRect(8, 24, 120, 21));
    LName = Field(this, QStringLiteral("LName"), tr("&Last Name:"), QRect(136, 24, 120, 21));
    Affiliation = Field(this, QStringLiteral("Affiliation"), tr("&Affiliation:"), QRect(8, 68, 248, 21));
    Password =
        Field(this, QStringLiteral("Password"), tr("Write Reservation &Password: (optional)"), QRect(8, 112, 248, 21));
    Password->setEchoMode(QLineEdit::Password);
    Password->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // shown as "*"
    const OkCancelHelp row = MakeOkCancelHelp(
        *this, {"OKBtn1", tr("&OK"), QRect(8, 148, 75, 25)}, {"BitBtn2", tr("&Cancel"), QRect(94, 148, 75, 25)},
        {"HelpBtn", tr("&Help"), QRect(181, 148, 75, 25)},
        [this] { emit HelpRequested(HelpContext(HelpTopic::FilingInformation)); });
    OKBtn1 = row.Ok;
    BitBtn2 = row.Cancel;
    HelpBtn = row.Help;
    // Measures and moves the widgets, so the title, fields and buttons must all be in place by
    // now.
    FitToTexts();
    setTabOrder(FName, LName);
    setTabOrder(LName, Affiliation);
    setTabOrder(Affiliation, Password);
    setTabOrder(Password, OKBtn1);
}

void TCardInfo::FitToTexts()
{
    // A title a window manager would cut, a caption longer than its place or a button caption
    // that would touch the button's edges (another language) widens the dialog: the fields share
    // the width as before and the buttons spread over it. What fits keeps its place.
    constexpr int Margin = 8;
    constexpr int ButtonWidth = 75;
    int button = ButtonWidth;
    for (const QPushButton *b : {OKBtn1, BitBtn2, HelpBtn})
        button = std::max(button, CaptionWidth(*b));
    // With buttons of 75 the row needs 16 + 225 + 22 = 263 pixels, which fits the 264 set in the
    // constructor; buttons of 90 need 308. 11 is the least gap between two buttons.
    int needed = std::max({width(), TitleBarWidth(*this), 2 * Margin + 3 * button + 2 * 11});
    for (const QLabel *caption : findChildren<QLabel *>())
        needed = std::max(needed, caption->x() + caption->sizeHint().width() + Margin);
    if (needed == width() && button == ButtonWidth)
        return;
    setFixedSize(needed, height());
    // The last name takes what the halving leaves over: at 309 pixels half is 142 and the last
    // name gets 143, ending at 301, one margin from the edge.
    const int half = (needed - 3 * Margin) / 2;
    FName->setGeometry(Margin, FName->y(), half, FName->height());
    LName->setGeometry(2 * Margin + half, LName->y(), needed - 3 * Margin - half, LName->height());
    for (QLineEdit *field : {Affiliation, Password})
        field->setGeometry(Margin, field->y(), needed - 2 * Margin, field->height());
    // Runs after the fields have moved, since each caption takes its position and least width from
    // its buddy.
    for (QLabel *caption : findChildren<QLabel *>())
        if (const QWidget *field = caption->buddy())
            caption->setGeometry(field->x(), caption->y(), std::max(field->width(), caption->sizeHint().width()),
                                 caption->height());
    // The row computed above keeps this at 11 or more: (308 - 16 - 270) / 2 = 11.
    const int gap = (needed - 2 * Margin - 3 * button) / 2;
    int x = Margin;
    for (QPushButton *b : {OKBtn1, BitBtn2, HelpBtn}) {
        b->setGeometry(x, b->y(), button, b->height());
        x += button + gap;
    }
}

bool TCardInfo::ValidFields() const
{
    // The password is left out because it is optional.
    return !FName->text().isEmpty() && !LName->text().isEmpty() && !Affiliation->text().isEmpty();
}

void TCardInfo::Prepare(const CardInfoValues &values)
{
    // Without this, a cancelled run would still show the values accepted the time before.
    AcceptedValues.reset();
    FName->setText(ToQString(values.FName));
    LName->setText(ToQString(values.LName));
    Affiliation->setText(ToQString(values.Affil));
    Password->setText(ToQString(values.Password));
    // The dialog is made once and shown again: it would open in the field left last time.
    FName->setFocus(Qt::OtherFocusReason);
}

// QDialog's accept and reject both end here, so this is the one place to hold back a closing.
// Returning without calling QDialog::done keeps the dialog open with everything typed still in it.
void TCardInfo::done(int result)
{
    if (result != QDialog::Accepted) {
        QDialog::done(result);
        return;
    }
    if (!ValidFields()) {
        ShowMessage(this, 10);
        return;
    }
    // Stops at the first field refused, before Stored converts any text to bytes.
    if (RefuseUnrepresentable(this, FName, QT_TRANSLATE_NOOP("CardTextFields", "First Name")) ||
        RefuseUnrepresentable(this, LName, QT_TRANSLATE_NOOP("CardTextFields", "Last Name")) ||
        RefuseUnrepresentable(this, Affiliation, QT_TRANSLATE_NOOP("CardTextFields", "Affiliation")) ||
        RefuseUnrepresentable(this, Password, QT_TRANSLATE_NOOP("CardTextFields", "Password")))
        return;
    // A password loaded by Prepare and left as it was is confirmed again too, since only the
    // field's text is looked at.
    if (!Password->text().isEmpty() && Confirm) {
        Confirm->Prepare(true); // the confirmation of the password typed here
        if (ThePlatform().ExecDialog(*Confirm) != mrOk)
            return;
        // Compares the texts as typed, before Stored trims or cuts the password.
        if (Confirm->TypedPassword() != Password->text()) {
            ShowMessage(this, 12);
            return;
        }
    }
    // Set before QDialog::done, which ends the showing and emits its signals: whoever reacts to
    // them must already find the values.
    AcceptedValues = CardInfoValues{Stored(FName), Stored(LName), Stored(Affiliation), Stored(Password)};
    QDialog::done(result);
}

} // namespace oq
