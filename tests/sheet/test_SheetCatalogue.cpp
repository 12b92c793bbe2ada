// The sheets beyond the program's own: the label databases (a fixture of the format, hostile
// files, the real ones when installed), the known stock, the search and the saved layouts.
#include "platform/IniFile.h"
#include "sheet/SheetCatalogue.h"
#include "sheet/SheetOptions.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace oq;

namespace {

constexpr double Inch = 72.0;
constexpr double Mm = 72.0 / 25.4;
const QString Fixture = QStringLiteral(OQ_TEST_DATA "/labels");
const QString UserFixture = QStringLiteral(OQ_TEST_DATA "/user-labels");
const QString Hostile = QStringLiteral(OQ_TEST_DATA "/hostile");
const QString RealDatabase = QStringLiteral("/usr/share/libglabels-3.0/templates");

const SheetProduct *ById(const LabelDatabaseRead &read, const QString &id)
{
    for (const SheetProduct &p : read.Products)
        if (p.Layout.Id == id)
            return &p;
    return nullptr;
}

void ExpectRect(const QRectF &got, const QRectF &want, const char *what)
{
    EXPECT_NEAR(got.x(), want.x(), 0.01) << what;
    EXPECT_NEAR(got.y(), want.y(), 0.01) << what;
    EXPECT_NEAR(got.width(), want.width(), 0.01) << what;
    EXPECT_NEAR(got.height(), want.height(), 0.01) << what;
}

} // namespace

// Every unit the format writes, "Other" paper, equivalents under their own ids, two layouts on
// one sheet, the user's folder; each fault one line naming the file and the template.
TEST(LabelDatabase, FixtureGivesEveryRectangleInItsUnitsAndEachFaultOneLine)
{
    const LabelDatabaseRead read = ReadLabelFolders({{UserFixture}, {Fixture}});
    const struct {
        const char *Id;
        QSizeF Paper, Card;
        int Places;
        int LastSlot;
        QRectF Last; // the card in LastSlot
    } expected[] = {
        {"fixture-fx-100", {595, 842}, {85 * Mm, 55 * Mm}, 10, 9, {107 * Mm, 231 * Mm, 85 * Mm, 55 * Mm}},
        {"fixture-fx-100-25", {595, 842}, {85 * Mm, 55 * Mm}, 10, 9, {107 * Mm, 231 * Mm, 85 * Mm, 55 * Mm}},
        {"fixture-fx-101", {595, 842}, {85 * Mm, 55 * Mm}, 10, 9, {107 * Mm, 231 * Mm, 85 * Mm, 55 * Mm}},
        {"fixture-fx-200", {612, 792}, {3.5 * Inch, 2 * Inch}, 8, 7, {4.5 * Inch, 8.25 * Inch, 3.5 * Inch, 2 * Inch}},
        {"fixture-fx-300", {400, 600}, {144, 252}, 4, 3, {216, 324, 144, 252}},
        // The second group's last card: 26 pc across, 6 + 18 pc down.
        {"fixture-fx-400", {595, 842}, {85 * Mm, 54 * Mm}, 5, 4, {312, 288, 85 * Mm, 54 * Mm}},
        {"fixture-fx-500", {595, 842}, {70 * Mm, 37 * Mm}, 24, 23, {140 * Mm, 259.5 * Mm, 70 * Mm, 37 * Mm}},
        {"fixture-fx-700", {612, 792}, {3.5 * Inch, 2 * Inch}, 10, 9, {4.25 * Inch, 8.5 * Inch, 3.5 * Inch, 2 * Inch}},
        {"homemade-hm-1", {595, 842}, {90 * Mm, 50 * Mm}, 10, 0, {15 * Mm, 23.5 * Mm, 90 * Mm, 50 * Mm}},
    };
    for (const auto &e : expected) {
        SCOPED_TRACE(e.Id);
        const SheetProduct *p = ById(read, QLatin1String(e.Id));
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->Layout.PaperSize().width(), e.Paper.width(), 0.5);
        EXPECT_NEAR(p->Layout.PaperSize().height(), e.Paper.height(), 0.5);
        EXPECT_NEAR(p->Layout.Card.width(), e.Card.width(), 0.01);
        EXPECT_NEAR(p->Layout.Card.height(), e.Card.height(), 0.01);
        EXPECT_EQ(p->Layout.CardsPerSheet(), e.Places);
        ExpectRect(p->Layout.SlotRect(e.LastSlot), e.Last, "last card");
        EXPECT_TRUE(p->Layout.FitProblem().isEmpty()) << p->Layout.FitProblem().toStdString();
    }
    // The first group of the two-layout sheet, and where the second one begins.
    const SheetLayout &groups = ById(read, QStringLiteral("fixture-fx-400"))->Layout;
    ExpectRect(groups.SlotRect(2), {15 * Mm, 140 * Mm, 85 * Mm, 54 * Mm}, "end of the first group");
    ExpectRect(groups.SlotRect(3), {312, 72, 85 * Mm, 54 * Mm}, "start of the second group");
    EXPECT_EQ(ById(read, QStringLiteral("homemade-hm-1"))->Source, SheetSource::User);
    EXPECT_EQ(ById(read, QStringLiteral("fixture-fx-101"))->Source, SheetSource::System);
    EXPECT_EQ(ById(read, QStringLiteral("fixture-fx-101"))->Part, QStringLiteral("FX 101"));
    // Round labels and their equivalents are no sheets of cards.
    EXPECT_FALSE(ById(read, QStringLiteral("fixture-fx-600")));
    EXPECT_FALSE(ById(read, QStringLiteral("fixture-fx-601")));
    for (const char *bad : {"bad-1", "bad-2", "bad-3", "bad-4", "bad-5", "bad-6"})
        EXPECT_FALSE(ById(read, QStringLiteral("fixture-") + QLatin1String(bad))) << bad;
    // One line for each damaged template, naming the file, its line and the template.
    ASSERT_EQ(read.Problems.size(), 5) << read.Problems.join(QLatin1Char('\n')).toStdString();
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(read.Problems[i].startsWith(QDir::toNativeSeparators(Fixture + "/fixture-cards-templates.xml:")))
            << read.Problems[i].toStdString();
        EXPECT_TRUE(read.Problems[i].contains(QStringLiteral("Fixture BAD-%1").arg(i + 1)))
            << read.Problems[i].toStdString();
    }
    EXPECT_TRUE(read.Problems[1].contains(QLatin1String("do not fit"))) << read.Problems[1].toStdString();
}

