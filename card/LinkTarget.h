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

// The preface a link type puts before the address: "http://", "mailto:" or nothing.
QByteArray LinkPreface(std::int32_t linkType);
// The address an object's link text shows in the address field: the text after the preface's
// length (the preface is skipped, not checked), at most 255 characters; empty without a link.
QString LinkAddress(const CardObject &object);

// The link row of both object dialogs: the type list (its index is the link type, -1 for a type
// the list does not know), the read-only preface and the address typed.
struct LinkFields {
    int Type = LinkNone;
    QString Preface;
    QString Address;

    // The link text the object takes: the preface and the address together.
    QByteArray Hint() const;
    // The row as it shows an object's link.
    static LinkFields Of(const CardObject &object);
    bool operator==(const LinkFields &) const = default;
};

// Which font a text object takes when its link comes or goes.
enum class LinkFont { Keep, Text, Link };

// What the row shows after a step of the user's, and what follows for the object.
struct LinkStep {
    LinkFields Fields;
    LinkFont Font = LinkFont::Keep;
    bool FocusAddress = false; // the address is selected for typing
};

// A type chosen in the list: no link empties the row; a link shows its preface and keeps the
// address. Only a change between no link and a link switches the font.
LinkStep ChooseLinkType(const LinkFields &now, int chosen, bool hadLink);
// The address edited: emptied, the object has no link (and the text font); typed into an object
// without a link, it becomes a web link (and takes the link font).
LinkStep EditLinkAddress(const LinkFields &now);

} // namespace oq
