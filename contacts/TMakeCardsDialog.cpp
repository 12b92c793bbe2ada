/*
 * Gathers a template, a contacts file, an existing folder and an optional group, and previews the
 * card of the first contact. The choosers go through the setters, and these, like a finished edit
 * in a field, end in Refresh, which loads the inputs again, rebuilds the status text and preview,
 * and decides whether OK is enabled. The done override refreshes once more before it accepts, so
 * the values handed out come from the same pass that enabled the button. Nothing is written to
 * disk here.
 */
#include "contacts/TMakeCardsDialog.h"

#include "card/CardRenderer.h"
#include "contacts/CardContacts.h"
#include "platform/Platform.h"
#include "platform/ShortString.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace oq {

namespace {

// The row is created without a parent: the form layout it is added to gives it one, and putting
// edit into the row's layout moves edit from the dialog into the row. The receiver is the
// connection's context, so the click handler is dropped when that object is destroyed.
QWidget *WithButton(QLineEdit *edit, const QString &buttonText, const char *name, QObject *receiver,
                    const std::function<void()> &clicked)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit, 1);
    auto *button = new QPushButton(buttonText, row);
    button->setObjectName(QString::fromLatin1(name));
    layout->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, receiver, clicked);
    return row;
}

} // namespace

TMakeCardsDialog::TMakeCardsDialog(const MakeCardsSetup &setup, QWidget *parent) : QDialog(parent), m_setup(setup)
{
    setObjectName(QStringLiteral("MakeCardsDialog"));
    setWindowTitle(tr("Make Cards from Contacts"));

    m_template = new QLineEdit(this);
    m_template->setObjectName(QStringLiteral("TemplateFile"));
    m_contactsFile = new QLineEdit(this);
    m_contactsFile->setObjectName(QStringLiteral("ContactsFile"));
    m_folder = new QLineEdit(setup.Folder, this);
    m_folder->setObjectName(QStringLiteral("CardFolder"));
    m_group = new QComboBox(this);
    m_group->setObjectName(QStringLiteral("Group"));
    m_group->addItem(tr("(none)"));
    // The visible text is decoded for display, while the item data keeps the group's original
    // bytes; done returns those bytes, not the text.
    for (const QByteArray &group : setup.Groups)
        m_group->addItem(QString::fromUtf8(group), group);

    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("Preview"));
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setMinimumSize(300, 172);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("ContactCount"));
    m_count->setWordWrap(true);

    auto *form = new QFormLayout;
    form->addRow(tr("&Template:"),
                 WithButton(m_template, tr("Choose..."), "ChooseTemplate", this, [this] { ChooseTemplate(); }));
    form->addRow(tr("&Contacts (vCard or CSV):"),
                 WithButton(m_contactsFile, tr("Choose..."), "ChooseContacts", this, [this] { ChooseContacts(); }));
    form->addRow(tr("&Save the cards in:"),
                 WithButton(m_folder, tr("Choose..."), "ChooseFolder", this, [this] { ChooseFolder(); }));
    form->addRow(tr("&File them in the group:"), m_group);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Make Cards"));
    m_buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("MakeCards"));
    // QDialog::accept and QDialog::reject both end in the virtual done, so the final check there
    // covers the button as well as the Enter key.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_count);
    layout->addWidget(m_buttons);

    // The template made for this is offered first.
    const QString team = QDir(setup.TemplateDir).filePath(QStringLiteral("Team.oqt"));
    if (!setup.TemplateDir.isEmpty() && QFileInfo::exists(team))
        m_template->setText(team);
    // editingFinished comes when the user leaves a field or presses Enter, not from setText. That
    // is why the setters call Refresh themselves, and why one call follows here for the texts set
    // above. The call has to come after all the widgets exist, since Refresh uses the preview, the
    // count and the buttons.
    for (QLineEdit *edit : {m_template, m_contactsFile, m_folder})
        connect(edit, &QLineEdit::editingFinished, this, [this] { Refresh(); });
    Refresh();
    resize(520, 440);
}

void TMakeCardsDialog::SetTemplatePath(const QString &path)
{
    m_template->setText(path);
    Refresh();
}

void TMakeCardsDialog::SetContactsPath(const QString &path)
{
    m_contactsFile->setText(path);
    Refresh();
}

void TMakeCardsDialog::SetFolder(const QString &path)
{
    m_folder->setText(path);
    Refresh();
}

// A cancelled chooser gives an empty path, which leaves the field and everything derived from it
// as they were.
void TMakeCardsDialog::ChooseTemplate()
{
    const QString path = ThePlatform().GetOpenFileName(this, tr("Choose a Template"), m_setup.TemplateDir, QString(),
                                                       tr("OQCard templates (*.oqt);;OQCards (*.oqc);;All files (*)"));
    if (!path.isEmpty())
        SetTemplatePath(path);
}

void TMakeCardsDialog::ChooseContacts()
{
    const QString path = ThePlatform().GetOpenFileName(
        this, tr("Choose the Contacts"), m_setup.ContactsDir, QString(),
        tr("Contacts (*.vcf *.vcard *.csv);;vCards (*.vcf *.vcard);;CSV files (*.csv);;All files (*)"));
    if (!path.isEmpty())
        SetContactsPath(path);
}

void TMakeCardsDialog::ChooseFolder()
{
    const QString path = ThePlatform().ChooseDirectory(this, m_folder->text());
    if (!path.isEmpty())
        SetFolder(path);
}

