#pragma once
// Reading a card file as the program does, for every face that reads one on a user's behalf (the
// window's exports and sheets, Make Cards, oqctool): the program's read context, the budgets of a
// file read from outside, and one message per file that did not read.

#include "card/CardFile.h"

#include <QByteArray>
#include <QString>

namespace oq {

// How a card file is read.
enum class TextSizing {
    AsStored, // text objects keep the sizes the file stores (no font is touched)
    Measured, // auto-sized text objects take the size of their caption, as the program loads them
};

// The context the program reads cards with: the placeholder picture, the default font and, for
// Measured, the program's caption measure (which needs a QGuiApplication with the font
// substitutes installed).
CardReadContext ProgramReadContext(TextSizing sizing, const FontSpec &defaultFont = FontSpec{});

struct CardFileRead {
    bool Ok = false;
    bool Opened = false; // false: the file could not be read at all
    // On failure, a message of its own: the reader's text (the program's), or "cannot open PATH:
    // why" for a file that could not be read. Lines that report a file use "PATH: " + Reason().
    QString Error;
    QString OpenProblem; // why the file could not be read, "No such file or directory"
    QByteArray Bytes;    // the file as it was read (up to its last record, unless read whole)
    CardReadResult Read;

    // The reason after "PATH: " in a line per file: the reader's text, or "cannot open (why)".
    QString Reason() const { return Opened ? Error : QStringLiteral("cannot open (%1)").arg(OpenProblem); }
};

// What a command may spend on one card: the file's size, checked before it is read, and the
// pixels of its pictures.
struct CardReadBudget {
    qint64 FileBytes = MaxCardFileBytes;
    std::int64_t PicturePixels = MaxCardPicturePixels;
    // Read only as far as the card's records go (the bytes after them are never looked at), in
    // steps from the first megabyte; otherwise the whole file, for writing it back.
    bool UpToTheLastRecord = true;
};

// The thumbnailer's budget, far below what a card may be.
inline constexpr CardReadBudget ThumbnailBudget{ThumbnailFileBytes, ThumbnailPicturePixels};

// Checks the signature and the size, then reads the file whole and the card from it. Memory that
// cannot be had is an error of the file like any other.
CardFileRead ReadCardFile(const QString &path, TextSizing sizing, const CardReadBudget &budget = {},
                          const FontSpec &defaultFont = FontSpec{});

} // namespace oq
