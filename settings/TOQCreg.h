#pragma once
// Program-wide values: where the program lies, the builder identity (the filing names last
// accepted), the open card's filing names, the cards-viewed counter and the window placement.

#include "platform/SafeFile.h"
#include "platform/ShortString.h"

#include <QByteArray>
#include <QRect>
#include <QString>

#include <cstdint>

namespace oq {

class TOQCreg {
public:
    // `programFile` is the full path of the running program file; `registryPath` the registry
    // file to use (the user's own when empty).
    explicit TOQCreg(const QString &programFile, QString registryPath = QString());

    QString ProgramPath; // the program's folder, with its trailing separator
    QString ProgramName; // the program file's name
    QByteArray BuilderLName;
    QByteArray BuilderFName;
    QByteArray BuilderAffil;
    QByteArray CardLName;
    QByteArray CardFName;
    QByteArray CardAffil;
    std::int32_t CardsViewed = 0;

    // The writing operations report a file that cannot be written; the start and the end of the
    // program carry on without them.
    Result RegisterFileType();
    void ReadBuilderIdentity();
    void ReadCardsViewed();
    // The main window's bounds: the stored ones, or 640 x 480 centred on a screen of the given size.
    QRect RestoreWindow(int screenWidth, int screenHeight) const;
    Result SaveSettings();
    Result SaveWindow(const QRect &bounds);

    void ClearCardNames();
    // The shell's open command for card files: the program in double quotes, then "%1" quoted.
    QByteArray OpenCommand() const;

    const QString &RegistryFilePath() const { return RegistryPath; }

private:
    QString RegistryPath;
};

} // namespace oq
