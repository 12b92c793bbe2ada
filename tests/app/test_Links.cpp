// Links on the card: what a double-click opens in Filer mode and what it does in Builder mode,
// the pointer and the status line over linked objects, and the presses that follow a double click.
#include "app/Application.h"
#include "app/TOQCForm.h"
#include "builder/TImageDial.h"
#include "builder/TLabelDial.h"
#include "card/CardPanelWidget.h"
#include "pictures/DefaultImage.h"
#include "../support/FormAccess.h"
#include "../support/FormFixture.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace oq;
using oq::test::FormFixture;

namespace {

using oq::test::CardSurface;
using oq::test::InWindow;
// The event goes to the native window, not to the card widget, so Qt finds the receiver under the
// point itself, as it does for a user. That is why the card position has to pass through InWindow
// first.
void DoubleClick(TOQCForm *w, QPoint cardPos)
{
    QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, InWindow(w, cardPos));
}
// Sent through the window as well, so the widget under the point gets its enter, leave and move
// events from Qt.
void Move(TOQCForm *w, QPoint cardPos)
{
    QTest::mouseMove(w->windowHandle(), InWindow(w, cardPos));
}
// Tests that expect a change read this through QTRY_COMPARE, which polls, because the text may
// arrive some time after the pointer has moved.
QString StatusLine(TOQCForm *w)
{
    return Find<QLabel>(w, "StatusPanel1")->text();
}

// A text object at (20, 30) and an image object at (100, 30), given links by the test.
void TwoObjects(TOQCForm *w)
{
    // The order matters: the first object made gets the card's BaseIndex and the second the index
    // after it. Tests address the text as base and the image as base + 1.
    Parts(w).CreateLabel(20, 30, PanelId::Card, "Label1");
    Parts(w).CreateImage(100, 30, PanelId::Card, DefaultImageBitmap());
}

// Writes both fields straight into the card without going through a dialog, so a test can also
// pair a type with a text that does not belong to it.
void SetLink(TOQCForm *w, int index, std::int32_t tag, const QByteArray &hint)
{
    Parts(w).EditCard().Object(index).Tag = tag;
    Parts(w).EditCard().Object(index).Hint = hint;
}

} // namespace

// Each test builds its own FormFixture and window, so no card, mode or recorded call carries over
// from one test to the next.
class LinksTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }
    void whatFilerModeOpens_data();
    void whatFilerModeOpens();
    void builderModeEditsInsteadOfOpening();
    void pointerAndStatusLineOverLinks();
    void helpCursorModeOpensNothing();
    void pressesAfterTheDialogs();
    void aLinkNothingOpensSaysSo();
};

void LinksTest::whatFilerModeOpens_data()
{
    QTest::addColumn<bool>("image");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QByteArray>("hint");
    QTest::addColumn<QString>("opened"); // empty: nothing is opened

    // With "mailto:" in front the text is 307 bytes long. The cut to 255 keeps the 7 bytes of the
    // scheme and 248 of the address.
    const QByteArray address(300, 'a');
    QTest::newRow("web link") << false << 1 << QByteArray("http://www.example.org/a?b=c&d")
                              << "http://www.example.org/a?b=c&d";
    QTest::newRow("e-mail link") << false << 2 << QByteArray("mailto:ann@example.org") << "mailto:ann@example.org";
    QTest::newRow("web link on a picture") << true << 1 << QByteArray("http://example.org") << "http://example.org";
    QTest::newRow("e-mail link on a picture")
        << true << 2 << QByteArray("mailto:b@example.org") << "mailto:b@example.org";
    QTest::newRow("a long link, cut to 255")
        << false << 2 << QByteArray("mailto:" + address) << QString::fromLatin1("mailto:" + address.left(248));
    QTest::newRow("web type, e-mail text") << false << 1 << QByteArray("mailto:ann@example.org") << "";
    QTest::newRow("e-mail type, web text") << false << 2 << QByteArray("http://example.org") << "";
    QTest::newRow("no type, web text") << false << 0 << QByteArray("http://example.org") << "";
    QTest::newRow("web type, no text") << false << 1 << QByteArray() << "";
    QTest::newRow("no link") << false << 0 << QByteArray() << "";
    // The start of the text is compared with regard to case, so an upper-case scheme is no web
    // link.
    QTest::newRow("capital preface") << false << 1 << QByteArray("HTTP://example.org") << "";
    QTest::newRow("another scheme") << false << 1 << QByteArray("file:///etc/passwd") << "";
    QTest::newRow("a command") << true << 1 << QByteArray("cmd /c calc") << "";
    // The attach parameter is taken out and the subject after it moves up behind the question
    // mark; the rest of the link still opens.
    QTest::newRow("e-mail link with an attachment")
        << false << 2 << QByteArray("mailto:x@example.org?attach=/etc/passwd&subject=Hi")
        << "mailto:x@example.org?subject=Hi";
    QTest::newRow("an unknown type") << false << 3 << QByteArray("http://example.org") << "";
}

