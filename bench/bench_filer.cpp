// The filer store at its full size: 20 groups and 500 card references, "Group 1" holding 100 of
// them (half of those in a second group too). Each operation is measured whole: the read of the
// file, the work and, when something changed, the atomic write. The parse is set against merely
// splitting the same file into lines.

#include "card/CardFile.h"
#include "filer/FilerCore.h"
#include "filer/FilerStore.h"
#include "LineSplit.h"
#include "platform/MessageBox.h"

#include <QFileInfo>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

using namespace oq;

constexpr int Groups = MaxGroups;
constexpr int References = MaxCards;

QByteArray GroupName(int g)
{
    return "Group " + QByteArray::number(g + 1);
}

QByteArray CardPath(int i)
{
    return "/home/user/OQCards/Cards/Card" + QByteArray::number(i) + ".oqc";
}

// The store as the program's operations write it.
QByteArray StoreBytes()
{
    QTemporaryDir dir;
    FilerStore store(dir.path());
    (void)store.Open(); // a new folder: an empty store
    QList<QByteArray> names;
    for (int g = 0; g < Groups; ++g)
        names.append(GroupName(g));
    store.WriteGroupNames(names);
    for (int i = 0; i < References; ++i) {
        const QByteArray n = QByteArray::number(i);
        const int k = store.AppendCardReference(
            {"Firstname" + n, "Lastname" + n, "Affiliation of card " + n}, CardPath(i));
        store.SetNotes(k, "Met at the fair, call back in spring about order " + n);
        QByteArray list;
        if (i % 5 == 0)
            list = i % 10 == 0 ? GroupName(0) : GroupName(0) + ',' + GroupName(1 + i % 19);
        else
            list = GroupName(1 + i % 19) + ',' + GroupName(1 + (i + 7) % 19);
        store.SetGroupList(k, list);
    }
    return store.Ini().Serialize();
}

class StoreFolder {
public:
    StoreFolder() : m_bytes(StoreBytes()) { Reset(); }
    bool Reset() const
    {
        QFile f(FilerStore::StorePath(Path()));
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(m_bytes) == m_bytes.size();
    }
    QString Path() const { return m_dir.path() + QLatin1Char('/'); }
    const QByteArray &Bytes() const { return m_bytes; }

private:
    QTemporaryDir m_dir;
    QByteArray m_bytes;
};

// Opening and closing the store inside a benchmark: a failure ends it with the reason.
bool Opened(benchmark::State &state, FilerStore &store)
{
    if (store.Open().ok)
        return true;
    state.SkipWithError("cannot read the store");
    return false;
}

bool Closed(benchmark::State &state, FilerStore &store)
{
    if (store.Close().ok)
        return true;
    state.SkipWithError("cannot write the store");
    return false;
}

// Opening the store and reading every reference's six keys, as filling "All" does.
void BM_OpenAndReadEveryReference(benchmark::State &state)
{
    StoreFolder folder;
    for (auto _ : state) {
        FilerStore store(folder.Path());
        if (!Opened(state, store))
            return;
        qsizetype total = 0;
        const int n = std::min(store.CardTotal(), MaxCards);
        for (int i = 0; i < n; ++i) {
            const CardReference ref = store.Reference(i);
            total += ref.LName.size() + ref.FName.size() + ref.Affil.size() + ref.Notes.size()
                     + ref.Files.size() + ref.Group.size();
        }
        benchmark::DoNotOptimize(total);
        if (!Closed(state, store))
            return;
    }
}
BENCHMARK(BM_OpenAndReadEveryReference)->Unit(benchmark::kMillisecond);

// The same with the notes of one reference written back, so the atomic write is in it.
void BM_OpenReadEveryReferenceAndSave(benchmark::State &state)
{
    StoreFolder folder;
    int edit = 0;
    for (auto _ : state) {
        FilerStore store(folder.Path());
        if (!Opened(state, store))
            return;
        qsizetype total = 0;
        for (int i = 0; i < store.CardTotal(); ++i)
            total += store.Reference(i).Files.size();
        benchmark::DoNotOptimize(total);
        store.SetNotes(250, "edited " + QByteArray::number(++edit));
        if (!Closed(state, store))
            return;
    }
}
BENCHMARK(BM_OpenReadEveryReferenceAndSave)->Unit(benchmark::kMillisecond);

// FindCardIndex for every path in one open store: each scan runs over all 500 references.
void BM_FindCardIndexForEveryPath(benchmark::State &state)
{
    StoreFolder folder;
    std::vector<QByteArray> paths;
    for (int i = 0; i < References; ++i)
        paths.push_back(CardPath(i));
    for (auto _ : state) {
        FilerStore store(folder.Path());
        if (!Opened(state, store))
            return;
        int sum = 0;
        for (const QByteArray &path : paths)
            sum += store.FindCardIndex(path);
        if (sum != References * (References - 1) / 2) {
            state.SkipWithError("FindCardIndex found the wrong references");
            return;
        }
        (void)store.Close(); // nothing changed: nothing is written
    }
}
BENCHMARK(BM_FindCardIndexForEveryPath)->Unit(benchmark::kMillisecond);

// Removing "Group 1" (100 references: 50 deleted, 50 rewritten) and writing the store.
void BM_RemoveGroupFromCards(benchmark::State &state)
{
    StoreFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        if (!folder.Reset()) {
            state.SkipWithError("cannot write the store");
            return;
        }
        state.ResumeTiming();
        FilerStore store(folder.Path());
        if (!Opened(state, store))
            return;
        store.RemoveGroupFromCards(GroupName(0));
        if (store.CardTotal() != References - 50) {
            state.SkipWithError("the group was not removed");
            return;
        }
        if (!Closed(state, store))
            return;
    }
}
BENCHMARK(BM_RemoveGroupFromCards)->Unit(benchmark::kMillisecond);

