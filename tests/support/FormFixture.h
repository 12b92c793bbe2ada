#pragma once
// Brings up the program's real windows in a temporary program folder, with every modal question
// answered by script and recorded.

#include "app/TOQCForm.h"
#include "FormAccess.h"
#include "platform/Platform.h"
#include "settings/TPreferences.h"
#include "card/CardPanelWidget.h"
#include "card/TextMetrics.h"
#include "platform/ShortString.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QDir>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace oq::test {

// A component of a window by its object name; a missing one ends the test run at once, naming it.
// The main window makes its Filer panels when they first show; a test that looks for one of them
// first has them made.
template<class T>
T *Find(const QObject *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found) {
        if (auto *form = qobject_cast<TOQCForm *>(const_cast<QObject *>(window))) {
            FormAccess(form).MakeFilerPanels();
            found = window->findChild<T *>(QString::fromLatin1(name));
        }
    }
    if (!found)
        qFatal("no component %s", name);
    return found;
}

// The card surface of the window, and a point on it in the window's coordinates (where mouse
// events are sent).
inline CardPanelWidget *CardSurface(TOQCForm *w)
{
    return Find<CardPanelWidget>(w, "CardPanel");
}
inline QPoint InWindow(TOQCForm *w, QPoint cardPos)
{
    return CardSurface(w)->mapTo(w, cardPos);
}

class FormFixture {
public:
    FormFixture()
    {
        for (const char *folder : {"Work", "Template", "Images", "Cards", "help"})
            QDir(Dir.path()).mkpath(QString::fromLatin1(folder));
        // The registry stand-in lives in the configuration folder: keep it in the test's folder.
        SavedConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", Dir.filePath(QStringLiteral("config")).toLocal8Bit());
        ResetPlatform();
        Platform &p = ThePlatform();
        p.MessageBox = [this](QWidget *, const AppMessage &m) {
            Messages.push_back(m);
            if (Answers.empty())
                return AnswerWhenDismissed(m);
            const int answer = Answers.front();
            Answers.pop_front();
            return answer;
        };
        p.ExecDialog = [this](QDialog &dialog) {
            Dialogs.push_back(dialog.objectName());
            if (DialogScript.empty())
                return int(mrCancel);
            auto script = DialogScript.front();
            DialogScript.pop_front();
            return script(dialog);
        };
        p.OpenUrl = [this](const QUrl &url) {
            Opened.push_back(url);
            return true;
        };
        p.ShowSplash = [](QDialog &) {};
        p.ErrorBox = [this](QWidget *, const QString &text) { Errors.push_back(text); };
        p.GetOpenFileName = [this](QWidget *, const QString &title, const QString &folder, const QString &fileName,
                                   const QString &filter) {
            FileDialogs.push_back({title, folder, fileName, filter});
            if (FileAnswers.empty())
                return QString();
            QString answer = FileAnswers.front();
            FileAnswers.pop_front();
            return answer;
        };
        p.GetSaveFileName = p.GetOpenFileName;
        // Several files chosen at once are one answer, their names apart by line breaks.
        p.GetOpenFileNames = [this](QWidget *, const QString &title, const QString &folder, const QString &filter) {
            FileDialogs.push_back({title, folder, QString(), filter});
            if (FileAnswers.empty())
                return QStringList();
            const QString answer = FileAnswers.front();
            FileAnswers.pop_front();
            return answer.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        };
        // The program's own questions: the button given (the index), or the box left (-1).
        p.Ask = [this](QWidget *, const QString &title, const QString &text, const QString &detail,
                       const QStringList &buttons) {
            Asked.push_back({title, text, detail, buttons});
            if (AskAnswers.empty())
                return -1;
            const int answer = AskAnswers.front();
            AskAnswers.pop_front();
            return answer;
        };
        p.ChooseFont = [this](QWidget *, const FontChoice &initial) -> std::optional<FontChoice> {
            FontsAsked.push_back(SpecFromChoice(initial, FontSpec{}));
            if (FontAnswers.empty())
                return std::nullopt;
            const FontSpec answer = FontAnswers.front();
            FontAnswers.pop_front();
            return ChoiceFromSpec(answer);
        };
        p.ChooseColor = [this](QWidget *, const QColor &initial) -> std::optional<QColor> {
            ColorsAsked.push_back(initial);
            if (ColorAnswers.empty())
                return std::nullopt;
            const std::optional<QColor> answer = ColorAnswers.front();
            ColorAnswers.pop_front();
            return answer;
        };
        p.ChooseDirectory = [this](QWidget *, const QString &start) {
            DirectoryStarts.push_back(start);
            if (DirectoryAnswers.empty())
                return QString();
            const QString answer = DirectoryAnswers.front();
            DirectoryAnswers.pop_front();
            return answer;
        };
    }

