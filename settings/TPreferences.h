#pragma once
// The preferences dialog. It edits an Options value: every opening starts from the preferences
// file, OK writes the file and hands back the values written; Cancel leaves everything as it was.

#include "card/CardModel.h"
#include "settings/Options.h"

#include <QDialog>

#include <optional>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace oq {

class TPreferences : public QDialog {
    Q_OBJECT
public:
    // `optionsFile` is the preferences file; `programPath` the program's folder (with its
    // trailing separator), where the default folders lie.
    TPreferences(const QString &optionsFile, const QString &programPath, QWidget *parent = nullptr);

    QTabWidget *PageControl1 = nullptr;
    QButtonGroup *StartView = nullptr;
    QRadioButton *StartViewBuilder = nullptr;
    QRadioButton *StartViewFiler = nullptr;
    QCheckBox *ShowHints = nullptr;
    QToolButton *DefTextStyle = nullptr;
    QToolButton *DefLinkStyle = nullptr;
    QButtonGroup *NewLaunch = nullptr;
    QButtonGroup *PasteOffset = nullptr;
    QButtonGroup *ObjectTools = nullptr;
    QButtonGroup *UndoSteps = nullptr;
    QPushButton *CardDirBtn = nullptr, *WorkDirBtn = nullptr, *TempDirBtn = nullptr, *ImagDirBtn = nullptr;
    QLineEdit *CardDir = nullptr;
    QLineEdit *WorkDir = nullptr;
    QLineEdit *TempDir = nullptr;
    QLineEdit *ImagDir = nullptr;
    QPushButton *Restore = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *BitBtn1 = nullptr;

    // "Startup View": 0 Builder, 1 Filer.
    int StartViewIndex() const;
    bool ShowHintsOn() const;
    // The two default styles as the dialog shows them.
    FontSpec DefTextFont() const { return TextFont; }
    FontSpec DefLinkFont() const { return LinkFont; }

    QString OptionsFileName() const { return OptionsFile; }
    // Before an opening: the controls show the stored values; the font styles (which the file
    // does not keep) come from `current`.
    void Prepare(const Options &current);
    // The values OK wrote to the file, after the dialog closed; nothing after Cancel.
    const std::optional<Options> &Accepted() const { return AcceptedValues; }
    // The values the controls show now.
    Options Current() const;

    // Sets every control from the preferences file; absent keys take their defaults.
    void LoadOptions();
    // Writes every control's key to the preferences file.
    bool SaveOptions();

    void done(int result) override;

signals:
    // The Help button: the topic the main window should show.
    void HelpRequested(int context);

private slots:
    void DefTextStyleClick();
    void DefLinkStyleClick();
    void DirBtnClick();
    void RestoreClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ChooseFolderFor(QLineEdit *field);
    void ShowStyle(QToolButton *button, const FontSpec &font);

    QString OptionsFile;
    QString ProgramPath;
    FontSpec TextFont;
    FontSpec LinkFont;
    std::optional<Options> AcceptedValues;
};

} // namespace oq
