// The file commands of the card document without a window: every branch of New, Open and the
// template route, Save, Save As, the filing information, the load and the password, with the
// questions answered by script and recorded in order.
#include "builder/CardDocument.h"
#include "card/TextMetrics.h"
#include "platform/MessageBox.h"
#include "../support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <string>

using namespace oq;
using oq::test::ReadAll;
using oq::test::WriteAll;

namespace {

// Builds the bytes of a card file in memory: one text object on the card panel plus the filing
// names. The last argument of WriteCard is the count that CardsViewed answers elsewhere, 0 here; a
// file saved by the document carries 7 instead, so the two differ even for the same card.
QByteArray CardBytes(const QByteArray &caption, const CardNames &names, const QByteArray &password = {})
{
    CardModel card;
    card.Measure = MeasureCaption;
    card.CardPassword = password;
    card.CreateLabel(10, 10, PanelId::Card, caption, FontSpec{});
    return WriteCard(card, names, 0);
}

// A record that cannot be read: a text object's record cut short.
QByteArray BrokenCard()
{
    // Only the last 10 bytes go, so the start of the file still passes as a card and the reader
    // fails later, inside a record. That is what makes a load end in RecordError rather than the
    // NotACard that plain junk gets.
    QByteArray bytes = CardBytes("x", CardNames{"A", "B", "C"});
    return bytes.left(bytes.size() - 10);
}

// The document in a folder of its own, every question answered from a queue and written to Log
// ("message 1", "info Ann|Smith|Acme|", "open TITLE|FOLDER|NAME|FILTER", "save ...", "password",
// "error ...", "mode", "builder", "viewed").
struct Script {
    // Every path in a test lies below this folder, which is removed with the Script. The lambdas
    // in Doc.Ask capture this, so a Script has to stay where it was constructed.
    QTemporaryDir Dir;
    CardDocument Doc;
    std::vector<std::string> Log;
    // The queues are consumed from the front, one entry per question. A queue that has run dry
    // answers as if the user had cancelled, so a test only lists the answers that matter, and an
    // unexpected question shows up in Log.
    std::deque<int> Answers;
    // An entry of nullopt is a cancelled dialog, the same as an empty queue; writing it out makes
    // the cancellation visible in a test.
    std::deque<std::optional<CardInfoValues>> Infos;
    std::deque<QString> Files;
    std::deque<std::optional<QString>> Passwords;
    // The names UserNames hands out to fill blanks in a card's names. KeepUserNames overwrites
    // them, so a test can read here what the document passed back.
    CardNames User{"Una", "User", "Home Co"};
    // Kept apart from Log because the lines hold full paths in the temporary folder, which change
    // from run to run, while Log is compared exactly. Entry n belongs to the nth message.
    std::vector<QString> Details; // the detail lines of the messages

    Script()
    {
        for (const char *folder : {"Work", "Template", "Cards"})
            QDir(Dir.path()).mkpath(QString::fromLatin1(folder));
        Doc.Session() = EditSession(40, MeasureCaption);
        Doc.Settings.WorkDir = Path("Work");
        Doc.Settings.TempDir = Path("Template");
        Doc.Settings.CardDir = Path("Cards");
        CardDocumentAsk &ask = Doc.Ask;
        // The answer falls back to mrCancel, so a message a test did not foresee stops the command
        // rather than letting it go on to drop or overwrite the card.
        ask.Message = [this](int number, const QString &detail) {
            Log.push_back("message " + std::to_string(number));
            Details.push_back(detail);
            return Take(Answers, int(mrCancel));
        };
        ask.Error = [this](const QString &text) { Log.push_back("error " + text.toStdString()); };
        ask.FilingInformation = [this](const CardInfoValues &shown) {
            // The password stands after the last bar, so a card without one leaves a trailing bar,
            // as in "info Old|Name|Co|".
            Log.push_back("info " +
                          (shown.FName + '|' + shown.LName + '|' + shown.Affil + '|' + shown.Password).toStdString());
            return Take(Infos, std::optional<CardInfoValues>());
        };
        // Makes the handler for either file dialog. The inner lambda takes kind by value because
        // the handler outlives this constructor; the pointer stays valid since it points to a
        // string literal.
        const auto file = [this](const char *kind) {
            return [this, kind](const FileQuestion &q) {
                // Only the folder goes through Short. The file name is logged as the document gave
                // it, and the filter brings a bar of its own, which is why the expected dialog
                // strings have four bars.
                Log.push_back(std::string(kind) + ' ' +
                              (q.Title + '|' + Short(q.Folder) + '|' + q.FileName + '|' + q.Filter).toStdString());
                return Take(Files, QString());
            };
        };
        ask.OpenFile = file("open");
        ask.SaveFile = file("save");
        ask.Password = [this] {
            Log.push_back("password");
            return Take(Passwords, std::optional<QString>());
        };
        ask.UserNames = [this] { return User; };
        ask.KeepUserNames = [this](const CardNames &names) { User = names; };
        // A fixed count that ends up in each file the document writes; the Saves test passes the
        // same 7 to WriteCard to get the bytes it expects. Change both together.
        ask.CardsViewed = [] { return 7; };
        // This callback and the next two only record that they were called, which lets a test
        // check their place among the questions.
        ask.Viewed = [this] { Log.push_back("viewed"); };
        ask.ApplyMode = [this] { Log.push_back("mode"); };
        ask.ShowBuilder = [this] { Log.push_back("builder"); };
    }

