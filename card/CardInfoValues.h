#pragma once
// What the filing information shows and returns: the card's names and its write-reservation
// password, each a short string of the card's code page.

#include <QByteArray>

namespace oq {

struct CardInfoValues {
    QByteArray FName;
    QByteArray LName;
    QByteArray Affil;
    QByteArray Password;

    bool operator==(const CardInfoValues &) const = default;
};

} // namespace oq
