// oqctool vcard, filer vcard and merge as a user runs them: the vCards read back by an
// independent reader (python3-vobject), cards made from a template for each contact of a vCard or
// CSV file, their filing in a group of a temporary program folder, the limits and exit codes.

#include "../support/RunTool.h"
#include "../support/TestFiles.h"
#include "card/CardFile.h"
#include "card/DefaultImage.h"
#include "filer/FilerStore.h"
#include "platform/ShortString.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace oq;

namespace {

using oq::test::ToolRun;

// Builds cards, templates and contact files in a temporary folder, runs the tool on them, and
// reads the results back by a route that suits each. Cards go through ReadCard, vCards through a
// Python script, and the filer's contents through FilerStore opened on the same program folder.
// WriteCardFile and ReadBack use the program's own card code inside the test, while Vobject shares
// none of it. Each test has its own fixture, so no cards or groups carry over.
class ContactTool : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, and the two paths below are built
    // from this folder, so it has to stay first.
    QTemporaryDir Dir;
    QString Program = Dir.filePath(QStringLiteral("program"));
    QString Out = Dir.filePath(QStringLiteral("out"));

    // A failed assertion here keeps the test body from running, so the tests can rely on both
    // folders.
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(Program + QStringLiteral("/Cards")));
        ASSERT_TRUE(QDir().mkpath(Out));
    }

    // Gives every text the same size, 40 by 16, so the labels do not depend on the fonts installed
    // where the tests run.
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
        for (QByteArray caption : captions) {
            std::int32_t tag = LinkNone;
            if (caption.startsWith('@') || caption.startsWith('~')) {
                tag = caption.startsWith('@') ? LinkEmail : LinkWWW;
                caption.remove(0, 1);
            }
            // Labels are created in the order of the captions, which lets a test find caption n at
            // BaseIndex() + n after reading the card back.
            const int i = card.CreateLabel(10, y, PanelId::Card, caption, FontSpec{});
            card.Object(i).Tag = tag;
            if (tag == LinkEmail)
                card.Object(i).Hint = "mailto:" + caption;
            if (tag == LinkWWW)
                card.Object(i).Hint = "http://" + caption;
            // A step of 20 is more than the measured height of 16, so the labels never overlap.
            y += 20;
        }
        const QString path = Dir.filePath(name);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns one.
        EXPECT_TRUE(oq::test::WriteAll(path, WriteCard(card, names, 0)));
        return path;
    }

    QString WriteText(const QString &name, const QByteArray &text) const
    {
        const QString path = Dir.filePath(name);
        EXPECT_TRUE(oq::test::WriteAll(path, text));
        return path;
    }

    // The result is handed back unchecked; callers assert Ok before they look at the card.
    static CardReadResult ReadBack(const QString &path)
    {
        CardReadContext context;
        context.DefaultPicture = DefaultImageBitmap();
        return ReadCard(oq::test::ReadAll(path), context);
    }

    // What python3-vobject reads from the file: one line per contact, "FN|family|given|ORG|EMAIL...|URL...|TEL...|NOTE".
    static QString Vobject(const QString &path)
    {
        // Opening with newline='' stops Python from translating line ends, so the reader gets the
        // CRLFs as they were written. Properties that are missing give empty fields, and newlines
        // in a note become slashes, which keeps each contact on one line.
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
        EXPECT_TRUE(python.waitForFinished(30000));
        // A vCard the library cannot parse raises an exception, which ends Python with a nonzero
        // code and puts the reason on its error output.
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return QString::fromUtf8(python.readAllStandardOutput());
    }
};

