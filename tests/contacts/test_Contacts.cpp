// Contacts in and out: the vCard writer read back by the reader (both versions), the reader on
// what address books really write, the CSV reader on the exports of address books, the contact a
// card gives and the card a template gives a contact.

#include "card/CardRenderer.h"
#include "pictures/DefaultImage.h"
#include "card/TextMetrics.h"
#include "contacts/CardAsContact.h"
#include "contacts/CardContacts.h"
#include "contacts/Contact.h"
#include "contacts/CsvContacts.h"
#include "contacts/MergeCards.h"
#include "contacts/VCard.h"
#include "filer/FilerStore.h"
#include "platform/ShortString.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace oq;

namespace {

// Gives the round-trip tests a contact whose values hold what a vCard has to escape: semicolons,
// commas and a backslash in Org, a comma in Title, and a line break in the note.
Contact Full()
{
    Contact c;
    c.Given = QStringLiteral("Søren");
    c.Family = QStringLiteral("Kjær-Ødegård");
    c.Formatted = QStringLiteral("Søren Kjær-Ødegård");
    c.Org = QStringLiteral("Fjord; Fell & Co, Ltd\\Oslo");
    c.Title = QStringLiteral("Head of Design, North");
    c.Phones = {{QStringLiteral("work"), QStringLiteral("+47 22 33 44 55")},
                {QStringLiteral("cell"), QStringLiteral("+47 900 11 222")}};
    c.Emails = {QStringLiteral("soren@fjord.example")};
    c.Urls = {QStringLiteral("https://fjord.example/people/soren")};
    c.Street = QStringLiteral("Storgata 1");
    c.Locality = QStringLiteral("Oslo");
    c.PostalCode = QStringLiteral("0155");
    c.Country = QStringLiteral("Norway");
    // The 60 é at the end take two bytes each in UTF-8, 120 in all, so the note cannot fit on one
    // 75-octet line and a fold has to fall near two-byte characters.
    c.Notes = {QStringLiteral("Met at the fair; likes \"blue\".\nSecond line, with comma") +
               QString(60, QChar(0x00E9))};
    return c;
}

// The version is the test parameter, so both tests below run once as V3 and once as V4 with the
// same expectations.
class VCardRoundTrip : public ::testing::TestWithParam<VCardVersion> {};

TEST_P(VCardRoundTrip, WhatIsWrittenReadsBackFieldForField)
{
    const Contact written = Full();
    const QByteArray text = WriteVCard(written, GetParam());
    const ContactList read = ReadVCards(text);
    // Checked before the contact itself, so that text the reader complained about fails with its
    // messages and not with a bare mismatch. The count must also hold before front() is used.
    ASSERT_TRUE(read.Problems.isEmpty()) << read.Problems.join('\n').toStdString();
    ASSERT_EQ(read.Contacts.size(), 1);
    // Compares whole contacts with their own equality. A value added to Full() has to survive
    // writing and reading in both versions, or this fails.
    EXPECT_EQ(read.Contacts.front(), written);
}

// A contact whose only long value is ASCII: every continuation line is filled to the limit.
Contact LongAsciiUrl()
{
    Contact c;
    c.Formatted = QStringLiteral("Web Only");
    // The fixed part is 20 characters and the padding 180, which makes the 200 characters named in
    // the table of the folding test.
    c.Urls = {QStringLiteral("https://example.org/") + QString(180, QLatin1Char('p'))};
    return c;
}

TEST_P(VCardRoundTrip, LinesAreFoldedAt75OctetsWithoutSplittingACharacter)
{
    const struct {
        const char *Name;
        Contact Written;
    } contacts[] = {{"accented note", Full()}, {"200 character address", LongAsciiUrl()}};
    for (const auto &c : contacts) {
        SCOPED_TRACE(c.Name);
        const QByteArray text = WriteVCard(c.Written, GetParam());
        // The text has to end in CRLF, because the last two bytes are cut off below before it is
        // split into lines.
        ASSERT_TRUE(text.endsWith("END:VCARD\r\n"));
        // Each CRLF contains one LF, so equal counts mean that no LF stands without its CR.
        EXPECT_EQ(text.count('\n'), text.count("\r\n")) << "every line ends in CRLF";
        // Without its last CRLF the text gives no empty line at the end. The split at LF leaves a
        // CR on the other lines, while the last line has none, hence the test for it in the loop.
        const QList<QByteArray> lines = text.chopped(2).split('\n');
        bool folded = false;
        for (QByteArray line : lines) {
            line.chop(line.endsWith('\r') ? 1 : 0);
            // The limit counts bytes, not characters, and leaves out the line break, whose CR has
            // just been removed.
            EXPECT_LE(line.size(), 75) << line.toStdString();
            // Each line is checked alone. An é is C3 A9, so a fold between the two bytes would
            // leave a lone C3 at the end of one line and make it invalid, although the joined text
            // would still be right.
            EXPECT_TRUE(QByteArrayView(line).isValidUtf8()) << "a character split by the fold";
            folded = folded || line.startsWith(' ');
        }
        // Without a continuation line the two checks in the loop would show nothing about folding,
        // so each contact here must be long enough to cause at least one.
        EXPECT_TRUE(folded);
        // Reading back shows that the folds come out again. The blank that starts a continuation
        // line must not stay inside the 200-character address.
        const ContactList read = ReadVCards(text);
        ASSERT_EQ(read.Contacts.size(), 1);
        EXPECT_EQ(read.Contacts.front().Urls, c.Written.Urls);
    }
}

// The function gives the two runs the suffixes V3 and V4 in place of the indexes 0 and 1.
// GoogleTest accepts letters, digits and underscores here, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Versions, VCardRoundTrip, ::testing::Values(VCardVersion::V3, VCardVersion::V4),
                         [](const auto &row) { return row.param == VCardVersion::V3 ? "V3" : "V4"; });

