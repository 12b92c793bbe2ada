#pragma once
// The program's windows, created once at start in this order and kept until the end.

#include <QString>
#include <QStringList>

namespace oq {
class TOQCForm;
class TPreferences;
class TLabelDial;
class TImageDial;
class TCardInfo;
class TAboutForm;
class TPasswordDlg;
class TGroupForm;
class TSplashForm;

extern TOQCForm *OQCForm;
extern TPreferences *Preferences;
extern TLabelDial *LabelDial;
extern TImageDial *ImageDial;
extern TCardInfo *CardInfo;
extern TAboutForm *AboutForm;
extern TPasswordDlg *PasswordDlg;
extern TGroupForm *GroupForm;
extern TSplashForm *SplashForm;

// Creates the nine windows in their order. `programFile` is the running program's path.
void CreateWindows(const QString &programFile, const QStringList &arguments);
// Destroys them again (tests create several in one process).
void DestroyWindows();
} // namespace oq