void LinksTest::whatFilerModeOpens()
{
    QFETCH(bool, image);
    QFETCH(int, tag);
    QFETCH(QByteArray, hint);
    QFETCH(QString, opened);

    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    TwoObjects(w);
    // The link is put on the one object that will be double-clicked; the other stays plain.
    SetLink(w, base + (image ? 1 : 0), tag, hint);
    Parts(w).SetMode(ModeFiler);
    QCOMPARE(Parts(w).Mode(), ModeFiler);
    // Both points lie inside their object: (110, 40) is 10 pixels right and down of the image's
    // corner, (35, 37) is 15 right and 7 down of the text's.
    DoubleClick(w, image ? QPoint(110, 40) : QPoint(35, 37));
    // The empty case needs its own branch, because a list holding QUrl("") has one element and
    // would not equal an empty list.
    if (opened.isEmpty())
        QCOMPARE(f.Opened, std::vector<QUrl>{});
    else
        QCOMPARE(f.Opened, std::vector<QUrl>{QUrl(opened)});
    // Neither a dialog nor a message, whatever the link.
    QVERIFY(f.Dialogs.empty());
    QVERIFY(f.Messages.empty());
    // -1 means no selection: a double click in Filer mode must not leave the object selected,
    // whether or not its link opened.
    QCOMPARE(Parts(w).Edit().SelectedObject(), -1);
}

void LinksTest::builderModeEditsInsteadOfOpening()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    TwoObjects(w);
    SetLink(w, base, LinkWWW, "http://example.org");
    SetLink(w, base + 1, LinkEmail, "mailto:ann@example.org");
    // The window starts in Builder mode, so no SetMode is needed. Both objects carry valid links,
    // which shows that the mode decides and not the lack of a link.
    DoubleClick(w, QPoint(35, 37));
    DoubleClick(w, QPoint(110, 40));
    QCOMPARE(f.Dialogs, (std::vector<QString>{QStringLiteral("LabelDial"), QStringLiteral("ImageDial")}));
    QVERIFY(f.Opened.empty());
    // The empty card's double click is the card colour, not an object's.
    DoubleClick(w, QPoint(300, 200));
    QCOMPARE(int(f.ColorsAsked.size()), 1);
    // Still the two dialogs from before, so the click on the empty card opened no object dialog.
    QCOMPARE(int(f.Dialogs.size()), 2);
}