// One input text and what its first contact should hold. The rows are filled by position, so the
// order of the members matters. An empty string expects the field to be missing or empty, and
// Count is the number of contacts in the whole text.
struct VCardCase {
    const char *Name;
    QByteArray Text;
    QString Given, Family, Org, Email, Phone, PhoneType, Note;
    int Count = 1;
};

// GoogleTest finds this by the type of its argument and uses it to show the parameter of a test,
// so a failing row appears under its name and not as a dump of bytes.
void PrintTo(const VCardCase &c, std::ostream *os)
{
    *os << c.Name;
}

class VCardReading : public ::testing::TestWithParam<VCardCase> {};

TEST_P(VCardReading, ReadsTheFieldsACardUses)
{
    const VCardCase &c = GetParam();
    const ContactList read = ReadVCards(c.Text);
    // Stops the test when the count is wrong, since front() must not be called on an empty list.
    // Each row expects at least one contact.
    ASSERT_EQ(read.Contacts.size(), c.Count) << read.Problems.join('\n').toStdString();
    const Contact &first = read.Contacts.front();
    EXPECT_EQ(first.Given, c.Given);
    EXPECT_EQ(first.Family, c.Family);
    EXPECT_EQ(first.Org, c.Org);
    // value(0) gives an empty string for an empty list, so rows without an address need no branch
    // of their own.
    EXPECT_EQ(first.Emails.value(0), c.Email);
    EXPECT_EQ(first.Phone(), c.Phone);
    // front() needs an entry. A phone that was expected but not read has already failed in the
    // comparison above, so skipping the type hides nothing.
    if (!first.Phones.isEmpty()) {
        EXPECT_EQ(first.Phones.front().Type, c.PhoneType);
    }
    EXPECT_EQ(first.Notes.join('|'), c.Note);
}

// Unfolding drops the line break and one blank or tab, so "one" and "two" become "onetwo". In
// quoted-printable, =FC is ü in Latin-1, =C5=81 is Ł in UTF-8, and a "=" at the end of a line
// joins the next one. "voice" is passed over as a phone type in favour of "cell" or "work". The
// card inside AGENT neither replaces the name of the outer one nor counts, which leaves 2. The
// byte order mark is a literal of its own because the B of BEGIN would otherwise be read as part
// of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Inputs, VCardReading,
    ::testing::Values(
        VCardCase{"FoldedWithTabAndBlank",
                  "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Jo Do\r\nN:Do;Jo;;;\r\nORG:Very Long Organi\r\n zation Name\r\n"
                  "NOTE:one\r\n\ttwo\r\nEND:VCARD\r\n",
                  "Jo", "Do", "Very Long Organization Name", "", "", "", "onetwo"},
        VCardCase{"QuotedPrintableWithSoftBreaksAndLatin1",
                  "BEGIN:VCARD\nVERSION:2.1\nN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:M=FCller;J=\n=FCrgen\n"
                  "TEL;CELL;VOICE:+49 170 1234567\nEMAIL;INTERNET:j@m.example\nEND:VCARD\n",
                  "Jürgen", "Müller", "", "j@m.example", "+49 170 1234567", "cell", ""},
        VCardCase{
            "Utf8QuotedPrintable",
            "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=C5=81ukasz;Ann\r\nEND:VCARD\r\n",
            "Ann", "Łukasz", "", "", "", "", ""},
        VCardCase{
            "GroupedNamesTypeListsAndUriPhone",
            "\xEF\xBB\xBF"
            "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Roe;Rita;;;\r\nitem1.EMAIL;TYPE=work:r@x.example\r\n"
            "TEL;VALUE=uri;TYPE=\"voice,work\":tel:+1-555-0100\r\nPHOTO;ENCODING=b;TYPE=JPEG:AAAA\r\nEND:VCARD\r\n",
            "Rita", "Roe", "", "r@x.example", "+1-555-0100", "work", ""},
        VCardCase{"EscapesInStructuredValues",
                  "BEGIN:VCARD\r\nVERSION:3.0\r\nN:O\\;Neil;Pat\\, Jr.;;;\r\nORG:A\\, "
                  "B;Sales\r\nNOTE:x\\ny\\\\z\r\nEND:VCARD\r\n",
                  "Pat, Jr.", "O;Neil", "A, B", "", "", "", "x\ny\\z"},
        VCardCase{
            "SeveralContactsAndAnAgentInside",
            "BEGIN:VCARD\nVERSION:3.0\nN:One;A;;;\nAGENT:BEGIN:VCARD\nBEGIN:VCARD\nN:Inner;X;;;\nEND:VCARD\nEND:VCARD\n"
            "BEGIN:VCARD\nVERSION:3.0\nN:Two;B;;;\nEND:VCARD\n",
            "A", "One", "", "", "", "", "", 2}));

