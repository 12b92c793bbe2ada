// Every member of the platform object with its real default: the Qt dialog opens, shows what it
// was asked to show, and its answer comes back as the program reads it. The other tests replace
// these members with scripts, so this is where a dialog that shows nothing would be caught.
#include "app/Application.h"
#include "builder/TLabelDial.h"
#include "card/TextMetrics.h"
#include "help/HelpWindow.h"
#include "platform/Platform.h"
#include "platform/ShortString.h"
#include "settings/Options.h"
#include "settings/TPreferences.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <functional>

using namespace oq;

namespace {

// Answers the next modal window that opens: `answer` looks at it and closes it, or returns why
// it could not. A window left open (by a failed answer, or one that never appeared) is closed
// after a few seconds, so a fault fails the test instead of hanging it.
class ModalAnswer {
public:
    // Construct it just before the call that opens the window: that call blocks in the window's
    // own event loop, and these timers run inside that loop. Outer is the modal window already
    // open at this moment, if there is one, so an answer made inside another answer waits for the
    // new window instead of taking the old one.
    explicit ModalAnswer(std::function<QString(QWidget *)> answer)
        : Answer(std::move(answer)), Outer(QApplication::activeModalWidget())
    {
        // A short interval finds the window soon after it is shown. Until then a tick does
        // nothing.
        Poll.setInterval(20);
        // The lambdas capture this, and the timers that call them are members, so the connections
        // end with the object.
        QObject::connect(&Poll, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == Outer || !modal->isVisible())
                return;
            // Polling stops before the answer runs, because the answer lets events through (key
            // clicks, waits) and another tick would start it a second time on the same window.
            Poll.stop();
            Seen = true;
            // Keys go where a person's would: to the dialog once the window system made it active.
            if (!QTest::qWaitForWindowActive(modal, 5000))
                Failures << QStringLiteral("%1 never became active").arg(modal->metaObject()->className());
            // The answer normally closes the window itself. Its empty string means it found all it
            // looked for.
            const QString failure = Answer(modal);
            if (!failure.isEmpty())
                Failures << failure;
            // The pointer is only compared at first, since the window may be gone by now. It is
            // used again only when it is still the active modal window.
            if (QApplication::activeModalWidget() == modal) {
                Failures << QStringLiteral("the answer left %1 open").arg(modal->metaObject()->className());
                Close(modal);
            }
        });
        Poll.start();
        // The eight seconds count from construction, so they cover both a window that never comes
        // and an answer that gets stuck.
        Watchdog.setSingleShot(true);
        QObject::connect(&Watchdog, &QTimer::timeout, [this] {
            Poll.stop();
            QWidget *modal = QApplication::activeModalWidget();
            // The window that was open before belongs to an enclosing answer, so it is left alone
            // here.
            if (modal && modal != Outer) {
                Failures << QStringLiteral("%1 was still open").arg(modal->metaObject()->className());
                Close(modal);
                // Closing one window can uncover another that was opened beneath it, so the check
                // repeats every 200 ms until nothing but Outer is left.
                Watchdog.start(200);
            }
        });
        Watchdog.start(8000);
    }

    // Empty when the window appeared and the answer found everything it looked for.
    QString Failure() const
    {
        // Read this after the blocking call has returned. Without Seen, a call that opened no
        // window would look like a success, as it leaves Failures empty too.
        if (!Seen)
            return QStringLiteral("no modal window opened");
        // One run can collect several reasons, for example a failed check and then the window it
        // left open.
        return Failures.join(QLatin1String("; "));
    }

private:
    static void Close(QWidget *modal)
    {
        // Rejecting makes a dialog's exec return as cancelled, so the test goes on to report the
        // failure. Other widgets have only close.
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }

    // Called at most once for each object, as polling stops at the first window found.
    std::function<QString(QWidget *)> Answer;
    // Only ever compared with the active window, never dereferenced, and null when no modal window
    // was open.
    QWidget *Outer;
    QTimer Poll;
    QTimer Watchdog;
    // Set before the answer runs, so it tells that a window appeared, not that the answer was
    // content.
    bool Seen = false;
    // Filled by both timers and read by Failure.
    QStringList Failures;
};

// Lets events run until `done` holds (a file list filled, a window shown), at most a few seconds.
bool WaitFor(const std::function<bool()> &done)
{
    // The condition is tested before the clock, so one that already holds returns at once, without
    // a wait.
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        // Timing out is an ordinary false, not a test failure. The caller decides what it means.
        if (waited.elapsed() > 5000)
            return false;
        // qWait runs the event loop. A plain sleep would stop the very events that make the
        // condition come true.
        QTest::qWait(20);
    }
    return true;
}

// A check inside an answer: the first failed one is the answer's result.
#define EXPECT_IN_DIALOG(condition, what)                                                                              \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            return QStringLiteral(what);                                                                               \
    } while (false)

// Reads the rows below the view's root index. For a file list that is the folder shown, while a
// plain list has an invalid root, which means the top level of its model.
QStringList RowsOf(const QListView *list)
{
    QStringList rows;
    const QAbstractItemModel *model = list->model();
    for (int r = 0; r < model->rowCount(list->rootIndex()); ++r)
        rows << model->index(r, 0, list->rootIndex()).data().toString();
    return rows;
}

// The file names a file dialog lists for its current folder, once the folder has been read.
QStringList FileDialogEntries(QFileDialog *dialog)
{
    // This is the object name of the list in Qt's own file dialog. Where it is not found the
    // result is empty, so the callers' checks for a file name fail with their own message.
    auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
    if (!list)
        return {};
    // The folder is read in the background, so the list starts out empty. The result is not used:
    // a folder with nothing to list takes the full five seconds and then gives no rows.
    WaitFor([&] { return list->model()->rowCount(list->rootIndex()) > 0; });
    // The wait above ends at the first row. This pause leaves time for the others.
    QTest::qWait(50);
    return RowsOf(list);
}

