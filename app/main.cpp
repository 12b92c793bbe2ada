#include "app/Application.h"
#include "app/FirstPaintProbe.h"
#include "app/TOQCForm.h"
#include "card/FontCache.h"
#include "platform/Platform.h"
#include "translations/Language.h"

#include <QApplication>
#include <QAction>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextBrowser>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The program's command line. The two probes are for the start-up benchmark and are not shown in
// the help: "--startup-probe" ends the program as soon as the main window has been painted,
// "--startup-probe-card" once the start-up is over and the card panel has painted the card named
// on the command line (or the new card);
// "--startup-probe-help" opens the help contents through the Help menu once the start-up is over,
// says whether the help window shows a page, and ends the program; none shows the splash.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    QCommandLineParser Parser;
    QCommandLineOption Help;
    QCommandLineOption Version;
    QCommandLineOption New{QStringLiteral("new"), tr("Start in the Builder with a new card.")};
    QCommandLineOption ProbeWindow{QStringLiteral("startup-probe")};
    QCommandLineOption ProbeCard{QStringLiteral("startup-probe-card")};
    QCommandLineOption ProbeHelp{QStringLiteral("startup-probe-help")};

    CommandLine() : Help(Parser.addHelpOption()), Version(Parser.addVersionOption())
    {
        Parser.setApplicationDescription(tr("Design, view and file electronic business cards."));
        // Qt's own options (-platform NAME, -style NAME, -reverse, ...) are taken by the
        // application object; they are known here so that the rest can be judged before it exists.
        Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                 "qwindowicon", "qwindowtitle", "session", "display", "name", "title", "geometry",
                                 "style", "stylesheet", "qmljsdebugger", "visual"}) {
            QCommandLineOption option(QLatin1String(name), QString(), QStringLiteral("value"));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            Parser.addOption(option);
        }
        for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"}) {
            QCommandLineOption option{QLatin1String(name)};
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            Parser.addOption(option);
        }
        Parser.addOption(New);
        ProbeWindow.setFlags(QCommandLineOption::HiddenFromHelp);
        ProbeCard.setFlags(QCommandLineOption::HiddenFromHelp);
        Parser.addOption(ProbeWindow);
        Parser.addOption(ProbeCard);
        ProbeHelp.setFlags(QCommandLineOption::HiddenFromHelp);
        Parser.addOption(ProbeHelp);
        Parser.addPositionalArgument(QStringLiteral("card"), tr("The card file (.oqc) to open."),
                                     QStringLiteral("[card]"));
    }
};

void Print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// Qt's French catalogue lacks the help option's line: the program's catalogues give it in Qt's
// context, so that no line of the help is left in English.
[[maybe_unused]] constexpr const char *QtHelpLine =
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options.");

