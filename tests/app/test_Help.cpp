// Help: the choice of topic, the help cursor, the help window on the compiled help; the about box
// and the splash.
#include "app/Application.h"
#include "app/TAboutForm.h"
#include "app/TOQCForm.h"
#include "app/TSplashForm.h"
#include "help/HelpWindow.h"
#include "../support/FormAccess.h"
#include "../support/FormFixture.h"
#include "../support/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHelpContentWidget>
#include <QHelpSearchEngine>
#include <QSignalSpy>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace oq;
using oq::test::Find;
using oq::test::FormFixture;

namespace {

// The help requests the window made: the context numbers, in order.
struct HelpLog {
    std::vector<int> Contexts;
    bool Answer = true;
    explicit HelpLog(bool answer = true) : Answer(answer)
    {
        ThePlatform().ShowHelp = [this](QWidget *, const QString &, int context) {
            Contexts.push_back(context);
            return Answer;
        };
    }
};

// Puts the compiled help where the window looks for it: help/ + the program's name + ".qhc".
void InstallHelp(FormFixture &f)
{
    const QString from = QStringLiteral(OQ_HELP_DIR);
    QVERIFY(QFile::copy(from + QStringLiteral("/OQCards.qch"), f.Path(QStringLiteral("help/OQCards.qch"))));
    QVERIFY(QFile::copy(from + QStringLiteral("/oqcards.qhc"), f.Path(QStringLiteral("help/oqcards.qhc"))));
}

// A help file that is there, for the requests that look for it before asking the viewer.
void PlaceHelpFile(FormFixture &f) { QVERIFY(oq::test::WriteAll(f.Path(QStringLiteral("help/oqcards.qhc")), "x")); }

void HelpOn(TOQCForm *w) { QTest::mouseClick(Find<QToolButton>(w, "HelpCursorBtn1"), Qt::LeftButton); }

} // namespace

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }
    void senderGivesTheTopic_data();
    void senderGivesTheTopic();
    void helpMenuWithoutTheHelpFile();
    void helpCursorOnAToolbarButton();
    void commandsOnlyAskForHelpInTheMode();
    void helpWindowShowsContentsAndTopics();
    void helpWindowSearchesTheText();
    void contactPageOpensItsAddresses();
    void aboutScrollsToTheBottomAndStartsAtTheTop();
    void aboutAddressesAndClose();
    void splashClosesOnTheTickOrTheButton();
    void f1OpensTheContentsOrTheDialogsTopic();
};

void HelpTest::senderGivesTheTopic_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("filer");
    QTest::addColumn<int>("context");
    QTest::newRow("Contents") << "Contents1" << false << 0;
    QTest::newRow("Getting Started") << "GettingStarted1" << false << 102;
    QTest::newRow("Contact Us") << "ContactUs1" << false << 502;
    QTest::newRow("Save in the mode") << "help:Save1" << false << 301;
    QTest::newRow("Builder toolbar button") << "help:SaveBtn1" << false << 208;
    QTest::newRow("Filer toolbar button") << "help:NewBtn2" << true << 404;
    QTest::newRow("arrow tool") << "help:ArrowButton" << false << 202;
    QTest::newRow("text tool") << "help:TextButton" << false << 203;
    QTest::newRow("image tool") << "help:ImageButton" << false << 205;
    QTest::newRow("group button") << "help:GrpModBtn" << true << 403;
    QTest::newRow("object panel") << "panel:ObjectPanel" << false << 202;
    QTest::newRow("filer panel") << "panel:FilerPanel" << true << 401;
    QTest::newRow("group panel") << "panel:GroupPanel" << true << 403;
    QTest::newRow("Builder toolbar") << "panel:Toolbar1" << false << 208;
    QTest::newRow("free area, Builder") << "panel:StatusBar1" << false << 200;
    QTest::newRow("free area, Filer") << "panel:StatusBar1" << true << 400;
}

