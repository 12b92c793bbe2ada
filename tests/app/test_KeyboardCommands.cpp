// A card made with the keyboard alone in the real window: inserting objects through the menus'
// access keys, the object's dialog by Enter, its exact box, the pop-up menu's keys, and undo of
// one step or many.
#include "app/TOQCForm.h"
#include "app/Application.h"
#include "builder/TPositionDialog.h"
#include "card/CardPanelWidget.h"
#include "settings/TPreferences.h"
#include "../support/FormAccess.h"
#include "../support/FormFixture.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace oq;
using oq::test::FormFixture;

namespace {

// A key as the user types it: to whatever holds the keyboard in the window.
void Type(TOQCForm *w, int key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : static_cast<QWidget *>(w), Qt::Key(key), modifiers);
}

// Opens a menu of the menu bar by its access key and chooses an item by its own.
void ChooseByKeys(TOQCForm *w, Qt::Key menuKey, Qt::Key itemKey)
{
    Type(w, menuKey, Qt::AltModifier);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    QTest::keyClick(QApplication::activePopupWidget(), itemKey);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

QRect Box(TOQCForm *w, int index)
{
    const CardObject &o = Parts(w).Card().Object(index);
    return QRect(o.Left, o.Top, o.Width, o.Height);
}

} // namespace

class KeyboardCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }
    void aCardByKeyboardAlone();
    void thePositionDialogConvertsMillimetres();
    void thePopupMenuKeys_data();
    void thePopupMenuKeys();
    void undoOfOneStepStillToggles();
    void redoAfterTwoUndosWithManySteps();
};

void KeyboardCommandsTest::aCardByKeyboardAlone()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();

    // Insert > Text: a text object at a free place, selected, the tool unchanged.
    ChooseByKeys(w, Qt::Key_I, Qt::Key_T);
    QCOMPARE(Parts(w).Card().ObjectCount(), 1);
    QCOMPARE(Parts(w).Edit().SelectedObject(), base);
    QCOMPARE(Parts(w).Edit().CurrentTool, ObjectTool::Arrow);
    const QRect first = Box(w, base);
    // A second one does not hide the first.
    ChooseByKeys(w, Qt::Key_I, Qt::Key_T);
    QCOMPARE(Parts(w).Card().ObjectCount(), 2);
    QVERIFY(Box(w, base + 1).topLeft() != first.topLeft());

    // Enter opens the selected object's dialog.
    Type(w, Qt::Key_Return);
    QCOMPARE(f.Dialogs.back(), QStringLiteral("LabelDial"));

    // Object > Position and Size: the box typed in is the object's, one undo step.
    f.DialogScript.push_back([](QDialog &dialog) {
        auto &position = static_cast<TPositionDialog &>(dialog);
        position.Pixels[0]->setValue(120);
        position.Pixels[1]->setValue(70);
        position.OKBtn->click();
        return int(mrOk);
    });
    const QRect second = Box(w, base + 1);
    ChooseByKeys(w, Qt::Key_O, Qt::Key_P);
    QCOMPARE(f.Dialogs.back(), QStringLiteral("PositionDialog"));
    QCOMPARE(Box(w, base + 1).topLeft(), QPoint(120, 70));
    QCOMPARE(Box(w, base + 1).size(), second.size());
    Type(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Box(w, base + 1), second);

    // Insert > Picture: an image object, its dialog open.
    ChooseByKeys(w, Qt::Key_I, Qt::Key_P);
    QCOMPARE(Parts(w).Card().ObjectCount(), 3);
    QVERIFY(Parts(w).Card().Object(base + 2).IsImage());
    QCOMPARE(f.Dialogs.back(), QStringLiteral("ImageDial"));

    // Card > Colour: the colour dialog of the card.
    const ColorValue before = Parts(w).Card().Color;
    ChooseByKeys(w, Qt::Key_D, Qt::Key_C);
    QCOMPARE(Parts(w).Card().Color, before);
}

