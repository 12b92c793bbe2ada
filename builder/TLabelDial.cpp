/*
 * Edits a text object on a live sample, which is itself a small card model holding one label and
 * painted by the card's own routine. The sample's object is the working copy: each handler writes
 * its field there, and OK copies it into the accepted value. The caption exists in two forms, the
 * stored bytes and the text as typed, and the helpers here convert between them and keep the
 * result within a card's limit. Prepare must run before each opening; until it has finished, the
 * handlers of the fields ignore the changes it makes.
 */
#include "builder/TLabelDial.h"
#include "platform/HelpTopic.h"
#include "platform/DialogButtons.h"

#include "builder/ObjectDialogParts.h"

#include "builder/EditSession.h"
#include "card/CardPanelWidget.h"
#include "card/TextMetrics.h"
#include "messages/AppMessages.h"
#include "platform/Platform.h"
#include "platform/ShortString.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>
#include <QValidator>

namespace oq {

using namespace dialog;

// ---- the sample ----

LabelSample::LabelSample(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Sample"));
    // The measuring function is in place before the label is created and Refresh has it sized.
    Model.Measure = MeasureCaption;
    Index = Model.CreateLabel(0, 0, PanelId::Card, QByteArray(), FontSpec{});
    Refresh();
}

const CardObject &LabelSample::Object() const
{
    return Model.Object(Index);
}

// Takes over the whole object, then moves it to the corner of the sample's own card. The object
// read back later therefore has Left and Top 0, not its place on the real card.
void LabelSample::SetObject(const CardObject &object, ColorValue surface)
{
    CardObject &o = Model.Object(Index);
    o = object;
    o.Kind = ObjectKind::Text;
    o.Parent = PanelId::Card;
    o.Left = 0;
    o.Top = 0;
    Model.Color = surface;
    Refresh();
}

// The object is sized first, then the card and the widget are shrunk to it: a label of 120 x 14
// gives a card of 120 x 14. An empty text may measure 0, so the widget keeps at least one pixel
// each way.
void LabelSample::Refresh()
{
    Model.AutoSizeObject(Index);
    const CardObject &o = Model.Object(Index);
    Model.Width = o.Width;
    Model.Height = o.Height;
    resize(std::max(1, o.Width), std::max(1, o.Height));
    update();
}

void LabelSample::paintEvent(QPaintEvent *)
{
    // As the card shows the object: its background (or the card's colour where it is
    // transparent), then its text.
    QPainter painter(this);
    PaintCard(painter, Model);
}

// ---- the dialog ----

namespace {

// The text as a card stores it, before the "&"s are doubled: each line break mark a CR LF, as the
// label component keeps the lines of a caption.
QString StoredText(const QString &field)
{
    // The copy is needed because replace works in place. One mark becomes two characters, which
    // StoredLength has to allow for.
    return QString(field).replace(QChar(CaptionLineBreakMark), QLatin1String("\r\n"));
}

// The field's text for a caption: TypedText, its line breaks (CR LF or LF) shown as marks.
QString FieldOfCaption(const QByteArray &caption)
{
    // CR LF has to go before the lone LF: the other way round, each CR would be left standing in
    // front of its mark.
    return TypedText(caption)
        .replace(QLatin1String("\r\n"), QString(QChar(CaptionLineBreakMark)))
        .replace(QLatin1Char('\n'), QChar(CaptionLineBreakMark));
}

// The bytes a card stores for a typed text: each "&" doubled (CaptionOfTyped), within a card's
// 255. Only a caption that held single marks before can come out longer; it is cut without
// leaving half of a doubled "&" or of a line break.
QByteArray CaptionOfField(const QString &typed)
{
    // The order matters for the limit: line breaks are expanded and "&"s doubled first, so the
    // size checked is that of the bytes as stored.
    QByteArray caption = FromQString(CaptionOfTyped(StoredText(typed)));
    if (caption.size() <= ShortStringMax)
        return caption;
    caption.truncate(ShortStringMax);
    // Pairs are counted from the end. Three trailing "&" are one pair and one half, so one is
    // dropped; four are two whole pairs and stay.
    qsizetype marks = 0;
    while (marks < caption.size() && caption[caption.size() - 1 - marks] == '&')
        ++marks;
    if (marks % 2 != 0)
        caption.chop(1);
    // A CR at the very end has lost its LF to the cut, so it goes too.
    if (caption.endsWith('\r'))
        caption.chop(1);
    return caption;
}

// Keeps what is typed within what a card can store once every "&" is doubled. An edit that
// makes the text no longer (a deletion) is always taken, so a text that came in longer can be
// shortened.
class CaptionValidator : public QValidator {
public:
    // The field becomes the validator's parent and deletes it along with itself.
    explicit CaptionValidator(QLineEdit *field) : QValidator(field), Field(field) {}
    State validate(QString &input, int &) const override
    {
        const qsizetype stored = StoredLength(input);
        return stored <= ShortStringMax || stored < StoredLength(Field->text()) ? Acceptable : Invalid;
    }

private:
    static qsizetype StoredLength(const QString &text)
    {
        // The size counts each "&" and each mark once, and the two counts add the second byte they
        // take when stored. "a&b" and a mark are 4 characters typed and 6 stored.
        return text.size() + text.count(QLatin1Char('&')) + text.count(QChar(CaptionLineBreakMark));
    }
    QLineEdit *Field;
};

} // namespace

TLabelDial::TLabelDial(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LabelDial"));
    setWindowTitle(tr("Text Object Properties"));
    setProperty("helpContext", HelpContext(HelpTopic::TextDialog));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(336, 194);
    const QFont font = DialogFont();
    setFont(font);
    QFont heading = Bold(font);
    heading.setPixelSize(13);

    Label1 = Caption(this, "Label1", tr("&Text:"), {27, 8}, heading);
    LCaption = Edit(this, "LCaption", QRect(72, 8, 257, 21));
    LCaption->setMaxLength(ShortStringMax);
    // The maximum length counts characters as typed, the validator as stored. A text of 200
    // characters with 56 "&" among them passes the first but comes to 256, one over the limit.
    LCaption->setValidator(new CaptionValidator(LCaption));
    Label1->setBuddy(LCaption);

    Label2 = Caption(this, "Label2", tr("&Link:"), {29, 38}, Bold(font));
    LinkType = LinkTypeList(this, QRect(72, 36, 65, 21));
    Label2->setBuddy(LinkType);
    Preface = PrefaceField(this, QRect(144, 36, 41, 21));
    Link = Edit(this, "Link", QRect(184, 36, 145, 21));
    Link->setMaxLength(ShortStringMax);

    Label3 = Caption(this, "Label3", tr("Style:"), {22, 68}, Bold(font));
    FontBtn = Button(this, "FontBtn", tr("&Font"), QRect(72, 64, 57, 25));
    FontBtn->setFont(Bold(font));
    FontBtn->setIcon(SmallGlyph([](QPainter &p) {
        QFont letter(QStringLiteral("Times New Roman"));
        letter.setPixelSize(15);
        letter.setBold(true);
        p.setFont(letter);
        p.setPen(QColor(0, 0, 128));
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("A"));
    }));
    ColorBtn = Button(this, "ColorBtn", tr("&Background"), QRect(135, 64, 98, 25));
    ColorBtn->setFont(Bold(font));
    ColorBtn->setIcon(SmallGlyph([](QPainter &p) {
        const QColor colours[] = {QColor(220, 40, 40), QColor(40, 160, 40), QColor(40, 80, 220), QColor(240, 200, 40)};
        // The remainder picks the column and the quotient the row, so i = 2 paints the square at
        // 1, 8.
        for (int i = 0; i < 4; ++i)
            p.fillRect(QRect(1 + (i % 2) * 7, 1 + (i / 2) * 7, 7, 7), colours[i]);
        p.setPen(Qt::black);
        p.drawRect(QRectF(0.5, 0.5, 14.5, 14.5));
    }));
    LTransparent = new QCheckBox(tr("T&ransparent"), this);
    LTransparent->setObjectName(QStringLiteral("LTransparent"));
    LTransparent->setGeometry(248, 64, 81, 17);
    LTransparent->setToolTip(tr("Blank Background"));
    LTransparent->setProperty("hint", tr("Blank Background"));

