// Loading and saving cards through the real main window, and the values kept across runs.
#include "app/Application.h"
#include "app/TOQCForm.h"
#include "card/CardFile.h"
#include "card/CardPanelWidget.h"
#include "pictures/DefaultImage.h"
#include "card/TCardInfo.h"
#include "card/TPasswordDlg.h"
#include "card/TextMetrics.h"
#include "platform/Platform.h"
#include "settings/TPreferences.h"
#include "../support/FormAccess.h"
#include "../support/FormFixture.h"
#include "../support/TestFiles.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QRadioButton>
#include <QDir>
#include <QTest>

#include <sys/stat.h>

#include <vector>

using namespace oq;
using oq::test::FormFixture;
using oq::test::ReadAll;
using oq::test::WriteAll;

namespace {

// A card with a linked text object on a yellow surface and the default picture.
QByteArray SampleCard(const QByteArray &password = {}, std::int32_t width = 394)
{
    CardModel card;
    card.Measure = MeasureCaption;
    card.Width = width;
    // The low byte is red and the next one green, so 0x0000FFFF is full red and full green, which
    // makes yellow; read as RGB it would be cyan.
    card.Color = 0x0000FFFF;
    card.CardPassword = password;
    FontSpec font;
    const int text = card.CreateLabel(10, 20, PanelId::Card, "Ann Smith", font);
    card.Object(text).Hint = "http://www.example.org";
    card.Object(text).Tag = LinkWWW;
    card.CreateImage(200, 30, PanelId::Card, DefaultImageBitmap());
    // The last argument is the count of cards viewed: savesWhatIsOnTheCard passes
    // Settings()->CardsViewed in the same place.
    return WriteCard(card, CardNames{"Ann", "Smith", "Acme"}, 0);
}

// Answers the filing-information dialog by pressing its OK button with the given names.
std::function<int(QDialog &)> FillCardInfo(const QString &first, const QString &last, const QString &affil)
{
    // Captures by value, because the names are references to the caller's strings and the answer
    // runs later, when the dialog opens.
    return [=](QDialog &dialog) {
        // The cast is not checked, so this answer must be queued in DialogScript at the place
        // where the filing-information dialog comes up.
        auto &info = static_cast<TCardInfo &>(dialog);
        info.FName->setText(first);
        info.LName->setText(last);
        info.Affiliation->setText(affil);
        // Clicking the button runs the dialog's own OK handling instead of setting a result from
        // outside, so the line below can report mrCancel if the dialog did not accept the names.
        info.OKBtn1->click();
        return info.result() == QDialog::Accepted ? int(mrOk) : int(mrCancel);
    };
}

} // namespace

// Qt Test runs the private slots in the order declared here; a slot ending in _data fills the
// table for the slot of the same name, which then runs once per row. The tests make their own
// FormFixture, so window, files and recorded dialogs are not carried from one to the next. The
// working directory, the environment and event filters on qApp belong to the whole process, and a
// test that changes one has to put it back.
class CardFilesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }
    void loadsACardFromTheCommandLine();
    void commandLineArguments_data();
    void commandLineArguments();
    void aReservedCardAsksForItsPasswordAtStart();
    void theCardIsPaintedBeforeTheSplash();
    void failedLoadsLeaveTheCardAlone_data();
    void failedLoadsLeaveTheCardAlone();
    void savesWhatIsOnTheCard();
    void aFailedSaveKeepsTheOldFileAndTheChanges();
    void saveAsGivesTheCardExtension();
    void valuesSurviveARestart();
};

