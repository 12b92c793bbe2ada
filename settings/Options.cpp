/*
 * Loads and saves the preferences in an INI file and works out that file's name. Reading starts
 * from Options::Defaults and lets each key override its default; writing takes the file lock,
 * loads the file as it stands, sets the keys and saves, so that keys it does not know survive. The
 * new card size goes through its own pair of functions on the same file. Font names are
 * Windows-1252 bytes in Options and text in the file, so they are converted at this border.
 */
#include "settings/Options.h"

#include "card/TextMetrics.h"
#include "platform/FileLock.h"
#include "platform/IniFile.h"
#include "platform/ShortString.h"

#include <QFileInfo>

namespace oq {

namespace {

// A font name: the file holds it as UTF-8 text, a card's font as Windows-1252 bytes. A name the
// code page cannot hold could never be a card's font, so it reads as the default.
QByteArray ReadFontName(const IniFile &ini, const char *key, const QByteArray &defaultName)
{
    // Cut before the check below, so that both sides of the comparison have the same length limit.
    const QString name = CutText(ini.ReadText("Builder", key, ToQString(defaultName)));
    const QByteArray bytes = FromQString(name);
    // The round trip shows whether the code page holds the name: a Cyrillic one comes back as
    // question marks, differs, and gives the default. A name that really contains '?' still
    // passes.
    return ToQString(bytes) == name ? bytes : defaultName;
}

} // namespace

Options Options::Defaults(const QString &programPath)
{
    Options o;
    // The names are appended directly, so programPath must end with its separator: "/x/" gives
    // "/x/Work". Fields not set here keep the initial values of the struct.
    o.WorkDir = programPath + QStringLiteral("Work");
    o.TempDir = programPath + QStringLiteral("Template");
    o.ImagDir = programPath + QStringLiteral("Images");
    o.CardDir = programPath + QStringLiteral("Cards");
    return o;
}

namespace {
// A default style as a card font: the stored name, size and colour with the run's style.
FontSpec StyleFont(const QByteArray &name, int points, ColorValue color, std::uint8_t style)
{
    FontSpec font;
    font.Name = name;
    // The preferences hold the size in points, while a card font holds a height.
    font.Height = HeightFromPoints(points);
    font.Color = color;
    font.Style = style;
    return font;
}
} // namespace

FontSpec Options::TextFont() const
{
    return StyleFont(DefTextFont, DefTextSize, DefTextColor, DefTextStyle);
}

FontSpec Options::LinkFont() const
{
    return StyleFont(DefLinkFont, DefLinkSize, DefLinkColor, DefLinkStyle);
}

QString OptionsFileName(const QString &programFile)
{
    const QFileInfo info(programFile);
    // Only the last extension is replaced: "/a/tool.v2.exe" gives "/a/tool.v2.INI", and "/a/tool"
    // gives "/a/tool.INI".
    const QString base =
        info.suffix().isEmpty() ? info.filePath() : info.path() + QLatin1Char('/') + info.completeBaseName();
    return base + QStringLiteral(".INI");
}

Options ReadOptions(const QString &file, const QString &programPath)
{
    const Options d = Options::Defaults(programPath);
    IniFile ini(file);
    // A file that cannot be read gives the defaults, as a missing one does.
    (void)ini.Load();
    // The two run styles are not read below, so they keep their initial values: plain text and
    // underlined links.
    Options o;
    o.StartView = ini.ReadInteger("Appear", "StartView", d.StartView);
    o.ShowHints = ini.ReadBool("Appear", "ShowHints", d.ShowHints);
    // Colours are stored as signed 32-bit integers; WriteOptions makes the matching cast, and the
    // two must stay in step.
    o.DefTextColor = ColorValue(ini.ReadInteger("Builder", "DefTextColor", std::int32_t(d.DefTextColor)));
    o.DefTextFont = ReadFontName(ini, "DefTextFont", d.DefTextFont);
    o.DefTextSize = ini.ReadInteger("Builder", "DefTextSize", d.DefTextSize);
    o.DefLinkColor = ColorValue(ini.ReadInteger("Builder", "DefLinkColor", std::int32_t(d.DefLinkColor)));
    o.DefLinkFont = ReadFontName(ini, "DefLinkFont", d.DefLinkFont);
    o.DefLinkSize = ini.ReadInteger("Builder", "DefLinkSize", d.DefLinkSize);
    o.PasteOffset = ini.ReadInteger("Builder", "PasteOffset", d.PasteOffset);
    o.ObjectTools = ini.ReadInteger("Builder", "ObjectTools", d.ObjectTools);
    o.NewLaunch = ini.ReadInteger("Builder", "NewLaunch", d.NewLaunch);
    o.UndoSteps = ini.ReadInteger("Builder", "UndoSteps", d.UndoSteps);
    // The directories are cut on reading as well as on writing, so an overlong path typed into the
    // file by hand is shortened too.
    o.WorkDir = CutText(ini.ReadText("Directories", "WorkDir", d.WorkDir));
    o.TempDir = CutText(ini.ReadText("Directories", "TempDir", d.TempDir));
    o.ImagDir = CutText(ini.ReadText("Directories", "ImagDir", d.ImagDir));
    o.CardDir = CutText(ini.ReadText("Directories", "CardDir", d.CardDir));
    return o;
}

Result WriteOptions(const QString &file, const Options &o)
{
    // Another window may be saving its preferences: the keys go into the file as it is now.
    FileLock lock(file);
    // The lock comes before the load: a copy loaded earlier could miss another window's save and
    // then overwrite it.
    if (Result locked = lock.Lock(); !locked.ok)
        return locked;
    IniFile ini(file);
    // Unlike ReadOptions, a failed load ends the operation, because saving after it could replace
    // contents that were never read.
    if (Result loaded = ini.Load(); !loaded.ok)
        return loaded;
    ini.WriteInteger("Appear", "StartView", o.StartView);
    ini.WriteBool("Appear", "ShowHints", o.ShowHints);
    ini.WriteInteger("Builder", "DefTextColor", std::int32_t(o.DefTextColor));
    // ToQString gives each of the 256 byte values its own character, so ReadFontName gets the same
    // bytes back.
    ini.WriteText("Builder", "DefTextFont", ToQString(o.DefTextFont));
    ini.WriteInteger("Builder", "DefTextSize", o.DefTextSize);
    ini.WriteInteger("Builder", "DefLinkColor", std::int32_t(o.DefLinkColor));
    ini.WriteText("Builder", "DefLinkFont", ToQString(o.DefLinkFont));
    ini.WriteInteger("Builder", "DefLinkSize", o.DefLinkSize);
    ini.WriteInteger("Builder", "PasteOffset", o.PasteOffset);
    ini.WriteInteger("Builder", "ObjectTools", o.ObjectTools);
    ini.WriteInteger("Builder", "NewLaunch", o.NewLaunch);
    ini.WriteInteger("Builder", "UndoSteps", o.UndoSteps);
    // From here the paths are written as text without passing through Windows-1252, which would
    // turn other scripts into question marks.
    ini.WriteText("Directories", "WorkDir", CutText(o.WorkDir));
    ini.WriteText("Directories", "TempDir", CutText(o.TempDir));
    ini.WriteText("Directories", "ImagDir", CutText(o.ImagDir));
    ini.WriteText("Directories", "CardDir", CutText(o.CardDir));
    return ini.Save();
}

// Takes no lock, like ReadOptions; only the functions that save do.
QString ReadNewCardSizeId(const QString &file)
{
    IniFile ini(file);
    // A failed load looks the same to the caller as no size having been chosen.
    if (!ini.Load().ok)
        return {};
    return CutText(ini.ReadText("Builder", "NewCardSize"));
}

// Follows the order of WriteOptions, lock, load, change, save, but sets a single key, so
// preferences saved by another window in the meantime are kept.
Result WriteNewCardSizeId(const QString &file, const QString &id)
{
    FileLock lock(file);
    if (Result locked = lock.Lock(); !locked.ok)
        return locked;
    IniFile ini(file);
    if (Result loaded = ini.Load(); !loaded.ok)
        return loaded;
    ini.WriteText("Builder", "NewCardSize", CutText(id));
    return ini.Save();
}

} // namespace oq