    Label4 = Caption(this, "Label4", tr("Sample:"), {4, 96}, Bold(font));
    // Three buttons under the sample's caption: the lines of the text drawn as they will lie.
    const auto alignButton = [this](const char *name, const QString &tip, int x, TextAlignment alignment) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(x, 128, 21, 21);
        button->setCheckable(true);
        // Auto-exclusive buttons of one parent act as a group: checking one releases the others,
        // so no handler has to do it.
        button->setAutoExclusive(true);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setToolTip(tip);
        button->setAccessibleName(tip);
        button->setIcon(SmallGlyph([alignment](QPainter &p) {
            p.setPen(QPen(QColor(0, 0, 0), 1));
            const int widths[] = {12, 8, 12, 6};
            for (int line = 0; line < 4; ++line) {
                const int w = widths[line];
                const int left = alignment == TextAlignment::Left ? 2
                    : alignment == TextAlignment::Right           ? 14 - w
                                                                  : (16 - w) / 2;
                p.drawLine(left, 3 + line * 3, left + w - 1, 3 + line * 3);
            }
        }));
        // The clicked signal does not fire for setChecked, so Prepare can mark the right button
        // without changing the sample.
        connect(button, &QToolButton::clicked, this, [this, alignment] { AlignmentClick(alignment); });
        return button;
    };
    AlignLeftBtn = alignButton("AlignLeftBtn", tr("Align Left"), 4, TextAlignment::Left);
    AlignCenterBtn = alignButton("AlignCenterBtn", tr("Centre"), 26, TextAlignment::Center);
    AlignRightBtn = alignButton("AlignRightBtn", tr("Align Right"), 48, TextAlignment::Right);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(72, 96, 257, 57);
    // As a child of the panel, the sample is clipped by it when the text is wider or taller than
    // the frame.
    Sample = new LabelSample(Panel1);
    Sample->move(4, 4);

    const OkCancelHelp row = MakeOkCancelHelp(*this, {"OKBtn", tr("&OK"), QRect(84, 160, 75, 25)},
                                              {"CancelBtn", tr("&Cancel"), QRect(172, 160, 75, 25)},
                                              {"HelpBtn", tr("&Help"), QRect(256, 160, 75, 25)},
                                              [this] { emit HelpRequested(HelpContext(HelpTopic::TextDialog)); });
    OKBtn = row.Ok;
    CancelBtn = row.Cancel;
    HelpBtn = row.Help;

    setTabOrder(LCaption, LinkType);
    setTabOrder(LinkType, Link);
    setTabOrder(Link, FontBtn);
    setTabOrder(FontBtn, ColorBtn);
    setTabOrder(ColorBtn, LTransparent);
    setTabOrder(LTransparent, AlignLeftBtn);
    setTabOrder(AlignLeftBtn, AlignCenterBtn);
    setTabOrder(AlignCenterBtn, AlignRightBtn);
    setTabOrder(AlignRightBtn, OKBtn);
    // The filter sees the keys before the field does, which lets eventFilter take Shift+Enter for
    // itself.
    LCaption->installEventFilter(this);

    connect(LCaption, &QLineEdit::textChanged, this, &TLabelDial::LCaptionChange);
    connect(LinkType, &QComboBox::currentIndexChanged, this, &TLabelDial::LinkTypeChange);
    connect(Link, &QLineEdit::textChanged, this, &TLabelDial::LinkChange);
    connect(LTransparent, &QCheckBox::toggled, this, &TLabelDial::LTransparentClick);
    connect(FontBtn, &QPushButton::clicked, this, &TLabelDial::FontBtnClick);
    connect(ColorBtn, &QPushButton::clicked, this, &TLabelDial::ColorBtnClick);
}

