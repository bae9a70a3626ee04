#pragma once

class CColourManager;
class CEngineRoot;
class CGoboManager;
class CPersLibraryUser;

// What the parts of the personality area are handed by the root, which makes and
// wires every part: their parent and the parts of this area and those below
// that they use. Filled once every part is made and again as the engine
// stops, when only the parts that answer during the shutdown stay.
struct SPersonalityContext {
    CEngineRoot* root = nullptr;
    // The libraries that new manufacturers hand to their models.
    CColourManager* colours = nullptr;
    CGoboManager* gobos = nullptr;
    // The patch, whose fixtures point into the library.
    CPersLibraryUser* patch = nullptr;
};