void HelpTest::senderGivesTheTopic()
{
    QFETCH(QString, what);
    QFETCH(bool, filer);
    QFETCH(int, context);
    FormFixture f;
    PlaceHelpFile(f);
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    if (filer)
        Parts(w).SetMode(ModeFiler);
    HelpLog log;
    const QString name = what.section(QLatin1Char(':'), -1);
    if (what.startsWith(QLatin1String("help:"))) {
        HelpOn(w);
        if (auto *button = w->findChild<QToolButton *>(name))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            Find<QAction>(w, name.toLatin1().constData())->trigger();
    } else if (what.startsWith(QLatin1String("panel:"))) {
        HelpOn(w);
        QWidget *panel = Find<QWidget>(w, name.toLatin1().constData());
        QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(panel->width() - 3, panel->height() - 3));
    } else {
        Find<QAction>(w, name.toLatin1().constData())->trigger();
    }
    QCOMPARE(log.Contexts, std::vector<int>{context});
    QVERIFY(!Parts(w).HelpCursorOn());
    QVERIFY(f.Messages.empty());
}

void HelpTest::helpMenuWithoutTheHelpFile()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    // The real viewer: no help file in the program folder.
    for (const char *item : {"Contents1", "GettingStarted1", "ContactUs1"})
        Find<QAction>(w, item)->trigger();
    QCOMPARE(int(f.Messages.size()), 3);
    for (const AppMessage &m : f.Messages)
        QCOMPARE(m.Number, 9);
    // A dialog's Help button shows no message of its own.
    Parts(w).ShowDialogHelp(207);
    QCOMPARE(int(f.Messages.size()), 3);
    // A viewer that cannot show the topic gives the same message.
    HelpLog refusing(false);
    Find<QAction>(w, "GettingStarted1")->trigger();
    QCOMPARE(refusing.Contexts, std::vector<int>{102});
    QCOMPARE(int(f.Messages.size()), 4);
}

void HelpTest::helpCursorOnAToolbarButton()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    Parts(w).CreateLabel(10, 10, PanelId::Card, "unsaved");
    Parts(w).Modified(true, Undoable::Created);
    HelpLog log;
    auto *one = Find<QToolButton>(w, "HelpCursorBtn1");
    auto *two = Find<QToolButton>(w, "HelpCursorBtn2");
    HelpOn(w);
    QVERIFY(Parts(w).HelpCursorOn() && one->isChecked() && two->isChecked());
    QCOMPARE(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor,
             Qt::WhatsThisCursor);
    QTest::mouseClick(Find<QToolButton>(w, "SaveBtn1"), Qt::LeftButton);
    QCOMPARE(log.Contexts, std::vector<int>{208});
    // Not saved: no filing information, no file dialog, still modified.
    QVERIFY(f.Dialogs.empty() && f.FileDialogs.empty());
    QVERIFY(Parts(w).Edit().IsModified());
    QVERIFY(!Parts(w).HelpCursorOn() && !one->isChecked() && !two->isChecked());
    QVERIFY(!QApplication::overrideCursor());
    // Pressed and released again, the mode ends without a request.
    HelpOn(w);
    HelpOn(w);
    QVERIFY(!Parts(w).HelpCursorOn() && !two->isChecked());
    QCOMPARE(int(log.Contexts.size()), 1);
}

