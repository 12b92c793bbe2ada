// The file commands and the preferences through the real main window, dialogs answered by script.
#include "app/Application.h"
#include "app/TOQCForm.h"
#include "card/CardFile.h"
#include "pictures/DefaultImage.h"
#include "card/TCardInfo.h"
#include "card/TPasswordDlg.h"
#include "card/TextMetrics.h"
#include "settings/TPreferences.h"
#include "../support/FormAccess.h"
#include "../support/FormFixture.h"
#include "../support/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace oq;
using oq::test::FormFixture;
using oq::test::ReadAll;
using oq::test::WriteAll;

namespace {

// Builds the template in memory and returns its bytes; the caller writes them to disk. The filing
// names T, Emplate and Co are filled in on purpose: templatesKeepTheTemplatePassword can then see
// that a card made from the template does not inherit them. An empty password gives a template
// without one.
QByteArray Template(const QByteArray &password)
{
    CardModel card;
    card.Measure = MeasureCaption;
    card.CardPassword = password;
    card.CreateLabel(10, 10, PanelId::Card, "Your Name", FontSpec{});
    return WriteCard(card, CardNames{"T", "Emplate", "Co"}, 0);
}

// Presses OK on the filing information with these fields; a password is confirmed with
// `confirm` (no confirmation dialog is expected when the password is empty).
std::function<int(QDialog &)> Info(FormFixture &f, QString first, QString last, QString affil, QString password = {},
                                   QString confirm = {}, int confirmResult = mrOk)
{
    // The strings are captured by value because the script runs later, from inside the command
    // under test, when Info has long returned. The fixture is captured by reference, so it must
    // outlive the script; the tests declare it as a local before queueing.
    return [=, &f](QDialog &dialog) {
        auto &info = static_cast<TCardInfo &>(dialog);
        info.FName->setText(first);
        info.LName->setText(last);
        info.Affiliation->setText(affil);
        info.Password->setText(password);
        if (!password.isEmpty())
            f.DialogScript.push_front([=](QDialog &d) {
                // The confirmation opens while the OK click below is still being handled, so its
                // answer goes to the front of the queue, ahead of scripts queued for later
                // dialogs.
                auto &check = static_cast<TPasswordDlg &>(d);
                // QCOMPARE leaves the enclosing function with a plain return when it fails, which
                // a lambda returning int cannot do. The inner void lambda takes that return; the
                // failure is still recorded and the script goes on to its result.
                [&] { QCOMPARE(check.windowTitle(), QStringLiteral("Confirm Password")); }();
                check.CheckPassword->setText(confirm);
                return confirmResult;
            });
        // Runs the dialog's own checks, including the nested confirmation, before click() returns.
        info.OKBtn1->click();
        // Reports what the dialog decided, not what was pressed. With an empty last name, OK is
        // refused, the result is not Accepted and the script ends the dialog with mrCancel.
        return info.result() == QDialog::Accepted ? int(mrOk) : int(mrCancel);
    };
}

} // namespace

// Drives the window's menu items and buttons and checks the state they leave. A test makes its own
// FormFixture, so files, options and queued answers are not shared between tests. The commands ask
// their questions inside trigger() or the mouse click, so answers must be queued before it:
// Answers for message boxes, FileAnswers for file dialogs, DialogScript for the forms. A file
// dialog with no answer queued counts as cancelled. What was asked is recorded in Messages,
// FileDialogs and Dialogs, which keep growing through the test, so their sizes are running totals.
class FileCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }
    void newWithTemplatesCancelled();
    void newCardSizeIsChosenAndKept();
    void templatesWithAFileThatIsNoCard();
    void templatesStopAtARecordError();
    void templatesKeepTheTemplatePassword();
    void openStartsInTheModesFolder();
    void unsavedChangesAsk_data();
    void unsavedChangesAsk();
    void filingInformationChecks_data();
    void filingInformationChecks();
    void saveOnACompleteCardAsksOnce();
    void infoMarksTheCardModified();
    void filingInformationOpensInFirstName();
    void preferencesFirstStart();
    void preferencesOkThenRestart();
    void preferencesCancelThenReopen();
    void preferencesRestoreDefaults();
    void preferencesFolders();
};

