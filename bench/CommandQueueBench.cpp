#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

// What the engine reports in one cycle at show scale.
constexpr unsigned c_items_per_cycle = 10000;
constexpr int c_depth = 6;

// The engine root without its thread: the benchmark drives both sides.
class CBenchEngine : public CEngine {
public:
    CBenchEngine() = default;
};

class CPart : public CEnginePart {
public:
    using CEnginePart::CEnginePart;
    void Receive(const CCmdItem&) override {}
};

// The GUI thread: once per frame it flips the engine-to-GUI queue and works
// through what the engine queued since the last frame. Here a frame begins
// whenever the engine has finished its cycle.
class CGuiThread {
public:
    explicit CGuiThread(CEngine& engine)
        : m_thread([this, &engine] {
              unsigned frame = 0;
              while (true) {
                  // Sleeps between frames, as the GUI thread does.
                  m_requested.wait(frame, std::memory_order_acquire);
                  if (m_stop.load(std::memory_order_acquire)) {
                      return;
                  }
                  ++frame;
                  unsigned taken = 0;
                  engine.DrainToGui([&taken](const CCmdMacro& macro) {
                      taken += macro.GetCount();
                      benchmark::DoNotOptimize(macro);
                  });
                  m_taken = taken;
                  m_done.store(frame, std::memory_order_release);
              }
          }) {}
    ~CGuiThread() {
        m_stop.store(true, std::memory_order_release);
        m_requested.fetch_add(1, std::memory_order_release);
        m_requested.notify_one();
        m_thread.join();
    }

    // Runs one frame on the GUI thread and waits for it; the number of items
    // it took.
    unsigned Frame() {
        const unsigned frame = m_requested.fetch_add(1, std::memory_order_release) + 1;
        m_requested.notify_one();
        while (m_done.load(std::memory_order_acquire) != frame) {
            std::this_thread::yield();
        }
        return m_taken;
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<unsigned> m_requested{0};
    std::atomic<unsigned> m_done{0};
    unsigned m_taken = 0;
    std::thread m_thread;
};

void BM_SendToGuiAndDrainOnAnotherThread(benchmark::State& state) {
    CBenchEngine engine;
    CGuiThread gui(engine);
    for (auto _ : state) {
        for (unsigned n = 0; n < c_items_per_cycle; ++n) {
            CCmdItem item(TCmdRecepient::Cue, TCmdCommand::Notify);
            item.SetIndex(static_cast<int>(n % 100));
            item.SetArgument1(CArg(n));
            CCmdMacro macro;
            macro.Add(item);
            engine.Send(macro);
        }
        if (gui.Frame() != c_items_per_cycle) {
            state.SkipWithError("items lost");
        }
    }
    state.SetItemsProcessed(state.iterations() * c_items_per_cycle);
}
BENCHMARK(BM_SendToGuiAndDrainOnAnotherThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NotifyUpwardsFromDepth6AndDrainOnAnotherThread(benchmark::State& state) {
    CBenchEngine engine;
    std::vector<std::unique_ptr<CPart>> chain;
    CEnginePart* parent = &engine;
    for (int level = 0; level < c_depth; ++level) {
        chain.push_back(std::make_unique<CPart>(parent, TCmdRecepient::Cue));
        parent = chain.back().get();
    }
    CPart& leaf = *chain.back();
    CGuiThread gui(engine);
    for (auto _ : state) {
        // The ancestors stay stale: nothing asks for their digests.
        for (unsigned n = 0; n < c_items_per_cycle; ++n) {
            leaf.UpdateProxy(static_cast<int>(n % 100), TCmdCommand::Notify, CArg(n));
        }
        if (gui.Frame() != c_items_per_cycle) {
            state.SkipWithError("items lost");
        }
    }
    state.SetItemsProcessed(state.iterations() * c_items_per_cycle);
}
BENCHMARK(BM_NotifyUpwardsFromDepth6AndDrainOnAnotherThread)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
