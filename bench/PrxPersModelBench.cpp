#include "AllocationCount.h"
#include "BenchItem.h"
#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/EnginePart.h"
#include "engine/core/Engine.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "proxy/ProxyLantara.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersSlotColour.h"
#include "proxy/personality/PrxPersWheel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

// The model mirrors: a large synthetic manufacturer mirrored through a pump
// in which only the GUI side (routing and the mirrors' handling) is timed;
// one model's digest after one range change and from cold; and the frame
// clock of a library whose models are all in step.
namespace {

namespace fs = std::filesystem;

constexpr unsigned c_prx_model_bench_models = 100;
constexpr unsigned c_prx_model_bench_modes = 4;
constexpr unsigned c_prx_model_bench_wheels = 12;
constexpr unsigned c_prx_model_bench_slots = 16;
constexpr float c_prx_model_bench_frame = 0.04f;

std::string PrxModelBenchModel(unsigned n) {
    std::string xml = "<model label=\"Model " + std::to_string(n) + "\">";
    for (unsigned m = 0; m < c_prx_model_bench_modes; ++m) {
        xml += "<mode label=\"Mode " + std::to_string(m) + "\">";
        for (unsigned w = 0; w < c_prx_model_bench_wheels; ++w) {
            xml += "<part attribute=\"Colour\">";
            const std::string offset = std::to_string(m * c_prx_model_bench_wheels + w);
            for (unsigned s = 0; s < c_prx_model_bench_slots; ++s) {
                xml += "<slot><colour>0x" + std::to_string(102030 + s) + "</colour>";
                xml += "<range function=\"On\" offset=\"" + offset + "\">" + std::to_string(s * 16) + "," +
                       std::to_string(s * 16 + 7) + "</range>";
                xml += "<range function=\"Shake\" offset=\"" + offset + "\">" + std::to_string(s * 16 + 8) + "," +
                       std::to_string(s * 16 + 15) + "</range></slot>";
            }
            xml += "</part>";
        }
        xml += "</mode>";
    }
    return xml + "</model>";
}

// The engine root only carries the mirrors' macros to the bench's pump.
class CPrxModelBenchEngine : public CEngine {
public:
    CPrxModelBenchEngine() = default;
};

// Stands above the engine manufacturer and keeps its replies for the GUI.
class CPrxModelBenchTop : public CEnginePart {
public:
    CPrxModelBenchTop() : CEnginePart(nullptr, TCmdRecepient::PersManager) {}
    void Receive(const CCmdItem&) override {}
    void Send(const CCmdMacro& macro) override { macros.push_back(macro); }
    void NotifyUpwards(const CCmdItem& item) override {
        CCmdMacro macro;
        macro.Add(item);
        macros.push_back(macro);
    }
    void InvalidateDigest() override {}

    std::vector<CCmdMacro> macros;
};

// The engine side: a temporary library folder with the synthetic file, its
// manufacturer loaded.
class CPrxModelBenchLibrary {
public:
    CPrxModelBenchLibrary() : m_manager(m_context) {
        std::string pattern = (fs::temp_directory_path() / "lantara-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            m_folder = pattern;
        }
        m_manager.SetPath(m_folder);
        fs::create_directories(m_folder / "User");
        std::ofstream file(m_folder / "User" / "Synthetic.xml", std::ios::binary);
        file << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
                "<personalities><manufacturer label=\"Synthetic\" revision=\"1\">";
        for (unsigned n = 0; n < c_prx_model_bench_models; ++n) {
            file << PrxModelBenchModel(n);
        }
        file << "</manufacturer></personalities>\n";
        file.close();
        m_manufacturer = std::make_unique<CPersManufacturer>(&m_manager, nullptr, nullptr, "xml");
        m_manufacturer->SetLabel("Synthetic", true);
        m_manufacturer->SetUser(true, true);
        m_manufacturer->LoadBlocking();
        m_manufacturer->SetEnginePartParent(&top);
    }
    ~CPrxModelBenchLibrary() {
        m_manufacturer.reset();
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    CPrxModelBenchLibrary(const CPrxModelBenchLibrary&) = delete;
    CPrxModelBenchLibrary& operator=(const CPrxModelBenchLibrary&) = delete;

    CPersManufacturer& Get() { return *m_manufacturer; }

    CPrxModelBenchTop top;

private:
    fs::path m_folder;
    SPersonalityContext m_context;
    CPersManager m_manager;
    std::unique_ptr<CPersManufacturer> m_manufacturer;
};

// Minor page faults of the bench thread: memory touched for the first time.
uint64_t PrxModelBenchFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<uint64_t>(usage.ru_minflt);
}

// The bench thread's own CPU time: the machine's other load stays out.
std::chrono::nanoseconds PrxModelBenchThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// The pump: the engine's share (handling the requests) runs untimed; the
// GUI's (routing the replies, the mirrors' handling, their frame clock) is
// added up in `gui`, in the thread's CPU time.
struct SPrxModelBenchPump {
    CPrxModelBenchEngine& engine;
    CPrxModelBenchLibrary& library;
    CProxyLantara& root;
    std::chrono::nanoseconds gui{0};
    size_t items = 0;
    // Allocations and first touches of the GUI side, which the load of the
    // machine does not blur.
    uint64_t allocations = 0;
    uint64_t faults = 0;
    // What the mirrors asked of the engine: fewer macros for the same items
    // cost the queue less.
    size_t request_macros = 0;
    size_t request_items = 0;

