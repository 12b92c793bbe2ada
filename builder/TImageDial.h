#pragma once
#include "card/LinkTarget.h"
#include "card/CardModel.h"
#include "pictures/PictureImport.h"

#include <QDialog>
#include <QLabel>

#include <optional>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace oq {

// The preview picture: shows a bitmap at its own size; a click on it asks for another.
class PicturePreview : public QLabel {
    Q_OBJECT
public:
    explicit PicturePreview(QWidget *parent = nullptr);

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The image object dialog ("Image Object Properties"): the picture, loaded from a bitmap file,
// and the link of an image object. Edits go to the preview Image1; OK hands its values back
// (Accepted) for the window to apply and record, Cancel and the close box hand back nothing.
class TImageDial : public QDialog {
    Q_OBJECT
public:
    explicit TImageDial(QWidget *parent = nullptr);

    QPushButton *LoadBitBtn = nullptr;
    QFrame *Panel1 = nullptr;
    PicturePreview *Image1 = nullptr;
    QLabel *LinkLabel = nullptr;
    QComboBox *LinkType = nullptr;
    QLineEdit *Preface = nullptr;
    QLineEdit *Link = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *BitBtn1 = nullptr;
    // The picture row, shown below the preview while it holds a picture made from another kind
    // than a bitmap: its size in pixels (proportions kept) and what became of its transparency.
    QLabel *SizeLabel = nullptr;
    QSpinBox *PictureWidth = nullptr;
    QSpinBox *PictureHeight = nullptr;
    QLabel *SizeUnit = nullptr;
    // Beneath the size: how many pixels the picture is kept at for print.
    QLabel *KeptNote = nullptr;
    QLabel *TransparencyNote = nullptr;

    // Before an opening: the fields show the object (an image object); `imagesFolder` is where
    // the file dialog starts.
    void Prepare(const CardObject &object, const QString &imagesFolder);
    // The card the picture goes on: a picture larger than it is offered at a size that fits, and
    // transparent parts are filled with its colour.
    void SetCardSurface(QSize size, ColorValue color);
    // Loads a picture file into the preview as the Load button does after the file dialog.
    bool LoadPictureFile(const QString &path);
    // What the preview holds now: the picture (the bitmap file's bytes as read), link and type.
    const CardObject &Preview() const { return Shown; }
    // The values OK accepted, after the dialog closed; nothing after Cancel.
    const std::optional<CardObject> &Accepted() const { return AcceptedValues; }

    void done(int result) override;

signals:
    // The Help button: the topic the main window should show.
    void HelpRequested(int context);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void LinkTypeChange();
    void ApplyLinkStep(const LinkStep &step);
    void LinkChange();
    void Image1Click();
    void ShowPicture();
    void ShowPictureRow(bool shown);
    void ShowKeptNote();
    void PictureSizeChange(bool widthChanged);
    bool RenderSource(QSize size);

    bool FieldsReady = false;
    QString ImagesFolder;
    CardObject Shown;
    // The picture of another kind being offered, and the card it is made for.
    std::optional<PictureSource> Source;
    QString LastRenderProblem;
    QList<QWidget *> PictureRow;
    bool PictureRowShown = false;
    QSize SurfaceSize{394, 225};
    ColorValue SurfaceColor = clWhite;
    std::optional<CardObject> AcceptedValues;
};

} // namespace oq