void CardFilesTest::loadsACardFromTheCommandLine()
{
    FormFixture f;
    const QString path = f.Path(QStringLiteral("Cards/ann.oqc"));
    QVERIFY(WriteAll(path, SampleCard()));
    TOQCForm *w = f.Start({path});
    QCOMPARE(Parts(w).Card().CardFileName, path);
    QCOMPARE(Parts(w).Card().ObjectCount(), 2);
    QCOMPARE(Parts(w).Card().Color, ColorValue(0x0000FFFF));
    QCOMPARE(w->windowTitle(), QStringLiteral("OQCard Builder --> [ann.oqc] \"Ann Smith, Acme\""));
    // StatusPanel0 shows how many cards have been loaded, and the load made by Start is the first.
    QCOMPARE(Find<QLabel>(w, "StatusPanel0")->text(), QStringLiteral("1"));
    QVERIFY(!Parts(w).Edit().IsModified());
    // Objects are addressed from BaseIndex, not from 0; SampleCard creates the label before the
    // picture, so the label is the one at BaseIndex.
    const CardObject &text = Parts(w).Card().Object(Parts(w).Card().BaseIndex());
    QCOMPARE(text.Caption, QByteArray("Ann Smith"));
    QCOMPARE(text.Hint, QByteArray("http://www.example.org"));
    // The mode is applied again after the load: in Filer the link shows the hand.
    Parts(w).SetMode(ModeFiler);
    QCOMPARE(Parts(w).Card().Object(Parts(w).Card().BaseIndex()).Cursor, crLink);
    // Each load counts.
    QVERIFY(Parts(w).LoadCard(path) == LoadOutcome::Loaded);
    QCOMPARE(Find<QLabel>(w, "StatusPanel0")->text(), QStringLiteral("2"));
}

void CardFilesTest::commandLineArguments_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("relative path") << "relative";
    QTest::newRow("folder") << "folder";
    QTest::newRow("pipe") << "pipe";
}

// A relative argument becomes the card's absolute path; a folder or a pipe is no card (message 7
// naming it), never a silent new card, and a pipe is not opened (it would block the start).
void CardFilesTest::commandLineArguments()
{
    QFETCH(QString, kind);
    FormFixture f;
    const QString card = f.Path(QStringLiteral("Cards/ann.oqc"));
    QVERIFY(WriteAll(card, SampleCard()));
    const QString pipe = f.Path(QStringLiteral("Cards/pipe.oqc"));
    QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    // The working directory is shared by the whole process. It is changed only around Start, which
    // has to resolve the relative argument, and is put back before the first check, because a
    // failing QCOMPARE returns at once and would leave later tests in this fixture's folder.
    const QString before = QDir::currentPath();
    QDir::setCurrent(f.Path(QStringLiteral("Cards")));
    const QString argument = kind == QLatin1String("relative") ? QStringLiteral("ann.oqc")
        : kind == QLatin1String("folder")                      ? QStringLiteral("../Work")
                                                               : QStringLiteral("pipe.oqc");
    TOQCForm *w = f.Start({argument});
    QDir::setCurrent(before);
    if (kind == QLatin1String("relative")) {
        QCOMPARE(Parts(w).Card().CardFileName, card);
        QVERIFY(f.Messages.empty());
        return;
    }
    QCOMPARE(int(f.Messages.size()), 1);
    QCOMPARE(f.Messages[0].Number, 7);
    // The message names the absolute path with the dots resolved: "../Work" given from Cards is
    // reported as the Work folder beside it.
    QCOMPARE(f.Messages[0].Detail, kind == QLatin1String("folder") ? f.Path(QStringLiteral("Work")) : pipe);
    QCOMPARE(Parts(w).Card().CardFileName, QString()); // no new-card name either
    QCOMPARE(Parts(w).Card().ObjectCount(), 0);
}

void CardFilesTest::aReservedCardAsksForItsPasswordAtStart()
{
    FormFixture f;
    const QString path = f.Path(QStringLiteral("Cards/reserved.oqc"));
    QVERIFY(WriteAll(path, SampleCard("pw")));
    f.DialogScript.push_back([](QDialog &) { return int(mrCancel); });
    TOQCForm *w = f.Start({path});
    QCOMPARE(f.Dialogs, (std::vector<QString>{QStringLiteral("PasswordDlg")}));
    // Cancelling the password leaves the window in Filer mode with the card still loaded.
    QCOMPARE(Parts(w).Mode(), ModeFiler);
    QCOMPARE(Parts(w).Card().CardPassword, QByteArray("pw"));
    QCOMPARE(Parts(w).Card().ObjectCount(), 2); // viewed, not editable
}