TEST(VCardReading, ACardWithoutItsEndIsKeptAndReported)
{
    // The text stops before END:VCARD. What was read up to there is still handed over, and the
    // entry in Problems is how the caller learns that the card was incomplete.
    const ContactList read = ReadVCards("BEGIN:VCARD\r\nN:Cut;Off;;;\r\n");
    ASSERT_EQ(read.Contacts.size(), 1);
    EXPECT_EQ(read.Contacts.front().Family, QStringLiteral("Cut"));
    EXPECT_FALSE(read.Problems.isEmpty());
}

// One CSV text with the expected number of contacts and the fields of the first, filled by
// position. Unlike VCardCase, Count has no default and can be 0 for a text without a usable
// column.
struct CsvCase {
    const char *Name;
    QByteArray Text;
    int Count;
    QString Given, Family, Org, Email, Cell, Url, Address;
};

void PrintTo(const CsvCase &c, std::ostream *os)
{
    *os << c.Name;
}

class CsvReading : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvReading, MatchesTheColumnsAddressBooksExport)
{
    const CsvCase &c = GetParam();
    const ContactList read = ReadCsvContacts(c.Text);
    ASSERT_EQ(read.Contacts.size(), c.Count) << read.Problems.join('\n').toStdString();
    // With no contacts there is no first one to look at, so the row ends here.
    if (c.Count == 0)
        return;
    const Contact &first = read.Contacts.front();
    EXPECT_EQ(first.Given, c.Given);
    EXPECT_EQ(first.Family, c.Family);
    EXPECT_EQ(first.Org, c.Org);
    EXPECT_EQ(first.Emails.value(0), c.Email);
    // Asks for the phone of type "cell", so a number filed under another type would not pass.
    EXPECT_EQ(first.Phone(QStringLiteral("cell")), c.Cell);
    EXPECT_EQ(first.Urls.value(0), c.Url);
    EXPECT_EQ(first.AddressLine(), c.Address);
}

// Between them the rows need both comma and semicolon as separators, "" inside quotes read as one
// quote, and a line break kept inside a quoted field. The bytes E9 and FC are not valid UTF-8
// where they stand and are expected as é and ü. That row also has fewer values than headers and a
// blank line after it, which gives no contact. In the two rows with stray quotes the counts
// matter: a quote taken as an opening one would run over the line end and join rows.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CsvReading,
    ::testing::Values(
        CsvCase{"OutlookHeadersWithBom",
                "\xEF\xBB\xBF"
                "First Name,Last Name,Company,E-mail Address,Mobile Phone,Web Page,Business Street,Business "
                "City,Business Postal Code\r\n"
                "Ana,Núñez,\"Núñez, Hijos\",ana@n.example,+34 600 000 000,www.n.example,Calle 1,Madrid,28001\r\n",
                1, "Ana", "Núñez", "Núñez, Hijos", "ana@n.example", "+34 600 000 000", "www.n.example",
                "Calle 1, Madrid, 28001"},
        CsvCase{"SemicolonsQuotesAndLineBreaks",
                "N.given;N.family;ORG;EMAIL;TEL.cell;NOTE\n"
                "\"Li\";\"Wei \"\"Will\"\"\";\"Two\nlines\";w@l.example;;x\n"
                "Bo;Ek;;;;\n",
                2, "Li", "Wei \"Will\"", "Two\nlines", "w@l.example", "", "", ""},
        CsvCase{"Windows1252BytesAndMissingColumns", "First Name,Last Name,Organization\r\nJos\xE9,M\xFCller\r\n\r\n",
                1, "José", "Müller", "", "", "", "", ""},
        // A quote that does not begin a field is a character of it; the rows after it stay rows.
        CsvCase{"QuoteInsideAField",
                "First Name,Last Name,E-mail Address\r\n"
                "Bob,O\"Neil,bob@oneil.example\r\n"
                "Cy,Oz,cy@oz.example\r\n"
                "Di,Ma,di@ma.example\r\n",
                3, "Bob", "O\"Neil", "", "bob@oneil.example", "", "", ""},
        CsvCase{"QuoteEndingAField",
                "First Name,Last Name,E-mail Address\r\n"
                "Bob,O\",bob@oneil.example\r\n"
                "Cy,Oz\",cy@oz.example\r\n",
                2, "Bob", "O\"", "", "bob@oneil.example", "", "", ""},
        CsvCase{"NoKnownColumn", "Colour,Size\nred,10\n", 0, {}, {}, {}, {}, {}, {}, {}}));

