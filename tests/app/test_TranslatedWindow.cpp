// The window and every dialog in German and French, switched in-process on the offscreen
// platform: each text the English window shows is the catalogue's translation in the other
// language (none left in English but the ones that stay so in every language), no two items of a
// menu or a dialog share an access key, no label or button is cut off where the English one is
// not; and the English texts are exactly the ones of tests/app/data/english-texts.txt.
// Pictures of every dialog in each language go to screenshots/<language>/.
#include "app/Application.h"
#include "app/TAboutForm.h"
#include "app/TOQCForm.h"
#include "app/TSplashForm.h"
#include "builder/TImageDial.h"
#include "builder/TLabelDial.h"
#include "builder/TQrDialog.h"
#include "card/TCardInfo.h"
#include "card/TPasswordDlg.h"
#include "contacts/TMakeCardsDialog.h"
#include "filer/TGroupForm.h"
#include "platform/DialogButtons.h"
#include "settings/TPreferences.h"
#include "sheet/SheetCatalogue.h"
#include "sheet/TSheetDialog.h"
#include "../support/FormAccess.h"
#include "../support/FormFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPageSize>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

using namespace oq;
using oq::test::FormFixture;

namespace {

// One text a window shows; for a label or a button, whether it is cut off: the width it has and
// the width it needs, measured while it is shown. Cramped: a button caption without room on
// either side, or a title wider than a window manager's title bar shows at the dialog's width.
struct Shown {
    QString Text;
    bool Clipped = false;
    int Width = 0;
    int Needed = 0;
    QRect Geometry;
    bool Cramped = false;
};

// What one window or dialog shows: its texts in the order of its widgets, and its access keys
// by the menu or dialog they belong to.
struct Scope {
    QString Name;
    std::vector<Shown> Texts;
    std::map<QString, QStringList> Keys; // menu or dialog -> the texts with an access key
    QSize Size;
};

bool Clipped(QWidget *w)
{
    if (!w || !w->isVisible())
        return false;
    if (auto *label = qobject_cast<QLabel *>(w); label && label->wordWrap())
        return label->heightForWidth(label->width()) > label->height();
    // Cut off by its own width, or by the edge of the window it is in.
    const int needed = w->sizeHint().width();
    return needed > w->width() || (w->parentWidget() && w->x() + needed > w->parentWidget()->width());
}

void Add(Scope &s, const QString &text, QWidget *widget = nullptr)
{
    if (text.isEmpty())
        return;
    s.Texts.push_back({text, Clipped(widget), widget ? widget->width() : 0, widget ? widget->sizeHint().width() : 0,
                       widget ? widget->geometry() : QRect()});
}

QChar AccessKey(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// The texts of a dialog: its title, its labels, buttons, group boxes, tabs, lists, spin boxes and
// tooltips; every access key of them belongs to the dialog.
void CollectDialog(Scope &s, QWidget *dialog)
{
    Add(s, dialog->windowTitle());
    if (!s.Texts.empty() && !(dialog->windowFlags() & Qt::FramelessWindowHint))
        s.Texts.back().Cramped = TitleBarWidth(*dialog) > dialog->width();
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        QString keyed;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->pixmap().isNull())
                Add(s, keyed = label->text(), label);
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            Add(s, keyed = button->text(), button);
            if (auto *push = qobject_cast<QPushButton *>(button); push && push->isVisible() && !push->text().isEmpty())
                s.Texts.back().Cramped = CaptionWidth(*push) > push->width();
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            Add(s, keyed = group->title());
        } else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                Add(s, tabs->tabText(i));
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                Add(s, combo->itemText(i));
        } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w)) {
            Add(s, spin->specialValueText());
        }
        Add(s, w->toolTip());
        if (!AccessKey(keyed).isNull())
            s.Keys[s.Name].append(keyed);
    }
}

