#include "help/HelpWindow.h"

#include "platform/Platform.h"
#include "settings/ProgramHome.h"

#include <QAction>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpEngineCore>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cstdio>
#include <QFile>
#include <QDir>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QPointer>
#include <QSplitter>
#include <QScreen>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace oq {

namespace {
// Every page of the English collection lives under this namespace and folder; a translated one
// under the namespace with the language after a dot (org.oqcards.help.de), with the same pages,
// help contexts and pictures.
const QString HelpNamespace = QStringLiteral("org.oqcards.help");

bool IsHelpNamespace(const QString &name)
{
    return name == HelpNamespace || name.startsWith(HelpNamespace + QLatin1Char('.'));
}

// The program's pages among those a collection registers, or an empty name.
QString PagesNamespace(const QHelpEngineCore &engine)
{
    for (const QString &name : engine.registeredDocumentations())
        if (IsHelpNamespace(name))
            return name;
    return {};
}
} // namespace

HelpBrowser::HelpBrowser(QHelpEngine &engine, QWidget *parent) : QTextBrowser(parent), Engine(engine)
{
    setObjectName(QStringLiteral("HelpBrowser"));
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::Follow);
}

void HelpBrowser::Follow(const QUrl &url)
{
    const QUrl target = source().resolved(url);
    if (target.scheme() == QLatin1String("qthelp"))
        setSource(target);
    else
        emit ExternalLink(target);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() == QLatin1String("qthelp"))
        return Engine.fileData(url);
    return QTextBrowser::loadResource(type, url);
}

namespace {
// Whether the collection can be used where it lies: in the help folder of the program's portable
// folder, which is the program's home. Anywhere else (an installed program's share/, whoever runs
// it) nothing may be written beside it.
bool UsedInPlace(const QFileInfo &collection)
{
    const QDir help = collection.absoluteDir();
    QDir folder = help;
    if (help.dirName() != QLatin1String("help") || !folder.cdUp())
        return false;
    const ProgramHome home = FindProgramHome(folder.filePath(QStringLiteral("oqcards")));
    return home.Portable;
}

// Whether a collection file opens and registers the program's pages, each of them present.
bool Opens(const QString &file)
{
    QHelpEngineCore engine(file);
    engine.setReadOnly(true);
    if (!engine.setupData() || PagesNamespace(engine).isEmpty())
        return false;
    const QString pages = engine.documentationFileName(PagesNamespace(engine));
    return !pages.isEmpty() && QFileInfo(pages).isFile();
}

// Copies the installed collection to `copy` by way of a temporary file in the same folder, with
// the installed pages registered by their full path; the copy replaces the old one only once it
// has been seen to open, so a copy cut short is never left under the final name.
bool RebuildCopy(const QFileInfo &installed, const QString &copy)
{
    QTemporaryFile temporary(copy + QStringLiteral(".XXXXXX"));
    QFile source(installed.absoluteFilePath());
    if (!temporary.open() || !source.open(QIODevice::ReadOnly))
        return false;
    while (!source.atEnd()) {
        const QByteArray block = source.read(1 << 16);
        if (block.isEmpty() || temporary.write(block) != block.size())
            return false;
    }
    if (!temporary.flush())
        return false;
    temporary.close();
    {
        QHelpEngineCore engine(temporary.fileName());
        if (!engine.setupData())
            return false;
        // The pages the installed collection registers (one language's), found beside it.
        QStringList files;
        for (const QString &registered : engine.registeredDocumentations()) {
            files.append(QFileInfo(engine.documentationFileName(registered)).fileName());
            engine.unregisterDocumentation(registered);
        }
        const QDir pages(installed.absolutePath());
        for (const QString &qch : files)
            engine.registerDocumentation(pages.filePath(qch));
    }
    if (!Opens(temporary.fileName()))
        return false;
    // rename() replaces the old copy in one step.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(copy).constData()) != 0)
        return false;
    temporary.setAutoRemove(false);
    return true;
}
} // namespace

