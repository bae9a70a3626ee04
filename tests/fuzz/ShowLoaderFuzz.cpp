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

const char* const c_models = R"(<?xml version="1.0" ?>
<personalities><manufacturer label="Test" revision="1">
    <model label="Dim4" alias="Spot"><part attribute="Dimmer"><range function="Control" offset="3">0,255</range></part></model>
    <model label="Bar" alias="Bar"><mode label="Two">
        <part attribute="Dimmer"><range function="Control" offset="0">0,255</range></part>
        <sub><part attribute="Dimmer"><range function="Control" offset="1">0,255</range></part></sub>
        <sub><part attribute="Dimmer"><range function="Control" offset="2">0,255</range></part></sub>
    </mode></model>
</manufacturer></personalities>
)";

// Cell fixtures for the matrix members of the seed shows: six red-green-blue
// cells three wide in every mapping, three cells eight wide (a height of 0)
// and three grey cells.
std::string CellModels() {
    std::string models = "<?xml version=\"1.0\" ?>\n<personalities><manufacturer label=\"Cells\" revision=\"1\">";
    const auto model = [&models](const std::string& label, unsigned cells, unsigned width, const char* mapping,
                                 bool grey) {
        models += "<model label=\"" + label + "\" matrix_width=\"" + std::to_string(width) + "\" matrix_mapping=\"" +
                  mapping + "\">";
        for (unsigned c = 0; c < cells; ++c) {
            const unsigned at = grey ? c : c * 3;
            models += grey ? "<sub><part attribute=\"Dimmer\">" : "<sub><part attribute=\"Colour RGB\">";
            for (const char* function : {"Red", "Green", "Blue"}) {
                models += std::string("<range function=\"") + (grey ? "Control" : function) + "\" offset=\"" +
                          std::to_string(grey ? at
                                              : at + (function[0] == 'R'   ? 0
                                                      : function[0] == 'G' ? 1
                                                                           : 2)) +
                          "\">0,255</range>";
                if (grey) {
                    break;
                }
            }
            models += "</part></sub>";
        }
        models += "</model>";
    };
    for (const char* mapping : {"hlvt", "hrvt", "vbhr", "vbhl", "vthl", "cwtl", "cctl", "cwbr", "cwbl"}) {
        model(std::string("Six ") + mapping, 6, 3, mapping, false);
    }
    model("Wide", 3, 8, "vthl", false);
    model("Grey", 3, 3, "hlvt", true);
    return models + "</manufacturer></personalities>\n";
}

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
    // A library with the models the seed shows patch, so that fixtures,
    // groups and cue targets are really built.
    CPersManager* library = g_state->engine->GetPersonalityManager();
    fs::create_directories(library->GetPath() / "User");
    std::ofstream(library->GetPath() / "User" / "Test.xml", std::ios::binary) << c_models;
    library->Add("Test", true, true)->LoadBlocking();
    std::ofstream(library->GetPath() / "User" / "Cells.xml", std::ios::binary) << CellModels();
    library->Add("Cells", true, true)->LoadBlocking();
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
