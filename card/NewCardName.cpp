/*
 * Probes the disk for NewCard1, NewCard2 and so on and returns the first free name, creating
 * nothing.
 */
#include "card/NewCardName.h"

#include <QFileInfo>

namespace oq {
QString NewCardName(const QString &workDir)
{
    for (int n = 1;; ++n) {
        const QString name = workDir + QStringLiteral("/NewCard") + QString::number(n) + QStringLiteral(".oqc");
        if (!QFileInfo::exists(name))
            return name;
    }
}
} // namespace oq
