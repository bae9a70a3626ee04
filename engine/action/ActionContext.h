#pragma once

class CActionManager;
class CBeatSynthesiser;
class CCoreManager;
class CCueManager;
class CDashboardBank;
class CDashboardCommand;
class CDashboardDisplay;
class CDashboardFixture;
class CDashboardGroup;
class CDashboardMaster;
class CDashboardPalette;
class CDashboardPlaybackButtonGrid;
class CDashboardPlaybackFaderGrid;
class CDashboardProgrammer;
class CDashboardSelection;
class CDashboardTempo;
class CEngineRoot;
class CFixtureManager;
class CGroupManager;
class CMidiManager;
class COptions;
class COscManager;
class COscRemote;
class CPaletteManager;
class CPatternManager;
class CPlaybackManager;
class CProgrammer;
class CSelectionAction;
class CSelectionActionTask;
class CSelectionActionlist;
class CSelectionFixture;
class CTimecodeManager;
class CTouchManager;
class CUdpManager;
class CUniverseManager;

// What the parts of the action area are handed by the root, which makes and
// wires every part: their parent and the parts of this area and those below
// that they use. Filled once every part is made and again as the engine
// stops, when only the parts that answer during the shutdown stay.
// The action manager hands it on to its lists, their actions and tasks: an
// action drives nearly every part of the show, each task type a few.
struct SActionContext {
    CEngineRoot* root = nullptr;
    COptions* options = nullptr;

    CUniverseManager* universe_manager = nullptr;
    CFixtureManager* fixture_manager = nullptr;
    CBeatSynthesiser* beat_synthesiser = nullptr;
    CGroupManager* group_manager = nullptr;
    CPaletteManager* palette_manager = nullptr;
    CProgrammer* programmer = nullptr;
    CSelectionFixture* selection_fixture = nullptr;
    CCueManager* cue_manager = nullptr;
    CPlaybackManager* playback_manager = nullptr;
    CPatternManager* pattern_manager = nullptr;

    CDashboardMaster* dashboard_master = nullptr;
    CDashboardTempo* dashboard_tempo = nullptr;
    CDashboardSelection* dashboard_selection = nullptr;
    CDashboardFixture* dashboard_fixture = nullptr;
    CDashboardGroup* dashboard_group = nullptr;
    CDashboardPalette* dashboard_palette = nullptr;
    CDashboardProgrammer* dashboard_programmer = nullptr;
    CDashboardDisplay* dashboard_display = nullptr;
    CDashboardBank* dashboard_bank_fader = nullptr;
    CDashboardBank* dashboard_bank_button = nullptr;
    CDashboardCommand* dashboard_command = nullptr;
    CDashboardPlaybackButtonGrid* dashboard_playback_button_grid = nullptr;
    CDashboardPlaybackFaderGrid* dashboard_playback_fader_grid = nullptr;

    CMidiManager* midi_manager = nullptr;
    COscRemote* osc_remote = nullptr;
    CTimecodeManager* timecode_manager = nullptr;
    CUdpManager* udp_manager = nullptr;
    COscManager* osc_manager = nullptr;
    CTouchManager* touch_manager = nullptr;
    CCoreManager* core_manager = nullptr;

    CActionManager* action_manager = nullptr;
    CSelectionActionlist* selection_actionlist = nullptr;
    CSelectionAction* selection_action = nullptr;
    CSelectionActionTask* selection_action_task = nullptr;
};
