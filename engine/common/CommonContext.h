#pragma once

class CAudioInSettings;
class CEngineRoot;

// What the parts of the common area are handed by the root, which makes and
// wires every part: their parent and what higher parts fill in for them.
// Filled once every part is made and again as the engine stops, when only
// the parts that answer during the shutdown stay.
struct SCommonContext {
    CEngineRoot* root = nullptr;
    // The audio input, whose settings the settings file keeps.
    CAudioInSettings* audio_in = nullptr;
};