// The font dialog's three lists: family, style and size.
struct FontLists {
    // The three pointers are either all set or all null, so testing Family alone is enough before
    // using the others.
    QListView *Family = nullptr;
    QListView *Style = nullptr;
    QListView *Size = nullptr;
};

// The lists are told apart by position rather than by name or content, which keeps this working
// when the dialog is translated. Call it once the dialog is laid out, since before that the
// positions mean nothing.
FontLists ListsOf(QFontDialog *dialog)
{
    // Qt's dialog places them left to right.
    QList<QListView *> lists = dialog->findChildren<QListView *>();
    // Each position is mapped to the dialog, because a widget's own x counts from its parent and
    // the lists need not share one.
    std::sort(lists.begin(), lists.end(), [dialog](QListView *a, QListView *b) {
        return a->mapTo(dialog, QPoint()).x() < b->mapTo(dialog, QPoint()).x();
    });
    // With any other number of lists the order could not be trusted, so the result is three nulls
    // and the callers report it.
    if (lists.size() != 3)
        return {};
    return FontLists{lists[0], lists[1], lists[2]};
}

// A list with no current row has an invalid index, whose text is empty, so it compares unequal to
// any real name.
QString Current(const QListView *list)
{
    return list->currentIndex().data().toString();
}

// Makes `text` the current row of one of the font dialog's lists, as a click on it would.
bool Pick(QListView *list, const QString &text)
{
    // The text must match the row exactly. The result is false both when no row has it and when
    // the click did not make that row current.
    const QAbstractItemModel *model = list->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex index = model->index(r, 0);
        if (index.data().toString() == text) {
            // The click goes to a point in the visible area, so a row further down has to be
            // scrolled into view before its rectangle is taken.
            list->scrollTo(index);
            // An item view gets its mouse events through its viewport, and visualRect is in the
            // viewport's coordinates.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
            return Current(list) == text;
        }
    }
    return false;
}

// What a font dialog should show for a card font, and what to change: the family list on the face
// the font resolves to, the size list on its points; then the size and style picked, and Enter.
QString CheckAndChangeFont(QWidget *modal, const FontSpec &shown, const QString &newSize, const QString &newStyle)
{
    // Runs inside a ModalAnswer: each check returns its message at once, and an empty result means
    // the dialog was right and has closed. An early return leaves the dialog open for ModalAnswer
    // to close.
    auto *dialog = qobject_cast<QFontDialog *>(modal);
    EXPECT_IN_DIALOG(dialog, "the font chooser is not a font dialog");
    EXPECT_IN_DIALOG(dialog->isVisible() && dialog->width() > 300 && dialog->height() > 200,
                     "the font dialog is not shown at a usable size");
    const FontLists lists = ListsOf(dialog);
    EXPECT_IN_DIALOG(lists.Family && lists.Family->isVisible() && lists.Size->isVisible() && lists.Style->isVisible(),
                     "the family, style and size lists are not visible");
    EXPECT_IN_DIALOG(lists.Family->model()->rowCount() > 1, "the family list is empty");
    // A face that is not installed is replaced by another, and the list can only stand on an
    // installed one. So the expected family is the one the font resolves to, not the name in the
    // spec.
    const QString family = QFontInfo(FontFromSpec(shown)).family();
    EXPECT_IN_DIALOG(Current(lists.Family) == family, "the family list is not on the object's face");
    // The spec keeps a height and the list shows points, so the height is converted before the two
    // are compared as text.
    EXPECT_IN_DIALOG(Current(lists.Size) == QString::number(PointsFromHeight(shown.Height)),
                     "the size list is not on the object's size");
    // OK is the default button, and the colour button is there beside it.
    auto *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    EXPECT_IN_DIALOG(ok && ok->isDefault(), "OK is not the default button");
    auto *colour = dialog->findChild<QPushButton *>(QStringLiteral("ColourBtn"));
    // Push buttons in a dialog are autoDefault unless told otherwise, and such a button takes
    // Enter when it has the focus. Enter must stay with OK.
    EXPECT_IN_DIALOG(colour && colour->isVisible() && !colour->isDefault() && !colour->autoDefault(),
                     "no colour button, or it takes Enter");
    // The sample is found by its colour, not by name: one visible line edit whose text has the
    // font's colour is enough.
    bool sampleInColour = false;
    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
        sampleInColour |= edit->isVisible() && edit->palette().color(QPalette::Text) == ToQColor(shown.Color);
    EXPECT_IN_DIALOG(sampleInColour, "the sample is not in the font's colour");
    // An empty size or style means leave that list as it opened, which is how a test asks for OK
    // with nothing changed.
    if (!newSize.isEmpty())
        EXPECT_IN_DIALOG(Pick(lists.Size, newSize), "the size cannot be picked");
    if (!newStyle.isEmpty())
        EXPECT_IN_DIALOG(Pick(lists.Style, newStyle), "the style cannot be picked");
    // Enter goes to the widget with the focus, as from a keyboard. After a pick that is normally
    // the list clicked, so this also shows that the list lets Enter through to OK.
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
    // The dialog is hidden here but can still be asked, because the call that runs it cannot
    // return before this answer does.
    EXPECT_IN_DIALOG(!dialog->isVisible(), "Enter did not close the font dialog");
    return {};
}