// Cancelling the template dialog does not cancel New: the card is still emptied, and it counts as
// modified. The second half shows that the blank card route has neither effect.
void FileCommandsTest::newWithTemplatesCancelled()
{
    FormFixture f;
    // Only the existence of the file matters, not its content: NewCard1.oqc is taken, so the first
    // free name is NewCard2.oqc.
    QVERIFY(WriteAll(f.Path(QStringLiteral("Work/NewCard1.oqc")), QByteArray("x")));
    TOQCForm *w = f.Start();
    QCOMPARE(w->windowTitle(), QStringLiteral("OQCard Builder --> [NewCard2.oqc]"));
    // Creating an object through the form's parts does not set the modified mark, so New goes to
    // the template dialog without first asking about changes.
    Parts(w).CreateLabel(1, 1, PanelId::Card, "Label1");
    QTest::mouseClick(Find<QToolButton>(w, "NewBtn1"), Qt::LeftButton);
    QCOMPARE(int(f.FileDialogs.size()), 1);
    QCOMPARE(f.FileDialogs[0].Title, QStringLiteral("Open an OQCard Template"));
    QCOMPARE(f.FileDialogs[0].Folder, f.Path(QStringLiteral("Template")));
    QCOMPARE(f.FileDialogs[0].FileName, QStringLiteral("*.oqt"));
    QCOMPARE(f.FileDialogs[0].Filter, QStringLiteral("OQCard Templates (*.oqt)"));
    QCOMPARE(Parts(w).Card().ObjectCount(), 0);
    QVERIFY(Parts(w).Edit().IsModified());
    // Still number 2: the unsaved card never wrote a NewCard2.oqc, so that name is free again.
    QCOMPARE(Parts(w).Card().CardFileName, f.Path(QStringLiteral("Work/NewCard2.oqc")));
    QCOMPARE(Parts(w).Mode(), ModeBuilder);

    // With "Use a Blank OQCard" New offers nothing and the card is not modified.
    f.ChangePreferences(w, [](TPreferences &p) { p.NewLaunch->button(1)->setChecked(true); });
    f.Answers.push_back(mrNo); // the changes of the template route are not kept
    QTest::mouseClick(Find<QToolButton>(w, "NewBtn1"), Qt::LeftButton);
    // Still the one dialog from the first New; the second New opened none.
    QCOMPARE(int(f.FileDialogs.size()), 1);
    QVERIFY(!Parts(w).Edit().IsModified());
}

void FileCommandsTest::newCardSizeIsChosenAndKept()
{
    FormFixture f;
    f.StoreOptions([](Options &o) { o.NewLaunch = 1; }); // a blank card, no templates offered
    TOQCForm *w = f.Start();
    QCOMPARE(QSize(Parts(w).Card().Width, Parts(w).Card().Height), QSize(394, 225));
    auto *sizes = Find<QMenu>(w, "NewCardSize1");
    // Finds a size entry by the id in its data, not by its caption. It returns null for an unknown
    // id, so the ids are checked before or by the use that follows.
    const auto choice = [&](const QString &id) -> QAction * {
        // The menu is never really opened. Emitting the signal runs whatever the window does on
        // opening, so the entries and the check mark are read as a user would see them.
        emit sizes->aboutToShow();
        for (QAction *a : sizes->actions())
            if (a->data().toString() == id)
                return a;
        return nullptr;
    };
    QVERIFY(choice(QStringLiteral("3.5x2in")) && choice(QStringLiteral("3.5x2in"))->isChecked());
    QVERIFY(choice(QStringLiteral("sheet:avery-l7414")));
    choice(QStringLiteral("85x55mm"))->trigger();
    // The numbers agree with scaling the usual 3.5 x 2 inch card, 88.9 x 50.8 mm at 394 x 225: 85
    // / 88.9 x 394 is 376.7 and 55 / 50.8 x 225 is 243.6, rounded to 377 and 244.
    QCOMPARE(QSize(Parts(w).Card().Width, Parts(w).Card().Height), QSize(377, 244));
    QCOMPARE(Find<QWidget>(w, "CardPanel")->size(), QSize(377, 244));
    // The frame grows to show the whole card, and the Filer's panels keep below it.
    QCOMPARE(Find<QWidget>(w, "CardBorder")->size(), QSize(404, 253));
    Find<QAction>(w, "OQCardFiler1")->trigger();
    // QRect::bottom() is the last row inside the frame, so adding 5 leaves four free pixel rows
    // between the frame and the panel.
    QCOMPARE(Find<QWidget>(w, "FilerPanel")->y(), Find<QWidget>(w, "CardBorder")->geometry().bottom() + 5);
    Find<QAction>(w, "OQCardBuilder1")->trigger();
    // Read back from the options file itself: the choice is stored when the menu item is
    // triggered, with no OK in the preferences.
    QCOMPARE(ReadNewCardSizeId(OptionsFileName(f.Path(QStringLiteral("oqcards")))), QStringLiteral("85x55mm"));
    QVERIFY(choice(QStringLiteral("85x55mm"))->isChecked());

    // Kept for every New after it, also after the preferences are changed.
    f.ChangePreferences(w, [](TPreferences &p) { p.ShowHints->setChecked(false); });
    // A width that no choice set. Without it the check after New would also pass if New merely
    // left the old size alone.
    Parts(w).EditCard().Width = 500;
    Find<QAction>(w, "New1")->trigger();
    QCOMPARE(QSize(Parts(w).Card().Width, Parts(w).Card().Height), QSize(377, 244));
    // Back to the usual card, the usual frame.
    choice(QStringLiteral("3.5x2in"))->trigger();
    // The height follows the card with 9 pixels to spare, 225 + 9 = 234 here and 244 + 9 = 253
    // before. The width was 404 for the narrower 377 pixel card too.
    QCOMPARE(Find<QWidget>(w, "CardBorder")->size(), QSize(404, 234));
}

