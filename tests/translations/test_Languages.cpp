// The program in other languages: oqctool run under a German or French desktop, the numbered
// messages with the German catalogue installed, the choice of the language; and the English texts
// exactly as they were, whatever the desktop's language when the program has no catalogue for it.
#include "messages/AppMessages.h"
#include "platform/ShortString.h"
#include "translations/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

using namespace oq;

namespace {

struct ToolOutput {
    int Exit = -1;
    QByteArray Out;
    QByteArray Err;
};

// A program of the project with the language settings of the desktop replaced by `settings`
// ("LANGUAGE=de", ...).
ToolOutput RunProgram(const QString &program, const QStringList &args, const QStringList &settings)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    for (const QString &setting : settings)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    ToolOutput run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << program.toStdString() << " did not finish";
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.Exit = process.exitCode();
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}

ToolOutput Oqctool(const QStringList &args, const QStringList &settings)
{
    return RunProgram(QStringLiteral(OQCTOOL), args, settings);
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Collapsed(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.replace(blanks, QStringLiteral(" ")).trimmed();
}

// The translations of a catalogue, by context and source text, read from its .ts file.
std::map<std::pair<QString, QString>, QString> Catalogue(const QString &language)
{
    std::map<std::pair<QString, QString>, QString> texts;
    QFile file(QStringLiteral(OQ_CATALOGUES "/oqcards_%1.ts").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << language.toStdString();
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == QLatin1String("translation"))
            texts[{context, source}] = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

// The catalogue compiled into the program folder, installed for the rest of a test.
struct Installed {
    QTranslator Translator;
    explicit Installed(const QString &language)
    {
        EXPECT_TRUE(Translator.load(QStringLiteral(OQ_TRANSLATIONS "/oqcards_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&Translator);
    }
    ~Installed() { QCoreApplication::removeTranslator(&Translator); }
};

} // namespace

// With an English desktop, a C locale or a language the program has no catalogue for, oqctool's
// help is the English text, byte for byte.
TEST(Languages, EnglishIsAsItWas)
{
    const QByteArray english = ReadAll(QStringLiteral(OQ_ENGLISH_HELP));
    ASSERT_FALSE(english.isEmpty());
    const std::vector<QStringList> desktops = {
        {},
        {QStringLiteral("LANG=C.UTF-8")},
        {QStringLiteral("LANG=en_US.UTF-8")},
        {QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE=en_GB:de")},
        {QStringLiteral("LANG=es_ES.UTF-8")},
    };
    for (const QStringList &desktop : desktops) {
        const ToolOutput help = Oqctool({QStringLiteral("--help")}, desktop);
        EXPECT_EQ(help.Exit, 0);
        EXPECT_EQ(help.Out, english) << desktop.join(' ').toStdString();
        const ToolOutput wrong = Oqctool({QStringLiteral("info")}, desktop);
        EXPECT_EQ(wrong.Err, "oqctool info: no file given\n") << desktop.join(' ').toStdString();
    }
}

// Under a German or French desktop, oqctool's help gives every command's summary in that language,
// still wrapped to 80 columns, and its messages are the catalogue's.
TEST(Languages, OqctoolSpeaksTheDesktopsLanguage)
{
    const QString english = QString::fromUtf8(ReadAll(QStringLiteral(OQ_ENGLISH_HELP)));
    const struct {
        QStringList Desktop;
        const char *Language;
    } desktops[] = {
        {{QStringLiteral("LANGUAGE=de")}, "de"},
        {{QStringLiteral("LANG=de_DE.UTF-8")}, "de"},
        {{QStringLiteral("LC_ALL=fr_FR.UTF-8")}, "fr"},
        {{QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LANGUAGE=es:fr_CA:de")}, "fr"},
    };
    for (const auto &d : desktops) {
        SCOPED_TRACE(d.Desktop.join(' ').toStdString());
        const auto catalogue = Catalogue(QLatin1String(d.Language));
        const ToolOutput help = Oqctool({QStringLiteral("--help")}, d.Desktop);
        EXPECT_EQ(help.Exit, 0);
        const QString text = QString::fromUtf8(help.Out);
        EXPECT_NE(text, english);
        for (const QString &line : text.split(QLatin1Char('\n')))
            EXPECT_LE(line.size(), 80) << line.toStdString();
        // Every command summary the English help shows is there in translation.
        int summaries = 0;
        for (const auto &[key, translation] : catalogue) {
            if (!key.first.endsWith(QLatin1String("Commands")) && !key.first.endsWith(QLatin1String("Command")))
                continue;
            if (!Collapsed(english).contains(Collapsed(key.second)))
                continue;
            ++summaries;
            EXPECT_FALSE(translation.isEmpty()) << key.second.toStdString();
            EXPECT_TRUE(Collapsed(text).contains(Collapsed(translation))) << translation.toStdString();
        }
        EXPECT_GE(summaries, 10);

        const ToolOutput wrong = Oqctool({QStringLiteral("info")}, d.Desktop);
        EXPECT_EQ(wrong.Exit, 2);
        const QString expected = catalogue.at({QStringLiteral("oqctool"), QStringLiteral("oqctool %1: no file given")});
        EXPECT_EQ(QString::fromUtf8(wrong.Err), expected.arg(QStringLiteral("info")) + QLatin1Char('\n'));
        const ToolOutput qr = Oqctool({QStringLiteral("qr"), QStringLiteral("--level"), QStringLiteral("Z"),
                                       QStringLiteral("x"), QStringLiteral("out.png")},
                                      d.Desktop);
        EXPECT_EQ(qr.Exit, 2);
        EXPECT_TRUE(QString::fromUtf8(qr.Err).contains(
            catalogue.at({QStringLiteral("QrCommand"), QStringLiteral("--level takes L, M, Q or H")})))
            << qr.Err.constData();
    }
}

// What the core says through oqctool (a sheet's plan, a QR code, a contacts file, the product
// list) is the catalogue's text under a German or French desktop, as the commands' own messages are.
TEST(Languages, CoreTextsOfOqctoolAreTranslated)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString csv = dir.filePath(QStringLiteral("people.csv"));
    {
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Colour,Shoe size\nred,42\n");
    }
    const QString out = dir.filePath(QStringLiteral("out"));
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    const QString png = dir.filePath(QStringLiteral("out.png"));
    const QString missing = dir.filePath(QStringLiteral("nobody.vcf"));
    const struct {
        QStringList Args;
        const char *Context;
        const char *Source;
        QStringList Arguments; // for the text's %1, %2 ...
        bool OnStdout = false;
    } cases[] = {
        {{QStringLiteral("sheet"), QStringLiteral("--product"), QStringLiteral("avery-l7414"),
          QStringLiteral("--start"), QStringLiteral("11"), dir.filePath(QStringLiteral("a.oqc")), pdf},
         "SheetPlan",
         "The first card's place must be from 1 to %1.",
         {QStringLiteral("10")}},
        {{QStringLiteral("sheet"), QStringLiteral("--list-products")}, "SheetLayout", "  (centred, to cut)", {}, true},
        {{QStringLiteral("qr"), QString(), png}, "QrCode", "There is no text for the QR code.", {}},
        {{QStringLiteral("merge"), QStringLiteral(OQ_TEMPLATE), csv, out},
         "ContactReader",
         "line 1: no column of the header row names a contact field; its columns are %1",
         {QStringLiteral("\"Colour\", \"Shoe size\"")}},
        {{QStringLiteral("merge"), QStringLiteral(OQ_TEMPLATE), missing, out},
         "ContactReader",
         "%1: no such file",
         {missing}},
    };
    for (const char *language : {"de", "fr"}) {
        const auto catalogue = Catalogue(QLatin1String(language));
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(language) + " " + c.Args.join(' ').toStdString());
            const auto found = catalogue.find({QLatin1String(c.Context), QLatin1String(c.Source)});
            ASSERT_NE(found, catalogue.end()) << c.Source;
            ASSERT_NE(found->second, QLatin1String(c.Source));
            QString expected = found->second;
            for (const QString &argument : c.Arguments)
                expected = expected.arg(argument);
            const ToolOutput run = Oqctool(c.Args, {QStringLiteral("LANGUAGE=") + QLatin1String(language)});
            const QString said = QString::fromUtf8(c.OnStdout ? run.Out : run.Err);
            EXPECT_TRUE(said.contains(expected)) << said.toStdString();
        }
    }
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_FALSE(QFileInfo::exists(png));
}

// The window program's --help, printed before any window exists, is in the desktop's language too:
// its own texts from the catalogue, Qt's from Qt's; the English text under an English desktop.
TEST(Languages, OqcardsHelpSpeaksTheDesktopsLanguage)
{
    const char *own[] = {"Design, view and file electronic business cards.", "Start in the Builder with a new card.",
                         "The same; Qt's own options (-platform, -style, ...) also apply."};
    const ToolOutput english =
        RunProgram(QStringLiteral(OQCARDS), {QStringLiteral("--help")}, {QStringLiteral("LANG=C.UTF-8")});
    EXPECT_EQ(english.Exit, 0);
    for (const char *text : own)
        EXPECT_TRUE(english.Out.contains(text)) << english.Out.constData();
    EXPECT_TRUE(english.Out.contains("Displays version information.")) << english.Out.constData();
    EXPECT_TRUE(english.Out.startsWith("Usage: oqcards [options] [card]\n")) << english.Out.constData();
    for (const char *language : {"de", "fr"}) {
        SCOPED_TRACE(language);
        const auto catalogue = Catalogue(QLatin1String(language));
        const ToolOutput help = RunProgram(QStringLiteral(OQCARDS), {QStringLiteral("--help")},
                                           {QStringLiteral("LANGUAGE=") + QLatin1String(language)});
        EXPECT_EQ(help.Exit, 0);
        const QString text = QString::fromUtf8(help.Out);
        for (const char *source : own) {
            const QString translation = catalogue.at({QStringLiteral("CommandLine"), QLatin1String(source)});
            EXPECT_TRUE(text.contains(translation)) << text.toStdString();
        }
        // Qt's own lines come from Qt's catalogue.
        EXPECT_FALSE(text.contains(QLatin1String("Displays"))) << text.toStdString();
        const ToolOutput wrong = RunProgram(QStringLiteral(OQCARDS), {QStringLiteral("a.oqc"), QStringLiteral("b.oqc")},
                                            {QStringLiteral("LANGUAGE=") + QLatin1String(language)});
        EXPECT_EQ(wrong.Exit, 2);
        EXPECT_TRUE(QString::fromUtf8(wrong.Err).contains(
            catalogue.at({QStringLiteral("CommandLine"), QStringLiteral("one card file at most, not %1")}).arg(2)))
            << wrong.Err.constData();
    }
}

// The numbered messages in German: every text and caption translated, the caller's text where the
// translation places it, still cut to a short string; English again once the catalogue is gone.
TEST(Languages, MessagesInGerman)
{
    std::map<int, AppMessage> english;
    for (int n = 0; n < 30; ++n)
        if (const auto m = ComposeAppMessage(n, "X"))
            english.emplace(n, *m);
    ASSERT_GE(english.size(), 18u);
    {
        Installed german(QStringLiteral("de"));
        for (const auto &[n, m] : english) {
            const auto de = ComposeAppMessage(n, "X");
            ASSERT_TRUE(de);
            EXPECT_NE(de->Text, m.Text) << n;
            EXPECT_EQ(de->Kind, m.Kind);
            EXPECT_EQ(de->Buttons, m.Buttons);
            if (m.Caption != "OQCards")
                EXPECT_NE(de->Caption, m.Caption) << n;
            else
                EXPECT_EQ(de->Caption, m.Caption);
        }
        EXPECT_EQ(ToQString(ComposeAppMessage(3, "Anna.oqc")->Text),
                  QStringLiteral("Die OQCard {Anna.oqc} wurde nicht gefunden.  Nach der Datei suchen?"));
        EXPECT_EQ(ToQString(ComposeAppMessage(1, {})->Caption), QStringLiteral("Bestätigen"));
        EXPECT_EQ(ToQString(ComposeAppMessage(18, "Kunden")->Text),
                  QStringLiteral("Die Gruppe „Kunden“ gibt es bereits!"));
        // A caller's text of 300 characters: the box still holds a short string.
        const QByteArray name(300, 'n');
        const QByteArray text = ComposeAppMessage(4, name)->Text;
        EXPECT_EQ(text.size(), ShortStringMax);
        EXPECT_TRUE(text.startsWith(FromQString(QStringLiteral("Den Verweis auf die OQCard {")))) << text.constData();
    }
    for (const auto &[n, m] : english) {
        EXPECT_EQ(ComposeAppMessage(n, "X")->Text, m.Text) << n;
        EXPECT_EQ(ComposeAppMessage(n, "X")->Caption, m.Caption) << n;
    }
}

// With a German or French desktop, Qt's own texts come in that language too: the help window's
// search controls (Qt Help's catalogue) as well as the widgets' (Qt's base catalogue).
TEST(Languages, QtsOwnCataloguesAreInstalled)
{
    const struct {
        const char *Context;
        const char *Source;
        int N;
    } texts[] = {
        {"QHelpSearchQueryWidget", "Search", -1},
        {"QHelpSearchResultWidget", "%1 - %2 of %n Hits", 9},
        {"QCommandLineParser", "Displays version information.", -1},
    };
    for (const char *language : {"de", "fr"}) {
        SCOPED_TRACE(language);
        EXPECT_EQ(InstallTranslations(QStringLiteral(OQ_PROGRAM_FILE), QLocale(QLatin1String(language))),
                  QLatin1String(language));
        for (const auto &t : texts) {
            const QString english = QString::fromLatin1(t.Source).replace(QLatin1String("%n"), QString::number(t.N));
            EXPECT_NE(QCoreApplication::translate(t.Context, t.Source, nullptr, t.N), english) << t.Source;
        }
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
        EXPECT_EQ(QCoreApplication::translate("QHelpSearchQueryWidget", "Search"), QStringLiteral("Search"));
    }
}

// The language is the first of the desktop's the program has a catalogue for, English when the
// desktop asks for English first or for none the program has.
TEST(Languages, ChoosesTheDesktopsLanguage)
{
    const QStringList folders{QStringLiteral("/nonexistent"), QStringLiteral(OQ_TRANSLATIONS)};
    const struct {
        const char *Locale;
        const char *Language;
    } cases[] = {
        {"de_DE", "de"}, {"de_AT", "de"}, {"fr_FR", "fr"}, {"fr_CA", "fr"},
        {"en_US", "en"}, {"en_GB", "en"}, {"es_ES", "en"}, {"C", "en"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ChooseLanguage(QLocale(QLatin1String(c.Locale)), folders), QLatin1String(c.Language)) << c.Locale;
    EXPECT_EQ(ChooseLanguage(QLocale(QStringLiteral("de_DE")), {QStringLiteral("/nonexistent")}), QStringLiteral("en"));
    // The portable folder and an installation's share/oqcards/translations.
    EXPECT_EQ(
        TranslationFolders(QStringLiteral("/opt/x/bin/oqcards")),
        (QStringList{QStringLiteral("/opt/x/bin/translations"), QStringLiteral("/opt/x/share/oqcards/translations")}));
}
