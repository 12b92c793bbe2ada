#pragma once
// An address book and a group of cards in memory, for the sync rules' tests: the cards' content
// is the name they show, and the server can be told to go away from its n-th request on.

#include "sync/SyncRules.h"

#include <QCryptographicHash>
#include <QMap>
#include <QRegularExpression>

namespace oq::test {

inline QString FieldOf(const QByteArray &vcard, const char *name)
{
    const QRegularExpression re(QStringLiteral("^%1:(.*)$").arg(QLatin1String(name)),
                                QRegularExpression::MultilineOption);
    return re.match(QString::fromUtf8(vcard)).captured(1).trimmed();
}

inline QByteArray VCard(const QString &uid, const QString &fn)
{
    return ("BEGIN:VCARD\nVERSION:4.0\nUID:" + uid + "\nFN:" + fn + "\nEND:VCARD\n").toUtf8();
}

// A server that can be told to fail from its n-th request on, as one that went away mid-sync.
class MemoryBook : public AddressBook {
public:
    struct Item {
        QByteArray ETag;
        QByteArray VCard;
    };
    QMap<QString, Item> Items;
    int FailFrom = -1; // requests before the failure; -1: never
    int Requests = 0;
    int Tag = 0;

    bool Down() { return FailFrom >= 0 && Requests++ >= FailFrom; }
    void Set(const QString &href, const QByteArray &vcard)
    {
        Items[href] = {"\"" + QByteArray::number(++Tag) + "\"", vcard};
    }
    QStringList Names() const
    {
        QStringList names;
        for (const Item &item : Items)
            names << FieldOf(item.VCard, "FN");
        names.sort();
        return names;
    }
    std::optional<std::vector<RemoteEntry>> List(QString *error) override
    {
        if (Down()) {
            *error = "down";
            return std::nullopt;
        }
        std::vector<RemoteEntry> out;
        for (auto it = Items.cbegin(); it != Items.cend(); ++it)
            out.push_back({it.key(), it->ETag});
        return out;
    }
    std::optional<RemoteContact> Get(const QString &href, QString *error) override
    {
        if (Down() || !Items.contains(href)) {
            *error = "down";
            return std::nullopt;
        }
        return RemoteContact{href, Items[href].ETag, Items[href].VCard};
    }
    DavOutcome Put(const QString &href, const QByteArray &vcard, const QByteArray &ifMatch) override
    {
        if (Down())
            return {DavOutcome::Kind::Failed, {}, "down"};
        if (ifMatch.isEmpty() ? Items.contains(href) : (!Items.contains(href) || Items[href].ETag != ifMatch))
            return {DavOutcome::Kind::Changed, {}, {}};
        Set(href, vcard);
        return {DavOutcome::Kind::Done, Items[href].ETag, {}};
    }
    DavOutcome Remove(const QString &href, const QByteArray &ifMatch) override
    {
        if (Down())
            return {DavOutcome::Kind::Failed, {}, "down"};
        if (!Items.contains(href))
            return {DavOutcome::Kind::Gone, {}, {}};
        if (!ifMatch.isEmpty() && Items[href].ETag != ifMatch)
            return {DavOutcome::Kind::Changed, {}, {}};
        Items.remove(href);
        return {};
    }
    QString HrefFor(const QString &uid) const override { return "/book/" + uid + ".vcf"; }
};

// A group of cards whose content is the name they show; a card made from a contact is named
// after it, and making the same contact again finds the same card.
class MemoryCards : public LocalCards {
public:
    QMap<QString, QString> Files; // card file → what it shows
    QStringList Group;            // the cards filed in the group

    static QByteArray HashOf(const QString &content)
    {
        return QCryptographicHash::hash(content.toUtf8(), QCryptographicHash::Sha256).toHex();
    }
    void Add(const QString &content)
    {
        const QString card = content + ".oqc";
        Files[card] = content;
        Group << card;
    }
    QStringList Names() const
    {
        QStringList names;
        for (const QString &card : Group)
            names << Files[card];
        names.sort();
        return names;
    }
    std::optional<std::vector<LocalCard>> Cards(QString *) override
    {
        std::vector<LocalCard> out;
        for (const QString &card : Group)
            out.push_back({card, HashOf(Files[card])});
        return out;
    }
    std::optional<QByteArray> ContactOf(const QString &card, const QString &uid, QString *) override
    {
        return VCard(uid, Files[card]);
    }
    std::optional<Made> AddCard(const QByteArray &vcard, bool conflictCopy, QString *) override
    {
        QString content = FieldOf(vcard, "FN");
        if (conflictCopy)
            content += " (address book)";
        const QString card = content + ".oqc";
        Files[card] = content;
        if (!Group.contains(card))
            Group << card;
        return Made{card, HashOf(content)};
    }
    std::optional<QByteArray> UpdateCard(const QString &card, const QByteArray &vcard, QString *) override
    {
        Files[card] = FieldOf(vcard, "FN");
        return HashOf(Files[card]);
    }
    bool DropCard(const QString &card, QString *) override
    {
        Group.removeAll(card);
        return true;
    }
};

} // namespace oq::test
