#include "settings/ProgramHome.h"

#include "settings/Options.h"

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
} // namespace

const QStringList &ProgramFolders()
{
    static const QStringList folders{QStringLiteral("Work"), QStringLiteral("Template"), QStringLiteral("Images"),
                                     QStringLiteral("Cards"), QStringLiteral("help")};
    return folders;
}

ProgramHome FindProgramHome(const QString &programFile, const QString &userHome)
{
    const QFileInfo program(programFile);
    const QDir folder = program.absoluteDir();
    bool laidOut = QFileInfo(folder.absolutePath()).isWritable();
    for (const QString &sub : ProgramFolders())
        laidOut = laidOut && QFileInfo(folder.filePath(sub)).isDir();

    ProgramHome home;
    if (laidOut) {
        home.ProgramPath = WithSeparator(folder.absolutePath());
        home.OptionsFile = OptionsFileName(program.absoluteFilePath());
        home.HelpPath = home.ProgramPath + QStringLiteral("help") + QDir::separator();
        home.Portable = true;
        return home;
    }
    // The same folder for the program and its tool, whatever the running program's name.
    const QString data = userHome.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                   + QStringLiteral("/OQCards")
                             : userHome;
    home.ProgramPath = WithSeparator(QDir(data).absolutePath());
    home.OptionsFile = OptionsFileName(home.ProgramPath + program.fileName());
    home.SharePath = WithSeparator(QDir::cleanPath(folder.absoluteFilePath(QStringLiteral("../share/oqcards"))));
    home.HelpPath = home.SharePath + QStringLiteral("help") + QDir::separator();
    home.Portable = false;
    return home;
}

Result LayOutProgramHome(const ProgramHome &home)
{
    if (home.Portable)
        return Result::Ok();
    QDir root(home.ProgramPath);
    for (const QString &sub : ProgramFolders()) {
        if (!root.mkpath(sub))
            return Result::Failed(QStringLiteral("Cannot create folder %1").arg(QDir::toNativeSeparators(root.filePath(sub))));
    }
    if (QFileInfo::exists(root.filePath(QLatin1String(SeededMark))))
        return Result::Ok();
    // The samples, templates and pictures of the installed program, each copied once.
    for (const QString &sub : {QStringLiteral("Cards"), QStringLiteral("Template"), QStringLiteral("Images")}) {
        const QDir from(home.SharePath + sub);
        for (const QString &name : from.entryList(QDir::Files)) {
            const QString to = root.filePath(sub + QLatin1Char('/') + name);
            if (!QFileInfo::exists(to) && !QFile::copy(from.filePath(name), to))
                return Result::Failed(QStringLiteral("Cannot create file %1").arg(QDir::toNativeSeparators(to)));
            QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }
    }
    QFile mark(root.filePath(QLatin1String(SeededMark)));
    if (!mark.open(QIODevice::WriteOnly))
        return Result::Failed(QStringLiteral("Cannot create file %1").arg(QDir::toNativeSeparators(mark.fileName())));
    return Result::Ok();
}

} // namespace oq