int Usage(const QString &why)
{
    Print(stderr, CommandLine::tr("oqcards: %1\nTry 'oqcards --help' for more information.\n").arg(why));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    oq::SetUpApplicationNames();
    // The command line is read before any connection to a display is made: --help, --version and
    // a wrong command line are answered on a machine without one too. They are answered in the
    // desktop's language: a core application, which needs no display, carries the catalogues
    // until the window's application replaces it.
    QStringList cards;
    bool probeWindow = false, probeCard = false, probeHelp = false;
    {
        QCoreApplication early(argc, argv);
        oq::InstallTranslations(QCoreApplication::applicationFilePath());
        QStringList raw;
        for (int i = 0; i < argc; ++i)
            raw.append(QString::fromLocal8Bit(argv[i]));
        CommandLine line;
        const bool parsed = line.Parser.parse(raw);
        if (line.Parser.isSet(line.Help) || line.Parser.isSet(QStringLiteral("help-all"))) {
            QString help = line.Parser.helpText();
            // The program's name as the man page gives it, not as it was called.
            const QString called = QCoreApplication::arguments().value(0);
            if (const qsizetype at = called.isEmpty() ? -1 : help.indexOf(called); at >= 0)
                help.replace(at, called.size(), QStringLiteral("oqcards"));
            help.replace(QStringLiteral("<executable_name>"), QStringLiteral("oqcards"));
            // Qt's own line, in the words of Qt's catalogue.
            const QString same = CommandLine::tr("The same; Qt's own options (-platform, -style, ...) also apply.");
            const char *qtHelpAll = "Displays help including Qt specific options.";
            help.replace(QCoreApplication::translate("QCommandLineParser", qtHelpAll), same);
            Print(stdout, help);
            return 0;
        }
        if (line.Parser.isSet(line.Version)) {
            Print(stdout, QStringLiteral("oqcards %1\n").arg(QCoreApplication::applicationVersion()));
            return 0;
        }
        if (!parsed)
            return Usage(line.Parser.errorText());
        cards = line.Parser.positionalArguments();
        if (cards.size() > 1)
            return Usage(CommandLine::tr("one card file at most, not %1").arg(cards.size()));
        if (line.Parser.isSet(line.New) && !cards.isEmpty())
            return Usage(CommandLine::tr("--new starts without a card file"));
        probeWindow = line.Parser.isSet(line.ProbeWindow);
        probeCard = line.Parser.isSet(line.ProbeCard);
        probeHelp = line.Parser.isSet(line.ProbeHelp);
    }

    QApplication app(argc, argv);
    oq::SetUpApplication();
    if (probeWindow || probeCard || probeHelp)
        oq::ThePlatform().ShowSplash = [](QDialog &) {};

    // The faces earlier runs were matched to: the card of the start-up is measured and painted
    // without sorting every installed font for each face it names that the machine lacks. What
    // this run matched is kept once the start-up is over, and again at the end.
    oq::CardFonts().UseHints(std::make_unique<oq::FaceHints>(oq::FaceHints::DefaultFile()));
    const auto keepFaces = [] {
        if (oq::FaceHints *hints = oq::CardFonts().Hints())
            hints->Save();
    };
    QObject::connect(&app, &QCoreApplication::aboutToQuit, keepFaces);

    oq::TOQCForm window(QCoreApplication::applicationFilePath(), cards);
    QObject::connect(&window, &oq::TOQCForm::StartUpFinished, &app, keepFaces);
    oq::FirstPaintProbe probe;
    if (probeWindow)
        window.installEventFilter(&probe);
    // --new needs nothing more: a start without a card file always begins a new card in the
    // Builder.
    // The card is read and sized by the time the start-up is over, but it is on the screen only
    // once the card panel has painted it: that paint ends the probe. The panel is asked for it,
    // so that a card that changed nothing on the panel (a new one) still ends it. In the Filer
    // the card is not on show and the end of the start-up is the figure.
    oq::FirstPaintProbe cardProbe;
    if (probeCard)
        QObject::connect(&window, &oq::TOQCForm::StartUpFinished, &app, [&window, &cardProbe] {
            auto *panel = window.findChild<QWidget *>(QStringLiteral("CardPanel"));
            if (!panel || !panel->isVisible()) {
                QTimer::singleShot(0, qApp, [] { oq::FirstPaintProbe::Report(); });
                return;
            }
            panel->installEventFilter(&cardProbe);
            panel->update();
            // A panel that is never exposed must not leave the probe waiting for ever.
            QTimer::singleShot(10000, qApp, [] {
                Print(stderr, QStringLiteral("oqcards: the card was never painted\n"));
                std::_Exit(1);
            });
        });
    if (probeHelp)
        QObject::connect(&window, &oq::TOQCForm::StartUpFinished, &app, [&window] {
            if (auto *contents = window.findChild<QAction *>(QStringLiteral("Contents1")))
                contents->trigger();
            QTimer::singleShot(0, qApp, [] {
                bool shown = false;
                for (QWidget *top : QApplication::topLevelWidgets())
                    if (top->objectName() == QLatin1String("HelpWindow") && top->isVisible())
                        if (const auto *page = top->findChild<QTextBrowser *>())
                            shown = shown || !page->toPlainText().isEmpty();
                Print(stdout, shown ? QStringLiteral("help shown\n") : QStringLiteral("no help\n"));
                QCoreApplication::exit(shown ? 0 : 1);
            });
        });
    window.show();
    return app.exec();
}