TEST_F(ContactTool, VCardsOfBothVersionsReadBackInAnIndependentReader)
{
    // The captions try the sorting into properties. The name is already in FN and must not turn up
    // as a note, the address given twice must come out once, and the phone number loses its "Tel."
    // The remaining line becomes the note; its semicolon, comma and backslash have to survive
    // vCard escaping, as does the comma in the company name.
    const QString card = WriteCardFile(QStringLiteral("card.oqc"),
                                       {FromQString(QStringLiteral("Åsa Öberg-Lindqvist")), "@asa@oberg.example",
                                        "~www.oberg.example", "Tel. +46 8 123 456 78",
                                        "Grafisk form; tryck, och \\ bindning", "@asa@oberg.example"},
                                       CardNames{FromQString(QStringLiteral("Åsa")),
                                                 FromQString(QStringLiteral("Öberg-Lindqvist")),
                                                 FromQString(QStringLiteral("Öberg, Grafisk Form AB — Stockholm och Göteborg"))});
    for (const char *version : {"3", "4"}) {
        const ToolRun run = oq::test::RunTool({QStringLiteral("vcard"), QStringLiteral("--version"),
                                               QLatin1String(version), card});
        ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
        // With no output file named, the tool prints the vCard, so it is saved here for the Python
        // reader.
        const QString vcf = WriteText(QStringLiteral("out%1.vcf").arg(QLatin1String(version)), run.Out);
        EXPECT_EQ(Vobject(vcf),
                  QStringLiteral("Åsa Öberg-Lindqvist|Öberg-Lindqvist|Åsa|Öberg, Grafisk Form AB — Stockholm och Göteborg|"
                                 "asa@oberg.example|http://www.oberg.example|+46 8 123 456 78|"
                                 "Grafisk form; tryck, och \\ bindning\n"))
            << "version " << version;
    }
}

TEST_F(ContactTool, MergeMakesACardPerContactAndReportsTheOnesItCannot)
{
    const QString templ = WriteCardFile(QStringLiteral("team.oqt"), {"{FN}", "{TITLE}, {ORG}", "{EMAIL}", "{TEL.cell}"});
    // The first contact fills every placeholder. The second has a name the tool refuses. The third
    // has the same name as the first but no FN, title, address or phone, so it tests both the
    // numbered file name and the empty fields.
    const QString contacts = WriteText(QStringLiteral("team.vcf"),
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Berg;Ola;;;\r\nFN:Ola Berg\r\nORG:Nord AS\r\nTITLE:CTO\r\n"
        "EMAIL:ola@nord.example\r\nTEL;TYPE=CELL:+47 900 00 001\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Łęcka;Zofia;;;\r\nFN:Zofia Łęcka\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Berg;Ola;;;\r\nORG:Nord AS\r\nEND:VCARD\r\n");
    const ToolRun run = oq::test::RunTool({QStringLiteral("merge"), templ, contacts, Out});
    // One refused contact makes the exit code 1 but does not stop the run: the third contact,
    // which comes after it, still gets its card.
    EXPECT_EQ(run.Exit, 1);
    EXPECT_TRUE(run.Err.contains("Zofia")) << run.Err.toStdString();
    // The two bytes are the letter Ł in UTF-8.
    EXPECT_TRUE(run.Err.contains("\xC5\x81")) << "the character named";
    const QStringList made = QDir(Out).entryList({QStringLiteral("*.oqc")}, QDir::Files, QDir::Name);
    // Sorted by name, the "(2)" file comes first because a space sorts before a full stop.
    ASSERT_EQ(made, (QStringList{QStringLiteral("Berg Ola (2).oqc"), QStringLiteral("Berg Ola.oqc")}));
    EXPECT_EQ(run.Out.count('\n'), 2);

    const CardReadResult first = ReadBack(QDir(Out).filePath(QStringLiteral("Berg Ola.oqc")));
    ASSERT_TRUE(first.Ok);
    EXPECT_EQ(first.Names, (CardNames{"Ola", "Berg", "Nord AS"}));
    const int base = first.Card.BaseIndex();
    EXPECT_EQ(first.Card.Object(base).Caption, QByteArray("Ola Berg"));
    EXPECT_EQ(first.Card.Object(base + 1).Caption, QByteArray("CTO, Nord AS"));
    // The template's "{EMAIL}" label was written without the "@" marker and so without a link; the
    // mailto hint is added by the merge.
    EXPECT_EQ(first.Card.Object(base + 2).Hint, QByteArray("mailto:ola@nord.example"));
    EXPECT_EQ(first.Card.Object(base + 3).Caption, QByteArray("+47 900 00 001"));
    const CardReadResult second = ReadBack(QDir(Out).filePath(QStringLiteral("Berg Ola (2).oqc")));
    ASSERT_TRUE(second.Ok);
    EXPECT_EQ(second.Card.Object(base + 2).Tag, LinkNone) << "no address, no link";
}