// The font most of the tests start from. Arial need not be installed: the checks go by the face it
// resolves to, while the stored name must stay Arial.
FontSpec ArialObjectFont()
{
    FontSpec f;
    f.Name = "Arial";
    f.Height = -13;
    // The lowest byte is red: 0x00336699 is red 0x99, green 0x66, blue 0x33, the colour
    // fontCancelled expects to see as QColor(0x99, 0x66, 0x33).
    f.Color = 0x00336699;
    return f;
}

} // namespace

class UrlHandler : public QObject {
    Q_OBJECT
public:
    // A list rather than the last address, so that an address handed over twice would show.
    QList<QUrl> Opened;
public slots:
    // QDesktopServices finds this slot by the name given as a string in openUrl, so the two must
    // be renamed together, and it must take one QUrl.
    void open(const QUrl &url) { Opened << url; }
};

// Qt Test runs the private slots in the order they are declared here, except for the special
// names: initTestCase runs once before all of them and cleanup after each.
class RealDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        SetUpApplication();
        ResetPlatform();
    }
    // Runs after a failed test as well, so whatever a test did to the platform object does not
    // reach the next one.
    void cleanup() { ResetPlatform(); }

    void fontFromTheTextDialog();
    // Qt Test pairs this with fontLeftAsItWas by its name alone: the suffix _data on the test's
    // own name.
    void fontLeftAsItWas_data();
    void fontLeftAsItWas();
    void anotherFamilyKeepsTheStyle();
    void fontFromThePreferences();
    void fontCancelled();
    void messageBox();
    void errorBox();
    void execDialogAndSplash();
    void openUrl();
    void openFileDialog();
    void saveFileDialog();
    void openFileNamesDialog();
    void askBox();
    void folderDialog();
    void colourDialog();
    void printDialog();
    void helpWindow();
};

// Three visits to the chooser from one text dialog, each starting from what the one before left:
// unchanged, then 14 points bold, then another family. The order matters, as the last step expects
// to find Bold already selected.
void RealDialogsTest::fontFromTheTextDialog()
{
    TLabelDial text;
    CardObject object;
    object.Caption = "Label1";
    object.Font = ArialObjectFont();
    text.Prepare(object, clWhite, FontSpec{}, FontSpec{});
    text.show();
    QVERIFY(QTest::qWaitForWindowExposed(&text));

    // OK with nothing changed keeps the card's name, although Arial is not installed here.
    {
        // Each answer has its own block, so its timers, the eight-second watchdog included, are
        // gone before the next step opens the chooser again.
        ModalAnswer answer([&](QWidget *modal) {
            // For the screenshot run: the chooser as it opens from the text dialog.
            QDir().mkpath(QStringLiteral(OQ_SCREENSHOT_DIR));
            // Taken before the checks, which may change or close the dialog. Whether the picture
            // could be saved has no effect on the test.
            modal->grab().save(QStringLiteral(OQ_SCREENSHOT_DIR "/font-dialog.png"));
            return CheckAndChangeFont(modal, object.Font, {}, {});
        });
        // The click does not return until the chooser has closed, so the answer's result is
        // complete on the next line.
        text.FontBtn->click();
        QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
    }
    // The whole spec is compared, so a name replaced by the substitute face, or a height shifted
    // by conversion to points and back, would fail here.
    QCOMPARE(text.Sample->Object().Font, object.Font);

    // A size and a style picked, then Enter: the object's font has them, under its own name.
    {
        // The object's original font is still the right thing to expect, since the first visit
        // changed nothing.
        ModalAnswer answer([&](QWidget *modal) {
            return CheckAndChangeFont(modal, object.Font, QStringLiteral("14"), QStringLiteral("Bold"));
        });
        text.FontBtn->click();
        QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
    }
    // Built from the original font, so the name and colour are expected to stay while the height
    // and style change.
    FontSpec bold = object.Font;
    bold.Height = HeightFromPoints(14);
    bold.Style = fsBold;
    QCOMPARE(text.Sample->Object().Font, bold);
    // The number itself is checked too, as the comparison above uses the program's own conversion:
    // 14 * 96 / 72 is 18.67, rounded to 19, with a minus sign.
    QCOMPARE(text.Sample->Object().Font.Height, -19);

    // Another family: the serif twin is stored as the name card files use for it.
    {
        ModalAnswer answer([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFontDialog *>(modal);
            EXPECT_IN_DIALOG(dialog, "not a font dialog");
            const FontLists lists = ListsOf(dialog);
            EXPECT_IN_DIALOG(lists.Family, "no lists");
            // The second visit's style has to come back into the list, or the new family would be
            // picked from the wrong starting point.
            EXPECT_IN_DIALOG(Current(lists.Style) == QLatin1String("Bold"), "the style list is not on Bold");
            EXPECT_IN_DIALOG(Pick(lists.Family, QStringLiteral("Liberation Serif")), "Liberation Serif is not listed");
            QTest::keyClick(lists.Family, Qt::Key_Return);
            return QString();
        });
        text.FontBtn->click();
        QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
    }
    // Liberation Serif was picked, but its own name must not reach the card.
    QCOMPARE(text.Sample->Object().Font.Name, QByteArray("Times New Roman"));
    // Picking a family leaves the size from the second visit alone.
    QCOMPARE(text.Sample->Object().Font.Height, -19);
}