// The table above checks only that nothing is read from such a file. This test adds that the
// reader says so, in exactly one message.
TEST(CsvReading, AHeaderOfNoContactFieldIsReported)
{
    const ContactList read = ReadCsvContacts("Colour,Size\nred,10\n");
    EXPECT_TRUE(read.Contacts.isEmpty());
    ASSERT_EQ(read.Problems.size(), 1);
}

// A small card: the names, a linked address caption, a second link to the same site, a phone
// line with its word, and a line of text.
CardModel BusinessCard()
{
    CardModel card;
    // A fixed size of 10 by 10 for each caption keeps this card independent of fonts, so the test
    // that uses it need not install the substitutes first.
    card.Measure = [](const QByteArray &, const FontSpec &, std::int32_t &w, std::int32_t &h) {
        w = 10;
        h = 10;
    };
    card.CreateLabel(10, 10, PanelId::Card, "Ada Lind", FontSpec{});
    const int mail = card.CreateLabel(10, 30, PanelId::Card, "ada@lind.example", FontSpec{});
    card.Object(mail).Tag = LinkEmail;
    card.Object(mail).Hint = "mailto:ada@lind.example";
    const int web = card.CreateLabel(10, 50, PanelId::Card, "www.lind.example", FontSpec{});
    card.Object(web).Tag = LinkWWW;
    card.Object(web).Hint = "http://www.lind.example";
    // The picture carries the same address as the label above. The contact is expected to list it
    // once, so this object covers the removal of duplicates.
    const int logo = card.CreateImage(200, 10, PanelId::Card, {});
    card.Object(logo).Tag = LinkWWW;
    card.Object(logo).Hint = "http://www.lind.example";
    // Two numbers in one caption, each after its word. "Mobile:" should give the type "cell" and
    // "Tel." the type "work", with the words themselves left out of the numbers.
    card.CreateLabel(10, 70, PanelId::Card, "Mobile: +46 70 123 45 67\r\nTel. 08-123 456", FontSpec{});
    // A caption writes an ampersand as "&&". The contact should get the plain text "Design &
    // Print".
    card.CreateLabel(10, 90, PanelId::Card, "Design && Print", FontSpec{});
    // Lies on the trash panel, so its text must not turn up among the notes of the contact.
    card.CreateLabel(10, 110, PanelId::Trash, "In the trash", FontSpec{});
    return card;
}

TEST(ContactFromCard, TakesNamesLinksPhonesAndTheRestAsNotes)
{
    const Contact c = ContactFromCard(BusinessCard(), CardNames{"Ada", "Lind", "Lind AB"}, "Filed in May");
    EXPECT_EQ(c.Given, QStringLiteral("Ada"));
    EXPECT_EQ(c.Family, QStringLiteral("Lind"));
    EXPECT_EQ(c.Org, QStringLiteral("Lind AB"));
    EXPECT_EQ(c.Emails, QStringList{QStringLiteral("ada@lind.example")});
    EXPECT_EQ(c.Urls, QStringList{QStringLiteral("http://www.lind.example")});
    ASSERT_EQ(c.Phones.size(), 2);
    EXPECT_EQ(c.Phones[0], (ContactPhone{QStringLiteral("cell"), QStringLiteral("+46 70 123 45 67")}));
    EXPECT_EQ(c.Phones[1], (ContactPhone{QStringLiteral("work"), QStringLiteral("08-123 456")}));
    // The note passed in comes first, then the captions that served no other field. The name, the
    // link captions and the phone lines are not repeated here, and the trashed label is missing.
    EXPECT_EQ(c.Notes, (QStringList{QStringLiteral("Filed in May"), QStringLiteral("Design & Print")}));
}

class ContactCardTest : public ::testing::Test {
protected:
    // The templates of these tests measure captions with real fonts, so the substitutes have to be
    // in place before the first label is created.
    void SetUp() override { InstallFontSubstitutes(); }

    // Each label has its own Top, in steps of 20, and the tests find the results by the order of
    // creation. A label inserted in the middle would shift the base + 1, base + 2 and so on used
    // below.
    static CardModel Template()
    {
        CardModel card;
        card.Measure = MeasureCaption;
        card.CreateLabel(10, 10, PanelId::Card, "{FN}", FontSpec{});
        card.CreateLabel(10, 30, PanelId::Card, "{TITLE}, {ORG}", FontSpec{});
        card.CreateLabel(10, 50, PanelId::Card, "{EMAIL}", FontSpec{});
        card.CreateLabel(10, 70, PanelId::Card, "{URL}", FontSpec{});
        card.CreateLabel(10, 90, PanelId::Card, "Mobile {TEL.cell}", FontSpec{});
        card.CreateLabel(10, 110, PanelId::Card, "{NOTE}", FontSpec{});
        return card;
    }
};

