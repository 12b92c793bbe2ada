// oqctool qr as a user runs it: the picture it writes scans back to the text or the card's
// contact, and wrong arguments and texts too long are refused with their exit codes.
#include "../support/RunTool.h"
#include "card/CardFile.h"
#include "pictures/QrCode.h"
#include "contacts/CardAsContact.h"
#include "platform/ShortString.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace oq;
using oq::test::RunTool;

namespace {

// Runs the tool's qr command through RunTool and checks its exit code, its error text and the file
// it leaves. Successful runs are held against what the core makes itself: the picture pixel by
// pixel with MakeQrCode, the contact with CardQrContact. Where zbarimg is installed, Zbar also
// scans the written file back to text. Without zbarimg it returns an empty string, so the tests
// look for the program first and skip the scan. Each test writes into its own temporary directory.
QString Zbar(const QString &path)
{
    const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbar.isEmpty())
        return {};
    QProcess process;
    process.start(zbar, {QStringLiteral("--quiet"), QStringLiteral("--raw"), path});
    // Output is read after the wait, since reading earlier could give only part of it.
    process.waitForFinished(60000);
    QString out = QString::fromUtf8(process.readAllStandardOutput());
    // zbarimg ends the raw text with a newline of its own. Just one is taken off, so a newline
    // belonging to the text would stay.
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

} // namespace

TEST(OqcToolQr, WritesACodeOfTheTextAsBitmapOrPng)
{
    QTemporaryDir dir;
    // The ë is outside ASCII, so argument, code and scan must agree on the encoding.
    const QString text = QStringLiteral("mailto:zoë@example.org");
    for (const char *name : {"code.bmp", "code.png"}) {
        const QString out = dir.filePath(QLatin1String(name));
        // One option has its value as the next argument, the other after an equals sign, so both
        // spellings are covered.
        const auto run = RunTool({QStringLiteral("qr"), QStringLiteral("--module"), QStringLiteral("5"),
                                  QStringLiteral("--level=Q"), text, out});
        ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
        const QImage image(out);
        // Level and module size must match those on the command line above, or the pictures
        // differ.
        const QrPicture same = MakeQrCode(text, QrLevel::Q, 5);
        EXPECT_EQ(image.size(), same.Image.size()) << name;
        // A loaded file may have another pixel format than the drawn picture, so both are
        // converted before comparing.
        EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), same.Image.convertToFormat(QImage::Format_RGB32))
            << name;
        if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
            GTEST_SKIP() << "zbarimg is not installed";
        EXPECT_EQ(Zbar(out), text) << name;
    }
}

TEST(OqcToolQr, WritesTheContactOfACard)
{
    QTemporaryDir dir;
    CardModel card;
    // The label shows "site" while the address stands in its Hint, so the URL expected below
    // cannot come from the caption.
    const int web = card.CreateLabel(5, 5, PanelId::Card, "site", FontSpec{});
    card.Object(web).Tag = LinkWWW;
    card.Object(web).Hint = "http://example.org";
    card.CreateLabel(5, 40, PanelId::Card, "Tel. 030 1234567", FontSpec{});
    const CardNames names{FromQString(QStringLiteral("José")), FromQString(QStringLiteral("Núñez")), "Acme"};
    const QString cardPath = dir.filePath(QStringLiteral("card.oqc"));
    QFile file(cardPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(WriteCard(card, names, 0));
    // Closing flushes the buffered bytes, so the tool finds the whole card on disk.
    file.close();
    const QString out = dir.filePath(QStringLiteral("contact.bmp"));
    const auto run = RunTool({QStringLiteral("qr"), QStringLiteral("--vcard"), cardPath, out});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        GTEST_SKIP() << "zbarimg is not installed";
    const QString read = Zbar(out);
    // A vCard puts the family name first, then the given name; the remaining parts are empty here.
    EXPECT_TRUE(read.contains(QStringLiteral("N:Núñez;José;;;"))) << read.toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("URL:http://example.org"))) << read.toStdString();
    // The phone the card's vCard has: the code holds the card's contact, not one of its own.
    EXPECT_TRUE(read.contains(QStringLiteral("TEL;TYPE=WORK:030 1234567"))) << read.toStdString();
    EXPECT_EQ(read, CardQrContact(card, names));
}

TEST(OqcToolQr, RefusesWhatItCannotDo)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("code.png"));
    const struct {
        QStringList Args;
        // 2 answers a command line that is wrong in itself, 1 a well-formed one whose work fails:
        // 3000 characters where 2331 fit, or a card file that does not exist.
        int Exit;
        const char *Says;
    } cases[] = {
        {{QString(3000, QLatin1Char('x')), out}, 1, "at most 2331 of them fit"},
        {{QStringLiteral("--level"), QStringLiteral("X"), QStringLiteral("t"), out}, 2, "--level takes L, M, Q or H"},
        {{QStringLiteral("--module"), QStringLiteral("0"), QStringLiteral("t"), out}, 2, "--module takes"},
        {{QStringLiteral("t"), dir.filePath(QStringLiteral("code.gif"))}, 2, ".bmp or .png"},
        {{QStringLiteral("t")}, 2, "a text and an output file"},
        {{QStringLiteral("--vcard"), dir.filePath(QStringLiteral("none.oqc")), out}, 1, "none.oqc"},
        // The line's own faults: a value missing at its end, an option quoted as given.
        {{QStringLiteral("t"), out, QStringLiteral("--module")}, 2, "--module takes"},
        {{QStringLiteral("--nope=1"), QStringLiteral("t"), out}, 2, "unknown option --nope=1"},
        {{QStringLiteral("--vcard="), out}, 2, "--vcard takes a card file"},
        {{QStringLiteral("--level=Q=H"), QStringLiteral("t"), out}, 2, "--level takes L, M, Q or H"},
    };
    for (const auto &c : cases) {
        const auto run = RunTool(QStringList{QStringLiteral("qr")} + c.Args);
        EXPECT_EQ(run.Exit, c.Exit) << c.Says;
        EXPECT_TRUE(run.Err.contains(c.Says)) << run.Err.toStdString();
        EXPECT_FALSE(QFile::exists(out)) << c.Says;
    }
}

// A text of one dash is a text, and after "--" so is one of two.
TEST(OqcToolQr, TextsThatLookLikeOptionsAreTexts)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("code.png"));
    // In the second line --level H still counts as an option, while --module after the "--" is the
    // text to encode.
    for (const QStringList &args : {QStringList{QStringLiteral("-x"), out},
                                    QStringList{QStringLiteral("--level"), QStringLiteral("H"), QStringLiteral("--"),
                                                QStringLiteral("--module"), out}}) {
        // Both runs write to the same path, so the old file must go for the check below to prove
        // this run wrote one.
        QFile::remove(out);
        const auto run = RunTool(QStringList{QStringLiteral("qr")} + args);
        EXPECT_EQ(run.Exit, 0) << run.Err.toStdString();
        EXPECT_TRUE(QFile::exists(out)) << args.join(QLatin1Char(' ')).toStdString();
    }
}
