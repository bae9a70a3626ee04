#pragma once

class CBeatSynthesiser;
class CCommandLine;
class CCueManager;
class CDashboardDisplay;
class CDashboardFixture;
class CDashboardProgrammer;
class CDumpStarter;
class CEngineRoot;
class CEventSink;
class CFixtureManager;
class CGroupManager;
class COptions;
class CPaletteManager;
class CPlaybackManager;
class CProgrammer;
class CSelectionCue;
class CSelectionCuelist;
class CSelectionFixture;
class CSelectionGroup;
class CSelectionPalette;
class CSelectionPlayback;

// What the parts of the dashboard area are handed by the root, which makes and
// wires every part: their parent and the parts of this area and those below
// that they use. Filled once every part is made and again as the engine
// stops, when only the parts that answer during the shutdown stay.
struct SDashboardContext {
    CEngineRoot* root = nullptr;

    // Where every dashboard and the command line raise their events.
    CEventSink* events = nullptr;
    // Where the command line's Dump starts a recording; the device area's
    // dumper fills it in.
    CDumpStarter* dumper = nullptr;

    COptions* options = nullptr;
    CFixtureManager* fixtures = nullptr;
    CBeatSynthesiser* beat = nullptr;
    CProgrammer* programmer = nullptr;
    CGroupManager* groups = nullptr;
    CPaletteManager* palettes = nullptr;
    CSelectionFixture* selection = nullptr;
    CSelectionGroup* selection_group = nullptr;
    CSelectionPalette* selection_palette = nullptr;
    CCueManager* cues = nullptr;
    CPlaybackManager* playbacks = nullptr;
    CSelectionPlayback* selection_playback = nullptr;
    CSelectionCuelist* selection_cuelist = nullptr;
    CSelectionCue* selection_cue = nullptr;

    // The dashboards that the others end modes of, show views on or type into.
    CDashboardProgrammer* programmer_dashboard = nullptr;
    CDashboardDisplay* display = nullptr;
    CDashboardFixture* fixture_grid = nullptr;
    CCommandLine* command_line = nullptr;
};
