#include "engine/core/FileBrowser.h"
#include "engine/core/FileManager.h"

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Show files inside the engine cycle: the parse that starts a load and the
// whole save of a show of about 1 MB, and the refresh of a folder of 100
// unchanged shows of about 200 kB each.
namespace {

namespace fs = std::filesystem;

class CScratch {
public:
    CScratch() {
        std::string pattern = (fs::temp_directory_path() / "lantara-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            m_folder = pattern;
        }
    }
    ~CScratch() {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    CScratch(const CScratch&) = delete;
    CScratch& operator=(const CScratch&) = delete;
    const fs::path& Folder() const { return m_folder; }

private:
    fs::path m_folder;
};

// Patched fixtures with their sub-fixtures, groups and cuelists of cues with
// attribute changes, until the text reaches `bytes`.
std::string GenerateShow(size_t bytes) {
    std::string fixtures = "<fixtures>";
    std::string cuelists = "<cuelists>";
    std::string groups = "<groups>";
    for (unsigned n = 0; fixtures.size() + cuelists.size() + groups.size() < bytes; ++n) {
        const std::string id = std::to_string(n);
        fixtures += "<fixture index=\"" + id + "\" label=\"Spot " + id +
                    "\" manufacturer=\"Maker\" model=\"Spot 575\" mode=\"Standard\" universe=\"" +
                    std::to_string(n / 32) + "\" address=\"" + std::to_string(1 + (n % 32) * 16) +
                    "\"><sub index=\"0\" invert_pan=\"false\" invert_tilt=\"false\" swap=\"false\"/></fixture>";
        groups += "<group label=\"Group " + id + "\"><member fixture=\"" + id + "\" sub=\"0\"/></group>";
        cuelists += "<cuelist label=\"List " + id + "\"><cue number=\"1\" fade=\"2.0\" delay=\"0.0\">";
        for (const char* attribute : {"Dimmer", "Pan", "Tilt", "Colour Red", "Colour Green", "Colour Blue"}) {
            cuelists += "<change fixture=\"" + id + "\" attribute=\"" + attribute + "\" value=\"0.5\"/>";
        }
        cuelists += "</cue></cuelist>";
    }
    return "<?xml version=\"1.0\" ?>\n<show application=\"LantaraPro\" version=\"1.0.0\"><universes/>" + fixtures +
           "</fixtures><matrix/><palettes/>" + cuelists + "</cuelists><stacklists/><playbacks/><actions/><patterns/>" +
           groups + "</groups></show>\n";
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Stage 0 of a load: the file read and parsed by the worker thread, and the
// cycle that takes the document. The command and the waiting are timed too:
// the cycles in between only ask the worker, and timing them alone let the
// run count a nearly free poll and grow its iterations, each a whole load,
// without end.
void BM_LoadParse1MB(benchmark::State& state) {
    CScratch scratch;
    const fs::path file = scratch.Folder() / "show01.xml";
    WriteText(file, GenerateShow(1 << 20));
    CFileManager manager(nullptr, nullptr, nullptr, nullptr);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        manager.Load(file, true);
        manager.WaitForDocument();
        manager.OnClock(0.025f);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        while (manager.IsLoading()) {
            manager.OnClock(0.025f);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(file)));
}
BENCHMARK(BM_LoadParse1MB)->UseManualTime()->Unit(benchmark::kMillisecond);

// The save of a 1 MB show: the document, its print to the temporary file and
// the rename over the show. The file a save left behind needs no read-only
// test; the first save after a load pays for one more parse.
void BM_Save1MB(benchmark::State& state) {
    CScratch scratch;
    const fs::path target = scratch.Folder() / "show01.xml";
    const std::string text = GenerateShow(1 << 20);
    TiXmlDocument show;
    show.Parse(text.c_str());
    CFileManager manager(nullptr, nullptr, nullptr, nullptr);
    std::string error;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        TiXmlDocument document(show);
        const fs::path temporary = manager.GetTemporaryPath(target);
        const bool saved = CFileManager::WriteDocument(document, temporary, error) &&
                           manager.CopyTemporaryToOrignal(temporary, target);
        const auto end = std::chrono::steady_clock::now();
        if (!saved) {
            state.SkipWithError("save failed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_Save1MB)->UseManualTime()->Unit(benchmark::kMillisecond);

// A refresh of a folder whose shows did not change: listed, not parsed again.
void BM_RefreshUnchanged100(benchmark::State& state) {
    CScratch scratch;
    const std::string text = GenerateShow(200 << 10);
    for (unsigned i = 1; i <= 100; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "show%03u.xml", i);
        WriteText(scratch.Folder() / name, text);
    }
    CFileBrowser browser(nullptr);
    browser.SetPath(scratch.Folder());
    for (auto _ : state) {
        browser.Refresh();
        benchmark::DoNotOptimize(browser.GetCount());
    }
}
BENCHMARK(BM_RefreshUnchanged100)->Unit(benchmark::kMillisecond);

} // namespace