// The main window: its caption, the menus with their items (each menu its own access keys, the
// menu bar too), the toolbar hints and the filer's column headers.
void CollectWindow(Scope &s, TOQCForm *w)
{
    Add(s, w->windowTitle());
    for (QAction *a : w->menuBar()->actions()) {
        Add(s, a->text());
        s.Keys[QStringLiteral("window")].append(a->text());
    }
    for (QMenu *menu : w->findChildren<QMenu *>()) {
        const QString name = menu->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue; // the menu bar's own overflow menu
        Add(s, menu->title());
        for (QAction *a : menu->actions()) {
            if (a->isSeparator())
                continue;
            Add(s, a->text());
            if (!AccessKey(a->text()).isNull())
                s.Keys[name].append(a->text());
        }
    }
    for (QWidget *child : w->findChildren<QWidget *>()) {
        QString keyed;
        if (auto *label = qobject_cast<QLabel *>(child); label && label->pixmap().isNull())
            Add(s, keyed = label->text(), label);
        else if (auto *button = qobject_cast<QAbstractButton *>(child))
            Add(s, keyed = button->text(), button);
        if (!AccessKey(keyed).isNull())
            s.Keys[QStringLiteral("window")].append(keyed);
        Add(s, child->toolTip());
        Add(s, child->property("hint").toString());
    }
    for (QAbstractItemView *view : w->findChildren<QAbstractItemView *>())
        if (QAbstractItemModel *model = view->model())
            for (int c = 0; c < model->columnCount(); ++c)
                Add(s, model->headerData(c, Qt::Horizontal).toString());
}

