#pragma once
// The filer core with scripted answers: a store in a temporary program folder, card files that
// exist only in the script (as cards with filing names, or as files that are no card), and every
// question recorded. A question without a scripted answer fails the test at once instead of
// looping.

#include "filer/FilerCore.h"
#include "filer/FilerStore.h"
#include "platform/MessageBox.h"

#include <QTemporaryDir>

#include <deque>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

namespace oq::test {

struct Asked {
    int Number;
    QString Argument;
    QString Detail = {}; // not compared: the tests that look at it read it
    bool operator==(const Asked &other) const { return Number == other.Number && Argument == other.Argument; }
};

struct StoredRef {
    const char *Last, *First, *Affil, *Notes, *File, *Groups;
};

class FilerScript {
public:
    explicit FilerScript(const QList<QByteArray> &groups = {"Work", "Friends", "Family"}) : Groups(groups)
    {
        Core.ProgramPath = Dir.path() + QLatin1Char('/');
        FilerAsk &a = Core.Ask;
        a.Message = [this](int number, const QString &argument, const QString &detail) {
            Messages.push_back({number, argument, detail});
            if (number == 14)
                return mrOk;
            if (Answers.empty())
                throw std::runtime_error("message " + std::to_string(number) + " asked without an answer");
            const int answer = Answers.front();
            Answers.pop_front();
            return answer;
        };
        a.Offer = [this](const QString &question, const QString &detail) {
            Offers.push_back(question + QLatin1Char('|') + detail);
            if (OfferAnswers.empty())
                throw std::runtime_error("offer made without an answer");
            const bool answer = OfferAnswers.front();
            OfferAnswers.pop_front();
            return answer;
        };
        a.ErrorBox = [this](const QByteArray &text) { Errors.push_back(text); };
        a.StoreError = [this](const QString &text) { StoreErrors.push_back(text); };
        a.BrowseCard = [this](const QString &missing) {
            BrowsedFor.push_back(missing);
            if (Browse.empty())
                throw std::runtime_error("browsed without an answer");
            const QString answer = Browse.front();
            Browse.pop_front();
            return answer;
        };
        a.ChooseCardToAdd = [this] {
            ++AddDialogs;
            if (AddChoice.empty())
                return QStringList();
            // Several files chosen at once are one answer, its names apart by line breaks.
            const QString answer = AddChoice.front();
            AddChoice.pop_front();
            return answer.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        };
        a.ClearCard = [this] {
            CardFile.clear();
            Names = {};
        };
        a.LoadCard = [this](const QString &path) {
            Loads.push_back(path);
            const auto card = Cards.find(path);
            if (card == Cards.end())
                return false;
            CardFile = path;
            Names = card->second;
            return true;
        };
        a.CardFile = [this] { return CardFile; };
        a.CardNamesNow = [this] { return Names; };
        a.FileExists = [this](const QString &path) { return Cards.count(path) > 0 || NotCards.count(path) > 0; };
        a.ShowNotes = [this](const QString &notes) { Memo = notes; };
        a.Notice = [this](const QString &text, const QString &detail) {
            Notices.push_back(text + QLatin1Char('|') + detail);
        };
    }

    // A store with these groups and references; each reference's file is a card with its names
    // unless listed in missing or broken.
    void Store(const std::vector<StoredRef> &refs)
    {
        const Result r = UseStore(Core.ProgramPath, [&](FilerStore &store) {
            store.WriteGroupNames(Groups);
            for (const StoredRef &ref : refs) {
                const int k = store.AppendCardReference({ref.First, ref.Last, ref.Affil}, ref.File);
                store.SetNotes(k, ref.Notes);
                store.SetGroupList(k, ref.Groups);
                Cards[QString::fromUtf8(ref.File)] = CardNames{ref.First, ref.Last, ref.Affil};
            }
        });
        if (!r.ok)
            throw std::runtime_error(r.error.toStdString());
    }
    void Missing(const char *file) { Cards.erase(QString::fromUtf8(file)); }
    void Broken(const char *file)
    {
        Missing(file);
        NotCards.insert(QString::fromUtf8(file));
    }

    // Chooses a group as a click in the group list would: "All" is entry 0, then Groups. The
    // core reads the groups from the store first.
    void Choose(const QByteArray &name)
    {
        Core.Groups.SetNames(Groups);
        Changes = Core.ChooseGroup(name == "All" ? 0 : int(Groups.indexOf(name)) + 1);
    }

    std::vector<CardReference> References() const
    {
        std::vector<CardReference> refs;
        (void)UseStore(Core.ProgramPath, [&](FilerStore &store) {
            for (int i = 0; i < store.CardTotal(); ++i)
                refs.push_back(store.Reference(i));
        });
        return refs;
    }
    QList<QByteArray> Column(int c) const
    {
        QList<QByteArray> cells;
        for (const FilerRow &row : Core.Rows())
            cells.append(row.Cells[size_t(c)].toUtf8());
        return cells;
    }
    std::vector<int> Numbers() const
    {
        std::vector<int> n;
        for (const Asked &m : Messages)
            n.push_back(m.Number);
        return n;
    }

    QTemporaryDir Dir;
    FilerCore Core;
    QList<QByteArray> Groups;
    FilerChanges Changes; // what the last Choose reported
    std::map<QString, CardNames> Cards;
    std::set<QString> NotCards;
    QString CardFile;
    CardNames Names;
    QString Memo;
    std::deque<int> Answers;
    std::deque<bool> OfferAnswers;
    std::vector<QString> Offers;
    std::vector<QString> Notices;
    std::deque<QString> Browse;
    std::deque<QString> AddChoice;
    std::vector<Asked> Messages;
    std::vector<QByteArray> Errors;
    std::vector<QString> StoreErrors;
    std::vector<QString> BrowsedFor;
    std::vector<QString> Loads;
    int AddDialogs = 0;
};

} // namespace oq::test
