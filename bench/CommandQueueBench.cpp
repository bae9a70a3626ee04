#include "bench/AllocationCount.h"
#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <thread>
#include <vector>

namespace {

unsigned long Allocations() {
    return static_cast<unsigned long>(g_allocations.load(std::memory_order_relaxed));
}

// Reports the allocations of the timed loop; the goal is none.
void ReportAllocations(benchmark::State& state, unsigned long before, unsigned long items) {
    const unsigned long made = Allocations() - before;
    state.counters["allocations"] = static_cast<double>(made);
    state.counters["allocations_per_item"] = items > 0 ? static_cast<double>(made) / items : 0.0;
}

// What the engine reports in one cycle at show scale.
constexpr unsigned c_items_per_cycle = 10000;
constexpr int c_depth = 6;

// The engine root without its thread: the benchmark drives both sides.
class CBenchEngine : public CEngine {
public:
    CBenchEngine() = default;
};

// What the engine must route in one 25 ms cycle: 2 million items a second.
constexpr unsigned c_routed_per_cycle = 50000;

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
    const auto cycle = [&] {
        for (unsigned n = 0; n < c_items_per_cycle; ++n) {
            CCmdItem item(TCmdRecepient::Cue, TCmdCommand::Notify);
            item.SetIndex(static_cast<int>(n % 100));
            item.SetArgument1(CArg(n));
            CCmdMacro macro;
            macro.Add(item);
            engine.Send(macro);
        }
        return gui.Frame() == c_items_per_cycle;
    };
    // Both vectors of the queue get their slots.
    cycle();
    cycle();
    const unsigned long before = Allocations();
    for (auto _ : state) {
        if (!cycle()) {
            state.SkipWithError("items lost");
        }
    }
    ReportAllocations(state, before, state.iterations() * c_items_per_cycle);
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
    const auto cycle = [&] {
        // The ancestors stay stale: nothing asks for their digests.
        for (unsigned n = 0; n < c_items_per_cycle; ++n) {
            leaf.UpdateProxy(static_cast<int>(n % 100), TCmdCommand::Notify, CArg(n));
        }
        return gui.Frame() == c_items_per_cycle;
    };
    cycle();
    cycle();
    const unsigned long before = Allocations();
    for (auto _ : state) {
        if (!cycle()) {
            state.SkipWithError("items lost");
        }
    }
    ReportAllocations(state, before, state.iterations() * c_items_per_cycle);
    state.SetItemsProcessed(state.iterations() * c_items_per_cycle);
}
BENCHMARK(BM_NotifyUpwardsFromDepth6AndDrainOnAnotherThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// The GUI thread: on request it sends one cycle's worth of single-item
// commands while the engine thread routes what has arrived.
class CProducerThread {
public:
    explicit CProducerThread(CEngine& engine)
        : m_thread([this, &engine] {
              unsigned round = 0;
              while (true) {
                  m_requested.wait(round, std::memory_order_acquire);
                  if (m_stop.load(std::memory_order_acquire)) {
                      return;
                  }
                  ++round;
                  for (unsigned n = 0; n < c_routed_per_cycle; ++n) {
                      CCmdItem item(TCmdRecepient::Cue, TCmdCommand::GetLabel);
                      item.SetIndex(static_cast<int>(n % 100));
                      item.SetArgument1(CArg(n));
                      CCmdMacro macro;
                      macro.Add(item);
                      engine.Receive(macro);
                  }
                  m_done.store(round, std::memory_order_release);
              }
          }) {}
    ~CProducerThread() {
        m_stop.store(true, std::memory_order_release);
        m_requested.fetch_add(1, std::memory_order_release);
        m_requested.notify_one();
        m_thread.join();
    }

    // Starts one round; the number of the round to wait for.
    unsigned Start() {
        const unsigned round = m_requested.fetch_add(1, std::memory_order_release) + 1;
        m_requested.notify_one();
        return round;
    }
    bool Done(unsigned round) const { return m_done.load(std::memory_order_acquire) == round; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<unsigned> m_requested{0};
    std::atomic<unsigned> m_done{0};
    std::thread m_thread;
};

void BM_RouteCommandsReceivedOnAnotherThread(benchmark::State& state) {
    CBenchEngine engine;
    CProducerThread producer(engine);
    unsigned routed = 0;
    const auto drain = [&] {
        engine.DrainToEngine([&](CCmdMacro& macro) {
            routed += macro.GetCount();
            engine.HandleCommand(macro);
        });
    };
    // Both vectors of the queue get a whole cycle's slots before the timing.
    for (int warm = 0; warm < 2; ++warm) {
        const unsigned round = producer.Start();
        while (!producer.Done(round)) {
            std::this_thread::yield();
        }
        drain();
    }
    routed = 0;
    const unsigned long before = Allocations();
    for (auto _ : state) {
        const unsigned round = producer.Start();
        // The engine thread drains once per 25 ms cycle; here it drains every
        // millisecond, while the GUI thread is still sending.
        while (!producer.Done(round)) {
            drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        drain();
    }
    ReportAllocations(state, before, routed);
    if (routed != state.iterations() * c_routed_per_cycle) {
        state.SkipWithError("items lost");
    }
    state.SetItemsProcessed(routed);
}
BENCHMARK(BM_RouteCommandsReceivedOnAnotherThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// The engine side alone: one cycle's drain and routing of what the GUI sent
// since the last cycle.
void BM_RouteOneCycleOfCommands(benchmark::State& state) {
    CBenchEngine engine;
    const auto fill = [&] {
        for (unsigned n = 0; n < c_routed_per_cycle; ++n) {
            CCmdItem item(TCmdRecepient::Cue, TCmdCommand::GetLabel);
            item.SetIndex(static_cast<int>(n % 100));
            item.SetArgument1(CArg(n));
            CCmdMacro macro;
            macro.Add(item);
            engine.Receive(macro);
        }
    };
    unsigned routed = 0;
    const auto drain = [&] {
        engine.DrainToEngine([&](CCmdMacro& macro) {
            routed += macro.GetCount();
            engine.HandleCommand(macro);
        });
    };
    fill();
    drain();
    fill();
    drain();
    routed = 0;
    const unsigned long before = Allocations();
    for (auto _ : state) {
        state.PauseTiming();
        fill();
        state.ResumeTiming();
        drain();
    }
    ReportAllocations(state, before, routed);
    state.SetItemsProcessed(routed);
}
BENCHMARK(BM_RouteOneCycleOfCommands)->Unit(benchmark::kMillisecond);

// Routing alone: one cycle's items spread over every recipient kind, the
// routed and the ignored ones, each addressed to no child so that the
// receivers have next to nothing to do. What the receivers send back to the
// GUI is taken outside the timing.
constexpr unsigned c_route_kinds = 169;
constexpr unsigned c_route_items = 5000;

void BM_RouteEveryKind(benchmark::State& state) {
    CBenchEngine engine;
    CCmdMacro macro;
    for (unsigned n = 0; n < c_route_items; ++n) {
        macro.Add(CCmdItem(TCmdRecepient(static_cast<int>(n % c_route_kinds)), TCmdCommand::Notify));
    }
    const auto drain_gui = [&] { engine.DrainToGui([](const CCmdMacro&) {}); };
    drain_gui();
    for (auto _ : state) {
        engine.HandleCommand(macro);
        state.PauseTiming();
        drain_gui();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * c_route_items);
}
BENCHMARK(BM_RouteEveryKind)->Unit(benchmark::kMicrosecond);

} // namespace