QString HelpCacheCollection(const QString &collectionFile)
{
    const QFileInfo installed(collectionFile);
    if (!installed.exists() || UsedInPlace(installed))
        return collectionFile;
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/OQCards/help");
    const QString copy = folder + QLatin1Char('/') + installed.fileName();
    const QFileInfo copied(copy);
    // A copy of this installation that opens is trusted; any other is made again.
    if (copied.isFile() && copied.lastModified() >= installed.lastModified() && Opens(copy))
        return copy;
    if (!QDir().mkpath(folder) || !RebuildCopy(installed, copy))
        return collectionFile;
    return copy;
}

HelpWindow::HelpWindow(const QString &collectionFile, QWidget *parent)
    : QMainWindow(parent, Qt::Window), Collection(collectionFile)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("OQCards Help"));
    resize(820, 560);

    const QString opened = HelpCacheCollection(collectionFile);
    Engine = new QHelpEngine(opened, this);
    // The pages are only ever read; a copied collection also keeps the search index.
    Engine->setReadOnly(opened == collectionFile);
    IsValid = QFileInfo::exists(opened) && Engine->setupData() && !PagesNamespace(*Engine).isEmpty();
    if (IsValid)
        ContentsPage = QUrl(QStringLiteral("qthelp://%1/doc/index.html").arg(PagesNamespace(*Engine)));

    Pane = new HelpBrowser(*Engine, this);
    // Web and mail addresses leave the help through the desktop, as every document the program opens.
    connect(Pane, &HelpBrowser::ExternalLink, this, [](const QUrl &url) {
        if (ThePlatform().OpenUrl)
            ThePlatform().OpenUrl(url);
    });

    Tabs = new QTabWidget(this);
    Tabs->setObjectName(QStringLiteral("HelpTabs"));
    QHelpContentWidget *contents = Engine->contentWidget();
    contents->setObjectName(QStringLiteral("HelpContents"));
    Tabs->addTab(contents, tr("Contents"));
    QHelpIndexWidget *index = Engine->indexWidget();
    index->setObjectName(QStringLiteral("HelpIndex"));
    Tabs->addTab(index, tr("Index"));
    auto *search = new QWidget(this);
    auto *searchLayout = new QVBoxLayout(search);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    QHelpSearchEngine *searchEngine = Engine->searchEngine();
    searchLayout->addWidget(searchEngine->queryWidget());
    searchLayout->addWidget(searchEngine->resultWidget(), 1);
    Tabs->addTab(search, tr("Search"));

    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::Present);
    // The topics show opened out under the contents page.
    connect(Engine->contentModel(), &QHelpContentModel::contentsCreated, contents, [this, contents] {
        contents->expandAll();
        FitContents();
    });
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink &link, const QString &) { Present(link.url); });
    connect(searchEngine->queryWidget(), &QHelpSearchQueryWidget::search, this,
            [searchEngine] { searchEngine->search(searchEngine->queryWidget()->searchInput()); });
    connect(searchEngine->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::Present);
    // The full-text index is built in the background the first time the window is made.
    if (IsValid)
        searchEngine->scheduleIndexDocumentation();

    auto *split = new QSplitter(this);
    Split = split;
    split->addWidget(Tabs);
    split->addWidget(Pane);
    split->setStretchFactor(1, 3);
    split->setSizes({240, 580});
    setCentralWidget(split);

    QToolBar *bar = addToolBar(tr("Navigation"));
    bar->setObjectName(QStringLiteral("HelpToolbar"));
    QAction *back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("&Back"));
    back->setObjectName(QStringLiteral("HelpBack"));
    back->setShortcut(QKeySequence::Back);
    QAction *forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("&Forward"));
    forward->setObjectName(QStringLiteral("HelpForward"));
    forward->setShortcut(QKeySequence::Forward);
    QAction *home = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("&Contents"));
    home->setObjectName(QStringLiteral("HelpHome"));
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QAction::triggered, Pane, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, Pane, &QTextBrowser::forward);
    connect(home, &QAction::triggered, this, [this] { ShowContents(); });
    connect(Pane, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(Pane, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
}

HelpWindow::~HelpWindow() = default;

QHelpSearchEngine *HelpWindow::SearchEngine() const
{
    return Engine->searchEngine();
}

QUrl HelpWindow::ContentsUrl() const
{
    return IsValid && !Engine->fileData(ContentsPage).isEmpty() ? ContentsPage : QUrl();
}

QUrl HelpWindow::TopicUrl(int context) const
{
    if (!IsValid)
        return {};
    const QList<QHelpLink> links = Engine->documentsForIdentifier(QStringLiteral("context.%1").arg(context));
    return links.isEmpty() ? QUrl() : links.front().url;
}

void HelpWindow::FitContents()
{
    // The contents list as wide as its longest topic title, so that the titles (longer in German
    // and French) are not cut: the window grows for it as far as the screen allows, and the page
    // keeps a readable width.
    QHelpContentWidget *contents = Engine->contentWidget();
    contents->resizeColumnToContents(0);
    const int wanted = contents->columnWidth(0) + 2 * contents->frameWidth() +
        contents->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    const QList<int> sizes = Split->sizes();
    if (sizes.size() != 2 || wanted <= sizes[0])
        return;
    constexpr int PageWidth = 440;
    int total = sizes[0] + sizes[1] > 0 ? sizes[0] + sizes[1] : width();
    if (wanted + PageWidth > total) {
        const QScreen *shown = screen();
        const int room = shown ? shown->availableGeometry().width() * 9 / 10 : width();
        const int grow = std::min(wanted + PageWidth - total, room - width());
        if (grow > 0) {
            resize(width() + grow, height());
            total += grow;
        }
    }
    const int left = std::min(wanted, total - PageWidth);
    if (left > sizes[0])
        Split->setSizes({left, total - left});
}

void HelpWindow::Present(const QUrl &url)
{
    Pane->setSource(url);
    show();
    raise();
    activateWindow();
}

bool HelpWindow::ShowContents()
{
    const QUrl url = ContentsUrl();
    if (url.isEmpty())
        return false;
    Present(url);
    return true;
}

bool HelpWindow::ShowTopic(int context)
{
    const QUrl url = TopicUrl(context);
    if (url.isEmpty())
        return false;
    Present(url);
    return true;
}

QString LocalizedHelpCollection(const QString &collectionFile, const QLocale &locale)
{
    const QFileInfo english(collectionFile);
    for (const QString &uiLanguage : locale.uiLanguages()) {
        QString name = uiLanguage;
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        for (const QString &language : {name, name.section(QLatin1Char('_'), 0, 0)}) {
            if (language == QLatin1String("en"))
                return collectionFile;
            const QString translated = english.dir().filePath(english.completeBaseName() + QLatin1Char('_') + language +
                                                              QLatin1Char('.') + english.suffix());
            if (QFileInfo(translated).isFile())
                return translated;
        }
    }
    return collectionFile;
}

HelpWindow *TheHelpWindow(QWidget *parent, const QString &englishCollection)
{
    static QPointer<HelpWindow> window;
    if (!QFileInfo::exists(englishCollection))
        return nullptr;
    const QString collectionFile = LocalizedHelpCollection(englishCollection);
    // One plain pointer, tested and then used: the guard's null test and its pointer are separate reads.
    HelpWindow *current = window.data();
    if (!current || current->CollectionFile() != collectionFile) {
        delete current;
        current = new HelpWindow(collectionFile, parent ? parent->window() : nullptr);
        window = current;
    }
    return current->Valid() ? current : nullptr;
}

bool ShowHelpWindow(QWidget *parent, const QString &collectionFile, int context)
{
    HelpWindow *window = TheHelpWindow(parent, collectionFile);
    if (!window)
        return false;
    return context == 0 ? window->ShowContents() : window->ShowTopic(context);
}

} // namespace oq
