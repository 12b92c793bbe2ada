// Help: the choice of topic, the help cursor, the help window on the compiled help; the about box
// and the splash.
#include "app/Application.h"
#include "app/TAboutForm.h"
#include "app/TOQCForm.h"
#include "app/TSplashForm.h"
#include "builder/TImageDial.h"
#include "builder/TLabelDial.h"
#include "card/TCardInfo.h"
#include "filer/TGroupForm.h"
#include "settings/TPreferences.h"
#include "help/HelpWindow.h"
#include "../support/FormAccess.h"
#include "../support/FormFixture.h"
#include "../support/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QDir>
#include <QDirIterator>
#include <QHelpContentWidget>
#include <QHelpEngineCore>
#include <QHelpSearchEngine>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QSignalSpy>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <set>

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
// The translated collections beside it too (help/oqcards_de.qhc and its pages).
void InstallHelp(FormFixture &f)
{
    const QString from = QStringLiteral(OQ_HELP_DIR);
    QVERIFY(QFile::copy(from + QStringLiteral("/OQCards.qch"), f.Path(QStringLiteral("help/OQCards.qch"))));
    QVERIFY(QFile::copy(from + QStringLiteral("/oqcards.qhc"), f.Path(QStringLiteral("help/oqcards.qhc"))));
    for (const QString &language : QStringLiteral(OQ_HELP_LANGUAGES).split(QLatin1Char(','))) {
        for (const QString &name : {QStringLiteral("OQCards_%1.qch"), QStringLiteral("oqcards_%1.qhc")})
            QVERIFY(QFile::copy(from + QLatin1Char('/') + name.arg(language),
                                f.Path(QStringLiteral("help/") + name.arg(language))));
    }
}

// The help in each language: its collection, the namespace of its pages and its source folder.
struct HelpLanguage {
    QString Language; // "en", "de", ...
    QString Collection() const
    {
        return Language == QLatin1String("en") ? QStringLiteral("help/oqcards.qhc")
                                               : QStringLiteral("help/oqcards_%1.qhc").arg(Language);
    }
    QString Namespace() const
    {
        return Language == QLatin1String("en") ? QStringLiteral("org.oqcards.help")
                                               : QStringLiteral("org.oqcards.help.") + Language;
    }
    QString Source() const
    {
        return Language == QLatin1String("en") ? QStringLiteral(OQ_HELP_SOURCE)
                                               : QStringLiteral(OQ_HELP_SOURCES "/") + Language;
    }
};

// One row per language of the help, English first.
void LanguageRows()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString &language : QStringLiteral(OQ_HELP_LANGUAGES).split(QLatin1Char(',')))
        QTest::newRow(qPrintable(language)) << language;
}

// The desktop's language for the help window, as long as it lives.
struct DesktopLanguage {
    QLocale Before;
    explicit DesktopLanguage(const QString &language)
    {
        QLocale::setDefault(QLocale(language == QLatin1String("en") ? QStringLiteral("en_US") : language));
    }
    ~DesktopLanguage() { QLocale::setDefault(Before); }
};

// A help file that is there, for the requests that look for it before asking the viewer.
void PlaceHelpFile(FormFixture &f)
{
    QVERIFY(oq::test::WriteAll(f.Path(QStringLiteral("help/oqcards.qhc")), "x"));
}

void HelpOn(TOQCForm *w)
{
    QTest::mouseClick(Find<QToolButton>(w, "HelpCursorBtn1"), Qt::LeftButton);
}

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
    void everyContextTheProgramAsksForHasAPage_data() { LanguageRows(); }
    void everyContextTheProgramAsksForHasAPage();
    void everyLinkInThePagesResolves_data() { LanguageRows(); }
    void everyLinkInThePagesResolves();
    void everyPageIsCompiledAndInTheContents_data() { LanguageRows(); }
    void everyPageIsCompiledAndInTheContents();
    void helpFollowsTheDesktopsLanguage();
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
    const char *commands[] = {"New1",        "Open1",    "Save1",        "SaveAs1", "ExportBitmap1",
                              "Info1",       "Print1",   "Edit1",        "Undo1",   "Cut1",
                              "Copy1",       "Paste1",   "Replicate1",   "Delete1", "BringToFront1",
                              "SendToBack1", "Options1", "OQCardFiler1", "Modify1"};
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
    // The window schedules an indexing of its own when it is made; a search while either runs
    // sees an index half written, so wait until every indexing that started has finished and no
    // new one follows.
    QSignalSpy started(search, &QHelpSearchEngine::indexingStarted);
    QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
    search->reindexDocumentation();
    for (int settled = 0; settled < 2;) {
        QTRY_VERIFY_WITH_TIMEOUT(!indexed.isEmpty() && indexed.size() >= started.size(), 20000);
        const qsizetype seen = started.size();
        QTest::qWait(300);
        settled = started.size() == seen && indexed.size() >= started.size() ? settled + 1 : 0;
    }
    QSignalSpy finished(search, &QHelpSearchEngine::searchingFinished);
    search->search(QStringLiteral("bitmap"));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    QVERIFY(search->searchResultCount() >= 2);
    bool exportPage = false;
    for (const QHelpSearchResult &hit : search->searchResults(0, search->searchResultCount()))
        exportPage |= hit.url().fileName() == QLatin1String("saving.html");
    QVERIFY(exportPage);
}