TEST_F(ContactCardTest, FillsCaptionsLinksAndFilingNames)
{
    Contact c;
    c.Formatted = QStringLiteral("José Núñez");
    c.Title = QStringLiteral("Chef");
    c.Org = QStringLiteral("Tapas & Co");
    c.Emails = {QStringLiteral("jose@tapas.example")};
    c.Urls = {QStringLiteral("https://tapas.example/")};
    const ContactCard made = MakeContactCard(Template(), c);
    ASSERT_TRUE(made.Ok) << made.Problems.join('\n').toStdString();
    const CardModel &card = made.Card;
    const int base = card.BaseIndex();
    EXPECT_EQ(ToQString(card.Object(base).Caption), QStringLiteral("José Núñez"));
    // The ampersand of the company is doubled for the caption. The filing name checked further
    // down keeps a single one, because it is not a caption.
    EXPECT_EQ(card.Object(base + 1).Caption, FromQString(QStringLiteral("Chef, Tapas && Co")));
    // The template labels have no link of their own. The tag and the target come from filling
    // {EMAIL} and {URL}, with "mailto:" put before the mail address and the web address used as it
    // is.
    EXPECT_EQ(card.Object(base + 2).Tag, LinkEmail);
    EXPECT_EQ(card.Object(base + 2).Hint, QByteArray("mailto:jose@tapas.example"));
    EXPECT_EQ(card.Object(base + 3).Tag, LinkWWW);
    EXPECT_EQ(card.Object(base + 3).Hint, QByteArray("https://tapas.example/"));
    // Objects whose placeholders all stay empty ("Mobile {TEL.cell}", "{NOTE}") are left off.
    EXPECT_EQ(card.ObjectCount(), 4);
    EXPECT_EQ(card.TextCount(), 4);
    // No N: the family name is the last word of FN.
    EXPECT_EQ(made.Names,
              (CardNames{FromQString(QStringLiteral("José")), FromQString(QStringLiteral("Núñez")), "Tapas & Co"}));
    // The sizes follow the new captions.
    std::int32_t w = 0, h = 0;
    // Measures the finished caption again in its own font. A width left over from the shorter
    // "{FN}" would not match.
    MeasureCaption(card.Object(base).Caption, card.Object(base).Font, w, h);
    EXPECT_EQ(card.Object(base).Width, w);
}

// A text longer than a card's caption holds is cut, and the summary says so; a short one is not
// mentioned.
TEST_F(ContactCardTest, ATextCutToACardsLengthIsSaid)
{
    Contact c;
    c.Formatted = QString(300, QLatin1Char('x'));
    c.Title = QStringLiteral("Chef");
    const ContactCard made = MakeContactCard(Template(), c);
    ASSERT_TRUE(made.Ok) << made.Problems.join('\n').toStdString();
    EXPECT_EQ(made.Card.Object(made.Card.BaseIndex()).Caption.size(), 255);
    // (It also runs past the card's edge, which is said on a line of its own.)
    const QStringList cut = made.Notes.filter(QStringLiteral("cut to the 255 characters"));
    // The title is short, so just one message about cutting is expected, and it must begin with
    // the placeholder of the label concerned.
    ASSERT_EQ(cut.size(), 1) << made.Notes.join('\n').toStdString();
    EXPECT_TRUE(cut[0].startsWith(QStringLiteral("\"{FN}\""))) << cut[0].toStdString();
}

