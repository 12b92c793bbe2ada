// The help of an installed program: its collection is opened from a copy in the user's cache,
// made by way of a temporary file and made again when it does not open, and nothing is ever
// written beside the installed files.
#include "help/HelpWindow.h"
#include "settings/ProgramHome.h"
#include "../support/TestFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHelpEngineCore>
#include <QTemporaryDir>
#include <QTest>

using namespace oq;

namespace {

// Every file and folder under `root` with a digest of its bytes, to compare a tree before and after.
QStringList Snapshot(const QString &root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray digest = it.fileInfo().isFile()
            ? QCryptographicHash::hash(oq::test::ReadAll(path), QCryptographicHash::Sha256).toHex()
            : QByteArray("folder");
        entries.append(QDir(root).relativeFilePath(path) + QLatin1Char(' ') + QString::fromLatin1(digest));
    }
    entries.sort();
    return entries;
}

bool OpensWithPages(const QString &collection)
{
    QHelpEngineCore engine(collection);
    return engine.setupData() && engine.registeredDocumentations().contains(QStringLiteral("org.oqcards.help"));
}

} // namespace

class HelpCacheTest : public QObject {
    Q_OBJECT
    QTemporaryDir Dir;
    QString Installed; // share/oqcards/help of an installation
    QString Cache;     // the user's cache folder for the help

private slots:
    void init()
    {
        QVERIFY(Dir.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(Dir.filePath(QStringLiteral("cache"))));
        Installed = Dir.filePath(QStringLiteral("usr/share/oqcards/help"));
        Cache = Dir.filePath(QStringLiteral("cache/OQCards/help"));
        QVERIFY(QDir().mkpath(Installed));
        QVERIFY(QDir().mkpath(Dir.filePath(QStringLiteral("usr/bin"))));
        for (const char *name : {"OQCards.qch", "oqcards.qhc"})
            QVERIFY(QFile::copy(QStringLiteral(OQ_HELP_DIR "/") + QLatin1String(name),
                                Installed + QLatin1Char('/') + QLatin1String(name)));
    }
    void cleanup() { QVERIFY(Dir.remove()); }

    // Whoever runs the program (root too, who may write the installed folder), the collection is
    // read from the cache and the installed tree stays as it was, search index and all.
    void anInstalledCollectionIsReadFromTheCache()
    {
        const QStringList before = Snapshot(Dir.filePath(QStringLiteral("usr")));
        {
            HelpWindow window(Installed + QStringLiteral("/oqcards.qhc"));
            QVERIFY(window.Valid());
            QVERIFY(window.ShowContents());
            QVERIFY(!window.Browser()->toPlainText().isEmpty());
        }
        QCOMPARE(Snapshot(Dir.filePath(QStringLiteral("usr"))), before);
        QVERIFY(OpensWithPages(Cache + QStringLiteral("/oqcards.qhc")));
    }

    // A copy cut short (or any that does not open) is made again from the installed files, and
    // no temporary file is left behind.
    void aBrokenCopyIsMadeAgain_data()
    {
        QTest::addColumn<QByteArray>("broken");
        QByteArray whole = oq::test::ReadAll(QStringLiteral(OQ_HELP_DIR "/oqcards.qhc"));
        QTest::newRow("cut short") << whole.left(whole.size() / 3);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a database") << QByteArray("garbage garbage garbage");
    }
    void aBrokenCopyIsMadeAgain()
    {
        QFETCH(QByteArray, broken);
        QVERIFY(QDir().mkpath(Cache));
        const QString copy = Cache + QStringLiteral("/oqcards.qhc");
        QVERIFY(oq::test::WriteAll(copy, broken));
        // Newer than the installation, so only opening it can tell.
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime));
        file.close();

        QCOMPARE(HelpCacheCollection(Installed + QStringLiteral("/oqcards.qhc")), copy);
        QVERIFY(OpensWithPages(copy));
        HelpWindow window(Installed + QStringLiteral("/oqcards.qhc"));
        QVERIFY(window.Valid());
        QVERIFY(window.ShowContents());
        const QStringList left = QDir(Cache).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left, QStringList{QStringLiteral("oqcards.qhc")});
    }

    // The portable program folder is the program's home: its collection is opened where it lies.
    void aPortableFolderIsUsedInPlace()
    {
        const QString portable = Dir.filePath(QStringLiteral("portable"));
        for (const QString &sub : ProgramFolders())
            QVERIFY(QDir().mkpath(portable + QLatin1Char('/') + sub));
        QVERIFY(
            QFile::copy(Installed + QStringLiteral("/oqcards.qhc"), portable + QStringLiteral("/help/oqcards.qhc")));
        QCOMPARE(HelpCacheCollection(portable + QStringLiteral("/help/oqcards.qhc")),
                 portable + QStringLiteral("/help/oqcards.qhc"));
        QVERIFY(!QFileInfo::exists(Cache));
    }
};

QTEST_MAIN(HelpCacheTest)
#include "test_HelpCache.moc"