// The help contexts the program can ask for, gathered from the program itself: every control, menu
// item and dialog that carries a number, the free area in either mode, and the numbers the tools and
// the card objects ask for without a property of their own.
void HelpTest::everyContextTheProgramAsksForHasAPage()
{
    QFETCH(QString, language);
    const HelpLanguage lang{language};
    FormFixture f;
    InstallHelp(f);
    TOQCForm *w = f.Start();
    std::set<int> contexts{0, 202, 203, 205}; // the contents; the three tools and the two object kinds
    const oq::test::FormAccess parts = Parts(w);
    parts.MakeFilerPanels();
    QList<QObject *> dialogs{&parts.Preferences(), &parts.LabelDial(), &parts.ImageDial(), &parts.CardInfo(),
                             &parts.GroupForm()};
    QList<QObject *> owners = QList<QObject *>{w} + dialogs;
    for (QObject *owner : owners) {
        QVERIFY(owner);
        QList<QObject *> all = owner->findChildren<QObject *>();
        all.prepend(owner);
        for (QObject *o : all) {
            const QVariant v = o->property("helpContext");
            if (v.isValid())
                contexts.insert(v.toInt());
        }
    }
    // The main window's own number stands for the Builder's or the Filer's topic.
    QVERIFY(contexts.erase(101) == 1);
    contexts.insert({200, 400});
    // The dialogs' Help buttons ask with their dialog's number.
    for (QObject *dialog : dialogs)
        QVERIFY2(dialog->property("helpContext").toInt() > 0, dialog->metaObject()->className());
    QVERIFY(contexts.size() >= 18);

    // The window the program opens, under a desktop in the row's language.
    DesktopLanguage desktop(language);
    HelpWindow *help = TheHelpWindow(w, f.Path(QStringLiteral("help/oqcards.qhc")));
    QVERIFY(help);
    QCOMPARE(help->CollectionFile(), f.Path(lang.Collection()));
    QCOMPARE(help->ContentsUrl().host(), lang.Namespace());
    for (int context : contexts) {
        const QUrl url = context == 0 ? help->ContentsUrl() : help->TopicUrl(context);
        QVERIFY2(!url.isEmpty(), qPrintable(QStringLiteral("no page for help context %1").arg(context)));
        // The page is there and is a page of its own, with a title.
        QVERIFY2(help->ShowTopic(context) || context == 0, qPrintable(QString::number(context)));
        if (context != 0)
            QVERIFY2(!help->Browser()->documentTitle().isEmpty(), qPrintable(url.toString()));
    }
}

namespace {
// The pages of the compiled help, by address.
QMap<QString, QByteArray> CompiledFiles(QHelpEngineCore &engine,
                                        const QString &pages = QStringLiteral("org.oqcards.help"))
{
    QMap<QString, QByteArray> files;
    for (const QUrl &url : engine.files(pages, QString()))
        files.insert(url.toString(), engine.fileData(url));
    return files;
}
} // namespace

