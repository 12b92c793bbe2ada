// The filer in the real window: choosing groups, the grid and the card, notes, sorting from the
// header and the menu, the Insert and Delete keys, the group dialog, the notes column's width.
#include "app/Application.h"
#include "app/TOQCForm.h"
#include "card/CardFile.h"
#include "card/TextMetrics.h"
#include "filer/FilerStore.h"
#include "filer/TGroupForm.h"
#include "messages/AppMessages.h"
#include "platform/Platform.h"
#include "../support/FormAccess.h"
#include "../support/FormFixture.h"
#include "../support/TestFiles.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QTimer>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace oq;
using oq::test::FormFixture;
using oq::test::WriteAll;

namespace {

struct Person {
    const char *Last, *First, *Affil, *Notes, *Groups;
};

// A card file with these filing names and one text object.
QString MakeCard(FormFixture &f, const QString &name, const Person &p)
{
    CardModel card;
    card.Measure = MeasureCaption;
    card.CreateLabel(10, 10, PanelId::Card, QByteArray(p.First) + ' ' + p.Last, FontSpec{});
    const QString path = f.Path(QStringLiteral("Cards/") + name);
    if (!WriteAll(path, WriteCard(card, CardNames{p.First, p.Last, p.Affil}, 0)))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The store before the program starts: the groups, and one card file and reference per person.
QStringList FileStore(FormFixture &f, const QList<QByteArray> &groups, const std::vector<Person> &people)
{
    QStringList paths;
    int i = 0;
    for (const Person &p : people)
        paths.append(MakeCard(f, QStringLiteral("card%1.oqc").arg(i++), p));
    const Result r = UseStore(f.Path(QString()), [&](FilerStore &store) {
        store.WriteGroupNames(groups);
        for (int k = 0; k < int(people.size()); ++k) {
            const Person &p = people[size_t(k)];
            const int n = store.AppendCardReference({p.First, p.Last, p.Affil}, PathToStore(paths[k]));
            store.SetNotes(n, p.Notes);
            store.SetGroupList(n, p.Groups);
        }
    });
    if (!r.ok)
        qFatal("cannot write the store");
    return paths;
}

std::vector<CardReference> References(FormFixture &f)
{
    std::vector<CardReference> refs;
    (void)UseStore(f.Path(QString()), [&](FilerStore &store) {
        for (int i = 0; i < store.CardTotal(); ++i)
            refs.push_back(store.Reference(i));
    });
    return refs;
}

TOQCForm *StartFiler(FormFixture &f)
{
    f.StoreOptions([](Options &o) { o.StartView = 1; });
    TOQCForm *w = f.Start();
    if (!QTest::qWaitForWindowExposed(w))
        qFatal("the window is not shown");
    return w;
}

void ClickGroup(TOQCForm *w, int row)
{
    auto *list = Find<QListView>(w, "FilerGroup");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
}

// The group list as shown, and its chosen entry.
QStringList GroupList(TOQCForm *w)
{
    const QAbstractItemModel *model = Find<QListView>(w, "FilerGroup")->model();
    QStringList names;
    for (int r = 0; r < model->rowCount(); ++r)
        names.append(model->index(r, 0).data().toString());
    return names;
}

int ChosenGroup(TOQCForm *w)
{
    const QModelIndexList rows = Find<QListView>(w, "FilerGroup")->selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.front().row() : -1;
}

void ClickRow(TOQCForm *w, int row)
{
    auto *grid = Find<QTableView>(w, "FilerGrid");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 0)).center());
}

QStringList GridColumn(TOQCForm *w, int column)
{
    const QAbstractItemModel *model = Find<QTableView>(w, "FilerGrid")->model();
    QStringList cells;
    for (int r = 0; r < model->rowCount(); ++r)
        cells.append(model->index(r, column).data().toString());
    return cells;
}

int SelectedRow(TOQCForm *w)
{
    const QModelIndexList rows = Find<QTableView>(w, "FilerGrid")->selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.front().row() : -1;
}

const std::vector<Person> People{
    {"Lindqvist", "Ann", "Acme", "met at the fair", "Work"},
    {"Berg", "Bo", "Wide Widgets", "", "Work,Friends"},
    {"Castro", "Cy", "", "owes us lunch", "Friends"},
    {"Dahl", "Di", "Dahl & Co", "", "Work"},
};

} // namespace

class FilerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }
    void choosingAGroupFillsSortsAndShowsTheCard();
    void notesTypedAreWrittenWhenAnotherGroupOpens();
    void headerAndMenuSortAndKeepTheCard();
    void insertAndDeleteKeys();
    void menuKeysActInTheMemo();
    void helpCursorPutsTheRowBack();
    void groupDialog();
    void groupDialogFromAll();
    void notesColumnAllowance();
    void memoKeepsWhatTheStoreKeeps();
    void leavingMessageThreeIsNoAnswer();
    void searchShowsAndActsOnTheHitsOnly();
    void aFolderDroppedAsksAboutItsSubFolders();
    void changesOfOtherProcessesAreShown();
    void theNotesHeaderFollowsAResize();
    void aGroupRenamedElsewhereIsNotRenamedAgain();
    void addingToAllSaysTheGroupsLeftOut();
    void theMissingCardIsLookedForWhereTheLastOpenLooked();
};

void FilerTest::choosingAGroupFillsSortsAndShowsTheCard()
{
    FormFixture f;
    const QStringList paths = FileStore(f, {"Work", "Friends", "Empty"}, People);
    TOQCForm *w = StartFiler(f);
    QVERIFY(!Find<QToolButton>(w, "CardAddBtn")->isEnabled());
    QVERIFY(!Find<QMenu>(w, "Cards1")->menuAction()->isEnabled());

    ClickGroup(w, 1); // Work
    QCOMPARE(GridColumn(w, 0), (QStringList{"Berg", "Dahl", "Lindqvist"}));
    QCOMPARE(GridColumn(w, 3), (QStringList{"", "", "met at the fair"}));
    QCOMPARE(SelectedRow(w), 0);
    QCOMPARE(Parts(w).Card().CardFileName, paths[1]);
    QCOMPARE(Parts(w).Card().ObjectCount(), 1);
    QCOMPARE(oq::test::CardNamesOf(w).LName, QByteArray("Berg"));
    QVERIFY(f.Messages.empty());
    QVERIFY(Find<QToolButton>(w, "CardAddBtn")->isEnabled());
    QVERIFY(Find<QToolButton>(w, "CardRemoveBtn")->isEnabled());
    QVERIFY(Find<QMenu>(w, "Cards1")->menuAction()->isEnabled());

    // A row clicked: its card and its notes.
    ClickRow(w, 2);
    QCOMPARE(Parts(w).Card().CardFileName, paths[0]);
    QCOMPARE(Find<QPlainTextEdit>(w, "Notes")->toPlainText(), QStringLiteral("met at the fair"));
    QCOMPARE(Parts(w).Filer().NotesRow, 2);
    // The keys move the row as a click does.
    Find<QTableView>(w, "FilerGrid")->setFocus();
    QTest::keyClick(Find<QTableView>(w, "FilerGrid"), Qt::Key_Up);
    QCOMPARE(Parts(w).Card().CardFileName, paths[3]);

    ClickGroup(w, 2); // Friends
    QCOMPARE(GridColumn(w, 0), (QStringList{"Berg", "Castro"}));
    ClickGroup(w, 0); // All
    QCOMPARE(GridColumn(w, 0), (QStringList{"Berg", "Castro", "Dahl", "Lindqvist"}));

    // An empty group: one empty row, no card, an empty memo.
    ClickGroup(w, 3);
    QCOMPARE(GridColumn(w, 0), QStringList{QString()});
    QCOMPARE(Parts(w).Card().CardFileName, QString());
    QCOMPARE(Parts(w).Card().ObjectCount(), 0);
    QCOMPARE(Find<QPlainTextEdit>(w, "Notes")->toPlainText(), QString());
    ClickRow(w, 0);
    QVERIFY(f.Messages.empty());
}

void FilerTest::notesTypedAreWrittenWhenAnotherGroupOpens()
{
    FormFixture f;
    FileStore(f, {"Work", "Friends"}, People);
    TOQCForm *w = StartFiler(f);
    ClickGroup(w, 1);
    ClickRow(w, 1); // Dahl
    auto *notes = Find<QPlainTextEdit>(w, "Notes");
    QTest::mouseClick(notes->viewport(), Qt::LeftButton);
    QTest::keyClicks(notes, QStringLiteral("new office"));
    QTest::keyClick(notes, Qt::Key_Return); // no line break
    QCOMPARE(notes->toPlainText(), QStringLiteral("new office"));
    QCOMPARE(GridColumn(w, 3)[1], QStringLiteral("new office"));
    QVERIFY(Parts(w).Filer().FilerChanged);
    QCOMPARE(References(f)[3].Notes, QByteArray()); // not yet

    ClickGroup(w, 2);
    QVERIFY(!Parts(w).Filer().FilerChanged);
    QCOMPARE(References(f)[3].Notes, QByteArray("new office"));

    // Closing the program writes them too.
    ClickGroup(w, 1);
    ClickRow(w, 0);
    QTest::mouseClick(notes->viewport(), Qt::LeftButton);
    QTest::keyClicks(notes, QStringLiteral("moved"));
    w->close();
    QCOMPARE(References(f)[1].Notes, QByteArray("moved"));
}

