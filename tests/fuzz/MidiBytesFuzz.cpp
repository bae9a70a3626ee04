// MIDI from outside: arbitrary bytes reach the byte parser as a block a
// network device received, as events the MIDI library delivers and as the
// names of its ports. The manager of an engine without its thread takes
// them; its action manager receives every event.
//
// Input: the first byte picks the road. 0: the rest is one device block fed
// to slot 0. 1: the rest are events of 4 bytes each, the status first,
// polled from the input slot 0 opened. 2: lines separated by '\n', each a
// port name of the fake, the last the name slot 0 asks for.

#include "engine/input/MidiDevice.h"
#include "engine/input/MidiManager.h"

#include "tests/fuzz/FuzzEngine.h"
#include "tests/support/FakeMidiBackend.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

CFuzzEngine* g_midi_engine = nullptr;

void FeedBlock(CMidiManager& midi, const uint8_t* data, size_t size) {
    if (size != 0) {
        midi.GetItem(0)->FeedIncommingMidi(data, static_cast<unsigned>(size));
    }
}

void PollEvents(CMidiManager& midi, const uint8_t* data, size_t size) {
    std::vector<int32_t> events;
    for (size_t n = 0; n + 4 <= size; n += 4) {
        events.push_back(static_cast<int32_t>(data[n] | (data[n + 1] << 8) | (data[n + 2] << 16) |
                                              (static_cast<uint32_t>(data[n + 3]) << 24)));
    }
    CFakeMidiBackend::Script(0, events);
    midi.OnClock(0.025f);
}

void Names(CMidiManager& midi, const uint8_t* data, size_t size) {
    std::vector<std::string> lines(1);
    for (size_t n = 0; n < size; ++n) {
        if (data[n] == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += static_cast<char>(data[n]);
        }
    }
    std::vector<CFakeMidiBackend::SPort> ports;
    for (const std::string& line : lines) {
        ports.push_back({.name = line, .input = true, .output = true});
    }
    CFakeMidiBackend::SetPorts(ports);
    midi.RefreshCores();
    midi.GetItem(1)->SetInput(lines.back());
    midi.GetItem(1)->SetOutput(lines.back());
    midi.GetItem(1)->SetInput("");
    midi.GetItem(1)->SetOutput("");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzPrepareProcess("midi_bytes");
    CMidiBackend::SetFactory(&CFakeMidiBackend::Create);
    CFakeMidiBackend::Reset({{.name = "Fake In", .input = true}});
    g_midi_engine = new CFuzzEngine;
    g_midi_engine->GetMidiManager()->GetItem(0)->SetInput("Fake In");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    static constexpr void (*c_roads[])(CMidiManager&, const uint8_t*, size_t) = {FeedBlock, PollEvents, Names};
    c_roads[data[0] % std::size(c_roads)](*g_midi_engine->GetMidiManager(), data + 1, size - 1);
    g_midi_engine->DrainToGui([](const CCmdMacro&) {});
    return 0;
}
