#pragma once
#include <QString>

namespace oq {
// The name of a new card: the work folder, "/NewCard", the smallest n >= 1 for which no such
// file exists, ".oqc". The folder's text is used as it stands.
QString NewCardName(const QString &workDir);
} // namespace oq
