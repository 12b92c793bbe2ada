// The card panel with cards nobody chose: objects placed and sized near 2^31 and a caption of
// millions of lines are painted, hovered and asked for their hints like any other card.
#include "card/CardPanelWidget.h"
#include "card/TextMetrics.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

using namespace oq;

class CardPanelWidgetTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void objectsNearTwoToTheThirtyFirst()
    {
        CardModel card;
        card.Measure = MeasureCaption;
        card.Width = 120;
        card.Height = 80;
        int far = card.CreateLabel(0, 0, PanelId::Card, "far", FontSpec{});
        card.Object(far).AutoSize = false;
        card.Object(far).Left = card.Object(far).Top = INT32_MAX - 2;
        card.Object(far).Width = card.Object(far).Height = INT32_MAX;
        card.Object(far).Hint = "http://far.example";
        const int band = card.CreateLabel(0, 0, PanelId::Card, "band", FontSpec{});
        CardObject &o = card.Object(band);
        o.AutoSize = false;
        o.Left = INT32_MIN + 1;
        o.Top = 10;
        o.Width = INT32_MAX;
        o.Height = 20;
        o.Hint = "http://band.example";
        CardPanelWidget panel(card);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QImage shown = panel.grab().toImage();
        QCOMPARE(shown.size(), QSize(120, 80));
        // The band covers x < 0 only (INT32_MIN + 1 + INT32_MAX is 0): nothing of it shows.
        QCOMPARE(panel.HintAt(QPoint(5, 15)), QString());
        QCOMPARE(card.ObjectAt(-1, 15), band);
        QCOMPARE(card.ObjectAt(INT32_MAX - 1, INT32_MAX - 1), far);
        QTest::mouseMove(&panel, QPoint(60, 40));
        QTest::mouseMove(&panel, QPoint(119, 79));
    }

    // The status line names a link as it opens: an https link with its scheme, also when an
    // older version stored it behind a second preface.
    void theHintOfALinkIsTheLinkItOpens()
    {
        CardModel card;
        card.Width = 200;
        card.Height = 80;
        const struct {
            QByteArray Hint;
            QString Shown;
        } cases[] = {{"https://northbeam.example", QStringLiteral("https://northbeam.example")},
                     {"http://https://northbeam.example", QStringLiteral("https://northbeam.example")},
                     {"http://northbeam.example", QStringLiteral("http://northbeam.example")}};
        int y = 0;
        for (const auto &c : cases) {
            const int i = card.CreateLabel(0, y, PanelId::Card, "link", FontSpec{});
            card.Object(i).AutoSize = false;
            card.Object(i).Width = 100;
            card.Object(i).Height = 20;
            card.Object(i).Tag = LinkWWW;
            card.Object(i).Hint = c.Hint;
            y += 20;
        }
        CardPanelWidget panel(card);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(panel.HintAt(QPoint(10, 20 * row + 10)), cases[row].Shown);
    }

    // A caption of five million lines shows its first lines, painted from what can show.
    void captionOfMillionsOfLines()
    {
        CardModel card;
        card.Measure = MeasureCaption;
        const QByteArray huge = QByteArray("ab\r\n").repeated(5000000);
        const int index = card.CreateLabel(4, 4, PanelId::Card, huge, FontSpec{});
        CardModel few = card;
        few.Object(index).Caption = huge.left(2000);
        QVERIFY(card.Object(index).Height > CaptionVisibleExtent);
        CardPanelWidget panel(card);
        CardPanelWidget fewPanel(few);
        panel.show();
        fewPanel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel) && QTest::qWaitForWindowExposed(&fewPanel));
        QCOMPARE(panel.grab().toImage(), fewPanel.grab().toImage());
        QCOMPARE(card.Object(index).Caption.size(), huge.size());
    }
};

QTEST_MAIN(CardPanelWidgetTest)
#include "test_CardPanelWidget.moc"
