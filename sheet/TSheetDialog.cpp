/*
 * Lets the user set up a sheet of cards, previews its first page and then prints it or saves it as
 * a PDF. The widgets are read by Chosen into SheetOptions, and Job turns those into the SheetJob
 * that the preview, the printer and the PDF all use. LastCustom keeps the user's own layout in
 * exact points while the fields show it rounded or show a shipped product instead. Filling must be
 * set while code writes to the layout fields, so that the change handlers don't read a half-filled
 * form. An action that succeeds stores AcceptedValue before it closes the dialog; one that fails
 * or is cancelled leaves the dialog open.
 */
#include "sheet/TSheetDialog.h"

#include "platform/Platform.h"
#include "platform/SafeFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <functional>

namespace oq {

namespace {

// In pixels. The preview picture is drawn at this width and the problem text wraps at it, so both
// keep to one column.
constexpr int PreviewWidth = 300;

// Makes a box with the settings the lengths share. The caller may narrow the range afterwards, and
// for the lengths of the layout ShowCustom sets the decimals and the suffix again whenever the
// unit changes.
QDoubleSpinBox *LengthBox(QWidget *parent, const char *name, qreal minimum)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(2);
    box->setRange(minimum, 2000);
    box->setSingleStep(0.5);
    return box;
}

} // namespace