// Entities (expanded or from outside), a file cut short, a file of 5 MB beside good ones: each
// passed over whole with one line, the good ones read, all of it quickly.
TEST(LabelDatabase, HostileFilesArePassedOverBesideGoodOnes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString &from : {Fixture + "/fixture-cards-templates.xml", Hostile + "/entities-templates.xml",
                                Hostile + "/broken-templates.xml"})
        ASSERT_TRUE(QFile::copy(from, dir.filePath(QFileInfo(from).fileName())));
    {
        QFile huge(dir.filePath(QStringLiteral("huge-templates.xml")));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        huge.write("<?xml version=\"1.0\"?>\n<Glabels-templates>\n");
        const QByteArray comment(1024 * 1024, 'x');
        for (int i = 0; i < 5; ++i)
            huge.write("<!--" + comment + "-->\n");
        huge.write("</Glabels-templates>\n");
    }
    QElapsedTimer timer;
    timer.start();
    const LabelDatabaseRead read = ReadLabelFolders({{}, {dir.path()}});
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_TRUE(ById(read, QStringLiteral("fixture-fx-100")));
    for (const SheetProduct &p : read.Products)
        EXPECT_NE(p.Brand, QStringLiteral("Hostile")) << p.Layout.Id.toStdString();
    for (const char *file : {"entities-templates.xml", "broken-templates.xml", "huge-templates.xml"}) {
        const QString name = QDir::toNativeSeparators(dir.filePath(QLatin1String(file)));
        EXPECT_EQ(read.Problems.filter(name).size(), 1) << file << "\n"
                                                        << read.Problems.join(QLatin1Char('\n')).toStdString();
    }
    // The same text given directly: an element count beyond the bound stops the file.
    QByteArray many = "<Glabels-templates>";
    for (int i = 0; i <= MaxLabelDatabaseElements; ++i)
        many += "<Meta/>";
    many += "</Glabels-templates>";
    const LabelDatabaseRead counted = ReadLabelDatabase(many, QStringLiteral("many.xml"), SheetSource::User);
    EXPECT_TRUE(counted.Products.empty());
    ASSERT_EQ(counted.Problems.size(), 1);
    EXPECT_TRUE(counted.Problems[0].contains(QLatin1String("many.xml")));
}

