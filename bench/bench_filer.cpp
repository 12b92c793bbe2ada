// The filer store at its full size: 20 groups and 500 card references, "Group 1" holding 100 of
// them (half of those in a second group too). Each operation is measured whole: the read of the
// file, the work and, when something changed, the atomic write. The parse is set against merely
// splitting the same file into lines.

#include "card/CardFile.h"
#include "filer/FilerCore.h"
#include "filer/FilerStore.h"
#include "LineSplit.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <unistd.h>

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
        const int k =
            store.AppendCardReference({"Firstname" + n, "Lastname" + n, "Affiliation of card " + n}, CardPath(i));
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
            total += ref.LName.size() + ref.FName.size() + ref.Affil.size() + ref.Notes.size() + ref.Files.size() +
                ref.Group.size();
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

// ---- Stores beyond the program's own size ----------------------------------------------------

// A store of n references as someone writes one by hand (or by a script): far beyond the 500 the
// program makes, every key in place, every fourth reference in "Group 1" alone, the others in
// two of twenty groups.
QByteArray HandMadeStore(int n)
{
    QByteArray text = "[Groups]\r\nTotal=" + QByteArray::number(Groups) + "\r\n";
    for (int g = 0; g < Groups; ++g)
        text += "Group" + QByteArray::number(g) + '=' + GroupName(g) + "\r\n";
    text += "[Cards]\r\nTotal=" + QByteArray::number(n) + "\r\n";
    for (int i = 0; i < n; ++i) {
        const QByteArray k = QByteArray::number(i);
        text += "LName" + k + "=Lastname" + k + "\r\nFName" + k + "=Firstname" + k + "\r\nAffil" + k +
            "=Affiliation of card " + k + "\r\nNotes" + k + "=Met at the fair, call back in spring about order " + k +
            "\r\nFiles" + k + '=' + CardPath(i) + "\r\nGroup" + k + '=' +
            (i % 4 == 0 ? GroupName(0) : GroupName(i % 19) + ',' + GroupName(1 + (i + 7) % 19)) + "\r\n";
    }
    return text;
}

// Opening a store of state.range(0) references and seeing every one of them: linear in the
// size of the file, whatever its size.
void BM_OpenStoreOfSize(benchmark::State &state)
{
    const int n = int(state.range(0));
    QTemporaryDir dir;
    const QString program = dir.path() + QLatin1Char('/');
    {
        QFile f(FilerStore::StorePath(program));
        const QByteArray bytes = HandMadeStore(n);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            state.SkipWithError("cannot write the store");
            return;
        }
    }
    for (auto _ : state) {
        FilerStore store(program);
        if (!store.OpenToRead().ok) {
            state.SkipWithError("cannot read the store");
            return;
        }
        qsizetype total = 0;
        const int held = store.CardTotal();
        for (int i = 0; i < held; ++i) {
            const CardReferenceView ref = store.ReferenceView(i);
            total += ref.LName.size() + ref.Files.size() + ref.Group.size();
        }
        benchmark::DoNotOptimize(total);
        if (held != n) {
            state.SkipWithError("the store did not read whole");
            return;
        }
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_OpenStoreOfSize)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

// The same store changed and written: one reference's path found, its notes set, the file
// written whole.
void BM_OpenChangeAndWriteStoreOfSize(benchmark::State &state)
{
    const int n = int(state.range(0));
    QTemporaryDir dir;
    const QString program = dir.path() + QLatin1Char('/');
    {
        QFile f(FilerStore::StorePath(program));
        const QByteArray bytes = HandMadeStore(n);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            state.SkipWithError("cannot write the store");
            return;
        }
    }
    int edit = 0;
    for (auto _ : state) {
        FilerStore store(program);
        if (!Opened(state, store))
            return;
        const int k = store.FindCardIndex(CardPath(n / 2));
        if (k != n / 2) {
            state.SkipWithError("FindCardIndex found the wrong reference");
            return;
        }
        store.SetNotes(k, "edited " + QByteArray::number(++edit));
        if (!Closed(state, store))
            return;
    }
    state.SetComplexityN(n);
}
// Removing "Group 1" from the same store: a quarter of the references deleted, the later ones
// moved down over them, the file written.
void BM_RemoveGroupFromStoreOfSize(benchmark::State &state)
{
    const int n = int(state.range(0));
    QTemporaryDir dir;
    const QString program = dir.path() + QLatin1Char('/');
    const QByteArray bytes = HandMadeStore(n);
    for (auto _ : state) {
        state.PauseTiming();
        QFile f(FilerStore::StorePath(program));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
            state.SkipWithError("cannot write the store");
            return;
        }
        f.close();
        state.ResumeTiming();
        FilerStore store(program);
        if (!Opened(state, store))
            return;
        store.RemoveGroupFromCards(GroupName(0));
        if (store.CardTotal() != n - (n + 3) / 4) {
            state.SkipWithError("the group was not removed");
            return;
        }
        if (!Closed(state, store))
            return;
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_RemoveGroupFromStoreOfSize)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK(BM_OpenChangeAndWriteStoreOfSize)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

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
        a.ChooseCardToAdd = [] { return QStringList(); };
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
        a.FileExists = [](const QString &path) { return CardFileExists(path); };
        core.Groups.SetNames({"Group 1", "Group 2"});
        core.Groups.Select(1);
        a.ShowNotes = [](const QString &) {};
        a.Notice = [](const QString &, const QString &) {};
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

