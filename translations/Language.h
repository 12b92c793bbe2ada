#pragma once
// The language the program speaks: the desktop's (QLocale::system(), which follows LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG, unless a test set another default), when the program has a
// catalogue for it; English, the language the program is written in, otherwise.

#include <QLocale>
#include <QString>
#include <QStringList>

namespace oq {

// The folders the program's catalogues may be in, for the running program file: translations/
// beside it (the portable program folder) and ../share/oqcards/translations (an installation).
QStringList TranslationFolders(const QString &programFile);

// The first of the locale's languages that is English or has a catalogue oqcards_LANG.qm in one
// of `folders` ("de", "fr", "pt_BR"); "en" when none has.
QString ChooseLanguage(const QLocale &locale, const QStringList &folders);

// Installs Qt's own catalogues (qtbase and qt_help, from Qt's translations folder) and the
// program's for the chosen language on the application object; installs nothing for English. Returns the language.
QString InstallTranslations(const QString &programFile, const QLocale &locale = QLocale());

} // namespace oq