void TMakeCardsDialog::Refresh()
{
    QStringList status;
    // Cleared before loading, so a template that fails to load leaves no older card behind to
    // preview or accept. Unlike the contacts, the template is read from disk on each refresh.
    m_templateCard.reset();
    const QString templatePath = m_template->text().trimmed();
    if (!templatePath.isEmpty()) {
        const CardFileLoad load = LoadCardFile(templatePath, m_setup.ReadContext);
        if (load.Outcome == CardFileOutcome::Loaded)
            m_templateCard = load.Read.Card;
        else
            status.append(load.Message.isEmpty() ? tr("%1: not a card").arg(templatePath) : load.Message);
    }
    const QString contactsPath = m_contactsFile->text().trimmed();
    const QFileInfo contactsInfo(contactsPath);
    // The contacts are parsed again only when path, size or modification time differs from the
    // last read. The stored size starts at -1, which no file has, so the first refresh always gets
    // past this test.
    if (contactsPath != m_contactsRead || contactsInfo.size() != m_contactsSize ||
        contactsInfo.lastModified() != m_contactsModified) {
        // Emptied first, so clearing the field also drops the contacts of the file named before.
        m_contacts = ContactList{};
        if (!contactsPath.isEmpty())
            m_contacts = m_setup.ReadContacts ? m_setup.ReadContacts(contactsPath) : ReadContactsFile(contactsPath);
        m_contactsRead = contactsPath;
        m_contactsSize = contactsInfo.size();
        m_contactsModified = contactsInfo.lastModified();
    }
    if (!contactsPath.isEmpty()) {
        // The singular has its own text because, with no translation loaded, %n is merely replaced
        // by the number and would give "1 contacts found."
        status.append(m_contacts.Contacts.size() == 1
                          ? tr("1 contact found.")
                          : tr("%n contacts found.", nullptr, int(m_contacts.Contacts.size())));
        // At most the first three problems are shown, to keep the label short; the list itself
        // stays whole.
        if (!m_contacts.Problems.isEmpty())
            status.append(m_contacts.Problems.mid(0, 3).join(QLatin1Char('\n')));
    }
    const QString folder = m_folder->text().trimmed();
    // An empty path is no directory either, so an empty field disables OK but adds no message.
    const bool folderOk = QFileInfo(folder).isDir();
    if (!folder.isEmpty() && !folderOk)
        status.append(tr("%1: no such folder").arg(folder));

    if (m_templateCard) {
        bool placeholders = false;
        const CardModel &t = *m_templateCard;
        // Placeholders are detected by filling each text with an empty contact: a caption holding
        // {FN} comes out changed, a plain one does not. Indexes run from BaseIndex, so a base of 1
        // with 3 objects visits 1, 2 and 3; the loop ends at the first hit. Finding none only
        // warns and does not disable OK.
        for (int i = t.BaseIndex(); i < t.BaseIndex() + t.ObjectCount() && !placeholders; ++i)
            placeholders = t.Object(i).IsText() &&
                FillPlaceholders(ToQString(t.Object(i).Caption), Contact{}) != ToQString(t.Object(i).Caption);
        if (!placeholders)
            status.append(
                tr("The template has no placeholders such as {FN} or {EMAIL}: every card would be the same."));
        // The template itself is the fallback picture, shown when there are no contacts yet or
        // when the first one gives no card. That failure is listed in the status but does not
        // block OK, since other contacts may still work.
        CardModel shown = *m_templateCard;
        if (!m_contacts.Contacts.isEmpty()) {
            const ContactCard made = MakeContactCard(*m_templateCard, m_contacts.Contacts.front());
            if (made.Ok)
                shown = made.Card;
            else
                status.append(made.Problems.join(QLatin1Char('\n')));
        }
        // The picture is fitted into the label less 8 pixels each way, keeping its proportions: a
        // label of 300 by 172 leaves 292 by 164.
        const QImage picture = RenderCardPicture(shown, CardFrameStyle{}, 1.0, true);
        m_preview->setPixmap(QPixmap::fromImage(
            picture.scaled(m_preview->size() - QSize(8, 8), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    } else {
        m_preview->setPixmap(QPixmap());
        m_preview->setText(tr("The first card is shown here."));
    }
    m_count->setText(status.join(QLatin1Char('\n')));
    // The one place that decides whether the input is complete; done reads the button's state
    // instead of repeating the conditions.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_templateCard && !m_contacts.Contacts.isEmpty() && folderOk);
}

void TMakeCardsDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        // The files or the folder may have changed since the last refresh, so they are checked
        // again. If something is now missing, the return skips QDialog::done and the dialog stays
        // open with the reason in the status text.
        Refresh();
        if (!m_buttons->button(QDialogButtonBox::Ok)->isEnabled())
            return;
        // The enabled button guarantees that m_templateCard holds a value, so it can be
        // dereferenced. Index 0 is "(none)" and gives an empty group. Card and contacts are
        // copied, so later changes to the files do not alter what was accepted.
        m_accepted = MakeCardsValues{m_template->text().trimmed(), m_folder->text().trimmed(),
                                     m_group->currentIndex() > 0 ? m_group->currentData().toByteArray() : QByteArray(),
                                     *m_templateCard, m_contacts.Contacts};
    } else {
        // Drops values from an earlier acceptance, in case the same dialog object is shown again
        // and then cancelled.
        m_accepted.reset();
    }
    QDialog::done(result);
}

} // namespace oq