// Loads the object into the sample and the fields. The two fonts are only kept here; ApplyLinkStep
// uses them when a link step asks for one.
void TLabelDial::Prepare(const CardObject &object, ColorValue surface, const FontSpec &textFont,
                         const FontSpec &linkFont)
{
    FieldsReady = false;
    AcceptedValues.reset();
    TextFont = textFont;
    LinkFont = linkFont;
    Sample->SetObject(object, surface);
    // The text as it was typed: a stored "&&" is the "&" the card shows.
    OpenedCaption = object.Caption;
    OpenedText = FieldOfCaption(object.Caption);
    // This fires textChanged, but FieldsReady is still false, so the caption in the sample stays
    // byte for byte as it was stored.
    LCaption->setText(OpenedText);
    // An alignment other than centre or right checks the left button.
    const TextAlignment alignment = object.Alignment;
    (alignment == TextAlignment::Center      ? AlignCenterBtn
         : alignment == TextAlignment::Right ? AlignRightBtn
                                             : AlignLeftBtn)
        ->setChecked(true);
    ShowLinkFields(LinkStep{LinkFields::Of(object)}, LinkType, Preface, Link);
    LTransparent->setChecked(object.Transparent);
    SelectCaption();
    FieldsReady = true;
}

// With the whole text selected, the first key typed replaces the old caption.
void TLabelDial::SelectCaption()
{
    LCaption->selectAll();
    LCaption->setFocus();
}

void TLabelDial::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentreOnScreen(this);
    SelectCaption();
}

