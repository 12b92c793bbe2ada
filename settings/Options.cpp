#include "settings/Options.h"

#include "card/TextMetrics.h"
#include "platform/IniFile.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace oq {

Options Options::Defaults(const QString &programPath)
{
    Options o;
    o.WorkDir = programPath + QStringLiteral("Work");
    o.TempDir = programPath + QStringLiteral("Template");
    o.ImagDir = programPath + QStringLiteral("Images");
    o.CardDir = programPath + QStringLiteral("Cards");
    return o;
}

QString OptionsFileName(const QString &programFile)
{
    const QFileInfo info(programFile);
    const QString base = info.suffix().isEmpty() ? info.filePath()
                                                 : info.path() + QLatin1Char('/') + info.completeBaseName();
    return base + QStringLiteral(".INI");
}

Options ReadOptions(const QString &file, const QString &programPath)
{
    const Options d = Options::Defaults(programPath);
    IniFile ini(file);
    ini.Load();
    Options o;
    o.StartView = ini.ReadInteger("Appear", "StartView", d.StartView);
    o.ShowHints = ini.ReadBool("Appear", "ShowHints", d.ShowHints);
    o.DefTextColor = ColorValue(ini.ReadInteger("Builder", "DefTextColor", std::int32_t(d.DefTextColor)));
    o.DefTextFont = ini.ReadString("Builder", "DefTextFont", d.DefTextFont);
    o.DefTextSize = ini.ReadInteger("Builder", "DefTextSize", d.DefTextSize);
    o.DefLinkColor = ColorValue(ini.ReadInteger("Builder", "DefLinkColor", std::int32_t(d.DefLinkColor)));
    o.DefLinkFont = ini.ReadString("Builder", "DefLinkFont", d.DefLinkFont);
    o.DefLinkSize = ini.ReadInteger("Builder", "DefLinkSize", d.DefLinkSize);
    o.PasteOffset = ini.ReadInteger("Builder", "PasteOffset", d.PasteOffset);
    o.ObjectTools = ini.ReadInteger("Builder", "ObjectTools", d.ObjectTools);
    o.NewLaunch = ini.ReadInteger("Builder", "NewLaunch", d.NewLaunch);
    o.WorkDir = ini.ReadText("Directories", "WorkDir", d.WorkDir);
    o.TempDir = ini.ReadText("Directories", "TempDir", d.TempDir);
    o.ImagDir = ini.ReadText("Directories", "ImagDir", d.ImagDir);
    o.CardDir = ini.ReadText("Directories", "CardDir", d.CardDir);
    return o;
}

SaveResult WriteOptions(const QString &file, const Options &o)
{
    IniFile ini(file);
    QString error;
    if (!ini.Load(&error))
        return SaveResult{false, error};
    ini.WriteInteger("Appear", "StartView", o.StartView);
    ini.WriteBool("Appear", "ShowHints", o.ShowHints);
    ini.WriteInteger("Builder", "DefTextColor", std::int32_t(o.DefTextColor));
    ini.WriteString("Builder", "DefTextFont", o.DefTextFont);
    ini.WriteInteger("Builder", "DefTextSize", o.DefTextSize);
    ini.WriteInteger("Builder", "DefLinkColor", std::int32_t(o.DefLinkColor));
    ini.WriteString("Builder", "DefLinkFont", o.DefLinkFont);
    ini.WriteInteger("Builder", "DefLinkSize", o.DefLinkSize);
    ini.WriteInteger("Builder", "PasteOffset", o.PasteOffset);
    ini.WriteInteger("Builder", "ObjectTools", o.ObjectTools);
    ini.WriteInteger("Builder", "NewLaunch", o.NewLaunch);
    ini.WriteText("Directories", "WorkDir", o.WorkDir);
    ini.WriteText("Directories", "TempDir", o.TempDir);
    ini.WriteText("Directories", "ImagDir", o.ImagDir);
    ini.WriteText("Directories", "CardDir", o.CardDir);
    return ini.Save();
}

std::int32_t HeightFromPoints(int points)
{
    // A hand-edited file may hold any size: the height stays within what a font is shown with.
    // Negative sizes give positive (cell) heights, as they always have.
    const double pixels = std::min(std::abs(double(points)) * 96.0 / 72.0, double(LargestFontHeight));
    const auto height = std::int32_t(std::lround(pixels));
    return points < 0 ? height : -height;
}

int PointsFromHeight(std::int32_t height)
{
    const double pixels = std::min(std::abs(double(height)), double(LargestFontHeight));
    return int(std::lround(pixels * 72.0 / 96.0));
}

} // namespace oq
