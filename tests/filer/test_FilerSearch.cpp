// Finding cards in a group: a table of queries over rows with names, notes and card texts
// (accents, case, several words, no hit, a word only on the card), and the card-text cache
// reading each file once and again only when it changed.

#include "../support/TestFiles.h"
#include "card/CardFile.h"
#include "filer/FilerSearch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <utime.h>

using namespace oq;

namespace {

QString WriteCard(const QString &path, const QList<QByteArray> &captions, const QByteArray &link = {})
{
    CardModel card;
    card.Measure = [](const QByteArray &, const FontSpec &, std::int32_t &w, std::int32_t &h) {
        w = 40;
        h = 16;
    };
    int y = 10;
    for (const QByteArray &caption : captions)
        card.CreateLabel(10, y += 20, PanelId::Card, caption, FontSpec{});
    if (!link.isEmpty()) {
        const int i = card.CreateImage(100, 10, PanelId::Card, {});
        card.Object(i).Tag = link.startsWith("mailto:") ? LinkEmail : LinkWWW;
        card.Object(i).Hint = link;
    }
    EXPECT_TRUE(oq::test::WriteAll(path, oq::WriteCard(card, CardNames{}, 0)));
    return path;
}

class FilerSearch : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    CardTextCache Cache;
    FilerSearchIndex Index;

    void SetUp() override
    {
        const std::vector<QStringList> cells{
            {QStringLiteral("Ångström"), QStringLiteral("Anders"), QStringLiteral("Physik AG"),
             QStringLiteral("met in Uppsala")},
            {QStringLiteral("Müller"), QStringLiteral("Jürgen"), QStringLiteral("Straße & Söhne"), QString()},
            {QStringLiteral("Lee"), QStringLiteral("Ann"), QStringLiteral("Acme"), QStringLiteral("VIP")},
            {QStringLiteral("Øster"), QStringLiteral("Łucja"), QString(), QString()},
            {QStringLiteral("Jørgensen"), QStringLiteral("Søren"), QStringLiteral("Ålborg Bryggeri"),
             QStringLiteral("Þórður, Kurt Mueller's partner")},
        };
        const std::vector<QString> files{
            WriteCard(Dir.filePath(QStringLiteral("a.oqc")), {"Spectroscopy &Lab"}),
            WriteCard(Dir.filePath(QStringLiteral("m.oqc")),
                      {"Gro\xDF"
                       "handel"},
                      "http://www.mueller.example"),
            WriteCard(Dir.filePath(QStringLiteral("l.oqc")), {"Tel. +1 555 0100"}, "mailto:ann@acme.example"),
            Dir.filePath(QStringLiteral("missing.oqc")),
            Dir.filePath(QStringLiteral("missing.oqc")),
        };
        Index.Build(cells, files, Cache);
    }
};