// OK on a font chooser in which nothing was touched gives the object's font back as it was, in
// every language the program speaks: the face is preset by what it is, not by a style name that
// the family may spell otherwise ("Book") or the language may translate ("Fett", "Gras").
void RealDialogsTest::fontLeftAsItWas_data()
{
    // The column types must be the ones QFETCH asks for. The style is an int here because flags
    // are combined in it, and it is narrowed to a byte when the object is made.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("style");

    QTest::newRow("serif book") << "en" << QByteArray("DejaVu Serif") << 0;
    QTest::newRow("mono book") << "en" << QByteArray("DejaVu Sans Mono") << 0;
    // The cast gives the value the exact type of the column, which Qt Test checks when a row is
    // filled.
    QTest::newRow("mono bold italic") << "en" << QByteArray("DejaVu Sans Mono") << int(fsBold | fsItalic);
    QTest::newRow("serif italic underlined") << "en" << QByteArray("DejaVu Serif") << int(fsItalic | fsUnderline);
    // Names expected not to be installed: the chooser opens on a substitute, and OK must still
    // give back the name asked for.
    for (const char *missing : {"Verdana", "Tahoma", "Georgia", "MS Sans Serif"})
        QTest::addRow("missing %s", missing) << "en" << QByteArray(missing) << 0;
    QTest::newRow("missing bold") << "en" << QByteArray("Verdana") << int(fsBold);
    // The language is part of the row's name, so the three rows stay distinct in the test's
    // output.
    for (const char *language : {"en", "de", "fr"})
        QTest::addRow("bold arial %s", language) << language << QByteArray("Arial") << int(fsBold);
    QTest::newRow("arial fr") << "fr" << QByteArray("Arial") << 0;
    QTest::newRow("missing bold italic de") << "de" << QByteArray("Georgia") << int(fsBold | fsItalic);
}

void RealDialogsTest::fontLeftAsItWas()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, name);
    QFETCH(int, style);
    // Stays empty and uninstalled for English. A test that fails early is covered too, because a
    // translator removes itself from the application when it is destroyed.
    QTranslator qt;
    if (language != QLatin1String("en")) {
        // For "de" this loads qtbase_de from Qt's own translations folder. It has to be installed
        // before the dialogs are made, so that their texts and style names come out translated. A
        // language whose file is not there fails the test.
        QVERIFY(qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&qt);
    }
    TLabelDial text;
    CardObject object;
    object.Caption = "Label1";
    object.Font = ArialObjectFont();
    object.Font.Name = name;
    object.Font.Style = std::uint8_t(style);
    text.Prepare(object, clWhite, FontSpec{}, FontSpec{});
    text.show();
    QVERIFY(QTest::qWaitForWindowExposed(&text));
    // Twice: what the first OK stored must open as it was too.
    for (int round = 0; round < 2; ++round) {
        ModalAnswer answer([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFontDialog *>(modal);
            EXPECT_IN_DIALOG(dialog, "not a font dialog");
            const FontLists lists = ListsOf(dialog);
            EXPECT_IN_DIALOG(lists.Style, "no lists");
            // The style shown selected is a face of the object's weight and slant.
            const QFont face = QFontDatabase::font(Current(lists.Family), Current(lists.Style), 10);
            // Underline is not a face and has no row in the list, so it is not looked for here.
            // For italic with underline only the slant is checked, and the comparison after OK
            // covers the rest.
            if (face.bold() != bool(style & fsBold) || face.italic() != bool(style & fsItalic))
                return QStringLiteral("the style list is on \"%1\"").arg(Current(lists.Style));
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            return QString();
        });
        // The first round opens on the object's font as prepared, the second on what the first OK
        // stored.
        text.FontBtn->click();
        QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
        // Compared with the object as it was made, not with the round before, so a small drift in
        // either round shows.
        QCOMPARE(text.Sample->Object().Font, object.Font);
    }
    // In the English rows nothing was installed, and removing it then does nothing.
    QCoreApplication::removeTranslator(&qt);
}

// A family picked in the list shows the face the text had, not the family's first style.
void RealDialogsTest::anotherFamilyKeepsTheStyle()
{
    // Style is the text's style before and after, Family the one picked last, and Listed the name
    // that family itself gives to the face. The names differ between families: slanted is "Italic"
    // in DejaVu Serif but "Oblique" in DejaVu Sans.
    const struct {
        int Style;
        const char *Family;
        const char *Listed;
    } rows[] = {
        {0, "DejaVu Serif", "Book"},
        {0, "DejaVu Sans Mono", "Book"},
        {fsBold, "DejaVu Sans Mono", "Bold"},
        {fsItalic, "DejaVu Serif", "Italic"},
        {fsBold | fsItalic, "DejaVu Sans", "Bold Oblique"},
    };
    for (const auto &row : rows) {
        // A new dialog for each row, so no row starts from the style or family the last one
        // stored.
        TLabelDial text;
        CardObject object;
        object.Caption = "Label1";
        object.Font = ArialObjectFont();
        object.Font.Style = std::uint8_t(row.Style);
        text.Prepare(object, clWhite, FontSpec{}, FontSpec{});
        text.show();
        QVERIFY(QTest::qWaitForWindowExposed(&text));
        ModalAnswer answer([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFontDialog *>(modal);
            EXPECT_IN_DIALOG(dialog, "not a font dialog");
            const FontLists lists = ListsOf(dialog);
            EXPECT_IN_DIALOG(lists.Family, "no lists");
            // Through another family first: the face wanted is still the text's.
            EXPECT_IN_DIALOG(Pick(lists.Family, QStringLiteral("Liberation Mono")), "Liberation Mono is not listed");
            // The second pick is the one that counts. Had the first lost the wanted style, this
            // family would open on the wrong row.
            EXPECT_IN_DIALOG(Pick(lists.Family, QLatin1String(row.Family)), "the family is not listed");
            if (Current(lists.Style) != QLatin1String(row.Listed))
                return QStringLiteral("the style list is on \"%1\"").arg(Current(lists.Style));
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            return QString();
        });
        text.FontBtn->click();
        // These rows are not Qt Test data rows, so the message adds the family to tell which one
        // failed.
        QVERIFY2(answer.Failure().isEmpty(),
                 qPrintable(answer.Failure() + QLatin1String(" for ") + QLatin1String(row.Family)));
        QCOMPARE(text.Sample->Object().Font.Name, QByteArray(row.Family));
        // Both sides are made int, as QCOMPARE wants one type and the stored style is a byte.
        QCOMPARE(int(text.Sample->Object().Font.Style), row.Style);
    }
}

