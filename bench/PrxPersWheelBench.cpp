#include "app/CmdItem.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersSub.h"
#include "proxy/personality/PrxPersWheel.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// The wheel mirror of a large gobo or custom wheel, 64 slots of two ranges
// and two ranges of its own, right after the engine reported one range
// change: its channel count, channel texts and digest.
namespace {

constexpr unsigned c_prx_wheel_bench_slots = 64;

// A sub-fixture without owners: whatever the mirrors send is dropped.
struct SPrxWheelBenchTree {
    explicit SPrxWheelBenchTree(TPart part) : sub(nullptr, nullptr) {
        CCmdMacro requests;
        sub.SetCountWheel(1, requests);
        wheel = sub.GetItemWheel(0);
        Reply(wheel->GetRecepient(), TCmdCommand::ccGetPart, CArg(static_cast<unsigned>(ptGobo)),
              CArg(c_prx_wheel_bench_slots));
        Reply(wheel->GetRecepient(), TCmdCommand::ccGetCountRange, CArg(2u));
        Reply(wheel->GetRecepient(), TCmdCommand::GetLabel, CArg("Speed"));
        // A custom wheel keeps the slots the gobo part gave it.
        Reply(wheel->GetRecepient(), TCmdCommand::ccGetPart, CArg(static_cast<unsigned>(part)),
              CArg(c_prx_wheel_bench_slots));
        for (unsigned i = 0; i < c_prx_wheel_bench_slots; ++i) {
            CPrxPersSlot* slot = wheel->GetItemSlot(i);
            slot->Receive(Item(slot->GetRecepient(), TCmdCommand::ccGetCountRange, CArg(2u)));
            for (unsigned r = 0; r < 2; ++r) {
                Fill(slot->GetItemRange(r), r, 4 * i, 4 * i + 3);
            }
        }
        Fill(wheel->GetItemRange(0), 2, 0, 255);
        Fill(wheel->GetItemRange(1), 3, 0, 255);
        wheel->GetCountChannel();
        wheel->GetDigest();
    }
    static CCmdItem Item(TCmdRecepient recipient, TCmdCommand command, const CArg& a = CArg(), const CArg& b = CArg()) {
        CCmdItem item(recipient, command);
        item.SetArgument1(a);
        item.SetArgument2(b);
        return item;
    }
    void Reply(TCmdRecepient recipient, TCmdCommand command, const CArg& a = CArg(), const CArg& b = CArg()) {
        wheel->Receive(Item(recipient, command, a, b));
    }
    static void Fill(CPrxPersRange* range, unsigned offset, unsigned min, unsigned max) {
        const CArg type(static_cast<unsigned>(offset < 2 ? rtControl : rtRotateCw));
        range->Receive(Item(range->GetRecepient(), TCmdCommand::ccGetOffsetType, CArg(offset), type));
        range->Receive(Item(range->GetRecepient(), TCmdCommand::ccGetMinMax, CArg(min), CArg(max)));
    }
    // The engine reports a new offset of one slot range, back and forth.
    void Change(unsigned round) {
        CPrxPersRange* range = wheel->GetItemSlot(31)->GetItemRange(1);
        range->Receive(Item(range->GetRecepient(), TCmdCommand::ccGetOffset, CArg(round % 2 == 0 ? 0u : 1u)));
    }
    // The engine reports a new minimum of one slot range.
    void ChangeValue(unsigned round) {
        CPrxPersRange* range = wheel->GetItemSlot(31)->GetItemRange(1);
        range->Receive(Item(range->GetRecepient(), TCmdCommand::ccGetMin, CArg(round % 2 == 0 ? 1u : 2u)));
    }

    CPrxPersSub sub;
    CPrxPersWheel* wheel = nullptr;
};

void BM_PrxPersWheelCountChannel(benchmark::State& state) {
    SPrxWheelBenchTree tree(ptGobo);
    unsigned round = 0;
    for (auto _ : state) {
        tree.Change(round++);
        benchmark::DoNotOptimize(tree.wheel->GetCountChannel());
    }
    // Slot ranges on offsets 0 and 1, the wheel's own on 2 and 3.
    if (tree.wheel->GetCountChannel() != 4) {
        state.SkipWithError("the wheel did not fill as made");
    }
}
BENCHMARK(BM_PrxPersWheelCountChannel);

// Both forms of the channel text, on an offset of an own range; 0 a gobo
// wheel, 1 a custom one.
void BM_PrxPersWheelStringParts(benchmark::State& state) {
    SPrxWheelBenchTree tree(state.range(0) == 0 ? ptGobo : ptCustom);
    std::vector<std::string> texts;
    texts.reserve(8);
    unsigned round = 0;
    for (auto _ : state) {
        tree.Change(round++);
        texts.clear();
        tree.wheel->GetStringParts(texts, 3);
        benchmark::DoNotOptimize(tree.wheel->GetStringParts(3));
        benchmark::DoNotOptimize(texts.data());
    }
    if (texts.size() != 1 || texts[0].empty()) {
        state.SkipWithError("unexpected channel texts");
    }
}
BENCHMARK(BM_PrxPersWheelStringParts)->Arg(0)->Arg(1);

// The digest after one value change: the changed range, its slot and the
// wheel are hashed again, the other 63 slots give their cached digests.
void BM_PrxPersWheelDigest(benchmark::State& state) {
    SPrxWheelBenchTree tree(ptGobo);
    unsigned round = 0;
    for (auto _ : state) {
        tree.ChangeValue(round++);
        benchmark::DoNotOptimize(tree.wheel->GetDigest());
    }
}
BENCHMARK(BM_PrxPersWheelDigest);

} // namespace
