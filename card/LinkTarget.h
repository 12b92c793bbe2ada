#pragma once
// What a card's link hands to the desktop. A card may come from anyone, so its links are the
// most hostile text the program passes on: only a web address and a mail address with the
// harmless header fields leave the program.

#include "card/CardModel.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace oq {

// The address a double click on this object opens in Filer mode: a web link that starts with
// "http://", or an e-mail link that starts with "mailto:" (cut to a card's 255 characters);
// nothing for any other link.
std::optional<QString> LinkToOpen(const CardObject &object);

// The address or file a document names, as the desktop is asked to open it: text with a scheme
// ("http://", "mailto:") is an address, anything else a local file. A mail address keeps only
// its recipients and the fields subject, body, cc and bcc: a mail program may act on others
// ("attach=/etc/passwd" attaches that file).
QUrl DocumentUrl(const QString &document);

} // namespace oq