// A file that is not recognised as a card gives message 7, and the command still carries on to
// rename and mark the current card. Compare templatesStopAtARecordError, where an error inside the
// file ends everything.
void FileCommandsTest::templatesWithAFileThatIsNoCard()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    Parts(w).CreateLabel(1, 1, PanelId::Card, "Label1");
    // Given a value so that the check at the end can see it being cleared.
    oq::test::SetCardName(w, &CardNames::FName, "Ann");
    const QString junk = f.Path(QStringLiteral("Template/junk.oqt"));
    QVERIFY(WriteAll(junk, QByteArray("not a card")));
    f.FileAnswers.push_back(junk);
    Find<QAction>(w, "Templates1")->trigger();
    QCOMPARE(int(f.Messages.size()), 1);
    QCOMPARE(f.Messages[0].Number, 7);
    // The current card stays, under a new name, without filing names, and counts as modified.
    QCOMPARE(Parts(w).Card().ObjectCount(), 1);
    // The new name is the same as the old one, because no file called NewCard1.oqc was ever
    // written.
    QCOMPARE(Parts(w).Card().CardFileName, f.Path(QStringLiteral("Work/NewCard1.oqc")));
    QVERIFY(oq::test::CardNamesOf(w).FName.isEmpty());
    QVERIFY(Parts(w).Edit().IsModified());
}

void FileCommandsTest::templatesStopAtARecordError()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    Parts(w).CreateLabel(1, 1, PanelId::Card, "Label1");
    oq::test::SetCardName(w, &CardNames::FName, "Ann");
    CardModel broken;
    broken.Measure = MeasureCaption;
    broken.CreateLabel(0, 0, PanelId::Card, "x", FontSpec{});
    QByteArray bytes = WriteCard(broken, CardNames{"A", "B", "C"}, 0);
    // TPF0 is the signature that opens a Delphi component stream. Changing one character keeps the
    // length and the rest of the file, so the failure comes from the stream reader and not from
    // the check that turns away a file that is no card.
    bytes.replace("TPF0", "TPF1");
    const QString path = f.Path(QStringLiteral("Template/broken.oqt"));
    QVERIFY(WriteAll(path, bytes));
    f.FileAnswers.push_back(path);
    Find<QAction>(w, "Templates1")->trigger();
    // The reader's error ends the command: the card is not renamed, keeps its names, stays unmodified.
    QCOMPARE(f.Errors, (std::vector<QString>{QStringLiteral("Invalid stream format")}));
    QCOMPARE(Parts(w).Card().ObjectCount(), 1);
    QCOMPARE(Parts(w).Card().CardFileName, f.Path(QStringLiteral("Work/NewCard1.oqc")));
    QCOMPARE(oq::test::CardNamesOf(w).FName, QByteArray("Ann"));
    QVERIFY(!Parts(w).Edit().IsModified());
}