void RealDialogsTest::fontFromThePreferences()
{
    // The preferences get a settings file and a folder in a temporary directory, so the test does
    // not touch a real one. The directory is removed when the test ends.
    QTemporaryDir dir;
    TPreferences preferences(dir.filePath(QStringLiteral("oqcards.INI")), dir.path() + QLatin1Char('/'));
    preferences.Prepare(Options{});
    preferences.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preferences));
    // Both fonts are copied before any chooser opens, since the checks below need the values the
    // form started with.
    const FontSpec text = preferences.DefTextFont();
    const FontSpec link = preferences.DefLinkFont();
    QCOMPARE(text.Name, QByteArray("Arial"));
    {
        ModalAnswer answer([&](QWidget *modal) {
            return CheckAndChangeFont(modal, text, QStringLiteral("12"), QStringLiteral("Italic"));
        });
        preferences.DefTextStyle->click();
        QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
    }
    // Size and style were picked but no family, so the name must still be Arial even where the
    // list showed a substitute.
    QCOMPARE(preferences.DefTextFont().Name, QByteArray("Arial"));
    QCOMPARE(preferences.DefTextFont().Height, HeightFromPoints(12));
    QCOMPARE(preferences.DefTextFont().Style, std::uint8_t(fsItalic));
    {
        // The link font goes through OK untouched, after the text font was changed. The comparison
        // at the end thus shows both that OK keeps it and that the two buttons do not write to the
        // same font.
        ModalAnswer answer([&](QWidget *modal) { return CheckAndChangeFont(modal, link, {}, {}); });
        preferences.DefLinkStyle->click();
        QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
    }
    QCOMPARE(preferences.DefLinkFont(), link);
}

void RealDialogsTest::fontCancelled()
{
    // Escape gives nothing, whatever was picked; the colour button's own dialog shows the colour.
    const FontChoice initial = ChoiceFromSpec(ArialObjectFont());
    ModalAnswer answer([](QWidget *modal) {
        auto *dialog = qobject_cast<QFontDialog *>(modal);
        EXPECT_IN_DIALOG(dialog, "not a font dialog");
        auto *colour = dialog->findChild<QPushButton *>(QStringLiteral("ColourBtn"));
        EXPECT_IN_DIALOG(colour, "no colour button");
        // Starts out as a failure and is cleared only when the picker opened with the right
        // colour, so a missing picker and a wrong colour are both reported.
        QString colourFailure = QStringLiteral("the colour dialog did not open");
        // Queued before the click, because the click blocks while the colour dialog is open. The
        // call then runs inside that dialog's event loop, when it is the active modal window.
        QTimer::singleShot(0, colour, [&colourFailure] {
            auto *picker = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            if (picker && picker->currentColor() == QColor(0x99, 0x66, 0x33))
                colourFailure.clear();
            // The picker is closed even when its colour was wrong, or the click below would never
            // return.
            if (picker)
                picker->reject();
        });
        colour->click();
        if (!colourFailure.isEmpty())
            return colourFailure;
        // Only there to have a change that Escape must throw away, so whether the pick succeeded
        // is not checked.
        Pick(ListsOf(dialog).Size, QStringLiteral("20"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        return QString();
    });
    // The result must be empty, not the initial choice, so that the caller can tell a cancel from
    // OK with nothing changed.
    QVERIFY(!ThePlatform().ChooseFont(nullptr, initial));
    QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
}

void RealDialogsTest::messageBox()
{
    AppMessage message;
    message.Number = 1;
    message.Kind = BoxKind::Confirmation;
    message.Buttons = BtnYes | BtnNo | BtnCancel;
    message.Caption = "Confirm";
    // The message separates lines with carriage returns. The box must show each as a newline, so
    // the two here are expected as two newlines.
    message.Text = "Save changes to the card?\r\rFirst line";
    message.Detail = QStringLiteral("/home/ann/Cards/Ann.oqc");
    ModalAnswer answer([](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        EXPECT_IN_DIALOG(box, "not a message box");
        EXPECT_IN_DIALOG(box->windowTitle() == QLatin1String("Confirm"), "the caption is not shown");
        EXPECT_IN_DIALOG(box->text() == QLatin1String("Save changes to the card?\n\nFirst line"),
                         "the text is not shown");
        EXPECT_IN_DIALOG(box->informativeText() == QLatin1String("/home/ann/Cards/Ann.oqc"), "the detail is not shown");
        // The count rules out extra buttons, and comparing with button(Yes) shows at once that Yes
        // exists and is the default.
        EXPECT_IN_DIALOG(box->buttons().size() == 3 && box->defaultButton() == box->button(QMessageBox::Yes),
                         "not Yes, No and Cancel with Yes the default");
        EXPECT_IN_DIALOG(box->button(QMessageBox::No)->isVisible(), "No is not visible");
        // No is clicked because it is neither the default nor the likely result of a dismissal, so
        // a fixed answer would not pass.
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        return QString();
    });
    QCOMPARE(ThePlatform().MessageBox(nullptr, message), mrNo);
    QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));

    // Escape is what the kind of box says a dismissal means.
    ModalAnswer dismissed([](QWidget *modal) {
        QTest::keyClick(modal, Qt::Key_Escape);
        return QString();
    });
    // The expected value comes from the program's own rule for this message, so the test follows
    // that rule instead of repeating it.
    QCOMPARE(ThePlatform().MessageBox(nullptr, message), AnswerWhenDismissed(message));
    QVERIFY2(dismissed.Failure().isEmpty(), qPrintable(dismissed.Failure()));
}

