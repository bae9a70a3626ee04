#pragma once

class CEngineRoot;
class CEventSink;
class COptions;
class CTimecodeManager;
class CTouchPanelLists;
class CUniverseManager;

// What the parts of the network area are handed by the root, which makes and
// wires every part: their parent and the parts of this area and those below
// that they use. Filled once every part is made and again as the engine
// stops, when only the parts that answer during the shutdown stay.
struct SNetworkContext {
    CEngineRoot* root = nullptr;
    COptions* options = nullptr;
    // Where the servers raise their events.
    CEventSink* events = nullptr;
    CUniverseManager* universes = nullptr;
    // Takes the Art-Net time code.
    CTimecodeManager* timecode = nullptr;
    // What the touch-panel server reads; the action area fills it in.
    CTouchPanelLists* touch_lists = nullptr;
};