// Letters a card cannot hold become the nearest ones it can: the card says "Lukasz", the summary
// keeps "Łukasz" beside it; only what has no nearest letter refuses the card, and is named.
TEST_F(ContactCardTest, NamesACardCannotSpellGetTheNearestLetters)
{
    // The texts are UTF-8 literals turned into QString in the loop. A null caption marks a contact
    // that must be refused, and the loop then skips the checks of a finished card.
    struct Case {
        const char *formatted, *given, *family, *org;
        const char *caption, *lastName; // on the card; nullptr: refused
    };
    const Case cases[] = {
        {"Łukasz Dąbrowski", "Łukasz", "Dąbrowski", "", "Lukasz Dabrowski", "Dabrowski"},
        {"Mehmet Yılmaz", "Mehmet", "Yılmaz", "Şişecam", "Mehmet Yilmaz", "Yilmaz"},
        {"Nguyễn Văn An", "An", "Nguyễn Văn", "", "Nguyen Van An", "Nguyen Van"},
        {"Đorđe Ħabib", "Đorđe", "Ħabib", "", "Dorde Habib", "Habib"},
        {"Søren Kjær-Ødegård", "Søren", "Kjær-Ødegård", "", "Søren Kjær-Ødegård", "Kjær-Ødegård"},
        {"Иван Петров", "Иван", "Петров", "", nullptr, nullptr},
    };
    for (const Case &t : cases) {
        Contact c;
        c.Formatted = QString::fromUtf8(t.formatted);
        c.Given = QString::fromUtf8(t.given);
        c.Family = QString::fromUtf8(t.family);
        c.Org = QString::fromUtf8(t.org);
        // The replacement of letters may touch only the card. The copy is compared after the call
        // to show that the contact kept its own spelling.
        const Contact before = c;
        const ContactCard made = MakeContactCard(Template(), c);
        EXPECT_EQ(c, before) << "the contact itself is not changed";
        if (!t.caption) {
            EXPECT_FALSE(made.Ok) << t.formatted;
            // И is the first letter of the refused name, so the message has to quote a letter that
            // could not be replaced.
            EXPECT_TRUE(made.Problems.join('\n').contains(QStringLiteral("И")))
                << made.Problems.join('\n').toStdString();
            continue;
        }
        ASSERT_TRUE(made.Ok) << t.formatted << ": " << made.Problems.join('\n').toStdString();
        EXPECT_EQ(made.Card.Object(made.Card.BaseIndex()).Caption, FromQString(QString::fromUtf8(t.caption)))
            << t.formatted;
        EXPECT_EQ(made.Names.LName, FromQString(QString::fromUtf8(t.lastName))) << t.formatted;
        // Works in both directions: a changed name must be quoted in its full spelling in the
        // notes, and one that the card can hold, such as "Søren Kjær-Ødegård", must not be
        // mentioned.
        const bool changed = qstrcmp(t.caption, t.formatted) != 0;
        EXPECT_EQ(made.Notes.join('\n').contains(QString::fromUtf8(t.formatted)), changed)
            << t.formatted << ": " << made.Notes.join('\n').toStdString();
    }
    // One letter can become two, as with ﬁ to fi and Ĳ to IJ, so the result may be longer than the
    // input. Letters the card can hold, here é, ß and the ž that comes out of ǅ, stay as they are.
    EXPECT_EQ(NearestCardLetters(QStringLiteral("ﬁne Ĳssel ǅ İstanbul é ß")),
              QStringLiteral("fine IJssel Dž Istanbul é ß"));

    // A name a card spells as it is, and a title it does not: the summary quotes the title.
    Contact c;
    c.Formatted = QStringLiteral("Ann Lee");
    c.Title = QStringLiteral("Główna księgowa");
    CardModel templ = Template();
    templ.CreateLabel(10, 130, PanelId::Card, "{TITLE}", FontSpec{});
    const ContactCard made = MakeContactCard(templ, c);
    ASSERT_TRUE(made.Ok);
    ASSERT_FALSE(made.Notes.isEmpty());
    // The quoted text is that of the "{TITLE}, {ORG}" label. With no Org the comma stays and the
    // blank after it goes, which is why a comma stands inside both quotes.
    EXPECT_TRUE(made.Notes.front().contains(QStringLiteral("\"Główna księgowa,\" as \"Glówna ksiegowa,\"")))
        << made.Notes.front().toStdString();
}

// A name too wide for the card is made smaller until it ends inside it, down to the smallest size
// allowed, and the summary says so either way; the picture placeholder never reaches a card, the
// other objects keep their order from back to front.
TEST_F(ContactCardTest, TextIsFittedToTheCardAndThePicturePlaceholderLeftOff)
{
    CardModel templ;
    templ.Measure = MeasureCaption;
    // The stock picture marks a place for a picture, and the filled card must not contain it. As
    // the first object created, it also shifts the indexes of those after it when it is dropped.
    templ.CreateImage(20, 20, PanelId::Card, DefaultImageBitmap());
    FontSpec big;
    // The height is negative, so the checks below compare absolute values: 24 is the template's
    // size and 12, half of it, the smallest allowed.
    big.Height = -24;
    big.Style = fsBold;
    templ.CreateLabel(104, 26, PanelId::Card, "{FN}", big);
    const int rule = templ.CreateImage(105, 80, PanelId::Card, CardPictureBmp(QImage(60, 2, QImage::Format_RGB32)));
    // The rule is created after the name but lies behind it, so the order of creation and the
    // order of layers differ. That lets the test tell whether the layers were really carried over.
    templ.MoveToLayer(rule, 1); // behind everything
    templ.CreateLabel(20, 158, PanelId::Card, "Mobile: {TEL.cell}", FontSpec{});

    struct Case {
        const char *name;
        bool fits;
    };
    // The first name fits after shrinking, the second is too long even at the smallest size, and
    // the third fits as it is.
    for (const Case &t : {Case{"Maximilian von Weizsäcker", true},
                          Case{"Maximiliane Friederike Charlotte von Weizsäcker-Hohenlohe-Ingelfingen", false},
                          Case{"Ann Lee", true}}) {
        Contact c;
        c.Formatted = QString::fromUtf8(t.name);
        const ContactCard made = MakeContactCard(templ, c);
        ASSERT_TRUE(made.Ok);
        const CardModel &card = made.Card;
        ASSERT_EQ(card.ObjectCount(), 2) << "the placeholder picture and the empty mobile line are left off";
        EXPECT_EQ(card.ImageCount(), 1);
        const CardObject &text = card.Object(card.BaseIndex());
        ASSERT_TRUE(text.IsText());
        // Layer 1 is the back, where the rule was put in the template. Without the placeholder
        // picture the name has index base and the rule base + 1, so the layer must follow the new
        // numbering.
        EXPECT_EQ(card.Layers()[1], card.BaseIndex() + 1) << "the rule stays behind the name";
        std::int32_t w = 0, h = 0;
        MeasureCaption(text.Caption, text.Font, w, h);
        EXPECT_EQ(text.Width, w);
        // A name that fits keeps the template's size and causes no message, so the checks for
        // shrunken text do not apply to it.
        if (qstrcmp(t.name, "Ann Lee") == 0) {
            EXPECT_EQ(text.Font.Height, -24);
            EXPECT_TRUE(made.Notes.isEmpty());
            continue;
        }
        EXPECT_EQ(text.Left + text.Width <= card.Width, t.fits) << t.name << " ends at " << text.Left + text.Width;
        EXPECT_LT(std::abs(text.Font.Height), 24);
        EXPECT_GE(std::abs(text.Font.Height), 12) << "not below half the template's size";
        EXPECT_EQ(text.Font.Style, fsBold);
        // One message for either outcome: a name that still runs over the edge is reported as
        // such, with no second message about its smaller size.
        ASSERT_EQ(made.Notes.size(), 1) << t.name;
        EXPECT_TRUE(made.Notes.front().contains(t.fits ? QStringLiteral("smaller") : QStringLiteral("past the edge")))
            << made.Notes.front().toStdString();
    }
}