// The translations of a catalogue, every context's, by source text.
std::map<QString, std::set<QString>> Catalogue(const QString &language)
{
    std::map<QString, std::set<QString>> texts;
    QFile file(QStringLiteral(OQ_CATALOGUES "/oqcards_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no catalogue for %s", qPrintable(language));
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && !xml.attributes().hasAttribute(QLatin1String("type")))
            texts[source].insert(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return texts;
}

// Texts that are the same in every language: the product's name, units, codes, and the data the
// fixture's card and the sample stock hold.
bool SameInEveryLanguage(const QString &text)
{
    static const QSet<QString> same = {QStringLiteral("OQCards"),
                                       QStringLiteral("WWW"),
                                       QStringLiteral("mm"),
                                       QStringLiteral("in"),
                                       QStringLiteral("L (7 %)"),
                                       QStringLiteral("M (15 %)"),
                                       QStringLiteral("Q (25 %)"),
                                       QStringLiteral("H (30 %)"),
                                       QStringLiteral("All"),
                                       QStringLiteral("www.oqcards.example.org"),
                                       QStringLiteral("cards@oqcards.example.org"),
                                       QStringLiteral("http://www.example.org"),
                                       QStringLiteral("Version 1.0.3"),
                                       QStringLiteral("A"),
                                       QStringLiteral("OK"),
                                       QStringLiteral("&OK"),
                                       QStringLiteral("Transparent"),
                                       QStringLiteral("Link"),
                                       QStringLiteral("&Link:"),
                                       QStringLiteral("&Normal"),
                                       QStringLiteral("Normal"),
                                       QStringLiteral("&Text:"),
                                       QStringLiteral("T&ransparent"),
                                       QStringLiteral("Affiliation"),
                                       QStringLiteral("&Options..."),
                                       QStringLiteral("Notes"),
                                       QStringLiteral("&Contacts (vCard or CSV):"),
                                       QStringLiteral("pixels")};
    // The paper sizes, as Qt names them.
    static const QSet<QString> papers = [] {
        QSet<QString> names;
        for (int id = 0; id <= int(QPageSize::LastPageSize); ++id)
            names.insert(QPageSize::name(QPageSize::PageSizeId(id)));
        return names;
    }();
    static const QRegularExpression noWords(QStringLiteral("^[^A-Za-z]*$"));
    // The sample stock: "avery-5371 – Business cards, ..." are names of products, as sold.
    static const QRegularExpression product(QStringLiteral("^[a-z0-9.-]+ \u2013 "));
    return same.contains(text) || papers.contains(text) || noWords.match(text).hasMatch() ||
        product.match(text).hasMatch() || text.startsWith(QStringLiteral("Group ")) ||
        text.startsWith(QStringLiteral("Ann")) || text.startsWith(QStringLiteral("Smith")) ||
        text.startsWith(QStringLiteral("Acme")) || text.contains(QStringLiteral("Lindqvist")) ||
        text.contains(QStringLiteral("Ada"));
}

// The dialogs that widen for a title or a caption another language needs.
const std::set<QString> FittedToTheirTexts{QStringLiteral("card-info"), QStringLiteral("about")};

class Language {
public:
    explicit Language(const QString &code)
    {
        if (code == QLatin1String("en"))
            return;
        for (const QString &file :
             {QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") + code,
              QStringLiteral(OQ_TRANSLATIONS "/oqcards_") + code}) {
            auto t = std::make_unique<QTranslator>();
            if (t->load(file + QStringLiteral(".qm"))) {
                QCoreApplication::installTranslator(t.get());
                Installed.push_back(std::move(t));
            } else if (file.contains(QLatin1String("oqcards"))) {
                qFatal("cannot load %s", qPrintable(file));
            }
        }
    }
    ~Language()
    {
        for (auto &t : Installed)
            QCoreApplication::removeTranslator(t.get());
    }

private:
    std::vector<std::unique_ptr<QTranslator>> Installed;
};

// Every window and dialog in one language, each shown as the user sees it (and photographed).
std::vector<Scope> ShowEverything(const QString &language)
{
    const Language installed(language);
    const QString pictures = QStringLiteral(OQ_SCREENSHOT_DIR "/") + language;
    QDir().mkpath(pictures);
    std::vector<Scope> scopes;
    FormFixture f;
    TOQCForm *w = f.Start();
    if (!QTest::qWaitForWindowExposed(w))
        qFatal("the window is not shown");
    // The Filer's panels are made when first shown; made now, the Builder's listing holds their
    // hidden texts as it always did.
    Parts(w).MakeFilerPanels();
    for (WindowMode mode : {ModeBuilder, ModeFiler}) {
        Parts(w).SetMode(mode);
        QApplication::processEvents();
        Scope s;
        s.Name = mode == ModeBuilder ? QStringLiteral("main-builder") : QStringLiteral("main-filer");
        CollectWindow(s, w);
        s.Size = w->size();
        w->grab().save(pictures + QLatin1Char('/') + s.Name + QStringLiteral(".png"));
        scopes.push_back(std::move(s));
    }
    Parts(w).SetMode(ModeBuilder);

    auto shoot = [&](const QString &name, QWidget *dialog, const std::function<void()> &before = {}) {
        if (before)
            before();
        dialog->show();
        QApplication::processEvents();
        Scope s;
        s.Name = name;
        CollectDialog(s, dialog);
        s.Size = dialog->size();
        dialog->grab().save(pictures + QLatin1Char('/') + name + QStringLiteral(".png"));
        dialog->hide();
        scopes.push_back(std::move(s));
    };
    shoot(QStringLiteral("card-info"), &Parts(w).CardInfo(), [&] {
        Parts(w).CardInfo().Prepare(CardInfoValues{"Ann", "Smith", "Acme Widgets", {}});
    });
    shoot(QStringLiteral("password"), &Parts(w).PasswordDlg(), [&] { Parts(w).PasswordDlg().Prepare(false); });
    shoot(QStringLiteral("password-confirm"), &Parts(w).PasswordDlg(), [&] { Parts(w).PasswordDlg().Prepare(true); });
    TPreferences &preferences = Parts(w).Preferences();
    for (int page = 0; page < preferences.PageControl1->count(); ++page)
        shoot(QStringLiteral("preferences-%1").arg(page), &preferences,
              [&] { preferences.PageControl1->setCurrentIndex(page); });
    shoot(QStringLiteral("text-object"), &Parts(w).LabelDial());
    shoot(QStringLiteral("image-object"), &Parts(w).ImageDial());
    shoot(QStringLiteral("groups"), &Parts(w).GroupForm());
    shoot(QStringLiteral("about"), &Parts(w).AboutForm());
    shoot(QStringLiteral("splash"), &Parts(w).SplashForm());
    TQrDialog qr(w);
    qr.Prepare(QStringLiteral("http://www.example.org"), QString(), QrValues{});
    shoot(QStringLiteral("qr-code"), &qr);
    SheetDialogInput input;
    input.Card = &Parts(w).Card();
    input.DocumentName = QStringLiteral("Ann");
    // The machine's label databases are not the program's texts.
    const LabelDatabaseRead noDatabases;
    input.Databases = &noDatabases;
    TSheetDialog sheet(w, input);
    shoot(QStringLiteral("print-sheet"), &sheet);
    MakeCardsSetup setup;
    setup.Groups = {"Group 1"};
    TMakeCardsDialog make(setup, w);
    shoot(QStringLiteral("make-cards"), &make);
    return scopes;
}

QString Listing(const std::vector<Scope> &scopes)
{
    QString listing;
    for (const Scope &s : scopes) {
        listing += QStringLiteral("%1\t%2x%3\n").arg(s.Name).arg(s.Size.width()).arg(s.Size.height());
        for (const Shown &t : s.Texts)
            listing += s.Name + QLatin1Char('\t') + QString(t.Text).replace(QLatin1Char('\n'), QStringLiteral("\\n")) +
                (t.Geometry.isNull() ? QString()
                                     : QStringLiteral("\t%1,%2 %3x%4")
                                           .arg(t.Geometry.x())
                                           .arg(t.Geometry.y())
                                           .arg(t.Geometry.width())
                                           .arg(t.Geometry.height())) +
                QLatin1Char('\n');
    }
    return listing;
}

} // namespace

class TranslatedWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        SetUpApplication();
        English = ShowEverything(QStringLiteral("en"));
    }

    // English is the language of the sources: every text exactly as the list holds it.
    void englishIsAsItWas()
    {
        const QString listing = Listing(English);
        QFile expected(QStringLiteral(OQ_TEST_DATA "/english-texts.txt"));
        if (qEnvironmentVariableIsSet("OQ_WRITE_ENGLISH_TEXTS") && expected.open(QIODevice::WriteOnly))
            expected.write(listing.toUtf8());
        expected.close();
        QVERIFY(expected.open(QIODevice::ReadOnly));
        const QStringList want = QString::fromUtf8(expected.readAll()).split(QLatin1Char('\n'));
        const QStringList got = listing.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < std::max(want.size(), got.size()); ++i)
            QCOMPARE(got.value(i), want.value(i));
        // No dialog's title is cut by a window manager, in English either.
        for (const Scope &scope : English)
            for (const Shown &t : scope.Texts)
                if (t.Text == scope.Texts.front().Text && &t == &scope.Texts.front())
                    QVERIFY2(!t.Cramped,
                             qPrintable(scope.Name + QStringLiteral(": the title \"") + t.Text +
                                        QStringLiteral("\" is cut")));
    }

    void german() { Check(QStringLiteral("de")); }
    void french() { Check(QStringLiteral("fr")); }

private:
    void Check(const QString &language)
    {
        const auto catalogue = Catalogue(language);
        const std::vector<Scope> translated = ShowEverything(language);
        QCOMPARE(translated.size(), English.size());
        QStringList faults;
        for (size_t i = 0; i < English.size(); ++i) {
            const Scope &en = English[i];
            const Scope &tr = translated[i];
            QCOMPARE(tr.Name, en.Name);
            if (tr.Texts.size() != en.Texts.size()) {
                Scope one = tr, other = en;
                const QString shown = Listing({one}), english = Listing({other});
                faults << QStringLiteral("%1: %2 texts, %3 in English:\n%4\n--\n%5")
                              .arg(en.Name)
                              .arg(tr.Texts.size())
                              .arg(en.Texts.size())
                              .arg(shown, english);
                continue;
            }
            for (size_t j = 0; j < en.Texts.size(); ++j) {
                const QString &english = en.Texts[j].Text;
                const QString &shown = tr.Texts[j].Text;
                const auto entry = catalogue.find(english);
                if (entry != catalogue.end() && !entry->second.count(shown))
                    faults << QStringLiteral("%1: \"%2\" shows \"%3\", not the catalogue's \"%4\"")
                                  .arg(en.Name, english, shown, *entry->second.begin());
                else if (entry == catalogue.end() && shown == english && !SameInEveryLanguage(english))
                    faults << QStringLiteral("%1: \"%2\" is not translated").arg(en.Name, english);
                // Cut off where the English one is not, or cut off more than the English one is.
                const Shown &t = tr.Texts[j], &e = en.Texts[j];
                if (t.Clipped && (!e.Clipped || t.Needed - t.Width > e.Needed - e.Width))
                    faults << QStringLiteral("%1: \"%2\" is cut off (%3 wide, needs %4)")
                                  .arg(en.Name, shown)
                                  .arg(tr.Texts[j].Width)
                                  .arg(tr.Texts[j].Needed);
                // A window manager cuts the title; a button's caption touches its edges.
                if (t.Cramped && !e.Cramped && FittedToTheirTexts.count(en.Name))
                    faults
                        << QStringLiteral("%1: \"%2\" has no room (%3 wide)").arg(en.Name, shown).arg(tr.Size.width());
            }
            for (const auto &[where, keyed] : tr.Keys) {
                std::map<QChar, QString> seen;
                for (const QString &text : keyed) {
                    const QChar key = AccessKey(text);
                    if (seen.count(key))
                        faults << QStringLiteral("%1 %2: \"%3\" and \"%4\" share the key %5")
                                      .arg(en.Name, where, seen[key], text, key);
                    seen[key] = text;
                }
            }
        }
        // The window's menu titles are the catalogue's, not the English ones.
        QVERIFY(!translated[0].Keys.at(QStringLiteral("window")).contains(QStringLiteral("&File")));
        for (const QString &fault : faults)
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, each above").arg(faults.size())));
    }

    std::vector<Scope> English;
};

QTEST_MAIN(TranslatedWindowTest)
#include "test_TranslatedWindow.moc"
