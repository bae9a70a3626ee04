/*
 * Times writing a large show's cuelists to XML and reading them back. SShow fills an engine's cue
 * manager with generated cuelists and owns a temporary folder for the file. Each benchmark builds
 * its own SShow before the timed loop; the load reads what one earlier save wrote. Reports queued
 * for the GUI are drained with the clock stopped, so they neither pile up nor count as saving or
 * loading time.
 */
#include "app/Arg.h"
#include "engine/core/Engine.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueChange.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/Cuelist.h"

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// The show file's cuelist section at show scale: 50 cuelists of 200 cues
// over 10 targets, one change per target and cue: 100,000 changes.
namespace {

namespace fs = std::filesystem;

constexpr unsigned c_cuelists = 50;
constexpr unsigned c_cues = 200;
constexpr unsigned c_targets = 10;

class CBenchEngine : public CEngine {
public:
    CBenchEngine() = default;
};

struct SShow {
    fs::path folder;
    CBenchEngine engine;

    SShow() {
        // mkdtemp rewrites the six X in place, so it needs the string's own writable buffer. The
        // folder is set only when the call succeeded.
        std::string pattern = (fs::temp_directory_path() / "lantara-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            folder = pattern;
        }
        CCueManager& manager = *engine.GetCueManager();
        for (unsigned l = 0; l < c_cuelists; ++l) {
            CCuelist* cuelist = manager.Add("List " + std::to_string(l), -1, true);
            for (unsigned t = 0; t < c_targets; ++t) {
                cuelist->AddTarget("Spot " + std::to_string(t), true);
            }
            for (unsigned c = 0; c < c_cues; ++c) {
                // The current count as index appends the cue, so cue c sits at index c.
                CCue* cue = cuelist->AddCue(cuelist->GetCountCue(), false, true);
                for (unsigned t = 0; t < c_targets; ++t) {
                    // Levels repeat every ten cues: cue 0 and cue 10 store 0.0, cue 13 stores 0.3.
                    cue->GetItem(t)->Add(atDimmer, true)->SetArgument(CArg(static_cast<float>(c % 10) / 10.0f));
                }
            }
        }
        // Whatever the building queued is dropped here, so it stays out of the counts taken later.
        DrainGui();
    }
    ~SShow() {
        engine.GetCueManager()->Clear();
        DrainGui();
        // The overload with an error code keeps a failed delete from throwing out of the
        // destructor.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    SShow(const SShow&) = delete;
    SShow& operator=(const SShow&) = delete;

    fs::path File() const { return folder / "cuelists.xml"; }
    void Save() {
        TiXmlDocument document;
        // LinkEndChild hands the element to the document, which deletes it.
        auto* section = new TiXmlElement("cuelists");
        document.LinkEndChild(section);
        engine.GetCueManager()->Save(section);
        document.SaveFile(File().string().c_str());
    }
    // Answers how many reports were waiting for the GUI.
    unsigned DrainGui() {
        unsigned count = 0;
        engine.DrainToGui([&count](const CCmdMacro&) { ++count; });
        return count;
    }
};

void BM_CuelistSectionSave(benchmark::State& state) {
    SShow show;
    unsigned reports = 0;
    for (auto _ : state) {
        show.Save();
        state.PauseTiming();
        reports += show.DrainGui();
        state.ResumeTiming();
    }
    // The first save clears the flags of a freshly built show and reports it.
    state.counters["reports"] = static_cast<double>(reports);
    state.counters["changes"] = c_cuelists * c_cues * c_targets;
}
BENCHMARK(BM_CuelistSectionSave)->Unit(benchmark::kMillisecond);

// Read from the file into an emptied manager, as a show is opened.
void BM_CuelistSectionLoad(benchmark::State& state) {
    SShow show;
    show.Save();
    CCueManager& manager = *show.engine.GetCueManager();
    for (auto _ : state) {
        state.PauseTiming();
        manager.Clear();
        show.DrainGui();
        state.ResumeTiming();
        // The document lives inside the iteration, so parsing and freeing the XML tree are timed
        // along with filling the manager.
        TiXmlDocument document;
        document.LoadFile(show.File().string().c_str());
        manager.Load(document.RootElement());
    }
    state.counters["cuelists"] = manager.GetCount();
}
BENCHMARK(BM_CuelistSectionLoad)->Unit(benchmark::kMillisecond);

} // namespace