TSheetDialog::TSheetDialog(QWidget *parent, const SheetDialogInput &input)
    : QDialog(parent), Input(input), LastCustom(input.Options.Custom)
{
    setObjectName(QStringLiteral("SheetDialog"));
    setWindowTitle(tr("Print Sheet"));

    auto *product = new QGroupBox(tr("Sheet"), this);
    Product = new QComboBox(product);
    Product->setObjectName(QStringLiteral("Product"));
    // The layout's Id is the entry's data and the key for everything later: the handlers look the
    // product up by it, and Chosen stores it as ProductId. The custom entry carries CustomSheetId
    // in the same way.
    for (const SheetLayout &layout : SheetProducts())
        Product->addItem(QStringLiteral("%1 \u2013 %2").arg(layout.Id, layout.DescriptionText()), layout.Id);
    Product->addItem(tr("Custom layout"), QLatin1String(CustomSheetId));
    Paper = new QComboBox(product);
    Paper->setObjectName(QStringLiteral("Paper"));
    // The page size id is stored as data because skipping QPageSize::Custom makes the list index
    // differ from the id after that point. Custom is left out since it names no fixed size.
    for (int id = 0; id <= QPageSize::LastPageSize; ++id)
        if (id != QPageSize::Custom)
            Paper->addItem(QPageSize::name(QPageSize::PageSizeId(id)), id);
    Unit = new QComboBox(product);
    Unit->setObjectName(QStringLiteral("Unit"));
    Unit->addItem(QStringLiteral("mm"));
    Unit->addItem(QStringLiteral("in"));
    CardWidth = LengthBox(product, "CardWidth", 0.1);
    CardHeight = LengthBox(product, "CardHeight", 0.1);
    Left = LengthBox(product, "Left", 0);
    Top = LengthBox(product, "Top", 0);
    PitchX = LengthBox(product, "PitchX", 0.1);
    PitchY = LengthBox(product, "PitchY", 0.1);
    Columns = new QSpinBox(product);
    Columns->setObjectName(QStringLiteral("Columns"));
    Columns->setRange(1, 100);
    Rows = new QSpinBox(product);
    Rows->setObjectName(QStringLiteral("Rows"));
    Rows->setRange(1, 100);
    // Puts two widgets side by side with a multiplication sign between them. The row is created
    // under the product group, but the form it is added to takes it over, so the offsets can use
    // it in the other group too.
    auto pair = [product](QWidget *a, QWidget *b) {
        auto *row = new QWidget(product);
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a);
        h->addWidget(new QLabel(QStringLiteral("\u00d7"), row));
        h->addWidget(b);
        return row;
    };
    auto *productForm = new QFormLayout(product);
    productForm->addRow(tr("&Product:"), Product);
    productForm->addRow(tr("P&aper:"), Paper);
    productForm->addRow(tr("&Unit:"), Unit);
    productForm->addRow(tr("Card size:"), pair(CardWidth, CardHeight));
    productForm->addRow(tr("Columns \u00d7 rows:"), pair(Columns, Rows));
    productForm->addRow(tr("First card at:"), pair(Left, Top));
    productForm->addRow(tr("Pitch:"), pair(PitchX, PitchY));

    auto *options = new QGroupBox(tr("Cards"), this);
    CardShown = new QRadioButton(tr("The card &shown"), options);
    CardShown->setObjectName(QStringLiteral("CardShown"));
    WholeGroup = new QRadioButton(options);
    WholeGroup->setObjectName(QStringLiteral("WholeGroup"));
    WholeGroup->setText(input.GroupUnreadable > 0 ? tr("Every card of the &group (%1; %2 could not be read)")
                                                        .arg(input.Group.size())
                                                        .arg(input.GroupUnreadable)
                                                  : tr("Every card of the &group (%1)").arg(input.Group.size()));
    // Without a group there is nothing to choose: both buttons are hidden and CardShown is
    // checked, even if the remembered options ask for the whole group.
    const bool groupChoice = !input.Group.empty();
    CardShown->setVisible(groupChoice);
    WholeGroup->setVisible(groupChoice);
    (groupChoice && input.Options.WholeGroup ? WholeGroup : CardShown)->setChecked(true);
    Copies = new QSpinBox(options);
    Copies->setObjectName(QStringLiteral("Copies"));
    // 0 is a real choice, not an error. As the minimum it is shown as the special text that
    // Refresh sets, "Fill the sheet" for a single card and "Once each" for several.
    Copies->setRange(0, 9999);
    Start = new QSpinBox(options);
    Start->setObjectName(QStringLiteral("Start"));
    // The upper limit is wide here so that the remembered place can be filled in first; Refresh
    // then sets it to the number of places on the sheet.
    Start->setRange(1, 10000);
    CropMarks = new QCheckBox(tr("C&rop marks, for cutting plain paper"), options);
    CropMarks->setObjectName(QStringLiteral("CropMarks"));
    Outline = new QCheckBox(tr("&Outline of each card, for a test print"), options);
    Outline->setObjectName(QStringLiteral("Outline"));
    Fit = new QCheckBox(tr("&Fit each card, keeping its proportions"), options);
    Fit->setObjectName(QStringLiteral("Fit"));
    Fit->setToolTip(tr("Without it, a card of other proportions than its place is centred and its colour fills the "
                       "place, so that no white band shows after cutting."));
    OffsetX = LengthBox(options, "OffsetX", -50);
    OffsetY = LengthBox(options, "OffsetY", -50);
    // Replaces the upper limit of 2000 that LengthBox sets. The offsets and the bleed stay in
    // millimetres whichever unit is chosen, since ShowCustom changes only the lengths of the
    // layout.
    OffsetX->setRange(-50, 50);
    OffsetY->setRange(-50, 50);
    OffsetX->setSuffix(QStringLiteral(" mm"));
    OffsetY->setSuffix(QStringLiteral(" mm"));
    Bleed = LengthBox(options, "Bleed", 0);
    Bleed->setRange(0, MaxSheetBleedMm);
    Bleed->setSuffix(QStringLiteral(" mm"));
    Bleed->setToolTip(tr("Plain paper only: the cards sit twice this apart, each drawn into its bleed, so that a "
                         "cut a little off shows no white edge."));
    auto *optionsForm = new QFormLayout(options);
    optionsForm->addRow(CardShown);
    optionsForm->addRow(WholeGroup);
    optionsForm->addRow(tr("&Copies of each:"), Copies);
    optionsForm->addRow(tr("S&tart at place:"), Start);
    optionsForm->addRow(CropMarks);
    optionsForm->addRow(Outline);
    optionsForm->addRow(Fit);
    optionsForm->addRow(tr("B&leed around each card:"), Bleed);
    optionsForm->addRow(tr("Printer offset (x, y):"), pair(OffsetX, OffsetY));

    PreviewLabel = new QLabel(this);
    PreviewLabel->setObjectName(QStringLiteral("SheetPreview"));
    PreviewLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // Room for an upright A4 page from the start: 300 * 297 / 210 is 424 in whole numbers, plus 2
    // makes 426 pixels.
    PreviewLabel->setMinimumSize(PreviewWidth, PreviewWidth * 297 / 210 + 2);
    PageCount = new QLabel(this);
    PageCount->setObjectName(QStringLiteral("PageCount"));
    ProblemLabel = new QLabel(this);
    ProblemLabel->setObjectName(QStringLiteral("ProblemLabel"));
    ProblemLabel->setWordWrap(true);
    ProblemLabel->setStyleSheet(QStringLiteral("color: #b00020"));
    // A wrapped label's height follows its width only when the width is known: without it a
    // long problem was laid over the preview.
    ProblemLabel->setFixedWidth(PreviewWidth);

    auto *buttons = new QDialogButtonBox(this);
    PrintButton = buttons->addButton(tr("&Print..."), QDialogButtonBox::AcceptRole);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    PdfButton = buttons->addButton(tr("Save as P&DF..."), QDialogButtonBox::ActionRole);
    PdfButton->setObjectName(QStringLiteral("PdfButton"));
    PreviewButton = buttons->addButton(tr("Pre&view..."), QDialogButtonBox::ActionRole);
    PreviewButton->setObjectName(QStringLiteral("PreviewButton"));
    CancelButton = buttons->addButton(QDialogButtonBox::Cancel);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    // The buttons do their own work; none of them closes the dialog on its own.
    for (QPushButton *b : {PrintButton, PdfButton, PreviewButton})
        b->setAutoDefault(false);
    PrintButton->setDefault(true);

    auto *left = new QVBoxLayout;
    left->addWidget(product);
    left->addWidget(options);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(PreviewLabel);
    right->addWidget(PageCount);
    right->addWidget(ProblemLabel);
    right->addStretch();
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto *all = new QVBoxLayout(this);
    all->addLayout(columns);
    all->addWidget(buttons);

    // Fill the fields from the last choice, then follow every change.
    Filling = true;
    const SheetOptions &o = input.Options;
    const SheetLayout layout = o.Layout();
    const int productIndex = Product->findData(layout.Id);
    Product->setCurrentIndex(productIndex >= 0 ? productIndex : 0);
    // The unit must be set before ShowCustom runs, which reads it to choose the suffix, the
    // decimals and the values of the length boxes.
    Unit->setCurrentIndex(o.CustomInches ? 1 : 0);
    Copies->setValue(o.Copies);
    Start->setValue(o.Start);
    CropMarks->setChecked(o.CropMarks);
    Outline->setChecked(o.Outline);
    Fit->setChecked(o.Fit);
    OffsetX->setValue(o.OffsetMm.x());
    OffsetY->setValue(o.OffsetMm.y());
    Bleed->setValue(o.BleedMm);
    ShowCustom(layout);
    Filling = false;

    connect(PrintButton, &QPushButton::clicked, this, &TSheetDialog::PrintClick);
    connect(PdfButton, &QPushButton::clicked, this, &TSheetDialog::SavePdfClick);
    connect(PreviewButton, &QPushButton::clicked, this, &TSheetDialog::PreviewClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Going back to the custom entry shows LastCustom again, so the user's own layout survives a
    // look at shipped products. The result of FindSheetProduct is used directly, so it must know
    // every id that SheetProducts put in the list.
    connect(Product, &QComboBox::currentIndexChanged, this, [this] {
        if (Filling)
            return;
        const QString id = Product->currentData().toString();
        Filling = true;
        ShowCustom(id == QLatin1String(CustomSheetId) ? LastCustom : *FindSheetProduct(id));
        Filling = false;
        Refresh();
    });
    connect(Unit, &QComboBox::currentIndexChanged, this, &TSheetDialog::UnitChanged);
    // One handler serves the fields of the layout and the other options. If it ran during
    // ShowCustom, a switch to the custom entry would mix the first new values with the previous
    // product's remaining ones and store that as LastCustom.
    auto refresh = [this] {
        if (Filling)
            return;
        // Only while the custom entry is selected do the fields describe the user's own layout.
        // For a shipped product they show that product's geometry, which must not overwrite
        // LastCustom.
        if (Product->currentData().toString() == QLatin1String(CustomSheetId))
            LastCustom = CustomLayout();
        Refresh();
    };
    connect(Paper, &QComboBox::currentIndexChanged, this, refresh);
    for (QDoubleSpinBox *box : {CardWidth, CardHeight, Left, Top, PitchX, PitchY, OffsetX, OffsetY, Bleed})
        connect(box, &QDoubleSpinBox::valueChanged, this, refresh);
    for (QSpinBox *box : {Columns, Rows, Copies, Start})
        connect(box, &QSpinBox::valueChanged, this, refresh);
    for (QCheckBox *box : {CropMarks, Outline, Fit})
        connect(box, &QCheckBox::toggled, this, refresh);
    // Watching one of the two radio buttons is enough: they exclude each other, so a click on
    // either one that changes the choice toggles this one.
    connect(WholeGroup, &QRadioButton::toggled, this, refresh);
    Refresh();
}

