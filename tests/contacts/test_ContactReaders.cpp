// The contact readers on what address books and mail programs really write (exports in English,
// German and French kept as fixtures in data/), on files that lose contacts without a word, and
// on hostile files of tiny fields and lines, which oqctool merge refuses within a memory limit.

#include "../support/AddressChecker.h"
#include "../support/RunTool.h"
#include "../support/TestFiles.h"
#include "card/CardFile.h"
#include "contacts/Contact.h"
#include "contacts/CsvContacts.h"
#include "contacts/VCard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace oq;

namespace {

// Reads a file from the test data folder as raw bytes, so its encoding and line ends reach the
// reader untouched. A function that returns a value cannot use ASSERT_TRUE, so a failed open is
// recorded and reading goes on with what readAll gives. The macro must expand to a string literal,
// since "/" is joined to it at compile time.
QByteArray Fixture(const char *name)
{
    QFile file(QStringLiteral(OQ_TEST_DATA "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Turns a reader's problem lines into one std::string for failure messages, so that a failed count
// also shows what the reader complained about.
std::string Joined(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

// One row expects one contact of one fixture, so a file of two contacts takes two rows with the
// same Count. A blank QString means that the field must come back empty. Tel is what Phone() gives
// without a type; Cell, Work and Fax are asked for by type and may repeat the same number.
struct ExportCase {
    const char *File;
    int Index; // which contact of the file
    int Count; // contacts in the file
    QString Name, Org, Title, Email, Tel, Cell, Work, Fax, Address;
};

// Found by GoogleTest through the argument's type. A failing row is then named like
// "webmail-type.csv#1" instead of being dumped as bytes.
void PrintTo(const ExportCase &c, std::ostream *os)
{
    *os << c.File << '#' << c.Index;
}

// Only the TEST_P below uses this fixture. Its rows run as Fixtures/CsvExports, so the plain TESTs
// that carry the same suite name do not clash with it.
class CsvExports : public ::testing::TestWithParam<ExportCase> {};

// Reads the whole file for each row but looks at one contact. No problem may be reported at all,
// so a reader that fills the fields and still complains fails here.
TEST_P(CsvExports, FillTheFieldsThePlaceholdersShow)
{
    const ExportCase &c = GetParam();
    const ContactList read = ReadCsvContacts(Fixture(c.File));
    EXPECT_TRUE(read.Problems.isEmpty()) << Joined(read.Problems);
    // Must stop the test when the count is wrong, because the next line indexes the list with the
    // row's Index.
    ASSERT_EQ(read.Contacts.size(), c.Count) << Joined(read.Problems);
    const Contact &contact = read.Contacts[c.Index];
    EXPECT_EQ(contact.DisplayName(), c.Name);
    EXPECT_EQ(contact.Org, c.Org);
    EXPECT_EQ(contact.Title, c.Title);
    // value(0) gives an empty string when there is no address, as for Jonas Berg, where [0] would
    // run past the end of the list.
    EXPECT_EQ(contact.Emails.value(0), c.Email);
    // The phone without a type need not be the work one: for Priya Raman it is the home number
    // ending in 0142, although a work number is listed too.
    EXPECT_EQ(contact.Phone(), c.Tel);
    EXPECT_EQ(contact.Phone(QStringLiteral("cell")), c.Cell);
    EXPECT_EQ(contact.Phone(QStringLiteral("work")), c.Work);
    EXPECT_EQ(contact.Phone(QStringLiteral("fax")), c.Fax);
    EXPECT_EQ(contact.AddressLine(), c.Address);
}

// The rows mix separators, encodings and header languages so that column matching is tested on
// more than English names. A new fixture needs its Count in each of its rows, and an Index below
// that Count.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, CsvExports,
    ::testing::Values(
        // Numbered groups with their types; the work address before the home one.
        ExportCase{"webmail-type.csv", 0, 2, QStringLiteral("Priya Raman"), QStringLiteral("Tidewater Analytics"),
                   QStringLiteral("Data Platform Lead"), QStringLiteral("priya.raman@tidewater.example"),
                   QStringLiteral("+1 415 555 0142"), QStringLiteral("+1 415 555 0199"),
                   QStringLiteral("+1 415 555 0100"), QString(),
                   QStringLiteral("400 Harbor Blvd, San Francisco, 94105")},
        // "Main" is the phone {TEL} shows, before the fax; two values in one field.
        ExportCase{"webmail-type.csv", 1, 2, QStringLiteral("Tomás Okafor"), QStringLiteral("Okafor & Lind LLP"),
                   QStringLiteral("Partner"), QStringLiteral("t.okafor@mail.example"),
                   QStringLiteral("+44 20 7946 0000"), QString(), QString(), QStringLiteral("+44 20 7946 0018"),
                   QString()},
        ExportCase{"webmail-label.csv", 0, 2, QStringLiteral("Mei Lindqvist"), QStringLiteral("Northbeam Robotics"),
                   QStringLiteral("Head of Firmware"), QStringLiteral("mei@northbeam.example"),
                   QStringLiteral("+46 70 123 45 67"), QStringLiteral("+46 70 123 45 67"),
                   QStringLiteral("+46 8 555 010 20"), QString(), QStringLiteral("Sveavägen 44, 111 34 Stockholm, SE")},
        ExportCase{"webmail-label.csv", 1, 2, QStringLiteral("Jonas Berg"), QStringLiteral("Northbeam Robotics"),
                   QStringLiteral("DevOps"), QString(), QStringLiteral("+46 8 555 010 21"), QString(),
                   QStringLiteral("+46 8 555 010 21"), QString(), QString()},
        // Semicolons, Windows-1252, the fax column first and a home address after the work one.
        ExportCase{"outlook-de.csv", 0, 2, QStringLiteral("Jürgen Weiß"), QStringLiteral("Rheinblick Logistik GmbH"),
                   QStringLiteral("DevOps"), QStringLiteral("j.weiss@rheinblick.example"),
                   QStringLiteral("+49 221 555 01 10"), QStringLiteral("+49 171 555 0110"),
                   QStringLiteral("+49 221 555 01 10"), QStringLiteral("+49 221 555 01 99"),
                   QStringLiteral("Hafenstraße 12, Köln, 50667")},
        ExportCase{"outlook-de.csv", 1, 2, QStringLiteral("Anja Schäfer"), QStringLiteral("Rheinblick Logistik GmbH"),
                   QStringLiteral("Leiterin Einkauf"), QStringLiteral("a.schaefer@rheinblick.example"),
                   QStringLiteral("+49 221 555 01 20"), QString(), QStringLiteral("+49 221 555 01 20"), QString(),
                   QString()},
        // "Titre" is the salutation here, "Poste" the title.
        ExportCase{"outlook-fr.csv", 0, 1, QStringLiteral("Étienne Lefèvre"), QStringLiteral("Atelier Côté Sud"),
                   QStringLiteral("Directeur technique"), QStringLiteral("e.lefevre@cotesud.example"),
                   QStringLiteral("+33 4 72 00 00 01"), QStringLiteral("+33 6 12 34 56 78"),
                   QStringLiteral("+33 4 72 00 00 01"), QStringLiteral("+33 4 72 00 00 09"),
                   QStringLiteral("8 rue des Tanneurs, Lyon, 69002")},
        ExportCase{"thunderbird-de.csv", 0, 1, QStringLiteral("Lena Hoffmann"), QStringLiteral("Kraftwerk Design"),
                   QStringLiteral("Art Director"), QStringLiteral("lena.hoffmann@kraftwerk-design.example"),
                   QStringLiteral("+49 30 555 123 40"), QStringLiteral("+49 160 555 1234"),
                   QStringLiteral("+49 30 555 123 40"), QString(),
                   QStringLiteral("Torstraße 101, Aufgang B, Berlin, 10119")}),
    [](const auto &row) {
        // Test names may hold only letters, digits and underscores, so the extension is cut and
        // the hyphen removed. The index keeps two rows of one file apart: "webmail-type.csv" with
        // index 1 becomes "webmailtype1".
        QString name = QString::fromLatin1(row.param.File).section(QLatin1Char('.'), 0, 0);
        name.remove(QLatin1Char('-'));
        return (name + QString::number(row.param.Index)).toStdString();
    });

// The table above sees only the first e-mail and one phone of a type. This test compares the full
// lists, so a value dropped from second place is noticed.
TEST(CsvExports, EveryPhoneAndAddressOfAWebmailContactIsKept)
{
    const ContactList read = ReadCsvContacts(Fixture("webmail-type.csv"));
    ASSERT_EQ(read.Contacts.size(), 2);
    // The order counts as well as the content: home stands first, which fits the home number
    // expected from Phone() in the table.
    const QList<ContactPhone> expected = {{QStringLiteral("home"), QStringLiteral("+1 415 555 0142")},
                                          {QStringLiteral("cell"), QStringLiteral("+1 415 555 0199")},
                                          {QStringLiteral("work"), QStringLiteral("+1 415 555 0100")}};
    EXPECT_EQ(read.Contacts[0].Phones, expected);
    EXPECT_EQ(read.Contacts[0].Emails,
              QStringList({QStringLiteral("priya.raman@tidewater.example"), QStringLiteral("priya@home.example")}));
    EXPECT_EQ(read.Contacts[0].Urls, QStringList{QStringLiteral("https://tidewater.example")});
    // The table row names only two of these three numbers, the main one and the fax.
    EXPECT_EQ(read.Contacts[1].Phones.size(), 3);
    // The expected text holds both quote marks and a comma, so the field must be unquoted as a
    // whole and not split at the comma.
    EXPECT_EQ(read.Contacts[1].Notes, QStringList{QStringLiteral("Met at the \"Ledger\" conference, table 4")});
}

// Asking for each header in its own quotes also proves the split at semicolons. Split at commas,
// the header line would be the single name "Artikel;Menge;Preis", and "Artikel" in quotes would
// not be found. The price 4,50 puts a comma in the data as a lure.
TEST(CsvExports, AFileOfNoContactColumnIsRefusedNamingItsHeaders)
{
    const ContactList read = ReadCsvContacts("Artikel;Menge;Preis\r\nSchrauben;100;4,50\r\n");
    EXPECT_TRUE(read.Contacts.isEmpty());
    ASSERT_EQ(read.Problems.size(), 1);
    for (const char *header : {"\"Artikel\"", "\"Menge\"", "\"Preis\""})
        EXPECT_TRUE(read.Problems.front().contains(QLatin1String(header))) << Joined(read.Problems);
}

// Windows' "Unicode" export: UTF-16 with its byte order mark, tab separated.
TEST(CsvReading, AUtf16FileIsRead)
{
    // Goes through a real file because ReadContactsFile takes a path. The name ends in .txt, so
    // the reader cannot count on .csv or .vcf to know what it has.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("contacts.txt"));
    const QString text =
        QStringLiteral("Vorname\tNachname\tFirma\tMobiltelefon\r\nŁucja\tGrünwald\tAtelier\t+49 171 1\r\n");
    // The mark FF FE announces little-endian order, so the loop must write the low byte first: Ł
    // is U+0141 and becomes 41 01, V becomes 56 00. The zero bytes are why the text is appended
    // byte by byte and not as a C string.
    QByteArray utf16("\xFF\xFE");
    for (const QChar c : text) {
        utf16 += char(c.unicode() & 0xFF);
        utf16 += char(c.unicode() >> 8);
    }
    ASSERT_TRUE(oq::test::WriteAll(path, utf16));
    const ContactList read = ReadContactsFile(path);
    ASSERT_EQ(read.Contacts.size(), 1) << Joined(read.Problems);
    EXPECT_EQ(read.Contacts.front().DisplayName(), QStringLiteral("Łucja Grünwald"));
    EXPECT_EQ(read.Contacts.front().Phone(QStringLiteral("cell")), QStringLiteral("+49 171 1"));
}

// The quote before "Call back" never closes on its row. Paired with the next quote in the file, it
// would swallow Bo Ek's name and address up to "two". The reader has to end that field at its
// line, yet still accept the line break inside Bo's properly closed note.
TEST(CsvReading, AnUnclosedQuoteIsReportedAndTheNextRowsAreRead)
{
    const ContactList read = ReadCsvContacts("FN,EMAIL,NOTE\r\n"
                                             "Ann Lee,ann@lee.example,\"Call back\r\n"
                                             "Bo Ek,bo@ek.example,\"two\r\nlines\"\r\n"
                                             "Cy Oz,cy@oz.example,\r\n");
    ASSERT_EQ(read.Contacts.size(), 3) << Joined(read.Problems);
    EXPECT_EQ(read.Contacts[0].Notes, QStringList{QStringLiteral("Call back")});
    EXPECT_EQ(read.Contacts[1].DisplayName(), QStringLiteral("Bo Ek"));
    EXPECT_EQ(read.Contacts[2].Emails, QStringList{QStringLiteral("cy@oz.example")});
    ASSERT_EQ(read.Problems.size(), 1);
    EXPECT_TRUE(read.Problems.front().startsWith(QStringLiteral("line 2:"))) << Joined(read.Problems);
}

// Both rows break a limit and both must still give a contact. The first name is 10 characters too
// long and is cut to the limit, with its column named in the report. The second row has
// MaxCsvColumns + 6 commas, which makes MaxCsvColumns + 7 fields. The problems come in the order
// of the lines.
TEST(CsvReading, ACutFieldAndTooManyColumnsAreReported)
{
    QByteArray text = "FN,EMAIL\r\n" + QByteArray(MaxContactFieldChars + 10, 'x') + ",a@b.example\r\n";
    text += "Bo," + QByteArray(MaxCsvColumns + 5, ',') + "\r\n";
    const ContactList read = ReadCsvContacts(text);
    ASSERT_EQ(read.Contacts.size(), 2);
    EXPECT_EQ(read.Contacts[0].Formatted.size(), MaxContactFieldChars);
    ASSERT_EQ(read.Problems.size(), 2) << Joined(read.Problems);
    EXPECT_TRUE(read.Problems[0].startsWith(QStringLiteral("line 2:")) &&
                read.Problems[0].contains(QStringLiteral("\"FN\"")))
        << Joined(read.Problems);
    EXPECT_TRUE(read.Problems[1].startsWith(QStringLiteral("line 3:"))) << Joined(read.Problems);
}

// Names covers every contact read from Text, in order. Org, Title, Phone and Email describe the
// first contact only, and Problems is the exact number of reports expected.
struct VCardCase {
    const char *Name;
    QByteArray Text;
    QStringList Names; // DisplayName of each contact read
    QString Org, Title, Phone, Email;
    int Problems = 0;
};

void PrintTo(const VCardCase &c, std::ostream *os)
{
    *os << c.Name;
}

class VCardsAsWritten : public ::testing::TestWithParam<VCardCase> {};

// The names are compared first, since they show a lost or an extra contact at once. That check
// does not stop the test, so the early return is needed before front() is called on a list that
// may be empty.
TEST_P(VCardsAsWritten, LoseNoContactAndKeepTheFirstOrPreferredValue)
{
    const VCardCase &c = GetParam();
    const ContactList read = ReadVCards(c.Text);
    QStringList names;
    for (const Contact &contact : read.Contacts)
        names.append(contact.DisplayName());
    EXPECT_EQ(names, c.Names) << Joined(read.Problems);
    EXPECT_EQ(read.Problems.size(), c.Problems) << Joined(read.Problems);
    if (read.Contacts.isEmpty())
        return;
    const Contact &first = read.Contacts.front();
    EXPECT_EQ(first.Org, c.Org);
    EXPECT_EQ(first.Title, c.Title);
    // A preference beats the order in the file: in PreferredIn40 the home number 555 0101 comes
    // first, but the work number 555 0100 carries PREF=1 and is expected.
    EXPECT_EQ(first.Phone(), c.Phone);
    EXPECT_EQ(first.Emails.value(0), c.Email);
}

// In ABeginInAnOpenCardClosesIt the cards One and Three have no END, so four contacts come with
// two problems. After an empty AGENT the same nesting is legal: Assistant and 555 0111 are left
// out, Boss keeps 555 0100 and nothing is reported. The literals are split after the byte order
// mark because a hex escape takes every hex digit that follows, and would take the B and E of
// BEGIN too. Names become test names unchanged, so they must be unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(
    Inputs, VCardsAsWritten,
    ::testing::Values(
        VCardCase{"TwoOrgsAndTitlesTakeTheFirst",
                  "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Lee\r\nORG:Acme Ltd\r\nTITLE:Engineer\r\n"
                  "ORG:Old Employer\r\nTITLE:Intern\r\nEND:VCARD\r\n",
                  {QStringLiteral("Ann Lee")},
                  QStringLiteral("Acme Ltd"),
                  QStringLiteral("Engineer"),
                  {},
                  {},
                  0},
        VCardCase{"PreferredIn40",
                  "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann Lee\r\nORG:Side Project\r\nORG;PREF=1:Acme Ltd\r\n"
                  "TITLE;PREF=2:Engineer\r\nTITLE;PREF=1:Lead Engineer\r\nTEL;TYPE=home:555 0101\r\n"
                  "TEL;TYPE=work;PREF=1:555 0100\r\nEMAIL:ann@home.example\r\nEMAIL;PREF=1:ann@acme.example\r\n"
                  "END:VCARD\r\n",
                  {QStringLiteral("Ann Lee")},
                  QStringLiteral("Acme Ltd"),
                  QStringLiteral("Lead Engineer"),
                  QStringLiteral("555 0100"),
                  QStringLiteral("ann@acme.example"),
                  0},
        VCardCase{"PreferredIn30",
                  "BEGIN:VCARD\nVERSION:3.0\nFN:Ann Lee\nitem1.ORG:Side Project\nitem2.ORG;TYPE=pref:Acme Ltd\n"
                  "TEL;TYPE=CELL:555 0199\nTEL;TYPE=WORK,PREF:555 0100\nEND:VCARD\n",
                  {QStringLiteral("Ann Lee")},
                  QStringLiteral("Acme Ltd"),
                  QString(),
                  QStringLiteral("555 0100"),
                  {},
                  0},
        VCardCase{"AByteOrderMarkAtEachBegin",
                  "\xEF\xBB\xBF"
                  "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:One\r\nEND:VCARD\r\n"
                  "\xEF\xBB\xBF"
                  "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Two\r\nEND:VCARD\r\n",
                  {QStringLiteral("One"), QStringLiteral("Two")},
                  {},
                  {},
                  {},
                  {},
                  0},
        VCardCase{"ABeginInAnOpenCardClosesIt",
                  "BEGIN:VCARD\nFN:One\nBEGIN:VCARD\nFN:Two\nEND:VCARD\nBEGIN:VCARD\nFN:Three\n"
                  "BEGIN:VCARD\nFN:Four\nEND:VCARD\n",
                  {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three"), QStringLiteral("Four")},
                  {},
                  {},
                  {},
                  {},
                  2},
        VCardCase{"AnAgentsCardStaysInside",
                  "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Boss\r\nAGENT:\r\nBEGIN:VCARD\r\nVERSION:2.1\r\nFN:Assistant\r\n"
                  "TEL:555 0111\r\nEND:VCARD\r\nTEL:555 0100\r\nEND:VCARD\r\n"
                  "BEGIN:VCARD\r\nFN:Other\r\nEND:VCARD\r\n",
                  {QStringLiteral("Boss"), QStringLiteral("Other")},
                  {},
                  {},
                  QStringLiteral("555 0100"),
                  {},
                  0},
        VCardCase{"TelSchemesAsOftenAsWritten",
                  "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann\r\nTEL;VALUE=uri:tel:tel: 555 0100 \r\n"
                  "EMAIL:mailto:MAILTO:ann@x.example\r\nEND:VCARD\r\n",
                  {QStringLiteral("Ann")},
                  {},
                  {},
                  QStringLiteral("555 0100"),
                  QStringLiteral("ann@x.example"),
                  0}),
    [](const auto &row) { return std::string(row.param.Name); });

// What is read once reads the same after it is written: values the fuzzer found unstable.
TEST(VCardsAsWritten, ReadingIsStableAfterAWrite)
{
    // Each input hides something that one pass of stripping could leave half done: a repeated
    // scheme with tabs or spaces between, a byte order mark at the start of a value, or an ORG
    // that is nothing but the mark.
    const QList<QByteArray> inputs = {
        "BEGIN:VCARD\r\nFN:Ann\r\nTEL:tel:tel:5550100\r\nTEL:tel:\ttel:  5550101\r\nEND:VCARD\r\n",
        "BEGIN:VCARD\r\nFN:\xEF\xBB\xBF"
        "Ann\r\nN:\xEF\xBB\xBF"
        "Lee;\xEF\xBB\xBF;;;\r\n"
        "NOTE:\xEF\xBB\xBF"
        "x\r\nORG:\xEF\xBB\xBF\r\nEND:VCARD\r\n",
        "BEGIN:VCARD\r\nFN:Ann\r\nEMAIL:mailto:mailto:a@b.example\r\nURL:\xEF\xBB\xBFhttp://x.example\r\nEND:VCARD\r\n",
    };
    // The first reading is the yardstick, not the raw text. The reader may tidy a value once, but
    // what it gives must then survive writing and reading unchanged. Both versions start from that
    // same first reading, so an error in one cannot carry over into the other.
    for (const QByteArray &input : inputs) {
        const ContactList once = ReadVCards(input);
        ASSERT_EQ(once.Contacts.size(), 1) << input.toStdString();
        for (const VCardVersion version : {VCardVersion::V3, VCardVersion::V4}) {
            const ContactList twice = ReadVCards(WriteVCard(once.Contacts.front(), version));
            ASSERT_EQ(twice.Contacts.size(), 1) << input.toStdString();
            EXPECT_EQ(twice.Contacts.front(), once.Contacts.front()) << input.toStdString();
        }
    }
}

// The 3.0 half is a round trip through the writer, while the 4.0 half is typed by hand with the
// label as a parameter of ADR. The contact written has no PostalCode although its label prints
// 50667, and it is compared as it stands. In the 4.0 text the doubled backslash puts a backslash
// and an n in the file, which must be read as a line break.
TEST(VCardReading, ThePrintedAddressIsReadInEitherVersion)
{
    Contact written;
    written.Formatted = QStringLiteral("Ann Lee");
    written.Street = QStringLiteral("Hafenstraße 12");
    written.Locality = QStringLiteral("Köln");
    written.Label = QStringLiteral("Hafenstraße 12\n50667 Köln");
    const ContactList v3 = ReadVCards(WriteVCard(written, VCardVersion::V3));
    ASSERT_EQ(v3.Contacts.size(), 1);
    EXPECT_EQ(v3.Contacts.front(), written);
    const ContactList v4 = ReadVCards("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann Lee\r\n"
                                      "ADR;LABEL=\"Hafenstraße 12\\n50667 Köln\":;;Hafenstraße 12;Köln;;50667;\r\n"
                                      "END:VCARD\r\n");
    ASSERT_EQ(v4.Contacts.size(), 1);
    EXPECT_EQ(v4.Contacts.front().Label, written.Label);
}

TEST(VCardReading, ProblemsAreCountedBeyondTheFirstOnes)
{
    QByteArray text = "BEGIN:VCARD\nFN:Ann\n";
    for (int i = 0; i < MaxReportedContactProblems + 200; ++i)
        text += "no colon here\n";
    text += "END:VCARD\n";
    const ContactList read = ReadVCards(text);
    ASSERT_EQ(read.Contacts.size(), 1);
    ASSERT_EQ(read.Problems.size(), MaxReportedContactProblems + 1);
    EXPECT_TRUE(read.Problems.front().startsWith(QStringLiteral("line 3:"))) << Joined(read.Problems);
    EXPECT_TRUE(read.Problems.back().contains(QStringLiteral("200 more"))) << Joined(read.Problems);
}

TEST(VCardReading, ACutFieldAndACardOfTooManyLinesAreReported)
{
    QByteArray text = "BEGIN:VCARD\nN:Lee;Ann;;;\nFN:" + QByteArray(MaxContactFieldChars + 100, 'y') + "\nEND:VCARD\n";
    text += "BEGIN:VCARD\nFN:Bo\n";
    for (int i = 0; i < MaxVCardLines + 10; ++i)
        text += "X-FILLER:1\n";
    text += "EMAIL:late@bo.example\nEND:VCARD\n";
    const ContactList read = ReadVCards(text);
    ASSERT_EQ(read.Contacts.size(), 2) << Joined(read.Problems);
    EXPECT_EQ(read.Contacts[0].Formatted.size(), MaxContactFieldChars);
    EXPECT_TRUE(read.Contacts[1].Emails.isEmpty());
    ASSERT_EQ(read.Problems.size(), 2) << Joined(read.Problems);
    EXPECT_TRUE(read.Problems[0].startsWith(QStringLiteral("line 3: FN"))) << Joined(read.Problems);
    EXPECT_TRUE(read.Problems[1].startsWith(QStringLiteral("line 5:"))) << Joined(read.Problems);
}

// A file of tiny values becomes a few strings a contact, not millions: the rest is reported.
TEST(ContactReading, AContactKeepsALimitedNumberOfValuesOfAKind)
{
    // The repeated values are all equal, so the counts below hold only while the readers keep
    // duplicates. Each text goes five values over the limit and must still give a single problem.
    QByteArray csv = "FN";
    for (int i = 0; i < MaxContactValues + 5; ++i)
        csv += ",TEL";
    csv += "\nAnn" + QByteArray(",1").repeated(MaxContactValues + 5) + "\n";
    QByteArray vcf = "BEGIN:VCARD\nFN:Ann\n" + QByteArray("EMAIL:a@b.example\n").repeated(MaxContactValues + 5) +
        "TEL:555 0100\nEND:VCARD\n";
    const ContactList rows = ReadCsvContacts(csv);
    const ContactList cards = ReadVCards(vcf);
    ASSERT_EQ(rows.Contacts.size(), 1);
    ASSERT_EQ(cards.Contacts.size(), 1);
    EXPECT_EQ(rows.Contacts.front().Phones.size(), MaxContactValues);
    EXPECT_EQ(cards.Contacts.front().Emails.size(), MaxContactValues);
    // The limit is for one kind of value: the phone comes after the surplus e-mails and is still
    // read.
    EXPECT_EQ(cards.Contacts.front().Phone(), QStringLiteral("555 0100"));
    ASSERT_EQ(rows.Problems.size(), 1);
    ASSERT_EQ(cards.Problems.size(), 1);
    EXPECT_TRUE(rows.Problems.front().startsWith(QStringLiteral("line 2:"))) << Joined(rows.Problems);
    EXPECT_TRUE(cards.Problems.front().startsWith(QStringLiteral("line %1:").arg(MaxContactValues + 3)))
        << Joined(cards.Problems);
}

using oq::test::UnderAddressChecker;

// The file is Head once, then Repeated written Times times. Times counts repetitions, not bytes,
// so a two-byte pattern gives a file twice as long as Times.
struct HostileCase {
    const char *Name;
    const char *File;
    QByteArray Head, Repeated;
    qsizetype Times;
};

void PrintTo(const HostileCase &c, std::ostream *os)
{
    *os << c.Name;
}

class HostileContacts : public ::testing::TestWithParam<HostileCase> {};

// Files of tiny fields or lines just under the size limit: merge refuses each with a message
// naming it, writes nothing and stays within a memory limit (without it, under the address checker).
TEST_P(HostileContacts, MergeRefusesWithinAMemoryLimit)
{
    // The output folder is made before the run, so that finding it empty afterwards shows that
    // merge wrote nothing. The template is a proper card with two placeholders, which leaves the
    // contacts file as the only thing to refuse.
    const HostileCase &c = GetParam();
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    CardModel card;
    // A constant text size is enough here, and building the template then needs no font.
    card.Measure = [](const QByteArray &, const FontSpec &, std::int32_t &w, std::int32_t &h) {
        w = 40;
        h = 16;
    };
    card.CreateLabel(10, 10, PanelId::Card, "{FN}", FontSpec{});
    card.CreateLabel(10, 30, PanelId::Card, "{TEL.cell}", FontSpec{});
    const QString templ = dir.filePath(QStringLiteral("Team.oqt"));
    ASSERT_TRUE(oq::test::WriteAll(templ, WriteCard(card, {}, 0)));

    const QString contacts = dir.filePath(QString::fromLatin1(c.File));
    {
        // The inner scope closes the file, and so flushes it, before the tool opens it.
        QFile file(contacts);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.Head);
        // Under the address checker there is no limit to stay within, and its slower build reads
        // an eighth as much in the time a run may take.
        const qsizetype times = UnderAddressChecker ? c.Times / 8 : c.Times;
        // Writing blocks of 65536 repetitions keeps this test's own memory small. The loop writes
        // whole blocks only: the 63 << 20 commas make 1008 blocks, or 126 under the address
        // checker.
        const QByteArray block = c.Repeated.repeated(1 << 16);
        for (qsizetype written = 0; written + (1 << 16) <= times; written += 1 << 16)
            ASSERT_EQ(file.write(block), block.size());
        // A larger file could be turned away for its size alone, and the reading of its contents
        // would go untested.
        ASSERT_LE(file.size(), MaxContactFileBytes);
    }
    // The last argument is the memory limit, 1 GiB. Zero stands for none, for the run under the
    // address checker.
    const oq::test::ToolRun run = oq::test::RunTool({QStringLiteral("merge"), templ, contacts, out}, {}, 0,
                                                    UnderAddressChecker ? 0 : rlim_t(1) << 30);
    // An exit code of 1 is an orderly refusal; a crash or a kill at the memory limit would not
    // pass. The message shows only the end of the error output, which may be long.
    EXPECT_EQ(run.Exit, 1) << run.Err.right(2000).toStdString();
    EXPECT_TRUE(run.Err.startsWith(contacts.toUtf8() + ':')) << run.Err.left(2000).toStdString();
    // Millions of bad lines must not become millions of messages. The allowance is the reported
    // problems plus a few lines around them.
    EXPECT_LE(run.Err.count('\n'), MaxReportedContactProblems + 4);
    EXPECT_TRUE(QDir(out).isEmpty());
}

// The files come to about 60 to 63 MiB each: 63 Mi single commas, 31 Mi pairs of bytes, or 5 Mi
// BEGIN lines of 12 bytes. Each pattern aims at a different cost, such as empty fields, empty
// lines, cards that never end, or a quote at every line start. A longer pattern needs a smaller
// Times to stay below MaxContactFileBytes.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileContacts,
    ::testing::Values(HostileCase{"Commas", "commas.csv", {}, ",", qsizetype(63) << 20},
                      HostileCase{"ShortFields", "fields.csv", {}, "a,", qsizetype(31) << 20},
                      HostileCase{"EmptyLines", "empty.vcf", "BEGIN:VCARD\r\n", "\r\n", qsizetype(31) << 20},
                      HostileCase{"ShortLines", "lines.vcf", "BEGIN:VCARD\n", "x\n", qsizetype(31) << 20},
                      HostileCase{"Begins", "begins.vcf", {}, "BEGIN:VCARD\n", qsizetype(5) << 20},
                      HostileCase{"QuotedLineBreaks", "quotes.csv", "FN\n", "\"\n", qsizetype(31) << 20}),
    [](const auto &row) { return std::string(row.param.Name); });

} // namespace
