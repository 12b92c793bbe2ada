#pragma once
// The group dialog: adds, renames, removes, sorts and orders the filer's groups. It works on a
// copy of the group list box's names; renaming and removing reach the card references at once
// (Ask's store functions), and the caller takes the names and the current entry when it closes.
// There is no cancel: every way of closing keeps what was done.

#include "filer/GroupEditor.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace oq {

class TGroupForm : public QDialog {
    Q_OBJECT
public:
    explicit TGroupForm(QWidget *parent = nullptr);

    // Fills the list with the groups (without "All") and selects the entry the group list box
    // has selected: filerGroupIndex - 1, so "All" (0) selects every entry and -1 none.
    void FormShow(const QList<QByteArray> &groups, int filerGroupIndex);
    // The names in their order, and the current entry (-1 when the list has none).
    const QList<QByteArray> &Entries() const { return Editor.Entries; }
    int CurrentEntry() const;

    // The questions and the store changes. Input and Message are the real input box and message
    // seam unless replaced; the caller sets the store functions.
    GroupAsk Ask;

    QListWidget *ListBox1 = nullptr;
    QPushButton *AddBtn = nullptr, *ModifyBtn = nullptr, *RemoveBtn = nullptr, *SortBtn = nullptr, *UpBtn = nullptr,
                *DownBtn = nullptr, *CloseBtn = nullptr, *HelpBtn = nullptr;

signals:
    void HelpRequested(int context);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void AddBtnClick();
    void ModifyBtnClick();
    void RemoveBtnClick();
    void SortBtnClick();
    void UpBtnClick();
    void DownBtnClick();
    void CloseBtnClick();
    void HelpBtnClick();

private:
    void SetButtons();
    // The list shows the editor's entries, with current entry `current` selected alone.
    void ShowEntries(int current);

    GroupEditor Editor;
};

} // namespace oq