// Shows any layout in the fields, a shipped one as well as the user's own. Callers set Filling
// around it, because each value written may signal a change.
void TSheetDialog::ShowCustom(const SheetLayout &layout)
{
    const bool custom = layout.Id == QLatin1String(CustomSheetId);
    const bool inches = Unit->currentIndex() == 1;
    const QString suffix = inches ? QStringLiteral(" in") : QStringLiteral(" mm");
    const int paper = Paper->findData(int(layout.Paper.id()));
    // Falls back to A4 when the layout's paper is not in the list, as with a custom page size.
    Paper->setCurrentIndex(paper >= 0 ? paper : Paper->findData(int(QPageSize::A4)));
    const QPointF origin = layout.Origin();
    // The layout holds its lengths in points: a card 3.5 in wide is 3.5 * 72 = 252. ShownLength
    // turns them into the chosen unit.
    const std::pair<QDoubleSpinBox *, qreal> lengths[] = {
        {CardWidth, layout.Card.width()}, {CardHeight, layout.Card.height()}, {Left, origin.x()}, {Top, origin.y()},
        {PitchX, layout.Pitch.width()},   {PitchY, layout.Pitch.height()}};
    for (const auto &[box, points] : lengths) {
        box->setSuffix(suffix);
        // Decimals come before the value, because the box rounds a value to the decimals it has
        // when the value is set.
        box->setDecimals(ShownDecimals(inches));
        box->setValue(ShownLength(points, inches));
    }
    Columns->setValue(layout.Columns);
    Rows->setValue(layout.Rows);
    // A shipped product shows its geometry; only a layout of one's own can be changed.
    for (QWidget *w :
         std::initializer_list<QWidget *>{Paper, CardWidth, CardHeight, Left, Top, PitchX, PitchY, Columns, Rows})
        w->setEnabled(custom);
}