// The floor: the same bytes cut into lines, and the store's own parse of them.
void BM_SplitIntoLines(benchmark::State &state)
{
    const QByteArray bytes = StoreBytes();
    std::vector<QByteArrayView> lines;
    for (auto _ : state) {
        oq::bench::SplitLines(bytes, lines);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_SplitIntoLines)->Unit(benchmark::kMicrosecond);

void BM_ParseStore(benchmark::State &state)
{
    const QByteArray bytes = StoreBytes();
    for (auto _ : state) {
        IniFile ini(QStringLiteral("OQCFiler.ini"));
        ini.Parse(bytes);
        benchmark::DoNotOptimize(ini.ReadInteger("Cards", "Total", 0));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ParseStore)->Unit(benchmark::kMicrosecond);

} // namespace

// ---- The filer grid ------------------------------------------------------------------------

// A group of MaxCards references to card files that exist (each a small card of its own), in a
// scrambled order of last names so that the sort has work to do.
class FullGroup {
public:
    FullGroup()
    {
        CardModel card;
        card.Measure = Measure;
        card.CreateLabel(10, 10, PanelId::Card, "Ann Lindqvist", FontSpec{});
        card.CreateLabel(10, 40, PanelId::Card, "Senior Engineer, Acme Widgets", FontSpec{});
        card.CreateLabel(10, 70, PanelId::Card, "http://www.example.org", FontSpec{});
        FilerStore store(Program());
        (void)store.Open();
        store.WriteGroupNames({"Group 1", "Group 2"});
        for (int i = 0; i < References; ++i) {
            const int scrambled = (i * 7919) % References;
            const CardNames names{"First" + QByteArray::number(i % 37), "Lastname" + QByteArray::number(scrambled),
                                  "Affiliation " + QByteArray::number(i % 11)};
            const QString path = m_dir.path() + QStringLiteral("/card%1.oqc").arg(i);
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(WriteCard(card, names, 0)) < 0)
                throw std::runtime_error("cannot write a card");
            const int k = store.AppendCardReference(names, PathToStore(path));
            store.SetNotes(k, "Met at the fair, call back in spring about order " + QByteArray::number(i));
            store.SetGroupList(k, "Group 1");
        }
        if (!store.Close().ok)
            throw std::runtime_error("cannot write the store");
    }
    QString Program() const { return m_dir.path() + QLatin1Char('/'); }

    // The core as the window sets it up, its card panel a card read into memory.
    void Connect(FilerCore &core, CardReadResult &shown, QString &shownFile) const
    {
        core.ProgramPath = Program();
        FilerAsk &a = core.Ask;
        a.Message = [](int, const QString &, const QString &) { return mrNo; };
        a.ErrorBox = [](const QByteArray &) {};
        a.StoreError = [](const QString &) {};
        a.BrowseCard = [](const QString &) { return QString(); };
        a.ChooseCardToAdd = [] { return QString(); };
        a.ClearCard = [&] { shownFile.clear(); };
        a.LoadCard = [&](const QString &path) {
            CardReadContext context;
            context.Measure = Measure;
            CardFileLoad load = LoadCardFile(path, context);
            if (load.Outcome != CardFileOutcome::Loaded)
                return false;
            shown = std::move(load.Read);
            shownFile = path;
            return true;
        };
        a.CardFile = [&] { return shownFile; };
        a.CardNamesNow = [&] { return shown.Names; };
        a.FileExists = [](const QString &path) { return QFileInfo::exists(path); };
        a.SelectedGroup = [] { return FilerGroupChoice{"Group 1", 1}; };
        a.GroupNames = [] { return QList<QByteArray>{"Group 1", "Group 2"}; };
        a.ShowNotes = [](const QString &) {};
        a.RowsShown = [] {};
    }

private:
    static void Measure(const QByteArray &caption, const FontSpec &, std::int32_t &w, std::int32_t &h)
    {
        w = std::int32_t(caption.size() * 7);
        h = 16;
    }
    QTemporaryDir m_dir;
};

// Choosing a group of 500 references: the store read, 500 existence checks, the rows filled and
// sorted by last name, and the selected card read.
void BM_OpenFullGroup(benchmark::State &state)
{
    FullGroup group;
    CardReadResult shown;
    QString shownFile;
    for (auto _ : state) {
        FilerCore core;
        group.Connect(core, shown, shownFile);
        shownFile.clear();
        core.GroupClick();
        benchmark::DoNotOptimize(core.Rows().data());
        if (core.Rows().size() != size_t(References) || shownFile.isEmpty())
            state.SkipWithError("the group did not fill");
    }
}
BENCHMARK(BM_OpenFullGroup)->Unit(benchmark::kMillisecond);

// SortFiler over 500 rows (keys, heapsort, permutation; the card is current, so nothing loads),
// alternating columns so that every sort is ascending.
void BM_SortFiler500(benchmark::State &state)
{
    FullGroup group;
    CardReadResult shown;
    QString shownFile;
    FilerCore core;
    group.Connect(core, shown, shownFile);
    core.GroupClick();
    int column = 1;
    for (auto _ : state) {
        core.SortFiler(column);
        column = column == 1 ? 2 : 1;
        benchmark::DoNotOptimize(core.Rows().data());
    }
}
BENCHMARK(BM_SortFiler500)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