TEST_F(FilerSearch, QueriesMatchNamesNotesAndTheCardsOwnWords)
{
    const struct {
        const char *query;
        std::vector<int> rows;
    } cases[] = {
        {"", {0, 1, 2, 3, 4}},
        {"angstrom", {0}},          // accents ignored
        {"ÅNGSTRÖM", {0}},          // case ignored
        {"muller jurgen", {1}},     // every word must match
        {"muller ann", {}},         // words of two rows are no match
        {"strasse", {1}},           // ß reads as ss
        {"grosshandel", {1}},       // a caption, decoded from the card's code page
        {"spectroscopy lab", {0}},  // the access-key mark is not part of the word
        {"mueller.example", {1}},   // a link address
        {"ann@acme", {2}},          // an e-mail link
        {"555 0100", {2}},          // a phone number on the card
        {"vip", {2}},               // notes
        {"oster lucja", {3}},       // letters that do not decompose
        {"mueller", {1, 4}},        // ü spelled out, and a name written so
        {"muel", {1, 4}},           // while it is typed
        {"Müller", {1, 4}},         // ü typed finds "Mueller" too
        {"MÜLLER.EXAMPLE", {1}},    // spelled out against a link written so
        {"soren", {4}},             // ø as o
        {"soeren joergensen", {4}}, // ø spelled out
        {"aalborg", {4}},           // å as aa
        {"alborg", {4}},
        {"thordur", {4}}, // þ and ð
        {"juergen strasse", {1}},
        {"uppsala", {0}},
        {"nobody", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Index.Filter(QString::fromUtf8(c.query)), c.rows) << c.query;
}

TEST_F(FilerSearch, ARowsNotesTypedLaterAreFound)
{
    EXPECT_TRUE(Index.Filter(QStringLiteral("golf")).empty());
    Index.UpdateRow(1,
                    {QStringLiteral("Müller"), QStringLiteral("Jürgen"), QString(), QStringLiteral("Golf on Sunday")});
    EXPECT_EQ(Index.Filter(QStringLiteral("golf")), std::vector<int>{1});
}

TEST_F(FilerSearch, CardTextsAreReadOnceAndAgainWhenTheFileChanges)
{
    const int before = Cache.FilesRead();
    const QString path = Dir.filePath(QStringLiteral("a.oqc"));
    EXPECT_TRUE(Cache.FoldedText(path).Plain.contains(QStringLiteral("spectroscopy")));
    EXPECT_EQ(Cache.FilesRead(), before) << "kept from the first build";

    // Each rewrite is read once; one of the same size as the text before is told by its time alone.
    const struct {
        QByteArray Caption;
        QString Word;
    } rewrites[] = {{"Optics bench, new text", QStringLiteral("optics")},
                    {"Optics bench, old text", QStringLiteral("old")}};
    int reads = before;
    std::time_t stamp = std::time(nullptr);
    for (const auto &r : rewrites) {
        SCOPED_TRACE(r.Caption.constData());
        const qint64 sizeBefore = QFileInfo(path).size();
        WriteCard(path, {r.Caption});
        if (&r != &rewrites[0]) {
            ASSERT_EQ(QFileInfo(path).size(), sizeBefore);
        }
        stamp += 10;
        const utimbuf later{stamp, stamp};
        ASSERT_EQ(utime(QFile::encodeName(path).constData(), &later), 0);
        EXPECT_TRUE(Cache.FoldedText(path).Plain.contains(r.Word));
        EXPECT_EQ(Cache.FilesRead(), ++reads);
        EXPECT_TRUE(Cache.FoldedText(path).Plain.contains(r.Word));
        EXPECT_EQ(Cache.FilesRead(), reads) << "kept while the file stays as it is";
    }
    EXPECT_TRUE(Cache.FoldedText(Dir.filePath(QStringLiteral("not-a-card.oqc"))).Plain.isEmpty());
}

// A group far larger than the program's own store holds (one made by hand): building its index
// again, as every change of the rows does, reads none of its cards a second time.
TEST(FilerSearchCache, AGroupOf5000CardsIsReadOnce)
{
    QTemporaryDir dir;
    const int cards = 5000;
    const QByteArray bytes = [&] {
        const QString first = WriteCard(dir.filePath(QStringLiteral("card0.oqc")), {"Quarterly Widgets"});
        QFile f(first);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(bytes.isEmpty());
    std::vector<QStringList> cells;
    std::vector<QString> files;
    for (int i = 0; i < cards; ++i) {
        files.push_back(dir.filePath(QStringLiteral("card%1.oqc").arg(i)));
        if (i > 0) {
            ASSERT_TRUE(oq::test::WriteAll(files.back(), bytes));
        }
        cells.push_back({QStringLiteral("Name %1").arg(i)});
    }
    CardTextCache cache;
    FilerSearchIndex index;
    index.Build(cells, files, cache);
    EXPECT_EQ(cache.FilesRead(), cards);
    index.Build(cells, files, cache);
    EXPECT_EQ(cache.FilesRead(), cards) << "every card served from the cache";
    EXPECT_EQ(index.Filter(QStringLiteral("widgets")).size(), size_t(cards));
}

} // namespace
