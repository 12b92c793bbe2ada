// The Make Cards from Contacts dialog reads the contacts file when another file is named or the
// file changed, not on every edit of a field: a file near the size limit takes a moment to read.

#include "../support/TestFiles.h"
#include "contacts/TMakeCardsDialog.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace oq;

class MakeCardsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void readsTheContactsOncePerFile();
};

namespace {

void EditField(TMakeCardsDialog &dialog, const char *name, const QString &text)
{
    auto *edit = dialog.findChild<QLineEdit *>(QLatin1String(name));
    QVERIFY(edit);
    edit->setText(text);
    emit edit->editingFinished();
}

QByteArray VCards(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Person " + QByteArray::number(i) + "\r\nEND:VCARD\r\n";
    return text;
}

} // namespace

void MakeCardsDialogTest::readsTheContactsOncePerFile()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.vcf"));
    const QString second = dir.filePath(QStringLiteral("second.vcf"));
    QVERIFY(oq::test::WriteAll(first, VCards(2)));
    QVERIFY(oq::test::WriteAll(second, VCards(1)));
    QStringList reads;
    MakeCardsSetup setup;
    setup.ReadContacts = [&reads](const QString &path) {
        reads.append(QFileInfo(path).fileName());
        return ReadContactsFile(path);
    };
    TMakeCardsDialog dialog(setup);
    reads.clear();

    dialog.SetContactsPath(first);
    QCOMPARE(dialog.ContactCount(), 2);
    EditField(dialog, "TemplateFile", dir.filePath(QStringLiteral("none.oqt")));
    EditField(dialog, "CardFolder", dir.path());
    EditField(dialog, "ContactsFile", first);
    dialog.SetFolder(dir.path());
    QCOMPARE(reads, QStringList{QStringLiteral("first.vcf")});

    // The file changed: the next edit sees what it holds now.
    QVERIFY(oq::test::WriteAll(first, VCards(5)));
    EditField(dialog, "CardFolder", dir.path());
    QCOMPARE(dialog.ContactCount(), 5);
    EditField(dialog, "ContactsFile", second);
    QCOMPARE(dialog.ContactCount(), 1);
    QCOMPARE(reads,
             (QStringList{QStringLiteral("first.vcf"), QStringLiteral("first.vcf"), QStringLiteral("second.vcf")}));
}

QTEST_MAIN(MakeCardsDialogTest)
#include "test_MakeCardsDialog.moc"
