// Feeds arbitrary bytes to the show loader: each input is written to a show
// file and loaded by command on an engine without its thread, cycle by cycle
// to the end of the load, then saved again. Before that, the nesting scan is
// checked against the XML reader itself with a small limit: whatever the
// scan lets through, the reader must not nest deeper.

#include "app/App.h"
#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/Platform.h"
#include "base/Clock.h"
#include "base/XmlDepthScan.h"
#include "engine/core/Engine.h"
#include "engine/core/FileManager.h"
#include "engine/core/Schedular.h"
#include "engine/network/BaseUdpServer.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "tests/base/XmlReaderDepth.h"
#include "tests/fuzz/FuzzEngine.h"
#include "tests/fuzz/FuzzShowModels.h"

#include <tinyxml.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr unsigned c_scan_limit = 6;
// Well above the longest load (about forty cycles).
constexpr unsigned c_max_cycles = 200;

struct SState {
    std::unique_ptr<CFuzzEngine> engine;
    std::unique_ptr<CSchedular> schedular;
    float save_timer = 0.0f;
    fs::path show;
    fs::path saved;
};

SState* g_state = nullptr;

void CheckScan(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    CXmlDepthScan::Prepare(text);
    if (!CXmlDepthScan::WithinDepth(text, c_scan_limit)) {
        return;
    }
    TiXmlDocument document;
    document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    if (ReaderDepth(document) > c_scan_limit) {
        std::fprintf(stderr, "The scan let through a document the reader nests %u levels deep\n",
                     ReaderDepth(document));
        std::abort();
    }
}

void Command(TCmdCommand number, const fs::path& path) {
    CCmdItem item(TCmdRecepient::FileManager, number);
    item.SetArgument1(CArg(path.string()));
    CCmdMacro macro;
    macro.Add(item);
    g_state->engine->Receive(macro);
}

// Runs cycles until the load reports its end; false when it never does.
bool RunLoad() {
    for (unsigned cycle = 0; cycle < c_max_cycles; ++cycle) {
        // The parse runs on a worker; without the pacing of a real cycle
        // these cycles would outrun it.
        g_state->engine->GetFileManager()->WaitForDocument();
        g_state->engine->Cycle(*g_state->schedular, g_state->save_timer);
        bool ended = false;
        g_state->engine->DrainToGui([&ended](const CCmdMacro& macro) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                const CCmdItem& item = macro.GetItem(i);
                if (item.GetRecepient() == TCmdRecepient::FileManager &&
                    item.GetCommand() == TCmdCommand::ccGetProgress && static_cast<float>(item.GetArgument1()) < 0.0f) {
                    ended = true;
                }
            }
        });
        if (ended) {
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    FuzzWithoutLeakChecksPerInput(argc, argv);
    FuzzPrepareProcess();

    g_state = new SState;
    g_state->engine = std::make_unique<CFuzzEngine>();
    g_state->schedular = std::make_unique<CSchedular>(
        40.0f, [] {}, [](uint32_t) {});
    FuzzShowModels(*g_state->engine->GetPersonalityManager());
    g_state->show = CApp::GetPathApplicationData() / "fuzz.xml";
    g_state->saved = CApp::GetPathApplicationData() / "saved.xml";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckScan(data, size);

    {
        std::ofstream out(g_state->show, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Command(TCmdCommand::Load, g_state->show);
    if (!RunLoad()) {
        std::fprintf(stderr, "The load did not end within %u cycles\n", c_max_cycles);
        std::abort();
    }
    // Whatever was loaded is written again, as the automatic save would.
    Command(TCmdCommand::SaveAs, g_state->saved);
    g_state->engine->Cycle(*g_state->schedular, g_state->save_timer);
    g_state->engine->GetFileManager()->WaitForSave();
    // The cycle after the write lands applies its result.
    g_state->engine->Cycle(*g_state->schedular, g_state->save_timer);
    g_state->engine->DrainToGui([](const CCmdMacro&) {});
    return 0;
}