void RealDialogsTest::errorBox()
{
    ModalAnswer answer([](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        EXPECT_IN_DIALOG(box, "not a message box");
        EXPECT_IN_DIALOG(box->text() == QLatin1String("Cannot write /x/y.oqc: disk full"), "the text is not shown");
        EXPECT_IN_DIALOG(box->icon() == QMessageBox::Critical, "no error icon");
        // button(Ok) is null when there is no such button, so one button of another kind fails as
        // well.
        EXPECT_IN_DIALOG(box->buttons().size() == 1 && box->button(QMessageBox::Ok), "not one OK button");
        QTest::keyClick(box, Qt::Key_Return);
        return QString();
    });
    // The box gives no answer to compare. What it showed, and that Enter closed it, is all checked
    // in the lambda.
    ThePlatform().ErrorBox(nullptr, QStringLiteral("Cannot write /x/y.oqc: disk full"));
    QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
}

void RealDialogsTest::execDialogAndSplash()
{
    // One dialog object is run three times: accepted, cancelled, then shown as a splash. It lives
    // on the stack and its children go with it.
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("PasswordDlg"));
    auto *label = new QLabel(QStringLiteral("Enter the password"), &dialog);
    auto *accept = new QPushButton(QStringLiteral("OK"), &dialog);
    // Enter presses the default button, which is how the first run is accepted.
    accept->setDefault(true);
    // There is no layout, so the button is moved down by hand to keep it from covering the label.
    accept->move(0, 30);
    QObject::connect(accept, &QPushButton::clicked, &dialog, &QDialog::accept);
    {
        ModalAnswer answer([label](QWidget *modal) {
            EXPECT_IN_DIALOG(modal->objectName() == QLatin1String("PasswordDlg"), "another window opened");
            EXPECT_IN_DIALOG(label->isVisible(), "the dialog's content is not shown");
            QTest::keyClick(modal, Qt::Key_Return);
            return QString();
        });
        QCOMPARE(ThePlatform().ExecDialog(dialog), mrOk);
        QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
    }
    {
        ModalAnswer answer([](QWidget *modal) {
            QTest::keyClick(modal, Qt::Key_Escape);
            return QString();
        });
        // Escape rejects a QDialog, and that has to come back as mrCancel. The earlier mrOk must
        // not linger in the reused dialog.
        QCOMPARE(ThePlatform().ExecDialog(dialog), mrCancel);
        QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
    }
    // The splash is shown modally until it closes.
    {
        ModalAnswer answer([label](QWidget *modal) {
            EXPECT_IN_DIALOG(modal->isModal() && label->isVisible(), "the splash's content is not shown");
            // The cast holds because the window shown is the QDialog passed in. Nothing is pressed
            // here: the splash is ended from code.
            static_cast<QDialog *>(modal)->accept();
            return QString();
        });
        ThePlatform().ShowSplash(dialog);
        QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
        // ShowSplash may only return once the splash is gone, which this checks.
        QVERIFY(!dialog.isVisible());
    }
}

void RealDialogsTest::openUrl()
{
    // The desktop's handler for a scheme is where the real default hands an address.
    UrlHandler handler;
    // The scheme is made up and handled inside the test, so no browser or other program starts.
    QDesktopServices::setUrlHandler(QStringLiteral("oqtest"), &handler, "open");
    QVERIFY(ThePlatform().OpenUrl(QUrl(QStringLiteral("oqtest:card?x=1"))));
    QDesktopServices::unsetUrlHandler(QStringLiteral("oqtest"));
    // Exactly one address, with its query still attached.
    QCOMPARE(handler.Opened, QList<QUrl>{QUrl(QStringLiteral("oqtest:card?x=1"))});
}

void RealDialogsTest::openFileDialog()
{
    QTemporaryDir dir;
    for (const char *name : {"Ann.oqc", "Bo.oqc", "notes.txt"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        // Opening for writing creates an empty file, which is closed at the end of each turn of
        // the loop. The dialog only lists names, so the content does not matter.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    ModalAnswer answer([](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        EXPECT_IN_DIALOG(dialog, "not a file dialog");
        EXPECT_IN_DIALOG(dialog->windowTitle() == QLatin1String("Open an OQCard"), "the title is not shown");
        const QStringList entries = FileDialogEntries(dialog);
        EXPECT_IN_DIALOG(entries.contains(QLatin1String("Ann.oqc")) && entries.contains(QLatin1String("Bo.oqc")),
                         "the folder's cards are not listed");
        // This means something only after the check above: with the cards already listed, a
        // missing notes.txt is due to the filter and not to a folder still being read.
        EXPECT_IN_DIALOG(!entries.contains(QLatin1String("notes.txt")), "the filter is not applied");
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        EXPECT_IN_DIALOG(name && name->isVisible(), "no file name field");
        // A name without a folder is taken relative to the folder shown, so the result below is
        // the full path of Bo.oqc.
        name->setText(QStringLiteral("Bo.oqc"));
        QTest::keyClick(name, Qt::Key_Return);
        return QString();
    });
    const QString chosen =
        ThePlatform().GetOpenFileName(nullptr, QStringLiteral("Open an OQCard"), dir.path(), QStringLiteral("*.oqc"),
                                      QStringLiteral("OQCard files (*.oqc)"));
    QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
    QCOMPARE(chosen, dir.filePath(QStringLiteral("Bo.oqc")));
}

