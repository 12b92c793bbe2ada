// The two style buttons of the preferences dialog show their captions in the styles' own sizes, as
// far as a 25-pixel button allows.
#include "settings/TPreferences.h"
#include "../support/TestFiles.h"

#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace oq;
using oq::test::WriteAll;

// Each row of the data slot supplies a size for the preferences file and the pixel size expected
// on the buttons. Qt Test runs the slot ending in _data first, then the test slot once per row.
// That slot writes the file, opens the dialog on it and measures the fonts the two buttons were
// given.
class PreferencesStylesTest : public QObject {
    Q_OBJECT
private slots:
    void captionsInTheStylesSizes_data()
    {
        QTest::addColumn<QByteArray>("size");
        QTest::addColumn<int>("pixels"); // 0: whatever fits the button
        QTest::newRow("10 points") << QByteArray("10") << 13;
        QTest::newRow("6 points") << QByteArray("6") << 8;
        QTest::newRow("14 points") << QByteArray("14") << 19;
        // Two points would be about 3 pixels, so 8 is a lower limit.
        QTest::newRow("2 points, kept readable") << QByteArray("2") << 8;
        QTest::newRow("24 points, fitted") << QByteArray("24") << 0;
        QTest::newRow("2000000000 points, fitted") << QByteArray("2000000000") << 0;
        QTest::newRow("-2000000000 points, fitted") << QByteArray("-2000000000") << 0;
    }
    void captionsInTheStylesSizes()
    {
        QFETCH(QByteArray, size);
        QFETCH(int, pixels);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString program = dir.filePath(QStringLiteral("oqcards"));
        // The file must exist before the dialog is constructed, because the constructor is given
        // its name.
        QVERIFY(WriteAll(program + QStringLiteral(".INI"),
                         "[Builder]\nDefTextSize=" + size + "\nDefLinkSize=" + size + "\n"));
        TPreferences dialog(OptionsFileName(program), dir.path() + QLatin1Char('/'));
        for (QToolButton *button : {dialog.DefTextStyle, dialog.DefLinkStyle}) {
            const QFont font = button->font();
            QVERIFY(QFontMetrics(font).height() <= button->height());
            if (pixels > 0) {
                QCOMPARE(font.pixelSize(), pixels);
            } else {
                // A style too large for the button fills it.
                QVERIFY2(font.pixelSize() >= 18, qPrintable(QString::number(font.pixelSize())));
                // Fitting alone would also accept a tiny font, so the text may be at most two
                // pixels lower than the button.
                QVERIFY(QFontMetrics(font).height() >= button->height() - 2);
            }
        }
        QVERIFY(dialog.DefLinkStyle->font().underline());
        QVERIFY(!dialog.DefTextStyle->font().underline());
    }
};

QTEST_MAIN(PreferencesStylesTest)
#include "test_PreferencesStyles.moc"
