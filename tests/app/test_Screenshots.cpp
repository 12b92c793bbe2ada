// Writes pictures of the main window in both modes, with a few objects on the card, into the
// build tree (screenshots/). They are for looking at; the README's picture comes from here.
#include "app/Application.h"
#include "app/TOQCForm.h"
#include "card/CardPanelWidget.h"
#include "card/DefaultImage.h"
#include "../support/FormFixture.h"

#include <QDir>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

using namespace oq;
using oq::test::FormFixture;

class ScreenshotTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        SetUpApplication();
        QDir().mkpath(QStringLiteral(OQ_SCREENSHOT_DIR));
    }
    void mainWindow();
};

namespace {
void DecorateCard(TOQCForm *w)
{
    CardModel &card = w->Card;
    card.Color = 0x00ECF2F7; // a warm off-white
    FontSpec name;
    name.Height = -22;
    name.Style = fsBold;
    name.Color = 0x00503214;
    FontSpec body;
    body.Height = -12;
    body.Color = 0x00505050;
    FontSpec link = body;
    link.Color = clBlue;
    link.Style = fsUnderline;
    w->CreateImage(18, 18, PanelId::Card, DefaultImageBitmap());
    int i = card.CreateLabel(100, 22, PanelId::Card, "Ann Smith", name);
    i = card.CreateLabel(100, 52, PanelId::Card, "Senior Engineer, Acme Widgets", body);
    i = card.CreateLabel(100, 120, PanelId::Card, "12 Harbour Road, Portsmouth", body);
    i = card.CreateLabel(100, 140, PanelId::Card, "http://www.example.org", link);
    card.Object(i).Hint = "http://www.example.org";
    card.Object(i).Tag = LinkWWW;
    i = card.CreateLabel(100, 160, PanelId::Card, "ann@example.org", link);
    card.Object(i).Hint = "mailto:ann@example.org";
    card.Object(i).Tag = LinkEmail;
    FontSpec band = body;
    band.Color = clWhite;
    band.Style = fsBold;
    i = card.CreateLabel(0, 200, PanelId::Card, "  Widgets for every season                                                  ", band);
    card.Object(i).ParentColor = false;
    card.Object(i).Color = 0x00503214;
    w->SyncCard();
}
} // namespace

void ScreenshotTest::mainWindow()
{
    FormFixture f;
    TOQCForm *w = f.Start();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    DecorateCard(w);
    w->SetMode(ModeBuilder);
    QApplication::processEvents();
    const QString dir = QStringLiteral(OQ_SCREENSHOT_DIR);
    QVERIFY(w->grab().save(dir + QStringLiteral("/main-builder.png")));

    w->SetMode(ModeFiler);
    QApplication::processEvents();
    QVERIFY(w->grab().save(dir + QStringLiteral("/main-filer.png")));
}

QTEST_MAIN(ScreenshotTest)
#include "test_Screenshots.moc"
