#pragma once

class CDiscoveryListener;
class CEngineRoot;
class CEventSink;
class CMidiManager;
class CTimecodeManager;
class CUniverseManager;

// What the parts of the device area are handed by the root, which makes and
// wires every part: their parent and the parts of this area and those below
// that they use. Filled once every part is made and again as the engine
// stops, when only the parts that answer during the shutdown stay.
struct SDeviceContext {
    CEngineRoot* root = nullptr;
    // Where the devices raise their input events.
    CEventSink* events = nullptr;
    CUniverseManager* universes = nullptr;
    // Take the MIDI and time code the devices receive.
    CMidiManager* midi = nullptr;
    CTimecodeManager* timecode = nullptr;
    // Told of each device that discovery finds; the action area fills it in.
    CDiscoveryListener* discovery = nullptr;
};