void RealDialogsTest::openFileNamesDialog()
{
    QTemporaryDir dir;
    for (const char *name : {"Ann.oqc", "Bo.oqc", "Cy.oqc"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    ModalAnswer answer([](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        EXPECT_IN_DIALOG(dialog, "not a file dialog");
        EXPECT_IN_DIALOG(dialog->fileMode() == QFileDialog::ExistingFiles, "only one file can be chosen");
        const QStringList entries = FileDialogEntries(dialog);
        EXPECT_IN_DIALOG(entries.contains(QLatin1String("Cy.oqc")), "the folder's cards are not listed");
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        EXPECT_IN_DIALOG(name && name->isVisible(), "no file name field");
        // Several files are typed as quoted names with spaces between them. Bo.oqc is left out, so
        // returning the whole folder would fail.
        name->setText(QStringLiteral("\"Ann.oqc\" \"Cy.oqc\""));
        QTest::keyClick(name, Qt::Key_Return);
        return QString();
    });
    QStringList chosen = ThePlatform().GetOpenFileNames(nullptr, QStringLiteral("Add OQCards to this Group"),
                                                        dir.path(), QStringLiteral("OQCard files (*.oqc)"));
    QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
    // The order in which the dialog returns the files is not part of what is tested.
    chosen.sort();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(chosen, (QStringList{dir.filePath(QStringLiteral("Ann.oqc")), dir.filePath(QStringLiteral("Cy.oqc"))}));
}

void RealDialogsTest::askBox()
{
    const struct {
        Qt::Key key;
        // The result is the index in the list of buttons passed to Ask: Enter gives 0, the first
        // one, and dismissing the box gives -1.
        int expected;
    } cases[] = {{Qt::Key_Return, 0}, {Qt::Key_Escape, -1}};
    for (const auto &c : cases) {
        ModalAnswer answer([&c](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            EXPECT_IN_DIALOG(box, "not a message box");
            EXPECT_IN_DIALOG(box->text() == QLatin1String("Export which cards?"), "the text is not shown");
            EXPECT_IN_DIALOG(box->informativeText() == QLatin1String("12 cards in Customers"), "no detail line");
            QStringList shown;
            // Hidden buttons are skipped, so one that exists but cannot be seen counts as not
            // shown.
            for (QAbstractButton *button : box->buttons())
                if (button->isVisible())
                    shown << button->text();
            EXPECT_IN_DIALOG(shown.contains(QLatin1String("&Whole Group")) &&
                                 shown.contains(QLatin1String("&This Card")),
                             "the buttons are not shown");
            QTest::keyClick(box, c.key);
            return QString();
        });
        const int pressed = ThePlatform().Ask(
            nullptr, QStringLiteral("Export vCards"), QStringLiteral("Export which cards?"),
            QStringLiteral("12 cards in Customers"), {QStringLiteral("&Whole Group"), QStringLiteral("&This Card")});
        QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
        QCOMPARE(pressed, c.expected);
    }
}

void RealDialogsTest::saveFileDialog()
{
    QTemporaryDir dir;
    {
        // The block closes the file before the dialog looks at the folder. It exists so that
        // saving under its name raises the question.
        QFile file(dir.filePath(QStringLiteral("Ann.oqc")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The name given is offered; an existing file is replaced only after a question.
    ModalAnswer answer([](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        EXPECT_IN_DIALOG(dialog, "not a file dialog");
        EXPECT_IN_DIALOG(FileDialogEntries(dialog).contains(QLatin1String("Ann.oqc")),
                         "the folder's cards are not listed");
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        EXPECT_IN_DIALOG(name && name->text() == QLatin1String("Card1.oqc"), "the name given is not offered");
        name->setText(QStringLiteral("Ann.oqc"));
        // Made while the file dialog is the active modal window, so that dialog becomes its Outer
        // and it waits for the question on top. It must exist before Enter is sent, because that
        // key press blocks until the question is answered.
        ModalAnswer replace([](QWidget *question) {
            auto *box = qobject_cast<QMessageBox *>(question);
            EXPECT_IN_DIALOG(box && box->text().contains(QLatin1String("Ann.oqc")), "no question about replacing");
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            return QString();
        });
        QTest::keyClick(name, Qt::Key_Return);
        // Passes a failure of the inner question up, so the test reports it through the outer
        // answer.
        return replace.Failure();
    });
    const QString chosen =
        ThePlatform().GetSaveFileName(nullptr, QStringLiteral("Save As"), dir.path(), QStringLiteral("Card1.oqc"),
                                      QStringLiteral("OQCard files (*.oqc)"));
    QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
    // The typed name has won over the Card1.oqc that was offered.
    QCOMPARE(chosen, dir.filePath(QStringLiteral("Ann.oqc")));
}

void RealDialogsTest::folderDialog()
{
    QTemporaryDir dir;
    // Two folders are made and one is chosen, so the result has to come from the name typed.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Cards")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Work")));
    ModalAnswer answer([](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        EXPECT_IN_DIALOG(dialog, "not a file dialog");
        EXPECT_IN_DIALOG(dialog->fileMode() == QFileDialog::Directory, "not a folder dialog");
        const QStringList entries = FileDialogEntries(dialog);
        EXPECT_IN_DIALOG(entries.contains(QLatin1String("Cards")) && entries.contains(QLatin1String("Work")),
                         "the folder's folders are not listed");
        // A new folder can be made.
        auto *newFolder = dialog->findChild<QToolButton *>(QStringLiteral("newFolderButton"));
        EXPECT_IN_DIALOG(newFolder && newFolder->isVisible() && newFolder->isEnabled(), "no new folder button");
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        EXPECT_IN_DIALOG(name, "no name field");
        name->setText(QStringLiteral("Cards"));
        QTest::keyClick(name, Qt::Key_Return);
        return QString();
    });
    const QString chosen = ThePlatform().ChooseDirectory(nullptr, dir.path());
    QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
    // The answer is the folder inside, not the starting folder that was passed in.
    QCOMPARE(chosen, dir.filePath(QStringLiteral("Cards")));
}

void RealDialogsTest::colourDialog()
{
    ModalAnswer answer([](QWidget *modal) {
        auto *dialog = qobject_cast<QColorDialog *>(modal);
        EXPECT_IN_DIALOG(dialog, "not a colour dialog");
        EXPECT_IN_DIALOG(dialog->currentColor() == QColor(0x33, 0x66, 0x99), "the colour given is not current");
        // The colour as a person reads it, in the HTML field, which takes a new one.
        QLineEdit *html = nullptr;
        // The field is found by what it holds: the colour passed in, 0x33, 0x66, 0x99, reads
        // #336699. Case is ignored, as the letters of other colours could be written either way.
        for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
            if (edit->text().compare(QLatin1String("#336699"), Qt::CaseInsensitive) == 0)
                html = edit;
        EXPECT_IN_DIALOG(html && html->isVisible(), "the colour is not shown");
        // With everything selected, the typing replaces the old value instead of adding to it.
        html->selectAll();
        // Typed key by key rather than set, so the field reacts as it does to a person's input.
        QTest::keyClicks(html, QStringLiteral("#112233"));
        QTest::keyClick(html, Qt::Key_Return);
        return QString();
    });
    const std::optional<QColor> chosen = ThePlatform().ChooseColor(nullptr, QColor(0x33, 0x66, 0x99));
    QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
    // Checked before the value is read, as an empty optional must not be dereferenced.
    QVERIFY(chosen);
    QCOMPARE(*chosen, QColor(0x11, 0x22, 0x33));

    ModalAnswer cancelled([](QWidget *modal) {
        QTest::keyClick(modal, Qt::Key_Escape);
        return QString();
    });
    // A cancel has to give an empty result and not the red that was passed in.
    QVERIFY(!ThePlatform().ChooseColor(nullptr, Qt::red));
    QVERIFY2(cancelled.Failure().isEmpty(), qPrintable(cancelled.Failure()));
}

void RealDialogsTest::printDialog()
{
    QTemporaryDir dir;
    QPrinter printer;
    // An output file makes the printer write a PDF there, so the test needs no printer. No page is
    // printed: only the dialog is run.
    printer.setOutputFileName(dir.filePath(QStringLiteral("card.pdf")));
    ModalAnswer answer([](QWidget *modal) {
        auto *dialog = qobject_cast<QPrintDialog *>(modal);
        EXPECT_IN_DIALOG(dialog, "not the print dialog");
        // The printer list offers at least printing to a file, and the copies can be set.
        bool toFile = false;
        // Looks through each combo box for an entry that mentions PDF, and counts it only when the
        // box is visible. One such entry is enough.
        for (QComboBox *printers : dialog->findChildren<QComboBox *>())
            for (int i = 0; i < printers->count(); ++i)
                toFile |= printers->isVisible() && printers->itemText(i).contains(QLatin1String("PDF"));
        EXPECT_IN_DIALOG(toFile, "no printer to choose");
        // On its own page of the dialog.
        auto *copies = dialog->findChild<QSpinBox *>(QStringLiteral("copies"));
        // Visibility is not asked for, because the page with the copies need not be the one in
        // front.
        EXPECT_IN_DIALOG(copies && copies->value() == 1, "no number of copies");
        QPushButton *print = nullptr;
        // The print button is found by its role as OK in a button box, since its label may read
        // otherwise.
        for (auto *box : dialog->findChildren<QDialogButtonBox *>())
            if (auto *ok = box->button(QDialogButtonBox::Ok))
                print = ok;
        EXPECT_IN_DIALOG(print && print->isVisible(), "no Print button");
        QTest::mouseClick(print, Qt::LeftButton);
        return QString();
    });
    const bool printed = ThePlatform().PrintDialog(nullptr, printer);
    QVERIFY2(answer.Failure().isEmpty(), qPrintable(answer.Failure()));
    QVERIFY(printed);
    // Accepting the dialog must keep the file chosen before it opened.
    QCOMPARE(printer.outputFileName(), dir.filePath(QStringLiteral("card.pdf")));
}

void RealDialogsTest::helpWindow()
{
    // The help viewer the program brings shows the compiled help's contents and topics.
    const QString collection = QStringLiteral(OQ_HELP_DIR "/oqcards.qhc");
    QVERIFY(QFile::exists(collection));
    // The help window is not modal, so the call returns at once and no ModalAnswer is needed.
    QVERIFY(ThePlatform().ShowHelp(nullptr, collection, 0));
    // Fetches the window for the same collection that ShowHelp just used, so what is checked below
    // is what the user would see.
    HelpWindow *help = TheHelpWindow(nullptr, collection);
    QVERIFY(help && help->isVisible());
    // The page may load after the window is shown, so the title is compared repeatedly until it
    // matches or the time runs out.
    QTRY_COMPARE(help->Browser()->documentTitle(), QStringLiteral("OQCards Help"));
    // A topic number the help does not have must be reported as false.
    QVERIFY(!ThePlatform().ShowHelp(nullptr, collection, 777));
    // Nothing else closes this window, and it would otherwise stay open after the test.
    help->close();
}

// Makes the main function with a QApplication, which widgets need. The moc file is included below
// because the classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(RealDialogsTest)
#include "test_RealDialogs.moc"
