#include "settings/TOQCreg.h"

#include "platform/FileLock.h"
#include "platform/RegistryFile.h"

#include <QDir>
#include <QFileInfo>

#include <limits>
#include <optional>

namespace oq {

namespace {
const QString OpenCommandKey = QStringLiteral("HKEY_CLASSES_ROOT\\Oqara\\shell\\open\\command");
const QString BaseKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn\\OQCards\\CurrentVersion");
const QString BuilderKey = BaseKey + QStringLiteral("\\Builder");
const QString MainFormKey = BaseKey + QStringLiteral("\\MainForm");

// Each operation opens the registry on its own, reading the file once, and closes it again before
// it returns. `problem` takes what went wrong with the reading.
RegistryFile OpenRegistry(const QString &path, QString &problem)
{
    RegistryFile registry(path);
    // What cannot be read is kept aside by the registry file; the problem is told to the caller.
    (void)registry.Load();
    problem = registry.Problem();
    return registry;
}

// A writing operation holds the registry file's lock from its read to its write, so a second
// window or the tool saving meanwhile never has its keys written over by an older copy. The
// folder is made first, so there is a place for the lock of a file that does not exist yet.
std::optional<FileLock> LockRegistry(const QString &path, QString &problem)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    FileLock lock(path);
    if (Result locked = lock.Lock(); !locked.ok) {
        problem = locked.error;
        return std::nullopt;
    }
    return lock;
}

// Writes the registry, keeping the first problem of the operation for the caller.
Result Close(RegistryFile &registry, QString &problem)
{
    Result result = registry.Save();
    if (!result.ok)
        problem = result.error;
    return result;
}

// Filing names are short strings in the program and text in the registry file: every
// Windows-1252 byte goes out as its character and comes back as the same byte. A character the
// code page cannot hold reads as '?'.
QString NameText(const QByteArray &name)
{
    return ToQString(CutShort(name));
}
QByteArray NameFrom(const std::optional<QString> &text)
{
    return text ? ShortFromQString(*text) : QByteArray();
}
} // namespace

TOQCreg::TOQCreg(const QString &programFile, QString registryPath)
    : RegistryPath(registryPath.isEmpty() ? RegistryFile::DefaultPath() : std::move(registryPath))
{
    const QFileInfo info(programFile);
    Home = FindProgramHome(programFile);
    ProgramPath = Home.ProgramPath;
    ProgramName = info.fileName();
    ProgramFile = QDir::toNativeSeparators(info.absoluteFilePath());
    // At start a registry file that cannot be written is not reported; the program goes on.
    (void)RegisterFileType();
    ReadBuilderIdentity();
}

void TOQCreg::CountCardViewed()
{
    if (CardsViewed < std::numeric_limits<std::int32_t>::max())
        ++CardsViewed;
}

QString TOQCreg::OpenCommand() const
{
    // The program file itself, wherever the home is.
    return u'"' + ProgramFile + QStringLiteral("\" \"%1\"");
}

Result TOQCreg::RegisterFileType()
{
    const auto lock = LockRegistry(RegistryPath, Problem);
    if (!lock)
        return {false, Problem};
    RegistryFile registry = OpenRegistry(RegistryPath, Problem);
    registry.WriteString(OpenCommandKey, {}, OpenCommand());
    return Close(registry, Problem);
}

void TOQCreg::ReadBuilderIdentity()
{
    const RegistryFile registry = OpenRegistry(RegistryPath, Problem);
    if (!registry.KeyExists(BaseKey) || !registry.KeyExists(BuilderKey))
        return;
    BuilderLName = NameFrom(registry.ReadString(BuilderKey, QStringLiteral("LName")));
    BuilderFName = NameFrom(registry.ReadString(BuilderKey, QStringLiteral("FName")));
    BuilderAffil = NameFrom(registry.ReadString(BuilderKey, QStringLiteral("Affil")));
}

void TOQCreg::ReadCardsViewed()
{
    CardsViewed = 0;
    const RegistryFile registry = OpenRegistry(RegistryPath, Problem);
    if (const auto value = registry.ReadInt32(BaseKey, QStringLiteral("NCardsViewed")))
        CardsViewed = *value;
}

QRect TOQCreg::RestoreWindow(int screenWidth, int screenHeight)
{
    const RegistryFile registry = OpenRegistry(RegistryPath, Problem);
    if (registry.KeyExists(MainFormKey)) {
        const auto width = registry.ReadInt32(MainFormKey, QStringLiteral("Width"));
        const auto height = registry.ReadInt32(MainFormKey, QStringLiteral("Height"));
        const auto left = registry.ReadInt32(MainFormKey, QStringLiteral("Left"));
        const auto top = registry.ReadInt32(MainFormKey, QStringLiteral("Top"));
        // A placement with a value missing or of the wrong kind is not used at all.
        if (width && height && left && top && *width > 0 && *height > 0)
            return QRect(*left, *top, *width, *height);
    }
    const int width = 640;
    const int height = 480;
    // Integer division truncates toward zero, as the placement rule wants on a narrow screen.
    return QRect((screenWidth - width) / 2, (screenHeight - height) / 2, width, height);
}

Result TOQCreg::SaveSettings()
{
    const auto lock = LockRegistry(RegistryPath, Problem);
    if (!lock)
        return {false, Problem};
    RegistryFile registry = OpenRegistry(RegistryPath, Problem);
    registry.CreateKey(BaseKey);
    registry.WriteString(BaseKey, QStringLiteral("CurrentVersion"), QStringLiteral("1.0.3"));
    registry.WriteString(BaseKey, QStringLiteral("Path"), ProgramPath);
    registry.WriteString(BaseKey, QStringLiteral("Name"), ProgramName);
    registry.WriteInt32(BaseKey, QStringLiteral("NCardsViewed"), CardsViewed);
    registry.CreateKey(BuilderKey);
    registry.WriteString(BuilderKey, QStringLiteral("LName"), NameText(BuilderLName));
    registry.WriteString(BuilderKey, QStringLiteral("FName"), NameText(BuilderFName));
    registry.WriteString(BuilderKey, QStringLiteral("Affil"), NameText(BuilderAffil));
    return Close(registry, Problem);
}

Result TOQCreg::SaveWindow(const QRect &bounds)
{
    const auto lock = LockRegistry(RegistryPath, Problem);
    if (!lock)
        return {false, Problem};
    RegistryFile registry = OpenRegistry(RegistryPath, Problem);
    registry.CreateKey(MainFormKey);
    registry.WriteInt32(MainFormKey, QStringLiteral("Width"), bounds.width());
    registry.WriteInt32(MainFormKey, QStringLiteral("Height"), bounds.height());
    registry.WriteInt32(MainFormKey, QStringLiteral("Left"), bounds.left());
    registry.WriteInt32(MainFormKey, QStringLiteral("Top"), bounds.top());
    return Close(registry, Problem);
}

} // namespace oq
