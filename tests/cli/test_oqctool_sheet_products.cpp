// oqctool sheet on the sheets beyond its own: the label databases of the machine (a fixture in
// folders named by XDG_DATA_DIRS and XDG_CONFIG_HOME, hostile files beside it, the real ones when
// installed), --list-products with --all and --search, --product by any id and by a saved name.
#include "../support/PdfPages.h"
#include "../support/RunTool.h"
#include "../support/TestFiles.h"
#include "card/CardFile.h"
#include "platform/IniFile.h"
#include "sheet/SheetCatalogue.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <climits>

#include <gtest/gtest.h>

using namespace oq;

namespace {

constexpr int Dpi = 300;
constexpr double PxPerMm = Dpi / 25.4;
constexpr double Tolerance = 0.3 * PxPerMm;
const QString SheetData = QStringLiteral(OQ_SHEET_DATA);
const QString RealDatabase = QStringLiteral("/usr/share/libglabels-3.0/templates");

QColor SlotColour(int i)
{
    return QColor::fromHsv(i * 36 % 360, 255, 230).toRgb();
}

bool IsColour(QRgb p, const QColor &c)
{
    return qAbs(qRed(p) - c.red()) < 12 && qAbs(qGreen(p) - c.green()) < 12 && qAbs(qBlue(p) - c.blue()) < 12;
}

// Sets an environment variable for the tool runs of one test.
class EnvScope {
public:
    EnvScope(const char *name, const QByteArray &value) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_old = qgetenv(name);
        qputenv(name, value);
    }
    ~EnvScope()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

class OqcToolSheetProducts : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    QString Path(const QString &name) const { return Dir.filePath(name); }

    // A folder laid out as XDG_DATA_DIRS names them, with these template files in it.
    QString DataDirWith(const QString &name, const QStringList &files) const
    {
        const QString templates = Path(name + QStringLiteral("/libglabels-3.0/templates"));
        EXPECT_TRUE(QDir().mkpath(templates));
        for (const QString &file : files)
            EXPECT_TRUE(QFile::copy(file, templates + QLatin1Char('/') + QFileInfo(file).fileName()));
        return Path(name);
    }
    QString ConfigDirWithUserTemplates() const
    {
        const QString templates = Path(QStringLiteral("config/libglabels/templates"));
        EXPECT_TRUE(QDir().mkpath(templates));
        EXPECT_TRUE(QFile::copy(SheetData + QStringLiteral("/user-labels/user-cards-templates.xml"),
                                templates + QStringLiteral("/user-cards-templates.xml")));
        return Path(QStringLiteral("config"));
    }
    QString WriteCardFile(const QString &name, QColor colour) const
    {
        CardModel card;
        card.Width = 394;
        card.Height = 225;
        card.Color = ColorValue(colour.red() | colour.green() << 8 | colour.blue() << 16);
        EXPECT_TRUE(oq::test::WriteAll(Path(name), WriteCard(card, CardNames{}, 0)));
        return Path(name);
    }
    // The sheet of `product` with one card of its own colour in each place, rasterised; every
    // card found within 0.3 mm of where `expectedMm` puts it.
    void ExpectCardsWhere(const QString &product, const std::vector<QRectF> &expectedMm,
                          const QStringList &extraArgs = {})
    {
        QStringList args{QStringLiteral("sheet"), QStringLiteral("--product"), product};
        args += extraArgs;
        for (std::size_t i = 0; i < expectedMm.size(); ++i)
            args.append(WriteCardFile(QStringLiteral("card%1.oqc").arg(i), SlotColour(int(i))));
        const QString pdf = Path(SheetProductId(QString(), product).mid(1) + QStringLiteral(".pdf"));
        args.append(pdf);
        const auto run = oq::test::RunTool(args);
        ASSERT_EQ(run.Exit, 0) << run.Err.constData();
        // What the databases could not give is told with the listing, not with every sheet.
        EXPECT_TRUE(run.Err.isEmpty()) << run.Err.constData();
        const QImage page = oq::test::PdfPage(pdf, 1, Dpi);
        ASSERT_FALSE(page.isNull());
        for (std::size_t slot = 0; slot < expectedMm.size(); ++slot) {
            SCOPED_TRACE(slot);
            const QRectF expected(expectedMm[slot].topLeft() * PxPerMm, expectedMm[slot].size() * PxPerMm);
            const QRect search = expected.toAlignedRect().adjusted(-20, -20, 20, 20).intersected(page.rect());
            int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
            for (int y = search.top(); y <= search.bottom(); ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
                for (int x = search.left(); x <= search.right(); ++x)
                    if (IsColour(line[x], SlotColour(int(slot)))) {
                        left = std::min(left, x), right = std::max(right, x);
                        top = std::min(top, y), bottom = std::max(bottom, y);
                    }
            }
            ASSERT_NE(left, INT_MAX) << "no card at place " << slot;
            EXPECT_NEAR(left, expected.left(), Tolerance);
            EXPECT_NEAR(top, expected.top(), Tolerance);
            EXPECT_NEAR(right + 1, expected.right(), Tolerance);
            EXPECT_NEAR(bottom + 1, expected.bottom(), Tolerance);
        }
    }
};