void FilerTest::headerAndMenuSortAndKeepTheCard()
{
    FormFixture f;
    const QStringList paths = FileStore(f, {"Work"}, People);
    TOQCForm *w = StartFiler(f);
    ClickGroup(w, 0);
    ClickRow(w, 3); // Lindqvist
    QCOMPARE(Parts(w).Card().CardFileName, paths[0]);
    const QByteArray storeBefore = oq::test::ReadAll(f.Path(QStringLiteral("OQCFiler.ini")));

    auto *head = Find<QHeaderView>(w, "FilerHead");
    QTest::mouseClick(head->viewport(), Qt::LeftButton, {}, QPoint(head->sectionPosition(1) + 10, head->height() / 2));
    QCOMPARE(GridColumn(w, 1), (QStringList{"Ann", "Bo", "Cy", "Di"}));
    QCOMPARE(SelectedRow(w), 0);
    QCOMPARE(Parts(w).Card().CardFileName, paths[0]);
    QCOMPARE(Find<QPlainTextEdit>(w, "Notes")->toPlainText(), QStringLiteral("met at the fair"));
    QTest::mouseClick(head->viewport(), Qt::LeftButton, {}, QPoint(head->sectionPosition(1) + 10, head->height() / 2));
    QCOMPARE(GridColumn(w, 1), (QStringList{"Di", "Cy", "Bo", "Ann"}));
    QCOMPARE(SelectedRow(w), 3);

    // The menu's items: Affiliation, with the empty one last.
    Find<QAction>(w, "Affiliation1")->trigger();
    QCOMPARE(GridColumn(w, 2), (QStringList{"Acme", "Dahl & Co", "Wide Widgets", ""}));
    QTest::keyClick(w, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(GridColumn(w, 0), (QStringList{"Berg", "Castro", "Dahl", "Lindqvist"}));
    QCOMPARE(Parts(w).Card().CardFileName, paths[0]);
    QCOMPARE(oq::test::ReadAll(f.Path(QStringLiteral("OQCFiler.ini"))), storeBefore);
    QVERIFY(!Parts(w).Filer().FilerChanged);
}

void FilerTest::insertAndDeleteKeys()
{
    FormFixture f;
    FileStore(f, {"Work", "Friends"}, People);
    const QString extra = MakeCard(f, QStringLiteral("eva.oqc"), {"Ek", "Eva", "Eks", "", ""});
    TOQCForm *w = StartFiler(f);
    ClickGroup(w, 1);
    auto *grid = Find<QTableView>(w, "FilerGrid");
    grid->setFocus();

    // Insert: the row's card is current, so the dialog asks which card.
    f.FileAnswers = {extra};
    QTest::keyClick(grid, Qt::Key_Insert);
    QCOMPARE(int(f.FileDialogs.size()), 1);
    QCOMPARE(f.FileDialogs[0].Title, QStringLiteral("Add an OQCard to this Group"));
    QCOMPARE(f.FileDialogs[0].Folder, Parts(w).PreferenceValues().CardDir);
    QCOMPARE(f.FileDialogs[0].FileName, QString()); // the dialog takes several files, none preset
    QCOMPARE(f.FileDialogs[0].Filter, QStringLiteral("OQCard files (*.oqc)"));
    QCOMPARE(GridColumn(w, 0), (QStringList{"Berg", "Dahl", "Ek", "Lindqvist"}));
    QCOMPARE(SelectedRow(w), 2);
    QCOMPARE(References(f).back().Group, QByteArray("Work"));

    // Delete: message 4 about the current row; Yes removes it from the group.
    f.Answers = {mrYes};
    QTest::keyClick(grid, Qt::Key_Delete);
    QCOMPARE(f.Messages.back().Number, 4);
    QCOMPARE(f.Messages.back().Text, QByteArray("Remove OQCard, {Eva Ek, Eks}, reference from the OQCard Filer?"));
    QCOMPARE(GridColumn(w, 0), (QStringList{"Berg", "Dahl", "Lindqvist"}));
    QCOMPARE(SelectedRow(w), 0);
    QCOMPARE(int(References(f).size()), 4);

    // In Builder mode the keys are the builder's, the Cards menu's too.
    Parts(w).SetMode(ModeBuilder);
    const size_t asked = f.Messages.size();
    QTest::keyClick(w, Qt::Key_Insert);
    QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(f.FileDialogs.size(), size_t(1));
    QCOMPARE(f.Messages.size(), asked);
    QCOMPARE(Parts(w).Filer().SortColumn, 0);
}

void FilerTest::menuKeysActInTheMemo()
{
    FormFixture f;
    FileStore(f, {"Work"}, People);
    TOQCForm *w = StartFiler(f);
    ClickGroup(w, 1);
    ClickRow(w, 2); // Lindqvist, with notes
    auto *notes = Find<QPlainTextEdit>(w, "Notes");
    QTest::mouseClick(notes->viewport(), Qt::LeftButton);
    QVERIFY(notes->hasFocus());
    notes->moveCursor(QTextCursor::Start);
    // Delete is the memo's: it deletes a character.
    QTest::keyClick(notes, Qt::Key_Delete);
    QCOMPARE(notes->toPlainText(), QStringLiteral("et at the fair"));
    QVERIFY(f.Messages.empty());
    // Ctrl+A is the menu's: it sorts by affiliation instead of selecting the memo's text.
    QTest::keyClick(notes, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(GridColumn(w, 2), (QStringList{"Acme", "Dahl & Co", "Wide Widgets"}));
    QVERIFY(!notes->textCursor().hasSelection());
    // Ctrl+Delete is Remove, not the memo's delete-a-word.
    f.Answers = {mrNo};
    QTest::keyClick(notes, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(f.Messages.back().Number, 4);
}

void FilerTest::helpCursorPutsTheRowBack()
{
    FormFixture f;
    const QStringList paths = FileStore(f, {"Work"}, People);
    TOQCForm *w = StartFiler(f);
    ClickGroup(w, 1);
    ClickRow(w, 1);
    QCOMPARE(Parts(w).Card().CardFileName, paths[3]);
    Find<QToolButton>(w, "HelpCursorBtn2")->click();
    QVERIFY(Parts(w).HelpCursorOn());
    ClickRow(w, 2);
    QCOMPARE(f.Messages.back().Number, 9); // the help topic: no help file here
    QCOMPARE(SelectedRow(w), 1);
    QCOMPARE(Parts(w).Card().CardFileName, paths[3]);
    QVERIFY(!Parts(w).HelpCursorOn());

    // The group list too goes back to the open group.
    Find<QToolButton>(w, "HelpCursorBtn2")->click();
    ClickGroup(w, 0);
    QCOMPARE(ChosenGroup(w), 1);
    QCOMPARE(GridColumn(w, 0), (QStringList{"Berg", "Dahl", "Lindqvist"}));
}

void FilerTest::groupDialog()
{
    FormFixture f;
    FileStore(f, {"Work", "Friends", "Family"}, People);
    TOQCForm *w = StartFiler(f);
    ClickGroup(w, 1); // Work
    ClickRow(w, 1);
    auto *notes = Find<QPlainTextEdit>(w, "Notes");
    QTest::mouseClick(notes->viewport(), Qt::LeftButton);
    QTest::keyClicks(notes, QStringLiteral("x"));

    std::deque<std::optional<QString>> typed{QStringLiteral("  Club   "), QStringLiteral("Office")};
    QStringList seen;
    f.DialogScript.push_back([&](QDialog &dialog) {
        auto &g = static_cast<TGroupForm &>(dialog);
        [&] {
            QCOMPARE(g.windowTitle(), QStringLiteral("OQCard Filer Groups"));
            QCOMPARE(g.UpBtn->text(), QStringLiteral("Move &Up    "));
            // The pending notes were written before the dialog opened.
            QCOMPARE(References(f)[3].Notes, QByteArray("x"));
            QCOMPARE(g.ListBox1->count(), 3);
            QCOMPARE(g.ListBox1->currentRow(), 0); // Work
        }();
        g.Ask.Input = [&](const QString &, const QString &, const QString &) {
            auto t = typed.front();
            typed.pop_front();
            return t;
        };
        g.AddBtn->click();    // "  Club": trimmed
        g.ModifyBtn->click(); // Work -> Office, in the store at once
        [&] { QCOMPARE(References(f)[0].Group, QByteArray("Office")); }();
        g.ListBox1->setCurrentRow(2, QItemSelectionModel::ClearAndSelect); // Family: nobody's
        f.Answers.push_back(mrYes);
        g.RemoveBtn->click();
        g.SortBtn->click();
        for (int i = 0; i < g.ListBox1->count(); ++i)
            seen.append(g.ListBox1->item(i)->text());
        g.ListBox1->setCurrentRow(2, QItemSelectionModel::ClearAndSelect); // Office
        g.UpBtn->click();
        return int(mrCancel); // the close box: no cancel, the names stay
    });
    Find<QAction>(w, "Modify1")->trigger();
    QCOMPARE(seen, (QStringList{"Club", "Friends", "Office"}));
    QCOMPARE(GroupList(w), (QStringList{"All", "Club", "Office", "Friends"}));
    QCOMPARE(ChosenGroup(w), 2); // Office, current in the dialog
    QString error;
    QCOMPARE(LoadGroupNames(f.Path(QString()), &error), (QList<QByteArray>{"Club", "Office", "Friends"}));
    QCOMPARE(GridColumn(w, 0), (QStringList{"Berg", "Dahl", "Lindqvist"}));
    QCOMPARE(Parts(w).Filer().SortColumn, 0);
}

void FilerTest::groupDialogFromAll()
{
    FormFixture f;
    FileStore(f, {"Work", "Friends", "Family"}, People);
    TOQCForm *w = StartFiler(f);
    ClickGroup(w, 0); // All
    f.DialogScript.push_back([&](QDialog &dialog) {
        auto &g = static_cast<TGroupForm &>(dialog);
        [&] { QCOMPARE(g.ListBox1->selectedItems().size(), 3); }();
        f.Answers.push_back(mrYes);
        g.RemoveBtn->click(); // all three selected: the first stays
        [&] {
            QCOMPARE(g.ListBox1->count(), 1);
            QVERIFY(!g.RemoveBtn->isEnabled());
        }();
        g.CloseBtn->click();
        return int(mrOk);
    });
    Find<QAction>(w, "Modify1")->trigger();
    // Castro was only in Friends: gone from the filer.
    std::vector<QByteArray> files;
    for (const CardReference &ref : References(f))
        files.push_back(ref.LName);
    QCOMPARE(files, (std::vector<QByteArray>{"Lindqvist", "Berg", "Dahl"}));
    QCOMPARE(GroupList(w).size(), 2);
    QCOMPARE(ChosenGroup(w), 1);
    QCOMPARE(GridColumn(w, 0), (QStringList{"Berg", "Dahl", "Lindqvist"}));
}

// The memo edits a note only while a card's row is shown, and holds no more than the store keeps;
// a note with quotes or blanks at its ends reads back as typed.
void FilerTest::memoKeepsWhatTheStoreKeeps()
{
    FormFixture f;
    FileStore(f, {"Work", "Empty"}, People);
    TOQCForm *w = StartFiler(f);
    auto *notes = Find<QPlainTextEdit>(w, "Notes");
    QVERIFY(notes->isReadOnly()); // no group yet
    ClickGroup(w, 2);             // Empty
    QVERIFY(notes->isReadOnly());
    QTest::mouseClick(notes->viewport(), Qt::LeftButton);
    QTest::keyClicks(notes, QStringLiteral("lost"));
    QCOMPARE(notes->toPlainText(), QString());

    ClickGroup(w, 1); // Work: Berg first
    QVERIFY(!notes->isReadOnly());
    QTest::mouseClick(notes->viewport(), Qt::LeftButton);
    notes->selectAll();
    notes->insertPlainText(QString(300, QLatin1Char('n')));
    QCOMPARE(notes->toPlainText().size(), 255);
    QCOMPARE(GridColumn(w, 3)[0].size(), 255);
    QTest::keyClicks(notes, QStringLiteral("x"));
    QCOMPARE(notes->toPlainText(), QString(255, QLatin1Char('n')));

    ClickRow(w, 1); // Dahl
    QTest::mouseClick(notes->viewport(), Qt::LeftButton);
    QTest::keyClicks(notes, QStringLiteral("\"VIP\" "));
    ClickGroup(w, 0);
    QCOMPARE(References(f)[1].Notes, QByteArray(255, 'n'));
    QCOMPARE(References(f)[3].Notes, QByteArray("\"VIP\" "));
}

void FilerTest::notesColumnAllowance()
{
    FormFixture f;
    std::vector<Person> many;
    std::vector<std::string> names;
    for (int i = 0; i < 30; ++i)
        names.push_back("Name" + std::to_string(100 + i));
    for (const std::string &n : names)
        many.push_back({n.c_str(), "First", "Affil", "", "Work"});
    FileStore(f, {"Work", "Empty"}, many);
    TOQCForm *w = StartFiler(f);
    auto *grid = Find<QTableView>(w, "FilerGrid");
    auto *head = Find<QHeaderView>(w, "FilerHead");
    // Tall enough for 20 whole rows and a part of the next.
    w->resize(w->width(), w->height() + (20 * 17 + 8) - grid->viewport()->height());
    QApplication::processEvents();
    ClickGroup(w, 1);
    QCOMPARE(grid->viewport()->height() / 17, 20);
    const int rest = grid->width() - grid->columnWidth(0) - grid->columnWidth(1) - grid->columnWidth(2);
    QCOMPARE(grid->columnWidth(3), rest - 22);
    QCOMPARE(head->sectionSize(3), grid->columnWidth(3) + 22);

    // All rows visible: no allowance.
    ClickGroup(w, 2);
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(grid->columnWidth(3), rest);
    QCOMPARE(head->sectionSize(3), rest);

    // A header section dragged: the grid's column follows, one pixel narrower.
    head->resizeSection(0, 201);
    QCOMPARE(grid->columnWidth(0), 200);
    QCOMPARE(grid->columnWidth(3), grid->width() - 200 - 300);
}

// Typing a search chooses the first hit and shows its card; the card shown before, no longer in
// the grid, is not what Delete asks about; Down goes on into the grid; the hits are counted.
void FilerTest::searchShowsAndActsOnTheHitsOnly()
{
    FormFixture f;
    const QStringList paths = FileStore(f, {"Work"}, People);
    TOQCForm *w = StartFiler(f);
    ClickGroup(w, 1); // Berg, Dahl, Lindqvist
    QCOMPARE(Parts(w).Card().CardFileName, paths[1]);
    auto *search = Find<QLineEdit>(w, "FilerSearch");
    auto *hits = Find<QLabel>(w, "FilerHits");
    auto *grid = Find<QTableView>(w, "FilerGrid");
    QVERIFY(!hits->isVisible());

    QTest::keyClick(w, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClicks(search, QStringLiteral("fair")); // Lindqvist's notes
    QCOMPARE(SelectedRow(w), 2);
    QCOMPARE(Parts(w).Card().CardFileName, paths[0]);
    QVERIFY(w->windowTitle().contains(QStringLiteral("Lindqvist")));
    QCOMPARE(Find<QPlainTextEdit>(w, "Notes")->toPlainText(), QStringLiteral("met at the fair"));
    QVERIFY(hits->isVisible());
    QCOMPARE(hits->text(), QStringLiteral("1 of 3"));

    // Down: into the grid, the hit still chosen; Delete asks about it.
    QTest::keyClick(search, Qt::Key_Down);
    QVERIFY(grid->hasFocus());
    QCOMPARE(SelectedRow(w), 2);
    f.Answers = {mrNo};
    QTest::keyClick(grid, Qt::Key_Delete);
    QCOMPARE(f.Messages.back().Text,
             QByteArray("Remove OQCard, {Ann Lindqvist, Acme}, reference from the OQCard Filer?"));

    // Nothing found: no card shown, nothing for Delete to ask about.
    search->setFocus();
    search->selectAll();
    QTest::keyClicks(search, QStringLiteral("nobody"));
    QCOMPARE(hits->text(), QStringLiteral("0 of 3"));
    QCOMPARE(SelectedRow(w), -1);
    QCOMPARE(Parts(w).Card().CardFileName, QString());
    const size_t asked = f.Messages.size();
    QTest::keyClick(search, Qt::Key_Delete, Qt::ControlModifier);
    QTest::keyClick(search, Qt::Key_Down);
    QVERIFY(search->hasFocus());
    QCOMPARE(f.Messages.size(), asked);
    QCOMPARE(int(References(f).size()), 4);

    QTest::keyClick(search, Qt::Key_Escape);
    QVERIFY(!hits->isVisible());
    QCOMPARE(GridColumn(w, 0), (QStringList{"Berg", "Dahl", "Lindqvist"}));
    QCOMPARE(SelectedRow(w), 2);
    QCOMPARE(Parts(w).Card().CardFileName, paths[0]);
}

// Files dropped on the grid, as the window receives them.
void DropOnGrid(TOQCForm *w, const QStringList &files)
{
    QList<QUrl> urls;
    for (const QString &file : files)
        urls << QUrl::fromLocalFile(file);
    QMimeData mime;
    mime.setUrls(urls);
    auto *grid = Find<QTableView>(w, "FilerGrid");
    const QPoint at = grid->mapTo(w, grid->rect().center());
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &drop);
}

// A folder dropped is added as Add Folder adds it: with sub-folders the user says whether their
// cards come too; leaving the question adds nothing.
void FilerTest::aFolderDroppedAsksAboutItsSubFolders()
{
    FormFixture f;
    FileStore(f, {"Work"}, People);
    for (const char *folder : {"Drop/Sub", "Flat"})
        QVERIFY(QDir().mkpath(f.Path(QLatin1String(folder))));
    MakeCard(f, QStringLiteral("../Drop/top.oqc"), {"Top", "Tia", "", "", ""});
    MakeCard(f, QStringLiteral("../Drop/Sub/deep.oqc"), {"Deep", "Dan", "", "", ""});
    MakeCard(f, QStringLiteral("../Flat/flat.oqc"), {"Flat", "Fay", "", "", ""});
    TOQCForm *w = StartFiler(f);
    ClickGroup(w, 1);
    const QString folder = f.Path(QStringLiteral("Drop"));

    f.AskAnswers = {-1}; // the question left
    DropOnGrid(w, {folder});
    QCOMPARE(int(f.Asked.size()), 1);
    QCOMPARE(f.Asked[0].Text, QStringLiteral("Add the cards of the sub-folders too?"));
    QCOMPARE(f.Asked[0].Buttons,
             (QStringList{QStringLiteral("&This Folder Only"), QStringLiteral("&With Sub-folders")}));
    QCOMPARE(GridColumn(w, 0), (QStringList{"Berg", "Dahl", "Lindqvist"}));

    f.AskAnswers = {0};
    DropOnGrid(w, {folder});
    QCOMPARE(GridColumn(w, 0), (QStringList{"Berg", "Dahl", "Lindqvist", "Top"}));
    f.AskAnswers = {1};
    DropOnGrid(w, {folder});
    QCOMPARE(GridColumn(w, 0), (QStringList{"Berg", "Dahl", "Deep", "Lindqvist", "Top"}));

    // A folder without sub-folders asks nothing.
    DropOnGrid(w, {f.Path(QStringLiteral("Flat"))});
    QCOMPARE(int(f.Asked.size()), 3);
    QCOMPARE(GridColumn(w, 0).size(), 6);
}

// Another process adds a group and a card to the group shown: the lists show them without a
// click, the chosen group and row stay chosen, the card stays on show.
void FilerTest::changesOfOtherProcessesAreShown()
{
    FormFixture f;
    const QStringList paths = FileStore(f, {"Work", "Friends"}, People);
    const QString eva = MakeCard(f, QStringLiteral("eva.oqc"), {"Ek", "Eva", "Eks", "", ""});
    TOQCForm *w = StartFiler(f);
    ClickGroup(w, 1); // Work: Berg, Dahl, Lindqvist
    ClickRow(w, 1);   // Dahl
    QCOMPARE(Parts(w).Card().CardFileName, paths[3]);

    QVERIFY(UseStore(f.Path(QString()), [&](FilerStore &store) {
                store.WriteGroupNames({"Work", "Friends", "Club"});
                const int k = store.AppendCardReference({"Eva", "Ek", "Eks"}, PathToStore(eva));
                store.SetGroupList(k, "Work");
            }).ok);
    QTRY_COMPARE(GroupList(w), (QStringList{"All", "Work", "Friends", "Club"}));
    QTRY_COMPARE(GridColumn(w, 0), (QStringList{"Berg", "Dahl", "Ek", "Lindqvist"}));
    QCOMPARE(ChosenGroup(w), 1);
    QCOMPARE(SelectedRow(w), 1);
    QCOMPARE(Parts(w).Card().CardFileName, paths[3]);
    QVERIFY(f.Messages.empty());

    // Again after the store was replaced once more (a watch on the file alone would be gone).
    QVERIFY(WriteGroupNames(f.Path(QString()), {"Work", "Friends", "Club", "Team"}).ok);
    QTRY_COMPARE(GroupList(w), (QStringList{"All", "Work", "Friends", "Club", "Team"}));
}

// A wider or narrower window: the header spans the grid, its notes section as wide as the
// column below it and reaching the header's right end.
void FilerTest::theNotesHeaderFollowsAResize()
{
    FormFixture f;
    FileStore(f, {"Work"}, People);
    TOQCForm *w = StartFiler(f);
    ClickGroup(w, 1);
    auto *grid = Find<QTableView>(w, "FilerGrid");
    auto *head = Find<QHeaderView>(w, "FilerHead");
    for (const int width : {w->width() + 300, w->width() + 40, w->width()}) {
        w->resize(width, w->height());
        QApplication::processEvents();
        QCOMPARE(head->width(), grid->width());
        QVERIFY(head->sectionViewportPosition(3) + head->sectionSize(3) >= head->width());
        QCOMPARE(head->sectionSize(3), grid->columnWidth(3));
    }
}

// The tool renames "Group 2" to "Tool2" while the group dialog is open; renaming "Group 2" in the
// dialog is then refused with a message, and no empty "Win2" is left beside "Tool2".
void FilerTest::aGroupRenamedElsewhereIsNotRenamedAgain()
{
    FormFixture f;
    FileStore(f, {"Group 1", "Group 2"}, {{"Lindqvist", "Ann", "Acme", "", "Group 2"}});
    TOQCForm *w = StartFiler(f);
    ClickGroup(w, 2);
    f.DialogScript.push_back([&](QDialog &dialog) {
        auto &g = static_cast<TGroupForm &>(dialog);
        [&] {
            QVERIFY(RenameGroupInCards(f.Path(QString()), "Group 2", "Tool2").ok);
            QVERIFY(WriteGroupNames(f.Path(QString()), {"Group 1", "Tool2"}).ok);
        }();
        g.Ask.Input = [](const QString &, const QString &, const QString &) {
            return std::optional<QString>(QStringLiteral("Win2"));
        };
        g.ListBox1->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
        g.ModifyBtn->click();
        [&] {
            QCOMPARE(g.ListBox1->item(1)->text(), QStringLiteral("Group 2"));
            QVERIFY(!f.Messages.empty());
            QVERIFY(f.Messages.back().Text.startsWith("The group \"Group 2\" is no longer in the filer"));
        }();
        g.CloseBtn->click();
        return int(mrOk);
    });
    Find<QAction>(w, "Modify1")->trigger();
    QCOMPARE(LoadGroupNames(f.Path(QString())), (QList<QByteArray>{"Group 1", "Tool2"}));
    QCOMPARE(GroupList(w), (QStringList{"All", "Group 1", "Tool2"}));
    QCOMPARE(References(f)[0].Group, QByteArray("Tool2"));
}

// A card added to "All" with more groups than its list holds: the window says which groups it
// is not in.
void FilerTest::addingToAllSaysTheGroupsLeftOut()
{
    FormFixture f;
    QList<QByteArray> twenty;
    for (int i = 1; i <= 20; ++i)
        twenty.append(QByteArray("Regional Office ") + QByteArray::number(1000 + i) + '.');
    FileStore(f, twenty, {});
    const QString extra = MakeCard(f, QStringLiteral("eva.oqc"), {"Ek", "Eva", "Eks", "", ""});
    TOQCForm *w = StartFiler(f);
    ClickGroup(w, 0);
    f.FileAnswers = {extra};
    Find<QAction>(w, "Add1")->trigger();
    QCOMPARE(GridColumn(w, 0), QStringList{"Ek"});
    QCOMPARE(int(f.Asked.size()), 1);
    QCOMPARE(f.Asked[0].Text,
             QStringLiteral("The card could not join every group: a card's list of groups holds at "
                            "most 255 characters."));
    QVERIFY(f.Asked[0].Detail.contains(QStringLiteral("eva.oqc: not in Regional Office 1012.")));
    QVERIFY(f.Asked[0].Detail.endsWith(QStringLiteral("Regional Office 1020.")));
}

QTEST_MAIN(FilerTest)
// The real box: Esc and the close box leave message 3 unanswered (Cancel), where they would
// answer No to an ordinary Yes/No question; the detail line is shown under the text.
void FilerTest::theMissingCardIsLookedForWhereTheLastOpenLooked()
{
    FormFixture f;
    const QStringList paths = FileStore(f, {"Work"}, People);
    TOQCForm *w = StartFiler(f);
    ClickGroup(w, 1);
    QCOMPARE(Parts(w).Card().CardFileName, paths[1]);
    // Add on the row's own card asks for a file: the card directory, the filer's filter.
    QTest::mouseClick(Find<QToolButton>(w, "CardAddBtn"), Qt::LeftButton);
    QCOMPARE(f.FileDialogs.size(), size_t(1));
    const QString cardDir = Parts(w).PreferenceValues().CardDir;
    QCOMPARE(f.FileDialogs[0].Folder, cardDir);

    // The card of the first row goes; looking for it starts where the open dialog last was, with
    // its filter, at the missing file's name.
    QVERIFY(QFile::remove(paths[1]));
    f.Messages.clear();
    f.Answers = {mrYes, mrCancel};
    ClickGroup(w, 1);
    QCOMPARE(f.Messages.size(), size_t(2));
    QCOMPARE(f.Messages[0].Number, 3);
    QCOMPARE(f.FileDialogs.size(), size_t(2));
    QCOMPARE(f.FileDialogs[1].Title, QStringLiteral("Find the Missing OQCard"));
    QCOMPARE(f.FileDialogs[1].Folder, cardDir);
    QCOMPARE(f.FileDialogs[1].FileName, paths[1]);
    QCOMPARE(f.FileDialogs[1].Filter, QStringLiteral("OQCard files (*.oqc)"));
}

void FilerTest::leavingMessageThreeIsNoAnswer()
{
    ResetPlatform();
    struct Case {
        bool dismissCancels;
        bool closeBox;
        int answer;
    };
    for (const Case c : {Case{true, false, mrCancel}, Case{true, true, mrCancel}, Case{false, false, mrNo}}) {
        auto message = *ComposeAppMessage(3, "Bo Berg, Wide Widgets");
        message.Detail = QStringLiteral("/c/bo.oqc");
        message.DismissCancels = c.dismissCancels;
        QString shownDetail;
        bool cancelVisible = true;
        QTimer::singleShot(200, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            shownDetail = box->informativeText();
            cancelVisible = box->button(QMessageBox::Cancel) && box->button(QMessageBox::Cancel)->isVisible();
            if (c.closeBox)
                box->close();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        QTimer::singleShot(5000, [] {
            if (QWidget *left = QApplication::activeModalWidget())
                left->close(); // a mistake fails instead of hanging
        });
        QCOMPARE(ThePlatform().MessageBox(nullptr, message), c.answer);
        QCOMPARE(shownDetail, QStringLiteral("/c/bo.oqc"));
        QVERIFY(!cancelVisible); // still only Yes and No to see
    }
}

#include "test_Filer.moc"