// The program's five first, then the makers grouped by name; a database product with a built-in
// one's geometry is a further name of it; the search by brand, part number and size.
TEST(SheetCatalogue, SearchFindsByBrandPartAndSizeAndMergesBuiltInGeometry)
{
    SheetLayout saved = SheetOptions::DefaultCustomLayout();
    saved.Id = QStringLiteral("Office 2x5");
    const SheetCatalogue catalogue(ReadLabelFolders({{UserFixture}, {Fixture}}), {saved});
    const auto &products = catalogue.Products();
    ASSERT_GE(products.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(products[i].Layout.Id, SheetProducts()[i].Id);
    // The Letter sheet of ten under the fixture's name is the built-in one.
    const SheetProduct *merged = catalogue.Find(QStringLiteral("fixture-fx-700"));
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->Layout.Id, QStringLiteral("avery-5371"));
    EXPECT_TRUE(merged->OtherIds.contains(QStringLiteral("fixture-fx-700")));
    // As the pack shows it, a saved name in any case, an unknown one.
    ASSERT_TRUE(catalogue.Find(QStringLiteral("Fixture FX-100/25")));
    EXPECT_EQ(catalogue.Find(QStringLiteral("Fixture FX-100/25"))->Layout.Id, QStringLiteral("fixture-fx-100-25"));
    ASSERT_TRUE(catalogue.Find(QStringLiteral("office 2X5")));
    EXPECT_EQ(catalogue.Find(QStringLiteral("office 2X5"))->Source, SheetSource::Saved);
    EXPECT_FALSE(catalogue.Find(QStringLiteral("fixture-fx-999")));

    const auto ids = [&](const QString &text, bool all) {
        QStringList found;
        for (const SheetProduct *p : catalogue.Search(text, all))
            found.append(p->Layout.Id);
        return found;
    };
    const struct {
        const char *Text;
        bool All;
        QStringList Has, HasNot;
    } searches[] = {
        {"5371", false, {"avery-5371"}, {"avery-l7414"}},
        {"avery 85", false, {"avery-c32016-25"}, {"avery-5371", "fixture-fx-100"}},
        {"85 x 55", false, {"a4-85x55", "fixture-fx-100", "sigel-lp790"}, {"fixture-fx-200", "avery-c32016-25"}},
        {"85x55", false, {"fixture-fx-100"}, {"fixture-fx-200"}},
        // The beginning of a size, as it is typed.
        {"fixture 85 x 5", false, {"fixture-fx-100", "fixture-fx-400"}, {"fixture-fx-200"}},
        {"3.5 x 2", false, {"fixture-fx-200", "avery-5371"}, {"fixture-fx-100"}},
        {"2 x 3.5", false, {"fixture-fx-300"}, {"fixture-fx-100"}},
        {"FIXTURE fx-100", false, {"fixture-fx-100", "fixture-fx-100-25"}, {"fixture-fx-200"}},
        {"fx-700", false, {"avery-5371"}, {}},
        {"fixture", false, {"fixture-fx-400"}, {"fixture-fx-500"}},
        {"fixture", true, {"fixture-fx-400", "fixture-fx-500"}, {}},
        {"user database", false, {"homemade-hm-1"}, {"fixture-fx-100"}},
        {"office", false, {"Office 2x5"}, {}},
        {"nothing-like-this", true, {}, {"avery-5371"}},
    };
    for (const auto &s : searches) {
        SCOPED_TRACE(s.Text);
        const QStringList found = ids(QLatin1String(s.Text), s.All);
        for (const QString &id : s.Has)
            EXPECT_TRUE(found.contains(id)) << id.toStdString() << " in " << found.join(' ').toStdString();
        for (const QString &id : s.HasNot)
            EXPECT_FALSE(found.contains(id)) << id.toStdString() << " in " << found.join(' ').toStdString();
    }
    // Grouped: after the program's own, the brands in order, each brand's products together.
    const std::vector<const SheetProduct *> all = catalogue.Search(QString(), true);
    QStringList brands;
    for (std::size_t i = 5; i < all.size(); ++i) {
        const QString brand = SheetBrandText(*all[i]);
        if (brands.isEmpty() || brands.last() != brand) {
            EXPECT_FALSE(brands.contains(brand)) << brand.toStdString() << " comes twice";
            brands.append(brand);
        }
    }
    EXPECT_EQ(brands.last(), SheetBrandText(*catalogue.Find(QStringLiteral("Office 2x5"))));
    const QString details = SheetProductDetails(*catalogue.Find(QStringLiteral("fixture-fx-100")));
    for (const char *part : {"A4", "85 x 55 mm", "10 a sheet", "system database", "fixture-cards-templates.xml"})
        EXPECT_TRUE(details.contains(QLatin1String(part))) << details.toStdString();
}

