#pragma once
// Cards made from contacts: a card made from a template for one contact (placeholders in the
// captions filled in). The contact a card stands for is read in CardAsContact.h.

#include "card/CardFile.h"
#include "contacts/Contact.h"

#include <QDir>
#include <QHash>
#include <QSet>

namespace oq {

// The placeholders a caption may hold, in the order the help lists them.
QStringList ContactPlaceholders();
// The caption with every placeholder replaced by the contact's field (empty when the contact
// has none); text that is no placeholder stays as it is.
QString FillPlaceholders(const QString &caption, const Contact &contact);

// The text with every letter a card (Windows-1252) cannot hold replaced by the nearest one it can:
// the letter without its accents ("Ł" "ą" "ễ" give "L" "a" "e"), the usual spelling of letters
// that have no accent to drop ("ı" "đ" "ħ" give "i" "d" "h"), compatibility forms spelled out
// ("ﬁ" gives "fi"). Letters a card holds stay as they are ("é" "ø" "ß"); what has no nearest
// letter (Cyrillic, Chinese, emoji) stays too, for the caller to refuse.
QString NearestCardLetters(const QString &text);

struct ContactCard {
    bool Ok = false;
    CardModel Card;
    CardNames Names;
    // Why the card could not be made (characters a card cannot hold), one line per field.
    QStringList Problems;
    // What the card shows differently from the contact: letters replaced by the nearest a card
    // holds, a text made smaller to fit or too long even at the smallest size.
    QStringList Notes;
};

// Text made smaller to fit the card goes down to this many pixels, and to no less than half the
// size the template gives it.
inline constexpr int MinFittedTextPixels = 8;

// The template card with the contact filled in: every text object's caption (cut to 255 bytes),
// an object whose caption is exactly "{EMAIL}" or "{URL}" linked to that address, the filing
// names from N and ORG (the family name taken from FN when N is missing). An object whose
// placeholders all stay empty is left off the card (no "Mobile:" standing alone), and so is an
// image object still showing the picture placeholder, which asks for a picture and is no part of
// a finished card. Auto-sized objects are sized again with the card's Measure; one that would run
// past the card's right edge is made smaller until it fits (see MinFittedTextPixels). Letters
// Windows-1252 cannot hold become the nearest it can (NearestCardLetters, said in Notes); what has
// no nearest letter refuses the card with the fields and characters named.
ContactCard MakeContactCard(const CardModel &templateCard, const Contact &contact);

// Card file names are at most this many bytes of UTF-8, with " (n)" and ".oqc": far from the 255 a
// file system allows, so that the temporary file of a save (a longer name) fits too.
inline constexpr int MaxCardFileNameBytes = 200;

// The first part of the file name of the contact's card: "Family Given" (or the FN, the
// organisation, "Contact"), characters a file name should not hold replaced by "_", cut at a
// character so that it leaves room for " (n)" and ".oqc" in MaxCardFileNameBytes.
QString ContactCardStem(const Contact &contact);

// The names a merge tries for its cards: "Stem.oqc", then "Stem (2).oqc", "Stem (3).oqc" ...,
// each handed out once (names compared ignoring case), a stem's numbers going on from where they
// stopped, so that making n cards of one name costs n tries, not n^2.
class ContactFileNames {
public:
    explicit ContactFileNames(const QDir &folder) : m_folder(folder) {}
    // The next name for the stem that this set has not handed out, as a path in the folder.
    QString Next(const QString &stem);
    // Marks a file name (or a path's file name) as handed out.
    void Take(const QString &fileName);

private:
    QDir m_folder;
    QSet<QString> m_taken;      // folded file names
    QHash<QString, int> m_next; // folded stem -> the number to try next
};

// A file name for the contact's card in `folder`: the first name of ContactFileNames that is
// neither a file there nor one of the names (or paths) in `taken`.
QString ContactCardFileName(const QDir &folder, const Contact &contact, const QStringList &taken = {});

} // namespace oq