    // Takes the next scripted answer, or `otherwise` once the queue is empty: with Answers {mrNo},
    // the first message gets mrNo and the second mrCancel. T is deduced from both arguments and
    // has to agree, hence the int(mrCancel) and the spelled-out empty optionals at the calls.
    template<class T>
    static T Take(std::deque<T> &queue, T otherwise)
    {
        if (queue.empty())
            return otherwise;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
    QString Path(const char *name) const { return Dir.filePath(QString::fromLatin1(name)); }
    // A path below the folder as the log shows it.
    QString Short(const QString &path) const
    {
        // The temporary folder's part of the path becomes "~", so "<folder>/Work/old.oqc" is
        // compared as "~/Work/old.oqc". Other paths pass unchanged, and an empty one stays empty,
        // which the test of ClearCard relies on.
        return path.startsWith(Dir.path()) ? QStringLiteral("~") + path.mid(Dir.path().size()) : path;
    }
    std::string FileName() const { return Short(Doc.Card().CardFileName).toStdString(); }
    // A current card with one text object, its file (when `saved`), names and a change.
    void Current(bool saved, bool modified)
    {
        Doc.Session().CreateLabel(1, 1, PanelId::Card, "Old", FontSpec{});
        // The card gets its file name even when nothing is written to disk, so `saved` decides
        // only whether the file exists.
        Doc.Session().EditCard().CardFileName = Path("Work/old.oqc");
        if (saved)
            WriteAll(Path("Work/old.oqc"), CardBytes("Old", CardNames{"Old", "Name", "Co"}));
        // The same names as in the file written above, so the current card and its file agree
        // until a test changes one of them.
        Doc.SetNames(CardNames{"Old", "Name", "Co"});
        // Comes last so that the flag ends up as asked, whatever the steps above did to it.
        Doc.Session().Modified(modified, Undoable::Nothing);
    }
    void Put(const char *name, const QByteArray &bytes) { WriteAll(Path(name), bytes); }
};

// Whole log entries, compared character for character: the kind, title, start folder, the pattern
// offered as file name, then the filter. WorkDialog and CardsDialog differ in the folder alone.
const std::string TemplateDialog = "open Open an OQCard Template|~/Template|*.oqt|OQCard Templates (*.oqt)|*.oqt";
const std::string WorkDialog = "open Open an OQCard|~/Work|*.oqc|OQCard files (*.oqc)|*.oqc";
const std::string CardsDialog = "open Open an OQCard|~/Cards|*.oqc|OQCard files (*.oqc)|*.oqc";

// ---- New, Open and the template route ----------------------------------------------------------

struct RouteCase {
    // Also becomes the last part of the test's name, so it has to be unique in the table and hold
    // only letters, digits and underscores, as GoogleTest demands.
    const char *name;
    bool modified;
    // Left empty where the card is unmodified, since message 1 is not expected there.
    std::deque<int> answers; // to message 1
    bool offerTemplates;
    std::function<void(CardDocument &, Script &)> command;
    // Tested by its first character, so it must not be null. With "" nothing is queued and the
    // dialog gets an empty path, which stands for cancelled. A name may also be given in a row
    // whose dialog must not appear: the log then shows that it was never asked for.
    const char *chosen; // the file the dialog answers: "" cancelled, else a name below the folder
    std::vector<std::string> log;
    // What the card is afterwards: its first caption (or "-" for none), its file, modified or not,
    // and its first filing name.
    std::string caption, file;
    bool modifiedAfter;
    std::string firstName;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of RouteCase.
// Without it a failure would print the row as raw bytes.
void PrintTo(const RouteCase &c, std::ostream *os)
{
    *os << c.name;
}

class Routes : public testing::TestWithParam<RouteCase> {};

// Each row starts from the same saved card "Old" and the same five files, runs one command, then
// compares the log and the state of the card. As the whole log is compared, an extra, missing or
// misplaced question fails the row.
TEST_P(Routes, AskAndLeaveTheCardAsTheyShould)
{
    const RouteCase &c = GetParam();
    Script s;
    s.Current(true, c.modified);
    s.Doc.Settings.OfferTemplates = c.offerTemplates;
    s.Answers = c.answers;
    // Every file has its own caption and first name, so the caption and name found afterwards tell
    // which file was loaded. This template's "T" must not turn up as the first name, as the
    // template routes expect an empty one.
    s.Put("Template/plain.oqt", CardBytes("Your Name", CardNames{"T", "Emplate", "Co"}));
    s.Put("Template/junk.oqt", "not a card");
    s.Put("Template/broken.oqt", BrokenCard());
    s.Put("Work/ann.oqc", CardBytes("Ann", CardNames{"Ann", "Smith", "Acme"}));
    s.Put("Cards/bob.oqc", CardBytes("Bob", CardNames{"Bob", "Berg", "Bergs"}));
    if (*c.chosen)
        s.Files.push_back(s.Path(c.chosen));
    c.command(s.Doc, s);
    EXPECT_EQ(s.Log, c.log);
    const CardModel &card = s.Doc.Card();
    // Looks for the first object that lies on the card panel. Object indices start at BaseIndex,
    // not at 0, and the loop stops at the first match because shown is then no longer negative.
    int shown = -1;
    for (int i = 0; i < card.ObjectCount() && shown < 0; ++i)
        if (card.Object(card.BaseIndex() + i).Parent == PanelId::Card)
            shown = card.BaseIndex() + i;
    // "-" stands for a card with no object on it, which no caption in these files could be
    // mistaken for.
    EXPECT_EQ(shown < 0 ? std::string("-") : card.Object(shown).Caption.toStdString(), c.caption);
    EXPECT_EQ(s.FileName(), c.file);
    EXPECT_EQ(s.Doc.Session().IsModified(), c.modifiedAfter);
    EXPECT_EQ(s.Doc.Names().FName.toStdString(), c.firstName);
    // Whatever the route, a new card never keeps the old card's trash.
    for (int i = 0; i < card.ObjectCount(); ++i)
        EXPECT_EQ(card.Object(card.BaseIndex() + i).Parent, PanelId::Card);
}

// Command is the New of the menu: it shows the builder and offers the templates if the setting is
// on. The Start request below does neither, even with the setting on.
const auto NewCommand = [](CardDocument &d, Script &) { d.New(NewRequest::Command); };
const auto NewAtStart = [](CardDocument &d, Script &) { d.New(NewRequest::Start); };
// Expected to start in WorkDir, while the filer's request with its true starts in CardDir; the
// table tells them apart by WorkDialog and CardsDialog.
const auto OpenCommand = [](CardDocument &d, Script &) { d.Open(OpenRequest::Open, false); };
const auto OpenInFiler = [](CardDocument &d, Script &) { d.Open(OpenRequest::FilerOpen, true); };
const auto Templates = [](CardDocument &d, Script &) { d.Open(OpenRequest::Templates, false); };

// Rules worth knowing before changing a row. Cancelling the template dialog after New leaves a
// blank card marked modified, while a plain blank one is unmodified. Cancelling Open keeps the
// card untouched, but cancelling Templates keeps only its objects: the file becomes NewCard1.oqc,
// the names go and the card counts as modified. A file that is no card gives message 7 and has the
// same effect as cancelling. A record error instead stops the template route before anything
// changes, so the old file name, the old names and the unmodified state remain.
INSTANTIATE_TEST_SUITE_P(
    FileCommands, Routes,
    testing::Values(
        RouteCase{"NewOffersTemplatesCancelled",
                  false,
                  {},
                  true,
                  NewCommand,
                  "",
                  {"builder", TemplateDialog},
                  "-",
                  "~/Work/NewCard1.oqc",
                  true,
                  ""},
        RouteCase{"NewFromATemplate",
                  false,
                  {},
                  true,
                  NewCommand,
                  "Template/plain.oqt",
                  {"builder", TemplateDialog, "viewed", "mode"},
                  "Your Name",
                  "~/Work/NewCard1.oqc",
                  true,
                  ""},
        RouteCase{"NewBlank", false, {}, false, NewCommand, "", {"builder"}, "-", "~/Work/NewCard1.oqc", false, ""},
        RouteCase{"NewAtStartNeverOffersTemplates",
                  false,
                  {},
                  true,
                  NewAtStart,
                  "",
                  {},
                  "-",
                  "~/Work/NewCard1.oqc",
                  false,
                  ""},
        RouteCase{"NewChangesDropped",
                  true,
                  {mrNo},
                  false,
                  NewCommand,
                  "",
                  {"message 1", "builder"},
                  "-",
                  "~/Work/NewCard1.oqc",
                  false,
                  ""},
        RouteCase{"NewCancelled",
                  true,
                  {mrCancel},
                  false,
                  NewCommand,
                  "",
                  {"message 1"},
                  "Old",
                  "~/Work/old.oqc",
                  true,
                  "Old"},
        RouteCase{"NewSaveCancelled",
                  true,
                  {mrYes},
                  false,
                  NewCommand,
                  "",
                  {"message 1", "info Old|Name|Co|"},
                  "Old",
                  "~/Work/old.oqc",
                  true,
                  "Old"},
        RouteCase{"OpenInTheWorkFolder",
                  false,
                  {},
                  true,
                  OpenCommand,
                  "Work/ann.oqc",
                  {WorkDialog, "viewed", "mode"},
                  "Ann",
                  "~/Work/ann.oqc",
                  false,
                  "Ann"},
        RouteCase{"OpenCancelledKeepsTheCard",
                  false,
                  {},
                  true,
                  OpenCommand,
                  "",
                  {WorkDialog},
                  "Old",
                  "~/Work/old.oqc",
                  false,
                  "Old"},
        RouteCase{"OpenInTheFilerStartsInTheCardFolder",
                  false,
                  {},
                  true,
                  OpenInFiler,
                  "Cards/bob.oqc",
                  {CardsDialog, "viewed", "mode"},
                  "Bob",
                  "~/Cards/bob.oqc",
                  false,
                  "Bob"},
        RouteCase{"OpenAfterTheChangesAreDropped",
                  true,
                  {mrNo},
                  true,
                  OpenCommand,
                  "Work/ann.oqc",
                  {"message 1", WorkDialog, "viewed", "mode"},
                  "Ann",
                  "~/Work/ann.oqc",
                  false,
                  "Ann"},
        RouteCase{"OpenCancelledAtMessage1",
                  true,
                  {mrCancel},
                  true,
                  OpenCommand,
                  "Work/ann.oqc",
                  {"message 1"},
                  "Old",
                  "~/Work/old.oqc",
                  true,
                  "Old"},
        RouteCase{"OpenAFileThatIsNoCard",
                  false,
                  {},
                  true,
                  OpenCommand,
                  "Template/junk.oqt",
                  {WorkDialog, "message 7", "mode"},
                  "Old",
                  "~/Work/old.oqc",
                  false,
                  "Old"},
        RouteCase{"TemplatesCancelledMakeTheCardNew",
                  false,
                  {},
                  true,
                  Templates,
                  "",
                  {TemplateDialog},
                  "Old",
                  "~/Work/NewCard1.oqc",
                  true,
                  ""},
        RouteCase{"TemplatesWithAFileThatIsNoCard",
                  false,
                  {},
                  true,
                  Templates,
                  "Template/junk.oqt",
                  {TemplateDialog, "message 7", "mode"},
                  "Old",
                  "~/Work/NewCard1.oqc",
                  true,
                  ""},
        RouteCase{"TemplatesStopAtARecordError",
                  false,
                  {},
                  true,
                  Templates,
                  "Template/broken.oqt",
                  {TemplateDialog, "error Stream read error"},
                  "Old",
                  "~/Work/old.oqc",
                  false,
                  "Old"}),
    [](const testing::TestParamInfo<RouteCase> &row) { return std::string(row.param.name); });

// A card made from nothing takes the size chosen for new cards; a template keeps its own.
TEST(FileCommands, ANewCardTakesTheChosenSizeATemplateItsOwn)
{
    Script s;
    // Unmodified, so that New asks no message 1; with no answer queued that message would be
    // cancelled and the old card would stay.
    s.Current(false, false);
    // A size unlike the chosen one, so the check below cannot pass just because New left the old
    // size alone.
    s.Doc.Session().EditCard().Width = 500;
    s.Doc.Session().EditCard().Height = 300;
    s.Doc.Settings.OfferTemplates = false;
    s.Doc.Settings.NewCardSize = QSize(377, 244);
    s.Doc.New(NewRequest::Command);
    EXPECT_EQ(QSize(s.Doc.Card().Width, s.Doc.Card().Height), QSize(377, 244));
    // The new size also has to be reported as a change of the surface, not just stored in the
    // card.
    EXPECT_TRUE(s.Doc.TakeChanges() & SurfaceChanged);

    // The template route: the template's size; the dialog cancelled, the chosen one.
    CardModel wide;
    wide.Width = 420;
    wide.Height = 240;
    s.Put("Template/wide.oqt", WriteCard(wide, CardNames{}, 0));
    s.Doc.Settings.OfferTemplates = true;
    // Changed from 377 by 244, so that the last check cannot be met by the size of the first New.
    s.Doc.Settings.NewCardSize = QSize(399, 222);
    // One entry for each of the two calls of New that follow: the first takes the template, the
    // second gets an empty path and so counts as cancelled.
    s.Files = {s.Path("Template/wide.oqt"), QString()};
    s.Doc.New(NewRequest::Command);
    EXPECT_EQ(QSize(s.Doc.Card().Width, s.Doc.Card().Height), QSize(420, 240));
    // A card made from a template is modified. Without this the next New would ask message 1, get
    // mrCancel from the empty queue and leave the card at 420 by 240.
    s.Doc.Session().MarkUnmodified();
    s.Doc.New(NewRequest::Command);
    EXPECT_EQ(QSize(s.Doc.Card().Width, s.Doc.Card().Height), QSize(399, 222));
}

TEST(FileCommands, ATemplateKeepsItsPasswordAndLosesItsNames)
{
    Script s;
    s.Put("Template/locked.oqt", CardBytes("Your Name", CardNames{"T", "Emplate", "Co"}, "secret"));
    s.Files.push_back(s.Path("Template/locked.oqt"));
    s.Doc.Open(OpenRequest::Templates, false);
    // The password comes over byte for byte with the template, while "T", "Emplate" and "Co" are
    // dropped: a card made from a template has yet to be filed under somebody's names.
    EXPECT_EQ(s.Doc.Card().CardPassword, QByteArray("secret"));
    EXPECT_EQ(s.Doc.Names(), CardNames{});
}

TEST(FileCommands, TheRecordErrorNamesWhatFailed)
{
    Script s;
    s.Put("Work/broken.oqc", BrokenCard());
    EXPECT_EQ(s.Doc.Load(s.Path("Work/broken.oqc")), LoadOutcome::RecordError);
    // An ASSERT, because the next line indexes the log and must not run on an empty one.
    ASSERT_EQ(s.Log.size(), 1u);
    // rfind with position 0 can match only at the start, so a result of 0 means the entry begins
    // with "error ". The text after it is left open and printed on failure.
    EXPECT_EQ(s.Log[0].rfind("error ", 0), 0u) << s.Log[0];
}

// ---- Save, Save As and the filing information --------------------------------------------------

struct SaveCase {
    const char *name;
    bool fileExists;
    // Blank fields are filled from Script's User before the dialog is shown: {"Ann", "", "Acme"}
    // is asked as "info Ann|User|Acme|".
    CardNames names; // the card's names before
    std::deque<std::optional<CardInfoValues>> infos;
    // "" means cancelled or, in rows whose log has no save dialog, never asked. It must not be
    // null, as its first character is read.
    const char *chosen; // the save dialog's answer
    // Handed to Save. With true the filing information is asked for even if all the names are
    // there; with false only when something is missing.
    bool askInfo;
    std::vector<std::string> log;
    // What Save has to return. It also decides the rest of the checks: the modified flag, and
    // which bytes the file must hold.
    bool written;
    std::string file; // the card's file name afterwards
};
void PrintTo(const SaveCase &c, std::ostream *os)
{
    *os << c.name;
}

class Saves : public testing::TestWithParam<SaveCase> {};

const CardInfoValues Ann{"Ann", "Smith", "Acme", ""};

TEST_P(Saves, AskWhatTheyNeed)
{
    const SaveCase &c = GetParam();
    Script s;
    s.Doc.Session().CreateLabel(1, 1, PanelId::Card, "Text", FontSpec{});
    // The card has this name in every row, so a name alone does not make it a saved card: it is
    // the file on disk that lets Save skip the Save As dialog.
    s.Doc.Session().EditCard().CardFileName = s.Path("Work/NewCard1.oqc");
    // Content that no save would produce, so it shows whether the file was touched.
    if (c.fileExists)
        s.Put("Work/NewCard1.oqc", "old");
    s.Doc.SetNames(c.names);
    // Set after the label and the names, so the check of the flag below really shows whether the
    // save cleared it.
    s.Doc.Session().Modified(true, Undoable::Nothing);
    s.Infos = c.infos;
    if (*c.chosen)
        s.Files.push_back(s.Path(c.chosen));
    const bool written = s.Doc.Save(c.askInfo);
    EXPECT_EQ(s.Log, c.log);
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(s.Doc.Session().IsModified(), !c.written);
    EXPECT_EQ(s.FileName(), c.file);
    if (written) {
        // Read back from the card's own file name, so the bytes are looked for under the corrected
        // extension: "Work/ann.txt" is chosen, "Work/ann.oqc" is read. The 7 is the answer of
        // CardsViewed.
        EXPECT_EQ(ReadAll(s.Doc.Card().CardFileName), WriteCard(s.Doc.Card(), s.Doc.Names(), 7));
    } else if (c.fileExists) {
        // A cancelled save must leave the earlier file as it was, not emptied or half written.
        EXPECT_EQ(ReadAll(s.Path("Work/NewCard1.oqc")), QByteArray("old"));
    }
}

// The folder and the bare file name are given separately, though the card holds them as one path.
const std::string SaveDialog = "save Save As|~/Work|NewCard1.oqc|OQCard files (*.oqc)|*.oqc";

// Without a file the order is filing information first, then the dialog, so cancelling the
// information means the dialog is not seen. Cancelling either leaves the card modified and named
// NewCard1.oqc. "ann.txt" and "ann" both end as ann.oqc: a foreign extension is replaced, a
// missing one added.
INSTANTIATE_TEST_SUITE_P(FileCommands, Saves,
                         testing::Values(SaveCase{"NeverWrittenGoesThroughSaveAs",
                                                  false,
                                                  {},
                                                  {Ann},
                                                  "Work/ann.oqc",
                                                  false,
                                                  {"info Una|User|Home Co|", SaveDialog},
                                                  true,
                                                  "~/Work/ann.oqc"},
                                         SaveCase{"AnotherExtensionIsReplaced",
                                                  false,
                                                  {},
                                                  {Ann},
                                                  "Work/ann.txt",
                                                  false,
                                                  {"info Una|User|Home Co|", SaveDialog},
                                                  true,
                                                  "~/Work/ann.oqc"},
                                         SaveCase{"AMissingExtensionIsAdded",
                                                  false,
                                                  {},
                                                  {Ann},
                                                  "Work/ann",
                                                  false,
                                                  {"info Una|User|Home Co|", SaveDialog},
                                                  true,
                                                  "~/Work/ann.oqc"},
                                         SaveCase{"TheSaveDialogCancelled",
                                                  false,
                                                  {},
                                                  {Ann},
                                                  "",
                                                  false,
                                                  {"info Una|User|Home Co|", SaveDialog},
                                                  false,
                                                  "~/Work/NewCard1.oqc"},
                                         SaveCase{"TheInformationCancelled",
                                                  false,
                                                  {},
                                                  {std::nullopt},
                                                  "Work/ann.oqc",
                                                  false,
                                                  {"info Una|User|Home Co|"},
                                                  false,
                                                  "~/Work/NewCard1.oqc"},
                                         SaveCase{"ACompleteCardWithAFileAsksNothing",
                                                  true,
                                                  {"Ann", "Smith", "Acme"},
                                                  {},
                                                  "",
                                                  false,
                                                  {},
                                                  true,
                                                  "~/Work/NewCard1.oqc"},
                                         SaveCase{"TheSaveCommandAlwaysAsks",
                                                  true,
                                                  {"Ann", "Smith", "Acme"},
                                                  {Ann},
                                                  "",
                                                  true,
                                                  {"info Ann|Smith|Acme|"},
                                                  true,
                                                  "~/Work/NewCard1.oqc"},
                                         SaveCase{"AMissingNameIsAskedFor",
                                                  true,
                                                  {"Ann", "", "Acme"},
                                                  {Ann},
                                                  "",
                                                  false,
                                                  {"info Ann|User|Acme|"},
                                                  true,
                                                  "~/Work/NewCard1.oqc"},
                                         SaveCase{"CancelledOnAFileKeepsIt",
                                                  true,
                                                  {"Ann", "", "Acme"},
                                                  {std::nullopt},
                                                  "",
                                                  false,
                                                  {"info Ann|User|Acme|"},
                                                  false,
                                                  "~/Work/NewCard1.oqc"}),
                         [](const testing::TestParamInfo<SaveCase> &row) { return std::string(row.param.name); });

TEST(FileCommands, TheInformationTakesTheUsersNamesAndKeepsTheAnswer)
{
    Script s;
    s.Doc.SetNames(CardNames{"", "Smith", ""});
    s.Infos = {std::nullopt};
    EXPECT_FALSE(s.Doc.FilingInformation());
    // The blanks took the user's names, and keep them though the dialog was cancelled.
    EXPECT_EQ(s.Doc.Names(), (CardNames{"Una", "Smith", "Home Co"}));
    // The user's own names change only on an accepted answer; a cancelled dialog must not reach
    // KeepUserNames.
    EXPECT_EQ(s.User, (CardNames{"Una", "User", "Home Co"}));

    s.Infos = {CardInfoValues{"Ann", "Berg", "Acme", "pw"}};
    EXPECT_TRUE(s.Doc.FilingInformation());
    EXPECT_EQ(s.Doc.Names(), (CardNames{"Ann", "Berg", "Acme"}));
    // The accepted names go two ways, to the card and to the user's names, so the next blank card
    // would be offered Ann, Berg and Acme.
    EXPECT_EQ(s.User, (CardNames{"Ann", "Berg", "Acme"}));
    EXPECT_EQ(s.Doc.Card().CardPassword, QByteArray("pw"));
}

TEST(FileCommands, AFailedWriteKeepsTheChangesAndSaysWhy)
{
    Script s;
    // The constructor creates no folder "gone", so the file cannot be opened for writing.
    s.Doc.Session().EditCard().CardFileName = s.Path("gone/ann.oqc");
    s.Doc.SetNames(CardNames{"Ann", "Smith", "Acme"});
    s.Doc.Session().Modified(true, Undoable::Nothing);
    // WriteFile is called directly, past the questions of Save, so the one log entry can only come
    // from the failed write.
    EXPECT_FALSE(s.Doc.WriteFile());
    ASSERT_EQ(s.Log.size(), 1u);
    EXPECT_NE(s.Log[0].find("gone/ann.oqc"), std::string::npos) << s.Log[0];
    EXPECT_TRUE(s.Doc.Session().IsModified());
}

TEST(FileCommands, Message1Answers)
{
    // A fresh Script for each answer keeps state from leaking between them. With mrYes the save
    // goes on to ask for the filing information, whose empty queue cancels it; the result is
    // therefore NotSaved, which is kept apart from Cancel.
    for (const auto &[answer, choice] : {std::pair{int(mrNo), SaveChoice::Discard},
                                         {int(mrCancel), SaveChoice::Cancel},
                                         {int(mrYes), SaveChoice::NotSaved}}) {
        Script s;
        s.Current(true, true);
        s.Answers = {answer};
        EXPECT_EQ(s.Doc.ConfirmSaveChanges(), choice);
    }
    Script s;
    s.Current(true, false);
    // An unmodified card is reported without any question, as the empty log confirms.
    EXPECT_EQ(s.Doc.ConfirmSaveChanges(), SaveChoice::Unmodified);
    EXPECT_TRUE(s.Log.empty());
    s.Doc.Session().Modified(true, Undoable::Nothing);
    s.Answers = {mrYes};
    // Now the filing information is answered too. The file old.oqc exists, so no save dialog
    // follows and the same mrYes ends in Saved.
    s.Infos = {Ann};
    EXPECT_EQ(s.Doc.ConfirmSaveChanges(), SaveChoice::Saved);
}

// ---- Loading and the password --------------------------------------------------------------------

TEST(FileCommands, WhatALoadRefusesAndWhy)
{
    Script s;
    s.Current(true, false);
    // A copy, not a reference, so it still holds the old state after the refused loads.
    const CardModel before = s.Doc.Card();
    // A missing file and an empty path are both NoFile and stay silent: telling the user is left
    // to the caller.
    EXPECT_EQ(s.Doc.Load(s.Path("Work/none.oqc")), LoadOutcome::NoFile);
    EXPECT_EQ(s.Doc.Load(QString()), LoadOutcome::NoFile);
    EXPECT_TRUE(s.Log.empty());

    // A folder is no card; the message names it and says no more.
    EXPECT_EQ(s.Doc.Load(s.Path("Cards")), LoadOutcome::NotACard);
    // A plain file that is no card: the reader knows nothing more either.
    s.Put("Work/junk.oqc", "junk");
    EXPECT_EQ(s.Doc.Load(s.Path("Work/junk.oqc")), LoadOutcome::NotACard);
    // A card's signature on a file too large for a card: the detail says why.
    s.Put("Work/large.oqc", CardBytes("x", CardNames{}));
    // One byte over the limit. The start of the file is still that of a real card, so the refusal
    // can only be due to the size.
    QFile(s.Path("Work/large.oqc")).resize(MaxCardFileBytes + 1); // sparse: nothing is written
    EXPECT_EQ(s.Doc.Load(s.Path("Work/large.oqc")), LoadOutcome::NotACard);
    // Each refusal is a message 7 followed by "mode", whatever the reason; the reasons differ only
    // in Details.
    EXPECT_EQ(s.Log, (std::vector<std::string>{"message 7", "mode", "message 7", "mode", "message 7", "mode"}));
    EXPECT_EQ(s.Details[0], QDir::toNativeSeparators(s.Path("Cards")));
    EXPECT_EQ(s.Details[1], QDir::toNativeSeparators(s.Path("Work/junk.oqc")));
    // The path, a line break, then the reason, which has to include the limit in bytes. The two
    // refusals above have the path alone.
    EXPECT_TRUE(s.Details[2].startsWith(QDir::toNativeSeparators(s.Path("Work/large.oqc")) + QStringLiteral("\n")));
    EXPECT_TRUE(s.Details[2].contains(QString::number(MaxCardFileBytes)));
    // A refused load must leave the current card, its file name and its names as they were.
    EXPECT_EQ(s.Doc.Card().CardFileName, before.CardFileName);
    EXPECT_EQ(s.Doc.Card().ObjectCount(), before.ObjectCount());
    EXPECT_EQ(s.Doc.Names().FName, QByteArray("Old"));
}

TEST(FileCommands, ThePassword)
{
    struct Case {
        const char *name;
        // The stored form, bytes in the card's code page, while typed is Unicode text;
        // ProvePassword has to bring the two together.
        QByteArray password;
        std::optional<QString> typed;
        bool proven;
        // Not simply the opposite of proven: a cancelled question proves nothing, yet brings no
        // message 11.
        bool message11;
    };
    // "Secret" against "secret" shows that case counts. In the last row the typed U+00E9 becomes
    // the single byte E9 in Windows-1252 and so equals the stored password. That escape has to end
    // its literal, since a hex digit after it would be read as part of it.
    const Case cases[] = {
        {"right", "secret", QStringLiteral("secret"), true, false},
        {"wrong", "secret", QStringLiteral("Secret"), false, true},
        {"cancelled", "secret", std::nullopt, false, false},
        // A character the card's code page cannot hold would be stored as "?": it never matches.
        {"unrepresentable", "?", QString::fromUtf8("\u0416"), false, true},
        {"Windows-1252", "caf\xE9", QString::fromUtf8("caf\u00E9"), true, false},
    };
    for (const Case &c : cases) {
        Script s;
        s.Doc.Session().EditCard().CardPassword = c.password;
        s.Passwords = {c.typed};
        EXPECT_EQ(s.Doc.ProvePassword(), c.proven) << c.name;
        const std::vector<std::string> expected =
            c.message11 ? std::vector<std::string>{"password", "message 11"} : std::vector<std::string>{"password"};
        EXPECT_EQ(s.Log, expected) << c.name;
    }
}

TEST(FileCommands, ClearingTheCardDropsItsNamesAndFileName)
{
    Script s;
    // Starts from a modified card with an object, names and a file, so that each check below sees
    // something actually cleared.
    s.Current(true, true);
    (void)s.Doc.TakeChanges();
    s.Doc.ClearCard();
    EXPECT_EQ(s.Doc.Names(), CardNames{});
    EXPECT_EQ(s.Doc.Card().ObjectCount(), 0);
    EXPECT_EQ(s.FileName(), "");
    // Clearing drops the pending change as well, so no message 1 would follow for an empty card.
    EXPECT_FALSE(s.Doc.Session().IsModified());
    // TakeChanges hands over the collected changes and resets them: the first call sees
    // DocumentChanged, the second nothing. The call before ClearCard removed what Current had
    // left, so the flag seen here comes from the clearing.
    EXPECT_TRUE(s.Doc.TakeChanges() & DocumentChanged);
    EXPECT_EQ(s.Doc.TakeChanges(), Changes(NothingChanged));
}

} // namespace
