#pragma once

class CBeatSynthesiser;
class CEngineRoot;
class CEventSink;
class CMidiCores;
class CMidiMapLists;
class COptions;
class CTimecodeManager;

// What the parts of the input area are handed by the root, which makes and
// wires every part: their parent and the parts of this area and those below
// that they use. Filled once every part is made and again as the engine
// stops, when only the parts that answer during the shutdown stay.
struct SInputContext {
    CEngineRoot* root = nullptr;
    COptions* options = nullptr;
    // Where the inputs raise their events.
    CEventSink* events = nullptr;
    // Takes the MIDI clock.
    CBeatSynthesiser* beat = nullptr;
    // Takes the MIDI time code.
    CTimecodeManager* timecode = nullptr;
    // The network devices that carry MIDI; the device area fills it in.
    CMidiCores* midi_cores = nullptr;
    // Where the MIDI slots' maps keep their actionlists; the action area
    // fills it in.
    CMidiMapLists* midi_maps = nullptr;
};