bool TLabelDial::eventFilter(QObject *watched, QEvent *event)
{
    // Shift+Enter in the text starts a new line; Enter alone still presses OK.
    if (watched == LCaption && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter on the numeric keypad carries a modifier of its own, which is masked out before
        // the comparison. Shift must then be the only one left, so Ctrl+Shift+Enter does not
        // count.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
            // The insertion replaces a selection and passes the validator as typing does, so a
            // mark that would exceed the stored limit is not taken. Returning true then stops the
            // key before it can press OK.
            LCaption->insert(QString(QChar(CaptionLineBreakMark)));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TLabelDial::AlignmentClick(TextAlignment alignment)
{
    if (!FieldsReady)
        return;
    Sample->Change([&](CardObject &o) { o.Alignment = alignment; });
}

void TLabelDial::LCaptionChange()
{
    if (!FieldsReady)
        return;
    const QString text = LCaption->text();
    // Text that is back to how it was opened gets its original bytes again. Converting it anew
    // would double any single "&" the stored caption held, so typing a letter and deleting it
    // would alter the object.
    const QByteArray caption = text == OpenedText ? OpenedCaption : CaptionOfField(text);
    Sample->Change([&](CardObject &o) { o.Caption = caption; });
}

void TLabelDial::LinkTypeChange()
{
    if (!FieldsReady)
        return;
    // The sample's Tag still holds the type from before this change, which is how the step learns
    // whether the text was already a link.
    ApplyLinkStep(ChooseLinkType(ReadLinkFields(LinkType, Preface, Link), LinkType->currentIndex(),
                                 Sample->Object().Tag != LinkNone));
}

void TLabelDial::LinkChange()
{
    if (!FieldsReady)
        return;
    ApplyLinkStep(EditLinkAddress(ReadLinkFields(LinkType, Preface, Link)));
}

// Brings the widgets and the sample to the same step. The font changes only when the step names
// the text or the link font; otherwise the font the user chose stays.
void TLabelDial::ApplyLinkStep(const LinkStep &step)
{
    ShowLinkFields(step, LinkType, Preface, Link);
    const QByteArray hint = step.Fields.Hint();
    Sample->Change([&](CardObject &o) {
        if (step.Font == LinkFont::Text)
            o.Font = TextFont;
        else if (step.Font == LinkFont::Link)
            o.Font = LinkFont;
        o.Hint = hint;
        o.Tag = step.Fields.Type;
    });
}

void TLabelDial::LTransparentClick()
{
    if (!FieldsReady)
        return;
    const bool transparent = LTransparent->isChecked();
    Sample->Change([&](CardObject &o) { o.Transparent = transparent; });
}

void TLabelDial::FontBtnClick()
{
    const std::optional<FontChoice> chosen = ThePlatform().ChooseFont(this, ChoiceFromSpec(Sample->Object().Font));
    if (!chosen)
        return;
    // The choice started from the sample's present font; after a Cancel that font has been left
    // alone.
    Sample->Change([&](CardObject &o) { o.Font = SpecFromChoice(*chosen, o.Font); });
}

void TLabelDial::ColorBtnClick()
{
    // The colour chooser starts from the colour in effect, which may come from the surface rather
    // than from the object itself.
    const ColorValue shown = Sample->Object().EffectiveColor(Sample->Surface());
    const std::optional<QColor> chosen = ThePlatform().ChooseColor(this, ToQColor(shown));
    if (!chosen)
        return;
    // A colour left as it was keeps its value, so a system colour stays one; a colour that
    // differs from the one shown no longer follows the card.
    const bool same = chosen->toRgb() == ToQColor(shown).toRgb();
    const ColorValue colour = same ? shown : FromQColor(*chosen);
    Sample->Change([&](CardObject &o) {
        // The same colour picked for an object that follows its card changes nothing here, so it
        // goes on following. In the other cases the colour becomes the object's own.
        if (!same || !o.ParentColor) {
            o.Color = colour;
            o.ParentColor = false;
        }
        // Picking a colour ends transparency even when the colour is the same, since it would not
        // be seen otherwise.
        o.Transparent = false;
    });
    // Runs LTransparentClick through the toggled signal, which only writes the same false into the
    // sample again.
    LTransparent->setChecked(false);
}

// A refusal returns before the base call, so the dialog stays open with the text still there to
// correct. The caption is tested with its marks turned into line breaks, since the mark itself is
// not what the card stores.
void TLabelDial::done(int result)
{
    if (result == QDialog::Accepted) {
        // The card holds its texts in its own code page: a character outside it is refused here
        // rather than stored as "?".
        if (RefuseUnrepresentable(this, LCaption, QT_TRANSLATE_NOOP("CardTextFields", "Text"),
                                  StoredText(LCaption->text())) ||
            RefuseUnrepresentable(this, Link, QT_TRANSLATE_NOOP("CardTextFields", "Link")))
            return;
        // A link type without an address is no link.
        if (Sample->Object().Tag != LinkNone && Link->text().isEmpty())
            LinkType->setCurrentIndex(LinkNone);
        // Read after the possible reset of the link type, whose signal has by then updated the
        // sample through LinkTypeChange.
        AcceptedValues = Sample->Object();
    }
    QDialog::done(result);
}

} // namespace oq
