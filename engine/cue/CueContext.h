#pragma once

class CBankPanel;
class CCueActionMaker;
class CCueManager;
class CEngineRoot;
class CEventSink;
class CFixtureManager;
class CGroupManager;
class COptions;
class CPaletteManager;
class CPlaybackManager;
class CProgrammer;
class CProgrammerPanel;
class CSelectionCue;
class CSelectionCuelist;
class CSelectionFixture;

// What the parts of the cue area are handed by the root, which makes and
// wires every part: their parent and the parts of this area and those below
// that they use. Filled once every part is made and again as the engine
// stops, when only the parts that answer during the shutdown stay.
struct SCueContext {
    CEngineRoot* root = nullptr;
    COptions* options = nullptr;
    CFixtureManager* fixtures = nullptr;
    CGroupManager* groups = nullptr;
    CSelectionFixture* selection_fixture = nullptr;
    CProgrammer* programmer = nullptr;
    CPaletteManager* palettes = nullptr;
    CCueManager* cues = nullptr;
    CPlaybackManager* playbacks = nullptr;
    CSelectionCuelist* selection_cuelist = nullptr;
    CSelectionCue* selection_cue = nullptr;
    // Filled in by the areas above: the action manager and the dashboards.
    CEventSink* events = nullptr;
    CCueActionMaker* actions = nullptr;
    CProgrammerPanel* programmer_panel = nullptr;
    CBankPanel* fader_bank = nullptr;
    CBankPanel* button_bank = nullptr;
};