void HelpTest::commandsOnlyAskForHelpInTheMode()
{
    FormFixture f;
    PlaceHelpFile(f);
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const int base = Parts(w).Card().BaseIndex();
    Parts(w).CreateLabel(10, 10, PanelId::Card, "one");
    Parts(w).CreateLabel(10, 40, PanelId::Card, "two");
    Parts(w).SetShapes(base);
    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier); // something to paste
    Parts(w).EditCard().CardFileName = f.Path(QStringLiteral("Cards/c.oqc"));
    int printed = 0;
    ThePlatform().PrintDialog = [&](QWidget *, QPrinter &) { return ++printed, false; };
    HelpLog log;
    const char *commands[] = {"New1", "Open1", "Save1", "SaveAs1", "ExportBitmap1", "Info1", "Print1",
                              "Edit1", "Undo1", "Cut1", "Copy1", "Paste1", "Replicate1", "Delete1",
                              "BringToFront1", "SendToBack1", "Options1", "OQCardFiler1", "Modify1"};
    int asked = 0;
    for (const char *name : commands) {
        QAction *action = Find<QAction>(w, name);
        if (!action->isEnabled())
            continue;
        const int objects = Parts(w).Card().ObjectCount();
        const Undoable undoKind = Parts(w).Edit().UndoKind();
        const int selected = Parts(w).Edit().SelectedObject();
        HelpOn(w);
        action->trigger();
        ++asked;
        QCOMPARE(int(log.Contexts.size()), asked);
        QCOMPARE(log.Contexts.back(), action->property("helpContext").toInt());
        QVERIFY2(!Parts(w).HelpCursorOn(), name);
        QCOMPARE(Parts(w).Card().ObjectCount(), objects);
        QCOMPARE(Parts(w).Edit().UndoKind(), undoKind);
        QCOMPARE(Parts(w).Edit().SelectedObject(), selected);
        QCOMPARE(Parts(w).Mode(), ModeBuilder);
    }
    QVERIFY(asked >= 12);
    QVERIFY(f.Messages.empty() && f.Dialogs.empty() && f.FileDialogs.empty());
    QCOMPARE(printed, 0);
    QVERIFY(!QFile::exists(f.Path(QStringLiteral("Cards/c.oqc"))));
    QVERIFY(!QFile::exists(f.Path(QStringLiteral("Cards/c.bmp"))));
}

void HelpTest::helpWindowShowsContentsAndTopics()
{
    FormFixture f;
    InstallHelp(f);
    TOQCForm *w = f.Start();
    Find<QAction>(w, "Contents1")->trigger();
    QVERIFY(f.Messages.empty());
    HelpWindow *help = TheHelpWindow(w, f.Path(QStringLiteral("help/oqcards.qhc")));
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->Browser()->documentTitle(), QStringLiteral("OQCards Help"));
    // Every context of the program has its page.
    for (int context : {102, 200, 202, 203, 204, 205, 206, 207, 208, 209, 301, 303, 400, 401, 402, 403, 404, 502})
        QVERIFY2(!help->TopicUrl(context).isEmpty(), qPrintable(QString::number(context)));
    QVERIFY(help->TopicUrl(777).isEmpty());
    // The help cursor on the text tool jumps to its page.
    HelpOn(w);
    QTest::mouseClick(Find<QToolButton>(w, "TextButton"), Qt::LeftButton);
    QCOMPARE(help->Browser()->documentTitle(), QStringLiteral("Text Objects"));
    QVERIFY(f.Messages.empty());
    // Back and forward.
    Find<QAction>(w, "GettingStarted1")->trigger();
    QCOMPARE(help->Browser()->documentTitle(), QStringLiteral("Getting Started"));
    help->findChild<QAction *>(QStringLiteral("HelpBack"))->trigger();
    QCOMPARE(help->Browser()->documentTitle(), QStringLiteral("Text Objects"));
    help->findChild<QAction *>(QStringLiteral("HelpForward"))->trigger();
    QCOMPARE(help->Browser()->documentTitle(), QStringLiteral("Getting Started"));
    // A topic the help does not have gives message 9.
    Parts(w).ShowHelpTopic(777);
    QCOMPARE(int(f.Messages.size()), 1);
    QCOMPARE(f.Messages[0].Number, 9);
    QVERIFY(help->findChild<QHelpContentWidget *>(QStringLiteral("HelpContents")));
}