// ---- The independently written store of 500 references --------------------------------------

namespace {

// A copy of the shared store in a program folder of its own, every card file it names made (as a
// small card) under the folder, in the same tree of folders: the paths of the copy are those of
// the original with the folder put in front.
class SharedStore {
public:
    SharedStore()
    {
        QFile in(QStringLiteral(OQ_SHARED_BENCH "/OQCFiler-500.ini"));
        if (!in.open(QIODevice::ReadOnly))
            return;
        const QByteArray original = in.readAll();
        IniFile ini(FilerStore::StorePath(Program()));
        ini.Parse(original);
        CardModel card;
        card.Measure = [](const QByteArray &c, const FontSpec &, std::int32_t &w, std::int32_t &h) {
            w = std::int32_t(c.size() * 7);
            h = 16;
        };
        card.CreateLabel(10, 10, PanelId::Card, "A card", FontSpec{});
        const QByteArray bytes = WriteCard(card, CardNames{"F", "L", "A"}, 0);
        const int total = ini.ReadInteger("Cards", "Total", 0);
        for (int i = 0; i < total; ++i) {
            const QByteArray key = "Files" + QByteArray::number(i);
            const QString path = m_dir.path() + QString::fromUtf8(ini.ReadString("Cards", key));
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                return;
            ini.WriteString("Cards", key, path.toUtf8());
            m_paths.push_back(path);
            m_encoded.push_back(QFile::encodeName(path));
        }
        // The copy keeps the original's encoding as long as the new paths fit it.
        m_ok = ini.Save().ok;
    }
    bool Ok(benchmark::State &state) const
    {
        if (!m_ok)
            state.SkipWithError("the shared store is not there (" OQ_SHARED_BENCH "/OQCFiler-500.ini)");
        return m_ok;
    }
    QString Program() const { return m_dir.path() + QLatin1Char('/'); }
    QString StoreFile() const { return FilerStore::StorePath(Program()); }
    const std::vector<QString> &Paths() const { return m_paths; }
    const std::vector<QByteArray> &Encoded() const { return m_encoded; }

private:
    QTemporaryDir m_dir;
    std::vector<QString> m_paths;
    std::vector<QByteArray> m_encoded;
    bool m_ok = false;
};

const SharedStore &Shared()
{
    static const SharedStore store;
    return store;
}

// The store opened as opening a group does (no lock: it only reads), every key of every
// reference read by read(store, i) - a copy (Reference) or a view (ReferenceView).
template<typename Read>
void OpenAndReadEveryKey(benchmark::State &state, Read read)
{
    const SharedStore &shared = Shared();
    if (!shared.Ok(state))
        return;
    for (auto _ : state) {
        FilerStore store(shared.Program());
        if (!store.OpenToRead().ok) {
            state.SkipWithError("cannot read the store");
            return;
        }
        qsizetype total = 0;
        const int n = std::min(store.CardTotal(), MaxCards);
        for (int i = 0; i < n; ++i) {
            const auto ref = read(store, i);
            total += ref.LName.size() + ref.FName.size() + ref.Affil.size() + ref.Notes.size() + ref.Files.size() +
                ref.Group.size();
        }
        benchmark::DoNotOptimize(total);
    }
}

void BM_SharedOpenAndReadEveryKey(benchmark::State &state)
{
    OpenAndReadEveryKey(state, [](const FilerStore &store, int i) { return store.Reference(i); });
}
BENCHMARK(BM_SharedOpenAndReadEveryKey)->Unit(benchmark::kMicrosecond);

// Through views of the open store, as opening a group reads it: no string per key.
void BM_SharedOpenAndViewEveryKey(benchmark::State &state)
{
    OpenAndReadEveryKey(state, [](const FilerStore &store, int i) { return store.ReferenceView(i); });
}
BENCHMARK(BM_SharedOpenAndViewEveryKey)->Unit(benchmark::kMicrosecond);

// The same under the store's lock, as a change does.
void BM_SharedOpenLockedAndReadEveryKey(benchmark::State &state)
{
    const SharedStore &shared = Shared();
    if (!shared.Ok(state))
        return;
    for (auto _ : state) {
        FilerStore store(shared.Program());
        if (!store.Open().ok) {
            state.SkipWithError("cannot read the store");
            return;
        }
        qsizetype total = 0;
        for (int i = 0; i < store.CardTotal(); ++i)
            total += store.Reference(i).Files.size();
        benchmark::DoNotOptimize(total);
        (void)store.Close();
    }
}
BENCHMARK(BM_SharedOpenLockedAndReadEveryKey)->Unit(benchmark::kMicrosecond);

// The floor: the file read with stdio and cut into key/value pairs, in plain C.
void BM_SharedKeyValueSplitFloor(benchmark::State &state)
{
    const SharedStore &shared = Shared();
    if (!shared.Ok(state))
        return;
    const QByteArray file = QFile::encodeName(shared.StoreFile());
    std::vector<char> buffer(1 << 20);
    struct Pair {
        const char *key;
        size_t keyLength;
        const char *value;
        size_t valueLength;
    };
    std::vector<Pair> pairs;
    pairs.reserve(4096);
    for (auto _ : state) {
        FILE *f = std::fopen(file.constData(), "rb");
        if (!f) {
            state.SkipWithError("cannot read the store");
            return;
        }
        const size_t size = std::fread(buffer.data(), 1, buffer.size(), f);
        std::fclose(f);
        pairs.clear();
        const char *p = buffer.data();
        const char *end = p + size;
        while (p < end) {
            const char *nl = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
            if (!nl)
                nl = end;
            if (const char *eq = static_cast<const char *>(std::memchr(p, '=', size_t(nl - p))))
                pairs.push_back({p, size_t(eq - p), eq + 1, size_t(nl - eq - 1)});
            p = nl + 1;
        }
        benchmark::DoNotOptimize(pairs.data());
    }
}
BENCHMARK(BM_SharedKeyValueSplitFloor)->Unit(benchmark::kMicrosecond);

// Opening a group of the 500 references: the existence check of every card file, as the filer
// makes it, against its floor of one access() call per file.
void BM_SharedExistenceChecks(benchmark::State &state)
{
    const SharedStore &shared = Shared();
    if (!shared.Ok(state))
        return;
    for (auto _ : state) {
        int present = 0;
        for (const QString &path : shared.Paths())
            present += CardFileExists(path) ? 1 : 0;
        if (present != int(shared.Paths().size())) {
            state.SkipWithError("a card file is missing");
            return;
        }
    }
}
BENCHMARK(BM_SharedExistenceChecks)->Unit(benchmark::kMicrosecond);

void BM_SharedExistenceChecksQFileInfo(benchmark::State &state)
{
    const SharedStore &shared = Shared();
    if (!shared.Ok(state))
        return;
    for (auto _ : state) {
        int present = 0;
        for (const QString &path : shared.Paths())
            present += QFileInfo::exists(path) ? 1 : 0;
        benchmark::DoNotOptimize(present);
    }
}
BENCHMARK(BM_SharedExistenceChecksQFileInfo)->Unit(benchmark::kMicrosecond);

void BM_SharedAccessFloor(benchmark::State &state)
{
    const SharedStore &shared = Shared();
    if (!shared.Ok(state))
        return;
    for (auto _ : state) {
        int present = 0;
        for (const QByteArray &path : shared.Encoded())
            present += ::access(path.constData(), F_OK) == 0 ? 1 : 0;
        benchmark::DoNotOptimize(present);
    }
}
BENCHMARK(BM_SharedAccessFloor)->Unit(benchmark::kMicrosecond);

// The group of all 500 opened from a cold process: `oqctool filer list All` (the store read, the
// existence checks, the sort, the lines written) against the same process start and store open
// without the group (`oqctool filer groups`).
void RunTool(benchmark::State &state, const QStringList &args)
{
    const SharedStore &shared = Shared();
    if (!shared.Ok(state))
        return;
    const QStringList all =
        QStringList{QStringLiteral("filer"), QStringLiteral("--program-dir"), shared.Program()} + args;
    for (auto _ : state) {
        QProcess tool;
        tool.start(QStringLiteral(OQCTOOL), all);
        if (!tool.waitForFinished(60000) || tool.exitCode() != 0) {
            state.SkipWithError("oqctool failed");
            return;
        }
        benchmark::DoNotOptimize(tool.readAllStandardOutput().size());
    }
}
void BM_ColdProcessOpenGroupOf500(benchmark::State &state)
{
    RunTool(state, {QStringLiteral("list"), QStringLiteral("All")});
}
BENCHMARK(BM_ColdProcessOpenGroupOf500)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_ColdProcessGroupsFloor(benchmark::State &state)
{
    RunTool(state, {QStringLiteral("groups")});
}
BENCHMARK(BM_ColdProcessGroupsFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
