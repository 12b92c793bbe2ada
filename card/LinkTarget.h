#pragma once
// What a card's link hands to the desktop. A card may come from anyone, so its links are the
// most hostile text the program passes on: only a web address and a mail address with the
// harmless header fields leave the program.

#include "card/CardModel.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace oq {

// An object's link text as the link it names: the text stored, except that an address typed
// with its scheme behind the preface by older versions ("http://https://...") is that address.
// A web link keeps its scheme: "http://..." or "https://...".
QByteArray LinkTextOf(const CardObject &object);
// An object's link as a QR code holds it: the whole link text, preface included; empty without one.
QString LinkText(const CardObject &object);

// The address a double click on this object opens in Filer mode: a web link that starts with
// "http://" or "https://", or an e-mail link that starts with "mailto:" (cut to a card's 255
// characters); nothing for any other link.
std::optional<QString> LinkToOpen(const CardObject &object);

// The address or file a document names, as the desktop is asked to open it: text with a scheme
// ("http://", "mailto:") is an address, anything else a local file. A mail address keeps only
// its recipients and the fields subject, body, cc and bcc: a mail program may act on others
// ("attach=/etc/passwd" attaches that file).
QUrl DocumentUrl(const QString &document);

// The link text of a web address from elsewhere (a contact's URL): its own "http://" or
// "https://" (the scheme in lower case), "http://" before an address without one.
QByteArray WebLinkText(const QString &address);

// A web address without its "http://" or "https://" (in any case), as people compare addresses.
QString WithoutWebScheme(const QString &address);

// The preface a link type puts before the address: "http://", "mailto:" or nothing.
QByteArray LinkPreface(std::int32_t linkType);
// The preface an object's link shows: its type's, or "https://" for a web link that has it.
QByteArray LinkPrefaceOf(const CardObject &object);
// The address an object's link text shows in the address field: the text after the preface's
// length (the preface is skipped, not checked), at most 255 characters; empty without a link.
QString LinkAddress(const CardObject &object);

// The link row of both object dialogs: the type list (its index is the link type, -1 for a type
// the list does not know), the read-only preface and the address typed.
struct LinkFields {
    int Type = LinkNone;
    QString Preface;
    QString Address;

    // The link text the object takes: the preface and the address together, or the address
    // alone when it begins with its type's scheme ("https://...", "mailto:..."), the scheme in
    // lower case: a typed whole address is never behind a second preface.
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
// without a link, it becomes a web link (and takes the link font). An address that begins with
// its type's scheme and goes on shows that scheme as the preface and the rest as the address.
LinkStep EditLinkAddress(const LinkFields &now);

} // namespace oq