void HelpTest::helpWindowSearchesTheText()
{
    FormFixture f;
    InstallHelp(f);
    TOQCForm *w = f.Start();
    Find<QAction>(w, "Contents1")->trigger();
    HelpWindow *help = TheHelpWindow(w, f.Path(QStringLiteral("help/oqcards.qhc")));
    QVERIFY(help);
    QHelpSearchEngine *search = help->SearchEngine();
    QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
    search->reindexDocumentation();
    QTRY_VERIFY_WITH_TIMEOUT(!indexed.isEmpty(), 20000);
    QSignalSpy finished(search, &QHelpSearchEngine::searchingFinished);
    search->search(QStringLiteral("bitmap"));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QVERIFY(search->searchResultCount() >= 2);
    bool exportPage = false;
    for (const QHelpSearchResult &hit : search->searchResults(0, search->searchResultCount()))
        exportPage |= hit.url().fileName() == QLatin1String("saving.html");
    QVERIFY(exportPage);
}

void HelpTest::contactPageOpensItsAddresses()
{
    FormFixture f;
    InstallHelp(f);
    TOQCForm *w = f.Start();
    Find<QAction>(w, "ContactUs1")->trigger();
    HelpWindow *help = TheHelpWindow(w, f.Path(QStringLiteral("help/oqcards.qhc")));
    QVERIFY(help);
    QCOMPARE(help->Browser()->documentTitle(), QStringLiteral("Contact Us"));
    emit help->Browser()->anchorClicked(QUrl(QStringLiteral("mailto:cards@oqcards.example.org")));
    emit help->Browser()->anchorClicked(QUrl(QStringLiteral("index.html")));
    QCOMPARE(int(f.Opened.size()), 1);
    QCOMPARE(f.Opened[0], QUrl(QStringLiteral("mailto:cards@oqcards.example.org")));
    QCOMPARE(help->Browser()->documentTitle(), QStringLiteral("OQCards Help"));
}

void HelpTest::aboutScrollsToTheBottomAndStartsAtTheTop()
{
    FormFixture f;
    TAboutForm &about = Parts(f.Start()).AboutForm();
    about.show();
    QCOMPARE(about.size(), QSize(350, 189));
    QCOMPARE(about.CreditsPanel->geometry(), QRect(5, 5, 340, 179));
    QCOMPARE(about.Credits->geometry(), QRect(0, -1, 340, 658));
    QVERIFY(!about.Timer1->isActive());
    QCOMPARE(about.Timer1->interval(), 50);
    about.MoreCreditsBtn->click();
    QVERIFY(about.Timer1->isActive());
    int ticks = 0;
    while (about.Timer1->isActive() && ticks < 1000) {
        QMetaObject::invokeMethod(about.Timer1, "timeout", Qt::DirectConnection);
        ++ticks;
    }
    QCOMPARE(about.Credits->y(), -479);
    QCOMPARE(ticks, 240); // 239 steps and the tick that finds the bottoms met
    QVERIFY(about.CloseBtn2->geometry().bottom() + about.Credits->y() < about.CreditsPanel->height());
    about.CloseBtn2->click();
    QVERIFY(!about.isVisible());
    // A second showing starts at the top and does not scroll by itself.
    about.show();
    QCOMPARE(about.Credits->y(), -1);
    QVERIFY(!about.Timer1->isActive());
    about.MoreCreditsBtn->click();
    about.close();
    QVERIFY(!about.Timer1->isActive());
}

void HelpTest::aboutAddressesAndClose()
{
    FormFixture f;
    TAboutForm &about = Parts(f.Start()).AboutForm();
    about.show();
    QCOMPARE(about.windowTitle(), QStringLiteral("About OQCards"));
    QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(about.MoreCreditsBtn->geometry(), QRect(16, 136, 75, 25));
    QCOMPARE(about.CloseBtn->geometry(), QRect(248, 136, 75, 25));
    QCOMPARE(about.CloseBtn2->geometry(), QRect(260, 620, 73, 25));
    QCOMPARE(about.Bevel1->y(), 168);
    QTest::mouseDClick(about.Edit1, Qt::LeftButton);
    QTest::mouseDClick(about.Edit2, Qt::LeftButton);
    QCOMPARE(int(f.Opened.size()), 2);
    QCOMPARE(f.Opened[0], QUrl(QStringLiteral("http://www.oqcards.example.org")));
    QCOMPARE(f.Opened[1], QUrl(QStringLiteral("mailto:cards@oqcards.example.org")));
    QVERIFY(about.Edit1->font().bold() && about.Edit1->font().underline());
    about.CloseBtn->click();
    QVERIFY(!about.isVisible());
}

