// A card read as a contact the way people lay cards out: the title under the name, the postal
// address, the phones with their types, in German, French, English and Swedish layouts; and the
// faces that hand a card on as a contact (vCard, QR code) giving the same contact.

#include "contacts/CardAsContact.h"
#include "filer/FilerStore.h"
#include "platform/ShortString.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Readable failures.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace oq;

namespace {

struct Placed {
    int Left;
    int Top;
    const char *Caption; // UTF-8; "&&" is one "&" as on a card
};

// A card of text objects where the captions are placed, each as wide as its longest line
// (7 pixels a character) and 16 pixels a line.
CardModel LaidOut(const std::vector<Placed> &texts)
{
    CardModel card;
    card.Measure = [](const QByteArray &caption, const FontSpec &, std::int32_t &w, std::int32_t &h) {
        qsizetype longest = 0;
        const QList<QByteArray> lines = caption.split('\n');
        for (const QByteArray &line : lines)
            longest = std::max(longest, line.size());
        w = std::int32_t(7 * longest);
        h = std::int32_t(16 * lines.size());
    };
    for (const Placed &t : texts)
        card.CreateLabel(t.Left, t.Top, PanelId::Card, FromQString(QString::fromUtf8(t.Caption)), FontSpec{});
    return card;
}

struct Layout {
    const char *Name;
    std::vector<Placed> Texts;
    CardNames Names;
    const char *Title;
    std::vector<ContactPhone> Phones;
    // Street | postcode | town | region | country, as the ADR fields
    const char *Address;
    const char *Label;
    QStringList Emails;
    QStringList Urls;
    QStringList Notes;
};

void PrintTo(const Layout &l, std::ostream *os)
{
    *os << l.Name;
}
} // namespace
namespace oq {
void PrintTo(const ContactPhone &p, std::ostream *os)
{
    *os << p.Type.toStdString() << ':' << p.Number.toStdString();
}
} // namespace oq
namespace {

ContactPhone Phone(const char *type, const char *number)
{
    return ContactPhone{QString::fromLatin1(type), QString::fromUtf8(number)};
}

class CardLayouts : public testing::TestWithParam<Layout> {};

TEST_P(CardLayouts, ReadAsPeopleLayThemOut)
{
    const Layout &l = GetParam();
    const Contact c = ContactFromCard(LaidOut(l.Texts), l.Names);
    EXPECT_EQ(c.Title, QString::fromUtf8(l.Title));
    EXPECT_EQ(c.Phones, QList<ContactPhone>(l.Phones.begin(), l.Phones.end()));
    EXPECT_EQ(QStringList({c.Street, c.PostalCode, c.Locality, c.Region, c.Country}).join(QLatin1Char('|')),
              QString::fromUtf8(l.Address));
    EXPECT_EQ(c.Label, QString::fromUtf8(l.Label));
    EXPECT_EQ(c.Emails, l.Emails);
    EXPECT_EQ(c.Urls, l.Urls);
    EXPECT_EQ(c.Notes, l.Notes);
}

CardNames Names(const char *given, const char *family, const char *org)
{
    return CardNames{FromQString(QString::fromUtf8(given)), FromQString(QString::fromUtf8(family)),
                     FromQString(QString::fromUtf8(org))};
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, CardLayouts,
    testing::Values(
        // Name and title on the left, the address and phones in a column on the right, level with them.
        Layout{"german_two_columns",
               {{10, 10, "Dr. Anna Schmidt"},
                {10, 26, "Leiterin Vertrieb"},
                {10, 42, "Nordlicht GmbH"},
                {200, 10, "Hauptstraße 5\n10115 Berlin\nDeutschland"},
                {200, 70, "Tel. +49 30 1234567\nMobil 0170 1234567\nFax +49 30 1234568"},
                {10, 120, "anna.schmidt@nordlicht.example"}},
               Names("Anna", "Schmidt", "Nordlicht GmbH"),
               "Leiterin Vertrieb",
               {Phone("work", "+49 30 1234567"), Phone("cell", "0170 1234567"), Phone("fax", "+49 30 1234568")},
               "Hauptstraße 5|10115|Berlin||Deutschland",
               "Hauptstraße 5\n10115 Berlin\nDeutschland",
               {QStringLiteral("anna.schmidt@nordlicht.example")},
               {},
               {}},
        Layout{"french",
               {{10, 10, "Jean Dupont"},
                {10, 26, "Directeur commercial"},
                {10, 60, "12 rue de la Paix\n75002 Paris"},
                {10, 100, "Tél. : 01 23 45 67 89\nPortable : 06 12 34 56 78\nTélécopie : 01 23 45 67 80"},
                {10, 160, "Web : www.dupont.example"}},
               Names("Jean", "Dupont", "Dupont & Fils"),
               "Directeur commercial",
               {Phone("work", "01 23 45 67 89"), Phone("cell", "06 12 34 56 78"), Phone("fax", "01 23 45 67 80")},
               "12 rue de la Paix|75002|Paris||",
               "12 rue de la Paix\n75002 Paris",
               {},
               {QStringLiteral("http://www.dupont.example")},
               {}},
        // A house number that reads like a postcode, the town with its state below it; two
        // phones on one printed line.
        Layout{"american",
               {{10, 10, "Ada Lind"},
                {10, 26, "Senior Designer && Illustrator"},
                {10, 60, "1600 Amphitheatre Parkway\nMountain View, CA 94043"},
                {10, 100, "T +1 650 253 0000 | M +1 650 555 0100"}},
               Names("Ada", "Lind", ""),
               "Senior Designer & Illustrator",
               {Phone("work", "+1 650 253 0000"), Phone("cell", "+1 650 555 0100")},
               "1600 Amphitheatre Parkway|94043|Mountain View|CA|",
               "1600 Amphitheatre Parkway\nMountain View, CA 94043",
               {},
               {},
               {}},
        Layout{"british_company_first",
               {{10, 10, "Baker && Hound Ltd"},
                {10, 30, "Sherlock Holmes"},
                {10, 46, "Consulting Detective"},
                {10, 80, "221B Baker Street\nLondon NW1 6XE"},
                {10, 120, "Phone: 020 7224 3688"}},
               Names("Sherlock", "Holmes", "Baker & Hound Ltd"),
               "Consulting Detective",
               {Phone("work", "020 7224 3688")},
               "221B Baker Street|NW1 6XE|London||",
               "221B Baker Street\nLondon NW1 6XE",
               {},
               {},
               {}},
        // The address on one line; the title stands under the name with the company between.
        Layout{"swedish_one_line_address",
               {{10, 10, "Sven Ek"},
                {10, 26, "Ek && Lind AB"},
                {10, 42, "CTO"},
                {10, 80, "Kungsgatan 12, 111 22 Stockholm, Sverige"},
                {10, 100, "Mobile: +46 70 123 45 67"}},
               Names("Sven", "Ek", "Ek & Lind AB"),
               "CTO",
               {Phone("cell", "+46 70 123 45 67")},
               "Kungsgatan 12|111 22|Stockholm||Sverige",
               "Kungsgatan 12, 111 22 Stockholm, Sverige",
               {},
               {},
               {}},
        // Right under the name is a phone: there is no title, and the tagline further down stays
        // a note, as does a number that is no phone.
        Layout{"no_title_under_the_name",
               {{10, 10, "Bo Ny"},
                {10, 26, "Handy: 0171 2345678"},
                {10, 60, "Frische Ideen seit 1998"},
                {10, 76, "1998 gegründet"},
                {10, 92, "USt-IdNr. DE123456789"},
                {10, 108, "Reg. No. 123 456 789"},
                {10, 124, "emma@ny.example"},
                {10, 140, "Web: web.de"}},
               Names("Bo", "Ny", ""),
               "",
               {Phone("cell", "0171 2345678")},
               "||||",
               "",
               {QStringLiteral("emma@ny.example")}, // not "mma@...", an "E" before it as a word
               {QStringLiteral("http://web.de")},
               {QStringLiteral("Frische Ideen seit 1998"), QStringLiteral("1998 gegründet"),
                QStringLiteral("USt-IdNr. DE123456789"), QStringLiteral("Reg. No. 123 456 789")}},
        // A street whose name begins with the family name is no name line.
        Layout{"street_named_like_the_person",
               {{10, 10, "Lind"}, {10, 26, "Lindgatan 5\n411 04 Göteborg"}},
               Names("", "Lind", ""),
               "",
               {},
               "Lindgatan 5|411 04|Göteborg||",
               "Lindgatan 5\n411 04 Göteborg",
               {},
               {},
               {}}),
    [](const testing::TestParamInfo<Layout> &row) { return std::string(row.param.Name); });

TEST(CardAsContact, PhoneWordsGiveTheType)
{
    const struct {
        const char *Line;
        const char *Type; // nullptr: not a phone
        const char *Number;
    } cases[] = {
        {"Tel.: +49 (0)30 1234-567", "work", "+49 (0)30 1234-567"},
        {"Telefon 030 1234567", "work", "030 1234567"},
        {"Tél. portable 06 12 34 56 78", "cell", "06 12 34 56 78"},
        {"Mobile phone: 07700 900123", "cell", "07700 900123"},
        {"Telefax (030) 123 456", "fax", "(030) 123 456"},
        {"Privat: 089 987654", "home", "089 987654"},
        {"+41 44 668 18 00", "", "+41 44 668 18 00"},
        {"Fax 12 34", nullptr, ""},      // too few digits
        {"Zimmer 123 456", nullptr, ""}, // a word no phone has
        {"10115 Berlin", nullptr, ""},
    };
    for (const auto &c : cases) {
        const std::optional<ContactPhone> phone = AsPhone(QString::fromUtf8(c.Line));
        if (!c.Type) {
            EXPECT_FALSE(phone) << c.Line;
            continue;
        }
        ASSERT_TRUE(phone) << c.Line;
        EXPECT_EQ(*phone, Phone(c.Type, c.Number)) << c.Line;
    }
}

// The contact written as address books read it: the title, the address parts and, in 3.0, the
// printed address.
TEST(CardAsContact, TheVCardHoldsTitleAddressAndTypedPhones)
{
    const CardModel card = LaidOut({{10, 10, "Anna Schmidt"},
                                    {10, 26, "Leiterin Vertrieb"},
                                    {10, 60, "Hauptstraße 5\n10115 Berlin"},
                                    {10, 100, "Mobil 0170 1234567"}});
    const CardNames names = Names("Anna", "Schmidt", "Nordlicht GmbH");
    const QString v3 = QString::fromUtf8(CardVCard(card, names, {}, VCardVersion::V3));
    for (const char *line : {"TITLE:Leiterin Vertrieb\r\n", "ADR:;;Hauptstraße 5;Berlin;;10115;\r\n",
                             "LABEL:Hauptstraße 5\\n10115 Berlin\r\n", "TEL;TYPE=CELL:0170 1234567\r\n"})
        EXPECT_TRUE(v3.contains(QString::fromUtf8(line))) << line << "\n" << v3.toStdString();
    EXPECT_FALSE(v3.contains(QStringLiteral("NOTE"))) << v3.toStdString();
    const QString v4 = QString::fromUtf8(CardVCard(card, names, {}, VCardVersion::V4));
    EXPECT_TRUE(v4.contains(QStringLiteral("TEL;VALUE=text;TYPE=cell:0170 1234567\r\n"))) << v4.toStdString();
    EXPECT_FALSE(v4.contains(QStringLiteral("LABEL"))) << v4.toStdString();
}

// The QR code of the card as a contact is the card's vCard: with its phone, its https link as
// stored, its "&" as one, and without the owner's filer notes.
TEST(CardAsContact, TheQrContactIsTheCardsVCard)
{
    CardModel card = LaidOut({{10, 10, "Zoë Müller"},
                              {10, 26, "Inhaberin"},
                              {10, 60, "Tel. 030 1234567"},
                              {10, 80, "northbeam.example"},
                              {10, 100, "Gut && Günstig"}});
    const int web = card.BaseIndex() + 3;
    card.Object(web).Tag = LinkWWW;
    card.Object(web).Hint = "https://northbeam.example";
    const CardNames names = Names("Zoë", "Müller", "Müller & Söhne");
    const QString qr = CardQrContact(card, names);
    EXPECT_EQ(qr, QString::fromUtf8(CardVCard(card, names, {}, VCardVersion::V3)));
    for (const char *line :
         {"VERSION:3.0\r\n", "ORG:Müller & Söhne\r\n", "TITLE:Inhaberin\r\n", "TEL;TYPE=WORK:030 1234567\r\n",
          "URL:https://northbeam.example\r\n", "NOTE:Gut & Günstig\r\n"})
        EXPECT_TRUE(qr.contains(QString::fromUtf8(line))) << line << "\n" << qr.toStdString();
    EXPECT_FALSE(qr.contains(QStringLiteral("Filed"))) << qr.toStdString();
    // The older doubled link reads as the address typed.
    card.Object(web).Hint = "http://https://northbeam.example";
    EXPECT_TRUE(CardQrContact(card, names).contains(QStringLiteral("URL:https://northbeam.example\r\n")));
}

TEST(CardAsContact, FiledNotesComeFromTheStore)
{
    QTemporaryDir dir;
    const QString program = dir.path() + QDir::separator();
    EXPECT_TRUE(FiledCardNotes(program, dir.filePath(QStringLiteral("a.oqc"))).isEmpty()); // no store at all
    ASSERT_TRUE(UseStore(program, [&](FilerStore &store) {
                    const int i = store.AppendCardReference(Names("Ann", "Ek", ""),
                                                            PathToStore(dir.filePath(QStringLiteral("a.oqc"))));
                    store.SetNotes(i, "Met in Lund");
                }).ok);
    EXPECT_EQ(FiledCardNotes(program, dir.filePath(QStringLiteral("a.oqc"))), QByteArray("Met in Lund"));
    EXPECT_TRUE(FiledCardNotes(program, dir.filePath(QStringLiteral("b.oqc"))).isEmpty());
    EXPECT_TRUE(FiledCardNotes(program, QString()).isEmpty());
}

} // namespace
