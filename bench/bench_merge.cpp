// Making cards from contacts as Make Cards from Contacts and oqctool merge make them: a template
// of placeholders filled in for each contact, each card written into one folder. Every name
// comes twice, so half of the cards take a " (2)" name. The folder is new for each run; its
// removal is not timed.

#include "card/TextMetrics.h"
#include "contacts/MergeCards.h"

#include "BenchSupport.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace oq;

CardModel Template()
{
    CardModel card;
    card.Measure = MeasureCaption;
    FontSpec name;
    name.Height = -24;
    name.Style = fsBold;
    card.CreateLabel(104, 26, PanelId::Card, "{FN}", name);
    card.CreateLabel(105, 56, PanelId::Card, "{TITLE}", FontSpec{});
    card.CreateImage(105, 80, PanelId::Card, bench::Bitmap24(60, 2, 7));
    card.CreateLabel(20, 112, PanelId::Card, "{ORG}", FontSpec{});
    card.CreateLabel(20, 158, PanelId::Card, "{TEL}", FontSpec{});
    card.CreateLabel(20, 178, PanelId::Card, "{EMAIL}", FontSpec{});
    return card;
}

QList<Contact> Contacts(int n)
{
    QList<Contact> contacts;
    contacts.reserve(n);
    for (int i = 0; i < n; ++i) {
        Contact c;
        c.Given = QStringLiteral("Ann%1").arg(i / 2);
        c.Family = QStringLiteral("Lee");
        c.Formatted = c.Given + QStringLiteral(" Lee");
        c.Org = QStringLiteral("Nord AS");
        c.Title = QStringLiteral("Engineer");
        c.Phones = {{QStringLiteral("work"), QStringLiteral("+47 22 33 %1").arg(i)}};
        c.Emails = {QStringLiteral("ann%1@nord.example").arg(i)};
        contacts.append(c);
    }
    return contacts;
}

void BM_MergeContacts(benchmark::State &state)
{
    const int n = int(state.range(0));
    MergeRequest request;
    request.Template = Template();
    request.Contacts = Contacts(n);
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        request.Folder = dir->path();
        state.ResumeTiming();
        const MergeOutcome outcome = MergeCards(request);
        state.PauseTiming();
        if (outcome.Written.size() != n)
            state.SkipWithError("not every card was written");
        dir.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_MergeContacts)->Arg(500)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);
// The most contacts a contacts file gives.
BENCHMARK(BM_MergeContacts)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return oq::bench::RunBenchmarks<QGuiApplication>(argc, argv);
}
