// The sample cards, templates and bitmaps the build writes into the program folder: they load as
// the program loads them, carry the filing names the first run files them under, stay on the
// card surface and each card has a picture and a link.

#include "card/CardFile.h"
#include "pictures/DefaultImage.h"
#include "card/TextMetrics.h"
#include "filer/FilerStore.h"
#include "../support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace oq;

namespace {

const QString ProgramDir = QStringLiteral(OQ_PROGRAM_DIR);

using oq::test::ReadAll;

// Parses the whole file with the caption measure and default picture set in the context. Checking
// Ok is left to the caller, so each test can name the card that failed.
CardReadResult Load(const QString &path)
{
    // The initializer of a function-local static runs once, on the first call, so the font
    // substitutes are in place before a card here is measured with MeasureCaption.
    static const bool fonts = [] {
        InstallFontSubstitutes();
        return true;
    }();
    (void)fonts;
    CardReadContext context;
    context.Measure = MeasureCaption;
    context.DefaultPicture = DefaultImageBitmap();
    return ReadCard(ReadAll(path), context);
}

// Every object lies wholly on the surface; text objects use the default family.
void ExpectWellPlaced(const CardReadResult &card, const QString &path)
{
    const CardModel &m = card.Card;
    // Without an object the loop below would pass having checked nothing. A failed ASSERT leaves
    // only this helper; the calling test goes on.
    ASSERT_GT(m.ObjectCount(), 0) << path.toStdString();
    for (int index : m.LayerOrder(PanelId::Card)) {
        const CardObject &o = m.Object(index);
        EXPECT_GE(o.Left, 0) << path.toStdString() << " object " << index;
        EXPECT_GE(o.Top, 0) << path.toStdString() << " object " << index;
        // An edge may touch the border: on a card 394 wide, Left 300 with Width 94 passes and
        // Width 95 fails.
        EXPECT_LE(o.Left + o.Width, m.Width) << path.toStdString() << " object " << index;
        EXPECT_LE(o.Top + o.Height, m.Height) << path.toStdString() << " object " << index;
        if (o.IsText()) {
            EXPECT_EQ(o.Font.Name, "Arial") << path.toStdString();
        }
        // The tag decides what the hint must hold: a web or mail link carries its full address,
        // and an object with another tag, LinkNone included, must leave it empty.
        if (o.Tag == LinkWWW)
            EXPECT_TRUE(o.Hint.startsWith("http://")) << o.Hint.constData();
        else if (o.Tag == LinkEmail)
            EXPECT_TRUE(o.Hint.startsWith("mailto:")) << o.Hint.constData();
        else
            EXPECT_TRUE(o.Hint.isEmpty()) << o.Hint.constData();
    }
}

TEST(Samples, CardsLoadWithTheSeededNames)
{
    for (const SampleCard *sample : {&FirstSampleCard(), &SecondSampleCard()}) {
        const QString path = ProgramDir + "/Cards/" + sample->FileName;
        const CardReadResult card = Load(path);
        ASSERT_TRUE(card.Ok) << path.toStdString() << ": " << card.ErrorText().constData();
        EXPECT_EQ(card.Version, CardVersion::Current);
        EXPECT_EQ(card.Names, sample->Names) << path.toStdString();
        EXPECT_TRUE(card.Password.isEmpty());
        EXPECT_EQ(card.Card.Width, 394);
        EXPECT_EQ(card.Card.Height, 225);
        ExpectWellPlaced(card, path);
        // Collected over all objects of the card, since the text, the picture and the link may be
        // separate objects.
        bool text = false, image = false, link = false;
        for (int index : card.Card.LayerOrder(PanelId::Card)) {
            const CardObject &o = card.Card.Object(index);
            text |= o.IsText();
            image |= o.IsImage() && !o.Image().isNull();
            link |= o.Tag != LinkNone;
        }
        EXPECT_TRUE(text && image && link) << path.toStdString();
    }
    // The loop compares a card with its own SampleCard entry; the literal names here also catch a
    // change made to both alike.
    EXPECT_EQ(Load(ProgramDir + "/Cards/OQC.oqc").Names, (CardNames{"OQCard", "OQCard", "Oqara"}));
}

TEST(Samples, TemplatesAndImagesLoad)
{
    const QStringList templates = QDir(ProgramDir + "/Template").entryList({"*.oqt"}, QDir::Files);
    EXPECT_GE(templates.size(), 2);
    for (const QString &name : templates) {
        const QString path = ProgramDir + "/Template/" + name;
        const CardReadResult card = Load(path);
        ASSERT_TRUE(card.Ok) << path.toStdString();
        ExpectWellPlaced(card, path);
    }
    const QStringList images = QDir(ProgramDir + "/Images").entryList({"*.bmp"}, QDir::Files);
    EXPECT_GE(images.size(), 3);
    for (const QString &name : images)
        EXPECT_FALSE(DecodeBitmap(ReadAll(ProgramDir + "/Images/" + name)).isNull()) << name.toStdString();
}

// The template Make Cards from Contacts starts with makes finished cards: it holds no picture
// placeholder ("Double Click To Add An Image"), which would print on every card and sheet.
TEST(Samples, TheTeamTemplateHoldsNoPicturePlaceholder)
{
    const CardReadResult team = Load(ProgramDir + "/Template/Team.oqt");
    ASSERT_TRUE(team.Ok);
    int images = 0;
    for (int i = team.Card.BaseIndex(); i < team.Card.BaseIndex() + team.Card.ObjectCount(); ++i) {
        const CardObject &object = team.Card.Object(i);
        if (!object.IsImage())
            continue;
        ++images;
        EXPECT_NE(object.Picture, DefaultImageBitmap()) << "object " << i;
    }
    EXPECT_GE(images, 2) << "the mark and the rule";
}

// The first run with the shipped card folder files both samples in "Group 1" under the names
// their cards carry.
TEST(Samples, FirstRunFilesBothSamples)
{
    QTemporaryDir dir;
    const QString programPath = dir.path() + "/";
    const QString cardDir = ProgramDir + "/Cards";
    // Seeding writes the store, so it goes to a temporary folder, and it must come before the
    // store is opened on the same path.
    ASSERT_TRUE(SeedStore(programPath, cardDir).ok);
    FilerStore store(programPath);
    ASSERT_TRUE(store.Open().ok);
    EXPECT_EQ(store.GroupNames(), (QList<QByteArray>{"Group 1", "Group 2"}));
    ASSERT_EQ(store.CardTotal(), 2);
    for (int i = 0; i < 2; ++i) {
        const CardReference ref = store.Reference(i);
        // Files holds the path as encoded bytes, so it is decoded to a QString before the card is
        // read.
        const CardReadResult card = Load(QFile::decodeName(ref.Files));
        ASSERT_TRUE(card.Ok) << ref.Files.constData();
        EXPECT_EQ((CardNames{ref.FName, ref.LName, ref.Affil}), card.Names);
        EXPECT_EQ(ref.Group, "Group 1");
    }
}

} // namespace

