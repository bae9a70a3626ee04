// A MIDI map file from outside: the input is the only map file of the
// user's map folder. The library is built anew from it and must list the
// labels the whole text holds, every map it lists is given to slot 0, whose
// ports are the fake's, and one note and one control change are fed to the
// slot so that the map's lists run. The seed of the shipped Generic map
// keeps each of its lists with its first actions, the others being of the
// same form: whole (145 KB) every input made from it took some 30 ms, and
// the map library's own tests read the whole file.

#include "base/XmlDepthScan.h"
#include "engine/input/MidiDevice.h"
#include "engine/input/MidiManager.h"
#include "engine/input/MidiMap.h"

#include "tests/fuzz/FuzzEngine.h"
#include "tests/support/FakeMidiBackend.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

CFuzzEngine* g_map_engine = nullptr;
std::filesystem::path g_map_file;

// The labels of the file's maps as the reader finds them in the whole text:
// the library reads the file cut to its outline and must find the same.
std::vector<std::string> WholeLabels() {
    std::vector<std::string> labels;
    TiXmlDocument document;
    std::string reason;
    if (std::filesystem::file_size(g_map_file) > CMidiMap::c_max_file_bytes ||
        !CXmlDepthScan::LoadDocument(g_map_file, document, reason)) {
        return labels;
    }
    const TiXmlElement* show = document.FirstChildElement("show");
    for (const TiXmlElement* maps = show != nullptr ? show->FirstChildElement("midimaps") : nullptr; maps != nullptr;
         maps = maps->NextSiblingElement("midimaps")) {
        for (const TiXmlElement* map = maps->FirstChildElement("midimap"); map != nullptr;
             map = map->NextSiblingElement("midimap")) {
            const char* label = map->Attribute("label");
            labels.emplace_back(label != nullptr ? label : "");
        }
    }
    std::sort(labels.begin(), labels.end());
    return labels;
}

std::vector<std::string> LibraryLabels(const CMidiManager& midi) {
    std::vector<std::string> labels;
    for (unsigned n = 1; n < midi.GetCountMap(); ++n) {
        labels.push_back(midi.GetItemMap(n)->GetFileLabel());
    }
    std::sort(labels.begin(), labels.end());
    return labels;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    FuzzWithoutLeakChecksPerInput(argc, argv);
    FuzzPrepareProcess("midi_map");
    CMidiBackend::SetFactory(&CFakeMidiBackend::Create);
    CFakeMidiBackend::Reset({{.name = "Fake In", .input = true}, {.name = "Fake Out", .output = true}});
    g_map_engine = new CFuzzEngine;
    CMidiManager& midi = *g_map_engine->GetMidiManager();
    midi.GetItem(0)->SetInput("Fake In");
    midi.GetItem(0)->SetOutput("Fake Out");
    const std::filesystem::path user = midi.GetMapFolder() / "User";
    std::filesystem::create_directories(user);
    g_map_file = user / "fuzz.xml";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream file(g_map_file, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CMidiManager& midi = *g_map_engine->GetMidiManager();
    midi.LoadMidiMaps();
    if (WholeLabels() != LibraryLabels(midi)) {
        std::abort();
    }
    CMidiDevice& slot = *midi.GetItem(0);
    for (unsigned n = 1; n < midi.GetCountMap(); ++n) {
        midi.GetItemMap(n)->CreateActions(&slot);
    }
    static const unsigned char c_messages[] = {0x90, 0x3C, 0x64, 0xB0, 0x00, 0x40};
    slot.FeedIncommingMidi(c_messages, sizeof c_messages);
    slot.OnClock(0.025f);
    // Nothing of this input stays to be read by the next.
    slot.ClearMidimap();
    midi.ClearMonitor();
    g_map_engine->DrainToGui([](const CCmdMacro&) {});
    CFakeMidiBackend::Forget();
    return 0;
}