    bool Round() {
        bool moved = false;
        engine.DrainToEngine([&](const CCmdMacro& macro) {
            moved = true;
            ++request_macros;
            request_items += macro.GetCount();
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                const int kind = static_cast<int>(macro.GetItem(i).GetRecepient());
                if (kind >= 4 && kind <= 33) {
                    library.Get().Receive(macro.GetItem(i));
                }
            }
        });
        std::vector<CCmdMacro> replies;
        replies.swap(library.top.macros);
        library.top.macros.reserve(replies.size());
        const uint64_t allocated = g_allocations.load(std::memory_order_relaxed);
        const uint64_t faulted = PrxModelBenchFaults();
        const auto start = PrxModelBenchThreadTime();
        // One drain of the engine's queue, as the GUI's frame handles it.
        root.BeginGathering();
        for (const CCmdMacro& macro : replies) {
            root.SendToProxy(macro);
        }
        root.EndGathering();
        root.GetPersonalityManager()->OnClock(c_prx_model_bench_frame);
        gui += PrxModelBenchThreadTime() - start;
        faults += PrxModelBenchFaults() - faulted;
        allocations += g_allocations.load(std::memory_order_relaxed) - allocated;
        for (const CCmdMacro& macro : replies) {
            items += macro.GetCount();
        }
        return moved || !replies.empty();
    }
    // Until two seconds of frames moved nothing: every poll answered.
    void Run() {
        for (int quiet = 0; quiet < 50;) {
            quiet = Round() ? 0 : quiet + 1;
        }
    }
};

// The mirror's start: the library's count of one manufacturer, whose loaded
// state the mirror learns by asking, as it does from a real engine. (A state
// report of its own besides made the manufacturer ask its model count twice,
// and the whole tree was asked and mirrored twice over.)
void PrxModelBenchStart(CProxyLantara& root) {
    root.GetPersonalityManager()->Receive(BenchItem(TCmdRecepient::PersManager, TCmdCommand::GetCount, {}, CArg(1u)));
}

bool PrxModelBenchInStep(CProxyLantara& root, CPersManufacturer& twin) {
    CPrxPersManufacturer* mirror = root.GetPersonalityManager()->GetItem(0u);
    if (mirror == nullptr || mirror->GetCount() != twin.GetCount()) {
        return false;
    }
    for (unsigned i = 0; i < twin.GetCount(); ++i) {
        if (mirror->GetItem(i)->GetDigest() != twin.GetItem(i)->GetDigest() || mirror->GetItem(i)->GetDirty()) {
            return false;
        }
    }
    return true;
}

void BM_PrxPersModelMirrorSynthetic(benchmark::State& state) {
    CPrxModelBenchEngine engine;
    CPrxModelBenchLibrary library;
    size_t items = 0;
    size_t request_macros = 0;
    size_t request_items = 0;
    uint64_t allocations = 0;
    uint64_t faults = 0;
    double first_ms = -1.0;
    std::vector<double> warm_ms;
    for (auto _ : state) {
        CPrxPersModel::i_poll_time = 0.0f;
        CPrxPersManufacturer::i_poll_time = 0.0f;
        auto root = std::make_unique<CProxyLantara>(&engine);
        engine.DrainToEngine([](const CCmdMacro&) {});
        SPrxModelBenchPump pump{engine, library, *root};
        const auto start = PrxModelBenchThreadTime();
        PrxModelBenchStart(*root);
        pump.gui += PrxModelBenchThreadTime() - start;
        pump.Run();
        state.SetIterationTime(std::chrono::duration<double>(pump.gui).count());
        items = pump.items;
        request_macros = pump.request_macros;
        request_items = pump.request_items;
        allocations += pump.allocations;
        // The process's first mirroring touches all its memory for the first
        // time; the later ones show the steady cost.
        const double ms = std::chrono::duration<double, std::milli>(pump.gui).count();
        if (first_ms < 0.0) {
            first_ms = ms;
        } else {
            warm_ms.push_back(ms);
        }
        faults += pump.faults;
        if (!PrxModelBenchInStep(*root, library.Get())) {
            state.SkipWithError("the mirror is not in step with the engine");
        }
        root.reset();
        engine.DrainToEngine([](const CCmdMacro&) {});
    }
    state.counters["items"] = static_cast<double>(items);
    state.counters["req_macros"] = static_cast<double>(request_macros);
    state.counters["req_items"] = static_cast<double>(request_items);
    const auto runs = static_cast<double>(state.iterations());
    state.counters["gui_allocs"] = static_cast<double>(allocations) / runs;
    state.counters["gui_faults"] = static_cast<double>(faults) / runs;
    state.counters["gui_first_ms"] = first_ms;
    // The steady cost: the median of the mirrorings after the first.
    if (!warm_ms.empty()) {
        std::sort(warm_ms.begin(), warm_ms.end());
        state.counters["gui_warm_ms"] = warm_ms[warm_ms.size() / 2];
    }
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(items) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PrxPersModelMirrorSynthetic)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// One mirrored model of the synthetic manufacturer, for the digest benches.
struct SPrxModelBenchOne {
    CPrxModelBenchEngine engine;
    CPrxModelBenchLibrary library;
    std::unique_ptr<CProxyLantara> root = std::make_unique<CProxyLantara>(&engine);