// The password survives into the new card while the template's filing names do not, and the card
// gets a fresh name instead of the template's path.
void FileCommandsTest::templatesKeepTheTemplatePassword()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    const QString path = f.Path(QStringLiteral("Template/business.oqt"));
    QVERIFY(WriteAll(path, Template("tpw")));
    f.FileAnswers.push_back(path);
    // Answers the password question that loading a protected template brings up.
    f.DialogScript.push_back([](QDialog &d) {
        static_cast<TPasswordDlg &>(d).CheckPassword->setText(QStringLiteral("tpw"));
        return int(mrOk);
    });
    Find<QAction>(w, "Templates1")->trigger();
    QCOMPARE(Parts(w).Card().ObjectCount(), 1);
    QCOMPARE(Parts(w).Card().CardPassword, QByteArray("tpw"));
    QCOMPARE(Parts(w).Card().CardFileName, f.Path(QStringLiteral("Work/NewCard1.oqc")));
    QVERIFY(oq::test::CardNamesOf(w).FName.isEmpty());
    QVERIFY(Parts(w).Edit().IsModified());
    QCOMPARE(Parts(w).Mode(), ModeBuilder);
}

void FileCommandsTest::openStartsInTheModesFolder()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    // No file answer is queued, so this Open and the one below are cancelled; only the folder and
    // the texts they offer are of interest.
    Find<QAction>(w, "Open1")->trigger();
    Parts(w).SetMode(ModeFiler);
    QTest::mouseClick(Find<QToolButton>(w, "OpenBtn2"), Qt::LeftButton);
    QCOMPARE(int(f.FileDialogs.size()), 2);
    QCOMPARE(f.FileDialogs[0].Title, QStringLiteral("Open an OQCard"));
    QCOMPARE(f.FileDialogs[0].Folder, f.Path(QStringLiteral("Work")));
    QCOMPARE(f.FileDialogs[0].Filter, QStringLiteral("OQCard files (*.oqc)"));
    QCOMPARE(f.FileDialogs[1].Folder, f.Path(QStringLiteral("Cards")));
    // A cancelled Open leaves the card as it was.
    QCOMPARE(Parts(w).Card().CardFileName, f.Path(QStringLiteral("Work/NewCard1.oqc")));
    QVERIFY(!Parts(w).Edit().IsModified());
}

void FileCommandsTest::unsavedChangesAsk_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("wentOn");
    // Three commands with three answers make nine rows. Only No lets the command go on: Cancel
    // stops it, and Yes stops it because the save it starts is itself cancelled.
    for (const char *command : {"new", "open", "view"}) {
        QTest::addRow("%s yes (save cancelled)", command) << command << int(mrYes) << false;
        QTest::addRow("%s no", command) << command << int(mrNo) << true;
        QTest::addRow("%s cancel", command) << command << int(mrCancel) << false;
    }
}

void FileCommandsTest::unsavedChangesAsk()
{
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(bool, wentOn);
    FormFixture f;
    TOQCForm *w = f.Start();
    // With blank cards chosen, New opens no template dialog and leaves the card unmodified, so the
    // checks below see only the effect of the question.
    f.ChangePreferences(w, [](TPreferences &p) { p.NewLaunch->button(1)->setChecked(true); });
    // Changing the preferences went through a dialog too; clearing the record lets the count below
    // stand for the filing information alone.
    f.Dialogs.clear();
    Parts(w).CreateLabel(1, 1, PanelId::Card, "Label1");
    // Sets the mark by hand, since creating the label does not; without it no question would be
    // asked.
    Parts(w).Modified(true, Undoable::Created);
    f.Answers = {answer};
    // Yes tries to save; the card has no file yet, so the filing information is asked and cancelled.
    f.DialogScript.push_back([](QDialog &) { return int(mrCancel); });
    if (command == QLatin1String("new"))
        QTest::mouseClick(Find<QToolButton>(w, "NewBtn1"), Qt::LeftButton);
    else if (command == QLatin1String("open"))
        QTest::mouseClick(Find<QToolButton>(w, "OpenBtn1"), Qt::LeftButton);
    else
        QTest::mouseClick(Find<QToolButton>(w, "ViewBtn1"), Qt::LeftButton);
    QCOMPARE(int(f.Messages.size()), 1);
    QCOMPARE(f.Messages[0].Number, 1);
    // Only Yes reaches the filing information. For No and Cancel the queued script stays unused.
    QCOMPARE(f.Dialogs.size(), size_t(answer == mrYes ? 1 : 0));
    if (command == QLatin1String("new")) {
        QCOMPARE(Parts(w).Card().ObjectCount(), wentOn ? 0 : 1);
        // After No the card is a new blank one with the mark off; after Yes or Cancel the old card
        // is kept, still marked.
        QCOMPARE(Parts(w).Edit().IsModified(), !wentOn);
    } else if (command == QLatin1String("open")) {
        QCOMPARE(int(f.FileDialogs.size()), wentOn ? 1 : 0);
        QVERIFY(Parts(w).Edit().IsModified()); // a cancelled open leaves the mark until a load clears it
    } else {
        QCOMPARE(Parts(w).Mode(), wentOn ? ModeFiler : ModeBuilder);
    }
}