// Fills the fields again from the exact layout instead of converting the rounded numbers on show,
// so switching between mm and in does not make the lengths drift.
void TSheetDialog::UnitChanged()
{
    if (Filling)
        return;
    Filling = true;
    const QString id = Product->currentData().toString();
    ShowCustom(id == QLatin1String(CustomSheetId) ? LastCustom : *FindSheetProduct(id));
    Filling = false;
    Refresh();
}

SheetLayout TSheetDialog::CustomLayout() const
{
    // The fields show the layout rounded; a length the user left alone keeps its exact points.
    const bool inches = Unit->currentIndex() == 1;
    const SheetLayout &was = LastCustom;
    auto kept = [inches](const QDoubleSpinBox *box, qreal exact) { return KeptLength(box->value(), exact, inches); };
    // Starts from the default so that what no field covers, such as Id, Description and Centred,
    // has a value; the fields then replace the paper, the sizes and the counts.
    SheetLayout l = SheetOptions::DefaultCustomLayout();
    l.Paper = QPageSize(QPageSize::PageSizeId(Paper->currentData().toInt()));
    l.Card = QSizeF(kept(CardWidth, was.Card.width()), kept(CardHeight, was.Card.height()));
    l.Columns = Columns->value();
    l.Rows = Rows->value();
    l.First = QPointF(kept(Left, was.Origin().x()), kept(Top, was.Origin().y()));
    l.Pitch = QSizeF(kept(PitchX, was.Pitch.width()), kept(PitchY, was.Pitch.height()));
    return l;
}

