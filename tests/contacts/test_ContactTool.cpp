// oqctool vcard, filer vcard and merge as a user runs them: the vCards read back by an
// independent reader (python3-vobject), cards made from a template for each contact of a vCard or
// CSV file, their filing in a group of a temporary program folder, the limits and exit codes.

#include "../support/RunTool.h"
#include "../support/TestFiles.h"
#include "card/CardFile.h"
#include "pictures/DefaultImage.h"
#include "filer/FilerStore.h"
#include "platform/ShortString.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <QTemporaryDir>

#include <thread>

#include <gtest/gtest.h>

using namespace oq;

namespace {

using oq::test::ToolRun;

// Each test gets its own fixture object, so the temporary folder, the program folder and the
// output folder are not shared between tests. A test writes its cards or contact lists through the
// helpers, runs the tool as a separate process, then checks exit code, output and messages, and
// reads the results back with ReadBack, Vobject or a FilerStore.
class ContactTool : public ::testing::Test {
protected:
    // Must stay the first member: the initialisers of Program and Out call it, and members are
    // initialised in the order they are declared. Its destructor removes the folder with all that
    // the test made.
    QTemporaryDir Dir;
    QString Program = Dir.filePath(QStringLiteral("program"));
    QString Out = Dir.filePath(QStringLiteral("out"));

    // A failed ASSERT here keeps the test body from running, so the tests can count on both
    // folders being there.
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(Program + QStringLiteral("/Cards")));
        ASSERT_TRUE(QDir().mkpath(Out));
    }

    // Gives each text the same size, 40 by 16, whatever its font, so making a test card does not
    // depend on the fonts of the machine.
    static TextMeasure FixedMeasure()
    {
        return [](const QByteArray &, const FontSpec &, std::int32_t &w, std::int32_t &h) {
            w = 40;
            h = 16;
        };
    }

    // A card or template with the captions given; "@" before a caption links it by e-mail, "~" to
    // the web.
    QString WriteCardFile(const QString &name, const QList<QByteArray> &captions, const CardNames &names = {}) const
    {
        CardModel card;
        card.Measure = FixedMeasure();
        int y = 10;
        // Taken by value because the marker is cut off the copy below.
        for (QByteArray caption : captions) {
            std::int32_t tag = LinkNone;
            if (caption.startsWith('@') || caption.startsWith('~')) {
                tag = caption.startsWith('@') ? LinkEmail : LinkWWW;
                caption.remove(0, 1);
            }
            // Labels are made in the order of the captions, which is what lets the tests find them
            // again as BaseIndex(), BaseIndex() + 1 and so on.
            const int i = card.CreateLabel(10, y, PanelId::Card, caption, FontSpec{});
            card.Object(i).Tag = tag;
            if (tag == LinkEmail)
                card.Object(i).Hint = "mailto:" + caption;
            if (tag == LinkWWW)
                card.Object(i).Hint = "http://" + caption;
            // With a height of 16 and a step of 20 the labels lie at 10, 30, 50 and so on without
            // overlapping.
            y += 20;
        }
        const QString path = Dir.filePath(name);
        // EXPECT and not ASSERT, since a fatal assertion can stand only in a function that returns
        // void. A failed write marks the test as failed but the path is still returned.
        EXPECT_TRUE(oq::test::WriteAll(path, WriteCard(card, names, 0)));
        return path;
    }

    QString WriteText(const QString &name, const QByteArray &text) const
    {
        const QString path = Dir.filePath(name);
        EXPECT_TRUE(oq::test::WriteAll(path, text));
        return path;
    }

    // Reads a card with the program's own reader. The result has to be checked for Ok before its
    // names or objects are relied on.
    static CardReadResult ReadBack(const QString &path)
    {
        CardReadContext context;
        context.DefaultPicture = DefaultImageBitmap();
        return ReadCard(oq::test::ReadAll(path), context);
    }

    // What python3-vobject reads from the file: one line per contact, "FN|family|given|ORG|EMAIL...|URL...|TEL...|NOTE".
    static QString Vobject(const QString &path)
    {
        // newline='' hands the parser the line ends as the tool wrote them. Repeated properties
        // are joined with commas and line breaks in a note become "/", so a contact stays on one
        // line of output. A contact without FN or N raises an exception, which shows as an exit
        // code other than 0.
        const char *script = R"(
import sys, vobject
for v in vobject.readComponents(open(sys.argv[1], encoding='utf-8', newline='').read()):
    def all_(name): return ','.join(c.value for c in v.contents.get(name, []))
    org = ';'.join(v.org.value) if hasattr(v, 'org') else ''
    note = v.note.value.replace('\n', '/') if hasattr(v, 'note') else ''
    print('|'.join([v.fn.value, v.n.value.family, v.n.value.given, org, all_('email'), all_('url'), all_('tel'), note]))
)";
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
        // The exit code and the output are complete only once the process has ended, hence the
        // wait of at most 30 seconds before they are read.
        EXPECT_TRUE(python.waitForFinished(30000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return QString::fromUtf8(python.readAllStandardOutput());
    }
};

