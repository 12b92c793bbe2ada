#pragma once
// Program-wide values: where the program lies, the builder identity (the filing names last
// accepted), the open card's filing names, the cards-viewed counter and the window placement.

#include <QByteArray>
#include <QRect>
#include <QString>

#include <cstdint>

namespace oq {

class TOQCreg {
public:
    // `programFile` is the full path of the running program file.
    explicit TOQCreg(const QString &programFile);

    QString ProgramPath; // the program's folder, with its trailing separator
    QString ProgramName; // the program file's name
    QByteArray BuilderLName;
    QByteArray BuilderFName;
    QByteArray BuilderAffil;
    QByteArray CardLName;
    QByteArray CardFName;
    QByteArray CardAffil;
    std::int32_t CardsViewed = 0;

    void RegisterFileType();
    void ReadBuilderIdentity();
    void ReadCardsViewed();
    // The main window's bounds: the stored ones, or 640 x 480 centred on a screen of the given size.
    QRect RestoreWindow(int screenWidth, int screenHeight) const;
    void SaveSettings();
    void SaveWindow(const QRect &bounds);

    void ClearCardNames();
};

} // namespace oq