// Our own list: at least twenty, every one a business card that fits its paper within the
// printable margin, ids of their own, both of the common sizes, and each found by its number.
TEST(SheetCatalogue, KnownStockFitsAndIsFoundByPartNumber)
{
    const auto &stock = StockSheetProducts();
    EXPECT_GE(stock.size(), 20u);
    QSet<QString> ids;
    for (const SheetLayout &b : SheetProducts())
        ids.insert(b.Id);
    bool mm85x55 = false, in35x2 = false;
    const SheetCatalogue catalogue(LabelDatabaseRead{}, {});
    for (const SheetProduct &p : stock) {
        SCOPED_TRACE(p.Layout.Id.toStdString());
        EXPECT_TRUE(p.Layout.Problem().isEmpty()) << p.Layout.Problem().toStdString();
        EXPECT_TRUE(IsBusinessCardSize(p.Layout.Card));
        EXPECT_EQ(p.Layout.Id, SheetProductId(p.Brand, p.Part));
        EXPECT_FALSE(ids.contains(p.Layout.Id));
        ids.insert(p.Layout.Id);
        mm85x55 |= qAbs(p.Layout.Card.width() - 85 * Mm) < 0.1 && qAbs(p.Layout.Card.height() - 55 * Mm) < 0.1;
        in35x2 |= qAbs(p.Layout.Card.width() - 3.5 * Inch) < 0.1 && qAbs(p.Layout.Card.height() - 2 * Inch) < 0.1;
        EXPECT_FALSE(catalogue.Search(p.Part, false).empty());
        EXPECT_EQ(catalogue.Find(p.Layout.Id)->Layout, p.Layout);
    }
    EXPECT_TRUE(mm85x55);
    EXPECT_TRUE(in35x2);
}

TEST(SheetCatalogue, IdsAndBusinessCardSizes)
{
    EXPECT_EQ(SheetProductId(QStringLiteral("Avery"), QStringLiteral("C32011-10")), QStringLiteral("avery-c32011-10"));
    EXPECT_EQ(SheetProductId(QStringLiteral("Online Labels"), QStringLiteral("OL 5030/2")),
              QStringLiteral("online-labels-ol-5030-2"));
    const struct {
        double W, H;
        bool Card;
    } sizes[] = {{85, 55, true},  {55, 85, true},  {80, 45, true},  {95, 60, true},  {88.9, 50.8, true},
                 {79, 50, false}, {96, 55, false}, {85, 44, false}, {85, 61, false}, {70, 37, false}};
    for (const auto &s : sizes)
        EXPECT_EQ(IsBusinessCardSize(QSizeF(s.W * Mm, s.H * Mm)), s.Card) << s.W << " x " << s.H;
}