    ~FormFixture()
    {
        // Destroying the window closes nothing, so no question is asked here.
        Window.reset();
        ResetPlatform();
        if (SavedConfigHome.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", SavedConfigHome);
    }

    // Creates the windows and shows the main window (StoreOptions first sets the preferences).
    TOQCForm *Start(const QStringList &arguments = {})
    {
        Window = std::make_unique<TOQCForm>(Dir.filePath(QStringLiteral("oqcards")), arguments);
        TOQCForm *w = Window.get();
        w->show();
        // The card of the command line comes once the window has been painted.
        QElapsedTimer waited;
        waited.start();
        while (!w->StartUpDone() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!w->StartUpDone())
            qFatal("the main window did not finish starting");
        return w;
    }

    // Ends the run as closing the window would, then starts the program again in the same folder.
    TOQCForm *Restart(const QStringList &arguments = {})
    {
        // Closing asks about unsaved changes: they are not kept.
        if (Parts(Window.get()).Edit().IsModified())
            Answers.push_front(mrNo);
        Window->close();
        Window.reset();
        return Start(arguments);
    }

    QString Path(const QString &name) const { return Dir.filePath(name); }

    // Writes the preferences file the program reads at start, from the defaults changed by edit.
    void StoreOptions(const std::function<void(Options &)> &edit)
    {
        Options o = Options::Defaults(Dir.path() + QLatin1Char('/'));
        edit(o);
        if (!WriteOptions(OptionsFileName(Path(QStringLiteral("oqcards"))), o).ok)
            qFatal("cannot write the preferences file");
    }

    // Changes the preferences as the user does: Tools > Options, edit, OK.
    void ChangePreferences(TOQCForm *w, const std::function<void(TPreferences &)> &edit)
    {
        DialogScript.push_front([edit](QDialog &dialog) {
            auto &preferences = static_cast<TPreferences &>(dialog);
            edit(preferences);
            preferences.OKBtn->click();
            return int(mrOk);
        });
        Find<QAction>(w, "Options1")->trigger();
    }

    QTemporaryDir Dir;
    std::unique_ptr<TOQCForm> Window;
    std::vector<AppMessage> Messages;
    std::deque<int> Answers;
    std::vector<QString> Dialogs;
    std::deque<std::function<int(QDialog &)>> DialogScript;
    std::vector<QUrl> Opened;
    std::vector<QString> Errors;
    struct FileDialog {
        QString Title, Folder, FileName, Filter;
    };
    std::vector<FileDialog> FileDialogs;
    std::deque<QString> FileAnswers;
    struct Question {
        QString Title, Text, Detail;
        QStringList Buttons;
    };
    std::vector<Question> Asked;
    std::deque<int> AskAnswers;
    std::vector<FontSpec> FontsAsked;
    std::deque<FontSpec> FontAnswers;
    std::vector<QColor> ColorsAsked;
    std::deque<std::optional<QColor>> ColorAnswers; // nothing: the dialog was cancelled
    std::vector<QString> DirectoryStarts;
    std::deque<QString> DirectoryAnswers;
    QByteArray SavedConfigHome;
};

} // namespace oq::test
using oq::test::Find;
