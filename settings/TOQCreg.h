#pragma once
// Program-wide values: where the program lies, the builder identity (the filing names last
// accepted), the open card's filing names, the cards-viewed counter and the window placement.
// The registry file is the program's own UTF-8 text: paths are held whole, the filing names
// (Windows-1252 short strings, as card files hold them) cross to it and back without loss. Each
// operation reads the file once and writes it at most once.

#include "platform/SafeFile.h"
#include "platform/ShortString.h"
#include "settings/ProgramHome.h"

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

    // The program's home (its own folder when portable, the user's data folder when installed),
    // with its trailing separator; the program file's name; and where the rest of the home lies.
    QString ProgramPath;
    QString ProgramName;
    ProgramHome Home;
    // The user's own filing names, which a card without names takes: short strings
    // (Windows-1252, at most 255 characters). A card's own names are the card document's.
    QByteArray BuilderLName;
    QByteArray BuilderFName;
    QByteArray BuilderAffil;
    std::int32_t CardsViewed = 0;

    // The writing operations report a file that cannot be written; the start and the end of the
    // program carry on without them.
    Result RegisterFileType();
    void ReadBuilderIdentity();
    void ReadCardsViewed();
    // The main window's bounds: the stored ones, or 640 x 480 centred on a screen of the given size.
    QRect RestoreWindow(int screenWidth, int screenHeight);
    Result SaveSettings();
    Result SaveWindow(const QRect &bounds);

    // One more card loaded. The counter stays at its maximum once it gets there.
    void CountCardViewed();
    // The shell's open command for card files: the whole program path in double quotes, then
    // "%1" quoted.
    QString OpenCommand() const;

    const QString &RegistryFilePath() const { return RegistryPath; }
    // What went wrong with the registry file in the last operation, naming the file (a file that
    // cannot be read, lines of it that cannot be read, a failed write); empty when nothing did.
    const QString &LastProblem() const { return Problem; }

private:
    QString RegistryPath;
    QString ProgramFile;
    QString Problem;
};

} // namespace oq
