#include "settings/Options.h"

#include "card/TextMetrics.h"
#include "platform/IniFile.h"

#include <QFileInfo>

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

FontSpec Options::TextFont() const
{
    FontSpec font;
    font.Name = DefTextFont;
    font.Height = HeightFromPoints(DefTextSize);
    font.Color = DefTextColor;
    font.Style = DefTextStyle;
    return font;
}

FontSpec Options::LinkFont() const
{
    FontSpec font;
    font.Name = DefLinkFont;
    font.Height = HeightFromPoints(DefLinkSize);
    font.Color = DefLinkColor;
    font.Style = DefLinkStyle;
    return font;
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

Result WriteOptions(const QString &file, const Options &o)
{
    IniFile ini(file);
    QString error;
    if (!ini.Load(&error))
        return Result{false, error};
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

} // namespace oq