TEST_F(ContactTool, VCardsOfBothVersionsReadBackInAnIndependentReader)
{
    // The captions cover the sorting of card text into properties: the address given twice must
    // come out once, "Tel." must be dropped from the number, and the line with a semicolon, a
    // comma and a backslash must survive escaping and return as the note. The name caption must
    // not turn up in the note, and the organisation comes from the CardNames.
    const QString card =
        WriteCardFile(QStringLiteral("card.oqc"),
                      {FromQString(QStringLiteral("Åsa Öberg-Lindqvist")), "@asa@oberg.example", "~www.oberg.example",
                       "Tel. +46 8 123 456 78", "Grafisk form; tryck, och \\ bindning", "@asa@oberg.example"},
                      CardNames{FromQString(QStringLiteral("Åsa")), FromQString(QStringLiteral("Öberg-Lindqvist")),
                                FromQString(QStringLiteral("Öberg, Grafisk Form AB — Stockholm och Göteborg"))});
    for (const char *version : {"3", "4"}) {
        const ToolRun run =
            oq::test::RunTool({QStringLiteral("vcard"), QStringLiteral("--version"), QLatin1String(version), card});
        // Fatal, because the output of a failed run would only give a confusing mismatch in the
        // reader.
        ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
        const QString vcf = WriteText(QStringLiteral("out%1.vcf").arg(QLatin1String(version)), run.Out);
        EXPECT_EQ(
            Vobject(vcf),
            QStringLiteral("Åsa Öberg-Lindqvist|Öberg-Lindqvist|Åsa|Öberg, Grafisk Form AB — Stockholm och Göteborg|"
                           "asa@oberg.example|http://www.oberg.example|+46 8 123 456 78|"
                           "Grafisk form; tryck, och \\ bindning\n"))
            << "version " << version;
    }
}

