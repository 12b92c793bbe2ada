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
    }

    ~FormFixture()
    {
        if (OQCForm) {
            OQCForm->Card.IsModified = false;
            OQCForm->FilerChanged = false;
        }
        DestroyWindows();
        ResetPlatform();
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

    QString Path(const QString &name) const { return Dir.filePath(name); }

    QTemporaryDir Dir;
    std::vector<AppMessage> Messages;
    std::deque<int> Answers;
    std::vector<QString> Dialogs;
    std::deque<std::function<int(QDialog &)>> DialogScript;
    std::vector<QUrl> Opened;
};

} // namespace oq::test