// Several groups on one sheet: counted and placed group after group; groups that cover one
// another, or too many of them, are refused.
TEST(SheetLayoutGroups, GroupsArePlacedInTurnAndMayNotOverlap)
{
    SheetLayout l;
    l.Paper = QPageSize(QPageSize::A4);
    l.Card = QSizeF(100, 50);
    l.Columns = 1;
    l.Rows = 2;
    l.First = QPointF(50, 50);
    l.Pitch = QSizeF(100, 60);
    l.MoreGrids.push_back({2, 1, QPointF(200, 50), QSizeF(120, 50)});
    EXPECT_EQ(l.CardsPerSheet(), 4);
    EXPECT_EQ(l.SlotRect(1), QRectF(50, 110, 100, 50));
    EXPECT_EQ(l.SlotRect(3), QRectF(320, 50, 100, 50));
    EXPECT_EQ(l.Bounds(), QRectF(50, 50, 370, 110));
    EXPECT_TRUE(l.Problem().isEmpty()) << l.Problem().toStdString();
    SheetLayout covering = l;
    covering.MoreGrids[0].First = QPointF(100, 100);
    EXPECT_FALSE(covering.Problem().isEmpty());
    SheetLayout many = l;
    many.MoreGrids.assign(17, SheetGrid{1, 1, QPointF(200, 300), QSizeF(100, 50)});
    EXPECT_FALSE(many.Problem().isEmpty());
    SheetLayout off = l;
    off.MoreGrids[0].First = QPointF(500, 50);
    EXPECT_TRUE(off.FitProblem().contains(QLatin1String("do not fit")));
}

// Layouts saved under a name go into the preferences and come back whole; a damaged one is left
// out; a name that is a product's, empty or holding the file's own marks is refused.
TEST(SavedSheetLayouts, RoundTripAndBadEntriesAndNames)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("oqcards.ini"));
    SheetOptions o;
    SheetLayout mine = SheetOptions::DefaultCustomLayout();
    mine.Id = QStringLiteral("Office 2x5");
    mine.Paper = QPageSize(QPageSize::Letter);
    mine.Rows = 4;
    mine.First = QPointF(40.5, 30.25);
    o.Saved = {mine};
    o.ProductId = mine.Id;
    ASSERT_TRUE(WriteSheetOptionsFile(file, o).ok);
    const SheetOptions back = ReadSheetOptionsFile(file);
    ASSERT_EQ(back.Saved.size(), 1u);
    EXPECT_EQ(back.Saved[0].Id, mine.Id);
    EXPECT_EQ(back.Saved[0].Paper.id(), QPageSize::Letter);
    EXPECT_NEAR(back.Saved[0].First.x(), 40.5, 1e-9);
    EXPECT_NEAR(back.Saved[0].Pitch.height(), mine.Pitch.height(), 1e-9);
    EXPECT_EQ(back.Layout().Id, mine.Id);
    EXPECT_NEAR(back.Layout().First.y(), 30.25, 1e-9);

    IniFile ini(file);
    ASSERT_TRUE(ini.Load().ok);
    ini.WriteText("SheetLayouts", "Broken", QStringLiteral("A4;85;55;2"));
    ini.WriteText("SheetLayouts", "Off the paper", QStringLiteral("A4;85;55;5;5;20;11;85;55"));
    ini.WriteText("SheetLayouts", "Not numbers", QStringLiteral("A4;x;55;2;5;20;11;85;55"));
    ini.WriteText("SheetLayouts", "Good", QStringLiteral("A4;85;55;2;5;20;11;85;55"));
    ASSERT_TRUE(ini.Save().ok);
    QStringList names;
    for (const SheetLayout &l : ReadSheetOptionsFile(file).Saved)
        names.append(l.Id);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Office 2x5"), QStringLiteral("Good")}));

    const SheetCatalogue known(ReadLabelFolders({{}, {Fixture}}), {});
    for (const char *bad :
         {"", "   ", "avery-5371", "AVERY-5371", "custom", "a;b", "a=b", "[x", "avery-8870", "Fixture FX-200"})
        EXPECT_FALSE(SheetOptions::SaveNameProblem(QLatin1String(bad), known).isEmpty()) << bad;
    EXPECT_FALSE(SheetOptions::SaveNameProblem(QString(61, QLatin1Char('n')), known).isEmpty());
    EXPECT_TRUE(SheetOptions::SaveNameProblem(QStringLiteral("Office 2x5"), known).isEmpty());
}