TEST_F(ContactTool, MergeMakesACardPerContactAndReportsTheOnesItCannot)
{
    // The e-mail line is a plain label without a link, and the second line mixes two fields with
    // literal text. Both matter for what is expected of the finished cards below.
    const QString templ =
        WriteCardFile(QStringLiteral("team.oqt"), {"{FN}", "{TITLE}, {ORG}", "{EMAIL}", "{TEL.cell}"});
    // Four contacts: one complete, one whose letters have near equivalents, one in Cyrillic that
    // cannot be put on a card, and a second Ola Berg without FN, title, e-mail or phone, whose
    // file name collides with the first.
    const QString contacts =
        WriteText(QStringLiteral("team.vcf"),
                  "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Berg;Ola;;;\r\nFN:Ola Berg\r\nORG:Nord AS\r\nTITLE:CTO\r\n"
                  "EMAIL:ola@nord.example\r\nTEL;TYPE=CELL:+47 900 00 001\r\nEND:VCARD\r\n"
                  "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Łęcka;Zofia;;;\r\nFN:Zofia Łęcka\r\nEND:VCARD\r\n"
                  "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Иванов;Пётр;;;\r\nFN:Пётр Иванов\r\nEND:VCARD\r\n"
                  "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Berg;Ola;;;\r\nORG:Nord AS\r\nEND:VCARD\r\n");
    const ToolRun run = oq::test::RunTool({QStringLiteral("merge"), templ, contacts, Out});
    // One contact that fails gives exit code 1 but does not stop the others: the contact after it
    // is still made.
    EXPECT_EQ(run.Exit, 1);
    EXPECT_TRUE(run.Err.contains("Пётр")) << run.Err.toStdString();
    // The two bytes are the UTF-8 form of U+0418, the first letter of the family name.
    EXPECT_TRUE(run.Err.contains("\xD0\x98")) << "the character named";
    // The nearest letters, with the name as the address book spells it beside them.
    EXPECT_TRUE(run.Err.contains("\"Zofia Łęcka\" as \"Zofia Lecka\"")) << run.Err.toStdString();
    const QStringList made = QDir(Out).entryList({QStringLiteral("*.oqc")}, QDir::Files, QDir::Name);
    // Sorted by character code, so "Berg Ola (2)" comes before "Berg Ola.oqc": a space is 0x20 and
    // a full stop 0x2E. File names are built from family and given name and keep the Ł that the
    // card text has to replace.
    ASSERT_EQ(made,
              (QStringList{QStringLiteral("Berg Ola (2).oqc"), QStringLiteral("Berg Ola.oqc"),
                           QStringLiteral("Łęcka Zofia.oqc")}));
    // Standard output has one path per card made, so the refused contact adds no line.
    EXPECT_EQ(run.Out.count('\n'), 3);
    const CardReadResult zofia = ReadBack(QDir(Out).filePath(QStringLiteral("Łęcka Zofia.oqc")));
    ASSERT_TRUE(zofia.Ok);
    // The order is given name, family name, organisation. The stored name has the replaced letters
    // too, not just the visible caption.
    EXPECT_EQ(zofia.Names, (CardNames{"Zofia", "Lecka", ""}));
    EXPECT_EQ(zofia.Card.Object(zofia.Card.BaseIndex()).Caption, QByteArray("Zofia Lecka"));

    const CardReadResult first = ReadBack(QDir(Out).filePath(QStringLiteral("Berg Ola.oqc")));
    ASSERT_TRUE(first.Ok);
    EXPECT_EQ(first.Names, (CardNames{"Ola", "Berg", "Nord AS"}));
    // Also used for the second Berg card below, which comes from the same template.
    const int base = first.Card.BaseIndex();
    EXPECT_EQ(first.Card.Object(base).Caption, QByteArray("Ola Berg"));
    EXPECT_EQ(first.Card.Object(base + 1).Caption, QByteArray("CTO, Nord AS"));
    // The template label had no link, so the merge itself must have turned the filled-in address
    // into one.
    EXPECT_EQ(first.Card.Object(base + 2).Hint, QByteArray("mailto:ola@nord.example"));
    EXPECT_EQ(first.Card.Object(base + 3).Caption, QByteArray("+47 900 00 001"));
    const CardReadResult second = ReadBack(QDir(Out).filePath(QStringLiteral("Berg Ola (2).oqc")));
    ASSERT_TRUE(second.Ok);
    // No address, no e-mail object; no mobile, no mobile line.
    ASSERT_EQ(second.Card.ObjectCount(), 2);
    // The missing title leaves its literal comma behind, so "{TITLE}, {ORG}" gives ", Nord AS". A
    // label is dropped when nothing is left of it, not when one of its fields is empty.
    EXPECT_EQ(second.Card.Object(base + 1).Caption, QByteArray(", Nord AS"));
}

