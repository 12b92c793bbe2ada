#pragma once
// Brings up the program's real windows in a temporary program folder, with every modal question
// answered by script and recorded.

#include "app/Globals.h"
#include "app/TOQCForm.h"
#include "platform/Platform.h"
#include "platform/ShortString.h"

#include <QDialog>
#include <QDir>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <vector>

namespace oq::test {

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
        p.GetOpenFileName = [this](QWidget *, const QString &title, const QString &folder,
                                   const QString &fileName, const QString &filter) {
            FileDialogs.push_back({title, folder, fileName, filter});
            if (FileAnswers.empty())
                return QString();
            QString answer = FileAnswers.front();
            FileAnswers.pop_front();
            return answer;
        };
        p.GetSaveFileName = p.GetOpenFileName;
        p.ChooseFont = [this](QWidget *, const FontSpec &initial) -> std::optional<FontSpec> {
            FontsAsked.push_back(initial);
            if (FontAnswers.empty())
                return std::nullopt;
            const FontSpec answer = FontAnswers.front();
            FontAnswers.pop_front();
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
        if (OQCForm) {
            OQCForm->Card.IsModified = false;
            OQCForm->FilerChanged = false;
        }
        DestroyWindows();
        ResetPlatform();
        if (SavedConfigHome.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", SavedConfigHome);
    }

    // Creates the windows; `beforeShow` may change the dialogs' controls as the preferences
    // file would; then the main window is shown.
    TOQCForm *Start(const QStringList &arguments = {}, const std::function<void()> &beforeShow = {})
    {
        CreateWindows(Dir.filePath(QStringLiteral("oqcards")), arguments);
        if (beforeShow)
            beforeShow();
        OQCForm->show();
        return OQCForm;
    }

    // Ends the run as closing the window would, then starts the program again in the same folder.
    TOQCForm *Restart(const QStringList &arguments = {})
    {
        OQCForm->Card.IsModified = false;
        OQCForm->close();
        DestroyWindows();
        return Start(arguments);
    }

    QString Path(const QString &name) const { return Dir.filePath(name); }

    QTemporaryDir Dir;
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
    std::vector<FontSpec> FontsAsked;
    std::deque<FontSpec> FontAnswers;
    std::vector<QString> DirectoryStarts;
    std::deque<QString> DirectoryAnswers;
    QByteArray SavedConfigHome;
};

} // namespace oq::test