TEST_F(ContactCardTest, LongCaptionsAreCutAt255Bytes)
{
    Contact c;
    c.Notes = {QString(400, QLatin1Char('x'))};
    const ContactCard made = MakeContactCard(Template(), c);
    ASSERT_TRUE(made.Ok);
    // Taken from the end, since labels without a value are left off and the index in the template
    // no longer holds. The Top of 110 then confirms that this is the {NOTE} label.
    const CardObject &note = made.Card.Object(made.Card.BaseIndex() + made.Card.ObjectCount() - 1);
    EXPECT_EQ(note.Top, 110);
    EXPECT_EQ(note.Caption.size(), 255);
}

TEST(ContactCardFileName, NamesAreSafeAndUnique)
{
    QTemporaryDir dir;
    Contact c;
    c.Given = QStringLiteral("Ann");
    // Holds path separators and a step to the parent folder. The slashes become underscores and
    // the leading dots go, so the file stays in the given folder.
    c.Family = QStringLiteral("../Smith/");
    const QString first = ContactCardFileName(QDir(dir.path()), c);
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("_Smith_ Ann.oqc"));
    EXPECT_EQ(QFileInfo(first).absolutePath(), QDir(dir.path()).absolutePath());
    // Creates the file, so that the next call finds the name taken on disk and moves on to "(2)".
    QFile(first).open(QIODevice::WriteOnly);
    const QString second = ContactCardFileName(QDir(dir.path()), c);
    EXPECT_EQ(QFileInfo(second).fileName(), QStringLiteral("_Smith_ Ann (2).oqc"));
    // The second name was never created as a file. Passing it in the list is enough to have it
    // skipped, which gives "(3)".
    const QString third = ContactCardFileName(QDir(dir.path()), c, {second});
    EXPECT_EQ(QFileInfo(third).fileName(), QStringLiteral("_Smith_ Ann (3).oqc"));
    EXPECT_EQ(QFileInfo(ContactCardFileName(QDir(dir.path()), Contact{})).fileName(), QStringLiteral("Contact.oqc"));

    // Cut by the bytes of UTF-8 at a whole character, leaving room for the numbers.
    Contact euro;
    // The euro sign takes three bytes in UTF-8, so 80 of them need 240. The stem keeps 62, which
    // is 186 bytes; a 63rd would bring it to 189.
    euro.Formatted = QString(80, QChar(0x20AC));
    const QString stem = ContactCardStem(euro);
    EXPECT_EQ(stem, QString(62, QChar(0x20AC)));
    ContactFileNames names{QDir(dir.path())};
    // No file is created in this loop, so the numbers come from what the object remembers of the
    // names it has given out. Each full name, number and extension included, must stay within the
    // limit.
    for (int n = 1; n <= 3; ++n) {
        const QString name = QFileInfo(names.Next(stem)).fileName();
        EXPECT_LE(name.toUtf8().size(), MaxCardFileNameBytes);
        EXPECT_EQ(name, n == 1 ? stem + ".oqc" : QStringLiteral("%1 (%2).oqc").arg(stem).arg(n));
    }
    // Names are handed out once, ignoring case, and a stem's numbers go on where they stopped.
    names.Take(QStringLiteral("Lee Ann (2).oqc"));
    EXPECT_EQ(QFileInfo(names.Next(QStringLiteral("LEE ANN"))).fileName(), QStringLiteral("LEE ANN.oqc"));
    EXPECT_EQ(QFileInfo(names.Next(QStringLiteral("Lee Ann"))).fileName(), QStringLiteral("Lee Ann (3).oqc"));
    EXPECT_EQ(QFileInfo(names.Next(QStringLiteral("Lee Ann"))).fileName(), QStringLiteral("Lee Ann (4).oqc"));
}

} // namespace