TEST_F(ContactTool, MergeIntoAGroupStopsAtTheFilersLimitAndSaysItOnce)
{
    const QString templ = WriteCardFile(QStringLiteral("t.oqt"), {"{FN}"});
    // Semicolons separate the columns here, while the other CSV tests use commas; the merge has to
    // accept both.
    QByteArray csv = "First Name;Last Name;E-mail Address\r\n";
    for (int i = 0; i < 600; ++i)
        csv += "P" + QByteArray::number(i) + ";Person;p" + QByteArray::number(i) + "@x.example\r\n";
    const QString contacts = WriteText(QStringLiteral("many.csv"), csv);
    // "Group 1" needs no --create-group, even though the program folder is new.
    const ToolRun run =
        oq::test::RunTool({QStringLiteral("merge"), QStringLiteral("--group"), QStringLiteral("Group 1"),
                           QStringLiteral("--program-dir"), Program, templ, contacts, Out});
    EXPECT_EQ(run.Exit, 1);
    // The filer's limit does not hold back the card files: all 600 are written, and only the
    // filing falls short.
    EXPECT_EQ(QDir(Out).entryList({QStringLiteral("*.oqc")}, QDir::Files).size(), 600);
    FilerStore store(Program);
    ASSERT_TRUE(store.Open().ok);
    // MaxCards is the 500 of the messages below, which leaves 600 - 500 = 100 cards unfiled.
    EXPECT_EQ(store.CardTotal(), MaxCards);
    // A hundred cards meet the limit, yet the message must not be repeated for each.
    EXPECT_EQ(run.Err.count("Maximum number of OQCards reached."), 1) << run.Err.toStdString();
    // How many were written, how many filed, and why the rest were not.
    EXPECT_TRUE(run.Err.contains("600 cards made.")) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains("500 filed in the group.")) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains("100 cards were not filed: the filer holds at most 500 cards."))
        << run.Err.toStdString();
}

// OUTDIR is made when missing; a group the filer does not have is refused before any card is
// written, or made with --create-group.
TEST_F(ContactTool, MergeMakesTheFolderAndChecksTheGroupFirst)
{
    const QString templ = WriteCardFile(QStringLiteral("t.oqt"), {"{FN}"});
    const QString contacts = WriteText(QStringLiteral("two.csv"), "First Name,Last Name\r\nAnn,Lee\r\nBo,Ek\r\n");
    // Two levels are missing, so the merge must make the parent folder as well.
    const QString fresh = Dir.filePath(QStringLiteral("new/deeper"));
    const QStringList home{QStringLiteral("--program-dir"), Program};

    // "Sales" is not in the new program folder and --create-group is left out, so this run must
    // fail before it touches the output folder.
    const ToolRun refused =
        oq::test::RunTool(QStringList{QStringLiteral("merge")} + home +
                          QStringList{QStringLiteral("--group"), QStringLiteral("Sales"), templ, contacts, fresh});
    EXPECT_EQ(refused.Exit, 1);
    EXPECT_TRUE(refused.Err.contains("no group \"Sales\"")) << refused.Err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(fresh)) << "nothing is made for a merge that is refused";

    // The same command with --create-group added. It can start from a clean state because the
    // refused run left nothing behind.
    const ToolRun made = oq::test::RunTool(QStringList{QStringLiteral("merge")} + home +
                                           QStringList{QStringLiteral("--group"), QStringLiteral("Sales"),
                                                       QStringLiteral("--create-group"), templ, contacts, fresh});
    ASSERT_EQ(made.Exit, 0) << made.Err.toStdString();
    EXPECT_EQ(QDir(fresh).entryList({QStringLiteral("*.oqc")}, QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("Ek Bo.oqc"), QStringLiteral("Lee Ann.oqc")}));
    // Opened after the tool has ended, so it shows what the run stored in the program folder.
    FilerStore store(Program);
    ASSERT_TRUE(store.Open().ok);
    EXPECT_TRUE(store.GroupNames().contains("Sales"));
    EXPECT_EQ(store.CardTotal(), 2);
    EXPECT_TRUE(made.Err.contains("2 filed in the group.")) << made.Err.toStdString();
}

