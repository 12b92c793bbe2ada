#include "settings/TOQCreg.h"

#include <QDir>
#include <QFileInfo>

namespace oq {

TOQCreg::TOQCreg(const QString &programFile)
{
    const QFileInfo info(programFile);
    ProgramPath = QDir::toNativeSeparators(info.absolutePath());
    if (!ProgramPath.endsWith(QDir::separator()))
        ProgramPath += QDir::separator();
    ProgramName = info.fileName();
    ClearCardNames();
    RegisterFileType();
    ReadBuilderIdentity();
}

void TOQCreg::ClearCardNames()
{
    CardLName.clear();
    CardFName.clear();
    CardAffil.clear();
}

// The registry file that keeps these values across runs arrives with the card-file work; until
// then every run is a first run: no identity, no counter, the default placement.
void TOQCreg::RegisterFileType() {}
void TOQCreg::ReadBuilderIdentity() {}
void TOQCreg::ReadCardsViewed() { CardsViewed = 0; }
void TOQCreg::SaveSettings() {}
void TOQCreg::SaveWindow(const QRect &) {}

QRect TOQCreg::RestoreWindow(int screenWidth, int screenHeight) const
{
    const int width = 640;
    const int height = 480;
    // Integer division truncates toward zero, as the placement rule wants on a narrow screen.
    return QRect((screenWidth - width) / 2, (screenHeight - height) / 2, width, height);
}

} // namespace oq
