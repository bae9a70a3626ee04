#include "engine/core/Engine.h"
#include "proxy/Proxy.h"
#include "proxy/device/PrxFile.h"
#include "proxy/device/PrxFileBrowser.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

// The GUI's share of a folder of 10,000 entries reaching the file browser
// mirror: the count reply, which makes every entry ask for its seven values,
// and the 70,000 replies. What the mirror sends waits in the engine's real
// queue, which is emptied outside the timing.
namespace {

constexpr unsigned c_browser_bench_entries = 10000;

class CFileBrowserBenchEngine : public CEngine {
public:
    CFileBrowserBenchEngine() = default;
};

// The engine's seven answers for every entry, as its reader would give them.
std::vector<CCmdItem> FileBrowserBenchReplies() {
    std::vector<CCmdItem> replies;
    replies.reserve(c_browser_bench_entries * 7);
    auto reply = [&replies](unsigned index, TCmdCommand command, const CArg& value) {
        CCmdItem item(TCmdRecepient::File, command);
        item.SetIndex(static_cast<int>(index));
        item.SetArgument1(value);
        replies.push_back(item);
    };
    for (unsigned i = 0; i < c_browser_bench_entries; ++i) {
        reply(i, TCmdCommand::GetLabel, CArg("/home/user/shows/show " + std::to_string(i) + ".xml"));
        reply(i, TCmdCommand::ccGetDate, CArg(CDate(2026, 1 + i % 12, 1 + i % 28)));
        reply(i, TCmdCommand::ccGetTime, CArg(CTime(i % 24, i % 60, 0)));
        reply(i, TCmdCommand::ccGetSize, CArg(1000u + i));
        reply(i, TCmdCommand::ccGetDirectory, CArg(false));
        reply(i, TCmdCommand::ccGetValid, CArg(i % 3 != 0));
        reply(i, TCmdCommand::ccGetReadOnly, CArg(i % 7 == 0));
    }
    return replies;
}

CCmdItem FileBrowserBenchCount() {
    CCmdItem count(TCmdRecepient::FileBrowser, TCmdCommand::GetCount);
    count.SetArgument1(CArg(c_browser_bench_entries));
    return count;
}

void FileBrowserBenchDrain(CEngine& engine, size_t& requests) {
    engine.DrainToEngine([&requests](const CCmdMacro& macro) { requests += macro.GetCount(); });
}

// A new folder: every entry mirror is made, asks and fills.
void BM_FileBrowserMirrorFill(benchmark::State& state) {
    CFileBrowserBenchEngine engine;
    CProxy root(&engine);
    const std::vector<CCmdItem> replies = FileBrowserBenchReplies();
    const CCmdItem count = FileBrowserBenchCount();
    size_t requests = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto browser = std::make_unique<CPrxFileBrowser>(&root);
        state.ResumeTiming();
        browser->Receive(count);
        for (const CCmdItem& item : replies) {
            browser->Receive(item);
        }
        state.PauseTiming();
        FileBrowserBenchDrain(engine, requests);
        browser.reset();
        state.ResumeTiming();
    }
    state.counters["requests_per_fill"] =
        state.iterations() > 0 ? static_cast<double>(requests) / static_cast<double>(state.iterations()) : 0.0;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * (c_browser_bench_entries * 8));
}
BENCHMARK(BM_FileBrowserMirrorFill)->Unit(benchmark::kMillisecond);

// The same folder read again: the entries stay, ask again and find every
// value unchanged.
void BM_FileBrowserMirrorRefresh(benchmark::State& state) {
    CFileBrowserBenchEngine engine;
    CProxy root(&engine);
    const std::vector<CCmdItem> replies = FileBrowserBenchReplies();
    const CCmdItem count = FileBrowserBenchCount();
    CPrxFileBrowser browser(&root);
    browser.Receive(count);
    for (const CCmdItem& item : replies) {
        browser.Receive(item);
    }
    size_t requests = 0;
    FileBrowserBenchDrain(engine, requests);
    for (auto _ : state) {
        browser.Receive(count);
        for (const CCmdItem& item : replies) {
            browser.Receive(item);
        }
        state.PauseTiming();
        FileBrowserBenchDrain(engine, requests);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * (c_browser_bench_entries * 8));
}
BENCHMARK(BM_FileBrowserMirrorRefresh)->Unit(benchmark::kMillisecond);

} // namespace
