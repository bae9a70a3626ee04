// Port names are the system's text: arbitrary bytes become the MIDI
// library's ports, as a scripted fake of it lists them, and the names two
// slots ask for. The manager of an engine without its thread lists them,
// looks the names up and opens the ports, and rebuilds its slots.
//
// Input: lines separated by '\n'. The first two are the names slot 0 asks
// for as input and as output; each further line is a port whose first byte
// says how it is described (bit 0 input, bit 1 output, bit 2 no name, bit 3
// no description, bit 4 fails to open) and whose other bytes are its name.

#include "engine/input/MidiDevice.h"
#include "engine/input/MidiManager.h"

#include "tests/fuzz/FuzzEngine.h"
#include "tests/support/FakeMidiBackend.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

CFuzzEngine* g_midi_engine = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzPrepareProcess("midi_port_names");
    CMidiBackend::SetFactory(&CFakeMidiBackend::Create);
    g_midi_engine = new CFuzzEngine;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> lines(1);
    for (size_t n = 0; n < size; ++n) {
        if (data[n] == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += static_cast<char>(data[n]);
        }
    }
    lines.resize(std::max<size_t>(lines.size(), 2));
    std::vector<CFakeMidiBackend::SPort> ports;
    for (size_t n = 2; n < lines.size(); ++n) {
        const auto flags = lines[n].empty() ? 0u : static_cast<unsigned char>(lines[n][0]);
        ports.push_back({.name = lines[n].empty() ? "" : lines[n].substr(1),
                         .input = (flags & 1) != 0,
                         .output = (flags & 2) != 0,
                         .null_name = (flags & 4) != 0,
                         .described = (flags & 8) == 0,
                         .fails = (flags & 16) != 0});
    }
    CFakeMidiBackend::Reset(ports);
    CMidiManager& midi = *g_midi_engine->GetMidiManager();
    midi.Refresh();
    midi.GetItem(0)->SetInput(lines[0]);
    midi.GetItem(0)->SetOutput(lines[1]);
    midi.GetItem(1)->SetInput(lines[0]);
    midi.RefreshCores();
    // The stored names open again at the next rebuild.
    midi.Refresh();
    midi.GetItem(0)->SetInput("");
    midi.GetItem(0)->SetOutput("");
    midi.GetItem(1)->SetInput("");
    g_midi_engine->DrainToGui([](const CCmdMacro&) {});
    return 0;
}