// The databases Debian installs, when they are: every business-card template and every product
// declared equivalent to one, found by a reading of the files of the test's own, can be chosen
// by its id, with the geometry the file gives.
TEST(InstalledLabelDatabases, EveryBusinessCardProductIsListed)
{
    if (!QFileInfo::exists(RealDatabase + "/avery-us-templates.xml"))
        GTEST_SKIP() << "glabels-data is not installed";
    const SheetCatalogue catalogue(ReadLabelFolders({{}, {RealDatabase}}), {});
    static const QRegularExpression templ(QStringLiteral("<Template\\s([^>]*)>"));
    static const QRegularExpression attr(QStringLiteral("(\\w+)=\"([^\"]*)\""));
    static const QRegularExpression rect(
        QStringLiteral("<Label-rectangle[^>]*\\swidth=\"([0-9.]+)(\\w*)\"[^>]*\\sheight=\"([0-9.]+)(\\w*)\""));
    const auto points = [](double v, const QString &unit) {
        return unit == QLatin1String("mm") ? v * Mm
            : unit == QLatin1String("in")  ? v * Inch
            : unit == QLatin1String("cm")  ? v * 10 * Mm
                                           : v;
    };
    int cards = 0, equivalents = 0;
    QDirIterator files(RealDatabase, {QStringLiteral("*-templates.xml")}, QDir::Files);
    while (files.hasNext()) {
        QFile f(files.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        QHash<QString, QSizeF> sizes; // part -> card size, for the equivalents
        QList<std::pair<QString, QString>> equivs;
        QString brand;
        auto it = templ.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            QHash<QString, QString> a;
            auto ai = attr.globalMatch(m.captured(1));
            while (ai.hasNext()) {
                const auto am = ai.next();
                a.insert(am.captured(1), am.captured(2));
            }
            brand = a.value(QStringLiteral("brand"));
            const QString id = SheetProductId(brand, a.value(QStringLiteral("part")));
            if (a.contains(QStringLiteral("equiv"))) {
                equivs.append({id, SheetProductId(brand, a.value(QStringLiteral("equiv")))});
                continue;
            }
            const int end = text.indexOf(QLatin1String("</Template>"), m.capturedEnd());
            const QString body = text.mid(m.capturedEnd(), end - m.capturedEnd());
            const QRegularExpressionMatch r = rect.match(body);
            if (!r.hasMatch() ||
                body.indexOf(QLatin1String("<Label-")) != body.indexOf(QLatin1String("<Label-rectangle")))
                continue;
            const QSizeF card(points(r.captured(1).toDouble(), r.captured(2)),
                              points(r.captured(3).toDouble(), r.captured(4)));
            sizes.insert(id, card);
            if (!IsBusinessCardSize(card))
                continue;
            ++cards;
            const SheetProduct *p = catalogue.Find(id);
            ASSERT_TRUE(p) << id.toStdString();
            EXPECT_NEAR(p->Layout.Card.width(), card.width(), 0.2) << id.toStdString();
            EXPECT_NEAR(p->Layout.Card.height(), card.height(), 0.2) << id.toStdString();
            EXPECT_FALSE(catalogue.Search(a.value(QStringLiteral("part")), false).empty()) << id.toStdString();
        }
        for (const auto &[id, of] : equivs) {
            if (!sizes.contains(of) || !IsBusinessCardSize(sizes.value(of)))
                continue;
            ++equivalents;
            const SheetProduct *p = catalogue.Find(id);
            ASSERT_TRUE(p) << id.toStdString();
            EXPECT_NEAR(p->Layout.Card.width(), sizes.value(of).width(), 0.2) << id.toStdString();
        }
    }
    // Debian 12's database: 28 layouts and 67 products declared equivalent to them.
    EXPECT_GE(cards, 25);
    EXPECT_GE(equivalents, 60);
}
