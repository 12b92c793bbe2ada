#pragma once
// "Make Cards from Contacts": the template, the contacts file (vCard or CSV), the folder the
// cards go to and an optional group, with the first card shown as it will be made and the number
// of contacts found. Values in, values out: the window runs the making (MergeCards).

#include "card/CardFile.h"
#include "contacts/Contact.h"

#include <QByteArray>
#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace oq {

struct MakeCardsSetup {
    QString TemplateDir;         // where the template chooser starts
    QString ContactsDir;         // where the contacts chooser starts
    QString Folder;              // the folder proposed for the cards (the card folder)
    QList<QByteArray> Groups;    // the filer's groups (store text), offered after "(none)"
    CardReadContext ReadContext; // how the program reads a card (measure, default picture, font)
    // How the contacts file is read; empty: ReadContactsFile.
    std::function<ContactList(const QString &)> ReadContacts;
};

struct MakeCardsValues {
    QString TemplatePath;
    QString Folder;
    QByteArray Group; // empty: the cards are not filed
    CardModel Template;
    QList<Contact> Contacts;
};

class TMakeCardsDialog : public QDialog {
    Q_OBJECT
public:
    explicit TMakeCardsDialog(const MakeCardsSetup &setup, QWidget *parent = nullptr);

    // Fills the fields as a choice in the file dialogs would (for the chooser buttons and tests).
    void SetTemplatePath(const QString &path);
    void SetContactsPath(const QString &path);
    void SetFolder(const QString &path);

    // What OK accepted, after the dialog closed; nothing after Cancel.
    const std::optional<MakeCardsValues> &Accepted() const { return m_accepted; }
    // How many contacts the chosen file holds (for the count shown).
    int ContactCount() const { return int(m_contacts.Contacts.size()); }

    void done(int result) override;

private:
    void Refresh();
    void ChooseTemplate();
    void ChooseContacts();
    void ChooseFolder();

    MakeCardsSetup m_setup;
    QLineEdit *m_template = nullptr;
    QLineEdit *m_contactsFile = nullptr;
    QLineEdit *m_folder = nullptr;
    QComboBox *m_group = nullptr;
    QLabel *m_preview = nullptr;
    QLabel *m_count = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    std::optional<CardModel> m_templateCard;
    ContactList m_contacts;
    // The file m_contacts was read from, as it was then: a field edit reads it again only when
    // another file is named or the file changed.
    QString m_contactsRead;
    qint64 m_contactsSize = -1;
    QDateTime m_contactsModified;
    std::optional<MakeCardsValues> m_accepted;
};

} // namespace oq