    SPrxModelBenchOne() {
        SPrxModelBenchPump pump{engine, library, *root};
        PrxModelBenchStart(*root);
        pump.Run();
    }
    CPrxPersModel& Model() { return *root->GetPersonalityManager()->GetItem(0u)->GetItem(17u); }
    CPrxPersRange& Range() { return *Model().GetItemMode(2)->GetItemWheel(5)->GetItemSlot(9)->GetItemRange(1); }
    // Every object of the model marked stale.
    void Chill() {
        CPrxPersModel& model = Model();
        for (unsigned m = 0; m < model.GetCountMode(); ++m) {
            CPrxPersMode* mode = model.GetItemMode(m);
            for (unsigned w = 0; w < mode->GetCountWheel(); ++w) {
                CPrxPersWheel* wheel = mode->GetItemWheel(w);
                for (unsigned s = 0; s < wheel->GetCountSlot(); ++s) {
                    CPrxPersSlot* slot = wheel->GetItemSlot(s);
                    for (unsigned r = 0; r < slot->GetCountRange(); ++r) {
                        slot->GetItemRange(r)->InvalidateDigest();
                    }
                    for (unsigned c = 0; c < slot->GetCountColour(); ++c) {
                        slot->GetItemColour(c)->InvalidateDigest();
                    }
                    slot->InvalidateDigest();
                }
                wheel->InvalidateDigest();
            }
            mode->InvalidateDigest();
        }
        model.InvalidateDigest();
    }
};

void BM_PrxPersModelDigestAfterRangeChange(benchmark::State& state) {
    SPrxModelBenchOne one;
    CPrxPersRange& range = one.Range();
    unsigned round = 0;
    one.Model().GetDigest();
    for (auto _ : state) {
        range.Receive(
            BenchItem(range.GetRecepient(), TCmdCommand::ccGetOffset, {}, CArg(round++ % 2 == 0 ? 300u : 301u)));
        benchmark::DoNotOptimize(one.Model().GetDigest());
    }
}
BENCHMARK(BM_PrxPersModelDigestAfterRangeChange)->Unit(benchmark::kMicrosecond);

void BM_PrxPersModelDigestCold(benchmark::State& state) {
    SPrxModelBenchOne one;
    for (auto _ : state) {
        state.PauseTiming();
        one.Chill();
        state.ResumeTiming();
        benchmark::DoNotOptimize(one.Model().GetDigest());
    }
}
BENCHMARK(BM_PrxPersModelDigestCold)->Unit(benchmark::kMicrosecond);

// 300 manufacturers holding 5,000 models, all in step: a frame only asks
// each whether it is dirty.
void BM_PrxPersModelClockClean(benchmark::State& state) {
    CPrxModelBenchEngine engine;
    CProxyLantara root(&engine);
    CPrxPersManager& library = *root.GetPersonalityManager();
    constexpr unsigned makers = 300;
    constexpr unsigned models = 5000;
    library.Receive(BenchItem(TCmdRecepient::PersManager, TCmdCommand::GetCount, {}, CArg(makers)));
    unsigned made = 0;
    for (unsigned m = 0; m < makers; ++m) {
        const unsigned count = (models * (m + 1)) / makers - made;
        made += count;
        library.Receive(
            BenchItem(TCmdRecepient::PersManufacturer, TCmdCommand::GetCount, {static_cast<int>(m)}, CArg(count)));
    }
    engine.DrainToEngine([](const CCmdMacro&) {});
    for (auto _ : state) {
        library.OnClock(c_prx_model_bench_frame);
    }
    engine.DrainToEngine([](const CCmdMacro&) {});
    state.counters["models"] = static_cast<double>(made);
}
BENCHMARK(BM_PrxPersModelClockClean)->Unit(benchmark::kMicrosecond);

} // namespace