void FileCommandsTest::filingInformationChecks_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("affil");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<int>("confirmResult");
    QTest::addColumn<bool>("accepted");
    // 0 means that no box is expected, a positive value is the number of the expected message, and
    // -1 stands for the dialog's own warning, which carries number 0.
    QTest::addColumn<int>("message");
    QTest::addColumn<QByteArray>("storedFirst");
    QTest::addColumn<QByteArray>("storedPassword");
    QTest::newRow("plain") << "Ann"
                           << "Smith"
                           << "Acme"
                           << ""
                           << "" << int(mrOk) << true << 0 << QByteArray("Ann") << QByteArray();
    QTest::newRow("a name missing") << "Ann"
                                    << ""
                                    << "Acme"
                                    << ""
                                    << "" << int(mrOk) << false << 10 << QByteArray() << QByteArray();
    // The check for a missing name looks at the field as typed, where three blanks are not empty;
    // the blanks are dropped only when the name is stored.
    QTest::newRow("only blanks pass and are stored empty")
        << "   "
        << "Smith"
        << "Acme"
        << ""
        << "" << int(mrOk) << true << 0 << QByteArray() << QByteArray();
    QTest::newRow("password confirmed") << "Ann"
                                        << "Smith"
                                        << "Acme"
                                        << "Pw"
                                        << "Pw" << int(mrOk) << true << 0 << QByteArray("Ann") << QByteArray("Pw");
    QTest::newRow("trailing blanks are dropped")
        << "Ann  "
        << "Smith"
        << "Acme"
        << "pw  "
        << "pw  " << int(mrOk) << true << 0 << QByteArray("Ann") << QByteArray("pw");
    // The comparison respects case: Pw confirmed with pw gives message 12, and neither the names
    // nor the password are stored.
    QTest::newRow("confirmation differs") << "Ann"
                                          << "Smith"
                                          << "Acme"
                                          << "Pw"
                                          << "pw" << int(mrOk) << false << 12 << QByteArray() << QByteArray();
    QTest::newRow("confirmation cancelled") << "Ann"
                                            << "Smith"
                                            << "Acme"
                                            << "Pw"
                                            << "Pw" << int(mrCancel) << false << 0 << QByteArray() << QByteArray();
    // -1: the dialog's own box about characters a card cannot hold; it stays open.
    QTest::newRow("a name the card cannot hold") << "Ann"
                                                 << "Ωmega"
                                                 << "Acme"
                                                 << ""
                                                 << "" << int(mrOk) << false << -1 << QByteArray() << QByteArray();
    QTest::newRow("a password the card cannot hold")
        << "Ann"
        << "Smith"
        << "Acme"
        << "пароль"
        << "пароль" << int(mrOk) << false << -1 << QByteArray() << QByteArray();
    // Expected bytes as in Windows-1252, where ë is EB and the euro sign is 80. The euro sign has
    // no place in Latin-1, so this row also tells the two encodings apart.
    QTest::newRow("the code page's own letters pass")
        << "Zoë €"
        << "Smith"
        << "Acme"
        << ""
        << "" << int(mrOk) << true << 0 << QByteArray("Zo\xEB \x80") << QByteArray();
}

