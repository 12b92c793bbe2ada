#pragma once
// The command line as the system gives it: bytes. Qt opens files by names it encodes as UTF-8,
// so a name holding bytes that are not UTF-8 (an old Latin-1 "café" is "caf\xe9") would reach
// no file at all. Such an argument is given to the commands as a stand-in that Qt can open, in
// a private folder made for this run:
//   - an existing folder: a symbolic link to it;
//   - an existing file: a symbolic link named as the file (its other bytes shown as U+FFFD, so
//     the extension stays) to the file held open, which reads it and never writes beside it;
//   - a file not there yet in an existing folder (an output): a name of UTF-8 in a link to that
//     folder, which the file made there takes at the end of a command that succeeded.
// What the tool prints names the stand-ins by their real bytes again.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace oq::cli {

// The arguments argv[1] on, each a stand-in where its name is not UTF-8 and one can be made.
QStringList DecodeArguments(int argc, char **argv);
// Whether any argument was not UTF-8.
bool AnyArgumentNotUtf8();
// Puts the outputs made under stand-in names at their own names when the command succeeded
// (else removes them), and removes the stand-ins.
void FinishArguments(bool succeeded);
// The text with every stand-in's name replaced by the bytes it stands for.
QByteArray ShowingRealNames(const QByteArray &text);

} // namespace oq::cli
