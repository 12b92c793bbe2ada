#pragma once
#include "card/LinkTarget.h"
#include "card/CardModel.h"

#include <QDialog>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace oq {

// The text dialog's field shows each line break of a caption as this mark, a downwards arrow with
// a corner leftwards (Shift+Enter types one); a card cannot hold the character itself, so it never
// stands for anything else.
inline constexpr char16_t CaptionLineBreakMark = 0x21B5;

// The preview of a text object: draws itself as the card draws the object, on the card's colour,
// and sizes itself to its text. Its parent clips it.
class LabelSample : public QWidget {
    Q_OBJECT
public:
    explicit LabelSample(QWidget *parent = nullptr);

    const CardObject &Object() const;
    // Takes a text object's properties and the colour of the card behind it.
    void SetObject(const CardObject &object, ColorValue surface);
    // Changes the preview's object; it sizes itself and repaints afterwards.
    template<class F>
    void Change(F &&edit)
    {
        edit(Model.Object(Index));
        Refresh();
    }
    ColorValue Surface() const { return Model.Color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Refresh();

    CardModel Model;
    int Index = -1;
};

// The text object dialog ("Text Object Properties"): text, link, font, background colour and
// transparency of a text object. Edits go to the preview Sample; OK hands its values back
// (Accepted) for the window to apply and record, Cancel and the close box hand back nothing.
class TLabelDial : public QDialog {
    Q_OBJECT
public:
    explicit TLabelDial(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLineEdit *LCaption = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *LinkType = nullptr;
    QLineEdit *Preface = nullptr;
    QLineEdit *Link = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *FontBtn = nullptr;
    QPushButton *ColorBtn = nullptr;
    QCheckBox *LTransparent = nullptr;
    QLabel *Label4 = nullptr;
    // How the lines of the text lie: left, centred, right.
    QToolButton *AlignLeftBtn = nullptr;
    QToolButton *AlignCenterBtn = nullptr;
    QToolButton *AlignRightBtn = nullptr;
    QFrame *Panel1 = nullptr;
    LabelSample *Sample = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *HelpBtn = nullptr;

    // Before an opening: the fields show the object (a text object), whose card has the colour
    // `surface`; `textFont` and `linkFont` are the default text and link styles.
    void Prepare(const CardObject &object, ColorValue surface, const FontSpec &textFont, const FontSpec &linkFont);
    // The values OK accepted, after the dialog closed; nothing after Cancel.
    const std::optional<CardObject> &Accepted() const { return AcceptedValues; }

    void done(int result) override;

signals:
    // The Help button: the topic the main window should show.
    void HelpRequested(int context);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AlignmentClick(TextAlignment alignment);
    void LCaptionChange();
    void LinkTypeChange();
    // The link row and the sample follow one step of the user's.
    void ApplyLinkStep(const LinkStep &step);
    void LinkChange();
    void LTransparentClick();
    void FontBtnClick();
    void ColorBtnClick();
    void SelectCaption();

    // The caption the dialog opened with and the text it showed of it: a text left as it was
    // keeps the caption byte for byte (access-key marks of cards made elsewhere included).
    QByteArray OpenedCaption;
    QString OpenedText;
    bool FieldsReady = false;
    FontSpec TextFont;
    FontSpec LinkFont;
    std::optional<CardObject> AcceptedValues;
};

} // namespace oq