void FileCommandsTest::filingInformationChecks()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, affil);
    QFETCH(QString, password);
    QFETCH(QString, confirm);
    QFETCH(int, confirmResult);
    QFETCH(bool, accepted);
    QFETCH(int, message);
    QFETCH(QByteArray, storedFirst);
    QFETCH(QByteArray, storedPassword);
    FormFixture f;
    TOQCForm *w = f.Start();
    f.DialogScript.push_back(Info(f, first, last, affil, password, confirm, confirmResult));
    Find<QAction>(w, "Info1")->trigger();
    // Acceptance is read off the modified mark: a refused or cancelled dialog must leave the card
    // unmarked.
    QCOMPARE(Parts(w).Edit().IsModified(), accepted);
    if (message < 0) {
        QCOMPARE(int(f.Messages.size()), 1);
        QCOMPARE(f.Messages[0].Number, 0);
        QCOMPARE(f.Messages[0].Kind, BoxKind::Warning);
        // Needed before the next check, because contains() is true for an empty string and would
        // pass with no detail at all.
        QVERIFY(!f.Messages[0].Detail.isEmpty()); // the characters refused
        QVERIFY(QString::fromUtf8("Ωпароль").contains(f.Messages[0].Detail.left(1)));
    } else if (message) {
        QCOMPARE(int(f.Messages.size()), 1);
        QCOMPARE(f.Messages[0].Number, message);
    } else {
        QVERIFY(f.Messages.empty());
    }
    // For the refused rows the expected values are empty, so these two checks also prove that
    // nothing was stored halfway.
    QCOMPARE(oq::test::CardNamesOf(w).FName, storedFirst);
    QCOMPARE(Parts(w).Card().CardPassword, storedPassword);
    if (accepted) {
        // An accepted first name also becomes the default for later cards, in the same trimmed,
        // encoded form as in the card.
        QCOMPARE(Parts(w).Settings()->BuilderFName, storedFirst);
        QVERIFY(w->windowTitle().startsWith(QStringLiteral("OQCard Builder --> [NewCard1.oqc]")));
    }
}

void FileCommandsTest::saveOnACompleteCardAsksOnce()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    Parts(w).CreateLabel(1, 1, PanelId::Card, "Label1");
    f.DialogScript.push_back(Info(f, QStringLiteral("Ann"), QStringLiteral("Smith"), QStringLiteral("Acme")));
    // Given without an extension; the save adds .oqc, as the file name check below shows.
    f.FileAnswers.push_back(f.Path(QStringLiteral("Work/smith")));
    Find<QAction>(w, "Save1")->trigger(); // no file yet: the Save As way, the filing information once
    QCOMPARE(f.Dialogs.size(), size_t(1));
    QCOMPARE(Parts(w).Card().CardFileName, f.Path(QStringLiteral("Work/smith.oqc")));
    QVERIFY(QFileInfo::exists(Parts(w).Card().CardFileName));
    // The first script was used up by the first save, so the second needs its own.
    f.DialogScript.push_back(Info(f, QStringLiteral("Ann"), QStringLiteral("Smith"), QStringLiteral("Acme")));
    Find<QAction>(w, "Save1")->trigger(); // with a file: the filing information again, and no file dialog
    QCOMPARE(f.Dialogs.size(), size_t(2));
    QCOMPARE(int(f.FileDialogs.size()), 1);
    // A later start offers the names just given as the defaults of a card without names.
    w = f.Restart();
    // Restart hands back another window, so the settings are reached through the new pointer. They
    // come from what the last run stored.
    QCOMPARE(Parts(w).Settings()->BuilderLName, QByteArray("Smith"));
    f.DialogScript.push_back([](QDialog &d) {
        auto &info = static_cast<TCardInfo &>(d);
        // Checks the field as the dialog presents it, before anything is typed; the cancel that
        // follows leaves the prefilled names as the only source of the card's name.
        [&] { QCOMPARE(info.LName->text(), QStringLiteral("Smith")); }();
        return int(mrCancel);
    });
    Find<QAction>(w, "Info1")->trigger();
    QCOMPARE(oq::test::CardNamesOf(w).LName, QByteArray("Smith")); // taken over even though cancelled
    // Taking over the default names is not a change by the user, so it must not lead to a question
    // about unsaved changes.
    QVERIFY(!Parts(w).Edit().IsModified());
}

void FileCommandsTest::infoMarksTheCardModified()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    f.DialogScript.push_back(Info(f, QStringLiteral("Ann"), QStringLiteral("Smith"), QStringLiteral("Acme")));
    QTest::mouseClick(Find<QToolButton>(w, "InfoBtn1"), Qt::LeftButton);
    QVERIFY(Parts(w).Edit().IsModified());
    QCOMPARE(Parts(w).Edit().UndoKind(), Undoable::Nothing); // 9 is recorded as nothing to undo
    QCOMPARE(w->windowTitle(), QStringLiteral("OQCard Builder --> [NewCard1.oqc] \"Ann Smith, Acme\""));
}

