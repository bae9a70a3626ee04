#include "bench/AllocationCount.h"
#include "proxy/ProxyLantara.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The reports of one busy engine cycle at show scale, which the GUI takes in
// one frame.
constexpr unsigned c_proxy_reports_per_cycle = 32768;

// Set while the kinds that reach a mirror are sought.
bool g_proxy_routed = false;

void ProxyRouteSeen(const char*) {
    g_proxy_routed = true;
}

// Every recipient kind that reaches a mirror, the root's own left out: its
// items empty undo or sound, which no busy cycle sends in numbers.
std::vector<TCmdRecepient> ProxyRoutedKinds(CProxyLantara& root) {
    std::vector<TCmdRecepient> kinds;
    CProxyLantara::i_trace = &ProxyRouteSeen;
    for (int number = 0; number <= static_cast<int>(TCmdRecepient::Unset); ++number) {
        const auto kind = static_cast<TCmdRecepient>(number);
        if (kind == TCmdRecepient::Engine) {
            continue;
        }
        CCmdMacro probe;
        probe.Add(CCmdItem(kind, TCmdCommand::GetCount));
        g_proxy_routed = false;
        root.SendToProxy(probe);
        if (g_proxy_routed) {
            kinds.push_back(kind);
        }
    }
    CProxyLantara::i_trace = nullptr;
    return kinds;
}

// One change report per macro, as the engine queues them, spread over the
// kinds in turn with changing index paths.
std::vector<CCmdMacro> ProxyBusyCycle(const std::vector<TCmdRecepient>& kinds) {
    std::vector<CCmdMacro> cycle(c_proxy_reports_per_cycle);
    for (unsigned n = 0; n < c_proxy_reports_per_cycle; ++n) {
        CCmdItem item(kinds[n % kinds.size()], TCmdCommand::Notify);
        item.SetIndex(static_cast<int>(n % 512));
        item.SetIndexSub(static_cast<int>(n % 7));
        item.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
        cycle[n].Add(item);
    }
    return cycle;
}

// The GUI frame's share: every report of the cycle through SendToProxy to
// its mirror (those not built yet drop it at once).
void BM_SendToProxyOneBusyCycle(benchmark::State& state) {
    // The routing never calls the engine, so the root needs none here.
    CProxyLantara root(nullptr);
    const std::vector<TCmdRecepient> kinds = ProxyRoutedKinds(root);
    const std::vector<CCmdMacro> cycle = ProxyBusyCycle(kinds);
    const uint64_t before = g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        for (const CCmdMacro& macro : cycle) {
            root.SendToProxy(macro);
        }
        benchmark::ClobberMemory();
    }
    const uint64_t made = g_allocations.load(std::memory_order_relaxed) - before;
    const double items = static_cast<double>(state.iterations()) * c_proxy_reports_per_cycle;
    state.counters["allocations"] = static_cast<double>(made);
    state.counters["allocations_per_item"] = items > 0 ? static_cast<double>(made) / items : 0.0;
    state.counters["kinds"] = static_cast<double>(kinds.size());
    state.SetItemsProcessed(static_cast<int64_t>(items));
}
BENCHMARK(BM_SendToProxyOneBusyCycle)->Unit(benchmark::kMicrosecond);

} // namespace
