#pragma once

class CEngineRoot;

// What the parts of the network area are handed by the root, which makes and
// wires every part: their parent and the parts of this area and those below
// that they use. Filled once every part is made and again as the engine
// stops, when only the parts that answer during the shutdown stay.
struct SNetworkContext {
    CEngineRoot* root = nullptr;
};