void LinksTest::pointerAndStatusLineOverLinks()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    TwoObjects(w);
    SetLink(w, base + 1, LinkWWW, "http://example.org/card");
    Parts(w).SetMode(ModeBuilder);

    // Builder mode: the tool's cursor over every object; the link still shows in the status line.
    Move(w, QPoint(110, 40));
    QCOMPARE(CardSurface(w)->cursor().shape(), Qt::ArrowCursor);
    QTRY_COMPARE(StatusLine(w), QStringLiteral("http://example.org/card"));
    QTest::mouseClick(Find<QToolButton>(w, "TextButton"), Qt::LeftButton);
    // Two pixels further on but over the same image, so a real move is delivered and the cursor
    // can only have changed because of the tool.
    Move(w, QPoint(112, 42));
    QCOMPARE(CardSurface(w)->cursor().shape(), Qt::IBeamCursor);
    QTest::mouseClick(Find<QToolButton>(w, "ArrowButton"), Qt::LeftButton);

    // Filer mode: the pointing hand over the linked object only.
    Parts(w).SetMode(ModeFiler);
    // The cursor is stored in the object during the mode switch, so it can be checked before the
    // pointer moves at all.
    QCOMPARE(Parts(w).Card().Object(base + 1).Cursor, crLink);
    QCOMPARE(Parts(w).Card().Object(base).Cursor, crDefault);
    Move(w, QPoint(35, 37));
    QCOMPARE(CardSurface(w)->cursor().shape(), Qt::ArrowCursor);
    // Visiting the plain object first empties the line, so the address found after the next move
    // has been set anew and is not left from the Builder part.
    QTRY_COMPARE(StatusLine(w), QString());
    Move(w, QPoint(110, 40));
    // The hand is a picture of the program's own, so Qt reports BitmapCursor as its shape and not
    // PointingHandCursor.
    QCOMPARE(CardSurface(w)->cursor().shape(), Qt::BitmapCursor);
    QTRY_COMPARE(StatusLine(w), QStringLiteral("http://example.org/card"));
    Move(w, QPoint(300, 200));
    QCOMPARE(CardSurface(w)->cursor().shape(), Qt::ArrowCursor);

    // Back in Builder mode every object has the default cursor again.
    Parts(w).SetMode(ModeBuilder);
    QCOMPARE(Parts(w).Card().Object(base + 1).Cursor, crDefault);
    Move(w, QPoint(111, 41));
    QCOMPARE(CardSurface(w)->cursor().shape(), Qt::ArrowCursor);
}

void LinksTest::helpCursorModeOpensNothing()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    TwoObjects(w);
    SetLink(w, base, LinkWWW, "http://example.org");
    Parts(w).SetMode(ModeFiler);
    QTest::mouseClick(Find<QToolButton>(w, "HelpCursorBtn2"), Qt::LeftButton);
    QVERIFY(Parts(w).HelpCursorOn());
    // Help-cursor mode ends during this double click, yet what remains of the same double click
    // must not go on to open the link.
    DoubleClick(w, QPoint(35, 37));
    QVERIFY(f.Opened.empty());
    QVERIFY(f.Dialogs.empty());
    QCOMPARE(int(f.Messages.size()), 1); // the help topic's request
    QVERIFY(!Parts(w).HelpCursorOn());
    // Out of help-cursor mode the same double click opens the link.
    DoubleClick(w, QPoint(35, 37));
    QCOMPARE(f.Opened, std::vector<QUrl>{QUrl(QStringLiteral("http://example.org"))});
}