// The dialog is made once and shown again: the field left last time must not keep the keyboard.
void FileCommandsTest::filingInformationOpensInFirstName()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    // Keyboard focus can only be observed in an active window, so the test waits for the main
    // window first.
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The field clicked in one round is what the next opening has to overcome: after the round
    // with Affiliation, the round with Password must again find the keyboard in the first name.
    for (const char *leftIn : {"Affiliation", "Password", "LName"}) {
        QWidget *focused = nullptr;
        QWidget *first = nullptr;
        f.DialogScript.push_back([&](QDialog &d) {
            auto &info = static_cast<TCardInfo &>(d);
            first = info.FName;
            // The script stands in for running the dialog, so it has to show and activate it
            // itself for focus to be given.
            info.show();
            info.activateWindow();
            // If the dialog is not active within two seconds, focused stays null and the check
            // after the command fails with "nothing".
            if (QTest::qWaitFor([&] { return QApplication::activeWindow() == &info; }, 2000))
                focused = QApplication::focusWidget();
            // Clicked only after the focus was noted, to leave the keyboard elsewhere for the next
            // round.
            QTest::mouseClick(info.findChild<QWidget *>(QLatin1String(leftIn)), Qt::LeftButton);
            info.reject();
            return int(mrCancel);
        });
        Find<QAction>(w, "Info1")->trigger();
        // Fails if the script never ran. Otherwise both pointers would be null and the comparison
        // below would pass.
        QVERIFY(first);
        QVERIFY2(focused == first, focused ? qPrintable(focused->objectName()) : "nothing");
    }
}

// Reads the preferences of a program started without an options file: the values are built-in
// defaults, and reading them must not create the file.
void FileCommandsTest::preferencesFirstStart()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    TPreferences *Preferences = &Parts(w).Preferences();
    Q_UNUSED(w);
    QCOMPARE(Preferences->OptionsFileName(), f.Path(QStringLiteral("oqcards.INI")));
    QVERIFY(!QFileInfo::exists(Preferences->OptionsFileName()));
    QCOMPARE(Preferences->PageControl1->currentIndex(), 2);
    QVERIFY(Preferences->StartViewBuilder->isChecked());
    QVERIFY(Preferences->ShowHints->isChecked());
    QCOMPARE(Preferences->WorkDir->text(), f.Path(QStringLiteral("Work")));
    QCOMPARE(Preferences->CardDir->text(), f.Path(QStringLiteral("Cards")));
    QCOMPARE(Preferences->DefTextFont().Height, -13);
    QCOMPARE(Preferences->DefLinkFont().Style, std::uint8_t(fsUnderline));
    QCOMPARE(Preferences->DefLinkFont().Color, clBlue);
    QCOMPARE(Preferences->NewLaunch->checkedId(), 0);
    QCOMPARE(Preferences->PasteOffset->checkedId(), 0);
    QCOMPARE(Preferences->ObjectTools->checkedId(), 0);
    QCOMPARE(Preferences->DefTextStyle->text(), QStringLiteral("&Normal"));
}

void FileCommandsTest::preferencesOkThenRestart()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    TPreferences *Preferences = &Parts(w).Preferences();
    // Starts from the current link font, so only style, height and colour differ from the defaults
    // and can be told apart after the restart.
    FontSpec boldItalic = Preferences->DefLinkFont();
    boldItalic.Style = fsBold | fsItalic;
    boldItalic.Height = -16;
    boldItalic.Color = 0x00008000;
    f.FontAnswers.push_back(boldItalic);
    f.DialogScript.push_back([&](QDialog &) {
        Preferences->StartViewFiler->setChecked(true);
        Preferences->ShowHints->setChecked(false);
        Preferences->ObjectTools->button(1)->setChecked(true);
        // Opens the font dialog, which takes the font queued in FontAnswers.
        Preferences->DefLinkStyle->click();
        Preferences->PageControl1->setCurrentIndex(1);
        Preferences->OKBtn->click();
        return int(mrOk);
    });
    Find<QAction>(w, "Options1")->trigger();
    QCOMPARE(Find<QToolButton>(w, "SaveBtn1")->toolTip(), QString());            // hints off at once
    QCOMPARE(Preferences->DefLinkFont().Style, std::uint8_t(fsBold | fsItalic)); // for the rest of this run
    w = f.Restart();
    // The preferences belong to the window, so the pointer must be fetched again after a restart.
    Preferences = &Parts(w).Preferences();
    QCOMPARE(Parts(w).Mode(), ModeFiler);
    QVERIFY(!Preferences->ShowHints->isChecked());
    QCOMPARE(Preferences->ObjectTools->checkedId(), 1);
    const FontSpec link = Preferences->DefLinkFont();
    QCOMPARE(link.Height, -16);
    QCOMPARE(link.Color, ColorValue(0x00008000));
    QCOMPARE(link.Style, std::uint8_t(fsUnderline)); // the style is not kept across runs
}

