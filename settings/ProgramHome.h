#pragma once
// Where the program keeps its folders and files. A portable program folder (the build tree's
// build/OQCards, or a copy of it anywhere the user may write) is its own home: the executable with
// Work, Template, Images, Cards and help beside it. An installed program's folder (/usr/bin) is
// neither writable nor laid out so: its home is the user's data folder for the application
// (~/.local/share/OQCards) for the templates, images and the program's own files, and the cards a
// person opens and saves go to the documents folder (~/Documents/OQCards/Work and Cards). The
// home is laid out on the first start and seeded once from the installed share/oqcards (the
// sample cards, templates and images); its help is read from there. A data folder laid out by an
// earlier version (Work and Cards under ~/.local/share/OQCards) keeps its folders where they are.

#include "platform/Result.h"

#include <QString>

namespace oq {

struct ProgramHome {
    QString ProgramPath;   // the home, with its trailing separator
    QString DocumentsPath; // the folder holding Work and Cards, with its trailing separator
    QString OptionsFile;   // the preferences file
    QString HelpPath;      // the folder of the help files, with its trailing separator
    QString SharePath;     // the installed share/oqcards the home is seeded from; empty when portable
    bool Portable = true;
    // Why a folder laid out as a portable program folder is not the home (it cannot be
    // written), to be told once; empty otherwise.
    QString Notice;
};

// The folders a program home holds.
const QStringList &ProgramFolders();

// The home of the program file `programFile`. `userHome` stands in for the user's data folder
// and `documentsHome` for the documents folder's OQCards (tests); empty means the standard ones.
ProgramHome FindProgramHome(const QString &programFile, const QString &userHome = QString(),
                            const QString &documentsHome = QString());

// Lays out a user home: its folders, and on the first start the installed samples, templates (in
// the desktop's language when the installation has them in it) and images. A file or link already there is never replaced nor has its mode changed, a folder that
// leads out of the home (a link to elsewhere) is not seeded, and once seeded nothing is copied
// again, so what the user deletes stays deleted. A fresh home's preferences name its Work and
// Cards folders. A portable home is left as it is.
Result LayOutProgramHome(const ProgramHome &home);

} // namespace oq