SheetOptions TSheetDialog::Chosen() const
{
    // Starts from the options that came in, so that a setting without a widget here passes through
    // unchanged.
    SheetOptions o = Input.Options;
    o.ProductId = Product->currentData().toString();
    // Stored even when a shipped product is selected, so the user's own layout is still there the
    // next time.
    o.Custom = LastCustom;
    o.CustomInches = Unit->currentIndex() == 1;
    o.Copies = Copies->value();
    o.Start = Start->value();
    o.CropMarks = CropMarks->isChecked();
    o.Outline = Outline->isChecked();
    o.Fit = Fit->isChecked();
    o.OffsetMm = QPointF(OffsetX->value(), OffsetY->value());
    o.BleedMm = Bleed->value();
    // Only a choice that was offered is remembered.
    if (!Input.Group.empty())
        o.WholeGroup = WholeGroup->isChecked();
    return o;
}

SheetJob TSheetDialog::Job() const
{
    const SheetOptions o = Chosen();
    SheetJob job;
    job.Layout = o.Layout();
    // Card stock is cut already: the bleed is kept for the next sheet of plain paper.
    if (job.Layout.Centred) {
        // The cards move apart for the bleed, so fewer rows or columns may fit. Refresh and the
        // print code therefore have to use the job's layout, not the product's.
        job.Layout = LayoutWithBleed(job.Layout, o.BleedMm);
        job.BleedMm = o.BleedMm;
    }
    // The whole group is taken only when there is one and it was chosen, otherwise the single
    // card. With neither, Cards stays empty. The job holds pointers it does not own, so the cards
    // must outlive it.
    if (!Input.Group.empty() && WholeGroup->isChecked())
        job.Cards = Input.Group;
    else if (Input.Card)
        job.Cards = {Input.Card};
    job.Copies = o.Copies;
    job.Start = o.Start;
    job.CropMarks = o.CropMarks;
    job.Outline = o.Outline;
    job.Fit = o.Fit;
    job.OffsetMm = o.OffsetMm;
    return job;
}

// Brings everything that depends on the choice up to date from one freshly built job: limits,
// texts, buttons and preview.
void TSheetDialog::Refresh()
{
    const SheetJob job = Job();
    Bleed->setEnabled(Chosen().Layout().Centred);
    Start->setMaximum(std::max(1, job.Layout.CardsPerSheet()));
    Copies->setSpecialValueText(job.Cards.size() > 1 ? tr("Once each") : tr("Fill the sheet"));
    const QString problem = job.Problem();
    ProblemLabel->setText(problem);
    // The minimum height follows the wrapped text at its fixed width, and goes back to 0 when the
    // problem is gone so that no gap remains.
    ProblemLabel->setMinimumHeight(problem.isEmpty() ? 0 : ProblemLabel->heightForWidth(PreviewWidth));
    ProblemLabel->setVisible(!problem.isEmpty());
    // The plan is asked for pages and cards only when the job has no problem; otherwise both
    // numbers are shown as 0.
    const int pages = problem.isEmpty() ? job.Plan().Pages() : 0;
    PageCount->setText(pages == 1 ? tr("1 page, %1 cards").arg(job.Plan().Total())
                                  : tr("%1 pages, %2 cards (the first page shown)")
                                        .arg(pages)
                                        .arg(problem.isEmpty() ? job.Plan().Total() : 0));
    for (QPushButton *b : {PrintButton, PdfButton, PreviewButton})
        b->setEnabled(problem.isEmpty());
    Preview = SheetPreview(job, 0, PreviewWidth);
    PreviewLabel->setPixmap(QPixmap::fromImage(Preview));
}