void LinksTest::pressesAfterTheDialogs()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    TwoObjects(w);
    // Makes a dialog script that types a caption and accepts. The text is captured by value
    // because the script runs later, when a dialog opens. The cast is unchecked, so a script may
    // be queued only ahead of a label dialog.
    const auto okWithText = [](const QString &text) {
        return [text](QDialog &dialog) {
            auto &d = static_cast<TLabelDial &>(dialog);
            d.LCaption->setText(text);
            d.OKBtn->click();
            return int(mrOk);
        };
    };

    // A double click that opened the dialog: the press it brings is spent, so moving with the
    // button held afterwards drags nothing.
    f.DialogScript.push_back(okWithText(QStringLiteral("A longer caption")));
    DoubleClick(w, QPoint(35, 37));
    QCOMPARE(Parts(w).Card().Object(base).Caption, QByteArray("A longer caption"));
    QCOMPARE(Parts(w).Edit().SelectedObject(), base);
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, InWindow(w, QPoint(35, 37)));
    // Four steps take the pointer from (35, 37) to (75, 57), which is 40 right and 20 down. The
    // text's corner follows from (20, 30) to (60, 50).
    for (int step = 1; step <= 4; ++step)
        Move(w, QPoint(35 + 10 * step, 37 + 5 * step));
    QVERIFY(CardSurface(w)->Dragging()); // this press is a new one: it takes hold
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, InWindow(w, QPoint(75, 57)));
    QCOMPARE(QPoint(Parts(w).Card().Object(base).Left, Parts(w).Card().Object(base).Top), QPoint(60, 50));

    // The second press of a double click, held while the dialog runs and moved afterwards: the
    // object stays where it is.
    f.DialogScript.push_back(okWithText(QStringLiteral("Again")));
    // Delivers one event straight to the card in its own coordinates. QTest's double click also
    // releases the button, so a press held past the dialog has to be put together by hand. The
    // held argument is the state after the event: none for a release, left for a move.
    auto send = [&](QEvent::Type type, QPoint cardPos, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPointF local(cardPos);
        QMouseEvent event(type, local, CardSurface(w)->mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(CardSurface(w), &event);
    };
    send(QEvent::MouseButtonPress, QPoint(75, 57), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(75, 57), Qt::LeftButton, Qt::NoButton);
    // sendEvent returns only when the event has been handled, so the dialog has opened, run its
    // script and closed before the next line.
    send(QEvent::MouseButtonDblClick, QPoint(75, 57), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(Parts(w).Card().Object(base).Caption, QByteArray("Again"));
    for (int step = 1; step <= 4; ++step)
        send(QEvent::MouseMove, QPoint(75 + 20 * step, 57 + 10 * step), Qt::NoButton, Qt::LeftButton);
    QVERIFY(!CardSurface(w)->Dragging());
    send(QEvent::MouseButtonRelease, QPoint(155, 97), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(QPoint(Parts(w).Card().Object(base).Left, Parts(w).Card().Object(base).Top), QPoint(60, 50));
    // The caption change is still the latest step to undo, so the moves with the button held
    // recorded no drag.
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::TextProperties);

    // F2 and the object menu's Edit, then closing: the first press works in full.
    Parts(w).SetShapes(base + 1);
    // Neither way of opening the dialog involves a mouse press, so no press may be held back as
    // spent afterwards.
    QTest::keyClick(w, Qt::Key_F2);
    Find<QAction>(w, "Edit1")->trigger();
    QCOMPARE(f.Dialogs.back(), QStringLiteral("ImageDial"));
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, InWindow(w, QPoint(110, 40)));
    for (int step = 1; step <= 4; ++step)
        Move(w, QPoint(110 + 5 * step, 40 + 10 * step));
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, InWindow(w, QPoint(130, 80)));
    // The pointer went 20 right and 40 down, so the image moves from (100, 30) to (120, 70).
    QCOMPARE(QPoint(Parts(w).Card().Object(base + 1).Left, Parts(w).Card().Object(base + 1).Top), QPoint(120, 70));
    QCOMPARE(Parts(w).Edit().SelectedObject(), base + 1);
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::Dragged);
}

void LinksTest::aLinkNothingOpensSaysSo()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    TwoObjects(w);
    SetLink(w, base, LinkEmail, "mailto:ann@example.org");
    Parts(w).SetMode(ModeFiler);
    // Stands in for a desktop that cannot open the link. It still records the address, which tells
    // a failed attempt from a link that was refused earlier.
    ThePlatform().OpenUrl = [&](const QUrl &url) {
        f.Opened.push_back(url);
        return false; // no mail program
    };
    DoubleClick(w, QPoint(35, 37));
    // One attempt and one error: a failure is reported once and not tried again.
    QCOMPARE(int(f.Opened.size()), 1);
    QCOMPARE(int(f.Errors.size()), 1);
    QVERIFY2(f.Errors[0].contains(QLatin1String("mailto:ann@example.org")), qPrintable(f.Errors[0]));
}

// QTEST_MAIN creates the QApplication before any slot runs. The .moc include after it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(LinksTest)
#include "test_Links.moc"
