#pragma once
// The preferences dialog. Its controls are the option store: the rest of the program reads an
// option from the control that shows it (the work folder is WorkDir's text, and so on).

#include "card/CardModel.h"
#include "settings/Options.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace oq {

class TOQCForm;

class TPreferences : public QDialog {
    Q_OBJECT
public:
    // `programFile` is the running program's path; the preferences file lies beside it.
    TPreferences(TOQCForm *form, const QString &programFile, const QString &programPath,
                 QWidget *parent = nullptr);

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
    // The two default styles as card object fonts.
    FontSpec DefTextFont() const { return TextFont; }
    FontSpec DefLinkFont() const { return LinkFont; }

    QString OptionsFileName() const { return OptionsFile; }
    // Sets every control from the preferences file; absent keys take their defaults.
    void LoadOptions();
    // Writes every control's key to the preferences file.
    bool SaveOptions();
    // Showing the dialog starts from the stored values.
    void FormShow();

    void done(int result) override;

private slots:
    void DefTextStyleClick();
    void DefLinkStyleClick();
    void DirBtnClick();
    void RestoreClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Options Current() const;
    void ChooseFolderFor(QLineEdit *field);
    void ShowStyle(QToolButton *button, const FontSpec &font);

    TOQCForm *Form;
    QString OptionsFile;
    QString ProgramPath;
    FontSpec TextFont;
    FontSpec LinkFont;
};

} // namespace oq