// Cancel undoes the fields and writes no file, but the chosen page is not a preference value: it
// stays as it was left.
void FileCommandsTest::preferencesCancelThenReopen()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    TPreferences *Preferences = &Parts(w).Preferences();
    f.DialogScript.push_back([&](QDialog &) {
        Preferences->StartViewFiler->setChecked(true);
        Preferences->PageControl1->setCurrentIndex(0);
        Preferences->CancelBtn->click();
        return int(mrCancel);
    });
    Find<QAction>(w, "Options1")->trigger();
    QVERIFY(!QFileInfo::exists(Preferences->OptionsFileName()));
    f.DialogScript.push_back([&](QDialog &) {
        [&] { QVERIFY(Preferences->StartViewBuilder->isChecked()); }();
        [&] { QCOMPARE(Preferences->PageControl1->currentIndex(), 0); }(); // the page last shown
        return int(mrCancel);
    });
    Find<QAction>(w, "Options1")->trigger();
    // Proves that the second script ran; the checks inside it would otherwise be skipped without a
    // failure.
    QCOMPARE(f.Dialogs.size(), size_t(2));
}

// The first round saves a paste offset of 1, which differs from the first start's 0. After Restore
// a 1 can therefore only come from the saved values, while the unsaved launch choice falls back to
// 0.
void FileCommandsTest::preferencesRestoreDefaults()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    TPreferences *Preferences = &Parts(w).Preferences();
    f.DialogScript.push_back([&](QDialog &) {
        Preferences->PasteOffset->button(1)->setChecked(true);
        Preferences->OKBtn->click();
        return int(mrOk);
    });
    Find<QAction>(w, "Options1")->trigger();
    f.DialogScript.push_back([&](QDialog &) {
        Preferences->PasteOffset->button(0)->setChecked(true);
        Preferences->NewLaunch->button(1)->setChecked(true);
        Preferences->Restore->click();
        // The values saved before come back, not the defaults of a new file.
        [&] { QCOMPARE(Preferences->PasteOffset->checkedId(), 1); }();
        [&] { QCOMPARE(Preferences->NewLaunch->checkedId(), 0); }();
        return int(mrCancel);
    });
    Find<QAction>(w, "Options1")->trigger();
    QCOMPARE(Preferences->PasteOffset->checkedId(), 1);
}

void FileCommandsTest::preferencesFolders()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    TPreferences *Preferences = &Parts(w).Preferences();
    // Takes away the folder that the work field still names, to see where its dialog then starts.
    QDir(f.Path(QStringLiteral("Work"))).removeRecursively();
    // Used in the order of the clicks: Cards answers the work folder button, Images the image
    // folder button. Nothing is left for the third click, which therefore counts as cancelled.
    f.DirectoryAnswers = {f.Path(QStringLiteral("Cards")), f.Path(QStringLiteral("Images"))};
    Preferences->WorkDirBtn->click();
    Preferences->ImagDirBtn->click();
    // A field whose folder is missing starts the dialog at the program's folder.
    QCOMPARE(f.DirectoryStarts,
             (std::vector<QString>{f.Dir.path() + QStringLiteral("/"), f.Path(QStringLiteral("Images"))}));
    QCOMPARE(Preferences->WorkDir->text(), f.Path(QStringLiteral("Cards")));
    Preferences->TempDirBtn->click(); // cancelled: the field keeps its folder
    QCOMPARE(Preferences->TempDir->text(), f.Path(QStringLiteral("Template")));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the test class is declared in this source file, not in a header.
QTEST_MAIN(FileCommandsTest)
#include "test_FileCommands.moc"