// A run stopped half way, run again, makes no second copy of the cards it made: it recognises them
// (the same template and contact give the same bytes), prints their paths and files them.
TEST_F(ContactTool, ASecondRunKeepsTheCardsTheFirstMade)
{
    const QString templ = WriteCardFile(QStringLiteral("t.oqt"), {"{FN}", "{EMAIL}"});
    // Two contacts are called Ann Lee but differ in e-mail, which gives "Lee Ann.oqc" and "Lee Ann
    // (2).oqc". The second run must therefore tell by content which of the two belongs to which
    // contact; the name alone would not do.
    const QString contacts = WriteText(QStringLiteral("three.csv"),
                                       "First Name,Last Name,E-mail Address\r\nAnn,Lee,ann@x.example\r\n"
                                       "Ann,Lee,other@x.example\r\nBo,Ek,bo@x.example\r\n");
    const ToolRun first = oq::test::RunTool({QStringLiteral("merge"), templ, contacts, Out});
    ASSERT_EQ(first.Exit, 0) << first.Err.toStdString();
    // Hidden files are listed too, so a temporary file with a leading dot would break the count of
    // 3.
    const QStringList before = QDir(Out).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    ASSERT_EQ(before.size(), 3);
    QFile::remove(QDir(Out).filePath(QStringLiteral("Ek Bo.oqc"))); // not made before the stop

    // This run also files the cards, which the first did not, to show that cards already there are
    // filed along with the new one.
    const ToolRun second =
        oq::test::RunTool({QStringLiteral("merge"), QStringLiteral("--program-dir"), Program, QStringLiteral("--group"),
                           QStringLiteral("Group 1"), templ, contacts, Out});
    ASSERT_EQ(second.Exit, 0) << second.Err.toStdString();
    EXPECT_EQ(QDir(Out).entryList(QDir::Files | QDir::Hidden, QDir::Name), before);
    EXPECT_EQ(second.Out, first.Out) << "the same paths, in the order of the contacts";
    // Only "Ek Bo.oqc" was removed, so one card is made and the two for Ann Lee are recognised.
    EXPECT_TRUE(second.Err.contains("1 card made.")) << second.Err.toStdString();
    EXPECT_TRUE(second.Err.contains("2 cards were there from an earlier run")) << second.Err.toStdString();
    FilerStore store(Program);
    ASSERT_TRUE(store.Open().ok);
    // Looks up a card that was kept, not made, by this run. The path goes through PathToStore to
    // have the form the filer holds, and an index of 0 or more means it was found.
    EXPECT_GE(store.FindCardIndex(PathToStore(QDir(Out).filePath(QStringLiteral("Lee Ann (2).oqc")))), 0);
}

// A merge killed half way has printed a path for every card it put in place, and only for whole
// cards; run again, it makes the rest, no copy of what was there, and leaves no temporary file.
TEST_F(ContactTool, AKilledMergeRunAgainEndsWithOneCardPerContact)
{
    const QString templ = WriteCardFile(QStringLiteral("t.oqt"), {"{FN}", "{EMAIL}"});
    QByteArray csv = "First Name,Last Name,E-mail Address\r\n";
    // Large enough that the merge should still be at work when it is killed.
    constexpr int Contacts = 6000;
    // i / 3 gives three contacts in a row the same name, so contacts 0, 1 and 2 all compete for
    // the file name of P0, while their addresses keep the cards different. The run after the kill
    // must sort out such groups even when just part of one was made.
    for (int i = 0; i < Contacts; ++i)
        csv += "P" + QByteArray::number(i / 3) + ",Person,p" + QByteArray::number(i) + "@x.example\r\n";
    const QString contacts = WriteText(QStringLiteral("many.csv"), csv);

    QProcess merge;
    // Started directly and not with RunTool, which returns only when the tool has ended and so
    // leaves no chance to kill it.
    merge.start(QStringLiteral(OQCTOOL), {QStringLiteral("merge"), templ, contacts, Out});
    // Output means that the merge has begun to report cards, so the kill does not fall before the
    // first one.
    ASSERT_TRUE(merge.waitForReadyRead(30000));
    QThread::msleep(50);
    merge.kill();
    // The process must have ended before the output is read, so that nothing more can arrive.
    ASSERT_TRUE(merge.waitForFinished(30000));
    // Every whole line is a card in place; only a last line cut by the kill may be less.
    QStringList printed = QString::fromUtf8(merge.readAllStandardOutput()).split('\n');
    // After the split the last entry is either the empty text behind a final line break or a line
    // cut by the kill. Neither is a path to check.
    printed.removeLast();
    int whole = 0;
    for (const QString &path : printed) {
        EXPECT_TRUE(ReadBack(path).Ok) << path.toStdString();
        ++whole;
    }
    // Without this the loop above could pass by having nothing to check.
    EXPECT_GE(whole, 1);

    const ToolRun again = oq::test::RunTool({QStringLiteral("merge"), templ, contacts, Out});
    ASSERT_EQ(again.Exit, 0) << again.Err.toStdString();
    // Cards found from the killed run are printed as well, so there is a line for each contact and
    // not just for the new cards.
    EXPECT_EQ(again.Out.count('\n'), Contacts);
    EXPECT_EQ(QDir(Out).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), Contacts)
        << "copies made, or temporary files left";
}