void TSheetDialog::SetUpPrinter(QPrinter &printer, const SheetJob &job) const
{
    printer.setDocName(Input.DocumentName);
    // The drawing places itself from the paper's corner; the printer keeps what it cannot print.
    printer.setFullPage(true);
    // The print dialog opens with the layout's own paper, so a different size afterwards means
    // that the user or the printer changed it.
    printer.setPageSize(job.Layout.Paper);
}

void TSheetDialog::PrintClick()
{
    // A copy that may change: moving the layout onto other paper below affects this print only,
    // since AcceptedValue is taken from the fields again.
    SheetJob job = Job();
    if (!job.Problem().isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, job);
    if (!ThePlatform().PrintDialog || !ThePlatform().PrintDialog(this, printer))
        return;
    // Other paper chosen in the print dialog: a sheet to cut moves onto it when it fits; stock is
    // printed on its own paper only when the user says so.
    const QPageSize chosen = printer.pageLayout().pageSize();
    // Without a layout for the chosen paper the user is asked, and only answer 0, the first
    // button, goes on with the job's layout as it is. Any other answer, or no Ask function, stops
    // here with the dialog still open.
    if (std::optional<SheetLayout> onPaper = LayoutOnPaper(job.Layout, chosen)) {
        job.Layout = *onPaper;
    } else if (!ThePlatform().Ask ||
               ThePlatform().Ask(this, windowTitle(), PaperMismatchText(job.Layout, chosen), QString(),
                                 {tr("Print on %1").arg(job.Layout.Paper.name()), tr("Cancel")}) != 0) {
        return;
    }
    if (const QString error = PrintSheetJob(printer, job); !error.isEmpty()) {
        // Names the output file when the printer has no name, as when printing goes to a file.
        ThePlatform().ErrorBox(
            this,
            tr("The sheet could not be printed on %1: %2")
                .arg(printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName(), error));
        return;
    }
    AcceptedValue = Chosen();
    accept();
}

void TSheetDialog::SavePdfClick()
{
    const SheetJob job = Job();
    if (!job.Problem().isEmpty())
        return;
    const QString name = Input.DocumentName.isEmpty() ? QStringLiteral("cards") : Input.DocumentName;
    const QString path = ThePlatform().GetSaveFileName(this, tr("Save as PDF"), Input.PdfFolder,
                                                       name + QStringLiteral(".pdf"), tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    QString error;
    // The whole PDF is made in memory before the file is written, so a failure while drawing
    // leaves a file already at that path as it was. Empty bytes mean failure, with the reason in
    // error.
    const QByteArray pdf = SheetPdf(job, &error);
    if (pdf.isEmpty()) {
        ThePlatform().ErrorBox(this, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), error));
        return;
    }
    if (const Result written = WriteFileAtomically(path, pdf); !written.ok) {
        ThePlatform().ErrorBox(this, written.error);
        return;
    }
    AcceptedValue = Chosen();
    accept();
}

void TSheetDialog::PreviewClick()
{
    const SheetJob job = Job();
    if (!job.Problem().isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, job);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("SheetPrintPreview"));
    // The preview asks for the pages when it opens and again when its settings change. The job is
    // captured by reference, which holds because it lives in this function until the modal preview
    // has closed.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&job](QPrinter *target) { PrintSheetJob(*target, job); });
    // The preview closes with OK when it printed the job: the dialog then has done its work.
    if (ThePlatform().ExecDialog(preview) == mrOk) {
        AcceptedValue = Chosen();
        accept();
    }
}

// The result of ExecDialog is not needed: what counts is the value the dialog stored when an
// action succeeded.
std::optional<SheetOptions> RunSheetDialog(QWidget *parent, const SheetDialogInput &input)
{
    TSheetDialog dialog(parent, input);
    ThePlatform().ExecDialog(dialog);
    return dialog.Accepted();
}

} // namespace oq
