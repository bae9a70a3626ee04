#include "app/CmdItem.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersWheel.h"

#include <benchmark/benchmark.h>

// The mode mirror of a large matrix mode, 32 sub-fixtures of 4 wheels with 2
// ranges each, right after the engine reported one new range offset: its
// channel count and its digest. Only the changed sub-fixture and wheel may
// work theirs out again.
namespace {

constexpr unsigned c_prx_mode_bench_subs = 32;
constexpr unsigned c_prx_mode_bench_wheels = 4;

// A mode without owners: whatever the mirrors send is dropped.
struct SPrxModeBenchTree {
    SPrxModeBenchTree() : mode(nullptr, nullptr) {
        CCmdMacro requests;
        mode.SetCountSub(c_prx_mode_bench_subs, requests);
        for (unsigned s = 0; s < c_prx_mode_bench_subs; ++s) {
            CPrxPersSub* sub = mode.GetItemSub(s);
            sub->SetCountWheel(c_prx_mode_bench_wheels, requests);
            for (unsigned w = 0; w < c_prx_mode_bench_wheels; ++w) {
                CPrxPersWheel* wheel = sub->GetItemWheel(w);
                wheel->Receive(
                    Item(wheel->GetRecepient(), TCmdCommand::ccGetPart, CArg(static_cast<unsigned>(ptCustom))));
                wheel->Receive(Item(wheel->GetRecepient(), TCmdCommand::ccGetCountRange, CArg(2u)));
                for (unsigned r = 0; r < 2; ++r) {
                    CPrxPersRange* range = wheel->GetItemRange(r);
                    const unsigned offset = s * 2 * c_prx_mode_bench_wheels + 2 * w + r;
                    range->Receive(Item(range->GetRecepient(), TCmdCommand::ccGetOffsetType, CArg(offset),
                                        CArg(static_cast<unsigned>(r == 0 ? rtControl : rtControlLsb))));
                    range->Receive(Item(range->GetRecepient(), TCmdCommand::ccGetMinMax, CArg(0u), CArg(255u)));
                }
            }
        }
        changed = mode.GetItemSub(17)->GetItemWheel(2)->GetItemRange(1);
        mode.GetCountChannel();
        mode.GetDigest();
    }
    static CCmdItem Item(TCmdRecepient recipient, TCmdCommand command, const CArg& a = CArg(), const CArg& b = CArg()) {
        CCmdItem item(recipient, command);
        item.SetArgument1(a);
        item.SetArgument2(b);
        return item;
    }
    // The engine reports a new offset of one range, back and forth.
    void Change(unsigned round) {
        changed->Receive(Item(changed->GetRecepient(), TCmdCommand::ccGetOffset, CArg(round % 2 == 0 ? 300u : 301u)));
    }

    CPrxPersMode mode;
    CPrxPersRange* changed = nullptr;
};

void BM_PrxPersModeCountChannel(benchmark::State& state) {
    SPrxModeBenchTree tree;
    unsigned round = 0;
    for (auto _ : state) {
        tree.Change(round++);
        benchmark::DoNotOptimize(tree.mode.GetCountChannel());
    }
    if (tree.mode.GetCountChannel() < 300 || tree.mode.GetOffsets().size() != 256) {
        state.SkipWithError("the mode did not fill as made");
    }
}
BENCHMARK(BM_PrxPersModeCountChannel);

// The digest after the same change: the range, its wheel, its sub-fixture
// and the mode are hashed again, the rest give their cached digests.
void BM_PrxPersModeDigest(benchmark::State& state) {
    SPrxModeBenchTree tree;
    unsigned round = 0;
    for (auto _ : state) {
        tree.Change(round++);
        benchmark::DoNotOptimize(tree.mode.GetDigest());
    }
}
BENCHMARK(BM_PrxPersModeDigest);

} // namespace