TEST_F(ContactTool, MergeIntoAGroupStopsAtTheFilersLimitAndSaysItOnce)
{
    const QString templ = WriteCardFile(QStringLiteral("t.oqt"), {"{FN}"});
    QByteArray csv = "First Name;Last Name;E-mail Address\r\n";
    // The first names run from P0 to P599, so no two contacts share a name and 600 separate files
    // are expected.
    for (int i = 0; i < 600; ++i)
        csv += "P" + QByteArray::number(i) + ";Person;p" + QByteArray::number(i) + "@x.example\r\n";
    const QString contacts = WriteText(QStringLiteral("many.csv"), csv);
    const ToolRun run = oq::test::RunTool({QStringLiteral("merge"), QStringLiteral("--group"), QStringLiteral("Group 1"),
                                           QStringLiteral("--program-dir"), Program, templ, contacts, Out});
    EXPECT_EQ(run.Exit, 1);
    // The limit holds for the filer only: every contact still gets its card file, and just the
    // filing stops at MaxCards.
    EXPECT_EQ(QDir(Out).entryList({QStringLiteral("*.oqc")}, QDir::Files).size(), 600);
    FilerStore store(Program);
    ASSERT_TRUE(store.Open().ok);
    EXPECT_EQ(store.CardTotal(), MaxCards);
    // Many contacts are left over once the filer is full, yet the message must not be repeated for
    // each of them.
    EXPECT_EQ(run.Err.count("Maximum number of OQCards reached."), 1) << run.Err.toStdString();
}

TEST_F(ContactTool, FilerVCardWritesTheGroupsCardsWithTheirNotes)
{
    const QString a = WriteCardFile(QStringLiteral("a.oqc"), {"Ann"}, CardNames{"Ann", "Ek", "Ek AB"});
    const QString b = WriteCardFile(QStringLiteral("b.oqc"), {"Bo"}, CardNames{"Bo", "Ny", ""});
    const QStringList filer{QStringLiteral("filer"), QStringLiteral("--program-dir"), Program};
    // The add has to succeed while both files exist; only then does deleting one leave the group
    // with an entry that cannot be read.
    ASSERT_EQ(oq::test::RunTool(filer + QStringList{QStringLiteral("add"), QStringLiteral("Group 2"), a, b}).Exit, 0);
    QFile::remove(b); // a card that can no longer be read is reported and skipped
    const QString vcf = Dir.filePath(QStringLiteral("group.vcf"));
    const ToolRun run = oq::test::RunTool(filer + QStringList{QStringLiteral("vcard"), QStringLiteral("Group 2"), vcf});
    EXPECT_EQ(run.Exit, 1);
    EXPECT_TRUE(run.Err.contains("b.oqc"));
    // Ann's card is written although Bo's failed. The four bars after the company enclose empty
    // address, web, phone and note fields; the caption "Ann" is not repeated as a note.
    EXPECT_EQ(Vobject(vcf), QStringLiteral("Ann Ek|Ek|Ann|Ek AB||||\n"));
    // A group that does not exist counts as a wrong argument, exit code 2, unlike the unreadable
    // card above, which gives 1.
    EXPECT_EQ(oq::test::RunTool(filer + QStringList{QStringLiteral("vcard"), QStringLiteral("No such"), vcf}).Exit, 2);
}

TEST_F(ContactTool, BadArgumentsExit2)
{
    // The files named in this test are not created by it; the version, or the arguments left out,
    // must be enough for exit code 2.
    EXPECT_EQ(oq::test::RunTool({QStringLiteral("vcard"), QStringLiteral("--version"), QStringLiteral("5"),
                                 QStringLiteral("x.oqc")}).Exit, 2);
    EXPECT_EQ(oq::test::RunTool({QStringLiteral("merge"), QStringLiteral("t.oqt")}).Exit, 2);
    EXPECT_EQ(oq::test::RunTool({QStringLiteral("vcard")}).Exit, 2);
}

} // namespace