// The fixture's products are listed with their source, by default only those of a business
// card's size; --all adds the rest; --search narrows by brand, part number and size; each
// damaged template and hostile file is one line on standard error, and the listing goes on.
TEST_F(OqcToolSheetProducts, ListingSearchAndHostileFilesBesideGoodOnes)
{
    const QString data = DataDirWith(QStringLiteral("data"),
                                     {SheetData + QStringLiteral("/labels/fixture-cards-templates.xml"),
                                      SheetData + QStringLiteral("/hostile/entities-templates.xml"),
                                      SheetData + QStringLiteral("/hostile/broken-templates.xml")});
    EnvScope dataDirs("XDG_DATA_DIRS", data.toUtf8());
    EnvScope config("XDG_CONFIG_HOME", ConfigDirWithUserTemplates().toUtf8());
    auto run = oq::test::RunTool({QStringLiteral("sheet"), QStringLiteral("--list-products")});
    ASSERT_EQ(run.Exit, 0) << run.Err.constData();
    EXPECT_TRUE(run.Out.contains("\nfixture-fx-100  A4  card 85 x 55 mm  2 x 5  first at 18, 11 mm  pitch 89, 55 mm  "
                                 "[system database]\n"))
        << run.Out.constData();
    EXPECT_TRUE(run.Out.contains("\nhomemade-hm-1  A4  card 90 x 50 mm  2 x 5") && run.Out.contains("[user database]"));
    EXPECT_TRUE(run.Out.contains("\nsigel-lp790  A4  card 85 x 55 mm") && run.Out.contains("[known stock]"));
    EXPECT_FALSE(run.Out.contains("fixture-fx-500"));
    EXPECT_FALSE(run.Out.contains("Hostile") || run.Out.contains("hostile-"));
    // The Letter sheet of ten under the fixture's name is a further name of the built-in one.
    EXPECT_TRUE(run.Out.startsWith("avery-5371  Letter") && run.Out.split('\n')[0].contains("fixture-fx-700"));
    const QList<QByteArray> errors = run.Err.trimmed().split('\n');
    EXPECT_EQ(errors.size(), 5 + 2) << run.Err.constData(); // five templates, two files
    EXPECT_EQ(run.Err.count("entities-templates.xml"), 1);
    EXPECT_EQ(run.Err.count("broken-templates.xml"), 1);

    run = oq::test::RunTool({QStringLiteral("sheet"), QStringLiteral("--list-products"), QStringLiteral("--all")});
    EXPECT_TRUE(run.Out.contains("\nfixture-fx-500  A4  card 70 x 37 mm  3 x 8"));

    const struct {
        const char *Search;
        QList<QByteArray> Ids;
    } searches[] = {
        {"fixture 85 x 55", {"fixture-fx-100", "fixture-fx-100-25", "fixture-fx-101"}},
        {"FX-200", {"fixture-fx-200"}},
        {"fx-700", {"avery-5371"}},
        {"homemade", {"homemade-hm-1"}},
        {"no such product", {}},
    };
    for (const auto &s : searches) {
        run = oq::test::RunTool({QStringLiteral("sheet"), QStringLiteral("--list-products"), QStringLiteral("--search"),
                                 QLatin1String(s.Search)});
        ASSERT_EQ(run.Exit, 0) << s.Search;
        QList<QByteArray> ids;
        for (const QByteArray &line : run.Out.split('\n'))
            if (!line.isEmpty())
                ids.append(line.left(line.indexOf("  ")));
        EXPECT_EQ(ids, s.Ids) << s.Search << "\n" << run.Out.constData();
    }
    // The options of a sheet do not go with the listing, nor the listing's options with a sheet.
    run = oq::test::RunTool({QStringLiteral("sheet"), QStringLiteral("--search"), QStringLiteral("x"),
                             Path(QStringLiteral("a.oqc")), Path(QStringLiteral("out.pdf"))});
    EXPECT_EQ(run.Exit, 2);
    EXPECT_TRUE(run.Err.contains("--all and --search go with --list-products")) << run.Err.constData();
}