// A link in OUTDIR named like the next card, dangling or not, is passed over: nothing is written
// through it, nothing outside OUTDIR. A name too long for a file is cut, not refused.
TEST_F(ContactTool, MergeNeverWritesThroughALinkAndCutsLongNames)
{
    const QString templ = WriteCardFile(QStringLiteral("t.oqt"), {"{FN}"});
    const QString outside = Dir.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    // The target does not exist, so the link dangles. A plain test for existence follows links and
    // would call the name free, and writing to it would create made.oqc outside the folder.
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/made.oqc"), QDir(Out).filePath(QStringLiteral("Lee Ann.oqc"))));
    ASSERT_TRUE(oq::test::WriteAll(outside + QStringLiteral("/kept.oqc"), "mine"));
    // The other case: a link to a file that exists, whose content must stay "mine".
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/kept.oqc"), QDir(Out).filePath(QStringLiteral("Ek Bo.oqc"))));
    // 80 euro signs take 3 bytes each in UTF-8, 240 in all. With the 4 bytes of ".oqc" a name of
    // at most 200 bytes has room for 65 of them.
    const QString euro = QString(80, QChar(0x20AC));
    const QString contacts =
        WriteText(QStringLiteral("c.csv"), ("First Name,Last Name\r\nAnn,Lee\r\nBo,Ek\r\n," + euro + "\r\n").toUtf8());
    const ToolRun run = oq::test::RunTool({QStringLiteral("merge"), templ, contacts, Out});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    // One file with its old content: kept.oqc was not written to and made.oqc was not created.
    EXPECT_TRUE(QDir(outside).entryList(QDir::Files).size() == 1 && oq::test::ReadAll(outside + "/kept.oqc") == "mine");
    // The link must still be a link; replacing it with a card would be wrong too.
    EXPECT_TRUE(QFileInfo(QDir(Out).filePath(QStringLiteral("Lee Ann.oqc"))).isSymLink());
    const QStringList lines = QString::fromUtf8(run.Out).split('\n', Qt::SkipEmptyParts);
    // Paths are printed in the order of the contacts, so the three lines can be checked by
    // position.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(QFileInfo(lines[0]).fileName(), QStringLiteral("Lee Ann (2).oqc"));
    EXPECT_EQ(QFileInfo(lines[1]).fileName(), QStringLiteral("Ek Bo (2).oqc"));
    // Counted in UTF-8 bytes and not in characters, as file systems on Linux do.
    EXPECT_LE(QFileInfo(lines[2]).fileName().toUtf8().size(), 200);
    EXPECT_TRUE(QFileInfo(lines[2]).fileName().startsWith(QString(20, QChar(0x20AC))));
    for (const QString &line : lines)
        EXPECT_TRUE(ReadBack(line).Ok) << line.toStdString();
}