void KeyboardCommandsTest::thePositionDialogConvertsMillimetres()
{
    TPositionDialog dialog;
    dialog.Prepare(QRect(8, 16, 60, 20));
    QCOMPARE(dialog.Millimetres[0]->value(), 1.8);
    // 394 pixels are 88.9 mm; 25.4 mm the nearest pixel to an inch.
    dialog.Millimetres[2]->setValue(88.9);
    QCOMPARE(dialog.Pixels[2]->value(), 394);
    dialog.Millimetres[3]->setValue(25.4);
    QCOMPARE(dialog.Pixels[3]->value(), 113);
    dialog.Pixels[1]->setValue(225);
    QCOMPARE(dialog.Millimetres[1]->value(), 50.8);
    dialog.OKBtn->click();
    QCOMPARE(dialog.Accepted(), std::optional<QRect>(QRect(8, 225, 394, 113)));
    dialog.Prepare(QRect(1, 2, 3, 4));
    dialog.CancelBtn->click();
    QVERIFY(!dialog.Accepted());
}

void KeyboardCommandsTest::thePopupMenuKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Menu") << int(Qt::Key_Menu) << 0;
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

void KeyboardCommandsTest::thePopupMenuKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Without a selection the card's menu, with one the object's (Bring to Front, Send to Back).
    for (const char *expected : {"PopupMenu2", "PopupMenu1"}) {
        Type(w, key, Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QString::fromLatin1(expected));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        ChooseByKeys(w, Qt::Key_I, Qt::Key_T);
    }
}

void KeyboardCommandsTest::undoOfOneStepStillToggles()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    QVERIFY(!Find<QAction>(w, "Redo1")->isVisible());
    ChooseByKeys(w, Qt::Key_I, Qt::Key_T);
    const QPoint start = Box(w, base).topLeft();
    Type(w, Qt::Key_Right);
    Type(w, Qt::Key_Right);
    // One step, which a run of arrow keys is: Undo takes it back, a second Undo brings it again,
    // and there is nothing to redo.
    Type(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Box(w, base).topLeft(), start);
    Type(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Box(w, base).topLeft(), start + QPoint(2, 0));
    Type(w, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Box(w, base).topLeft(), start + QPoint(2, 0));
}

void KeyboardCommandsTest::redoAfterTwoUndosWithManySteps()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    f.ChangePreferences(w, [](TPreferences &preferences) { preferences.UndoSteps->button(1)->click(); });
    QVERIFY(Parts(w).Edit().UndoHistory());
    auto *redo = Find<QAction>(w, "Redo1");
    QVERIFY(redo->isVisible());
    QVERIFY(!redo->isEnabled());
    const int base = Parts(w).Card().BaseIndex();
    ChooseByKeys(w, Qt::Key_I, Qt::Key_T);
    const QPoint start = Box(w, base).topLeft();
    Type(w, Qt::Key_Right);
    f.DialogScript.push_back([](QDialog &dialog) {
        auto &position = static_cast<TPositionDialog &>(dialog);
        position.Pixels[0]->setValue(120);
        position.Pixels[1]->setValue(70);
        position.OKBtn->click();
        return int(mrOk);
    });
    ChooseByKeys(w, Qt::Key_O, Qt::Key_P);
    QCOMPARE(Box(w, base).topLeft(), QPoint(120, 70));
    Type(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Box(w, base).topLeft(), start + QPoint(1, 0));
    Type(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Box(w, base).topLeft(), start);
    QVERIFY(redo->isEnabled());
    Type(w, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Box(w, base).topLeft(), start + QPoint(1, 0));
    Type(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Box(w, base).topLeft(), QPoint(120, 70));
    QVERIFY(!redo->isEnabled());
    // The choice is kept in the preferences.
    QCOMPARE(ReadOptions(OptionsFileName(f.Path(QStringLiteral("oqcards"))), f.Dir.path() + QLatin1Char('/')).UndoSteps,
             1);
}

QTEST_MAIN(KeyboardCommandsTest)
#include "test_KeyboardCommands.moc"
