#pragma once

class CAudioSpectrum;
class CEngineRoot;
struct SFixtureContext;
class CFixtureManager;
class CGoboManager;
class CMasterLevels;
class CFixtureLabelUser;
class CMatrix;
class COptions;
class CPatternManager;
class CPersManager;
class CSelectionLayer;

// What the parts of the matrix area are handed by the root, which makes and
// wires every part: their parent and the parts of this area and those below
// that they use. Filled once every part is made and again as the engine
// stops, when only the parts that answer during the shutdown stay.
struct SMatrixContext {
    CEngineRoot* root = nullptr;

    // The live spectrum that the equalizer pattern draws; the input area's
    // audio manager fills it in.
    CAudioSpectrum* audio = nullptr;

    CMatrix* matrix = nullptr;
    CPatternManager* patterns = nullptr;
    CSelectionLayer* selection_layer = nullptr;
    CFixtureManager* fixtures = nullptr;
    CPersManager* personalities = nullptr;

    // What a layer is made with as the virtual fixture it is.
    CGoboManager* gobos = nullptr;
    COptions* options = nullptr;
    const SFixtureContext* fixture = nullptr;
    CFixtureLabelUser* groups = nullptr;
    CFixtureLabelUser* cues = nullptr;
    const CMasterLevels* master = nullptr;
};
