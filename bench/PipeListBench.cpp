#include "BenchBudget.h"
#include "engine/fixture/FixtureSub.h"
#include "engine/fixture/PipeList.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// One engine cycle at show scale in which every pipe list changed: 10,000
// lists of 8 sources each resolve and hand on their winner. Budgets: Dimmer
// 3 ms and Colour RGB 6 ms of the 25 ms cycle.
namespace {

constexpr int c_lists = 10000;
constexpr int c_sources = 8;

// Takes the resolved values without a unit behind it.
class CSinkSub : public CFixtureSub {
public:
    CSinkSub() : CFixtureSub(nullptr, nullptr, CPersonality(), nullptr, nullptr, nullptr) {}
    void SetAttribute(TAttribute /*attribute*/, const CArg& value) override {
        benchmark::DoNotOptimize(&value);
        ++m_count;
    }
    unsigned m_count = 0;
};

// Every list holds HTP sources, so the walk visits all of them.
std::vector<std::unique_ptr<CPipeList>> MakeLists(CSinkSub& owner, TAttribute attribute) {
    static int senders[c_sources];
    std::vector<std::unique_ptr<CPipeList>> lists;
    lists.reserve(c_lists);
    for (int i = 0; i < c_lists; ++i) {
        auto list = std::make_unique<CPipeList>(&owner, attribute);
        for (int s = 0; s < c_sources; ++s) {
            const unsigned char level = static_cast<unsigned char>((i * 7 + s * 31) % 256);
            const CArg value = attribute == atColourRgb
                                   ? CArg(CColour8(level, static_cast<unsigned char>(255 - level), 0, 255))
                                   : CArg(static_cast<float>(level) / 255.0f);
            list->Add(&senders[s], value, value, prHtp);
        }
        lists.push_back(std::move(list));
    }
    return lists;
}

void Resolve(benchmark::State& state, TAttribute attribute) {
    CSinkSub owner;
    std::vector<std::unique_ptr<CPipeList>> lists = MakeLists(owner, attribute);
    for (auto _ : state) {
        for (const auto& list : lists) {
            list->SetDirty(true);
            list->OnClock();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * c_lists);
}

void BM_ResolveDimmer(benchmark::State& state) {
    SetBudget(state, 3e-3);
    Resolve(state, atDimmer);
}

void BM_ResolveColourRgb(benchmark::State& state) {
    SetBudget(state, 6e-3);
    Resolve(state, atColourRgb);
}

} // namespace

BENCHMARK(BM_ResolveDimmer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResolveColourRgb)->Unit(benchmark::kMillisecond);