// Every link and picture of every page leads to something the compiled help holds, and every
// anchor a link names is on its page.
void HelpTest::everyLinkInThePagesResolves()
{
    QFETCH(QString, language);
    const HelpLanguage help{language};
    FormFixture f;
    InstallHelp(f);
    QHelpEngineCore engine(f.Path(help.Collection()));
    QVERIFY(engine.setupData());
    const QMap<QString, QByteArray> files = CompiledFiles(engine, help.Namespace());
    QVERIFY(files.size() > 20);
    static const QRegularExpression reference(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"]*)\""));
    int links = 0;
    int pictures = 0;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (!it.key().endsWith(QLatin1String(".html")))
            continue;
        const QUrl page(it.key());
        const QString text = QString::fromUtf8(it.value());
        QVERIFY2(text.contains(QLatin1String("<title>")), qPrintable(it.key()));
        for (auto m = reference.globalMatch(text); m.hasNext();) {
            const QString target = m.next().captured(1);
            const QUrl url(target);
            QVERIFY2(!target.isEmpty(), qPrintable(it.key()));
            if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https") ||
                url.scheme() == QLatin1String("mailto")) {
                QVERIFY2(url.isValid() && !url.path().isEmpty(), qPrintable(target));
                continue;
            }
            QVERIFY2(url.isRelative(), qPrintable(it.key() + QStringLiteral(": ") + target));
            QUrl resolved = page.resolved(url);
            const QString fragment = resolved.fragment();
            resolved.setFragment(QString());
            const auto found = files.constFind(resolved.toString());
            QVERIFY2(found != files.cend() && !found.value().isEmpty(),
                     qPrintable(it.key() + QStringLiteral(" links to a missing ") + target));
            if (!fragment.isEmpty()) {
                const QString targetText = QString::fromUtf8(found.value());
                QVERIFY2(targetText.contains(QStringLiteral("name=\"%1\"").arg(fragment)) ||
                             targetText.contains(QStringLiteral("id=\"%1\"").arg(fragment)),
                         qPrintable(it.key() + QStringLiteral(" links to a missing anchor ") + target));
            }
            ++(target.endsWith(QLatin1String(".png")) ? pictures : links);
        }
    }
    QVERIFY(links > 100);
    QVERIFY(pictures > 5);
}

namespace {
// What a help project names: the files it compiles in, the pages of its contents and of its
// index, and the help contexts (keyword ids) with their pages.
struct HelpProject {
    QSet<QString> Listed, InContents, KeywordPages;
    QMap<QString, QString> Contexts;
    QString Namespace;
    QString Error;
};

HelpProject ReadProject(const QString &file)
{
    HelpProject p;
    QFile project(file);
    if (!project.open(QIODevice::ReadOnly)) {
        p.Error = QStringLiteral("cannot open ") + file;
        return p;
    }
    QXmlStreamReader xml(&project);
    bool inFiles = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString ref = xml.attributes().value(QLatin1String("ref")).toString().section(QLatin1Char('#'), 0, 0);
            if (xml.name() == QLatin1String("namespace")) {
                p.Namespace = xml.readElementText();
            } else if (xml.name() == QLatin1String("section")) {
                p.InContents.insert(ref);
            } else if (xml.name() == QLatin1String("keyword")) {
                p.KeywordPages.insert(ref);
                const QString id = xml.attributes().value(QLatin1String("id")).toString();
                if (!id.isEmpty())
                    p.Contexts.insert(id, ref);
            } else if (xml.name() == QLatin1String("files")) {
                inFiles = true;
            } else if (xml.name() == QLatin1String("file") && inFiles) {
                p.Listed.insert(xml.readElementText());
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("files")) {
            inFiles = false;
        }
    }
    if (xml.hasError())
        p.Error = xml.errorString();
    return p;
}

// The files of a help source folder, by path inside it, without the project files.
QSet<QString> SourceFiles(const QString &folder)
{
    QSet<QString> files;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = QDir(folder).relativeFilePath(it.next());
        if (!path.endsWith(QLatin1String(".qhp")) && !path.endsWith(QLatin1String(".qhcp")))
            files.insert(path);
    }
    return files;
}
} // namespace