// --product takes a database's id, an equivalent's and one typed as the pack shows it; a sheet
// of two groups of places fills both; an id nobody knows is refused.
TEST_F(OqcToolSheetProducts, ProductTakesAnyIdAndFillsEveryGroup)
{
    EnvScope dataDirs(
        "XDG_DATA_DIRS",
        DataDirWith(QStringLiteral("data"), {SheetData + QStringLiteral("/labels/fixture-cards-templates.xml")})
            .toUtf8());
    EnvScope config("XDG_CONFIG_HOME", Path(QStringLiteral("no-config")).toUtf8());
    // Three down the left, two down the right: 1.5 cm, 2 cm and 6 cm apart; 26 pc, 6 pc and 18 pc.
    const double pc = 25.4 / 6;
    ExpectCardsWhere(
        QStringLiteral("fixture-fx-400"),
        {{15, 20, 85, 54}, {15, 80, 85, 54}, {15, 140, 85, 54}, {26 * pc, 6 * pc, 85, 54}, {26 * pc, 24 * pc, 85, 54}});
    ExpectCardsWhere(QStringLiteral("Fixture FX-100/25"), {{18, 11, 85, 55}, {107, 11, 85, 55}});
    const auto run =
        oq::test::RunTool({QStringLiteral("sheet"), QStringLiteral("--product"), QStringLiteral("fixture-fx-999"),
                           WriteCardFile(QStringLiteral("c.oqc"), Qt::red), Path(QStringLiteral("x.pdf"))});
    EXPECT_EQ(run.Exit, 2);
    EXPECT_TRUE(run.Err.contains("unknown product fixture-fx-999")) << run.Err.constData();
    EXPECT_TRUE(run.Err.contains("template Fixture BAD-2")) << run.Err.constData();
}

// A layout saved under a name in the preferences of the program's home is listed and printed by
// its name.
TEST_F(OqcToolSheetProducts, SavedLayoutIsListedAndPrintedByName)
{
    EnvScope dataDirs("XDG_DATA_DIRS", Path(QStringLiteral("no-data")).toUtf8());
    const QString home = Path(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home));
    {
        IniFile ini(home + QStringLiteral("/oqcards.INI"));
        ini.WriteText("SheetLayouts", "Office 1x2", QStringLiteral("A4;85;55;1;2;30;40;85;70"));
        ASSERT_TRUE(ini.Save().ok);
    }
    auto run =
        oq::test::RunTool({QStringLiteral("sheet"), QStringLiteral("--list-products"), QStringLiteral("--program-dir"),
                           home, QStringLiteral("--search"), QStringLiteral("office")});
    ASSERT_EQ(run.Exit, 0) << run.Err.constData();
    EXPECT_TRUE(run.Out.startsWith("Office 1x2  A4  card 85 x 55 mm  1 x 2") && run.Out.contains("[saved layout]"))
        << run.Out.constData();
    ExpectCardsWhere(QStringLiteral("office 1x2"), {{30, 40, 85, 55}, {30, 110, 85, 55}},
                     {QStringLiteral("--program-dir"), home});
}