namespace {

TEST(MergeCards, WritesFilesAndStopsCleanlyWhenCancelled)
{
    InstallFontSubstitutes();
    QTemporaryDir dir;
    MergeRequest request;
    request.Template.Measure = MeasureCaption;
    request.Template.CreateLabel(10, 10, PanelId::Card, "{FN}", FontSpec{});
    for (const char *name : {"Ann Lee", "Bo Ek", "Cy Ng"}) {
        Contact c;
        c.Formatted = QString::fromLatin1(name);
        request.Contacts.append(c);
    }
    request.Folder = dir.path();
    request.ProgramPath = dir.path();
    request.Group = "Group 1";
    // The store has to exist before the merge, which files the new cards in it.
    ASSERT_TRUE(SeedStore(dir.path(), dir.filePath(QStringLiteral("Cards"))).ok);

    QList<int> seen;
    // The callback gets the number of cards done and stops the merge by returning false. It
    // returns true for 0 and 1 and false for 2, so two of the three cards are written.
    const MergeOutcome outcome = MergeCards(request, [&](int done, int total) {
        seen.append(done);
        EXPECT_EQ(total, 3);
        return done < 2;
    });
    EXPECT_TRUE(outcome.Cancelled);
    EXPECT_EQ(outcome.Written,
              (QStringList{dir.filePath(QStringLiteral("Ann Lee.oqc")), dir.filePath(QStringLiteral("Bo Ek.oqc"))}));
    // The 3 at the end is one more call, with done equal to total, that comes even after a stop.
    // It does not mean that a third card was written.
    EXPECT_EQ(seen, (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(outcome.Filed, 2);
    // Opens the store anew from the folder, so the card is looked up in what the merge saved and
    // not in an object the merge still holds. An index of 0 or more means found.
    FilerStore store(dir.path());
    ASSERT_TRUE(store.Open().ok);
    EXPECT_EQ(store.FindCardIndex(PathToStore(outcome.Written[1])) >= 0, true);
    EXPECT_TRUE(MergeSummary(outcome).startsWith(QStringLiteral("2 cards made.\nStopped before the end")));
}

} // namespace

namespace {

// A card sent out as a vCard and made again from it through a template gives the same filing
// names and the same links.
TEST(ContactRoundTrip, ExportThenImportThroughATemplateKeepsNamesAndLinks)
{
    InstallFontSubstitutes();
    CardModel card;
    card.Measure = MeasureCaption;
    card.CreateLabel(10, 10, PanelId::Card, FromQString(QStringLiteral("Zoë Ødegaard")), FontSpec{});
    const int mail = card.CreateLabel(10, 30, PanelId::Card, "zoe@fjell.example", FontSpec{});
    card.Object(mail).Tag = LinkEmail;
    card.Object(mail).Hint = "mailto:zoe@fjell.example";
    const int web = card.CreateLabel(10, 50, PanelId::Card, "fjell.example", FontSpec{});
    card.Object(web).Tag = LinkWWW;
    // The target is longer than the caption "fjell.example". The comparison at the end passes only
    // if the link travels by its Hint and not by the visible text.
    card.Object(web).Hint = "http://www.fjell.example/zoe";
    const CardNames names{FromQString(QStringLiteral("Zoë")), FromQString(QStringLiteral("Ødegaard")), "Fjell & Co"};

    for (const VCardVersion version : {VCardVersion::V3, VCardVersion::V4}) {
        // The card passes through a contact, vCard text and a contact again before the template is
        // filled, once for each version.
        const ContactList read = ReadVCards(WriteVCard(ContactFromCard(card, names), version));
        ASSERT_EQ(read.Contacts.size(), 1);
        CardModel templ;
        templ.Measure = MeasureCaption;
        templ.CreateLabel(10, 10, PanelId::Card, "{FN}", FontSpec{});
        templ.CreateLabel(10, 30, PanelId::Card, "{EMAIL}", FontSpec{});
        templ.CreateLabel(10, 50, PanelId::Card, "{URL}", FontSpec{});
        const ContactCard made = MakeContactCard(templ, read.Contacts.front());
        ASSERT_TRUE(made.Ok) << made.Problems.join('\n').toStdString();
        // Compares the company too, although the template has no {ORG}: the filing names are taken
        // from the contact, not from the captions on the card.
        EXPECT_EQ(made.Names, names);
        const int base = made.Card.BaseIndex();
        EXPECT_EQ(made.Card.Object(base).Caption, FromQString(QStringLiteral("Zoë Ødegaard")));
        EXPECT_EQ(made.Card.Object(base + 1).Hint, card.Object(mail).Hint);
        EXPECT_EQ(made.Card.Object(base + 2).Tag, LinkWWW);
        EXPECT_EQ(made.Card.Object(base + 2).Hint, card.Object(web).Hint);
    }
}

} // namespace
