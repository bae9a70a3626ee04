#pragma once

class CEngineRoot;
class CUniverseDevices;
class CUniversePatch;

// What the parts of the universe area are handed by the root, which makes and
// wires every part: their parent and the parts of this area and those below
// that they use. Filled once every part is made and again as the engine
// stops, when only the parts that answer during the shutdown stay.
struct SUniverseContext {
    CEngineRoot* root = nullptr;
    // The devices the universes are linked to, and the patch whose fixtures
    // occupy their channels.
    CUniverseDevices* devices = nullptr;
    CUniversePatch* patch = nullptr;
};
