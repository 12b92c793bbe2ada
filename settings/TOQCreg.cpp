#include "settings/TOQCreg.h"

#include "platform/RegistryFile.h"

#include <QDir>
#include <QFileInfo>

namespace oq {

namespace {
const QByteArray OpenCommandKey = "HKEY_CLASSES_ROOT\\Oqara\\shell\\open\\command";
const QByteArray BaseKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn\\OQCards\\CurrentVersion";
const QByteArray BuilderKey = BaseKey + "\\Builder";
const QByteArray MainFormKey = BaseKey + "\\MainForm";

// Each operation opens the registry on its own and closes it again before it returns.
RegistryFile OpenRegistry(const QString &path)
{
    RegistryFile registry(path);
    registry.Load();
    return registry;
}
} // namespace

TOQCreg::TOQCreg(const QString &programFile, QString registryPath)
    : RegistryPath(registryPath.isEmpty() ? RegistryFile::DefaultPath() : std::move(registryPath))
{
    const QFileInfo info(programFile);
    ProgramPath = QDir::toNativeSeparators(info.absolutePath());
    if (!ProgramPath.endsWith(QDir::separator()))
        ProgramPath += QDir::separator();
    ProgramName = info.fileName();
    ClearCardNames();
    // At start a registry file that cannot be written is not reported; the program goes on.
    (void)RegisterFileType();
    ReadBuilderIdentity();
}

void TOQCreg::ClearCardNames()
{
    CardLName.clear();
    CardFName.clear();
    CardAffil.clear();
}

QByteArray TOQCreg::OpenCommand() const
{
    const QByteArray program = FromQString(ProgramPath + ProgramName);
    return "\"" + program + "\" \"%1\"";
}

Result TOQCreg::RegisterFileType()
{
    RegistryFile registry = OpenRegistry(RegistryPath);
    registry.WriteString(OpenCommandKey, {}, OpenCommand());
    return registry.Save();
}

void TOQCreg::ReadBuilderIdentity()
{
    const RegistryFile registry = OpenRegistry(RegistryPath);
    if (!registry.KeyExists(BaseKey) || !registry.KeyExists(BuilderKey))
        return;
    BuilderLName = registry.ReadString(BuilderKey, "LName").value_or(QByteArray());
    BuilderFName = registry.ReadString(BuilderKey, "FName").value_or(QByteArray());
    BuilderAffil = registry.ReadString(BuilderKey, "Affil").value_or(QByteArray());
}

void TOQCreg::ReadCardsViewed()
{
    CardsViewed = 0;
    const RegistryFile registry = OpenRegistry(RegistryPath);
    if (const auto value = registry.ReadInt32(BaseKey, "NCardsViewed"))
        CardsViewed = *value;
}

QRect TOQCreg::RestoreWindow(int screenWidth, int screenHeight) const
{
    const RegistryFile registry = OpenRegistry(RegistryPath);
    if (registry.KeyExists(MainFormKey)) {
        const auto width = registry.ReadInt32(MainFormKey, "Width");
        const auto height = registry.ReadInt32(MainFormKey, "Height");
        const auto left = registry.ReadInt32(MainFormKey, "Left");
        const auto top = registry.ReadInt32(MainFormKey, "Top");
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
    RegistryFile registry = OpenRegistry(RegistryPath);
    registry.CreateKey(BaseKey);
    registry.WriteString(BaseKey, "CurrentVersion", "1.0.3");
    registry.WriteString(BaseKey, "Path", FromQString(ProgramPath));
    registry.WriteString(BaseKey, "Name", FromQString(ProgramName));
    registry.WriteInt32(BaseKey, "NCardsViewed", CardsViewed);
    registry.CreateKey(BuilderKey);
    registry.WriteString(BuilderKey, "LName", BuilderLName);
    registry.WriteString(BuilderKey, "FName", BuilderFName);
    registry.WriteString(BuilderKey, "Affil", BuilderAffil);
    return registry.Save();
}

Result TOQCreg::SaveWindow(const QRect &bounds)
{
    RegistryFile registry = OpenRegistry(RegistryPath);
    registry.CreateKey(MainFormKey);
    registry.WriteInt32(MainFormKey, "Width", bounds.width());
    registry.WriteInt32(MainFormKey, "Height", bounds.height());
    registry.WriteInt32(MainFormKey, "Left", bounds.left());
    registry.WriteInt32(MainFormKey, "Top", bounds.top());
    return registry.Save();
}

} // namespace oq
