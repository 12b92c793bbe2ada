// The program in other languages: oqctool run under a German or French desktop, the numbered
// messages with the German catalogue installed, the choice of the language; and the English texts
// exactly as they were, whatever the desktop's language when the program has no catalogue for it.
#include "messages/AppMessages.h"
#include "platform/ShortString.h"
#include "translations/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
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

// oqctool with the language settings of the desktop replaced by `settings` ("LANGUAGE=de", ...).
ToolOutput Oqctool(const QStringList &args, const QStringList &settings)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    for (const QString &setting : settings)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(OQCTOOL), args);
    ToolOutput run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "oqctool did not finish";
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.Exit = process.exitCode();
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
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
                                QStringLiteral("x"), QStringLiteral("out.png")}, d.Desktop);
        EXPECT_EQ(qr.Exit, 2);
        EXPECT_TRUE(QString::fromUtf8(qr.Err).contains(
            catalogue.at({QStringLiteral("QrCommand"), QStringLiteral("--level takes L, M, Q or H")})))
            << qr.Err.constData();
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
        EXPECT_EQ(ToQString(ComposeAppMessage(18, "Kunden")->Text), QStringLiteral("Die Gruppe „Kunden“ gibt es bereits!"));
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
    EXPECT_EQ(TranslationFolders(QStringLiteral("/opt/x/bin/oqcards")),
              (QStringList{QStringLiteral("/opt/x/bin/translations"), QStringLiteral("/opt/x/share/oqcards/translations")}));
}
