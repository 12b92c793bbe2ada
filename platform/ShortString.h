#pragma once
// Short strings: Windows-1252 byte strings of at most 255 bytes. Card files and the registry
// values hold them as they are; text crosses to QString only at the UI, through ToQString /
// FromQString. The filer store and the preferences file hold UTF-8 text instead (IniFile.h).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace oq {

constexpr int ShortStringMax = 255;

// Cuts a byte string to the 255 bytes a short string can hold.
QByteArray CutShort(const QByteArray &text);

// Windows-1252 bytes to QString. The five bytes the code page leaves undefined map to the
// C1 control characters of the same value, as Windows does.
QString ToQString(const QByteArray &bytes);
// The same characters as UTF-8 bytes, converted directly (one allocation, none of QString).
QByteArray Cp1252ToUtf8(QByteArrayView bytes);
void AppendCp1252AsUtf8(QByteArray &out, QByteArrayView bytes);
// The index of the first byte of 0x80 and above at or after from, or bytes.size() when there is
// none (the rest is ASCII). Looks at eight bytes at a time: most texts are nearly all ASCII.
qsizetype FindHighByte(QByteArrayView bytes, qsizetype from = 0);

// How many bytes the UTF-8 of those bytes takes (their own count exactly when all are ASCII), and
// the append for a length already known.
qsizetype Cp1252Utf8Length(QByteArrayView bytes);
void AppendCp1252AsUtf8(QByteArray &out, QByteArrayView bytes, qsizetype length);

// QString to Windows-1252 bytes; a character the code page cannot hold becomes '?'.
QByteArray FromQString(const QString &text);

// The characters of text that Windows-1252 cannot hold, each once, in order of appearance; empty
// when the whole text fits a card. The dialogs that take card texts refuse such characters rather
// than store "?" in their place.
QString Unrepresentable(const QString &text);

// FromQString, cut to a short string.
inline QByteArray ShortFromQString(const QString &text)
{
    return CutShort(FromQString(text));
}

} // namespace oq
