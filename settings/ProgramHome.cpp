#include "settings/ProgramHome.h"

#include "platform/IniFile.h"
#include "settings/Options.h"
#include "translations/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace oq {

namespace {
QString WithSeparator(QString path)
{
    path = QDir::toNativeSeparators(path);
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    return path;
}

// Written once the home has been seeded: from then on the user's folders are the user's.
constexpr char SeededMark[] = ".seeded";

// The folders a person opens and saves cards in; the others are the program's.
bool IsDocumentFolder(const QString &sub)
{
    return sub == QLatin1String("Work") || sub == QLatin1String("Cards");
}

// Whether `folder` (which exists) lies inside `root` once every link is followed.
bool LiesInside(const QString &folder, const QString &root)
{
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return !canonicalRoot.isEmpty() && !canonical.isEmpty() &&
        (canonical == canonicalRoot || canonical.startsWith(canonicalRoot + QLatin1Char('/')));
}

// Names the document folders in the preferences of a fresh home, unless they already name them.
Result NameDocumentFolders(const ProgramHome &home)
{
    IniFile ini(home.OptionsFile);
    if (Result loaded = ini.Load(); !loaded.ok)
        return loaded;
    bool changed = false;
    for (const auto &[key, sub] : {std::pair{"WorkDir", "Work"}, std::pair{"CardDir", "Cards"}}) {
        if (!ini.KeyExists("Directories", key)) {
            ini.WriteText("Directories", key, home.DocumentsPath + QLatin1String(sub));
            changed = true;
        }
    }
    return changed ? ini.Save() : Result::Ok();
}
} // namespace

const QStringList &ProgramFolders()
{
    static const QStringList folders{QStringLiteral("Work"), QStringLiteral("Template"), QStringLiteral("Images"),
                                     QStringLiteral("Cards"), QStringLiteral("help")};
    return folders;
}

ProgramHome FindProgramHome(const QString &programFile, const QString &userHome, const QString &documentsHome)
{
    const QFileInfo program(programFile);
    const QDir folder = program.absoluteDir();
    bool laidOut = true;
    for (const QString &sub : ProgramFolders())
        laidOut = laidOut && QFileInfo(folder.filePath(sub)).isDir();
    const bool writable = QFileInfo(folder.absolutePath()).isWritable();

    ProgramHome home;
    if (laidOut && writable) {
        home.ProgramPath = WithSeparator(folder.absolutePath());
        home.DocumentsPath = home.ProgramPath;
        home.OptionsFile = OptionsFileName(program.absoluteFilePath());
        home.HelpPath = home.ProgramPath + QStringLiteral("help") + QDir::separator();
        home.Portable = true;
        return home;
    }
    // The same folder for the program and its tool, whatever the running program's name.
    const QString data = userHome.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/OQCards")
        : userHome;
    home.ProgramPath = WithSeparator(QDir(data).absolutePath());
    home.OptionsFile = OptionsFileName(home.ProgramPath + program.fileName());
    // A home laid out by an earlier version keeps Work and Cards beside the program's files.
    const QDir dataDir(data);
    const bool earlierLayout = QFileInfo(dataDir.filePath(QStringLiteral("Cards"))).isDir() ||
        QFileInfo(dataDir.filePath(QStringLiteral("Work"))).isDir();
    if (earlierLayout) {
        home.DocumentsPath = home.ProgramPath;
    } else {
        const QString documents = documentsHome.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/OQCards")
            : documentsHome;
        home.DocumentsPath = WithSeparator(QDir(documents).absolutePath());
    }
    home.SharePath = WithSeparator(QDir::cleanPath(folder.absoluteFilePath(QStringLiteral("../share/oqcards"))));
    home.HelpPath = home.SharePath + QStringLiteral("help") + QDir::separator();
    home.Portable = false;
    if (laidOut)
        home.Notice =
            QCoreApplication::translate(
                "ProgramHome", "The program folder %1 cannot be written, so the cards are filed in %2 instead.")
                .arg(QDir::toNativeSeparators(folder.absolutePath()), home.ProgramPath);
    return home;
}

namespace {
// Where a folder of the home is seeded from: the templates in the user's language when the
// installation has them (share/oqcards/translations/Template_LANG), else the installed folder.
QString SeedFolder(const ProgramHome &home, const QString &sub)
{
    if (sub == QLatin1String("Template")) {
        const QString translations = home.SharePath + QStringLiteral("translations");
        const QString language = ChooseLanguage(QLocale(), {translations});
        const QDir translated(translations + QStringLiteral("/Template_") + language);
        if (language != QLatin1String("en") && !translated.entryList(QDir::Files).isEmpty())
            return translated.path();
    }
    return home.SharePath + sub;
}
} // namespace

Result LayOutProgramHome(const ProgramHome &home)
{
    if (home.Portable)
        return Result::Ok();
    const QDir root(home.ProgramPath);
    const QDir documents(home.DocumentsPath.isEmpty() ? home.ProgramPath : home.DocumentsPath);
    const auto rootOf = [&](const QString &sub) -> const QDir & { return IsDocumentFolder(sub) ? documents : root; };
    const bool fresh = !QFileInfo::exists(root.filePath(QLatin1String(SeededMark)));
    // The program's folders on every start; the documents folders on the first (afterwards the
    // preferences say where the cards go, and a folder the user moved away is not made again).
    for (const QString &sub : ProgramFolders()) {
        if (IsDocumentFolder(sub) && documents != root && !fresh)
            continue;
        if (!rootOf(sub).mkpath(sub))
            return Result::Failed(QCoreApplication::translate("ProgramHome", "Cannot create folder %1")
                                      .arg(QDir::toNativeSeparators(rootOf(sub).filePath(sub))));
    }
    if (fresh && documents != root) {
        if (Result named = NameDocumentFolders(home); !named.ok)
            return named;
    }
    if (!fresh)
        return Result::Ok();
    // The samples, templates and pictures of the installed program, each copied once into a
    // folder of the home; a folder that leads elsewhere is the user's and is left alone.
    for (const QString &sub : {QStringLiteral("Cards"), QStringLiteral("Template"), QStringLiteral("Images")}) {
        const QDir &base = rootOf(sub);
        if (!LiesInside(base.filePath(sub), base.path()))
            continue;
        const QDir from(SeedFolder(home, sub));
        for (const QString &name : from.entryList(QDir::Files)) {
            const QString to = base.filePath(sub + QLatin1Char('/') + name);
            const QFileInfo target(to);
            // A file or a link (even a dangling one) already there is never touched.
            if (target.exists() || target.isSymLink())
                continue;
            // The copy refuses a name that appeared meanwhile; only a file just made is made
            // writable for its owner (an installed sample may be read-only).
            if (!QFile::copy(from.filePath(name), to))
                return Result::Failed(QCoreApplication::translate("ProgramHome", "Cannot create file %1")
                                          .arg(QDir::toNativeSeparators(to)));
            QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }
    }
    QFile mark(root.filePath(QLatin1String(SeededMark)));
    if (!mark.open(QIODevice::WriteOnly))
        return Result::Failed(QCoreApplication::translate("ProgramHome", "Cannot create file %1")
                                  .arg(QDir::toNativeSeparators(mark.fileName())));
    return Result::Ok();
}

} // namespace oq
