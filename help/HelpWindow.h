#pragma once
// The program's help window: the help collection (compiled from the pages in this folder) with its
// contents, index and full-text search beside a browser pane with back and forward.

#include <QLocale>
#include <QMainWindow>
#include <QTextBrowser>
#include <QUrl>

class QHelpEngine;
class QHelpSearchEngine;
class QTabWidget;

class QSplitter;

namespace oq {

// The browser pane: reads its pages and pictures out of the help collection.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    HelpBrowser(QHelpEngine &engine, QWidget *parent = nullptr);
    QVariant loadResource(int type, const QUrl &name) override;

signals:
    // A link that leaves the help (a web or mail address) was clicked.
    void ExternalLink(const QUrl &url);

private:
    void Follow(const QUrl &url);
    QHelpEngine &Engine;
};

class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    // Opens the collection; Valid() says whether it could be read.
    explicit HelpWindow(const QString &collectionFile, QWidget *parent = nullptr);
    ~HelpWindow() override;

    bool Valid() const { return IsValid; }
    QString CollectionFile() const { return Collection; }
    // Shows the contents page, or the page for a help context; false when there is none.
    bool ShowContents();
    bool ShowTopic(int context);
    // The page for a help context in the collection, or an empty address.
    QUrl TopicUrl(int context) const;
    QUrl ContentsUrl() const;

    HelpBrowser *Browser() const { return Pane; }
    QHelpSearchEngine *SearchEngine() const;

private:
    void Present(const QUrl &url);
    void FitContents();

    QString Collection;
    QHelpEngine *Engine = nullptr;
    HelpBrowser *Pane = nullptr;
    QTabWidget *Tabs = nullptr;
    QSplitter *Split = nullptr;
    QUrl ContentsPage;
    bool IsValid = false;
};

// The collection the help window opens for `collectionFile`: the file itself in a portable program
// folder; for any other (an installed program's, whoever runs it) a copy in the user's cache
// (~/.cache/OQCards/help), made again from the installed files when it is missing, older than
// them or does not open. Nothing is ever written beside an installed collection. Falls back to
// `collectionFile` itself when no copy can be made.
QString HelpCacheCollection(const QString &collectionFile);

// The collection in the locale's language beside the English `collectionFile` (help/oqcards.qhc
// gives help/oqcards_de.qhc for German), the English one when there is none for the language.
QString LocalizedHelpCollection(const QString &collectionFile, const QLocale &locale = QLocale());

// The window for the English collection's file, showing the collection in the language of the
// desktop (LocalizedHelpCollection), made on first use and kept; nullptr when the collection is
// missing or cannot be read.
HelpWindow *TheHelpWindow(QWidget *parent, const QString &englishCollection);
// What the platform's help viewer does: shows the contents (context 0) or a topic; false when
// the file or the topic is not there.
bool ShowHelpWindow(QWidget *parent, const QString &collectionFile, int context);

} // namespace oq