// Two merges into one folder at once, each of the same 300 names: 600 files, no path reported
// twice, and every path a card of the contact it was reported for.
TEST_F(ContactTool, TwoMergesAtOnceNeverWriteOverEachOther)
{
    const QString templ = WriteCardFile(QStringLiteral("t.oqt"), {"{FN}", "{EMAIL}"});
    QStringList lists;
    for (const char run : {'a', 'b'}) {
        QByteArray csv = "First Name,Last Name,E-mail Address\r\n";
        // i % 150 uses each name twice in a list, for example at 0 and 150, and both lists use the
        // same names. Four cards thus compete for each file name, within a process and between the
        // two. The letter and number in the address identify the contact.
        for (int i = 0; i < 300; ++i)
            csv += "P" + QByteArray::number(i % 150) + ",Person," + run + QByteArray::number(i) + "@x.example\r\n";
        lists.append(WriteText(QStringLiteral("%1.csv").arg(QLatin1Char(run)), csv));
    }
    ToolRun runs[2];
    // Each thread writes its own element of the array, so no lock is needed; the results are read
    // only after the join.
    std::thread other([&] { runs[1] = oq::test::RunTool({QStringLiteral("merge"), templ, lists[1], Out}); });
    runs[0] = oq::test::RunTool({QStringLiteral("merge"), templ, lists[0], Out});
    other.join();
    QSet<QString> reported;
    for (int r = 0; r < 2; ++r) {
        ASSERT_EQ(runs[r].Exit, 0) << runs[r].Err.toStdString();
        const QStringList paths = QString::fromUtf8(runs[r].Out).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(paths.size(), 300);
        for (int i = 0; i < 300; ++i) {
            // One set serves both runs, so a path claimed by the two processes is caught as well
            // as one repeated within a run.
            EXPECT_FALSE(reported.contains(paths[i])) << paths[i].toStdString();
            reported.insert(paths[i]);
            const CardReadResult card = ReadBack(paths[i]);
            ASSERT_TRUE(card.Ok) << paths[i].toStdString();
            EXPECT_EQ(card.Card.Object(card.Card.BaseIndex() + 1).Caption,
                      QByteArray(1, "ab"[r]) + QByteArray::number(i) + "@x.example");
        }
    }
    // 2 x 300 cards and nothing else, hidden temporary files included.
    EXPECT_EQ(QDir(Out).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 600);
}

TEST_F(ContactTool, FilerVCardWritesTheGroupsCardsWithTheirNotes)
{
    const QString a = WriteCardFile(QStringLiteral("a.oqc"), {"Ann"}, CardNames{"Ann", "Ek", "Ek AB"});
    const QString b = WriteCardFile(QStringLiteral("b.oqc"), {"Bo"}, CardNames{"Bo", "Ny", ""});
    const QStringList filer{QStringLiteral("filer"), QStringLiteral("--program-dir"), Program};
    ASSERT_EQ(oq::test::RunTool(filer + QStringList{QStringLiteral("add"), QStringLiteral("Group 2"), a, b}).Exit, 0);
    QFile::remove(b); // a card that can no longer be read is reported and skipped
    const QString vcf = Dir.filePath(QStringLiteral("group.vcf"));
    const ToolRun run = oq::test::RunTool(filer + QStringList{QStringLiteral("vcard"), QStringLiteral("Group 2"), vcf});
    // The skipped card gives exit code 1, but the file is still written with the card that could
    // be read.
    EXPECT_EQ(run.Exit, 1);
    EXPECT_TRUE(run.Err.contains("b.oqc"));
    // FN is put together from the stored names, not taken from the caption "Ann", and that caption
    // does not become a note. The last four fields, e-mail to note, are empty.
    EXPECT_EQ(Vobject(vcf), QStringLiteral("Ann Ek|Ek|Ann|Ek AB||||\n"));
    // Here an unknown group gives 2, whereas merge gives 1 for one.
    EXPECT_EQ(oq::test::RunTool(filer + QStringList{QStringLiteral("vcard"), QStringLiteral("No such"), vcf}).Exit, 2);
}

// Code 2 is for a command that cannot be carried out as given, apart from the 1 of a merge or
// export that leaves some contacts or cards out.
TEST_F(ContactTool, BadArgumentsExit2)
{
    EXPECT_EQ(oq::test::RunTool(
                  {QStringLiteral("vcard"), QStringLiteral("--version"), QStringLiteral("5"), QStringLiteral("x.oqc")})
                  .Exit,
              2);
    // The contacts file and the output folder are missing.
    EXPECT_EQ(oq::test::RunTool({QStringLiteral("merge"), QStringLiteral("t.oqt")}).Exit, 2);
    EXPECT_EQ(oq::test::RunTool({QStringLiteral("vcard")}).Exit, 2);
}

} // namespace