// The splash is still the last step of the start-up, after the card of the command line has been
// read, but the card panel shows that card before the splash is made.
void CardFilesTest::theCardIsPaintedBeforeTheSplash()
{
    FormFixture f;
    const QString path = f.Path(QStringLiteral("Cards/ann.oqc"));
    QVERIFY(WriteAll(path, SampleCard()));
    // The panel's paints, each with the number of objects its card had then.
    struct PaintWatch : QObject {
        std::vector<int> Painted;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // A filter on qApp sees the events of every object in the program, so the panel is
            // picked out by its object name, and the cast to QWidget is made only after that test.
            if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("CardPanel"))
                if (auto *form = qobject_cast<TOQCForm *>(static_cast<QWidget *>(watched)->window()))
                    Painted.push_back(Parts(form).Card().ObjectCount());
            // Returning false lets the event go on to its receiver; returning true would swallow
            // the paint that is being watched.
            return false;
        }
    } watch;
    // Installed on the application because the panel does not exist until Start makes the window,
    // and its first paints must not be missed.
    qApp->installEventFilter(&watch);
    std::vector<int> paintedAtSplash;
    QString cardAtSplash;
    int splashes = 0;
    // The list is copied when the splash is asked for, so paints that come later cannot make the
    // check pass. The window is taken from f.Window at that same moment.
    ThePlatform().ShowSplash = [&](QDialog &) {
        ++splashes;
        paintedAtSplash = watch.Painted;
        cardAtSplash = Parts(f.Window.get()).Card().CardFileName;
    };
    f.Start({path});
    // The splash may come only after Start has returned, so this runs the event loop until it has
    // been shown or the time is up.
    QTRY_COMPARE(splashes, 1);
    qApp->removeEventFilter(&watch);
    QCOMPARE(cardAtSplash, path);
    // Earlier paints of an empty panel are allowed; only the last one before the splash counts.
    // Paints of 0 and then 2 objects pass, a single paint of 0 fails, and so does no paint at all.
    QVERIFY2(!paintedAtSplash.empty() && paintedAtSplash.back() == 2, "the splash came before the card was painted");
    // Gives a second splash time to appear, so that the next check means shown once and not merely
    // shown so far.
    QTest::qWait(50);
    QCOMPARE(splashes, 1);
}

// A message of 7 means the file is refused as no card; 0 means it was taken for a card but its
// contents failed to read, and then the error column holds the text expected.
void CardFilesTest::failedLoadsLeaveTheCardAlone_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("message");
    QTest::addColumn<QString>("error");
    const QByteArray good = SampleCard();
    QTest::newRow("not a card") << QByteArray("hello, world") << 7 << QString();
    QTest::newRow("empty file") << QByteArray() << 7 << QString();
    QByteArray badRecord = good;
    // The replacement is as long as the signature, so nothing else in the file moves and the
    // reader gets as far as the object records before it fails.
    badRecord.replace("TPF0", "TPF1");
    QTest::newRow("bad record") << badRecord << 0 << QStringLiteral("Invalid stream format");
    QTest::newRow("cut short") << good.left(good.size() - 10) << 0 << QStringLiteral("Stream read error");
}

void CardFilesTest::failedLoadsLeaveTheCardAlone()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, message);
    QFETCH(QString, error);
    FormFixture f;
    const QString good = f.Path(QStringLiteral("Cards/good.oqc"));
    QVERIFY(WriteAll(good, SampleCard("pw")));
    f.DialogScript.push_back([](QDialog &dialog) {
        static_cast<TPasswordDlg &>(dialog).CheckPassword->setText(QStringLiteral("pw"));
        return int(mrOk);
    });
    TOQCForm *w = f.Start({good});
    // Marks the card as changed, so that the check further down can tell whether a failed load
    // wrongly clears the mark.
    Parts(w).Modified(true, Undoable::Created);
    const QString bad = f.Path(QStringLiteral("Cards/bad.oqc"));
    QVERIFY(WriteAll(bad, bytes));
    // Forgets the password dialog of the start, so that only dialogs caused by the failed load are
    // counted.
    f.Dialogs.clear();

    QCOMPARE(int(Parts(w).LoadCard(bad)), int(message ? LoadOutcome::NotACard : LoadOutcome::RecordError));
    if (message) {
        QCOMPARE(int(f.Messages.size()), 1);
        QCOMPARE(f.Messages[0].Number, message);
        QCOMPARE(f.Messages[0].Text, QByteArray("Not a valid OQCard."));
        QCOMPARE(f.Messages[0].Kind, BoxKind::Warning);
        // The mode is applied again, which asks for the password of the card still shown.
        QCOMPARE(f.Dialogs.size(), size_t(1));
    } else {
        QCOMPARE(f.Errors, (std::vector<QString>{error}));
        // After a record error the mode is not applied again, so no password is asked for, unlike
        // the case above.
        QVERIFY(f.Dialogs.empty());
    }
    QCOMPARE(Parts(w).Card().CardFileName, good);
    QCOMPARE(Parts(w).Card().ObjectCount(), 2);
    QCOMPARE(Parts(w).Card().CardPassword, QByteArray("pw"));
    QCOMPARE(oq::test::CardNamesOf(w).FName, QByteArray("Ann"));
    // Only loads that succeed are counted: the good card made it 1 and the bad file leaves it
    // there.
    QCOMPARE(Find<QLabel>(w, "StatusPanel0")->text(), QStringLiteral("1"));
    QVERIFY(Parts(w).Edit().IsModified());
    QCOMPARE(ReadAll(bad), bytes);
    // A file that is not there is no error at all.
    f.Messages.clear();
    QCOMPARE(int(Parts(w).LoadCard(f.Path(QStringLiteral("Cards/none.oqc")))), int(LoadOutcome::NoFile));
    QVERIFY(f.Messages.empty());
}