void HelpTest::splashClosesOnTheTickOrTheButton()
{
    TSplashForm byTick;
    QVERIFY(byTick.Timer1->isActive()); // running from creation
    QCOMPARE(byTick.Timer1->interval(), 4000);
    QCOMPARE(byTick.size(), QSize(350, 212));
    QCOMPARE(byTick.Image1->geometry(), QRect(5, 5, 340, 202));
    QCOMPARE(byTick.Image1->pixmap().toImage().format() == QImage::Format_Indexed8
                 || SplashPicture().colorCount() <= 256,
             true);
    QCOMPARE(SplashPicture().format(), QImage::Format_Indexed8);
    QCOMPARE(byTick.VersionBtn->geometry(), QRect(192, 152, 145, 25));
    QVERIFY(byTick.VersionBtn->font().bold() && byTick.VersionBtn->font().italic());
    byTick.show();
    QMetaObject::invokeMethod(byTick.Timer1, "timeout", Qt::DirectConnection);
    QVERIFY(!byTick.isVisible() && !byTick.Timer1->isActive());

    // The tick came while another window of the start-up was open: the splash then stays until its
    // button is clicked.
    TSplashForm late;
    QMetaObject::invokeMethod(late.Timer1, "timeout", Qt::DirectConnection);
    late.show();
    QVERIFY(late.isVisible());
    late.VersionBtn->click();
    QVERIFY(!late.isVisible());
}

void HelpTest::f1OpensTheContentsOrTheDialogsTopic()
{
    FormFixture f;
    PlaceHelpFile(f);
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowActive(w));
    HelpLog log;
    QTest::keyClick(w, Qt::Key_F1);
    QCOMPARE(log.Contexts, std::vector<int>{0});

    // Each dialog with a Help button gives its own topic, shown while it is open.
    struct Case {
        const char *command;
        int topic;
    };
    Parts(w).CreateLabel(20, 30, PanelId::Card, "x");
    Parts(w).CreateImage(100, 30, PanelId::Card, {});
    const int base = Parts(w).Card().BaseIndex();
    const auto pressF1 = [&](QDialog &dialog) {
        dialog.show();
        // The offscreen platform keeps the main window active under a dialog shown by script.
        QApplication::setActiveWindow(&dialog);
        if (QTest::qWaitForWindowActive(&dialog))
            QTest::keyClick(&dialog, Qt::Key_F1);
        dialog.hide();
        return int(mrCancel);
    };
    const Case cases[] = {{"Info1", 207}, {"Options1", 303}, {"text", 204}, {"image", 206}};
    for (const Case &c : cases) {
        log.Contexts.clear();
        f.DialogScript.push_back(pressF1);
        const QByteArray command(c.command);
        if (command == "text" || command == "image") {
            Parts(w).SetShapes(command == "text" ? base : base + 1);
            Find<QAction>(w, "Edit1")->trigger();
        } else {
            Find<QAction>(w, c.command)->trigger();
        }
        QVERIFY2(f.DialogScript.empty(), c.command);
        QCOMPARE(log.Contexts, std::vector<int>{c.topic});
    }
    Parts(w).Modified(false, Undoable::Nothing);
    Parts(w).SetMode(ModeFiler);
    log.Contexts.clear();
    f.DialogScript.push_back(pressF1);
    Find<QAction>(w, "Modify1")->trigger();
    QCOMPARE(log.Contexts, std::vector<int>{403});
}

QTEST_MAIN(HelpTest)
#include "test_Help.moc"