// The project file lists every page and picture of the pages folder (what it does not list is not
// compiled in), and every page appears in the contents, so the contents, the index and the search
// all reach it. A translation lists the same files and the same help contexts on the same pages as
// the English help, under a namespace of its own; its folder holds its translated pages (each
// saying its language), and takes the pictures, the stylesheet and a page not yet translated from
// the English folder.
void HelpTest::everyPageIsCompiledAndInTheContents()
{
    QFETCH(QString, language);
    const HelpLanguage help{language};
    const HelpProject project = ReadProject(help.Source() + QStringLiteral("/OQCards.qhp"));
    QVERIFY2(project.Error.isEmpty(), qPrintable(project.Error));
    QCOMPARE(project.Namespace, help.Namespace());
    const HelpProject english = ReadProject(QStringLiteral(OQ_HELP_SOURCE "/OQCards.qhp"));
    QVERIFY2(english.Error.isEmpty(), qPrintable(english.Error));

    const QSet<QString> onDisk = SourceFiles(help.Source());
    QSet<QString> available = onDisk;
    if (language != QLatin1String("en")) {
        QCOMPARE(project.Listed, english.Listed);
        QCOMPARE(project.Contexts, english.Contexts);
        available += SourceFiles(QStringLiteral(OQ_HELP_SOURCE));
        static const QRegularExpression html(QStringLiteral("<html[^>]*\\blang=\"([a-z]+)\""));
        for (const QString &file : onDisk) {
            QVERIFY2(file.endsWith(QLatin1String(".html")), qPrintable(file + QStringLiteral(" is not a page")));
            const QString text = QString::fromUtf8(oq::test::ReadAll(help.Source() + QLatin1Char('/') + file));
            QCOMPARE(html.match(text).captured(1), language);
        }
    }
    for (const QString &file : onDisk)
        QVERIFY2(project.Listed.contains(file), qPrintable(file + QStringLiteral(" is not listed in OQCards.qhp")));
    for (const QString &file : project.Listed)
        QVERIFY2(available.contains(file), qPrintable(file + QStringLiteral(" is listed but not there")));
    for (const QString &file : project.Listed)
        if (file.endsWith(QLatin1String(".html")))
            QVERIFY2(project.InContents.contains(file), qPrintable(file + QStringLiteral(" is not in the contents")));
    for (const QString &ref : project.InContents + project.KeywordPages)
        QVERIFY2(project.Listed.contains(ref), qPrintable(ref));

    // What is listed is what the compiled help holds; a translated page is the one compiled in.
    FormFixture f;
    InstallHelp(f);
    QHelpEngineCore engine(f.Path(help.Collection()));
    QVERIFY(engine.setupData());
    const QMap<QString, QByteArray> files = CompiledFiles(engine, help.Namespace());
    const QString root = QStringLiteral("qthelp://%1/doc/").arg(help.Namespace());
    for (const QString &file : project.Listed) {
        QVERIFY2(!files.value(root + file).isEmpty(), qPrintable(file));
        if (onDisk.contains(file))
            QCOMPARE(files.value(root + file), oq::test::ReadAll(help.Source() + QLatin1Char('/') + file));
    }
}

// The help window shows the help in the desktop's language when there is one, the English help
// for English and for a language without one.
void HelpTest::helpFollowsTheDesktopsLanguage()
{
    FormFixture f;
    InstallHelp(f);
    const QString english = f.Path(QStringLiteral("help/oqcards.qhc"));
    const struct {
        const char *Locale;
        const char *Collection;
    } cases[] = {{"de_DE", "help/oqcards_de.qhc"}, {"de_CH", "help/oqcards_de.qhc"}, {"fr_FR", "help/oqcards_fr.qhc"},
                 {"fr_BE", "help/oqcards_fr.qhc"}, {"en_US", "help/oqcards.qhc"},    {"en_GB", "help/oqcards.qhc"},
                 {"es_ES", "help/oqcards.qhc"},    {"C", "help/oqcards.qhc"}};
    for (const auto &c : cases)
        QCOMPARE(LocalizedHelpCollection(english, QLocale(QLatin1String(c.Locale))),
                 f.Path(QLatin1String(c.Collection)));
    // Without the German collection, a German desktop gets the English help.
    QVERIFY(QFile::remove(f.Path(QStringLiteral("help/oqcards_de.qhc"))));
    QCOMPARE(LocalizedHelpCollection(english, QLocale(QStringLiteral("de_DE"))), english);

    TOQCForm *w = f.Start();
    DesktopLanguage desktop(QStringLiteral("fr"));
    Find<QAction>(w, "Contents1")->trigger();
    HelpWindow *help = TheHelpWindow(w, english);
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->ContentsUrl().host(), QStringLiteral("org.oqcards.help.fr"));
    QCOMPARE(help->Browser()->source(), help->ContentsUrl());
    // The contents list is as wide as its longest (French) topic title.
    auto *contents = help->findChild<QHelpContentWidget *>(QStringLiteral("HelpContents"));
    QVERIFY(contents);
    QTRY_VERIFY(contents->model()->rowCount() > 0);
    QApplication::processEvents();
    const QAbstractItemView *view = contents;
    QVERIFY2(view->sizeHintForColumn(0) <= contents->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(view->sizeHintForColumn(0)).arg(contents->viewport()->width())));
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
    QCOMPARE(byTick.Image1->pixmap().toImage().format() == QImage::Format_Indexed8 ||
                 SplashPicture().colorCount() <= 256,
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