void CardFilesTest::savesWhatIsOnTheCard()
{
    FormFixture f;
    const QString path = f.Path(QStringLiteral("Cards/ann.oqc"));
    QVERIFY(WriteAll(path, SampleCard()));
    TOQCForm *w = f.Start({path});
    const int added = Parts(w).CreateLabel(30, 100, PanelId::Card, "Label3");
    const int trashed = Parts(w).CreateLabel(30, 130, PanelId::Card, "Gone");
    // The card now has four objects, two from the file and two new ones; the save drops the one
    // moved to the trash, which leaves the three checked below.
    Parts(w).EditCard().Object(trashed).Parent = PanelId::Trash;
    Parts(w).SetShapes(added);
    Parts(w).Modified(true, Undoable::Created);
    f.DialogScript.push_back(
        FillCardInfo(QStringLiteral("Ann"), QStringLiteral("Smith  "), QStringLiteral("Acme Ltd")));
    Find<QAction>(w, "Save1")->trigger();
    QVERIFY(!Parts(w).Edit().IsModified());
    QCOMPARE(Parts(w).Card().ObjectCount(), 3); // the trash was emptied first
    QCOMPARE(oq::test::CardNamesOf(w).LName, QByteArray("Smith"));
    QCOMPARE(Parts(w).Settings()->BuilderAffil, QByteArray("Acme Ltd"));
    QCOMPARE(w->windowTitle(), QStringLiteral("OQCard Builder --> [ann.oqc] \"Ann Smith, Acme Ltd\""));

    const QByteArray saved = ReadAll(path);
    // Compares byte for byte with the card in memory written out under the trimmed names, so a
    // save that lost or reordered anything would show.
    QCOMPARE(saved,
             WriteCard(Parts(w).Card(), CardNames{"Ann", "Smith", "Acme Ltd"}, Parts(w).Settings()->CardsViewed));
    CardReadContext context;
    context.Measure = MeasureCaption;
    context.DefaultPicture = DefaultImageBitmap();
    const CardReadResult back = ReadCard(saved, context);
    QVERIFY(back.Ok);
    QCOMPARE(back.Card.ObjectCount(), 3);
    // Layers holds object indices, so its entry has to go through Object. The label added last is
    // at entry 3, not 2, although the card has three objects.
    QCOMPARE(back.Card.Object(back.Card.Layers()[3]).Caption, QByteArray("Label3"));
}

