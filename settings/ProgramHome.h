#pragma once
// Where the program keeps its folders and files. A portable program folder (the build tree's
// build/OQCards, or a copy of it anywhere the user may write) is its own home: the executable with
// Work, Template, Images, Cards and help beside it. An installed program's folder (/usr/bin) is
// neither writable nor laid out so: its home is the user's data folder for the application
// (~/.local/share/OQCards), laid out on the first start and seeded once from the installed
// share/oqcards (the sample cards, templates and images); its help is read from there.

#include "platform/Result.h"

#include <QString>

namespace oq {

struct ProgramHome {
    QString ProgramPath; // the home, with its trailing separator
    QString OptionsFile; // the preferences file
    QString HelpPath;    // the folder of the help files, with its trailing separator
    QString SharePath;   // the installed share/oqcards the home is seeded from; empty when portable
    bool Portable = true;
};

// The folders a program home holds.
const QStringList &ProgramFolders();

// The home of the program file `programFile`. `userHome` stands in for the user's data folder
// (tests); empty means the standard one.
ProgramHome FindProgramHome(const QString &programFile, const QString &userHome = QString());

// Lays out a user home: its folders, and on the first start the installed samples, templates and
// images (a file already there is never replaced; once seeded, nothing is copied again, so what
// the user deletes stays deleted). A portable home is left as it is.
Result LayOutProgramHome(const ProgramHome &home);

} // namespace oq