// The templates in German and French: every text that says something is the language's (a card
// can hold its letters), the picture placeholder speaks it too, and the layout is the English one.
TEST(Samples, TemplatesInEachLanguage)
{
    const struct {
        const char *Language;
        const char *Name;
        const char *Company;
    } languages[] = {{"de", "Ihr Name", "Firmenname"}, {"fr", "Votre nom", "Nom de l'entreprise"}};
    const QList<QByteArray> english{"Your Name",          "Your Title",
                                    "Company Name",       "Street and Number, Town",
                                    "Phone: +1 555 0100", "Your Title  |  Company Name"};
    for (const auto &l : languages) {
        const QString folder = ProgramDir + "/translations/Template_" + QLatin1String(l.Language) + "/";
        const QStringList names = QDir(ProgramDir + "/Template").entryList({"*.oqt"}, QDir::Files);
        ASSERT_FALSE(names.isEmpty());
        EXPECT_EQ(QDir(folder).entryList({"*.oqt"}, QDir::Files), names);
        bool named = false, company = false;
        for (const QString &name : names) {
            SCOPED_TRACE((folder + name).toStdString());
            const CardReadResult translated = Load(folder + name);
            const CardReadResult original = Load(ProgramDir + "/Template/" + name);
            ASSERT_TRUE(translated.Ok);
            ASSERT_TRUE(original.Ok);
            ExpectWellPlaced(translated, folder + name);
            ASSERT_EQ(translated.Card.ObjectCount(), original.Card.ObjectCount());
            for (int i = translated.Card.BaseIndex(); i < translated.Card.BaseIndex() + translated.Card.ObjectCount();
                 ++i) {
                const CardObject &o = translated.Card.Object(i);
                EXPECT_EQ(o.IsImage(), original.Card.Object(i).IsImage());
                EXPECT_EQ(o.Top, original.Card.Object(i).Top);
                if (o.IsImage()) {
                    EXPECT_NE(o.Picture, DefaultImageBitmap()) << "object " << i;
                    continue;
                }
                EXPECT_FALSE(english.contains(o.Caption)) << o.Caption.constData();
                named = named || o.Caption == QByteArray(l.Name);
                company = company || o.Caption.contains(QByteArray(l.Company));
            }
        }
        EXPECT_TRUE(named);
        EXPECT_TRUE(company);
    }
}

// A first run in German names the seeded groups in German and files the samples in the first;
// without a catalogue they are named as before.
TEST(Samples, FirstRunNamesTheGroupsInTheUsersLanguage)
{
    QTranslator german;
    ASSERT_TRUE(german.load(ProgramDir + "/translations/oqcards_de.qm"));
    QCoreApplication::installTranslator(&german);
    QTemporaryDir dir;
    const QString programPath = dir.path() + "/";
    const bool seeded = SeedStore(programPath, ProgramDir + "/Cards").ok;
    QCoreApplication::removeTranslator(&german);
    ASSERT_TRUE(seeded);
    FilerStore store(programPath);
    ASSERT_TRUE(store.Open().ok);
    EXPECT_EQ(store.GroupNames(), (QList<QByteArray>{"Gruppe 1", "Gruppe 2"}));
    ASSERT_EQ(store.CardTotal(), 2);
    for (int i = 0; i < store.CardTotal(); ++i)
        EXPECT_EQ(store.GroupList(i), "Gruppe 1");
    EXPECT_EQ(SeedGroupName(SeedGroup1), "Group 1");
}