void CardFilesTest::aFailedSaveKeepsTheOldFileAndTheChanges()
{
    FormFixture f;
    const QString path = f.Path(QStringLiteral("Cards/ann.oqc"));
    const QByteArray original = SampleCard();
    QVERIFY(WriteAll(path, original));
    TOQCForm *w = f.Start({path});
    Parts(w).CreateLabel(30, 100, PanelId::Card, "Label3");
    Parts(w).Modified(true, Undoable::Created);
    // Save As to a folder that does not exist: the file cannot be created.
    f.DialogScript.push_back(FillCardInfo(QStringLiteral("Ann"), QStringLiteral("Smith"), QStringLiteral("Acme")));
    // The Gone folder is never made, so creating the file fails whatever rights the test runs
    // with.
    const QString target = f.Path(QStringLiteral("Gone/ann.oqc"));
    f.FileAnswers.push_back(target);
    Find<QAction>(w, "SaveAs1")->trigger();
    QCOMPARE(f.Errors,
             (std::vector<QString>{QStringLiteral("Cannot create file %1: No such file or directory").arg(target)}));
    QVERIFY(Parts(w).Edit().IsModified());
    QCOMPARE(Parts(w).Card().ObjectCount(), 3);
    // The file the card was loaded from must keep its bytes, since Save As was pointed at another
    // path.
    QCOMPARE(ReadAll(path), original);
    QVERIFY(!QFileInfo::exists(target));
}

void CardFilesTest::saveAsGivesTheCardExtension()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    Parts(w).CreateLabel(30, 100, PanelId::Card, "Label1");
    Parts(w).Modified(true, Undoable::Created);
    f.DialogScript.push_back(FillCardInfo(QStringLiteral("Bo"), QStringLiteral("Lee"), QStringLiteral("Home")));
    f.FileAnswers.push_back(f.Path(QStringLiteral("Work/lee.txt")));
    Find<QAction>(w, "SaveAs1")->trigger();
    // The extension is replaced, not added to: lee.txt becomes lee.oqc and not lee.txt.oqc.
    QCOMPARE(Parts(w).Card().CardFileName, f.Path(QStringLiteral("Work/lee.oqc")));
    QVERIFY(QFileInfo::exists(f.Path(QStringLiteral("Work/lee.oqc"))));
    QVERIFY(!QFileInfo::exists(f.Path(QStringLiteral("Work/lee.txt"))));
    QCOMPARE(f.Dialogs.size(), size_t(1)); // the filing information is asked once
    QCOMPARE(f.FileDialogs.at(0).Filter, QStringLiteral("OQCard files (*.oqc)"));
    QVERIFY(!Parts(w).Edit().IsModified());
}

void CardFilesTest::valuesSurviveARestart()
{
    // Declared outside both blocks so that the folder outlives the first fixture; it is all that
    // the two runs share.
    QTemporaryDir configHome;
    // qgetenv gives a null array for a variable that is not set and an empty one for a variable
    // set to nothing; the end of the test needs that difference to restore either state.
    QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    {
        FormFixture f;
        // Has to come before Start, so that the window finds its settings in the shared folder.
        qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
        const QString card = f.Path(QStringLiteral("Cards/ann.oqc"));
        QVERIFY(WriteAll(card, SampleCard()));
        TOQCForm *w = f.Start({card});
        QCOMPARE(Find<QLabel>(w, "StatusPanel0")->text(), QStringLiteral("1"));
        Parts(w).Settings()->BuilderFName = "Ann";
        w->setGeometry(30, 40, 700, 520);
        // The name was changed only in memory, so closing the window is what gives the first run
        // its chance to store it; close returns false if the window refuses.
        QVERIFY(w->close());
    }
    {
        FormFixture f;
        qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
        TOQCForm *w = f.Start();
        QCOMPARE(Parts(w).Settings()->CardsViewed, 1);
        QCOMPARE(Parts(w).Settings()->BuilderFName, QByteArray("Ann"));
        QCOMPARE(Find<QLabel>(w, "StatusPanel0")->text(), QString()); // empty until a card is loaded
        QCOMPARE(w->geometry(), QRect(30, 40, 700, 520));
        const QString card = f.Path(QStringLiteral("Cards/ann.oqc"));
        // The card is written again under this fixture's own path, as the first fixture is gone by
        // now.
        QVERIFY(WriteAll(card, SampleCard()));
        QVERIFY(Parts(w).LoadCard(card) == LoadOutcome::Loaded);
        // The stored count of 1 is carried on, so the first load of this run shows 2; a count that
        // began afresh would show 1.
        QCOMPARE(Find<QLabel>(w, "StatusPanel0")->text(), QStringLiteral("2"));
    }
    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);
}

// Supplies main with an application object and runs the slots; the moc output is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(CardFilesTest)
#include "test_CardFiles.moc"
