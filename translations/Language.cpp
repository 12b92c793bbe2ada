/*
 * Picks the language of the program's texts and loads the matching translators.
 * InstallTranslations ties the steps together: it derives the folders from the program file, has
 * ChooseLanguage test them for a catalogue, then loads Qt's texts and the program's own. One
 * helper builds the file name for both the test and the load, so the two look for the same file.
 */
#include "translations/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace oq {

namespace {
const QString CatalogueName = QStringLiteral("oqcards");
const QStringList QtCatalogues{QStringLiteral("qtbase_"), QStringLiteral("qt_help_")};

// "de-DE" as a catalogue suffix ("de_DE"), then the language alone ("de").
QStringList Candidates(const QString &uiLanguage)
{
    QString name = uiLanguage;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList candidates{name};
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    if (language != name)
        candidates.append(language);
    return candidates;
}

QString CatalogueFile(const QString &folder, const QString &language)
{
    return QDir(folder).filePath(CatalogueName + QLatin1Char('_') + language + QStringLiteral(".qm"));
}
} // namespace

QStringList TranslationFolders(const QString &programFile)
{
    // For /usr/bin/oqcards this gives /usr/bin/translations and /usr/share/oqcards/translations;
    // cleanPath resolves the "..".
    const QDir folder = QFileInfo(programFile).absoluteDir();
    return {folder.filePath(QStringLiteral("translations")),
            QDir::cleanPath(folder.filePath(QStringLiteral("../share/oqcards/translations")))};
}

QString ChooseLanguage(const QLocale &locale, const QStringList &folders)
{
    for (const QString &uiLanguage : locale.uiLanguages()) {
        for (const QString &candidate : Candidates(uiLanguage)) {
            // English needs no catalogue, so it is accepted before the folders are searched: with
            // en-GB ahead of de, the answer is "en" even if a German catalogue exists.
            if (candidate == QLatin1String("en") || candidate.startsWith(QLatin1String("en_")))
                return QStringLiteral("en");
            for (const QString &folder : folders)
                if (QFileInfo(CatalogueFile(folder, candidate)).isFile())
                    return candidate;
        }
    }
    return QStringLiteral("en");
}

QString InstallTranslations(const QString &programFile, const QLocale &locale)
{
    const QStringList folders = TranslationFolders(programFile);
    const QString language = ChooseLanguage(locale, folders);
    if (language == QLatin1String("en"))
        return language;
    // Qt's own texts: the widgets' and dialogs' (qtbase) and the help window's controls (qt_help).
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &module : QtCatalogues) {
        auto *qt = new QTranslator(QCoreApplication::instance());
        // For "pt_BR" this tries qtbase_pt_BR and then qtbase_pt; a missing Qt catalogue does not
        // stop the others.
        if (qt->load(module + language, qtFolder) ||
            qt->load(module + language.section(QLatin1Char('_'), 0, 0), qtFolder))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
    }
    // Qt asks the translator installed last first, so the program's own texts take precedence over
    // Qt's. The first folder whose catalogue loads ends the search.
    for (const QString &folder : folders) {
        if (!QFileInfo(CatalogueFile(folder, language)).isFile())
            continue;
        auto *ours = new QTranslator(QCoreApplication::instance());
        if (ours->load(CatalogueFile(folder, language))) {
            QCoreApplication::installTranslator(ours);
            break;
        }
        delete ours;
    }
    return language;
}

} // namespace oq
