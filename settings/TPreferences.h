#pragma once
// The preferences dialog. Its controls are the option store: the rest of the program reads an
// option from the control that shows it.

#include "card/CardModel.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace oq {

class TPreferences : public QDialog {
    Q_OBJECT
public:
    TPreferences(const QString &programPath, QWidget *parent = nullptr);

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
    QLineEdit *CardDir = nullptr;
    QLineEdit *WorkDir = nullptr;
    QLineEdit *TempDir = nullptr;
    QLineEdit *ImagDir = nullptr;

    // "Startup View": 0 Builder, 1 Filer.
    int StartViewIndex() const;
    bool ShowHintsOn() const;
    // The default text style as a card object's font.
    FontSpec DefTextFont() const;

    // Sets every control from the preferences file; absent keys take their defaults.
    void LoadOptions();

private:
    QString ProgramPath;
    FontSpec TextFont;
    FontSpec LinkFont;
};

} // namespace oq