// The databases Debian installs, when they are: a few business-card sheets printed by their id
// have every card within 0.3 mm of the geometry this test reads from the XML on its own.
TEST_F(OqcToolSheetProducts, RealDatabaseSheetsLandWhereTheirXmlSays)
{
    if (!QFileInfo::exists(RealDatabase + QStringLiteral("/avery-us-templates.xml")))
        GTEST_SKIP() << "glabels-data is not installed";
    EnvScope dataDirs("XDG_DATA_DIRS", QByteArrayLiteral("/usr/share"));
    EnvScope config("XDG_CONFIG_HOME", Path(QStringLiteral("no-config")).toUtf8());
    const auto mm = [](const QString &length) {
        static const QRegularExpression number(QStringLiteral("^([0-9.]+)(mm|in|pt|cm|pc)?$"));
        const QRegularExpressionMatch m = number.match(length);
        EXPECT_TRUE(m.hasMatch()) << length.toStdString();
        const double v = m.captured(1).toDouble();
        const QString unit = m.captured(2);
        return unit == QLatin1String("mm") ? v
            : unit == QLatin1String("in")  ? v * 25.4
            : unit == QLatin1String("cm")  ? v * 10
            : unit == QLatin1String("pc")  ? v * 12 / 72 * 25.4
                                           : v / 72 * 25.4;
    };
    const struct {
        const char *Id, *File, *Brand, *Part;
    } products[] = {{"avery-8373", "avery-us-templates.xml", "Avery", "8373"},
                    {"avery-c32011-10", "avery-iso-templates.xml", "Avery", "C32011-10"},
                    {"decadry-occ-3342", "decadry-iso-templates.xml", "DECAdry", "OCC-3342"},
                    {"zweckform-32015", "zweckform-iso-templates.xml", "Zweckform", "32015"}};
    for (const auto &p : products) {
        SCOPED_TRACE(p.Id);
        QFile f(RealDatabase + QLatin1Char('/') + QLatin1String(p.File));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        const int start = text.indexOf(
            QStringLiteral("<Template brand=\"%1\" part=\"%2\"").arg(QLatin1String(p.Brand), QLatin1String(p.Part)));
        ASSERT_GE(start, 0);
        const QString block = text.mid(start, text.indexOf(QLatin1String("</Template>"), start) - start);
        const auto attribute = [](const QString &element, const char *name) {
            const QRegularExpression a(QStringLiteral("\\s%1=\"([^\"]*)\"").arg(QLatin1String(name)));
            return a.match(element).captured(1);
        };
        static const QRegularExpression rectangle(QStringLiteral("<Label-rectangle[^>]*>"));
        static const QRegularExpression layout(QStringLiteral("<Layout[^>]*>"));
        const QString label = rectangle.match(block).captured(0);
        const double w = mm(attribute(label, "width")), h = mm(attribute(label, "height"));
        std::vector<QRectF> expected;
        auto layouts = layout.globalMatch(block);
        while (layouts.hasNext()) {
            const QString l = layouts.next().captured(0);
            const int nx = attribute(l, "nx").toInt(), ny = attribute(l, "ny").toInt();
            const double x0 = mm(attribute(l, "x0")), y0 = mm(attribute(l, "y0"));
            const double dx = mm(attribute(l, "dx")), dy = mm(attribute(l, "dy"));
            for (int row = 0; row < ny; ++row)
                for (int column = 0; column < nx; ++column)
                    expected.emplace_back(x0 + column * dx, y0 + row * dy, w, h);
        }
        ASSERT_GE(expected.size(), 8u);
        ExpectCardsWhere(QLatin1String(p.Id), expected);
    }
}

} // namespace
